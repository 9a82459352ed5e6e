/*
 * Describes one cattle database to the shared extract code as plain values: which table and column
 * fills each role, which codes mark a state, and which words the lists show. Nothing here runs a
 * query or keeps state; each function builds a fresh value and returns it. The profile feeds the
 * statements that fill the 300 work table and the lists that read it back, while the key names and
 * texts go to those lists. A misspelt name still compiles, since these are only strings.
 */
#include "families/cattle/extracts/extractfills.h"

#include "families/cattle/extracts/centrallayouts.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

common::extracts::ExtractProfile extractProfile()
{
    common::extracts::ExtractProfile p;
    // A reference, so the assignments land in `p`; a copy would be lost on return.
    auto &a = p.animals;
    a.table = u"GRLA"_s;
    a.identifier = u"IDG"_s;
    a.name = u"IME_GRLA"_s;
    a.tattoo = u"TETOVIR_GR"_s;
    a.breed = u"RASA"_s;
    a.birth = u"DATUM"_s;
    a.serial = u"MATBR"_s;
    a.showNumber = u"RBNASMOTRI"_s;
    a.showDay = u"DATUMSMOTRE"_s;
    a.herdBook = u"HB"_s;
    a.registerNumber = u"RB"_s;
    a.part = u"DEOGME"_s;
    a.calfRegister = u"REGISTAR2"_s;
    a.book = u"KNJIGA"_s;
    a.registerYear = u"GODREG"_s;
    a.bookNumber = u"REGBR"_s;
    a.sire = u"OTAC"_s;
    a.damTattoo = u"TM"_s;
    a.damHerdBook = u"HBMAJKE"_s;
    a.damPart = u"MDEOGME"_s;
    a.dam = u"IDM"_s;
    a.formerDam = u"IDM2"_s;
    a.owner = u"SH_VLASNIKA"_s;
    a.shortIdentifier = u"CS4"_s;
    a.holding = u"HID"_s;
    a.young = u"JUNICA"_s;
    a.status = u"STATUS"_s;
    a.leftOut = u"FLAG2"_s;
    a.supplement = u"FLAG3"_s;
    a.lastCalving = u"DATUM_T"_s;
    a.pedigree = u"PEDIGREFILE"_s;
    a.cullingDay = u"DATIM_IZLUCENJA"_s;
    a.cullingReason = u"SIFRA_RIZL"_s;
    a.cullingWay = u"NACINIZLUCENJA"_s;

    p.sires = {.table = u"BIKOVI"_s, .herdBook = u"HB"_s, .centralHerdBook = u"HB_GOO"_s, .name = u"IME_BIKA"_s,
               .centralKey = u"KLJUC"_s, .identifier = u"ID"_s};
    // Designated initialisers must follow the order of the struct's members. DATUM_T here is the
    // day of one calving, whereas the animal's own DATUM_T above is its last calving.
    p.calvings = {.table = u"Promene"_s, .animal = u"IDG"_s, .day = u"DATUM_T"_s, .parity = u"PARITET"_s,
                  .offspring = u"ID_TELETA"_s, .offspringSex = u"POL"_s, .offspringStatus = u"STATUS_T"_s,
                  .mark = u"OZNAKA"_s, .row = u"RECID"_s};
    p.inseminations = {.table = u"Osemen"_s, .animal = u"IDG"_s, .day = u"DATUM_O"_s, .sire = u"BIK_OS"_s,
                       .finding = u"NALAZ"_s};
    // An owner names no office directly: SH_MESTA leads to the place, and the place's SH_SLUZBE to
    // the office whose number is MATBROJ.
    p.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .name = u"IME"_s, .place = u"SH_MESTA"_s,
                .address = u"ADRESA"_s, .holdingNumber = u"BPG"_s, .inactive = u"NEAKTIVAN"_s, .keepsKind = u"GOVEDA"_s};
    p.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .name = u"NAZIV"_s, .office = u"SH_SLUZBE"_s};
    p.offices = {.table = u"Sluzbe"_s, .code = u"SH_SLUZBE"_s, .number = u"MATBROJ"_s, .name = u"NAZIV1"_s};
    p.holdings = {.table = u"HIDOVI"_s, .owner = u"SH_VLASNIKA"_s, .holding = u"HID"_s, .address = u"HIDADRESA"_s,
                  .place = u"HIDMESTO"_s};

    p.sent = u"EIIZVODKRAVE"_s;
    p.firstCalvers = u"AINC"_s;
    p.orderHead = u"IZVNAL"_s;
    p.orderLines = u"IZVSTAV"_s;
    p.certified = u"IZVODI_OVERENI"_s;
    p.pedigreeHead = u"PEDN"_s;
    p.pedigreeItems = u"PEDS"_s;
    p.central = centralExtractColumns();
    p.pedigreeItem = pedigreeItemColumns();

    // Names differ from the register's: the birth date is DATUM in both, but the last calving is
    // DATUMT here and DATUM_T in GRLA, and RB is the row's number here, the register number there.
    auto &w = p.work300;
    w.table = u"ZZIZVOD"_s;
    w.number = u"RB"_s;
    w.identifier = u"IDG"_s;
    w.name = u"IME"_s;
    w.tattoo = u"TETOVIR_GR"_s;
    w.herdBook = u"HB"_s;
    w.part = u"DEOGME"_s;
    w.birth = u"DATUM"_s;
    w.calfRegister = u"REGISTAR"_s;
    w.showNumber = u"RBSMOTRA"_s;
    w.sire = u"OTAC"_s;
    w.sireName = u"IME_BIKA"_s;
    w.sireId = u"IDBIKA"_s;
    w.damTattoo = u"TM"_s;
    w.dam = u"IDM"_s;
    w.damHerdBook = u"HBMAJKE"_s;
    w.damPart = u"MDEOGME"_s;
    w.lastCalving = u"DATUMT"_s;
    w.lastInsemination = u"DATUMO"_s;
    w.offspring = u"ID_TELETA"_s;
    w.breed = u"RASA"_s;
    w.ownerName = u"VLASNIK"_s;
    w.place = u"MESTO"_s;
    w.holding = u"HID"_s;
    w.holdingAddress = u"HIDADRESA"_s;
    w.holdingPlace = u"HIDMESTO"_s;

    p.culledStatus = u"I"_s;
    p.liveStatus = u"Ž"_s;
    // A status of the offspring, not its sex.
    p.deadOffspring = u"M"_s;
    // Marks of a calving; this "I" is unrelated to the culled status "I" above.
    p.uncountedMarks = {u"U"_s, u"I"_s};
    p.noOwner = u"999"_s;
    p.adultCategory = u"KRAVA"_s;
    p.youngCategory = u"JUNICA"_s;
    p.calfCategory = u"TELE"_s;
    return p;
}

common::extracts::PedigreeTransferTables pedigreeTransferTables()
{
    common::extracts::PedigreeTransferTables t;
    // The same two tables as the profile's `pedigreeHead` and `pedigreeItems`, so a renaming
    // concerns both functions.
    t.head = u"PEDN"_s;
    t.items = u"PEDS"_s;
    // The pen is not handed over, nor the holding.
    t.copies = {{u"GRLA"_s, u"YYGRLA"_s, u"IDG"_s, {{u"SIFRABOKSA"_s, u"."_s}, {u"HID"_s, QString()}}},
                {u"Osemen"_s, u"YYOSEM"_s, u"IDG"_s},
                {u"Promene"_s, u"YYPROMENE"_s, u"IDG"_s}};
    return t;
}

cattle::extracts::List300 list300()
{
    // The pictures are left out because Extract300Window::declare sets both after this call.
    return {.identifierKey = u"PO_IDG"_s, .birthKey = u"PO_DATUMU"_s, .identifierCaption = u"IDG"_s};
}

cattle::extracts::SubsidyListTexts subsidyListTexts()
{
    // `animalPicture` keeps its default "@s14", and with no `document` the PDF writer uses its
    // own.
    return {.title = u"IV. SPISAK GRLA ZA KOJE SE OSTVARUJE PRAVO NA PODSTICAJ ZA KRAVE ZA UZGOJ TELADI ZA TOV"_s,
            .animal = u"ID BROJ KRAVE"_s,
            .day = u"DATUM ROĐENJA/TELENJA"_s,
            .offspring = u"ID BROJ TELETA"_s};
}

} // namespace cattle
