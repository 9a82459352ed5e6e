/*
 * Fills the role maps that the young-stock windows work from: each role is given the label of a
 * table or column, and the engines find the real table by that label. birthTables() is the
 * innermost map, youngStockTables() puts a copy of it in its birth member, and
 * youngStockProcedures() sets that whole map beside the picker names of the three forms. Roles not
 * filled here keep their defaults from the struct.
 */
#include "families/cattle/youngstock/youngstockfills.h"

namespace cattle {
using namespace ::common;

const BirthTables &birthTables()
{
    using namespace Qt::StringLiterals;
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for a caller that holds it.
    static const BirthTables tables{
        .youngStock = {.table = u"Podmlad"_s, .identifier = u"IDG"_s, .tattoo = u"TETOVIR_GR"_s,
                       .owner = u"SH_VLASNIKA"_s, .name = u"IME_GRLA"_s, .birthDay = u"DATUM"_s, .sire = u"OTAC"_s,
                       .damTattoo = u"TM"_s, .dam = u"IDM"_s, .breed = u"RASA"_s, .place = u"SH_MESTA"_s,
                       .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"REGBR"_s,
                       .culled = u"IZLUCEN"_s, .transferred = u"PRENETO"_s},
        .animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .shortIdentifier = u"CS4"_s, .tattoo = u"TETOVIR_GR"_s,
                    .owner = u"SH_VLASNIKA"_s, .name = u"IME_GRLA"_s, .birthDay = u"DATUM"_s, .breed = u"RASA"_s,
                    .sire = u"OTAC"_s, .damTattoo = u"TM"_s, .dam = u"IDM"_s, .damHerdBook = u"HBMAJKE"_s,
                    .herdBook = u"HB"_s, .place = u"SH_MESTA"_s, .office = u"SH_SLUZBE"_s, .firstBirthMark = u"JUNICA"_s,
                    .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"REGBR"_s,
                    .entryDay = u"DATUMUNOSA"_s, .status = u"STATUS"_s}};
    return tables;
}

YoungStockTables youngStockTables()
{
    using namespace Qt::StringLiterals;
    // The designators must keep the order in which the struct declares its members, or the
    // initialiser does not compile. maleSex is left empty, so a form given this map unchanged
    // accepts a dam without looking at her sex.
    return {.birth = birthTables(), .dams = u"Majke"_s, .owners = u"VLASNICI"_s, .ownerCode = u"SH_VLASNIKA"_s,
            .ownerName = u"IME"_s, .ownerPlace = u"SH_MESTA"_s, .places = u"MESTA"_s, .placeCode = u"SH_MESTA"_s,
            .placeName = u"NAZIV"_s, .placeOffice = u"SH_SLUZBE"_s, .offices = u"Sluzbe"_s,
            .officeCode = u"SH_SLUZBE"_s, .officeName = u"NAZIV1"_s, .books = u"Knjige"_s, .bookCode = u"KNJIGA"_s,
            .bookName = u"NAZIV1"_s, .breeds = u"Rase"_s, .byOwner = u"Po_Vlasniku"_s, .byRegister = u"Po_Registru"_s,
            .byDam = u"Po_IDM"_s, .deadBorn = u"STATUS_T"_s, .deadBornValue = u"M"_s, .serviceDay = u"DAT_OS"_s,
            .daysCarried = u"BRDANA"_s, .entryDay = u"DATUM_UNOSA"_s,
            .further = {.parity = u"RBR"_s, .sex = u"POL"_s, .course = u"TOK"_s, .weight = u"TTT"_s,
                        .weight120 = u"TTT120"_s, .anomalies = u"ANOMALIJE"_s, .other = u"OSTALO"_s,
                        .grade = u"OCENA"_s, .showDay = u"DATUMSMOTRE"_s, .showScore = u"O1"_s,
                        .culledWeight = u"TTT_KL"_s, .deliveryDay = u"DATUM_ISPORUKE"_s,
                        .birthStatuses = {u"Ž"_s, u"M"_s}, .sexes = {u"Ž"_s, u"M"_s},
                        .courses = {u"N"_s, u"P"_s, u"I"_s},
                        .grades = {u"Odlično"_s, u"Vrlo dobro"_s, u"Dobro"_s, u"Slabo"_s}},
            .texts = {.identifier = u"IDG"_s, .name = u"IME GRLA"_s, .transferred = u"PRENETO U BAZU GRLA"_s,
                      .transfer = u"PREBACI U EVIDENCIJU GRLA"_s}};
}

YoungStockProcedures youngStockProcedures()
{
    using namespace Qt::StringLiterals;
    YoungStockProcedures p;
    p.youngStockTables = youngStockTables();
    const QString rase = u"BrowseRase"_s;
    // Each form lacks the picker for the code its list already fixes: the owner for this one, the
    // book for bookForm and the dam for damForm, which goes without the owner's picker too.
    p.ownerForm = {.damPicker = u"VidiMajke"_s, .bookPicker = u"BrowseKnjige"_s, .breedPicker = rase};
    p.bookForm = {.ownerPicker = u"BrowseVLASNICI"_s, .damPicker = u"VidiMajke"_s, .breedPicker = rase};
    p.damForm = {.bookPicker = u"BrowseKnjige"_s, .breedPicker = rase};
    return p;
}

} // namespace cattle
