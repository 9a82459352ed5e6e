/*
 * Supplies the birth form and its save with the settings of one register layout: field names, day
 * limits and the texts shown to the user. The three functions are independent and build a fresh
 * value at each call; only the first takes input, the program's own tables, which it joins to
 * fixed field names. Those names are plain strings, so a misspelt one still compiles.
 */
#include "flockbirthlayout.h"

using namespace Qt::StringLiterals;

namespace flock {

FlockBirthTables flockLayoutBirthTables(const FlockLayoutTables &tables)
{
    FlockBirthTables t;
    t.animals = {.table = tables.animals, .identifier = u"ACS"_s, .yearlingMark = u"SILJEZE"_s, .lastBirth = u"JAG_DATUM"_s};
    t.births = {.table = tables.births, .rowId = u"RECNO"_s, .dam = u"IDM"_s, .day = u"DATUM"_s, .type = u"TIP"_s,
                .young = u"ACS"_s};
    t.plans = {.ewes = tables.femalePlans, .ewe = u"ID_OVCE"_s, .ewesRam = u"ID"_s, .ewesYear = u"GODINA"_s,
               .ewesQuarter = u"KVARTAL"_s, .ewesFrom = u"ODDANA"_s, .rams = tables.malePlans, .ram = u"ID"_s,
               .ramsYear = u"GODINA"_s, .ramsQuarter = u"KVARTAL"_s, .ramsFrom = u"ODDANA"_s, .ramsTo = u"DODANA"_s};
    // In each pair the young table's field comes first and the birth's field second, as in M_ID
    // filled from IDM. The birth's owner is used twice, as SH_VLASNIKA and as ODGAJIVAC.
    t.yearling = {.table = tables.young,
                  .fromBirth = {{u"SH_VLASNIKA"_s, u"SH_VLASNIKA"_s}, {u"ODGAJIVAC"_s, u"SH_VLASNIKA"_s},
                                {u"TETOVIR"_s, u"TETOVIR"_s}, {u"ACS"_s, u"ACS"_s}, {u"POL"_s, u"POL"_s},
                                {u"DATUM"_s, u"DATUM"_s}, {u"RASA"_s, u"RASA"_s}, {u"GODREG"_s, u"GODREG"_s},
                                {u"BROJ_REGISTRA"_s, u"BROJ_REGISTRA"_s}, {u"TETOVIR_M"_s, u"TETOVIR_M"_s},
                                {u"TETOVIR_O"_s, u"TETOVIR_O"_s}, {u"M_ID"_s, u"IDM"_s}, {u"O_ID"_s, u"IDO"_s},
                                {u"TEZINAJAG"_s, u"TEZINA"_s}, {u"TEZINA30"_s, u"TEZINA30"_s},
                                {u"DATUMZALUCENJA"_s, u"DATUMZ"_s}, {u"TEZINAZALUC"_s, u"TEZINAZ"_s}},
                  .fromDam = {{u"HID"_s, u"HID"_s}},
                  .litterSize = u"BROJJAGNJADI"_s,
                  .mark = u"SILJEZE"_s};
    return t;
}

// Settings not assigned here, such as parentKeys, parentsRequired and kinshipOncePerOk, stay as
// FlockBirthProfile starts them.
FlockBirthProfile flockLayoutBirthProfile()
{
    FlockBirthProfile p;
    p.yearStartMonth = 10;
    // A single young's service is drawn 148 to 152 days back, twins' 150, larger litters' 149.
    p.litters = {{u"J"_s, 1, 148, 152}, {u"B"_s, 2, 150, 150}, {u"T"_s, 3, 149, 149}, {u"4"_s, 4, 149, 149}};
    // In both forms scanTo is one less than estimate, 152 under 153 here and 144 under 145 below,
    // while the shift signs are opposite.
    p.entryForm = {.estimate = 153, .scanFrom = 310, .scanTo = 152, .shiftSign = 1};
    p.damForm = {.estimate = 145, .scanFrom = 310, .scanTo = 144, .shiftSign = -1};
    FlockBirthChecks &c = p.checks;
    // The age limits are in days and the messages below state them in months: 450 is 15 months of
    // 30 days, 730 is two years of 365. A changed limit needs its text changed too.
    c.previousBirthMin = 180;
    c.damMinAge = 450;
    c.sireMinAge = 366;
    c.damOldAge = 730;
    c.previousCaption = u"PROVERI DATUM!"_s;
    // The bar separates the two button captions; validate goes on only when the box returns 1.
    c.previousButtons = u"PRIHVATI|ODUSTANI"_s;
    c.damYoung = u"Ovca je mladja od 15 meseci!"_s;
    c.sireMissing = u"ID oca ne postoji u maticnoj evidenciji!"_s;
    c.sireYoung = u"Ovan je mladji od 12 meseci!"_s;
    c.damOld = u"Ovca je starija od 24 meseca!"_s;
    c.duplicate = u"Duplikat ID broj !"_s;
    // %1 is the place for the animal's identifier and has to stay in the text.
    c.damMale = u"Majka „%1“ je muško grlo. Upišite ID ženskog grla u polje ID majke ili ga izaberite dugmetom „...“."_s;
    c.sireFemale = u"Otac „%1“ je žensko grlo. Upišite ID muškog grla u polje ID oca ili ga izaberite dugmetom „...“."_s;
    // Tells the user that nothing was written and that the form still holds the entries, so it
    // fits only a failure before any write.
    c.unread = u"Ništa nije upisano: registar nije pročitan, pa datum i ID broj nisu provereni. Proverite vezu sa "
               u"bazom, pa pritisnite OK ponovo; upisani podaci su ostali u obrascu."_s;
    c.plansUnread = u"Planovi sparivanja nisu pročitani, pa ovan nije predložen, a datum oplodnje je samo procenjen. "
                    u"Proverite vezu sa bazom i upišite ovna sami."_s;
    return p;
}

FlockBirthWords flockLayoutBirthWords()
{
    FlockBirthWords w;
    w.damFormTitle = u"Form PJAG"_s;
    w.registerWeight30 = u"TEZINA 1.mes:"_s;
    w.registerOfficeTip = u"MATICNI BROJ OOO u ciji je broj registra"_s;
    w.registerPlanSire = u"OVAN:"_s;
    w.planMated = u" SPARENA:"_s;
    w.sireNotice = u"Obratite paznju na ID ovna."_s;
    w.inactiveOwner = u"Vlasnik nije aktivan!"_s;
    w.yearlingBox = u"KREIRAJ ŠILJEŽE"_s;
    w.yearlingMade = u"Kreirano je šilježe u matičnoj evidenciji!"_s;
    // save shows this after the birth row is already saved, so it speaks of the yearling alone.
    w.yearlingFailed = u"Greška prilikom kreiranja, grlo nije kreirano! Pokušajte ponovo."_s;
    w.kinshipCaption = u"PROVERA SRODSTVA"_s;
    w.damLabel = u"MAJKA: "_s;
    w.kinshipButton = u"PROVERA SRODSTVA"_s;
    w.kinshipRunTitle = u"PROVERA SRODSTVA..."_s;
    w.kinshipRunButtons = u"Nastavi|Prekini"_s;
    return w;
}

} // namespace flock
