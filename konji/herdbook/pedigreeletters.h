#pragma once
// The letters of a pedigree order to the main breeding organisation, one
// layout in two kinds: the request for its horses' pedigrees (IspisPedigrea)
// and for the change of their owner (IspisPromenaVlasnika). The addressee's
// lines are installation settings (GOONAZIV1, GOONAZIV2, GOOMESTO).

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace rudiv {

enum class PedigreeLetter { Pedigrees, OwnerChange };

// The items of order `order`, in chip order, with the order, its old owner and his place.
std::unique_ptr<report::ViewReport> pedigreeLetterPrint(data::Session &session, PedigreeLetter kind, qint32 order);

} // namespace rudiv
