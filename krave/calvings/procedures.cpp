/*
 * Binds the procedure names to the windows that open for them: four lists and two forms go into
 * the registry passed in, and registerBooks then adds to the same registry.
 */
#include "procedures.h"

#include "books.h"
#include "calvings.h"
#include "damcalvings.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerCalvingProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("Telenja"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          &ui::ListWindow::run<Telenja>);
    r.add(ui::FormWindow::procedure<UpdateTelenja>(QStringLiteral("UpdateTelenja")));
    r.add(QStringLiteral("VidiMajke"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          &ui::ListWindow::run<VidiMajke>);
    // CowCalvings serves this name and VidiTelenja; only the Of value differs, so a change in that
    // class reaches both lists.
    r.add(QStringLiteral("TelenjaMajke"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return (new CowCalvings(call, CowCalvings::Of::Dam))->execute(); });
    r.add(QStringLiteral("VidiTelenja"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) {
              return (new CowCalvings(call, CowCalvings::Of::InseminatedCow))->execute();
          });
    r.add(ui::FormWindow::procedure<IzborTelenja>(QStringLiteral("IzborTelenja")));
    registerBooks(r);
}

} // namespace krave
