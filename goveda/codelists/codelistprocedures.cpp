// The code lists Goveda shares with the other programs are declared over
// their engines in common/codelists (the assistants with the shell's, in
// common/frame); what is Goveda's own (the methods' one description, the
// buttons of the places and organisations lists) is declared here.

#include "codelistprocedures.h"

#include "ownerchoice.h"

#include "goveda/frame/govedashellrecords.h"

#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/METODE.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/NACINDRZ.h"
#include "goveda_dict/tables/RASE_GOVEDA.h"
#include "goveda_dict/tables/RIZL.h"
#include "goveda_dict/tables/ROO.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/Ugovori.h"

#include "families/cattle/codelists/codelistfills.h"
#include "families/cattle/codelists/breedlists.h"
#include "common/codelists/organisationlists.h"
#include "common/codelists/ownercodelists.h"
#include "common/codelists/placelists.h"
#include "common/frame/clientinstaller.h"
#include "common/frame/rightswindows.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// The yearly report rows an organisation relates to are a work table: named
// before the relation manager opens it.
void nameCodeListWorkTables(data::Session &session)
{
    session.setName(names::GodobrName, u"#tmp_godobr"_s);
}

// A breed chosen in the places list sets every animal's place from its owner
// (KorekcijaMesta), once the user agreed: it rewrites many rows.
void correctPlacesWhenAgreed(ui::ListWindow &list, const QString &)
{
    if (ui::MessageBox::show(u"Uskladiti mesta grla sa mestima vlasnika?"_s, u"KOREKCIJA MESTA..."_s,
                             ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, list.widget())
        != 1)
        return;
    list.callProcedure(u"KorekcijaMesta"_s);
    list.list()->refresh();
}

void registerMethods(ui::ProcedureRegistry &registry)
{
    using M = METODE::F;
    common::CodeListProfile<METODE> methods;
    methods.listName = u"BrowseMetode"_s;
    methods.title = u"METODE ODGAJIVAČKOG PROGRAMA"_s;
    methods.formName = u"UpdateMETODE"_s;
    methods.orders = {{u"&1) Šifra"_s, METODE::Key::Po_metodu, ui::LocatorKind::Step}};
    methods.code = M::SHMETODE;
    methods.names = {M::OPISMETODE};
    ui::CodeList<METODE> c = common::codeList(methods);
    c.field(M::OPISHF).formOnly().as(ui::FieldKind::Memo).prompted(u"Opis"_s).onTab(u"&2) Opis"_s);
    c.add(registry);
}

void registerPlaces(ui::ProcedureRegistry &registry)
{
    using Use = common::CodeListButtonUse;
    common::PlaceLists lists;
    // In button order; the number is the place in the pop-up menu.
    lists.buttons = {
        {u"exportFarm"_s, u"EXPORT FARM LISTA"_s, u"ExportFarmLista"_s, {.needsRows = true, .rereadsList = true, .menu = 1}},
        {u"owners"_s, u"&VIDI VLASNIKE"_s, u"BrowseVLASNICIByVLA:Po_ShMesta"_s, {.rereadsList = true, .shown = Use::NotPicking}},
        {u"workSheets"_s, u"&RADNI LISTOVI (barcode)"_s, u"RListPoIzboru"_s, {.rereadsList = true}},
        {u"sampling"_s, u"Raspored uzorkovanja"_s, u"IspisSpiskaUzorkovanja"_s, {.needsRows = true, .rereadsList = true, .menu = 4}},
        {u"blankRecord"_s, u"BLANKO ZAPISNIK"_s, u"ZapisnikKraveMS"_s, {.needsRows = true, .rereadsList = true, .menu = 3}},
        {u"samplesHanded"_s, u"Evidencija predatih uzoraka"_s, u"EvPredatihUz"_s, {.needsRows = true, .rereadsList = true, .menu = 5}},
        {u"print"_s, u"&ISPIS"_s, u"IspisMesta"_s, {.needsRows = true, .rereadsList = true, .menu = 2}},
        {u"heiferSheets"_s, u"RADNI LISTOVI (&junice)"_s, u"RadniListVlasnikM"_s, {.needsRows = true, .rereadsList = true, .menu = 6}},
        {u"blankCows"_s, u"K"_s, u"BlankoZapisnikK"_s,
         {.needsRows = true, .rereadsList = true, .menu = 7, .tooltip = u"Blanko zapisnik krave"_s}},
        {u"blankHeifers"_s, u"J"_s, u"BlankoZapisnikJ"_s,
         {.needsRows = true, .rereadsList = true, .menu = 8, .tooltip = u"Blanko zapisnik junice"_s}},
    };
    lists.breedChosen = &correctPlacesWhenAgreed;
    lists.prepare = nameCodeListWorkTables;
    lists.centred = true;
    lists.showDatePicture = u"@d5b"_s;
    lists.scoresWaitForBreed = false;
    common::registerPlaceLists<MESTA, Rase, Sluzbe, Trezor>(registry, lists);
}

// The breeds, the central breeds and the culling reasons; a breed's name is
// shown whole (25 places) in its list and its form, its central identifier
// padded with blanks (blank in the list when not linked), as the central
// list's identifier is, centred.
void registerBreeds(ui::ProcedureRegistry &registry)
{
    const auto tables = cattle::breedListTables<Rase, RASE_GOVEDA, RIZL>();
    if (!cattle::unfilledRole(tables).isEmpty()) {
        cattle::registerBreedLists(registry, tables, {});   // says which role is missing
        return;
    }
    auto lists = cattle::breedLists(tables, {.centralTitle = QStringLiteral("RASE GOVEDA"), .reasonsHeaderSorting = true});
    for (ui::CodeListField &f : lists.breeds.items) {
        if (f.join != 0)
            continue;
        if (f.field == Rase::F::RASA.index)
            f.picture(QStringLiteral("@s25"));
        if (f.field == Rase::F::IDRASE.index) {
            if (f.inList)
                f.listPicture = QStringLiteral("@n_4b");
            if (f.inForm)
                f.formPicture = QStringLiteral("@n_4");
        }
    }
    for (ui::CodeListField &f : lists.central.items)
        if (f.join == 0 && f.field == RASE_GOVEDA::F::IDRASE.index)
            f.picture(QStringLiteral("@n_5")).aligned(Qt::AlignHCenter);
    lists.breeds.add(registry);
    lists.central.add(registry);
    lists.reasons.add(registry);
}

} // namespace

void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    // The assistants: code and name only (no login in this program).
    common::registerAssistantWindows<ShellRecords>(registry);
    registerBreeds(registry);

    common::OrganisationLists organisations;
    organisations.buttons = {{u"hbRequest"_s, u"ZAHTEV ZA H&B iz matične evidencije"_s, u"BrowseHBizGrla"_s,
                              {.needsRows = true, .rereadsList = true, .menu = -1}}};
    organisations.prepare = nameCodeListWorkTables;
    organisations.codesCentred = true;
    organisations.headerSorting = true;
    common::registerOrganisationLists<Sluzbe, ROO>(registry, organisations);

    registerPlaces(registry);
    common::registerContractTypes<Ugovori>(registry);
    common::registerHousingMethods<NACINDRZ>(registry);
    registerMethods(registry);
    registerOwnerChoice(registry);
    // The Help menu's installer of the database client.
    common::registerClientInstaller(registry, u"InstalirajSQLClient"_s);
}

} // namespace goveda
