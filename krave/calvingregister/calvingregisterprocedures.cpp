/*
 * Enters the calving register's list, prints and export in the procedure registry, where callers
 * start them by name and hand over their own session.
 */
#include "calvingregisterprocedures.h"

#include "calvingregister.h"

#include "krave_dict/tables/Knjige.h"

#include "families/cattle/calvingregister/registerfills.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// The register's print chosen by the book, started by name (by another list): no list's query.
template<ui::ResponseCode (*Run)(data::Session &, const QString &, QWidget *)>
ui::ResponseCode startedByName(const ui::ProcedureCall &call)
{
    // A call without a session ends as Cancelled before Run dereferences it.
    return call.session ? Run(*call.session, QString(), call.caller) : ui::ResponseCode::Cancelled;
}

} // namespace

void registerCalvingRegisterProcedures(ui::ProcedureRegistry &r)
{
    cattle::registerCalvingRegisterList<KnjigaRegistra, &kraveRegister, Knjige>(r);
    // The caller's session must already hold the book's row in its Knjige buffer, since that picks
    // the print: "Knjiga H05" has no "_", so it gives the register of matings.
    r.add(QStringLiteral("IzborIspisaRegistra"), K::Report, S::CallersSession, &startedByName<&printRegister>);
    r.add(QStringLiteral("ExportKnjigeRegistar"), K::Process, S::CallersSession, &cattle::registerRunByName<&kraveRegister, Knjige, &cattle::exportRegister>);
}

} // namespace krave
