// Svinje's code lists of the owners over the code-list pattern: the regional
// organisations grey until they are linked to the central list, the methods
// with their full text, the breeds by name (unique in any letter case), the
// places joined with their organisation, and the assistants of the shell.

#include "ownerprocedures.h"

#include "applications.h"
#include "contracts.h"
#include "svinjeownerform.h"
#include "ownerlists.h"
#include "ownerprints.h"

#include "svinje_dict/tables/Asist.h"
#include "svinje_dict/tables/METODE.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ROO.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/Sluzbe.h"

#include "common/codelists/codelistprofile.h"
#include "common/codelists/organisationlists.h"
#include "common/codelists/placelists.h"
#include "common/codelists/placesprint.h"
#include "common/frame/rightswindows.h"

#include "platform/data/session.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// Carries no data: it is only the template argument of common::registerAssistantWindows below,
// which gets the assistants' table through the alias. Renaming Assistants would cut that tie.
struct AssistantRecords
{
    using Assistants = Asist;
};

// Fills one local description (orders, colours, fields) and hands it to the registry at the end.
// The column IDROO plays three parts here: it decides the row's colour, is a column of the list
// and is the linked field of the form.
void registerOffices(ui::ProcedureRegistry &registry)
{
    using F = Sluzbe::F;
    ui::CodeList<Sluzbe> c = common::codeList(common::CodeListProfile<Sluzbe>{
        .listName = u"BrowseSluzbe"_s, .title = u"REGIONALNE ODGAJIVAČKE ORGANIZACIJE"_s, .formName = u"UpdateSluzbe"_s,
        .orders = {{u"&1) Šifra"_s, Sluzbe::Key::Po_ShSluzbe, ui::LocatorKind::Step},
                   {u"&2) Naziv"_s, Sluzbe::Key::PO_Nazivu, ui::LocatorKind::Step}}});
    // Set for the two lists here that offer a choice of orders, the offices and the places;
    // methods and breeds have a single order each.
    c.list.storeSortOrder = true;
    // Not linked to the central list: grey, on a grey ground when highlighted.
    c.list.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        // Stays as constructed for a linked row, so that an office with IDROO 7 gets no colour
        // from here; with IDROO 0 both text and selected background become 128, 128, 128.
        ui::RowColours colours;
        // A value that can't be read as a number converts to 0 too, so such a row counts as not
        // linked.
        if (list.view().value(row, 0, F::IDROO.index).toLongLong() == 0)
            colours.text = colours.selectedBackground = QColor(0x80, 0x80, 0x80);
        return colours;
    };
    c.field(F::SH_SLUZBE).titled(u"Sifra"_s).prompted(u"Šifra"_s).picture(u"@n02"_s).aligned(Qt::AlignHCenter);
    c.field(F::IDROO).listOnly().titled(u"IDROO"_s).picture(u"@n02b"_s).aligned(Qt::AlignHCenter);
    // A cancelled pick leaves the identifier as it was.
    common::CentralLink<Sluzbe, ROO> link{u"chooseRoo"_s, u"BrowseROO"_s, [](Sluzbe &row, const ROO &chosen) {
                                              if (chosen.IDROO != 0)
                                                  row.IDROO = chosen.IDROO;
                                          }};
    // Second description of the same column: listOnly above and formOnly here keep them apart, so
    // the list has its title and the form its prompt and the pick from BrowseROO.
    common::linkToCentral(c.field(F::IDROO).formOnly().prompted(u"IDROO:"_s).picture(u"@n02"_s), link);
    // The name lies in two columns of 30 characters each. Both are entered on the form, but the
    // list shows just this first one.
    c.field(F::NAZIV1).titled(u"Naziv"_s).prompted(u"Naziv"_s).picture(u"@s30"_s);
    c.field(F::NAZIV2).formOnly().prompted(u"Naziv"_s).picture(u"@s30"_s);
    c.field(F::ADRESA).titled(u"Adresa"_s).prompted(u"Adresa"_s).picture(u"@s25"_s);
    c.field(F::MESTO).titled(u"Mesto"_s).prompted(u"Mesto"_s).picture(u"@s20"_s);
    c.field(F::OLICE).titled(u"Odgovorno lice"_s).prompted(u"Direktor"_s).picture(u"@s30"_s);
    c.field(F::TELEFON).formOnly().prompted(u"Telefon"_s).picture(u"@s19"_s);
    c.field(F::MATBROJ).formOnly().prompted(u"Mat. broj"_s).picture(u"@s19"_s);
    c.field(F::PIB).formOnly().prompted(u"PIB"_s).picture(u"@s19"_s);
    c.field(F::UVLICE).formOnly().prompted(u"UZ lice:"_s).picture(u"@s30"_s);
    c.field(F::UVAPARAT).formOnly().prompted(u"UZ aparat:"_s).picture(u"@s30"_s);
    c.add(registry);
    // The link on IDROO opens BrowseROO by name, so the central organisations are registered
    // together with the offices.
    common::registerCentralOrganisations<ROO>(registry, ui::LocatorKind::Step, true);
}

// The owner's form looks a method up by SHMETODE over the key Po_metodu and opens BrowseMetode by
// name; a change of any of these must be made there as well.
void registerMethods(ui::ProcedureRegistry &registry)
{
    using M = METODE::F;
    ui::CodeList<METODE> c = common::codeList(common::CodeListProfile<METODE>{
        .listName = u"BrowseMetode"_s, .title = u"ODGAJIVACKE METODE"_s, .formName = u"UpdateMETODE"_s,
        .orders = {{u"&1) SIFRA"_s, METODE::Key::Po_metodu, ui::LocatorKind::Step}}});
    c.field(M::SHMETODE).titled(u"SIFRA"_s).prompted(u"Sifra"_s).picture(u"@n02"_s).onTab(u"&1) Metoda"_s)
        .aligned(Qt::AlignHCenter);
    c.field(M::OPISMETODE).titled(u"OPIS"_s).prompted(u"Opis"_s).picture(u"@s30"_s);
    // The full text is a memo on the form only; the list makes do with the 30 characters of
    // OPISMETODE.
    c.field(M::OPISHF).formOnly().as(ui::FieldKind::Memo);
    c.add(registry);
}

// The breed's name is its key: a name the list has, in other letters, is refused.
void registerBreeds(ui::ProcedureRegistry &registry)
{
    ui::CodeList<Rase> c = common::codeList(common::CodeListProfile<Rase>{
        .listName = u"BrowseRase"_s, .title = u"RASE GRLA"_s, .formName = u"UpdateRase"_s,
        .orders = {{u"&1) Rasa"_s, Rase::Key::Po_Rasi}}});
    c.field(Rase::F::RASA).titled(u"RASA"_s).prompted(u"RASA:"_s).picture(u"@s25"_s);
    c.add(registry);
}

// The office of a place is resolved twice: the list takes its name from a join, the form from a
// lookup by code.
void registerPlaceList(ui::ProcedureRegistry &registry)
{
    using F = MESTA::F;
    ui::CodeList<MESTA> c = common::codeList(common::CodeListProfile<MESTA>{
        .listName = u"BrowseMesta"_s, .title = u"MESTA"_s, .formName = u"UpdateMesta"_s,
        .orders = {{u"&1) Šifra"_s, MESTA::Key::PO_SIFRI}, {u"&2) Naziv"_s, MESTA::Key::PO_NAZIVU}}});
    c.list.storeSortOrder = true;
    // Left outer keeps a place whose SH_SLUZBE is 0 or matches no office: it is listed without an
    // office name, where an inner join would drop it. The returned number identifies the joined
    // table for the office column below.
    const int office = c.list.join(Sluzbe::def(), data::View::Join::LeftOuter, {{F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    c.field(F::SH_MESTA).titled(u"Sifra"_s).prompted(u"Šifra"_s).picture(u"@s5"_s);
    c.field(F::NAZIV).titled(u"NAZIV"_s).prompted(u"Naziv mesta"_s).picture(u"@s25"_s);
    c.field(F::PTT).titled(u"PTT"_s).prompted(u"PTT"_s).picture(u"@s5"_s);
    c.field(F::OPSTINA).titled(u"OPSTINA"_s).prompted(u"Opština"_s).picture(u"@s25"_s);
    c.field(F::SH_SLUZBE).formOnly().prompted(u"Stručna služba"_s).picture(u"@n02"_s).with([](ui::FormField &f) {
        // A code no office has opens the offices' list; 0 is no office.
        f.lookup(ui::codeLookup<Sluzbe>(Sluzbe::F::SH_SLUZBE.index, Sluzbe::Key::Po_ShSluzbe, u"BrowseSluzbe"_s))
            .show(ui::fieldOf(Sluzbe::F::NAZIV1))
            .show(ui::fieldOf(Sluzbe::F::NAZIV2));
    });
    c.joined(office, Sluzbe::F::NAZIV1).titled(u"STRUČNA SLUŽBA"_s).picture(u"@s30"_s);
    // The filter expression is left unused, and printPlaces reads only the session and the caller,
    // so the list's filter isn't passed on to the print by this handler.
    c.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
        common::callOnCurrent(list, u"IspisMesta"_s, true);
    }).name = u"print"_s;
    c.add(registry);
}

// The order first ("Select the Order"; a cancel prints nothing), then the output.
ui::ResponseCode printPlaces(const ui::ProcedureCall &call)
{
    // Gives back the chosen order's name, or an empty optional on cancel. The session is tested
    // only afterwards, so without one the question is still asked and the call then ends as
    // Cancelled.
    const std::optional<QString> order = reportui::chooseOrder(common::placesColumns<MESTA>().orderNames(), call.caller);
    if (!order || !call.session)
        return ui::ResponseCode::Cancelled;
    // Owns the controller and the request that runReport works with, so it has to live until that
    // call returns.
    common::PlacesPrint<MESTA, Sluzbe> places(*call.session, *order);
    return reportui::runReport(places.print.controller(), places.print.request(), call.caller);
}

} // namespace

// Windows and prints find each other by these name strings: the places' print action calls
// IspisMesta, which is registered a few lines further down. A renamed procedure has to be renamed
// in each string that calls it, as the compiler can't notice a mismatch.
void registerOwnersProcedures(ui::ProcedureRegistry &registry)
{
    registerOffices(registry);
    registerMethods(registry);
    registerBreeds(registry);
    registerPlaceList(registry);
    // Runs on the caller's session, which printPlaces dereferences once it has checked that there
    // is one.
    registry.add(u"IspisMesta"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printPlaces);
    common::registerAssistantWindows<AssistantRecords>(registry, ui::LocatorKind::Step, true);
    registerOwnerLists(registry);   // the owners register and the two pickers over the owners
    // The owner's form is a FormWindow class of its own, not built from a code list, so it is
    // registered separately from the owners register.
    registry.add(ui::FormWindow::procedure<UpdateVLASNICI>(u"UpdateVLASNICI"_s));
    registerContracts(registry);
    registerOwnerPrints(registry);
    registerApplications(registry);
    // The name is registered although no print stands behind it; a call is answered with the
    // result of notDefined.
    registry.add(u"IspisAsist"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisAsist"_s); });
}

} // namespace svinje
