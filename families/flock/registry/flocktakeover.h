#pragma once
// The small ruminants' take-over by transfer code (common::takeOverAnimals)
// declared over a program's tables of the flock's shared layout: the code
// "ddddd-ooo-nnnnn" with the issuing organisation at characters 7 to 9 and no
// recipient; an import empties the culling, the register's organisation, the
// licence, the pen and the holding, gives the breeder and the breed of the
// central breed number, and brings the births (a female's as their dam, a
// male's offspring sent under the dam's tattoo "...", each defect behind "X"),
// the production rows and a male's mating plans under their own quarter; an
// owner move carries the births and the production rows with the animals.
//
// With it, the window UvozOOO over the take-over (flockTakeOverWindow).
//
// The program names its records in a traits class T:
//   using Animals, Owners, Places, Breeds, Births, Production, PlanEwes, PlanPeriods;
//   using TransferAnimals, TransferBirths, TransferProduction, TransferPlanEwes, TransferPlanPeriods;

#include "families/flock/owners/registrylink.h"
#include "families/flock/registry/codetakeoverwindow.h"
#include "common/registry/takeover.h"

#include <QtCore/QString>

namespace flock {

// The tables taken over with the animals, in the declaration's order.
enum FlockTakeOverTable { TakenOverBirths, TakenOverProduction, TakenOverPlanEwes, TakenOverPlanPeriods };

// The quarter a taken-over mating plan is kept under, apart from the
// organisation's own quarters 1 to 4.
inline constexpr int kTakenOverQuarter = 5;

template<class T>
common::TakeOverDeclaration flockTakeOver(const common::AnimalProfile &animals, const QString &male)
{
    using Ovce = typename T::Animals;
    using VLASNICI = typename T::Owners;
    using MESTA = typename T::Places;
    using Rase = typename T::Breeds;
    using PJAG = typename T::Births;
    using OPROIZ = typename T::Production;
    using SPARS = typename T::PlanEwes;
    using SPARN = typename T::PlanPeriods;
    using XXOVCE = typename T::TransferAnimals;
    using XXPJAG = typename T::TransferBirths;
    using XXOPROIZ = typename T::TransferProduction;
    using XXSPARS = typename T::TransferPlanEwes;
    using XXSPARN = typename T::TransferPlanPeriods;
    using SF = typename Ovce::Field;
    using PF = typename PJAG::Field;
    common::TakeOverDeclaration d;
    d.animals = &animals;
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
    d.male = male;
    d.breeds = &Rase::def();
    d.breedsKey = Rase::Key::PO_RASI;
    d.breedCode = Rase::Field::RASA;
    d.breedCentral = Rase::Field::IDRASE;
    d.breed = SF::RASA;
    d.transferBreed = XXOVCE::Field::IDRASE;
    d.listsRefusedRows = true;

    d.tables.resize(4);
    common::TakeOverTable &births = d.tables[TakenOverBirths];
    births.table = &PJAG::def();
    births.transfer = &XXPJAG::def();
    births.transferCode = XXPJAG::Field::KOD;
    births.animal = PF::IDM;
    births.key = PJAG::Key::PO_RECNO;
    births.owner = PF::SH_VLASNIKA;
    births.followsOwnerMove = true;
    births.breeder = PF::REGVLASNIK;
    births.breed = PF::RASA;
    births.transferBreed = XXPJAG::Field::IDRASE;
    births.prefixed = PF::MANA;
    births.prefix = QStringLiteral("X");
    births.cleared = {PF::BROJ_REGISTRA, PF::MATBROJ_OOO};
    births.maleRowsField = PF::TETOVIR_M;
    births.maleRowsMark = QStringLiteral("...");

    common::TakeOverTable &production = d.tables[TakenOverProduction];
    production.table = &OPROIZ::def();
    production.transfer = &XXOPROIZ::def();
    production.transferCode = XXOPROIZ::Field::KOD;
    production.animal = OPROIZ::Field::ACS;
    production.key = OPROIZ::Key::PO_ACS;
    production.owner = OPROIZ::Field::SH_VLASNIKA;
    production.followsOwnerMove = true;

    // A male's mating plans: the females planned (the tattoo kept as the
    // note) and the periods.
    common::TakeOverTable &females = d.tables[TakenOverPlanEwes];
    females.table = &SPARS::def();
    females.transfer = &XXSPARS::def();
    females.transferCode = XXSPARS::Field::KOD;
    females.animal = SPARS::Field::ID;
    females.key = SPARS::Key::PO_ID;
    females.owner = SPARS::Field::SH_VLASNIKA;
    females.fixed = {{SPARS::Field::KVARTAL, kTakenOverQuarter}};
    females.copied = {{SPARS::Field::NAPOMENA, SPARS::Field::TETOVIR}};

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

// The window UvozOOO over `takeOver` under the caption `caption`: the owner
// and the breeder picked from the owners (Owners, and Breeders as a second
// buffer on them) with IzborVlasnika1 and IzborVlasnika2, the codes carrying
// the organisation's number in the central registry, and the small
// ruminants' questions, captions and counts; a program adds what it words
// otherwise.
template<class Owners, class Breeders>
flock::CodeTakeOverWindowDeclaration flockTakeOverWindow(const common::TakeOverDeclaration &takeOver, const QString &caption)
{
    flock::CodeTakeOverWindowDeclaration d;
    d.takeOver = &takeOver;
    d.ownerNameField = Owners::Field::IME;
    d.breeders = &Breeders::def();
    d.ownerPicker = QStringLiteral("IzborVlasnika1");
    d.breederPicker = QStringLiteral("IzborVlasnika2");
    d.organisation = [] { return int(flock::registryLink().organisation); };
    d.caption = caption;
    d.moveQuestion = QStringLiteral("Prenos grla na drugo gazdinstvo. KOD za prenos:");
    d.moveCaption = QStringLiteral("PRENOS OVCE");
    d.importQuestion = QStringLiteral("Uvoz grla iz druge OOO. KOD za uvoz:");
    d.importCaption = QStringLiteral("UVOZ OVCE");
    d.noneToMove = QStringLiteral("Nepostoji ni jedno grlo za prenos ili je unet pogrešan kod.");
    d.noneToImport = QStringLiteral("Nepostoji ni jedno grlo za uvoz ili je unet pogrešan kod.");
    d.movedTotal = QStringLiteral("Ukupno je prenetih ");
    d.importedTotal = QStringLiteral("Ukupno je uvezeno ");
    return d;
}

} // namespace flock
