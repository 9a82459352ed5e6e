#pragma once
// The request letter over the sheep register: the sheep without a herd-book
// number that are neither yearlings nor excluded from requests or shows, in
// the fill's period (with the first-lambing switch, the ewes whose first
// lambing lies in it), each owner's ewes before the rams, with a blank column
// for the number to be issued. ZahtevZaHB prints the present sheep of the
// owner in the buffer, ZahtevHBOvceGr those the sheep list's query selects;
// both ask the period first.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace ovce::herdbook {

// `owner` empty: the whole register.
std::unique_ptr<report::ViewReport> sheepLetter(data::Session &session, const QString &owner);

void registerSheepLetters(ui::ProcedureRegistry &registry);

} // namespace ovce::herdbook
