/*
 * Fills a procedure registry with the goats' finance windows, which are then reached by name. The
 * shared windows come from the common finance code, instantiated over the Koze traits; the price
 * list, its form and the place picker are added after them. The two lists are built anew from
 * their declarations on each call and work in the caller's session.
 */
#include "kozefinanceprocedures.h"

#include "kozefinance.h"

#include "common/codelists/placelists.h"
#include "common/finance/financeengine.h"
#include "common/finance/financeprocedures.h"
#include "common/finance/invoicewindows.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// A service's price is kept in whole hundredths.
class ServiceForm : public common::ServiceForm<KozeFinance>
{
public:
    using common::ServiceForm<KozeFinance>::ServiceForm;

protected:
    // Works on the form's own record through a reference, so the price brought to hundredths is
    // the one that goes on to be saved.
    void beforeSave() override
    {
        Usluge &service = record<Usluge>();
        service.CENA = common::money(service.CENA).toDouble();
    }
};

void registerServicesAndPlaces(ui::ProcedureRegistry &registry)
{
    ui::registerPicker(Usluge::def(), u"BrowseUsluge"_s);
    registry.add(u"BrowseUsluge"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     return ui::ListWindow::run(call, common::servicesDeclaration<KozeFinance>());
                 });
    registry.add(ui::FormWindow::procedure<ServiceForm>(u"UpdateUsluge"_s));
    // The name is registered although there is nothing to print: the list's print button then gets
    // an answer that names the procedure.
    registry.add(u"IspisUsluga"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisUsluga"_s); });
    registry.add(u"SelectMESTA"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, common::placePicker<MESTA>()); });
}

} // namespace

void registerFinanceProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFinanceWindows<KozeFinance>(registry);
    registerServicesAndPlaces(registry);
}

} // namespace koze
