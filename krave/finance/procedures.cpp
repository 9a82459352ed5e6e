/*
 * Registers the services, the invoices and their lines, each with its form, and the print of an
 * invoice, under the names by which they are opened. The list of all owners' invoices gets its own
 * session, while the other lists share the caller's and the records current in it.
 */
#include "procedures.h"

#include "invoicelists.h"
#include "invoiceprints.h"
#include "invoicewindows.h"

#include "krave_dict/tables/Usluge.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave {

void registerFinanceProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    ui::registerPicker(Usluge::def(), u"BrowseUsluge"_s);
    r.add(u"BrowseUsluge"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, servicesDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateUsluge>(u"UpdateUsluge"_s));
    // The owner is read from the caller's VLASNICI record at the moment the list opens, so the
    // call must bring a session with that owner current.
    r.add(u"BrowseFakture"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, ownerInvoicesDeclaration(call.session->record<VLASNICI>().SH_VLASNIKA));
    });
    r.add(ui::FormWindow::procedure<UpdateFakture>(u"UpdateFakture"_s));
    r.add(u"BrowseSveFakture"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, allInvoicesDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateSveFakture>(u"UpdateSveFakture"_s));
    r.add(u"BrowseStavkeFBySTA:Po_Broju"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new InvoiceLines(call))->execute(); });
    r.add(ui::FormWindow::procedure<UpdateStavkeF>(u"UpdateStavkeF"_s));
    r.add(u"IspisFakture"_s, K::Report, S::CallersSession, &ispisFakture);
}

} // namespace krave
