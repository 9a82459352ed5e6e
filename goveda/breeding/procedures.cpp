#include "procedures.h"

#include "bullcheck.h"
#include "bullforms.h"
#include "bulllists.h"

#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/BIKOVI.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

void registerBreedingProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"BrowseBikovi"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, bullListDeclaration(BIKOVI::def())); });
    r.add(u"IzaberiABIKOVI"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, bullListDeclaration(ABIKOVI::def())); });
    r.add(ui::FormWindow::procedure<UpdateBIKOVI>(u"UpdateBIKOVI"_s));
    // The print of the register is not settled yet.
    r.add(u"IspisBikova"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
    r.add(u"ProveraBikova"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<BullCheckWindow>);
    r.add(ui::FormWindow::procedure<UpdateXXB>(u"UpdateXXB"_s));
    r.add(u"BrowseBikoviGOO"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<CentralBullPicker>);
    r.add(ui::FormWindow::procedure<UpdateGBIKOVI>(u"UpdateGBIKOVI"_s));
    r.add(u"BrowseMAJPOR"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, ancestorsDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateMAJPOR>(u"UpdateMAJPOR"_s));
    ui::registerPicker(BIKOVI::def(), u"BrowseBikovi"_s);
    ui::registerPicker(ABIKOVI::def(), u"IzaberiABIKOVI"_s);
}

} // namespace goveda
