// Places (MESTA) and districts (Trezor): the places list with the field
// prints of one place, the breed choice and its place correction; the
// districts list; their forms; the district print that has no layout.

#include "codelistprocedures.h"
#include "placecorrection.h"

#include "common/codelists/placelists.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave::Internal {

ui::ResponseCode ispisMesta(const ui::ProcedureCall &call);

// The places list's related work tables need a name before the list opens them.
void nameWorkTables(data::Session &session)
{
    session.setName(names::HbzahtevName, u"#tmp_hbzahtev"_s);
    session.setName(names::GodobrName, u"#tmp_godobr"_s);
}

namespace {

// Choosing a breed asks first: the correction rewrites the places of many rows.
void correctPlacesAfterAsking(ui::ListWindow &list, const QString &)
{
    if (!ui::MessageBox::ask(u"Uskladiti mesta grla, njihovih promena i zaključenih laktacija sa mestima "
                             u"vlasnika?\nVlasnik upisan u zaključenoj laktaciji se ne menja."_s,
                             u"KOREKCIJA MESTA..."_s, u"DA|NE"_s, 2, list.widget()))
        return;
    if (data::Result r = correctPlaces(*list.session()); !r)
        ui::MessageBox::show(placeCorrectionFailure(r), QString(), ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, false, list.widget());
    list.list()->refresh();
}

} // namespace

void registerPlaces(ui::ProcedureRegistry &registry)
{
    using Use = common::CodeListButtonUse;
    common::PlaceLists lists;
    // In button order; the number is the place in the pop-up menu.
    lists.buttons = {
        {u"exportFarm"_s, u"EXPORT FARM LISTA"_s, u"ExportFarmLista"_s, {.needsRows = true, .rereadsList = true, .menu = 1}},
        {u"owners"_s, u"&VIDI VLASNIKE"_s, u"BrowseVLASNICIByVLA:Po_ShMesta"_s, {.shown = Use::NotPicking}},
        {u"blankScores"_s, u"BLANKO L.O."_s, u"BlankoLO_MPoRasi"_s, {.needsRows = true, .menu = 5, .shown = Use::WhileBreedChosen}},
        {u"workSheets"_s, u"&RADNI LISTOVI (barcode)"_s, u"RListMPoJeziku"_s, {}},
        {u"sampling"_s, u"Raspored uzorkovanja"_s, u"IspisSpiskaUzorkovanja"_s, {.needsRows = true, .rereadsList = true, .menu = 4}},
        {u"blankRecord"_s, u"BLANKO ZAPISNIK"_s, u"BlankoPoRasi"_s, {.needsRows = true, .menu = 3, .shown = Use::WhileBreedChosen}},
        {u"blankCows"_s, u"K"_s, u"BlankoPoRasi_K"_s, {.needsRows = true, .menu = 7, .shown = Use::WhileBreedChosen}},
        {u"blankHeifers"_s, u"J"_s, u"BlankoPoRasi_J"_s, {.needsRows = true, .menu = 8, .shown = Use::WhileBreedChosen}},
        {u"samplesHanded"_s, u"Evidencija predatih uzoraka"_s, u"EvPredatihUz"_s, {.needsRows = true, .menu = 6}},
        {u"print"_s, u"&ISPIS"_s, u"IspisMesta"_s, {.needsRows = true, .rereadsList = true, .menu = 2}},
        {u"heiferSheets"_s, u"RADNI LISTOVI (&junice)"_s, u"RadniListVlasnikM"_s, {.needsRows = true, .menu = 9}},
    };
    lists.breedChosen = &correctPlacesAfterAsking;
    lists.prepare = nameWorkTables;
    common::registerPlaceLists<MESTA, Rase, Sluzbe, Trezor>(registry, lists);
    registry.add(u"IspisMesta"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &ispisMesta);
}

} // namespace krave::Internal
