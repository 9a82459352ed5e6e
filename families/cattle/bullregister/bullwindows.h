#pragma once
// The windows of the bull register both cattle programs register alike over
// their own window classes: the program's bulls (BrowseBikovi, on a session of
// its own) and the second buffer's picker (IzaberiABIKOVI), both as the
// program's `bullList` declares them over the table, the bull form, the
// register's print (a placeholder until it is defined), the bull check
// (ProveraBikova, UpdateXXB) and the central bull list's picker and form
// (BrowseBikoviGOO, UpdateGBIKOVI). The program registers its own besides.

#include "platform/data/tabledef.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace cattle {

template<class BIKOVI, class ABIKOVI, class UpdateBIKOVI, class BullCheckWindow, class UpdateXXB,
         class CentralBullPicker, class UpdateGBIKOVI>
void registerBullWindows(ui::ProcedureRegistry &r, ui::ListDeclaration (*bullList)(const data::TableDef &))
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(QStringLiteral("BrowseBikovi"), K::ListWindow, S::OwnSession,
          [bullList](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, bullList(BIKOVI::def())); });
    r.add(QStringLiteral("IzaberiABIKOVI"), K::ListWindow, S::CallersSession,
          [bullList](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, bullList(ABIKOVI::def())); });
    r.add(ui::FormWindow::procedure<UpdateBIKOVI>(QStringLiteral("UpdateBIKOVI")));
    // The register's print is not defined yet.
    r.add(QStringLiteral("IspisBikova"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
    r.add(QStringLiteral("ProveraBikova"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<BullCheckWindow>);
    r.add(ui::FormWindow::procedure<UpdateXXB>(QStringLiteral("UpdateXXB")));
    r.add(QStringLiteral("BrowseBikoviGOO"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<CentralBullPicker>);
    r.add(ui::FormWindow::procedure<UpdateGBIKOVI>(QStringLiteral("UpdateGBIKOVI")));
}

} // namespace cattle
