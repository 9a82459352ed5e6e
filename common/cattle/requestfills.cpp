/*
 * Builds the profile of a herd-book number request: the table and column names, and the SQL
 * fragments that fill the lines, choose the animals and take issued numbers over. It only
 * assembles text; no query runs here. The fragments depend on one another through the aliases that
 * `source` sets (g, r, b, v, h, m, s), while the take-over conditions use c and a instead. Values
 * such as :broj, :org_id, :sluzba, :rasa, :od and :do stay as placeholders, so a query using a
 * fragment must bind those it contains.
 */
#include "requestfills.h"

#include "common/requests/lineprofile.h"

#include "platform/data/dialect.h"

namespace common::cattle {

using requests::LineColumn;
using requests::numberOrZero;
using requests::textOrBlank;

// The automatic fill takes an animal with no herd-book or register number,
// live, not excluded, no heifer, of the request's organisation and breed, with
// an active owner, a linear evaluation unless waived and a first calving in
// the period when asked; the take-over writes the issued numbers into HB and
// DEOGME and marks FLAG3 for the extract supplement.
requests::RequestProfile requestProfile(const data::Dialect &d, const data::TableDef &lines, const data::TableDef &animals)
{
    requests::RequestProfile p;
    p.head = QStringLiteral("ZAHTEVHB");
    p.owners = QStringLiteral("ZAHTEVHBV");
    p.lines = QStringLiteral("ZAHTEVHBS");
    p.centralLines = QStringLiteral("HBBROJ");
    p.centralStatus = QStringLiteral("HBSTAT");
    p.animals = QStringLiteral("GRLA");
    p.events = QStringLiteral("Promene");
    p.lineAnimal = QStringLiteral("IDG");
    p.lineOwner = QStringLiteral("SH_VLASNIKA");
    p.animalIdentifier = QStringLiteral("IDG");
    p.animalHolding = QStringLiteral("HID");
    p.eventAnimal = QStringLiteral("IDG");
    p.eventDate = QStringLiteral("DATUM_T");
    // HID does not identify a holding by itself in this profile: the join in `source` matches the
    // owner as well, so an animal whose HID belongs to another owner gets no address or place from
    // HIDOVI.
    p.holdingNumber = QStringLiteral("HID");
    p.holdingAddress = QStringLiteral("HIDADRESA");
    p.holdingPlace = QStringLiteral("HIDMESTO");
    p.holdingOwner = QStringLiteral("SH_VLASNIKA");
    // The fragments below spell this alias out as g, so changing it here alone would leave them
    // pointing at an alias that `source` does not define.
    p.animalAlias = QStringLiteral("g");
    // The left joins keep an animal whose breed, sire, owner or holding has no row; the fields
    // from there are then null. The regional service is reached from the owner through the owner's
    // place (g to v to m to s), not from the animal. Two matching rows in a joined table would
    // give the animal two lines.
    p.source = QStringLiteral("{GRLA} g LEFT JOIN {Rase} r ON r.RASA = g.RASA "
                              "LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
                              "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                              "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = v.SH_VLASNIKA AND h.HID = g.HID "
                              "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
                              "LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE");
    // These are the seven tables `source` names in braces; keep the two in step when a join is
    // added or dropped.
    p.sourceTables = {QStringLiteral("GRLA"), QStringLiteral("Rase"), QStringLiteral("BIKOVI"),
                      QStringLiteral("VLASNICI"), QStringLiteral("HIDOVI"), QStringLiteral("MESTA"),
                      QStringLiteral("Sluzbe")};

    // The calf-register reference: the printed one, else book, year in four and number in seven.
    const QString registar = QStringLiteral("CASE WHEN %1 <> '' THEN g.REGISTAR2 ELSE %2 END")
                                 .arg(textOrBlank(QStringLiteral("g.REGISTAR2")),
                                      d.concat({textOrBlank(QStringLiteral("g.KNJIGA")), QStringLiteral("' '"),
                                                requests::rightAligned(d, d.cast(numberOrZero(QStringLiteral("g.GODREG")), QStringLiteral("VARCHAR(11)")), 4),
                                                QStringLiteral("' '"),
                                                requests::leftAligned(d, d.cast(numberOrZero(QStringLiteral("g.REGBR")), QStringLiteral("VARCHAR(11)")), 7)}));
    // Each entry pairs a line column with the SQL that fills it. Birth and evaluation days go in
    // twice, as the stored number and through dayToDate (DATUMR and DATUMR1, DATUM_LO and
    // DATUM_LO1). IDM prefers IDM2: with IDM2 filled the line carries that, with IDM2 blank it
    // carries the animal's IDM. HB, KOD, DEO, NAPOMENA and ODBIJEN start blank or zero, since a
    // new line has no answer yet.
    const QList<LineColumn> named{
        {QStringLiteral("BROJ"), QStringLiteral(":broj")},
        {QStringLiteral("IDOOO"), QStringLiteral(":org_id")},
        {QStringLiteral("IDROO"), textOrBlank(QStringLiteral("s.MATBROJ"))},
        {QStringLiteral("SH_SLUZBE"), numberOrZero(QStringLiteral("s.SH_SLUZBE"))},
        {QStringLiteral("IDVLASNIKA"), textOrBlank(QStringLiteral("v.BPG")), true},
        {QStringLiteral("SH_VLASNIKA"), textOrBlank(QStringLiteral("g.SH_VLASNIKA")), true},
        {QStringLiteral("VLASNIK"), textOrBlank(QStringLiteral("v.IME")), true},
        {QStringLiteral("IDG"), QStringLiteral("g.IDG")},
        {QStringLiteral("ID4"), textOrBlank(QStringLiteral("g.CS4"))},
        {QStringLiteral("TETOVIR_GR"), textOrBlank(QStringLiteral("g.TETOVIR_GR")), true},
        {QStringLiteral("DATUMR"), numberOrZero(QStringLiteral("g.DATUM")), true},
        {QStringLiteral("DATUMR1"), d.dayToDate(numberOrZero(QStringLiteral("g.DATUM"))), true},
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
    // The profile carries the result of this call, not the list above; the call also gets both
    // table definitions and the animal alias.
    p.lineColumns = requests::lineColumnsInOrder(named, lines, animals, p.animalAlias);

    // All the conditions must hold together. An animal with blank HB and RB, STATUS Ž, and FLAG2,
    // JUNICA and NEAKTIVAN at 0 passes when service and breed match; setting JUNICA to 1 is enough
    // to drop it. An animal without an owner row fails too, because m.SH_SLUZBE is then null and
    // equals nothing. The six texts go in with one arg() call, so a percent sign inside one is not
    // taken for a marker.
    p.eligibility = QStringLiteral("%1 = '' AND %2 = '' AND %3 <> 'I' AND %4 = 0 AND m.SH_SLUZBE = :sluzba "
                                   "AND g.RASA = :rasa AND %5 = 0 AND %6 <> 1")
                        .arg(textOrBlank(QStringLiteral("g.HB")), textOrBlank(QStringLiteral("g.RB")), textOrBlank(QStringLiteral("g.STATUS")),
                             numberOrZero(QStringLiteral("g.FLAG2")), numberOrZero(QStringLiteral("g.JUNICA")),
                             numberOrZero(QStringLiteral("v.NEAKTIVAN")));
    // A null DATUMLO counts as 0, that is, as not evaluated.
    p.linearEvaluated = QStringLiteral("COALESCE(g.DATUMLO, 0) <> 0");
    // Takes the lowest parity among the animal's calvings in the period, both end days included.
    // Parities 1 and 2 give 1 and pass; 2 and 3 give 2 and fail. With no calving in the period MIN
    // is null, so the comparison does not hold and the animal is left out.
    p.firstCalver = QStringLiteral("(SELECT MIN(pc.PARITET) FROM {Promene} pc WHERE pc.IDG = g.IDG "
                                   "AND pc.DATUM_T BETWEEN :od AND :do) = 1");

    // Each pair is the animal's column and the central value written to it; the part code changes
    // its name on the way, from DEO to DEOGME.
    p.takeOverSet = {{QStringLiteral("HB"), QStringLiteral("c.HB")}, {QStringLiteral("DEOGME"), QStringLiteral("c.DEO")}};
    // A central line counts when it has a number, is not refused and its DEO is not '-'. The
    // COALESCE calls matter: without them a null ODBIJEN or DEO would make the comparison unknown
    // and drop a line that has a valid number.
    p.takeOverCentral = QStringLiteral("COALESCE(c.HB, '') <> '' AND COALESCE(c.ODBIJEN, 0) = 0 AND COALESCE(c.DEO, '') <> '-'");
    // Limits the take-over to animals still without a number, so a repeated run does not overwrite
    // one already stored.
    p.takeOverAnimal = QStringLiteral("COALESCE(a.HB, '') = ''");
    p.supplementMark = QStringLiteral("FLAG3");
    return p;
}

} // namespace common::cattle
