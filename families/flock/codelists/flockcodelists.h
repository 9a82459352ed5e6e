#pragma once
// The owners' code lists of the small ruminants' programs, over the program's
// record types of their shared layouts:
//
//     struct Tables {
//         using Contracts = Ugovori; using Assistants = Asist; using Methods = METODE; using Places = MESTA;
//         using Offices = Sluzbe; using Districts = Trezor; using CentralOffices = ROO;
//     };
//     flock::registerFlockCodeLists<Tables>(registry);
//
// It registers the contract types (BrowseUgovori / UpdateUgovori with the
// contract text stored whole), the assistants' print IspisAsist, the
// breeding methods (BrowseMetode / UpdateMETODE, the breeding goal on the
// second tab), the places (BrowseMesta / UpdateMesta, their print IspisMesta
// in the order chosen first), the districts (BrowseTrezor / UpdateTrezor,
// IspisTrezor not defined), the regional offices (BrowseSluzbe /
// UpdateSluzbe, grey until linked to the central list through "ID ROO:", a
// cancelled pick keeping the link) and the central offices' picker BrowseROO.
// A code's change is carried into the rows that name it, and a used code's
// deletion refused, by the dictionary's relations of the program's tables.
// The forms of the places, districts and offices ask before Cancel throws
// away what was typed.
//
// The offices' and places' layout is narrower than the cattle programs' (no
// control days or show date, no second name or e-mail), so they are declared
// here over the pattern rather than taken from placelists.h /
// organisationlists.h.

#include "common/codelists/assistantsprint.h"
#include "common/codelists/codelistbuttons.h"
#include "common/codelists/codelistprofile.h"
#include "common/codelists/organisationlists.h"
#include "common/codelists/ownercodelists.h"
#include "common/codelists/placelists.h"
#include "common/codelists/placesprint.h"

#include "platform/data/session.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

namespace flock {

template<class Methods>
void registerFlockMethods(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using M = typename Methods::F;
    common::CodeListProfile<Methods> methods;
    methods.listName = u"BrowseMetode"_s;
    methods.title = u"METODE"_s;
    methods.formName = u"UpdateMETODE"_s;
    methods.orders = {{u"&1) Metod"_s, Methods::Key::PO_METODU, ui::LocatorKind::Step}};
    ui::CodeList<Methods> c = codeList(methods);
    c.field(M::SHMETODE).titled(u"Metod"_s).prompted(u"Metod"_s).picture(u"@n02"_s).onTab(u"&1) General"_s);
    c.field(M::OPISMETODE).titled(u"Opis"_s).prompted(u"Opis:"_s).picture(u"@s30"_s);
    c.field(M::OPISW).formOnly().as(ui::FieldKind::Memo).prompted(u"Opis"_s).onTab(u"&2) Opis metode"_s);
    c.add(registry);
}

// The regional offices: grey until linked to the central list through "ID ROO:".
template<class Offices, class CentralOffices>
void registerFlockOffices(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using F = typename Offices::F;
    common::CodeListProfile<Offices> offices;
    offices.listName = u"BrowseSluzbe"_s;
    offices.title = u"R.O.O."_s;
    offices.formName = u"UpdateSluzbe"_s;
    offices.orders = {{u"&1) Šifra"_s, Offices::Key::PO_SHSLUZBE, ui::LocatorKind::Step},
                      {u"&2) Naziv"_s, Offices::Key::PO_NAZIVU, ui::LocatorKind::Step}};
    ui::CodeList<Offices> c = codeList(offices);
    c.list.rowColours = common::greyWhileUnlinked(F::IDROO_O);
    c.formExtras = [](ui::FormWindow &form) { form.setAskBeforeCancel(); };
    c.field(F::SH_SLUZBE).titled(u"Sifra"_s).prompted(u"Šifra"_s).picture(u"@n02"_s);
    c.field(F::IDROO_O).listOnly().titled(u"ID"_s).picture(u"@n02b"_s);
    // A cancelled pick leaves the identifier as it was.
    common::CentralLink<Offices, CentralOffices> link{u"chooseRoo"_s, u"BrowseROO"_s,
                                              [](Offices &row, const CentralOffices &chosen) {
                                                  if (chosen.IDROO != 0)
                                                      row.IDROO_O = chosen.IDROO;
                                              }};
    linkToCentral(c.field(F::IDROO_O).formOnly().prompted(u"ID ROO:"_s).picture(u"@n02"_s), link);
    c.field(F::NS_BG).formOnly().as(ui::FieldKind::OptionGroup).prompted(u"G.O.O."_s).defaults(u"NS"_s);
    c.field(F::NAZIV1).titled(u"Naziv"_s).prompted(u"Naziv"_s).picture(u"@s30"_s);
    // The name's second line, where the office keeps one.
    if constexpr (requires { F::NAZIV2; })
        c.field(F::NAZIV2).formOnly().prompted(u"Naziv"_s).picture(u"@s30"_s);
    c.field(F::ADRESA).titled(u"Adresa"_s).prompted(u"Adresa"_s).picture(u"@s25"_s);
    c.field(F::MESTO).titled(u"Mesto"_s).prompted(u"Mesto"_s).picture(u"@s20"_s);
    c.field(F::OLICE).titled(u"Odgovorno lice"_s).prompted(u"Direktor"_s).picture(u"@s30"_s);
    // The offices that keep them: e-mail, telephone, the show year and its finished record.
    if constexpr (requires { F::EMAIL; })
        c.field(F::EMAIL).formOnly().prompted(u"e-Mail"_s).picture(u"@s50"_s);
    if constexpr (requires { F::TELEFON; })
        c.field(F::TELEFON).formOnly().prompted(u"Telefon:"_s).picture(u"@s20"_s);
    c.field(F::MATBROJ).formOnly().prompted(u"Matični broj:"_s).picture(u"@s10"_s);
    if constexpr (requires { F::GODINA; })
        c.field(F::GODINA).formOnly().prompted(u"Godina (smotra)"_s).picture(u"@n04b"_s);
    if constexpr (requires { F::GOTOVO; })
        c.field(F::GOTOVO).formOnly().as(ui::FieldKind::CheckBox).prompted(u"GOTOV ZAPISNIK"_s);
    c.add(registry);
    common::registerCentralOrganisations<CentralOffices>(registry);
}

// The places with their office and district, and their print.
template<class Places, class Offices, class Districts>
void registerFlockPlaces(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using F = typename Places::F;
    common::CodeListProfile<Places> places;
    places.listName = u"BrowseMesta"_s;
    places.title = u"MESTA"_s;
    places.formName = u"UpdateMesta"_s;
    places.orders = {{u"&1) Šifra"_s, Places::Key::PO_SIFRI}, {u"&2) Naziv"_s, Places::Key::PO_NAZIVU}};
    ui::CodeList<Places> c = codeList(places);
    c.list.headerSorting = true;
    c.formExtras = [](ui::FormWindow &form) { form.setAskBeforeCancel(); };
    const int district =
        c.list.join(Districts::def(), data::View::Join::LeftOuter, {{F::SHTREZORA, Districts::F::SHTREZORA}});
    const int office = c.list.join(Offices::def(), data::View::Join::LeftOuter, {{F::SH_SLUZBE, Offices::F::SH_SLUZBE}});
    c.field(F::SH_MESTA).titled(u"Sifra"_s).prompted(u"Šifra"_s).picture(u"@s5"_s);
    c.field(F::NAZIV).titled(u"NAZIV"_s).prompted(u"Naziv mesta"_s).picture(u"@s25"_s);
    c.field(F::PTT).titled(u"PTT"_s).prompted(u"PTT"_s).picture(u"@s5"_s);
    c.field(F::OPSTINA).titled(u"OPSTINA"_s).prompted(u"Opština"_s).picture(u"@s25"_s);
    // Code 0 is an office and a district like any other: it is looked up too.
    c.field(F::SH_SLUZBE).formOnly().prompted(u"R.O.O."_s).picture(u"@n02"_s).with([](ui::FormField &f) {
        f.lookup(common::detail::blankLookedUp(f)).show(ui::fieldOf(Offices::F::NAZIV1));
        if constexpr (requires { Offices::F::NAZIV2; })
            f.show(ui::fieldOf(Offices::F::NAZIV2));
    });
    // The places that keep them: the control day and week, one digit each, without a prompt.
    if constexpr (requires { F::DANKONTROLE; }) {
        c.field(F::DANKONTROLE).formOnly().prompted(QString()).picture(u"@n1b"_s);
        c.field(F::NEDELJAKONTROLE).formOnly().prompted(QString()).picture(u"@n1b"_s).followedBy([](ui::FormWindow &form) {
            form.field(F::NEDELJAKONTROLE)->inRowOf(*form.field(F::DANKONTROLE));
        });
    }
    c.field(F::SHTREZORA).formOnly().prompted(u"Okrug"_s).picture(u"@n03"_s).with([](ui::FormField &f) {
        f.lookup(common::detail::blankLookedUp(f)).show(ui::fieldOf(Districts::F::NAZIV));
    });
    c.joined(office, Offices::F::NAZIV1).titled(u"STRUČNA SLUŽBA"_s).picture(u"@s30"_s);
    c.joined(district, Districts::F::NAZIV).titled(u"TREZOR"_s).picture(u"@s30"_s);
    if constexpr (requires { F::DATUMSMOTRE; })
        c.field(F::DATUMSMOTRE).as(ui::FieldKind::Date).titled(u"SMOTRA"_s).prompted(u"Smotra"_s).picture(u"@d5b"_s);
    ui::ListAction &print = c.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
        common::callOnCurrent(list, u"IspisMesta"_s, true);
    });
    print.name = u"print"_s;
    print.needsRows = true;
    c.add(registry);
    // The order first ("Select the Order"; a cancel prints nothing), then the output.
    registry.add(u"IspisMesta"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     const std::optional<QString> order =
                         reportui::chooseOrder(common::placesColumns<Places>().orderNames(), call.caller);
                     if (!order || !call.session)
                         return ui::ResponseCode::Cancelled;
                     common::PlacesPrint<Places, Offices> places(*call.session, *order);
                     return reportui::runReport(places.print.controller(), places.print.request(), call.caller);
                 });
}

template<class T>
void registerFlockCodeLists(ui::ProcedureRegistry &registry)
{
    // A contract type opened to view offers no tool of its editor.
    common::registerContractTypes<typename T::Contracts, common::ContractTexts{.toolsInView = false}>(registry);
    registry.add(QStringLiteral("IspisAsist"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     const auto print = common::assistantsPrint<typename T::Assistants>(*call.session);
                     return reportui::runReport(print->controller(), print->request(), call.caller);
                 });
    registerFlockMethods<typename T::Methods>(registry);
    registerFlockPlaces<typename T::Places, typename T::Offices, typename T::Districts>(registry);
    common::registerDistrictLists<typename T::Districts>(registry, {}, false, {}, true);
    registerFlockOffices<typename T::Offices, typename T::CentralOffices>(registry);
}

} // namespace flock
