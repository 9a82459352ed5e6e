#include "lambingprofile.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

common::FlockBirthProfile makeProfile()
{
    common::FlockBirthProfile p;
    p.yearStartMonth = 10;
    // A single lamb's service is drawn 148 to 152 days back, twins' 150, larger litters' 149.
    p.litters = {{u"J"_s, 1, 148, 152}, {u"B"_s, 2, 150, 150}, {u"T"_s, 3, 149, 149}, {u"4"_s, 4, 149, 149}};
    p.entryForm = {.estimate = 153, .scanFrom = 310, .scanTo = 152, .shiftSign = 1};
    p.damForm = {.estimate = 145, .scanFrom = 310, .scanTo = 144, .shiftSign = -1};
    p.parentsRequired = true;
    p.parentKeys = true;
    common::FlockBirthChecks &c = p.checks;
    c.previousBirthMin = 180;
    c.damMinAge = 450;
    c.sireMinAge = 366;
    c.damOldAge = 730;
    c.parentsMissing = u"Nisu uneti podaci o roditeljima!"_s;
    c.beforeDamBirth = u"Datum jagnjenja stariji od majke!"_s;
    c.future = u"Datum jagnjenja je u budućnosti!"_s;
    c.previousBirth = u"Datum jagnjenja u koliziji sa prethodnim datumom jagnjenja!"_s;
    c.previousCaption = u"PROVERI DATUM!"_s;
    c.previousButtons = u"PRIHVATI|ODUSTANI"_s;
    c.damYoung = u"Ovca je mladja od 15 meseci!"_s;
    c.sireMissing = u"ID oca ne postoji u maticnoj evidenciji!"_s;
    c.sireYoung = u"Ovan je mladji od 12 meseci!"_s;
    c.damOld = u"Ovca je starija od 24 meseca!"_s;
    c.duplicate = u"Duplikat ID broj !"_s;
    c.keysMissing = u"Nisu uneti kljucevi roditeljima!"_s;
    return p;
}

} // namespace

const common::FlockBirthProfile &lambingProfile()
{
    static const common::FlockBirthProfile profile = makeProfile();
    return profile;
}

common::FlockBirthTables lambingTables()
{
    common::FlockBirthTables t;
    t.animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .yearlingMark = u"SILJEZE"_s, .lastBirth = u"JAG_DATUM"_s};
    t.births = {.table = u"PJAG"_s, .rowId = u"RECNO"_s, .dam = u"IDM"_s, .day = u"DATUM"_s, .type = u"TIP"_s,
                .young = u"ACS"_s};
    t.plans = {.ewes = u"SPARS"_s, .ewe = u"ID_OVCE"_s, .ewesRam = u"ID"_s, .ewesYear = u"GODINA"_s,
               .ewesQuarter = u"KVARTAL"_s, .ewesFrom = u"ODDANA"_s, .rams = u"SPARN"_s, .ram = u"ID"_s,
               .ramsYear = u"GODINA"_s, .ramsQuarter = u"KVARTAL"_s, .ramsFrom = u"ODDANA"_s, .ramsTo = u"DODANA"_s};
    t.yearling = {.table = u"OvceAlias"_s,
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

} // namespace ovce
