/*
 * Builds the map through which the shared review statements reach the cattle tables: it ties the
 * role of a table or column to its label here, and the status and list builders take these names
 * from it when they compose their SQL. The matings stay unset, so a program that lists them has to
 * fill them in first.
 */
#include "families/cattle/reproductionreviews/reproductionreviewfills.h"

#include "families/cattle/reproductionreviews/reviewworktables.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

common::reviews::ReviewTables reviewTables()
{
    common::reviews::ReviewTables t;
    t.animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .dam = u"IDM"_s, .birth = u"DATUM"_s, .sire = u"OTAC"_s,
                 .owner = u"SH_VLASNIKA"_s, .breed = u"RASA"_s, .status = u"STATUS"_s, .cullingDay = u"DATIM_IZLUCENJA"_s,
                 .place = u"SH_MESTA"_s, .shortIdentifier = u"CS4"_s, .herdBook = u"HB"_s, .herdBookPart = u"DEOGME"_s,
                 .heifer = u"JUNICA"_s, .culled = u"I"_s};
    t.births = {.table = u"Promene"_s, .dam = u"IDG"_s, .day = u"DATUM_T"_s, .parity = u"PARITET"_s, .sex = u"POL"_s,
                .course = u"TOK"_s, .youngStatus = u"STATUS_T"_s, .breed = u"RASA"_s, .bull = u"BIK_OS"_s,
                .rowId = u"RECID"_s, .male = u"M"_s, .abortion = u"P"_s, .stillborn = u"M"_s};
    // expectedAfter is added to the insemination's day for the expected calving: day 80000 gives
    // 80280. It must stay above 0, which inseminationList asserts.
    t.services = {.table = u"Osemen"_s, .animal = u"IDG"_s, .bull = u"BIK_OS"_s, .day = u"DATUM_O"_s,
                  .checkDay = u"DATUM_K"_s, .finding = u"NALAZ"_s, .certificate = u"BRPOTVRDE"_s,
                  .serviceName = u"NAZIVIZVODJACA"_s, .person = u"IMELICA"_s, .expectedAfter = 280};
    t.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .name = u"IME"_s, .place = u"SH_MESTA"_s,
                .holding = u"BPG"_s, .inactive = u"NEAKTIVAN"_s};
    t.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .name = u"NAZIV"_s, .office = u"SH_SLUZBE"_s};
    t.offices = {.table = u"Sluzbe"_s, .code = u"SH_SLUZBE"_s, .registration = u"MATBROJ"_s, .name = u"NAZIV1"_s,
                 .seat = u"MESTO"_s};
    t.openings = {.table = u"PSPLOD"_s, .year = u"GODINA"_s, .office = u"SH_SLUZBE"_s, .breed = u"RASA"_s,
                  .count = u"UKUPNO"_s, .key = u"PO_GODINI"_s};
    t.bulls = {.table = u"BIKOVI"_s, .number = u"HB"_s, .name = u"IME_BIKA"_s, .centralKey = u"KLJUC"_s,
               .identifier = u"ID"_s};
    t.breeds = {.table = u"Rase"_s, .breed = u"RASA"_s, .number = u"IDRASE"_s};
    t.fertility = reviews::cattleFertilityColumns();
    // These name columns of the status work table, not of GRLA; the review's window also captions
    // the identifier's column with the first.
    t.statusAnimal = u"IDG"_s;
    t.statusDam = u"IDM"_s;
    // Holstein-Friesian takes the red Holstein-Friesian along; the review opens on it.
    t.breedsTakenAlong = {{u"HF"_s, u"RHF"_s}};
    t.defaultBreed = u"HF"_s;
    return t;
}

} // namespace cattle
