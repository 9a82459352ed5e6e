#include "batches.h"

using namespace Qt::StringLiterals;

namespace koze {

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
            .birthScoreUntattooed = true,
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

common::reviews::PeriodWindowTexts datesWithCalendars(const QString &title, const QStringList &above)
{
    return {.title = title, .above = above, .fromPrompt = u"OD DATUMA"_s, .toPrompt = u"DO DATUMA"_s, .below = {},
            .calendars = true};
}

} // namespace

common::reviews::RegisterBatchProgram kiddingBatchProgram()
{
    common::reviews::RegisterBatchProgram p;
    p.tables = tables();
    p.rules = rules();
    p.periodDialog = u"OdDoDatuma"_s;
    p.birthScores = u"UpisOcenaNaJagnjenju"_s;
    p.classesWindow = u"UpisKlasaRegistarO"_s;
    p.classes = u"UpisKlasa"_s;
    p.classesTexts = {.title = u"UPIS KLASA U REGISTAR JARENJA..."_s,
                      .above = {u"Upis klasa u registar jarenja"_s},
                      .fromPrompt = u"od datuma"_s,
                      .toPrompt = u"do datuma"_s,
                      .below = {u"za neklasirana jarad biće upisana I klasa ako je ocena 5"_s},
                      .calendars = false};
    p.classesProgress = u"UPIS KLASA..."_s;
    p.weights = u"UpisTezinaIzRegistra"_s;
    p.weightsQuestion = u"Upis tezina iz registara jarenja u maticnu evidenciju?"_s;
    p.weightsCaption = u"UPIS TEZINA"_s;
    p.weightsProgress = u"UPIS TEŽINA U MATIČNU EVIDENCIJU..."_s;
    p.weightsAmbiguous = u"Koza čiji ID broj stoji u više jarenja, ostavljenih bez upisa: %1"_s;
    p.weaning = u"UpisTezinaZ_Set"_s;
    p.weaningTexts = datesWithCalendars(u"ODREDI PERIOD JARENJA"_s,
                                        {u"UPIS DATUMA I TEZINA NA ZALUČENJA ZA GRLA KOJIMA NIJE UNET DATUM ZALUČENJA"_s});
    p.weaningProgress = u"UPIS TEŽINA NA ZALUČENJU..."_s;
    p.sires = u"IspraviIDoca"_s;
    p.siresTexts = datesWithCalendars(u"ISPRAVI ID OCA U REGISTRU JARENJA"_s, {u"ZA DATUME JARENJA U ZADATOM PERIODU"_s});
    p.siresAmbiguous = u"Jarenja čiji tetovir oca nosi više jarčeva istog vlasnika, ostavljenih bez ispravke: %1"_s;
    p.tattoos = u"PoravnajTetovire"_s;
    p.keys = u"UpisKljucevaURegistar"_s;
    p.keysQuestion = u"Upis kljuceva roditelja u registar jarenja?"_s;
    p.keysCaption = u"UPIS KLJUCEVA U REGISTAR"_s;
    p.keysDone = u"Upisani su kljucevi roditelja u registar jarenja."_s;
    p.keysDoneAfterFailure = true;
    p.keysAsQuestion = true;
    p.serviceDays = u"UpisDatumaOplodnje"_s;
    return p;
}

void registerKiddingBatches(ui::ProcedureRegistry &registry)
{
    common::reviews::registerRegisterBatches(registry, kiddingBatchProgram());
}

} // namespace koze
