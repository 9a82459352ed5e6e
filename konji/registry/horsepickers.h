#pragma once
// The horse pickers another form chooses one horse with: the mare of a
// mating (IzaberiKobilu: every horse not male) and the stallion of a foaling
// (IzaberiPastuva: the males), both over the second horses' buffer with the
// owner's name; the horse of a herd-book request line (IzborKonjaV: the
// owner's horses without a herd-book number) and of a DNA-test request line
// (IzborKonjaVdnk: the owner's horses not culled), over the horses' buffer
// for the owner in the VLASNICI buffer. One list with its buffer, filter and
// range per picker; a chip or name tab keeps the horses with the typed part
// anywhere; a culled horse is grey.

#include "platform/ui/list/listdeclaration.h"

namespace data { class Session; }

namespace rudiv {

enum class HorsePicker { Mare, Stallion, HerdBookRequest, DnaRequest };

// The picker's list; an owner's picker ranges on the owner in `session`'s VLASNICI buffer.
ui::ListDeclaration horsePickerDeclaration(HorsePicker picker, data::Session &session);

} // namespace rudiv
