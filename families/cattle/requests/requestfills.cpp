/*
 * Builds three descriptions that the shared request code works from; no query runs here. One tells
 * how a request line is filled from GRLA, one names the fields and columns the request windows
 * show, and one holds the SQL pieces for the work table ZAHB. The SQL texts hang together through
 * their table aliases (g, b, v, h, m and, in the profile, r and s), so an expression works only
 * beside the joins that introduce its alias. The rules for an animal still without a number stand
 * twice, in the profile's eligibility and in the number source's noNumberYet and inOffice; a
 * changed rule has to be changed in both.
 */
#include "families/cattle/requests/requestfills.h"

#include "common/requests/lineprofile.h"

#include "platform/data/dialect.h"

namespace cattle {
using namespace ::common;

using common::requests::LineColumn;
using common::requests::numberOrZero;
using common::requests::textOrBlank;

// The automatic fill takes an animal with no herd-book or register number,
// live, not excluded, no heifer, of the request's organisation and breed, with
// an active owner, a linear evaluation unless waived and a first calving in
// the period when asked; the take-over writes the issued numbers into HB and
// DEOGME and marks FLAG3 for the extract supplement.
common::requests::RequestProfile requestProfile(const data::Dialect &d, const data::TableDef &lines, const data::TableDef &animals)
{
    common::requests::RequestProfile p;
    p.head = QStringLiteral("ZAHTEVHB");
    p.owners = QStringLiteral("ZAHTEVHBV");
    p.lines = QStringLiteral("ZAHTEVHBS");
    p.centralLines = QStringLiteral("HBBROJ");
    p.centralStatus = QStringLiteral("HBSTAT");
    p.animals = QStringLiteral("GRLA");
    p.events = QStringLiteral("Promene");
    // Lines and events both find their animal by IDG, the same column that identifies it in GRLA.
    p.lineAnimal = QStringLiteral("IDG");
    p.lineOwner = QStringLiteral("SH_VLASNIKA");
    p.animalIdentifier = QStringLiteral("IDG");
    p.animalHolding = QStringLiteral("HID");
    p.eventAnimal = QStringLiteral("IDG");
    p.eventDate = QStringLiteral("DATUM_T");
    // DATUM_T takes the day as a number and DATUM_T1 the same day as a date. A new line starts
    // with both at zero, as the named columns below show. The animal's own DATUM goes elsewhere,
    // into DATUMR and DATUMR1.
    p.lineBirthDay = QStringLiteral("DATUM_T");
    p.lineBirthDate = QStringLiteral("DATUM_T1");
    p.holdingNumber = QStringLiteral("HID");
    p.holdingAddress = QStringLiteral("HIDADRESA");
    p.holdingPlace = QStringLiteral("HIDMESTO");
    p.holdingOwner = QStringLiteral("SH_VLASNIKA");
    // The expressions below write "g." out literally, so this alias, the one in the source text
    // and theirs must stay the same. It also has to be set before lineColumnsInOrder() reads it
    // further down.
    p.animalAlias = QStringLiteral("g");
    // Left joins keep an animal whose breed, sire, owner or holding is not found. The order
    // matters: the holding and the place are reached through the owner, and the regional
    // organisation through the place. The holding is matched on owner and HID together, so an
    // owner with several holdings does not give the animal several rows.
    p.source = QStringLiteral("{GRLA} g LEFT JOIN {Rase} r ON r.RASA = g.RASA "
                              "LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
                              "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                              "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = v.SH_VLASNIKA AND h.HID = g.HID "
                              "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
                              "LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE");
    // The same seven tables that stand in braces in the source text; a join added there needs its
    // table here too.
    p.sourceTables = {QStringLiteral("GRLA"), QStringLiteral("Rase"), QStringLiteral("BIKOVI"),
                      QStringLiteral("VLASNICI"), QStringLiteral("HIDOVI"), QStringLiteral("MESTA"),
                      QStringLiteral("Sluzbe")};

    // The calf-register reference: the printed one, else book, year in four and number in seven.
    const QString registar = QStringLiteral("CASE WHEN %1 <> '' THEN g.REGISTAR2 ELSE %2 END")
                                 .arg(common::requests::textOrBlank(QStringLiteral("g.REGISTAR2")),
                                      d.concat({common::requests::textOrBlank(QStringLiteral("g.KNJIGA")), QStringLiteral("' '"),
                                                common::requests::rightAligned(d, d.cast(common::requests::numberOrZero(QStringLiteral("g.GODREG")), QStringLiteral("VARCHAR(11)")), 4),
                                                QStringLiteral("' '"),
                                                common::requests::leftAligned(d, d.cast(common::requests::numberOrZero(QStringLiteral("g.REGBR")), QStringLiteral("VARCHAR(11)")), 7)}));
    // Each entry pairs a column of the line with the SQL that fills it; :broj and :org_id are
    // bound by whoever runs the statement. A day goes in twice, as a number and as a date (DATUMR
    // and DATUMR1, DATUM_LO and DATUM_LO1). For the dam IDM2 wins over IDM: with IDM2 "B" and IDM
    // "A" the line gets "B", with IDM2 blank it gets "A". HB, DEO, ODBIJEN and NAPOMENA start
    // empty or zero because nothing in GRLA answers for them when the line is made.
    const QList<common::requests::LineColumn> named{
        {QStringLiteral("BROJ"), QStringLiteral(":broj")},
        {QStringLiteral("IDOOO"), QStringLiteral(":org_id")},
        {QStringLiteral("IDROO"), common::requests::textOrBlank(QStringLiteral("s.MATBROJ"))},
        {QStringLiteral("SH_SLUZBE"), common::requests::numberOrZero(QStringLiteral("s.SH_SLUZBE"))},
        {QStringLiteral("IDVLASNIKA"), common::requests::textOrBlank(QStringLiteral("v.BPG")), true},
        {QStringLiteral("SH_VLASNIKA"), common::requests::textOrBlank(QStringLiteral("g.SH_VLASNIKA")), true},
        {QStringLiteral("VLASNIK"), textOrBlank(QStringLiteral("v.IME")), true},
        {QStringLiteral("IDG"), QStringLiteral("g.IDG")},
        {QStringLiteral("ID4"), textOrBlank(QStringLiteral("g.CS4"))},
        {QStringLiteral("TETOVIR_GR"), textOrBlank(QStringLiteral("g.TETOVIR_GR")), true},
        {QStringLiteral("DATUMR"), common::requests::numberOrZero(QStringLiteral("g.DATUM")), true},
        {QStringLiteral("DATUMR1"), d.dayToDate(common::requests::numberOrZero(QStringLiteral("g.DATUM"))), true},
        {QStringLiteral("REGISTAR"), registar, true},
        {QStringLiteral("OTAC"), textOrBlank(QStringLiteral("g.OTAC")), true},
        {QStringLiteral("OTAC_IME"), textOrBlank(QStringLiteral("b.IME_BIKA")), true},
        {QStringLiteral("IDM"), QStringLiteral("CASE WHEN %1 <> '' THEN g.IDM2 ELSE %2 END")
                                    .arg(textOrBlank(QStringLiteral("g.IDM2")), textOrBlank(QStringLiteral("g.IDM"))), true},
        {QStringLiteral("RASA"), textOrBlank(QStringLiteral("g.RASA")), true},
        {QStringLiteral("IDRASE"), numberOrZero(QStringLiteral("r.IDRASE")), true},
        {QStringLiteral("POL"), QStringLiteral("''")},
        {QStringLiteral("RB_SMOTRA"), numberOrZero(QStringLiteral("g.RBNASMOTRI")), true},
        {QStringLiteral("HID"), textOrBlank(QStringLiteral("g.HID")), true},
        {QStringLiteral("HIDADRESA"), textOrBlank(QStringLiteral("h.HIDADRESA")), true},
        {QStringLiteral("HIDMESTO"), textOrBlank(QStringLiteral("h.HIDMESTO")), true},
        {QStringLiteral("KLJUC"), QStringLiteral("0")},
        {QStringLiteral("OKLJUC"), numberOrZero(QStringLiteral("b.KLJUC")), true},
        {QStringLiteral("MKLJUC"), QStringLiteral("0")},
        {QStringLiteral("DATUM_T"), QStringLiteral("0")},
        {QStringLiteral("DATUM_T1"), d.dayToDate(QStringLiteral("0"))},
        {QStringLiteral("DATUM_LO"), numberOrZero(QStringLiteral("g.DATUMLO")), true},
        {QStringLiteral("DATUM_LO1"), d.dayToDate(numberOrZero(QStringLiteral("g.DATUMLO"))), true},
        {QStringLiteral("ODBIJEN"), QStringLiteral("0")},
        {QStringLiteral("NAPOMENA"), QStringLiteral("''")},
        {QStringLiteral("DEO"), QStringLiteral("''")},
        {QStringLiteral("HB"), QStringLiteral("''")},
        {QStringLiteral("KOD"), QStringLiteral("''")},
    };
    // Needs both the finished list and the alias: the columns not named above are read from the
    // animal under that alias.
    p.lineColumns = common::requests::lineColumnsInOrder(named, lines, animals, p.animalAlias);

    // All six conditions with a placeholder are filled in one arg() call, so the numbering must
    // follow the argument order. The plain comparison of m.SH_SLUZBE undoes the left joins here:
    // an animal without an owner, or whose owner has no known place, yields NULL and drops out.
    p.eligibility = QStringLiteral("%1 = '' AND %2 = '' AND %3 <> 'I' AND %4 = 0 AND m.SH_SLUZBE = :sluzba "
                                   "AND g.RASA = :rasa AND %5 = 0 AND %6 <> 1")
                        .arg(textOrBlank(QStringLiteral("g.HB")), textOrBlank(QStringLiteral("g.RB")), textOrBlank(QStringLiteral("g.STATUS")),
                             numberOrZero(QStringLiteral("g.FLAG2")), numberOrZero(QStringLiteral("g.JUNICA")),
                             numberOrZero(QStringLiteral("v.NEAKTIVAN")));
    // Kept apart from the eligibility so that it can be added or left off. A NULL day counts as
    // zero, that is, as not evaluated.
    p.linearEvaluated = QStringLiteral("COALESCE(g.DATUMLO, 0) <> 0");
    // Looks at the lowest PARITET in the period, both end days included. Calvings 1 and 2 in the
    // period give 1 and pass; only calving 2 gives 2 and fails; no calving gives NULL and fails as
    // well.
    p.firstCalver = QStringLiteral("(SELECT MIN(pc.PARITET) FROM {Promene} pc WHERE pc.IDG = g.IDG "
                                   "AND pc.DATUM_T BETWEEN :od AND :do) = 1");

    // Each pair is the column written and the value taken from the central row "c"; the part DEO
    // lands under another name, DEOGME.
    p.takeOverSet = {{QStringLiteral("HB"), QStringLiteral("c.HB")}, {QStringLiteral("DEOGME"), QStringLiteral("c.DEO")}};
    // A central row counts only with a number, not refused, and with a part other than "-".
    // COALESCE matters for the last test: a NULL part becomes '' and passes, where a bare
    // comparison with NULL would drop the row.
    p.takeOverCentral = QStringLiteral("COALESCE(c.HB, '') <> '' AND COALESCE(c.ODBIJEN, 0) = 0 AND COALESCE(c.DEO, '') <> '-'");
    // Only an animal still without a number is written to, so a number already in the register
    // stays as it is.
    p.takeOverAnimal = QStringLiteral("COALESCE(a.HB, '') = ''");
    p.supplementMark = QStringLiteral("FLAG3");
    return p;
}

// Fills in names, titles and pictures only and reads no data. The field names must match those of
// the line, the central copy and the register, since they are plain texts the compiler cannot
// check.
common::requests::RequestWindowFields requestWindowFields(const QString &breedPicture)
{
    using namespace Qt::StringLiterals;
    // One text for both sire columns, so that HB BROJ and KLJUC carry the same one in the line
    // list and in the central list.
    const QString sire = u"O T A C"_s;
    common::requests::RequestWindowFields w;
    // A title is not the field's name: HB BROJ shows OTAC, the sire's number, and not the line's
    // own HB.
    w.lineColumns = {{u"ID 4"_s, u"ID4"_s, u"@s4"_s},
                     {u"IDG"_s, u"IDG"_s, u"@s13"_s},
                     {u"TETOVIR"_s, u"TETOVIR_GR"_s, u"@s13"_s},
                     {u"DATUM R"_s, u"DATUMR"_s, u"@d5"_s},
                     {u"RASA"_s, u"RASA"_s, u"@s25"_s},
                     {u"HB BROJ"_s, u"OTAC"_s, u"@s15"_s, sire},
                     {u"KLJUC"_s, u"OKLJUC"_s, u"@n9"_s, sire},
                     {u"ID MAJKE"_s, u"IDM"_s, u"@s13"_s},
                     {u"RB SMOTRA"_s, u"RB_SMOTRA"_s, u"@n06b"_s},
                     {u"DATUM T"_s, u"DATUM_T"_s, u"@d5b"_s},
                     {u"DATUM LO"_s, u"DATUM_LO"_s, u"@d5b"_s}};
    w.ownerLineOrders = {{u"&1) ID4"_s, u"PO_ID4"_s, u"ID4"_s}};
    w.allLineOrders = {{u"&1) RASA-RB"_s, u"PO_RBSMOTRA"_s, u"RASA"_s}, {u"2) ID4"_s, u"PO_BROJ_ID4"_s, u"ID4"_s}};
    w.lineOwnerName = u"VLASNIK"_s;
    // OKLJUC comes from the sire's row in BIKOVI, so a line whose sire is not found there has no
    // key in it.
    w.lineUnmatched = u"OKLJUC"_s;

    w.headWithoutLinear = u"BEZLO"_s;
    w.headFirstCalversOnly = u"SAMOPRVOTELKE"_s;
    w.identifierPrompt = u"IDG:"_s;
    // The line and the register hold the same three facts; only the birth day changes its name,
    // DATUMR on the line and DATUM on the animal, just as the profile copies it.
    w.lineTattoo = u"TETOVIR_GR"_s;
    w.lineBirth = u"DATUMR"_s;
    w.lineBreed = u"RASA"_s;
    w.animalTattoo = u"TETOVIR_GR"_s;
    w.animalBirth = u"DATUM"_s;
    w.animalBreed = u"RASA"_s;

    w.animalKey = u"Po_IDG"_s;
    w.pickerOrders = {{u"&1) ID4"_s, u"Po_vlasniku_cs4"_s, u"CS4"_s},
                      {u"2) IDG"_s, u"Po_IDG"_s},
                      {u"3) TETOVIR"_s, u"Po_Vlasniku"_s, u"TETOVIR_GR"_s}};
    // The empty braces hold the place of the fourth member, so that the alignment reaches the
    // fifth.
    w.pickerColumns = {{u"ID 4"_s, u"CS4"_s, u"@s4"_s},
                       {u"IDG"_s, u"IDG"_s, u"@s13"_s},
                       {u"TETOVIR GRLA"_s, u"TETOVIR_GR"_s, u"@s13"_s},
                       {u"IME GRLA"_s, u"IME_GRLA"_s, u"@s20"_s},
                       {u"DATUM R"_s, u"DATUM"_s, u"@d5"_s, {}, Qt::AlignHCenter},
                       {u"RASA"_s, u"RASA"_s, breedPicture}};
    w.animalOwner = u"SH_VLASNIKA"_s;
    w.animalStatus = u"STATUS"_s;
    // The same "I" is written into the SQL of the profile and of the number source; the three must
    // agree.
    w.culledStatus = u"I"_s;

    w.centralOrders = {{u"&1) RASA-RB"_s, u"PO_RBSMOTRA"_s}, {u"2) ID4"_s, u"PO_ID4"_s, u"ID4"_s}};
    // Here the animal's own issued number, HB, is titled BROJ U GME, while HB BROJ again means the
    // sire's.
    w.centralColumns = {{u"ID 4"_s, u"ID4"_s, u"@s4"_s},
                        {u"IDG"_s, u"IDG"_s, u"@s13"_s},
                        {u"DEO"_s, u"DEO"_s, u"@s1"_s, {}, Qt::AlignHCenter},
                        {u"BROJ U GME"_s, u"HB"_s, u"@s13"_s},
                        {u"DATUM R"_s, u"DATUMR"_s, u"@d5"_s},
                        {u"RASA"_s, u"RASA"_s, u"@s25"_s},
                        {u"HB BROJ"_s, u"OTAC"_s, u"@s15"_s, sire},
                        {u"KLJUC"_s, u"OKLJUC"_s, u"@n-14"_s, sire},
                        {u"ID MAJKE"_s, u"IDM"_s, u"@s13"_s},
                        {u"RB SMOTRA"_s, u"RB_SMOTRA"_s, u"@n7"_s},
                        {u"DATUM T"_s, u"DATUM_T"_s, u"@d5b"_s},
                        {u"VLASNIK"_s, u"VLASNIK"_s, u"@s50"_s}};
    // These fields and the "-" below are the ones the profile's take-over tests before it accepts
    // a central row.
    w.centralRefused = u"ODBIJEN"_s;
    w.centralPart = u"DEO"_s;
    w.refusedPart = u"-"_s;
    w.centralNote = u"NAPOMENA"_s;

    // Designated members must keep the order of their declaration, or the code does not compile.
    // SH_MESTA and SH_SLUZBE appear twice because they link owner to place and place to office,
    // the path the profile's joins take.
    w.codes = {.ownerCode = u"SH_VLASNIKA"_s, .ownerName = u"IME"_s, .ownerHolding = u"BPG"_s,
               .ownerAddress = u"ADRESA"_s, .ownerPlace = u"SH_MESTA"_s, .ownerInactive = u"NEAKTIVAN"_s,
               .ownerKey = u"Po_ShVlasnika"_s, .ownerNameKey = u"Po_Imenu"_s, .placeCode = u"SH_MESTA"_s,
               .placeName = u"NAZIV"_s, .placeOffice = u"SH_SLUZBE"_s, .officeCode = u"SH_SLUZBE"_s,
               .officeName = u"NAZIV1"_s, .officeKey = u"Po_ShSluzbe"_s, .breedCode = u"RASA"_s,
               .breedNumber = u"IDRASE"_s, .breedKey = u"Po_Rasi"_s};
    return w;
}

// Built on the first call and kept until the program ends, so callers may hold the reference; they
// share one constant object.
const requests::NumberRequestSource &numberRequestSource()
{
    using namespace Qt::StringLiterals;
    // Columns and values pair up by position, 23 of each, and not by name: BROJREG receives
    // g.REGBR and REGBR receives g.REGISTAR2. A column added to one list needs its value at the
    // same place in the other. The condition inOffice speaks of v and m, so it works only with
    // registerJoin, whose leading space lets it follow the source text directly. The two
    // first-calving tests differ: parities 0 and 1 in the period fail the MIN test but pass the
    // EXISTS one.
    static const requests::NumberRequestSource source{
        .workTable = u"ZAHB"_s,
        .tables = {u"GRLA"_s, u"BIKOVI"_s, u"HIDOVI"_s, u"Promene"_s, u"VLASNICI"_s, u"MESTA"_s},
        .columns = u"IDOOO, IDROO, IDPKPO, RASA, HBRB, ID, ID4, TETOVIR, DATUM, KNJIGA, GODREG, BROJREG, "
                   "REGBR, O_IME, O_HB, M_ID, M_ID2, RBSMOTRA, SH_VLASNIKA, VLAMES, HID, HIDADRESA, HIDMESTO"_s,
        .values = u":org, 0, 0, COALESCE(g.RASA, ''), '', g.IDG, COALESCE(g.CS4, ''), COALESCE(g.TETOVIR_GR, ''), "
                  "COALESCE(g.DATUM, 0), COALESCE(g.KNJIGA, ''), COALESCE(g.GODREG, 0), COALESCE(g.REGBR, 0), "
                  "COALESCE(g.REGISTAR2, ''), COALESCE(b.IME_BIKA, ''), COALESCE(g.OTAC, ''), COALESCE(g.IDM, ''), "
                  "COALESCE(g.IDM2, ''), COALESCE(g.RBNASMOTRI, 0), COALESCE(g.SH_VLASNIKA, ''), '', "
                  "COALESCE(g.HID, ''), COALESCE(h.HIDADRESA, ''), COALESCE(h.HIDMESTO, '')"_s,
        .source = u"{GRLA} g LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
                  "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID"_s,
        .noNumberYet = u"COALESCE(g.HB, '') = '' AND COALESCE(g.RB, '') = '' AND COALESCE(g.STATUS, '') <> 'I' "
                       "AND COALESCE(g.FLAG2, 0) = 0 AND COALESCE(g.JUNICA, 0) = 0"_s,
        .registerJoin = u" JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"_s,
        .inOffice = u"COALESCE(v.NEAKTIVAN, 0) <> 1 AND m.SH_SLUZBE = :sluzba"_s,
        .firstCalverInPeriod = u"(SELECT MIN(p.PARITET) FROM {Promene} p WHERE p.IDG = g.IDG AND p.DATUM_T BETWEEN :od AND :do) = 1"_s,
        // Each animal once, however many first calvings it has in the period.
        .firstCalvedInPeriod = u"EXISTS (SELECT 1 FROM {Promene} p WHERE p.IDG = g.IDG AND p.PARITET = 1 "
                               "AND p.DATUM_T BETWEEN :od AND :do)"_s,
        .linearEvaluated = u"COALESCE(g.DATUMLO, 0) <> 0"_s,
    };
    return source;
}

} // namespace cattle
