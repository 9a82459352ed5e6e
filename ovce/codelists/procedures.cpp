// The code lists Ovce shares with the cattle programs are their declarations
// over Ovce's record types (the contract types, the assistants, the districts,
// the central regional organisations, the services), and those it shares with
// the goats' program (the breeds, the pens); the others are declared here over
// the code-list pattern, with what is Ovce's own: the offices grey until they
// are linked centrally, the assistants' print.

#include "procedures.h"

#include "assistantsprint.h"
#include "holdings.h"
#include "places.h"

#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/BOKSOVI.h"
#include "ovce_dict/tables/METODE.h"
#include "ovce_dict/tables/ROO.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/RaseGOO.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/Trezor.h"
#include "ovce_dict/tables/USLUGE.h"
#include "ovce_dict/tables/Ugovori.h"

#include "common/codelists/codelistprofile.h"
#include "common/codelists/flocklists.h"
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

// The assistants' code list of the shell: code and name (no login in this program).
struct AssistantRecords
{
    using Assistants = Asist;
};

// Runs the print for the calling window. Without a session there is nothing to read from, so it
// answers cancelled before building the report.
ui::ResponseCode printAssistants(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // The controller and the request belong to this object, so it has to stay alive until
    // runReport() returns.
    const std::unique_ptr<report::ViewReport> print = assistantsPrint(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// The profile names the list, its form and its order, codeList() turns it into a declaration, and
// the fields are then added to that. Nothing reaches the registry before add().
void registerMethods(ui::ProcedureRegistry &registry)
{
    using M = METODE::F;
    common::CodeListProfile<METODE> methods;
    methods.listName = u"BrowseMetode"_s;
    methods.title = u"METODE"_s;
    methods.formName = u"UpdateMETODE"_s;
    methods.orders = {{u"&1) Metod"_s, METODE::Key::PO_METODU, ui::LocatorKind::Step}};
    ui::CodeList<METODE> c = common::codeList(methods);
    c.field(M::SHMETODE).titled(u"Metod"_s).prompted(u"Metod"_s).picture(u"@n02"_s).onTab(u"&1) General"_s);
    c.field(M::OPISMETODE).titled(u"Opis"_s).prompted(u"Opis:"_s).picture(u"@s30"_s);
    // The long description is left out of the list and has a tab of its own in the form, apart
    // from the short OPISMETODE.
    c.field(M::OPISW).formOnly().as(ui::FieldKind::Memo).prompted(u"Opis"_s).onTab(u"&2) Opis metode"_s);
    c.add(registry);
}

// The regional offices: grey until linked to the central list through "ID ROO:".
void registerOffices(ui::ProcedureRegistry &registry)
{
    using F = Sluzbe::F;
    common::CodeListProfile<Sluzbe> offices;
    offices.listName = u"BrowseSluzbe"_s;
    offices.title = u"R.O.O."_s;
    offices.formName = u"UpdateSluzbe"_s;
    offices.orders = {{u"&1) Šifra"_s, Sluzbe::Key::PO_SHSLUZBE, ui::LocatorKind::Step},
                      {u"&2) Naziv"_s, Sluzbe::Key::PO_NAZIVU, ui::LocatorKind::Step}};
    ui::CodeList<Sluzbe> c = common::codeList(offices);
    // The colour follows the stored link. PSS Pirot is grey until ROO Pirot is picked, which
    // stores 12, and is then shown in the normal colour.
    c.list.rowColours = common::greyWhileUnlinked(F::IDROO_O);
    c.field(F::SH_SLUZBE).titled(u"Sifra"_s).prompted(u"Šifra"_s).picture(u"@n02"_s);
    // IDROO_O is declared twice: here as a plain list column, and below as the form's entry with
    // the button to the central list.
    c.field(F::IDROO_O).listOnly().titled(u"ID"_s).picture(u"@n02b"_s);
    // A cancelled pick leaves the identifier as it was.
    common::CentralLink<Sluzbe, ROO> link{u"chooseRoo"_s, u"BrowseROO"_s, [](Sluzbe &row, const ROO &chosen) {
                                              // The central list starts with nothing chosen, so
                                              // closing it hands back IDROO 0. An office linked to
                                              // 11 then stays at 11, while picking ROO Pirot makes
                                              // it 12. The number alone is copied; the office's
                                              // name and address stay as typed.
                                              if (chosen.IDROO != 0)
                                                  row.IDROO_O = chosen.IDROO;
                                          }};
    common::linkToCentral(c.field(F::IDROO_O).formOnly().prompted(u"ID ROO:"_s).picture(u"@n02"_s), link);
    // A new office starts as "NS", so the option group has a choice before the user touches it.
    c.field(F::NS_BG).formOnly().as(ui::FieldKind::OptionGroup).prompted(u"G.O.O."_s).defaults(u"NS"_s);
    // The list's columns follow the order of these declarations, with the form-only fields
    // skipped: code, ID, then this name as the third. Moving a declaration moves its column.
    c.field(F::NAZIV1).titled(u"Naziv"_s).prompted(u"Naziv"_s).picture(u"@s30"_s);
    c.field(F::ADRESA).titled(u"Adresa"_s).prompted(u"Adresa"_s).picture(u"@s25"_s);
    c.field(F::MESTO).titled(u"Mesto"_s).prompted(u"Mesto"_s).picture(u"@s20"_s);
    c.field(F::OLICE).titled(u"Odgovorno lice"_s).prompted(u"Direktor"_s).picture(u"@s30"_s);
    c.field(F::MATBROJ).formOnly().prompted(u"Matični broj:"_s).picture(u"@s10"_s);
    c.add(registry);
    // The button declared above opens BrowseROO by name, so the central organisations have to be
    // registered along with the offices.
    common::registerCentralOrganisations<ROO>(registry);
}

// The services over the finance windows: the price is kept in whole hundredths.
struct ServiceRecords
{
    using Usluge = USLUGE;
};

// Changes one step of the shared services form: just before the row is written, the price in the
// record buffer is replaced by its rounded value.
class ServiceForm : public common::ServiceForm<ServiceRecords>
{
public:
    using common::ServiceForm<ServiceRecords>::ServiceForm;

protected:
    void beforeSave() override
    {
        USLUGE &service = record<USLUGE>();
        // CENA is a double and may carry more decimals than money has: 10.0 / 3.0 is stored as
        // 3.33. The reference points into the form's record, so the save that follows writes the
        // rounded price.
        service.CENA = common::money(service.CENA).toDouble();
    }
};

void registerServices(ui::ProcedureRegistry &registry)
{
    // Ties the USLUGE table to its list by name. The name has to be the same as the one registered
    // next.
    ui::registerPicker(USLUGE::def(), u"BrowseUsluge"_s);
    registry.add(u"BrowseUsluge"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // The window comes from the finance code's declaration and not from a
                     // CodeList, so list and form are registered separately here.
                     return ui::ListWindow::run(call, common::servicesDeclaration<ServiceRecords>());
                 });
    registry.add(ui::FormWindow::procedure<ServiceForm>(u"UpdateUsluge"_s));
    registry.add(u"IspisUsluga"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisUsluga"_s); });
}

} // namespace

// Builds the report without running it and hands it to the caller, who owns it.
std::unique_ptr<report::ViewReport> assistantsPrint(data::Session &session)
{
    using report::Item;
    // The layout does not depend on the session, so it is built at the first call and reused by
    // later ones. Within the header's height of 20 the title stands at 4, the column titles at 12
    // and the rule at 18; a change to one has to leave room for the others.
    static const report::ColumnReport columns{
        .name = u"IspisAsist"_s,
        .margins = QMarginsF(15, 10, 10, 10),
        .headerHeight = 20,
        .header = {report::titleText(80, 4, u"Asistenti"_s), Item::line(0, 18, 120, 18)},
        .titleY = 12,
        .titleFont = {.bold = true},
        .columns = {{u"Šifra asistenta"_s, u"ASI:SHASIST"_s, u"@n03"_s, 0},
                    {u"Ime i prezime"_s, u"ASI:NAZIV"_s, u"@s30"_s, 40}},
        .footer = report::pageNumberFooter(u"Page"_s)};
    auto print = std::make_unique<report::ViewReport>(session, Asist::def(), columns.definition());
    // The order by code comes from this key and not from the layout, so it has to be set before
    // the report runs.
    print->view().orderByKey(Asist::Key::Po_ShAsist);
    return print;
}

// Windows and menu find one another by the names registered here, such as BrowseROO for the
// offices' button. Renaming a procedure means changing the places that call it as well.
void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    common::registerContractTypes<Ugovori>(registry);
    // The shared windows take their table from AssistantRecords, while the print on the next line
    // is built in this file from Asist directly.
    common::registerAssistantWindows<AssistantRecords>(registry);
    registry.add(u"IspisAsist"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printAssistants);
    registerMethods(registry);
    Internal::registerPlaces(registry);
    common::registerDistrictLists<Trezor>(registry);
    registerOffices(registry);
    common::registerFlockBreeds<Rase, RaseGOO>(registry);
    common::registerFlockPens<BOKSOVI>(registry);
    registerServices(registry);
    Internal::registerHoldings(registry);
}

} // namespace ovce
