/*
 * Describes the cattle tables to the shared birth-register code as plain data. One function pairs
 * roles such as owner, dam or tattoo with column names, and the other gives the limits and column
 * sources for a new heifer's record. Neither reads a database nor keeps state, so each call builds
 * a fresh value.
 */
#include "registerfills.h"

using namespace Qt::StringLiterals;

namespace common::cattle {

namespace br = common::birthregister;

br::RegisterTables birthRegisterTables()
{
    br::RegisterTables t;
    // IDG is the dam here but the animal's own identifier in GRLA, and DATUM_T is the day of this
    // birth but the last one there. The initializers must follow the members' declaration order.
    t.births = {.table = u"Promene"_s, .rowId = u"RECID"_s, .birthDay = u"DATUM_T"_s, .owner = u"SH_VLASNIKA"_s,
                .place = u"SH_MESTA"_s, .assignedBook = u"PREKNJIGA"_s, .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s,
                .registerNumber = u"REGBR"_s, .typedDesignation = u"REGISTAR2"_s, .dam = u"IDG"_s,
                .damTattoo = u"TETOVIR_GR"_s, .newborn = u"ID_TELETA"_s, .tattoo = u"TBRT"_s,
                .newbornStatus = u"STATUS_T"_s, .deadNewborn = u"M"_s, .newbornSex = u"POL"_s, .mark = u"OZNAKA"_s,
                .serviceDay = u"DATUM_O"_s, .parity = u"PARITET"_s};
    t.animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .owner = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s,
                 .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"REGBR"_s,
                 .typedDesignation = u"REGISTAR2"_s, .tattoo = u"TETOVIR_GR"_s, .dam = u"IDM"_s, .formerDam = u"IDM2"_s,
                 .status = u"STATUS"_s, .culledStatus = u"I"_s, .lastBirth = u"DATUM_T"_s, .lastService = u"DATUM_O"_s,
                 .parity = u"RBR"_s};
    t.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s};
    t.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .service = u"SH_SLUZBE"_s};
    t.services = {.table = u"Sluzbe"_s, .number = u"SH_SLUZBE"_s, .seat = u"MESTO"_s};
    t.books = {.table = u"Knjige"_s, .key = u"Po_Knjizi"_s, .code = u"KNJIGA"_s, .name = u"NAZIV1"_s, .year = u"GODREG"_s,
               .number = u"REGBR"_s, .closedOn = u"DATUM"_s};
    // The failed findings are values of NALAZ, held as a list because two spellings count.
    t.matings = {.table = u"Osemen"_s, .animal = u"IDG"_s, .day = u"DATUM_O"_s, .finding = u"NALAZ"_s,
                 .failedFindings = {u"NEG"_s, u"-"_s}};
    return t;
}

br::HeiferRules heiferRules()
{
    br::HeiferRules rules;
    // Three steps of 183 days make 549, one day past this window.
    rules.windowDays = 548;
    rules.stepDays = 183;
    rules.maleSex = u"M"_s;
    rules.excludedMarks = {u"U"_s, u"I"_s, u"P"_s};
    // `column` is the field being filled; `birth` and `dam` name the source field in the calving
    // or the dam, and `value` is a constant. RASA names both sources. JUNICA is set to 1, and
    // while it stays so the automatic fill of requestProfile passes the heifer over, since that
    // asks for JUNICA = 0.
    rules.columns = {{.column = u"SH_VLASNIKA"_s, .birth = u"SH_VLASNIKA"_s},
                     {.column = u"SH_MESTA"_s, .birth = u"SH_MESTA"_s},
                     {.column = u"SH_SLUZBE"_s, .dam = u"SH_SLUZBE"_s},
                     {.column = u"CS4"_s, .shortIdentifier = true},
                     {.column = u"TETOVIR_GR"_s, .birth = u"TBRT"_s, .shortIdentifier = true},
                     {.column = u"DATUM"_s, .birth = u"DATUM_T"_s},
                     {.column = u"RASA"_s, .birth = u"RASA"_s, .dam = u"RASA"_s},
                     {.column = u"IME_GRLA"_s, .birth = u"IME_GRLA"_s},
                     {.column = u"STATUS"_s, .value = u"Ž"_s},
                     {.column = u"OTAC"_s, .birth = u"BIK_OS"_s, .width = 15},
                     {.column = u"TM"_s, .dam = u"TETOVIR_GR"_s},
                     {.column = u"IDM"_s, .dam = u"IDG"_s},
                     {.column = u"JUNICA"_s, .value = 1}};
    return rules;
}

} // namespace common::cattle
