#include "transfer.h"

#include "sheepprofile.h"

#include "common/owners/registrylink.h"
#include "common/registry/codetakeoverwindow.h"
#include "common/registry/flock/flockprofile.h"
#include "common/registry/takeover.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/XXOPROIZ.h"
#include "ovce_dict/tables/XXOVCE.h"
#include "ovce_dict/tables/XXPJAG.h"
#include "ovce_dict/tables/XXSPARN.h"
#include "ovce_dict/tables/XXSPARS.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// The quarter a taken-over mating plan is kept under, apart from the
// organisation's own quarters 1 to 4.
constexpr int kTakenOverQuarter = 5;

common::TakeOverDeclaration sheepTakenOver()
{
    using SF = Ovce::Field;
    common::TakeOverDeclaration d;
    d.animals = &sheepProfile();
    d.transferAnimals = &XXOVCE::def();
    d.transferCode = XXOVCE::Field::KOD;
    d.owners = &VLASNICI::def();
    d.ownersKey = VLASNICI::Key::PO_SHVLASNIKA;
    d.ownerCode = VLASNICI::Field::SH_VLASNIKA;
    d.ownerPlace = VLASNICI::Field::SH_MESTA;
    d.ownerName = VLASNICI::Field::IME;
    d.places = &MESTA::def();
    d.placesKey = MESTA::Key::PO_SIFRI;
    d.placeCode = MESTA::Field::SH_MESTA;
    d.placeOffice = MESTA::Field::SH_SLUZBE;
    d.keptCountsAsTakenOver = false;

    // "ddddd-ooo-nnnnn": the issuing organisation at characters 7 to 9.
    d.codeLength = 15;
    d.issuerPosition = 6;
    d.recipients = false;
    d.firstOrganisationImports = false;
    d.ownerHistory = SF::PROMENEVLASNIKA;

    d.breeder = SF::ODGAJIVAC;
    d.cleared = {SF::DATUMIZL, SF::UZROK, SF::MATBROJ_OOO, SF::DATUMDOZVOLAOD, SF::OZNAKABOKSA, SF::DATUMZAHTEVADOZVOLE,
                 SF::HID};
    d.damMovesToFormerDam = false;
    d.ownerTattooKey = Ovce::Key::PO_VL_TET;
    d.sex = SF::POL;
    d.male = u"M"_s;
    d.breeds = &Rase::def();
    d.breedsKey = Rase::Key::PO_RASI;
    d.breedCode = Rase::Field::RASA;
    d.breedCentral = Rase::Field::IDRASE;
    d.breed = SF::RASA;
    d.transferBreed = XXOVCE::Field::IDRASE;
    d.listsRefusedRows = true;

    d.tables.resize(4);
    // The ewe's lambings, and a ram's offspring sent under the dam's tattoo
    // "..."; a lamb of another organisation is marked "X" in its defect.
    common::TakeOverTable &lambings = d.tables[TakenOverLambings];
    lambings.table = &PJAG::def();
    lambings.transfer = &XXPJAG::def();
    lambings.transferCode = XXPJAG::Field::KOD;
    lambings.animal = PJAG::Field::IDM;
    lambings.key = PJAG::Key::PO_RECNO;
    lambings.owner = PJAG::Field::SH_VLASNIKA;
    lambings.followsOwnerMove = true;
    lambings.breeder = PJAG::Field::REGVLASNIK;
    lambings.breed = PJAG::Field::RASA;
    lambings.transferBreed = XXPJAG::Field::IDRASE;
    lambings.prefixed = PJAG::Field::MANA;
    lambings.prefix = u"X"_s;
    lambings.cleared = {PJAG::Field::BROJ_REGISTRA, PJAG::Field::MATBROJ_OOO};
    lambings.maleRowsField = PJAG::Field::TETOVIR_M;
    lambings.maleRowsMark = u"..."_s;

    common::TakeOverTable &production = d.tables[TakenOverProduction];
    production.table = &OPROIZ::def();
    production.transfer = &XXOPROIZ::def();
    production.transferCode = XXOPROIZ::Field::KOD;
    production.animal = OPROIZ::Field::ACS;
    production.key = OPROIZ::Key::PO_ACS;
    production.owner = OPROIZ::Field::SH_VLASNIKA;
    production.followsOwnerMove = true;

    // A ram's mating plans: the ewes planned (the tattoo kept as the note)
    // and the periods.
    common::TakeOverTable &ewes = d.tables[TakenOverPlanEwes];
    ewes.table = &SPARS::def();
    ewes.transfer = &XXSPARS::def();
    ewes.transferCode = XXSPARS::Field::KOD;
    ewes.animal = SPARS::Field::ID;
    ewes.key = SPARS::Key::PO_ID;
    ewes.owner = SPARS::Field::SH_VLASNIKA;
    ewes.fixed = {{SPARS::Field::KVARTAL, kTakenOverQuarter}};
    ewes.copied = {{SPARS::Field::NAPOMENA, SPARS::Field::TETOVIR}};

    common::TakeOverTable &periods = d.tables[TakenOverPlanPeriods];
    periods.table = &SPARN::def();
    periods.transfer = &XXSPARN::def();
    periods.transferCode = XXSPARN::Field::KOD;
    periods.animal = SPARN::Field::ID;
    periods.key = SPARN::Key::PO_ID;
    periods.owner = SPARN::Field::SH_VLASNIKA;
    periods.fixed = {{SPARN::Field::KVARTAL, kTakenOverQuarter}};
    return d;
}

const common::CodeTakeOverWindowDeclaration &window()
{
    static const common::CodeTakeOverWindowDeclaration declaration = [] {
        common::CodeTakeOverWindowDeclaration d;
        d.takeOver = &sheepTakeOver();
        d.ownerNameField = VLASNICI::Field::IME;
        d.breeders = &AVLASNICI::def();
        d.ownerPicker = u"IzborVlasnika1"_s;
        d.breederPicker = u"IzborVlasnika2"_s;
        // The codes carry the organisation's number in the central registry.
        d.organisation = [] { return int(common::registryLink().organisation); };
        d.caption = u"UVOZ PODATAKA (ovce)"_s;
        d.moveQuestion = u"Prenos grla na drugo gazdinstvo. KOD za prenos:"_s;
        d.moveCaption = u"PRENOS OVCE"_s;
        d.importQuestion = u"Uvoz grla iz druge OOO. KOD za uvoz:"_s;
        d.importCaption = u"UVOZ OVCE"_s;
        d.noneToMove = u"Nepostoji ni jedno grlo za prenos ili je unet pogrešan kod."_s;
        d.noneToImport = u"Nepostoji ni jedno grlo za uvoz ili je unet pogrešan kod."_s;
        d.movedTotal = u"Ukupno je prenetih "_s;
        d.importedTotal = u"Ukupno je uvezeno "_s;
        return d;
    }();
    return declaration;
}

} // namespace

const common::TakeOverDeclaration &sheepTakeOver()
{
    static const common::TakeOverDeclaration declaration = sheepTakenOver();
    return declaration;
}

void registerTransferProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"UvozOOO"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return common::runCodeTakeOverWindow(call, window()); });
    registry.add(u"PreuzmiPoKodu"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return common::runCodeTakeOver(call, window()); });
}

} // namespace ovce
