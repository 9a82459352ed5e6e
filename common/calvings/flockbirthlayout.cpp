/*
 * Builds the table map of flock births for programs sharing one column layout: the caller supplies
 * the table labels, and the column names are fixed here. No database is touched.
 */
#include "flockbirthlayout.h"

using namespace Qt::StringLiterals;

namespace common {

FlockBirthTables flockLayoutBirthTables(const FlockLayoutTables &tables)
{
    FlockBirthTables t;
    // Designated initializers must follow the members' declaration order; members not named keep
    // their defaults.
    t.animals = {.table = tables.animals, .identifier = u"ACS"_s, .yearlingMark = u"SILJEZE"_s, .lastBirth = u"JAG_DATUM"_s};
    t.births = {.table = tables.births, .rowId = u"RECNO"_s, .dam = u"IDM"_s, .day = u"DATUM"_s, .type = u"TIP"_s,
                .young = u"ACS"_s};
    // ID holds the ram in both plan tables, while the ewe plan keeps its ewe in ID_OVCE.
    t.plans = {.ewes = tables.femalePlans, .ewe = u"ID_OVCE"_s, .ewesRam = u"ID"_s, .ewesYear = u"GODINA"_s,
               .ewesQuarter = u"KVARTAL"_s, .ewesFrom = u"ODDANA"_s, .rams = tables.malePlans, .ram = u"ID"_s,
               .ramsYear = u"GODINA"_s, .ramsQuarter = u"KVARTAL"_s, .ramsFrom = u"ODDANA"_s, .ramsTo = u"DODANA"_s};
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

} // namespace common
