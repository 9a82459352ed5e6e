// KreirajSiljezadOvce: the female kids of the kidding register's period
// entered into the goat register as yearlings (common/youngstock's
// transferYearlings), over the register batches' period window.

#include "yearlings.h"

#include "common/reproductionreviews/registerbatchwindows.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// The kid's own breed, the sire by identifier, the register's owner also the
// breeder, the litter size by the birth type, the dam's holding when it is
// the breeder's.
common::BirthTables yearlingTables()
{
    // Each role names its column once per table, and the names differ between the two: the sire is
    // IDO in PJAG but O_ID in Ovce. Designated initializers must follow the order in which the
    // struct declares its members.
    common::BirthTables t{
        .youngStock = {.table = u"PJAG"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"REGVLASNIK"_s,
                       .birthDay = u"DATUM"_s, .sire = u"IDO"_s, .damTattoo = u"TETOVIR_M"_s, .dam = u"IDM"_s,
                       .breed = u"RASA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s},
        .animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"SH_VLASNIKA"_s,
                    .birthDay = u"DATUM"_s, .breed = u"RASA"_s, .sire = u"O_ID"_s, .damTattoo = u"TETOVIR_M"_s,
                    .dam = u"M_ID"_s, .firstBirthMark = u"SILJEZE"_s, .registerYear = u"GODREG"_s,
                    .registerNumber = u"BROJ_REGISTRA"_s, .holding = u"HID"_s}};
    // Pairs run from the PJAG column to the Ovce column. REGVLASNIK is used twice: as the owner
    // role above it fills SH_VLASNIKA, and here ODGAJIVAC.
    t.copied = {{u"POL"_s, u"POL"_s},         {u"TETOVIR_O"_s, u"TETOVIR_O"_s}, {u"REGVLASNIK"_s, u"ODGAJIVAC"_s},
                {u"TEZINA"_s, u"TEZINAJAG"_s}, {u"TEZINA30"_s, u"TEZINA30"_s},   {u"DATUMZ"_s, u"DATUMZALUCENJA"_s},
                {u"TEZINAZ"_s, u"TEZINAZALUC"_s}};
    // A kid with TIP "B" gets BROJJAGNJADI 2; an empty TIP matches no value and leaves 0.
    t.coded = {{.from = u"TIP"_s, .to = u"BROJJAGNJADI"_s,
                .values = {{u"J"_s, 1}, {u"B"_s, 2}, {u"T"_s, 3}, {u"4"_s, 4}}}};
    // The dam's HID is looked up here under the kid's owner. With H1 listed for 0001 and H9 for
    // 0002, a kid of 0001 takes H1 from its dam, but a dam on H9 leaves its HID empty.
    t.holdings = {.table = u"HIDOVI"_s, .owner = u"SH_VLASNIKA"_s, .holding = u"HID"_s};
    return t;
}

} // namespace

common::reviews::RegisterBatchProgram yearlingsProgram()
{
    common::reviews::RegisterBatchProgram p;
    p.yearlings = u"KreirajSiljezadOvce"_s;
    p.yearlingsTexts = {.title = u"Kreiraj šilježad - koze"_s,
                        .above = {u"KREIRANJE ŠILJEŽADI U MATIČNOJ EVIDENCIJI IZ REGISTRA JARENJA"_s},
                        .fromPrompt = u"OD DATUMA"_s,
                        .toPrompt = u"DO DATUMA"_s,
                        .below = {u"(samo ženska grla)"_s},
                        .calendars = true};
    p.yearlingsDone = u"Kreirano je %1. koza u matičnoj evidenciji"_s;
    // Counts the days between the two ends: 01.01.2025 to 01.01.2026 is 365 and runs, one day more
    // is refused.
    p.longestPeriod = 365;
    p.yearlingTables = yearlingTables();
    p.yearlingRules.breedFromDam = false;
    p.yearlingRules.sireWidth = 20;
    p.yearlingRules.heifer = true;
    // Males are excluded rather than females required, so a kid with an empty sex still passes. A
    // blank in one of the needed columns leaves the kid out, and one refused insert undoes the
    // whole run.
    p.yearlingSelection = {.day = u"DATUM"_s,
                           .order = {u"DATUM"_s, u"SH_VLASNIKA"_s, u"TETOVIR"_s},
                           .sex = u"POL"_s,
                           .male = u"M"_s,
                           .use = u"UPOTREBA"_s,
                           .goneUses = {u"U"_s, u"I"_s, u"Z"_s},
                           .description = u"OPIS1"_s,
                           .excludedDescription = u"sa manom"_s,
                           .needed = {u"ACS"_s, u"TETOVIR"_s, u"IDO"_s, u"IDM"_s},
                           .oneTransaction = true};
    return p;
}

void registerYearlingProcedures(ui::ProcedureRegistry &registry)
{
    // Static, so the program outlives this call and a reference kept by a registered procedure
    // stays valid.
    static const common::reviews::RegisterBatchProgram program = yearlingsProgram();
    common::reviews::registerRegisterBatches(registry, program);
}

} // namespace koze
