// Rudiv's code lists. What every program has alike is taken whole from
// common/codelists (the regional organisations with the central list, the
// districts, the contract types, the places' print and picker) and from the
// shell (the assistants); the breeds, culling reasons, methods and places are
// declared here over the code-list pattern, as the horses' tables are their own.

#include "codelistprocedures.h"

#include "holdings.h"

#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/METODE.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/RIZL.h"
#include "rudiv_dict/tables/ROO.h"
#include "rudiv_dict/tables/RaseGOO.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/Trezor.h"
#include "rudiv_dict/tables/Ugovori.h"

#include "common/codelists/assistantsprint.h"
#include "common/codelists/codelistprofile.h"
#include "common/codelists/organisationlists.h"
#include "common/codelists/ownercodelists.h"
#include "common/codelists/placelists.h"
#include "common/codelists/placesprint.h"
#include "common/frame/rightswindows.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// A list's print button "&ISPIS", disabled while the list is empty.
template<class Record>
void addPrintButton(ui::CodeList<Record> &c, const QString &report)
{
    ui::ListAction &print = c.action(u"&ISPIS"_s, [report](ui::ListWindow &list, const data::FilterExpression &) {
        common::callOnCurrent(list, report, true);
    });
    print.name = u"print"_s;
    print.needsRows = true;
}

ui::ResponseCode runPrint(report::ViewReport &print, const ui::ProcedureCall &call)
{
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

// The breeds by name, with the show form chosen for each; grey until linked
// to a central breed, whose pick fills only the link.
void registerBreeds(ui::ProcedureRegistry &registry)
{
    using F = RASE::F;
    common::CodeListProfile<RASE> breeds;
    breeds.listName = u"BrowseRase"_s;
    breeds.title = u"RASE GRLA"_s;
    breeds.formName = u"UpdateRase"_s;
    breeds.orders = {{u"&1) Rasa"_s, RASE::Key::PO_RASI}};
    ui::CodeList<RASE> c = common::codeList(breeds);
    c.list.rowColours = common::greyWhileUnlinked(F::IDRASE);
    c.field(F::IDRASE).listOnly().titled(u"ID RASE"_s).picture(u"@n_4b"_s);
    c.field(F::RASA).titled(u"RASA"_s).prompted(u"RASA:"_s).picture(u"@s25"_s).onTab(u"&1) General"_s);
    // A closed pick, or a central breed without an id, keeps the link.
    common::CentralLink<RASE, RaseGOO> link{u"chooseBreed"_s, u"BrowseRaseGOO"_s, [](RASE &row, const RaseGOO &chosen) {
                                                if (chosen.IDRASE != 0)
                                                    row.IDRASE = chosen.IDRASE;
                                            }};
    common::linkToCentral(c.field(F::IDRASE).formOnly().prompted(u"ID RASE:"_s).picture(u"@n_4"_s), link);
    c.field(F::IZBORSMOTRE).formOnly().as(ui::FieldKind::OptionGroup).prompted(u"izbor obrasca smotre:"_s)
        .with([](ui::FormField &f) {
            f.options({{u"PUN,POL"_s, {}}, {u"NON,DBK"_s, {}}, {u"LIP"_s, {}}, {u"BM"_s, {}}, {u"BR.STA."_s, {}}});
        });
    c.add(registry);

    common::CentralListProfile<RaseGOO> central;
    central.listName = u"BrowseRaseGOO"_s;
    central.title = u"Šifarnik rasa"_s;
    // Typing narrows the list to the ids that contain the typed digits.
    central.order = {u"&1) ID RASE"_s, RaseGOO::Key::PK__RASE__AFFF60330A2F773A, ui::LocatorKind::Contains};
    central.columns = {RaseGOO::F::IDRASE, RaseGOO::F::NAZIV};
    ui::CodeList<RaseGOO> list = common::centralList(central);
    list.items[0].titled(u"ID rase"_s).picture(u"@n02"_s).aligned(Qt::AlignHCenter);
    list.items[1].titled(u"Naziv rase"_s).picture(u"@s50"_s);
    list.add(registry);
}

// The culling reasons, keyed by their text code; typing filters by the code.
void registerReasons(ui::ProcedureRegistry &registry)
{
    using F = RIZL::F;
    common::CodeListProfile<RIZL> reasons;
    reasons.listName = u"BrowseRIZL"_s;
    reasons.title = u"Razlozi Izlučenja"_s;
    reasons.formName = u"UpdateRIZL"_s;
    reasons.orders = {{u"&1) PO ŠIFRI"_s, RIZL::Key::PK_SH_RAZLOGA, ui::LocatorKind::Contains}};
    ui::CodeList<RIZL> c = common::codeList(reasons);
    c.formTitle = u"Dodavanje Razloga Izlučenja"_s;
    c.list.headerSorting = true;
    c.field(F::SH_RAZLOGA).titled(u"ŠIFRA"_s).prompted(u"ŠIFRA:"_s).picture(u"@s4"_s).onTab(u"&1) General"_s)
        .aligned(Qt::AlignHCenter);
    c.field(F::RAZLOG).titled(u"RAZLOG"_s).prompted(u"RAZLOG:"_s).picture(u"@s50"_s);
    addPrintButton(c, u"IspisRIZL"_s);
    c.add(registry);
}

ui::ResponseCode printReasons(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::unique_ptr<report::ViewReport> print = reasonsPrint(*call.session);
    return runPrint(*print, call);
}

void registerMethods(ui::ProcedureRegistry &registry)
{
    using F = METODE::F;
    common::CodeListProfile<METODE> methods;
    methods.listName = u"BrowseMetode"_s;
    methods.title = u"METODE ODGAJIVAČKOG PROGRAMA"_s;
    methods.formName = u"UpdateMETODE"_s;
    methods.orders = {{u"&1) Šifra"_s, METODE::Key::Po_metodu}};
    ui::CodeList<METODE> c = common::codeList(methods);
    c.list.headerSorting = true;
    c.field(F::SHMETODE).titled(u"Sifra"_s).prompted(u"Šifra"_s).picture(u"@n02"_s).onTab(u"&1) General"_s);
    c.field(F::OPISMETODE).titled(u"Naziv - opis"_s).prompted(u"Naziv (opis)"_s).picture(u"@s30"_s);
    // The description takes no more than its column: a longer one (pasted in)
    // is refused whole by the form and stays to be cut, never cut unseen when stored.
    c.field(F::OPISHF).formOnly().as(ui::FieldKind::Memo).prompted(u"Opis"_s).onTab(u"&2) Opis metode"_s);
    c.add(registry);
}

// The places with their organisation's and district's names; both codes,
// 0 included, are looked up, so a place is saved only with codes that exist.
// The control day and week have no prompt and nothing of the horses' program
// reads them: the form leaves them out, and a change keeps what they hold.
void registerPlaces(ui::ProcedureRegistry &registry)
{
    using F = MESTA::F;
    common::CodeListProfile<MESTA> places;
    places.listName = u"BrowseMesta"_s;
    places.title = u"MESTA"_s;
    places.formName = u"UpdateMesta"_s;
    places.orders = {{u"&1) Šifra"_s, MESTA::Key::PO_SIFRI}, {u"&2) Naziv"_s, MESTA::Key::PO_NAZIVU}};
    ui::CodeList<MESTA> c = common::codeList(places);
    c.formTitle = u"Form MESTA"_s;
    c.list.headerSorting = true;
    const int district = c.list.join(Trezor::def(), data::View::Join::LeftOuter, {{F::SHTREZORA, Trezor::F::SHTREZORA}});
    const int office = c.list.join(Sluzbe::def(), data::View::Join::LeftOuter, {{F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    c.field(F::SH_MESTA).titled(u"Sifra"_s).prompted(u"Šifra"_s).picture(u"@s5"_s).onTab(u"&1) General"_s);
    c.field(F::NAZIV).titled(u"NAZIV"_s).prompted(u"Naziv mesta"_s).picture(u"@s25"_s);
    c.field(F::PTT).titled(u"PTT"_s).prompted(u"PTT"_s).picture(u"@s5"_s);
    c.field(F::OPSTINA).titled(u"OPSTINA"_s).prompted(u"Opština"_s).picture(u"@s25"_s);
    c.field(F::SH_SLUZBE).formOnly().prompted(u"R.O.O."_s).picture(u"@n02"_s).with([](ui::FormField &f) {
        f.lookup(common::detail::blankLookedUp(f)).show(ui::fieldOf(Sluzbe::F::NAZIV1)).show(ui::fieldOf(Sluzbe::F::NAZIV2));
    });
    c.field(F::SHTREZORA).formOnly().prompted(u"Okrug"_s).picture(u"@n03"_s).with([](ui::FormField &f) {
        f.lookup(common::detail::blankLookedUp(f)).show(ui::fieldOf(Trezor::F::NAZIV));
    });
    c.joined(office, Sluzbe::F::NAZIV1).titled(u"STRUČNA SLUŽBA"_s).picture(u"@s30"_s);
    c.joined(district, Trezor::F::NAZIV).titled(u"TREZOR"_s).picture(u"@s30"_s);
    c.field(F::DATUMSMOTRE).as(ui::FieldKind::Date).titled(u"SMOTRA"_s).prompted(u"Smotra"_s).picture(u"@d5b"_s)
        .aligned(Qt::AlignHCenter);
    addPrintButton(c, u"IspisMesta"_s);
    c.add(registry);
}

// The order first ("Select the Order"; a cancel prints nothing), then the output.
ui::ResponseCode printPlaces(const ui::ProcedureCall &call)
{
    const std::optional<QString> order =
        reportui::chooseOrder(common::placesColumns<MESTA, MESTA::Key::PO_SLUZBI, true>().orderNames(), call.caller);
    if (!order || !call.session)
        return ui::ResponseCode::Cancelled;
    common::PlacesPrint<MESTA, Sluzbe, MESTA::Key::PO_SLUZBI, true> places(*call.session, *order);
    return runPrint(places.print, call);
}

// The assistants' code list of the shell: code and name (nobody logs in).
struct AssistantRecords
{
    using Assistants = Asist;
};

ui::ResponseCode printAssistants(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::unique_ptr<report::ViewReport> print = common::assistantsPrint<Asist>(*call.session);
    return runPrint(*print, call);
}

} // namespace

// "ISPIS RAZLOGA IZLUČENJA": every reason by its code, under the organisation's
// name; the day and the time of the run in the system's short forms and
// "Page n" below.
std::unique_ptr<report::ViewReport> reasonsPrint(data::Session &session)
{
    using report::Item;
    const ui::AppState &state = ui::AppState::instance();
    const report::ColumnReport columns{
        .name = u"IspisRIZL"_s,
        .title = u"RIZL Report"_s,
        .margins = QMarginsF(15, 10, 10, 10),
        .headerHeight = 24,
        .header = {report::titleText(60, 2, u"ISPIS RAZLOGA IZLUČENJA"_s),
                   Item::field(0, 9, u"NAZIVFIRME"_s, u"@s64"_s).points(9), Item::line(0, 22, 185, 22)},
        .titleY = 16,
        .titleFont = {.bold = true},
        .columns = {{u"ŠIFRA"_s, u"RIZ:SH_RAZLOGA"_s, u"@s4"_s, 0}, {u"RAZLOG"_s, u"RIZ:RAZLOG"_s, u"@s50"_s, 20}},
        .footer = report::shortDateTimeFooter(state.today(), state.clock().now().time(), 170, u"@pPage <<#p"_s)};
    auto print = std::make_unique<report::ViewReport>(session, RIZL::def(), columns.definition());
    print->view().orderByKey(RIZL::Key::PK_SH_RAZLOGA);
    print->setStartValues({{u"NAZIVFIRME"_s, state.organisationName()}});
    return print;
}

void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    registerBreeds(registry);
    registerReasons(registry);
    registry.add(u"IspisRIZL"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printReasons);
    registerMethods(registry);
    // Typing a code or the start of a name finds it as typed, not letter by letter.
    common::registerOrganisationLists<Sluzbe, ROO>(registry, {.locator = ui::LocatorKind::Incremental, .codesCentred = true});
    registerPlaces(registry);
    registry.add(u"IspisMesta"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printPlaces);
    registry.add(u"SelectMESTA"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, common::placePicker<MESTA>()); });
    // "&ISPIS" after "&View"; opened to view, the list runs neither its form nor its print.
    common::registerDistrictLists<Trezor>(registry, {}, true, {.besideView = true, .whileViewing = false});
    // The template is printed whole: no warning for a long one; a view shows it.
    common::registerContractTypes<Ugovori, common::ContractTexts{.warnWhenLong = false, .shownInView = true}>(registry);
    // "&ISPIS" after "&View"; opened to view, the list runs neither its form nor its print.
    common::registerAssistantWindows<AssistantRecords>(registry, ui::LocatorKind::Incremental, false, false, true);
    registry.add(u"IspisAsist"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printAssistants);
    Internal::registerHoldings(registry);
}

} // namespace rudiv
