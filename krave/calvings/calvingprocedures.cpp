/*
 * Enters the calving windows, forms and prints in the registry under the names by which they are
 * called. Books and prints add their own names through registerBooks() and
 * registerCalvingPrints().
 */
#include "calvingprocedures.h"

#include "books.h"
#include "calvinglistprint.h"
#include "kravecalvinglists.h"
#include "calvings.h"
#include "damcalvings.h"
#include "registercalvingform.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerCalvingProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("Telenja"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          &ui::ListWindow::run<Telenja>);
    r.add(ui::FormWindow::procedure<UpdateTelenja>(QStringLiteral("UpdateTelenja")));
    r.add(QStringLiteral("VidiMajke"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          &ui::ListWindow::run<VidiMajke>);
    // CowCalvings serves two names and takes its mode as a second argument, so a lambda builds it
    // where the plain lists use ListWindow::run.
    r.add(QStringLiteral("TelenjaMajke"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return (new CowCalvings(call, CowCalvings::Of::Dam))->execute(); });
    r.add(QStringLiteral("VidiTelenja"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) {
              return (new CowCalvings(call, CowCalvings::Of::InseminatedCow))->execute();
          });
    r.add(ui::FormWindow::procedure<IzborTelenja>(QStringLiteral("IzborTelenja")));
    registerBooks(r);
    // Runs in a session of its own, so moving through its rows leaves the caller's buffers alone.
    r.add(QStringLiteral("SvaTelenja"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) { return (new CalvingPeriodList(call, CalvingScope::All))->execute(); });
    r.add(ui::FormWindow::procedure<UpdateSvaTelenja>(QStringLiteral("UpdateSvaTelenja")));
    // Needs the caller's session: the owner whose calvings are listed is read from its VLASNICI
    // buffer.
    r.add(QStringLiteral("TelenjaPoVlasnicima"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return (new CalvingPeriodList(call, CalvingScope::Owner))->execute(); });
    // The print buttons of both period lists call these procedures by name.
    registerCalvingPrints(r);
}

} // namespace krave
