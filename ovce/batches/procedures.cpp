/*
 * Declares Ovce's batches over the lambing register and the wool of the commission records, and
 * registers both. The lambing program starts from the shared small-ruminant defaults and then gets
 * Ovce's texts and its whole yearling transfer: the column mapping from yearlingTables, the rules
 * and the selection of lambs. The wool program needs only texts and the shared tables. Nothing
 * runs here; the builders only fill descriptions, which registerBatchProcedures passes on.
 */
#include "procedures.h"

#include "common/reproductionreviews/registerbatchwindows.h"
#include "common/reproductionreviews/showtakeover.h"

namespace ovce {

using namespace Qt::StringLiterals;

namespace {

// The ewe lambs of the register into the sheep register: the lamb's own
// breed, the sire by identifier, the register's owner also the breeder, the
// litter size by the birth type, the dam's holding when it is the owner's.
common::BirthTables yearlingTables()
{
    // The two tables name the same facts differently: the sire is IDO in PJAG but O_ID in Ovce,
    // the dam IDM but M_ID. Designated initialisers must follow the order in which the struct
    // declares its fields.
    common::BirthTables t{
        .youngStock = {.table = u"PJAG"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"REGVLASNIK"_s,
                       .birthDay = u"DATUM"_s, .sire = u"IDO"_s, .damTattoo = u"TETOVIR_M"_s, .dam = u"IDM"_s,
                       .breed = u"RASA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s},
        .animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"SH_VLASNIKA"_s,
                    .birthDay = u"DATUM"_s, .breed = u"RASA"_s, .sire = u"O_ID"_s, .damTattoo = u"TETOVIR_M"_s,
                    .dam = u"M_ID"_s, .firstBirthMark = u"SILJEZE"_s, .registerYear = u"GODREG"_s,
                    .registerNumber = u"BROJ_REGISTRA"_s, .holding = u"HID"_s}};
    // Pairs of register column and sheep column. A birth weight of 3.5 in TEZINA arrives as
    // TEZINAJAG 3.5, and REGVLASNIK is what fills ODGAJIVAC.
    t.copied = {{u"POL"_s, u"POL"_s},         {u"TETOVIR_O"_s, u"TETOVIR_O"_s}, {u"REGVLASNIK"_s, u"ODGAJIVAC"_s},
                {u"TEZINA"_s, u"TEZINAJAG"_s}, {u"TEZINA30"_s, u"TEZINA30"_s},   {u"DATUMZ"_s, u"DATUMZALUCENJA"_s},
                {u"TEZINAZ"_s, u"TEZINAZALUC"_s}};
    // The letter of the birth type becomes a number: a lamb with TIP "B" gets BROJJAGNJADI 2.
    t.coded = {{.from = u"TIP"_s, .to = u"BROJJAGNJADI"_s,
                .values = {{u"J"_s, 1}, {u"B"_s, 2}, {u"T"_s, 3}, {u"4"_s, 4}}}};
    // HIDOVI lists holdings by owner. A dam's holding that stands there only under another owner
    // is not carried over, and the yearling's HID stays empty.
    t.holdings = {.table = u"HIDOVI"_s, .owner = u"SH_VLASNIKA"_s, .holding = u"HID"_s};
    return t;
}

} // namespace

common::reviews::RegisterBatchProgram registerBatchProgram()
{
    using common::reviews::calendarPeriodTexts;
    // The shared defaults come first, since the assignments below overwrite single fields of them;
    // a field not named here keeps its shared value.
    common::reviews::RegisterBatchProgram p = common::reviews::smallRuminantRegisterBatches();
    p.classesTexts.title = u"UPIS KLASA U REGISTAR JAGNJENJA..."_s;
    p.classesTexts.above = {u"Upis klasa u registar jagnjenja"_s};
    p.classesTexts.below = {u"za neklasirana jagnjad biće upisana I klasa ako je ocena 5"_s};
    p.weightsQuestion = u"Upis tezina iz registara jagnjenja u maticnu evidenciju?"_s;
    p.weightsAmbiguous = u"Ovaca čiji ID broj stoji u više jagnjenja, ostavljenih bez upisa: %1"_s;
    p.weaningTexts.title = u"ODREDI PERIOD JAGNJENJA"_s;
    p.siresTexts = calendarPeriodTexts(u"ISPRAVI ID OCA U REGISTRU JAGNJENJA"_s, {u"ZA DATUME JAGNJENJA U ZADATOM PERIODU"_s});
    p.siresAmbiguous = u"Jagnjenja čiji tetovir oca nosi više ovnova istog vlasnika, ostavljenih bez ispravke: %1"_s;
    p.keysQuestion = u"Upis kljuceva roditelja u registar jagnjenja?"_s;
    p.keysDone = u"Upisani su kljucevi roditelja u registar jagnjenja."_s;
    p.yearlings = u"KreirajSiljezadOvce"_s;
    p.yearlingsTexts = calendarPeriodTexts(u"Kreiraj šilježad - ovce"_s,
                                           {u"KREIRANJE ŠILJEŽADI U MATIČNOJ EVIDENCIJI IZ REGISTRA JAGNJENJA"_s},
                                           {u"(samo ženska grla)"_s});
    p.yearlingsDone = u"Kreirano je %1. ovaca u matičnoj evidenciji"_s;
    p.longestPeriod = 365;
    p.yearlingTables = yearlingTables();
    p.yearlingRules.breedFromDam = false;
    p.yearlingRules.sireWidth = 20;
    p.yearlingRules.heifer = true;
    // Which lambs may pass. Only the male mark excludes by sex, so a lamb with a blank POL still
    // enters. The needed columns must be filled, but a dam's ID that no sheep carries is enough.
    p.yearlingSelection = {.day = u"DATUM"_s,
                           .order = {u"DATUM"_s, u"SH_VLASNIKA"_s, u"TETOVIR"_s},
                           .sex = u"POL"_s,
                           .male = u"M"_s,
                           .use = u"UPOTREBA"_s,
                           .goneUses = {u"U"_s, u"I"_s, u"Z"_s},
                           .description = u"OPIS1"_s,
                           .excludedDescription = u"sa manom"_s,
                           .needed = {u"ACS"_s, u"TETOVIR"_s, u"IDO"_s, u"IDM"_s}};
    return p;
}

// Matched by the sheep's ID; a sheep with two lines refused by the database,
// an owner without a header leaving the mark 1.
common::reviews::ShowYieldProgram showYieldProgram()
{
    common::reviews::ShowYieldProgram p;
    p.procedure = u"UpisVuneIzKZ"_s;
    p.title = u"UPIS VUNE"_s;
    p.note = u"Proizvodnja vune će biti upisana sa komisijskih zapisnika za godinu koja je uneta  !"_s;
    p.question = u"Upis vune?"_s;
    p.tables = common::reviews::smallRuminantShowYieldTables();
    return p;
}

void registerBatchProcedures(ui::ProcedureRegistry &registry)
{
    common::reviews::registerRegisterBatches(registry, registerBatchProgram());
    common::reviews::registerShowYields(registry, showYieldProgram());
}

} // namespace ovce
