/*
 * Gives the breeding reviews their names over the cattle tables: tables, fields and keys by role,
 * and the words of the lists and prints. Each function builds its struct anew and reads neither
 * the database nor shared state. The reviews look the names up in the dictionary when a list or
 * print is made, so a misspelt one shows at run time and not when compiling.
 */
#include "families/cattle/breeding/breedingfills.h"

namespace cattle {
using namespace ::common;

cattle::breeding::DueTables dueTables()
{
    using namespace Qt::StringLiterals;
    cattle::breeding::DueTables t;
    // byAnimal and byDay name keys and not fields: they become the first and second tabs of the
    // due lists, in that order.
    t.services = {.table = u"Osemen"_s, .animal = u"IDG"_s, .day = u"DATUM_O"_s, .finding = u"NALAZ"_s,
                  .byAnimal = u"Po_IDG"_s, .byDay = u"Po_DATUMU"_s};
    t.animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .owner = u"SH_VLASNIKA"_s, .name = u"IME_GRLA"_s,
                 .breed = u"RASA"_s, .sire = u"OTAC"_s, .place = u"SH_MESTA"_s, .status = u"STATUS"_s,
                 .culledStatus = u"I"_s, .lastBirth = u"DATUM_T"_s, .parity = u"RBR"_s, .firstBirthMark = u"JUNICA"_s};
    // The due lists reach the place through the owner's SH_MESTA; the animal's own SH_MESTA serves
    // the query field alone.
    t.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s, .name = u"IME"_s};
    t.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .name = u"NAZIV"_s, .office = u"SH_SLUZBE"_s};
    return t;
}

cattle::breeding::ServicePeriodTables servicePeriodTables()
{
    using namespace Qt::StringLiterals;
    cattle::breeding::ServicePeriodTables t;
    t.animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .owner = u"SH_VLASNIKA"_s, .dam = u"IDM"_s,
                 .birthDay = u"DATUM"_s, .sire = u"OTAC"_s, .breed = u"RASA"_s, .shortIdentifier = u"CS4"_s,
                 .herdBook = u"HB"_s, .status = u"STATUS"_s, .culledStatus = u"I"_s};
    t.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s, .name = u"IME"_s,
                .inactive = u"NEAKTIVAN"_s, .assistant = u"SHASIST"_s};
    t.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .name = u"NAZIV"_s, .office = u"SH_SLUZBE"_s};
    t.births = {.table = u"Promene"_s, .animal = u"IDG"_s, .day = u"DATUM_T"_s, .parity = u"PARITET"_s};
    t.services = {.table = u"Osemen"_s, .animal = u"IDG"_s, .day = u"DATUM_O"_s, .finding = u"NALAZ"_s, .sire = u"BIK_OS"_s};
    // SPERIOD is the label in the dictionary; fillServicePeriods sets the table's name in the
    // database for each session. The list's tab runs on listKey, the print on printKey.
    t.work = {.table = u"SPERIOD"_s, .identifier = u"IDG"_s, .dam = u"IDM"_s, .birthDay = u"DATUM"_s, .sire = u"HBOTAC"_s,
              .lastBirth = u"DATUMT"_s, .births = u"TEL"_s, .lastService = u"DATUMO"_s, .services = u"OSEM"_s,
              .periodEnd = u"DATUMSP"_s, .days = u"DANASP"_s, .serviceSire = u"HBOSEM"_s, .owner = u"SH_VLASNIKA"_s,
              .ownerName = u"VLASNIK"_s, .place = u"SH_MESTA"_s, .placeName = u"MESTO"_s, .breed = u"RASA"_s,
              .shortIdentifier = u"ID4"_s, .office = u"SH_SLUZBE"_s, .herdBook = u"HB"_s,
              .zeroed = {u"DATUMI"_s, u"SIFRA_RIZL"_s, u"PARITET"_s, u"UBZL"_s, u"UKML"_s, u"UKMM"_s, u"UKPROT"_s,
                         u"UKTEL"_s, u"UKZIV"_s, u"UKMRT"_s},
              .blank = {u"NACINIZLUCENJA"_s, u"RAZLOG_IZL"_s},
              .listKey = u"PO_ID4"_s,
              .printKey = u"PO_VLASNIKU"_s};
    t.offices = {.table = u"Sluzbe"_s, .code = u"SH_SLUZBE"_s, .name = u"NAZIV1"_s, .address = u"ADRESA"_s, .place = u"MESTO"_s};
    return t;
}

breeding::BreedingTexts breedingTexts()
{
    using namespace Qt::StringLiterals;
    // The identifier is also a title that servicePeriodQuery matches, so a program's list of query
    // titles must spell it the same.
    return {.identifier = u"IDG"_s, .name = u"IME GRLA"_s, .dueCalving = u"GRLA PRED TELENJE"_s,
            .dueDryOff = u"GRLA PRED ZASUŠENJE"_s, .dueCalvingPrint = u"SPISAK GRLA PRED TELENJE"_s,
            .dueDryOffPrint = u"SPISAK GRLA PRED ZASUŠENJE"_s};
}

} // namespace cattle
