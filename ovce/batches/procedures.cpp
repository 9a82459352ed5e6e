#include "procedures.h"

#include "common/reproductionreviews/registerbatchwindows.h"
#include "common/reproductionreviews/showtakeover.h"

namespace ovce {

using namespace Qt::StringLiterals;

namespace {

common::reviews::RegisterBatchTables tables()
{
    return {.births = {.table = u"PJAG"_s, .rowKey = u"RECNO"_s, .day = u"DATUM"_s, .owner = u"SH_VLASNIKA"_s,
                       .tattoo = u"TETOVIR"_s, .identifier = u"ACS"_s, .use = u"UPOTREBA"_s, .defect = u"MANA"_s,
                       .type = u"TIP"_s, .birthWeight = u"TEZINA"_s, .weight30 = u"TEZINA30"_s, .weaningDay = u"DATUMZ"_s,
                       .weaningWeight = u"TEZINAZ"_s, .birthScore = u"OCENAJAG"_s, .weaningScore = u"OCENAZAL"_s,
                       .grade = u"KLASA"_s, .sireTattoo = u"TETOVIR_O"_s, .sire = u"IDO"_s, .dam = u"IDM"_s,
                       .damKey = u"MKLJUC"_s, .sireKey = u"OKLJUC"_s, .serviceDay = u"DATUM_O"_s},
            .animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .owner = u"SH_VLASNIKA"_s, .tattoo = u"TETOVIR"_s,
                        .key = u"KLJUC"_s, .birthWeight = u"TEZINAJAG"_s, .weight30 = u"TEZINA30"_s,
                        .weaningDay = u"DATUMZALUCENJA"_s, .weaningWeight = u"TEZINAZALUC"_s}};
}

common::reviews::RegisterBatchRules rules()
{
    return {.goneUses = {u"U"_s, u"I"_s, u"Z"_s},
            .untattooed = {u"-"_s},
            .score = 5,
            .birthScoreByWeights = 3,
            .grade = u"I"_s,
            .weaningAge = 85,
            .weaningFrom = 85,
            .weaningTo = 95,
            .litters = {{.types = {u"J"_s}, .from = 25, .to = 29, .multiple = false},
                        {.types = {u"B"_s}, .from = 22, .to = 25, .multiple = true},
                        {.types = {u"T"_s, u"4"_s, u"5"_s}, .from = 20, .to = 24, .multiple = true}},
            .serviceFrom = 148,
            .serviceTo = 152};
}

// The ewe lambs of the register into the sheep register: the lamb's own
// breed, the sire by identifier, the register's owner also the breeder, the
// litter size by the birth type, the dam's holding when it is the owner's.
common::BirthTables yearlingTables()
{
    common::BirthTables t{
        .youngStock = {.table = u"PJAG"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"REGVLASNIK"_s,
                       .birthDay = u"DATUM"_s, .sire = u"IDO"_s, .damTattoo = u"TETOVIR_M"_s, .dam = u"IDM"_s,
                       .breed = u"RASA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s},
        .animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"SH_VLASNIKA"_s,
                    .birthDay = u"DATUM"_s, .breed = u"RASA"_s, .sire = u"O_ID"_s, .damTattoo = u"TETOVIR_M"_s,
                    .dam = u"M_ID"_s, .firstBirthMark = u"SILJEZE"_s, .registerYear = u"GODREG"_s,
                    .registerNumber = u"BROJ_REGISTRA"_s, .holding = u"HID"_s}};
    t.copied = {{u"POL"_s, u"POL"_s},         {u"TETOVIR_O"_s, u"TETOVIR_O"_s}, {u"REGVLASNIK"_s, u"ODGAJIVAC"_s},
                {u"TEZINA"_s, u"TEZINAJAG"_s}, {u"TEZINA30"_s, u"TEZINA30"_s},   {u"DATUMZ"_s, u"DATUMZALUCENJA"_s},
                {u"TEZINAZ"_s, u"TEZINAZALUC"_s}};
    t.coded = {{.from = u"TIP"_s, .to = u"BROJJAGNJADI"_s,
                .values = {{u"J"_s, 1}, {u"B"_s, 2}, {u"T"_s, 3}, {u"4"_s, 4}}}};
    t.holdings = {.table = u"HIDOVI"_s, .owner = u"SH_VLASNIKA"_s, .holding = u"HID"_s};
    return t;
}

common::reviews::PeriodWindowTexts datesWithCalendars(const QString &title, const QStringList &above,
                                                      const QStringList &below = {})
{
    return {.title = title, .above = above, .fromPrompt = u"OD DATUMA"_s, .toPrompt = u"DO DATUMA"_s, .below = below,
            .calendars = true};
}

} // namespace

common::reviews::RegisterBatchProgram registerBatchProgram()
{
    common::reviews::RegisterBatchProgram p;
    p.tables = tables();
    p.rules = rules();
    p.periodDialog = u"OdDoDatuma"_s;
    p.birthScores = u"UpisOcenaNaJagnjenju"_s;
    p.classesWindow = u"UpisKlasaRegistarO"_s;
    p.classes = u"UpisKlasa"_s;
    p.classesTexts = {.title = u"UPIS KLASA U REGISTAR JAGNJENJA..."_s,
                      .above = {u"Upis klasa u registar jagnjenja"_s},
                      .fromPrompt = u"od datuma"_s,
                      .toPrompt = u"do datuma"_s,
                      .below = {u"za neklasirana jagnjad biće upisana I klasa ako je ocena 5"_s},
                      .calendars = false};
    p.classesProgress = u"UPIS KLASA..."_s;
    p.weights = u"UpisTezinaIzRegistra"_s;
    p.weightsQuestion = u"Upis tezina iz registara jagnjenja u maticnu evidenciju?"_s;
    p.weightsCaption = u"UPIS TEZINA"_s;
    p.weightsProgress = u"UPIS TEŽINA U MATIČNU EVIDENCIJU..."_s;
    p.weightsAmbiguous = u"Ovaca čiji ID broj stoji u više jagnjenja, ostavljenih bez upisa: %1"_s;
    p.weaning = u"UpisTezinaZ_Set"_s;
    p.weaningTexts = datesWithCalendars(u"ODREDI PERIOD JAGNJENJA"_s,
                                        {u"UPIS DATUMA I TEZINA NA ZALUČENJA ZA GRLA KOJIMA NIJE UNET DATUM ZALUČENJA"_s});
    p.weaningProgress = u"UPIS TEŽINA NA ZALUČENJU..."_s;
    p.sires = u"IspraviIDoca"_s;
    p.siresTexts = datesWithCalendars(u"ISPRAVI ID OCA U REGISTRU JAGNJENJA"_s, {u"ZA DATUME JAGNJENJA U ZADATOM PERIODU"_s});
    p.siresAmbiguous = u"Jagnjenja čiji tetovir oca nosi više ovnova istog vlasnika, ostavljenih bez ispravke: %1"_s;
    p.tattoos = u"PoravnajTetovire"_s;
    p.keys = u"UpisKljucevaURegistar"_s;
    p.keysQuestion = u"Upis kljuceva roditelja u registar jagnjenja?"_s;
    p.keysCaption = u"UPIS KLJUCEVA U REGISTAR"_s;
    p.keysDone = u"Upisani su kljucevi roditelja u registar jagnjenja."_s;
    p.serviceDays = u"UpisDatumaOplodnje"_s;
    p.yearlings = u"KreirajSiljezadOvce"_s;
    p.yearlingsTexts = datesWithCalendars(u"Kreiraj šilježad - ovce"_s,
                                          {u"KREIRANJE ŠILJEŽADI U MATIČNOJ EVIDENCIJI IZ REGISTRA JAGNJENJA"_s},
                                          {u"(samo ženska grla)"_s});
    p.yearlingsDone = u"Kreirano je %1. ovaca u matičnoj evidenciji"_s;
    p.longestPeriod = 365;
    p.yearlingTables = yearlingTables();
    p.yearlingRules.breedFromDam = false;
    p.yearlingRules.sireWidth = 20;
    p.yearlingRules.heifer = true;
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
