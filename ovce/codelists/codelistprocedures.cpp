// The code lists Ovce shares with the goats' program are the small ruminants'
// declarations over Ovce's record types (contract types, assistants' print,
// methods, places, districts, offices, breeds, pens); the services are the
// finance windows, the assistants the shell's code list; the place picker
// SelectMESTA ("IZABERI MESTO") is Ovce's own.

#include "codelistprocedures.h"

#include "holdings.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/USLUGE.h"

#include "common/codelists/assistantsprint.h"
#include "common/codelists/codelistprofile.h"
#include "families/flock/codelists/flockcodelists.h"
#include "families/flock/codelists/flocklists.h"
#include "common/codelists/organisationlists.h"
#include "common/codelists/ownercodelists.h"
#include "common/codelists/placelists.h"
#include "common/finance/financeengine.h"
#include "common/finance/invoicewindows.h"
#include "common/frame/rightswindows.h"

#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// The services over the finance windows: the price is kept in whole hundredths.
struct ServiceRecords
{
    using Usluge = USLUGE;
};

class ServiceForm : public common::ServiceForm<ServiceRecords>
{
public:
    using common::ServiceForm<ServiceRecords>::ServiceForm;

protected:
    void beforeSave() override
    {
        USLUGE &service = record<USLUGE>();
        service.CENA = common::money(service.CENA).toDouble();
    }
};

void registerServices(ui::ProcedureRegistry &registry)
{
    ui::registerPicker(USLUGE::def(), u"BrowseUsluge"_s);
    registry.add(u"BrowseUsluge"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     return ui::ListWindow::run(call, common::servicesDeclaration<ServiceRecords>());
                 });
    registry.add(ui::FormWindow::procedure<ServiceForm>(u"UpdateUsluge"_s));
}

} // namespace

void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockCodeLists<OvceTables>(registry);
    common::registerAssistantWindows<OvceTables>(registry);
    // The plain place picker of the owners' windows, by code or by name.
    registry.add(u"SelectMESTA"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, common::placePicker<MESTA>()); });
    flock::registerFlockBreeds<Rase, RaseGOO>(registry);
    flock::registerFlockPens<BOKSOVI>(registry);
    registerServices(registry);
    Internal::registerHoldings(registry);
}

} // namespace ovce
