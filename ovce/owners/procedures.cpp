/*
 * Registers the owner procedures by name, so that menus and other windows can call them without
 * knowing their classes. The session choice is part of each contract: a picker or print shares its
 * caller's session to exchange records or a query with it, while a register opened on its own gets
 * a separate one.
 */
#include "procedures.h"

#include "applications.h"
#include "ownerexport.h"
#include "ownerform.h"
#include "ownerlists.h"
#include "ownerprints.h"

#include "common/owners/centralholdings.h"
#include "common/owners/registrylink.h"
#include "common/owners/holdinglistwindow.h"
#include "common/owners/inactivebreederswindow.h"
#include "common/owners/inactivebreeders.h"
#include "common/owners/ownerquery.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/reportui/reportrunner.h"
#include "ovce_dict/tables/pkpo.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

void registerOwnerProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"BrowseVLASNICI"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BrowseVLASNICI>);
    r.add(ui::FormWindow::procedure<UpdateVLASNICI>(u"UpdateVLASNICI"_s));
    // Names and declarations of the plain pickers, registered by the loop at the end.
    const struct
    {
        const char *name;
        ui::ListDeclaration (*declaration)();
    } pickers[] = {{"IzborVlasnika1", &activeOwnerPicker}, {"IzborVlasnika2", &anyOwnerPicker},
                   {"SelectOdgajivac", &breederPicker}};
    // The organisation's holdings in the central registry: the form's picker and the menu's list.
    const auto holdings = [](const ui::ProcedureCall &call) {
        return (new common::HoldingListWindow(call, common::holdingListDeclaration<pkpo>(common::registryLink().organisation)))
            ->execute();
    };
    // Both names open the same window. The form's picker must share the caller's session, because
    // pickHolding then works on the pkpo record chosen there; the menu's list has nobody to
    // answer.
    r.add(u"BrowsePKPOup"_s, K::ListWindow, S::CallersSession, holdings);
    r.add(u"BrowsePKPO"_s, K::ListWindow, S::OwnSession, holdings);
    // The breeders whose contract ended within the period, and their print.
    r.add(u"BrowseNeaktivnihO"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new common::InactiveBreedersWindow(
                    call, common::inactiveBreedersDeclaration<VLASNICI, MESTA>(VLASNICI::Key::PO_IMENU, u"OdDoDatuma"_s)))
            ->execute();
    });
    r.add(u"IspisNeaktivnihO"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The print uses the same tables and PO_IMENU order as the list above, and takes its query
        // from the caller's session.
        const auto print = common::inactiveBreedersPrint<VLASNICI, MESTA>(*call.session, VLASNICI::Key::PO_IMENU, u"OVCE"_s,
                                                                          common::takeListQuery(*call.session));
        // The local print object owns the controller used here, so it has to live until runReport
        // returns.
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
    registerOwnerExport(r);
    registerOwnerPrints(r);
    registerApplications(r);
    for (const auto &p : pickers)
        r.add(QString::fromLatin1(p.name), K::ListWindow, S::CallersSession,
              [declaration = p.declaration](const ui::ProcedureCall &call) {
                  // The function pointer was copied into the lambda because the table is gone when
                  // the picker is called. The declaration is built anew on each call.
                  return ui::ListWindow::run(call, declaration());
              });
}

} // namespace ovce
