/*
 * Ties procedure names to the calving lists, forms and prints, so that other windows can start
 * them by name. One registration function adds the entries built here and then calls the
 * registrars of the books, the register and the lists of all calvings. The production sheet is put
 * together here from a profile and the cow in the caller's GRLA buffer.
 */
#include "calvingprocedures.h"

#include "allcalvings.h"
#include "calvingregister.h"
#include "calvings.h"
#include "registerprofile.h"

#include "goveda_dict/tables/GRLA.h"

#include "families/cattle/milkrecording/milkfills.h"
#include "families/cattle/lactationlists/productionsheet.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace goveda {

namespace {

// The list's kind is a template argument, so each instance is a plain function whose address can
// be registered.
template<CalvingsList::Of Whose>
ui::ResponseCode runCalvings(const ui::ProcedureCall &call)
{
    return (new CalvingsList(call, Whose))->execute();
}

} // namespace

// The cattle:: qualifier on the starting profile is needed: unqualified, the call would find this
// function and recurse.
cattle::ProductionSheetProfile productionSheetProfile()
{
    // The calvings of Promene with the owners and places.
    cattle::ProductionSheetProfile p = cattle::productionSheetProfile();
    p.organisationSettings = {QStringLiteral("NAZIVFIRME"), QStringLiteral("MESTO"), QStringLiteral("ADRESA"),
                              QStringLiteral("TELEFONI")};
    // The header names the organisation with its place.
    p.organisationPlaceShown = true;
    // The foot holds the organisation's line alone.
    p.pageNumbered = false;
    return p;
}

cattle::ProductionSheetAnimal productionSheetAnimal(const GRLA &g)
{
    // Values are matched by position, so this order must follow the struct's fields.
    return {g.IDG, g.IME_GRLA, g.TETOVIR_GR, g.RASA, g.KLASA, g.DATUM, g.OTAC, g.TM, g.SH_VLASNIKA};
}

void registerCalvingProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using Of = CalvingsList::Of;
    // These lists filter on the animal in the session's GRLA, Majke or Osemen buffer, hence the
    // caller's session.
    r.add(QStringLiteral("Telenja"), K::ListWindow, S::CallersSession, &runCalvings<Of::Cow>);
    r.add(QStringLiteral("TelenjaMajke"), K::ListWindow, S::CallersSession, &runCalvings<Of::Dam>);
    r.add(QStringLiteral("TelenjaBik"), K::ListWindow, S::CallersSession, &runCalvings<Of::Bull>);
    r.add(QStringLiteral("VidiTelenja"), K::ListWindow, S::CallersSession, &runCalvings<Of::Inseminated>);
    // CalvingsList opens both forms by these exact strings.
    r.add(ui::FormWindow::procedure<UpdateTelenja>(QStringLiteral("UpdateTelenja")));
    r.add(ui::FormWindow::procedure<IzborTelenja>(QStringLiteral("IzborTelenja")));
    registerBookProcedures(r);
    registerCalvingRegisterProcedures(r);
    registerRegisterWindows(r);
    registerAllCalvingsProcedures(r);
    r.add(QStringLiteral("Ispis1Kartona"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        auto sheet = cattle::productionSheet(*call.session, productionSheetProfile(),
                                             productionSheetAnimal(call.session->record<GRLA>()));
        return reportui::runReport(sheet->controller(), sheet->request(), call.caller);
    });
}

} // namespace goveda
