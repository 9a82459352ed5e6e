/*
 * Assembles a RequestProfile out of table names and SQL fragments; no statement is run here. Small
 * helpers turn a nullable column into '' or 0, or fit a text to a fixed width, and
 * standardRequestProfile composes them into the expressions of a line. The aliases g, r, b, v, h,
 * m and s come from the source join, and the line columns, the eligibility and the first-calving
 * condition refer to them, so renaming one means changing those texts too. The dialect supplies
 * concatenation, length, substring, cast and the day-to-date conversion. Names in braces and words
 * after a colon stay in the text as placeholders.
 */
#include "standardprofile.h"

#include "platform/data/dialect.h"
#include "platform/data/tabledef.h"

#include <algorithm>

namespace common::requests {

namespace {

// "text" right-aligned in `width` characters (a number's digits after blanks).
QString profileRightAligned(const data::Dialect &d, const QString &text, int width)
{
    // With width 4, '987' becomes '    987', and four characters from position 3 + 1 give ' 987'.
    // A text longer than the width keeps its last characters: '12345' gives '2345'.
    const QString padded = d.concat({QStringLiteral("'%1'").arg(QString(width, QLatin1Char(' '))), text});
    return d.substring(padded, d.length(text) + QStringLiteral(" + 1"), QString::number(width));
}

// "text" left-aligned in `width` characters, blanks after it.
QString profileLeftAligned(const data::Dialect &d, const QString &text, int width)
{
    // With width 7, '123' becomes '123    '; a longer text loses its end, so '12345678' gives
    // '1234567'.
    return d.substring(d.concat({text, QStringLiteral("'%1'").arg(QString(width, QLatin1Char(' ')))}),
                       QStringLiteral("1"), QString::number(width));
}

// The joins of the source are outer, so a column may be NULL, and NULL = '' is not true in SQL;
// this makes such comparisons work.
QString profileText(const QString &e)
{
    return QStringLiteral("COALESCE(%1, '')").arg(e);
}

// A missing number counts as 0; without this a test such as <> 1 would drop the row on NULL.
QString profileNumber(const QString &e)
{
    return QStringLiteral("COALESCE(%1, 0)").arg(e);
}

} // namespace

// The two table definitions are read for their column names alone, and the dialect is used while
// the texts are built.
RequestProfile standardRequestProfile(const data::Dialect &d, const data::TableDef &lines,
                                      const data::TableDef &animals)
{
    // Roles not assigned below, such as lineAnimal, keep the defaults of RequestProfile.
    RequestProfile p;
    p.head = QStringLiteral("ZAHTEVHB");
    p.owners = QStringLiteral("ZAHTEVHBV");
    p.lines = QStringLiteral("ZAHTEVHBS");
    p.centralLines = QStringLiteral("HBBROJ");
    p.centralStatus = QStringLiteral("HBSTAT");
    p.animals = QStringLiteral("GRLA");
    p.events = QStringLiteral("Promene");
    // The place and the office follow from the owner, not from the holding. A holding matches on
    // owner and number together, so a number registered to another owner brings no address. A join
    // matching two rows would double the animal's line.
    p.source = QStringLiteral("{GRLA} g LEFT JOIN {Rase} r ON r.RASA = g.RASA "
                              "LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
                              "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                              "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = v.SH_VLASNIKA AND h.HID = g.HID "
                              "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
                              "LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE");
    // Has to stay in step with the tables in braces in the source.
    p.sourceTables = {QStringLiteral("GRLA"), QStringLiteral("Rase"), QStringLiteral("BIKOVI"),
                      QStringLiteral("VLASNICI"), QStringLiteral("HIDOVI"), QStringLiteral("MESTA"),
                      QStringLiteral("Sluzbe")};

    // The calf-register reference: the printed one, else book, year in four and number in seven.
    const QString registar = QStringLiteral("CASE WHEN %1 <> '' THEN g.REGISTAR2 ELSE %2 END")
                                 .arg(profileText(QStringLiteral("g.REGISTAR2")),
                                      d.concat({profileText(QStringLiteral("g.KNJIGA")), QStringLiteral("' '"),
                                                profileRightAligned(d, d.cast(profileNumber(QStringLiteral("g.GODREG")), QStringLiteral("VARCHAR(11)")), 4),
                                                QStringLiteral("' '"),
                                                profileLeftAligned(d, d.cast(profileNumber(QStringLiteral("g.REGBR")), QStringLiteral("VARCHAR(11)")), 7)}));
    // An entry here wins over the animal's same-named column. What the centre issues later (HB,
    // DEO, KOD, ODBIJEN) starts as '' or 0, which is why HB is not left to the animal's own
    // column. A sire missing from BIKOVI leaves OTAC_IME '' and OKLJUC 0, while OTAC keeps its
    // code from the animal.
    const QList<LineColumn> named{
        {QStringLiteral("BROJ"), QStringLiteral(":broj")},
        {QStringLiteral("IDOOO"), QStringLiteral(":org_id")},
        {QStringLiteral("IDROO"), profileText(QStringLiteral("s.MATBROJ"))},
        {QStringLiteral("SH_SLUZBE"), profileNumber(QStringLiteral("s.SH_SLUZBE"))},
        {QStringLiteral("IDVLASNIKA"), profileText(QStringLiteral("v.BPG")), true},
        {QStringLiteral("SH_VLASNIKA"), profileText(QStringLiteral("g.SH_VLASNIKA")), true},
        {QStringLiteral("VLASNIK"), profileText(QStringLiteral("v.IME")), true},
        {QStringLiteral("IDG"), QStringLiteral("g.IDG")},
        {QStringLiteral("ID4"), profileText(QStringLiteral("g.CS4"))},
        {QStringLiteral("TETOVIR_GR"), profileText(QStringLiteral("g.TETOVIR_GR")), true},
        {QStringLiteral("DATUMR"), profileNumber(QStringLiteral("g.DATUM")), true},
        {QStringLiteral("DATUMR1"), d.dayToDate(profileNumber(QStringLiteral("g.DATUM"))), true},
        {QStringLiteral("REGISTAR"), registar, true},
        {QStringLiteral("OTAC"), profileText(QStringLiteral("g.OTAC")), true},
        {QStringLiteral("OTAC_IME"), profileText(QStringLiteral("b.IME_BIKA")), true},
        {QStringLiteral("IDM"), QStringLiteral("CASE WHEN %1 <> '' THEN g.IDM2 ELSE %2 END")
                                    .arg(profileText(QStringLiteral("g.IDM2")), profileText(QStringLiteral("g.IDM"))), true},
        {QStringLiteral("RASA"), profileText(QStringLiteral("g.RASA")), true},
        {QStringLiteral("IDRASE"), profileNumber(QStringLiteral("r.IDRASE")), true},
        {QStringLiteral("POL"), QStringLiteral("''")},
        {QStringLiteral("RB_SMOTRA"), profileNumber(QStringLiteral("g.RBNASMOTRI")), true},
        {QStringLiteral("HID"), profileText(QStringLiteral("g.HID")), true},
        {QStringLiteral("HIDADRESA"), profileText(QStringLiteral("h.HIDADRESA")), true},
        {QStringLiteral("HIDMESTO"), profileText(QStringLiteral("h.HIDMESTO")), true},
        {QStringLiteral("KLJUC"), QStringLiteral("0")},
        {QStringLiteral("OKLJUC"), profileNumber(QStringLiteral("b.KLJUC")), true},
        {QStringLiteral("MKLJUC"), QStringLiteral("0")},
        {QStringLiteral("DATUM_T"), QStringLiteral("0")},
        {QStringLiteral("DATUM_T1"), d.dayToDate(QStringLiteral("0"))},
        {QStringLiteral("DATUM_LO"), profileNumber(QStringLiteral("g.DATUMLO")), true},
        {QStringLiteral("DATUM_LO1"), d.dayToDate(profileNumber(QStringLiteral("g.DATUMLO"))), true},
        {QStringLiteral("ODBIJEN"), QStringLiteral("0")},
        {QStringLiteral("NAPOMENA"), QStringLiteral("''")},
        {QStringLiteral("DEO"), QStringLiteral("''")},
        {QStringLiteral("HB"), QStringLiteral("''")},
        {QStringLiteral("KOD"), QStringLiteral("''")},
    };
    // Every column in the line's order: the named ones, and the scores, the linear
    // traits and the evaluator from the animal's same-named columns.
    for (int i = 0; i < lines.fieldCount; ++i) {
        // The table's order decides, not the list's; a named entry whose column the table lacks is
        // simply not used.
        const QString name = QString::fromLatin1(lines.fields[i].name);
        auto it = std::find_if(named.cbegin(), named.cend(), [&](const LineColumn &c) { return c.column == name; });
        // Copied columns are not wrapped, so a NULL score stays NULL. A column found neither here
        // nor on the animal gets no entry.
        if (it != named.cend())
            p.lineColumns << *it;
        else if (animals.fieldIndex(lines.fields[i].name) >= 0)
            p.lineColumns << LineColumn{name, QStringLiteral("g.") + name, true};
    }

    // The bare comparison on m.SH_SLUZBE undoes the outer join: an animal without an owner or a
    // place has NULL there and drops out.
    p.eligibility = QStringLiteral("%1 = '' AND %2 = '' AND %3 <> 'I' AND %4 = 0 AND m.SH_SLUZBE = :sluzba "
                                   "AND g.RASA = :rasa AND %5 = 0 AND %6 <> 1")
                        .arg(profileText(QStringLiteral("g.HB")), profileText(QStringLiteral("g.RB")), profileText(QStringLiteral("g.STATUS")),
                             profileNumber(QStringLiteral("g.FLAG2")), profileNumber(QStringLiteral("g.JUNICA")),
                             profileNumber(QStringLiteral("v.NEAKTIVAN")));
    p.linearEvaluated = QStringLiteral("COALESCE(g.DATUMLO, 0) <> 0");
    // Parities 1 and 2 within the period give the minimum 1 and pass; a 2 alone fails, and so does
    // no event, whose minimum is NULL. Both ends of the period count.
    p.firstCalver = QStringLiteral("(SELECT MIN(pc.PARITET) FROM {Promene} pc WHERE pc.IDG = g.IDG "
                                   "AND pc.DATUM_T BETWEEN :od AND :do) = 1");

    p.takeOverSet = {{QStringLiteral("HB"), QStringLiteral("c.HB")}, {QStringLiteral("DEOGME"), QStringLiteral("c.DEO")}};
    // A NULL in DEO reads as '' and passes; a '-' holds the row back even when it has a number.
    p.takeOverCentral = QStringLiteral("COALESCE(c.HB, '') <> '' AND COALESCE(c.ODBIJEN, 0) = 0 AND COALESCE(c.DEO, '') <> '-'");
    // An animal that already has a number keeps it, so repeating the take-over does not overwrite
    // it.
    p.takeOverAnimal = QStringLiteral("COALESCE(a.HB, '') = ''");
    p.supplementMark = QStringLiteral("FLAG3");
    return p;
}

} // namespace common::requests
