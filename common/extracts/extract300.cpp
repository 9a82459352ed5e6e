/*
 * Picks the cows of the 300 extract by two separate routes, then reads back, lists and prints what
 * the second one stored. build300 loads cows, calvings and inseminations into memory and makes its
 * rows in two passes. statements300 puts a two-part choice with its own rules into SQL, and
 * fill300Table runs that text in order, inside one transaction, against the work table ZZIZVOD.
 * extract300Lines and subsidyRows read that table, so it has to be filled before them; they share
 * it by number, up to 300 for the extract and above 300 for the subsidy list. printSubsidyList
 * joins subsidyRows with the layout of subsidyList and runs the report.
 */
#include "extract300.h"
#include "extractrows.h"
#include "sqltables.h"

#include "platform/core/clippedtext.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/report/columnreport.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace common::extracts {

namespace {

using core::clipped;

// What build300 keeps of an animal's last calving. A hash lookup for an animal without one gives
// the default value, whose parity 0 makes both passes skip the animal.
struct Calving
{
    // Day number as stored in DATUM_T; 0 means no calving, since lastCalvings reads only days from
    // 1 on.
    qint32 day = 0;
    QString calf;
    int parity = 0;
};

// The last calving of each animal: any (`counted` false) or only those that count in the period's pass.
data::Result lastCalvings(data::Session &session, bool onlyCounted, QHash<QString, Calving> *out)
{
    // The ascending day order matters: each row overwrites the animal's earlier entry in the hash,
    // so the one left at the end is the latest. Sorted the other way, the first calving would be
    // kept.
    data::Statement s(session, u"SELECT IDG, DATUM_T, ID_TELETA, PARITET, STATUS_T, OZNAKA FROM {Promene} "
                               "WHERE DATUM_T >= 1 ORDER BY IDG, DATUM_T"_s);
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next()) {
        // Uncounted rows are skipped before they can overwrite an entry, so an earlier calving
        // that counts stays the last one. With a counted calving on day 100 and one marked "U" on
        // day 200, the counted hash holds day 100 and the other hash day 200.
        if (onlyCounted) {
            const QString mark = clipped(s.value(5)).toUpper();
            if (clipped(s.value(4)) == u"M"_s || mark == u"U"_s || mark == u"I"_s)
                continue;
        }
        (*out)[clipped(s.value(0))] = {s.value(1).toInt(), clipped(s.value(2)), s.value(3).toInt()};
    }
    return {};
}

} // namespace

// Reads everything first and then chooses in memory. A failure at any step skips the later
// queries, is handed out through `error` when that is given, and yields an empty list, so an empty
// list alone does not tell a failure from a herd without matching cows.
QList<Extract300Row> build300(data::Session &session, const Extract300Period &period, data::Result *error,
                              const std::function<void(int rows)> &progress)
{
    QList<Extract300Row> out;
    data::Result r = openTables(session, {u"GRLA"_s, u"BIKOVI"_s, u"VLASNICI"_s, u"MESTA"_s, u"Sluzbe"_s,
                                          u"HIDOVI"_s, u"Osemen"_s, u"Promene"_s});
    // Two views of the same table: the first pass judges a cow by her last calving of any kind,
    // the second by the last one that counts.
    QHash<QString, Calving> anyCalving, countedCalving;
    QHash<QString, qint32> inseminations;
    if (r)
        r = lastCalvings(session, false, &anyCalving);
    if (r)
        r = lastCalvings(session, true, &countedCalving);
    // Only the latest insemination day is needed, because build compares it with nothing but the
    // last calving. An animal without one reads as 0 from the hash.
    if (r) {
        data::Statement s(session, u"SELECT IDG, MAX(DATUM_O) FROM {Osemen} GROUP BY IDG"_s);
        r = s.exec();
        while (r && s.next())
            inseminations.insert(clipped(s.value(0)), s.value(1).toInt());
    }
    // The cows that can qualify, youngest first (for one birth date the higher identifier first).
    data::Statement s(session, u"SELECT g.IDG, g.IME_GRLA, g.TETOVIR_GR, g.HB, g.RB, g.DEOGME, g.DATUM, g.REGISTAR2, "
                               "g.KNJIGA, g.GODREG, g.REGBR, g.RBNASMOTRI, g.OTAC, b.IME_BIKA, b.ID, b.KLJUC, g.TM, "
                               "g.IDM, g.IDM2, g.HBMAJKE, g.MDEOGME, m.HB, m.RB, m.DEOGME, g.RASA, g.SH_VLASNIKA, "
                               "v.IME, v.ADRESA, v.BPG, p.NAZIV, o.MATBROJ, g.HID, h.HIDADRESA, h.HIDMESTO, m.IDG "
                               "FROM {GRLA} g LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
                               "LEFT JOIN {GRLA} m ON m.IDG = g.IDM "
                               "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                               "LEFT JOIN {MESTA} p ON p.SH_MESTA = v.SH_MESTA "
                               "LEFT JOIN {Sluzbe} o ON o.SH_SLUZBE = p.SH_SLUZBE "
                               "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID "
                               "WHERE COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.HB, '') <> '' "
                               "AND COALESCE(g.JUNICA, 0) = 0 AND COALESCE(g.FLAG2, 0) = 0 "
                               "ORDER BY g.DATUM DESC, g.IDG DESC"_s);
    if (r)
        r = s.exec();
    // The rows are copied out because both passes walk them, in the same order, youngest first.
    QList<QList<QVariant>> cows;
    while (r && s.next()) {
        QList<QVariant> row;
        // The bound is the number of columns in the SELECT above, and build reads them by
        // position. A column added, removed or moved there means changing this bound and the
        // indexes in build together.
        for (int i = 0; i < 35; ++i)
            row << s.value(i);
        cows << row;
    }
    if (error)
        *error = r;
    // From here on nothing queries the database; the passes work only on the loaded rows and
    // hashes.
    if (!r)
        return out;

    // One work row of either pass.
    const auto build = [&](const QList<QVariant> &v, bool first) {
        Extract300Row w;
        w.id = clipped(v[0]);
        w.name = clipped(v[1]);
        w.tattoo = clipped(v[2]);
        const QString hb = clipped(v[3]);
        // The passes write the number differently. In the second, a number beginning with "RB" in
        // either case stays as it is and another gets "HB:", so "1234" becomes "HB:1234".
        if (first)
            w.herdBook = herdBookOrRegister(hb, clipped(v[4]));
        else
            w.herdBook = hb.left(2).toUpper() == u"RB"_s ? hb : u"HB:"_s + hb;
        w.part = clipped(v[5]);
        w.born = v[6].toInt();
        w.calfRegister = clipped(v[7]);
        // Without a ready register text it is put together from book, year and number. The year is
        // filled with zeros to four digits and left out when 0; the number is filled to five
        // places with underscores that then become blanks. Book "A", year 2005 and number 42 give
        // "A 2005 ___42" and then "A 2005" followed by four blanks and "42".
        if (w.calfRegister.isEmpty()) {
            const int year = v[9].toInt();
            w.calfRegister = clipped(u"%1 %2 %3"_s.arg(clipped(v[8]), year ? u"%1"_s.arg(year, 4, 10, QChar(u'0')) : QString())
                                         .arg(v[10].toLongLong(), 5, 10, QChar(u'_')).replace(u'_', u' '));
        }
        w.showNumber = v[11].toInt();
        w.sire = clipped(v[12]);
        w.sireName = clipped(v[13]);
        w.sireId = clipped(v[14]);
        w.sireKey = v[15].toInt();
        w.damTattoo = clipped(v[16]);
        // IDM2 takes the place of IDM whenever it is filled.
        w.damId = clipped(v[18]).isEmpty() ? clipped(v[17]) : clipped(v[18]);
        // Number and part of the dam come from the same source: what the animal itself records
        // wins, and her own row in GRLA is used only when no number is recorded.
        if (!clipped(v[19]).isEmpty()) {
            w.damHerdBook = clipped(v[19]);
            w.damPart = clipped(v[20]);
        } else if (!v[34].isNull()) {
            // Column 34 is the dam's own identifier from the join, so it is null just when no dam
            // row was found; a dam that merely lacks numbers still comes through here.
            if (first) {
                w.damHerdBook = herdBookOrRegister(clipped(v[21]), clipped(v[22]));
            } else {
                w.damHerdBook = clipped(v[21]);
            }
            w.damPart = clipped(v[23]);
        }
        w.breed = clipped(v[24]);
        w.ownerCode = clipped(v[25]);
        w.owner = clipped(v[26]);
        w.address = clipped(v[27]);
        w.holding = clipped(v[28]);
        w.place = clipped(v[29]);
        w.office = clipped(v[30]);
        w.holdingId = clipped(v[31]);
        w.holdingAddress = clipped(v[32]);
        w.holdingPlace = clipped(v[33]);
        w.lastInsemination = inseminations.value(w.id);
        const Calving c = (first ? anyCalving : countedCalving).value(w.id);
        w.lastCalving = c.day;
        w.calf = c.calf;
        w.parity = c.parity;
        // An insemination before the last calving says nothing about the present state and is
        // cleared, which lets the first pass test for 0. One on the very day of the calving is
        // kept.
        if (w.lastInsemination < w.lastCalving)
            w.lastInsemination = 0;
        return w;
    };

    // Holds the cows already listed. It keeps the second pass from repeating the first, and also
    // drops the repeated rows a cow gets when one of the joins matches more than once.
    QSet<QString> taken;
    int number = 1;
    for (const QList<QVariant> &cow : std::as_const(cows)) {
        // `number` is the next one to give out, so with a limit of 300 the loop ends after number
        // 300 has been used. Cows that are passed over use up no number.
        if (number > period.limit)
            break;
        Extract300Row w = build(cow, true);
        if (w.parity < 1 || taken.contains(w.id))
            continue;
        // A cow stays if her calving is recent or an insemination followed it. With recentDays 210
        // and `to` 80000, a calving on day 79790 is 210 days back and passes; on day 79789 it is
        // 211 back and needs an insemination.
        if (period.to - w.lastCalving > period.recentDays && w.lastInsemination == 0)
            continue;
        w.number = number++;
        taken.insert(w.id);
        out << w;
        if (progress)
            progress(int(out.size()));
    }
    // The limit does not apply here. Both ends of the period belong to it, and the calving tested
    // is the last one that counts, which can be older than the one the first pass saw.
    for (const QList<QVariant> &cow : std::as_const(cows)) {
        Extract300Row w = build(cow, false);
        if (w.parity < 1 || taken.contains(w.id) || w.lastCalving < period.from || w.lastCalving > period.to)
            continue;
        // The count runs on from the first pass: if that took 250 cows, the first one here gets
        // 251.
        w.number = number++;
        taken.insert(w.id);
        out << w;
        if (progress)
            progress(int(out.size()));
    }
    return out;
}

} // namespace common::extracts

namespace common::extracts {

namespace {

// A number with the prefix unless it begins with one of `keep` (in upper case).
QString prefixed(const data::Dialect &d, const QString &column, const QString &prefix, const QStringList &keep)
{
    // The kept beginnings are compared with the first two characters in upper case, so each has to
    // be two capitals, and the list must not be empty or the IN () would be invalid SQL. They and
    // the prefix go between quotes unchanged. With prefix "HB-" and "HB", "RB" kept, "1234"
    // becomes "HB-1234" while "rb55" stays.
    QStringList quoted;
    for (const QString &k : keep)
        quoted << u"'"_s + k + u"'"_s;
    return u"CASE WHEN UPPER(%1) IN (%2) THEN %3 ELSE %4 END"_s.arg(
        d.substring(column, u"1"_s, u"2"_s), quoted.join(u", "_s), column, d.concat({u"'%1'"_s.arg(prefix), column}));
}

// A whole number right-aligned in `width` characters, zeros or blanks before it.
QString padded(const data::Dialect &d, const QString &column, int width, QChar fill)
{
    // Puts `width` fill characters before the digits and takes `width` characters starting just
    // after as many places as there are digits. For 987 in width 4 the text is "0000987", the
    // start is 3 + 1 = 4 and the result "0987". Null counts as 0, and a number longer than the
    // width keeps its last digits.
    const QString text = u"CAST(COALESCE(%1, 0) AS VARCHAR(11))"_s.arg(column);
    return d.substring(d.concat({u"'%1'"_s.arg(QString(width, fill)), text}), d.length(text) + u" + 1"_s,
                       QString::number(width));
}

// The last dated calving of each animal (the latest row of a day last), or only those that count.
QString lastCalving(bool counted)
{
    // Rows are numbered per animal from the latest back, and the caller joins on N = 1. Filtering
    // the uncounted ones inside the subquery makes the numbering run over the counted calvings
    // alone. COALESCE keeps rows with a null status or mark, which a bare comparison would drop.
    return u"(SELECT IDG, DATUM_T, ID_TELETA, POL, PARITET, ROW_NUMBER() OVER (PARTITION BY IDG "
           "ORDER BY DATUM_T DESC, RECID DESC) AS N FROM {Promene} WHERE DATUM_T >= 1%1)"_s
        .arg(counted ? u" AND COALESCE(STATUS_T, '') <> 'M' AND UPPER(COALESCE(OZNAKA, '')) NOT IN ('U', 'I')"_s
                     : QString());
}

} // namespace

QStringList statements300(const Extract300Rules &rules, const data::Session &session)
{
    // May be null when the dictionary has no such table; then each column below is written and no
    // text is cut.
    const data::TableDef *work = session.dictionary().table("ZZIZVOD");
    const data::Dialect &d = session.dialect();
    // The same register text as in build300, worked out by the database, except that a year of 0
    // leaves four blanks so that the number stays in its place.
    const QString register_ =
        u"CASE WHEN COALESCE(g.REGISTAR2, '') <> '' THEN g.REGISTAR2 ELSE %1 END"_s.arg(d.concat(
            {u"COALESCE(g.KNJIGA, '')"_s, u"' '"_s,
             u"CASE WHEN COALESCE(g.GODREG, 0) = 0 THEN '    ' ELSE %1 END"_s.arg(padded(d, u"g.GODREG"_s, 4, u'0')),
             u"' '"_s, padded(d, u"g.REGBR"_s, 5, u' ')}));
    const QString male = u"COALESCE(g.POL, '') = 'M'"_s;
    // An animal without a birth date is the oldest on every engine.
    const QString youngestFirst = u"ORDER BY COALESCE(g.DATUM, 0) DESC, g.IDG DESC"_s;
    // The order of the list is part of the result: the table is emptied, then the first part
    // inserted, and the second part looks into the table to leave out the animals already there.
    QStringList out{u"DELETE FROM {ZZIZVOD}"_s};
    // The first part is numbered from 1, the second from secondFrom whatever the first one found.
    // With 301, its first row gets 300 + 1 = 301 even after a first part of 250, where build300
    // would go on with 251.
    for (int part = 1; part <= 2; ++part) {
        const bool first = part == 1;
        const QString hasDamNumber = u"COALESCE(g.HBMAJKE, '') <> ''"_s;
        // In the first part the dam's number falls through in steps: the one recorded on the
        // animal, then her HB, then her RB, with "-" read as no register number. The second part
        // takes the recorded one or her HB, without a prefix.
        const QString damNumber =
            first ? u"CASE WHEN %1 THEN g.HBMAJKE WHEN m.IDG IS NULL THEN '' WHEN COALESCE(m.HB, '') <> '' THEN %2 "
                    "WHEN COALESCE(m.RB, '') IN ('', '-') THEN '' ELSE %3 END"_s
                        .arg(hasDamNumber, prefixed(d, u"m.HB"_s, u"HB-"_s, {u"HB"_s, u"RB"_s}),
                             prefixed(d, u"m.RB"_s, u"RB-"_s, {u"RB"_s}))
                  : u"CASE WHEN %1 THEN g.HBMAJKE ELSE COALESCE(m.HB, '') END"_s.arg(hasDamNumber);
        const QString damPart =
            first ? u"CASE WHEN %1 THEN g.MDEOGME WHEN COALESCE(m.HB, '') <> '' THEN m.DEOGME ELSE '' END"_s.arg(hasDamNumber)
                  : u"CASE WHEN %1 THEN g.MDEOGME ELSE COALESCE(m.DEOGME, '') END"_s.arg(hasDamNumber);
        const bool withMatings = first && rules.bullMatings;
        // Without matings the condition is one that cannot hold, so the WHERE text below keeps its
        // shape and males get no way in of their own. The join that defines pm is added under the
        // same flag, as the CASE for DATUMT needs it.
        const QString bull = withMatings ? male : u"1 = 0"_s;
        // The columns of the work table and their values; a column the program's table lacks is left out.
        const QList<std::pair<const char *, QString>> columns{
            {"RB", first ? u"ROW_NUMBER() OVER (%1)"_s.arg(youngestFirst)
                         : u"%1 + ROW_NUMBER() OVER (%2)"_s.arg(rules.secondFrom - 1).arg(youngestFirst)},
            {"IDG", u"g.IDG"_s}, {"IME", u"g.IME_GRLA"_s}, {"TETOVIR_GR", u"g.TETOVIR_GR"_s},
            {"HB", first ? prefixed(d, u"g.HB"_s, u"HB-"_s, {u"HB"_s, u"RB"_s}) : prefixed(d, u"g.HB"_s, u"HB:"_s, {u"RB"_s})},
            {"DEOGME", u"g.DEOGME"_s}, {"DATUM", u"g.DATUM"_s}, {"REGISTAR", register_}, {"RBSMOTRA", u"g.RBNASMOTRI"_s},
            {"OTAC", u"g.OTAC"_s}, {"IME_BIKA", u"b.IME_BIKA"_s}, {"IDBIKA", u"b.ID"_s}, {"TM", u"g.TM"_s},
            {"IDM", u"CASE WHEN COALESCE(g.IDM2, '') <> '' THEN g.IDM2 ELSE g.IDM END"_s},
            {"HBMAJKE", damNumber}, {"MDEOGME", damPart}, {"POL", u"g.POL"_s},
            {"DATUMT", withMatings ? u"CASE WHEN %1 THEN COALESCE(pm.D, 0) ELSE COALESCE(c.DATUM_T, 0) END"_s.arg(bull)
                                   : u"COALESCE(c.DATUM_T, 0)"_s},
            {"ID_TELETA", withMatings ? u"CASE WHEN %1 THEN '' ELSE c.ID_TELETA END"_s.arg(bull) : u"c.ID_TELETA"_s},
            {"RASA", u"g.RASA"_s},
            {"SH_VLASNIKA", u"g.SH_VLASNIKA"_s}, {"BPG", u"v.BPG"_s}, {"VLASNIK", u"v.IME"_s},
            {"ADRESA", u"v.ADRESA"_s}, {"MESTO", u"p.NAZIV"_s}, {"HID", u"g.HID"_s},
            {"HIDADRESA", u"h.HIDADRESA"_s}, {"HIDMESTO", u"h.HIDMESTO"_s}};
        QStringList names, values;
        for (const auto &[name, value] : columns) {
            // A column is dropped from names and values together, so the two lists stay matched by
            // position in the INSERT.
            const int i = work ? work->fieldIndex(name) : -1;
            if (work && i < 0)
                continue;
            const data::FieldDef *f = work ? &work->fields[i] : nullptr;
            names << QLatin1String(name);
            // Texts cut to their column.
            values << (f && f->maxChars > 0 ? d.substring(value, u"1"_s, QString::number(f->maxChars)) : value);
        }
        QString where = u"COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.HB, '') <> '' AND COALESCE(g.JUNICA, 0) = 0 "
                        "AND COALESCE(g.FLAG2, 0) = 0 AND "_s;
        // COALESCE makes an unknown sex count as not male. With a bare comparison a null would
        // make the NOT null as well, and the cow would fall out of the first part.
        const QString calfMale = u"COALESCE(c.POL, '') = 'M'"_s;
        // A male from the mating rule needs no calving; other animals need a last calving of
        // parity 1 or more. Unlike build300, this part has no test on recentDays or on an
        // insemination. In the second part, NOT EXISTS relies on the first insert having run.
        if (first)
            where += u"(%1 OR (c.PARITET >= 1%2))"_s.arg(bull, rules.maleCalves ? u" AND NOT "_s + calfMale : QString());
        else
            where += u"c.PARITET >= 1%1 AND c.DATUM_T >= :from AND c.DATUM_T <= :to "
                     "AND NOT EXISTS (SELECT 1 FROM {ZZIZVOD} z WHERE z.IDG = g.IDG)"_s
                         .arg(rules.maleCalves ? u" AND "_s + calfMale : QString());
        // Begins after the word SELECT, because the first part hands the text to selectLimited and
        // the second puts the word in front itself. The join takes the last calving of any kind
        // for the first part and the last counted one for the second.
        const QString select = u"%1 FROM {GRLA} g "
               "LEFT JOIN %2 c ON c.IDG = g.IDG AND c.N = 1 "
               "%3"
               "LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC LEFT JOIN {GRLA} m ON m.IDG = g.IDM "
               "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA LEFT JOIN {MESTA} p ON p.SH_MESTA = v.SH_MESTA "
               "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID "
               "WHERE %4 %5"_s
                   .arg(values.join(u", "_s), lastCalving(!first),
                        withMatings
                            ? u"LEFT JOIN (SELECT IDG, MAX(DATUM) AS D FROM {PRIPUST} GROUP BY IDG) pm ON pm.IDG = g.IDG "_s
                            : QString(),
                        where, youngestFirst);
        // The limited rows are ordered by the same text as their ROW_NUMBER, so the rows kept are
        // those numbered from 1 up to the limit. With a different order the cut would leave gaps
        // in the numbers.
        out << u"INSERT INTO {ZZIZVOD} (%1) %2"_s.arg(
            names.join(u", "_s), first ? d.selectLimited(select, u":limit"_s) : u"SELECT "_s + select);
    }
    return out;
}

data::Result fill300Table(data::Session &session, const Extract300Period &period, const Extract300Rules &rules, int *rows)
{
    QStringList labels{u"GRLA"_s, u"BIKOVI"_s, u"VLASNICI"_s, u"MESTA"_s, u"HIDOVI"_s, u"Promene"_s, u"ZZIZVOD"_s};
    // PRIPUST is read only by the mating join, so a program that turns bullMatings off can do
    // without that table.
    if (rules.bullMatings)
        labels << u"PRIPUST"_s;
    data::Result r = openTables(session, labels);
    if (!r)
        return r;
    const QStringList statements = statements300(rules, session);
    // The statements depend on each other, so the first failure ends the loop and is returned to
    // the transaction.
    r = data::Transaction::run(session, [&]() -> data::Result {
        for (const QString &sql : statements) {
            data::Statement s(session, sql);
            const QList<std::pair<QString, int>> values{
                {u"limit"_s, period.limit}, {u"from"_s, period.from}, {u"to"_s, period.to}};
            // Binds only the names that occur in the text: the DELETE has none, and the second
            // insert uses :from and :to but not :limit.
            for (const auto &[name, value] : values)
                if (sql.contains(u':' + name))
                    s.bind(name, value);
            if (data::Result e = s.exec(); !e)
                return e;
        }
        return {};
    });
    // The count is taken after the transaction. If the fill fails, `rows` keeps the caller's
    // value; if only the counting fails, it becomes 0 and that error is returned.
    if (r && rows) {
        data::Statement count(session, u"SELECT COUNT(*) FROM {ZZIZVOD}"_s);
        r = count.exec();
        *rows = r && count.next() ? count.value(0).toInt() : 0;
    }
    return r;
}

// Does not call openTables, so the caller has to have opened the tables it reads, including
// Sluzbe, which fill300Table does not open.
QList<ExtractLine> extract300Lines(data::Session &session, data::Result *error)
{
    const data::TableDef *work = session.dictionary().table("ZZIZVOD");
    // Gives the work table's own column, or the replacement expression when the table lacks it.
    // The SELECT thus keeps the same 29 positions for any layout, and the reading below can go by
    // index.
    const auto column = [work](const char *name, const QString &otherwise) {
        return !work || work->fieldIndex(name) >= 0 ? u"z."_s + QLatin1String(name) : otherwise;
    };
    // Without an owner column in the work table, the owner comes from the animal's row in GRLA.
    // The extra join to g is added in just that case, and it stands before the join to VLASNICI,
    // which uses the owner expression.
    const bool ownerInTable = !work || work->fieldIndex("SH_VLASNIKA") >= 0;
    const QString owner = ownerInTable ? u"z.SH_VLASNIKA"_s : u"g.SH_VLASNIKA"_s;
    QList<ExtractLine> out;
    data::Statement s(session, u"SELECT z.IDG, z.IME, z.TETOVIR_GR, z.HB, z.DEOGME, z.DATUM, z.REGISTAR, z.RBSMOTRA, "
                               "z.OTAC, z.IME_BIKA, z.IDBIKA, z.TM, z.HBMAJKE, z.MDEOGME, z.IDM, z.DATUMT, %1, "
                               "z.RASA, z.VLASNIK, %2, z.MESTO, %3, z.HID, z.HIDADRESA, z.HIDMESTO, "
                               "%4, b.KLJUC, o.MATBROJ, %5 FROM {ZZIZVOD} z %6"
                               "LEFT JOIN {BIKOVI} b ON b.HB = z.OTAC "
                               "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = %4 "
                               "LEFT JOIN {MESTA} p ON p.SH_MESTA = v.SH_MESTA "
                               "LEFT JOIN {Sluzbe} o ON o.SH_SLUZBE = p.SH_SLUZBE "
                               "WHERE z.RB <= 300 ORDER BY z.DATUM, z.TETOVIR_GR, z.IDG"_s
                                   .arg(column("DATUMO", u"0"_s), column("ADRESA", u"v.ADRESA"_s), column("BPG", u"v.BPG"_s),
                                        owner, column("POL", u"''"_s),
                                        ownerInTable ? QString() : u"LEFT JOIN {GRLA} g ON g.IDG = z.IDG "_s));
    const data::Result r = s.exec();
    if (error)
        *error = r;
    const auto t = [&s](int i) { return s.value(i).toString().trimmed(); };
    // The indexes follow the SELECT list, with the replaceable columns at 16, 19, 21, 25 and 28.
    while (r && s.next()) {
        ExtractLine l;
        l.id = t(0);
        l.name = t(1);
        l.tattoo = t(2);
        l.number = t(3);
        l.part = t(4);
        l.born = s.value(5).toInt();
        l.calfRegister = t(6);
        l.showNumber = s.value(7).toInt();
        // Both fields take the animal's sire column unchanged, while `sire` below is the readable
        // form.
        l.sireNumber = l.sireCode = t(8);
        l.sireName = t(9);
        l.sireId = t(10);
        // Number, name and identifier in one text, cut to 35 characters: "123", "SAM" and "45"
        // give "123,SAM,ID:45". A long name can therefore push the identifier out.
        l.sire = (t(8) + u","_s + t(9) + u",ID:"_s + t(10)).left(35);
        l.damTattoo = t(11);
        l.damNumber = t(12);
        l.damPart = t(13);
        l.damId = t(14);
        l.lastCalving = s.value(15).toInt();
        l.lastInsemination = s.value(16).toInt();
        l.breed = t(17);
        l.owner = t(18);
        l.address = t(19);
        l.place = t(20);
        l.holding = t(21);
        l.holdingId = t(22);
        l.holdingAddress = t(23);
        l.holdingPlace = t(24);
        l.ownerCode = t(25);
        l.sireKey = s.value(26).toInt();
        l.office = t(27);
        l.sex = t(28);
        out << l;
    }
    return out;
}

// The other side of the boundary at 300 used by extract300Lines. For the two lists to match the
// two parts of the fill, its limit must not exceed 300 and secondFrom must not be below 301.
data::Result subsidyRows(data::Session &session, report::MemoryRowSource &rows)
{
    data::Statement s(session, u"SELECT IDG, DATUMT, ID_TELETA FROM {ZZIZVOD} WHERE RB > 300 "
                               "AND COALESCE(ID_TELETA, '') <> '' ORDER BY IDG"_s);
    data::Result r = s.exec();
    // The list has its own numbers from 1, as cows without a calf's identifier are left out and
    // the order is by identifier; the table's RB would show gaps.
    int number = 0;
    // The names given to the values are those the columns of subsidyList refer to as fields, so a
    // name has to change in both places.
    while (r && s.next())
        rows.append(report::Row{{u"RB"_s, ++number}, {u"IDG"_s, s.value(0)}, {u"DATUMT"_s, s.value(1)},
                                {u"ID_TELETA"_s, s.value(2)}});
    return r;
}

report::ReportDefinition subsidyList(const QString &organisation, const QString &place)
{
    using report::Item;
    report::ColumnReport c;
    c.name = u"IzvodTov"_s;
    c.headerHeight = 27;
    // The box for the column titles starts at 21 and is 6 high, so it ends at 27, the header's
    // height. The dividers at 21, 77 and 138 have to fit the columns' x below: 1, 30, 98 and 144
    // each fall into a field of their own.
    c.header = {Item::text(0, 0, organisation.trimmed().left(64)), Item::text(0, 4, place.trimmed().left(64)),
                Item::text(0, 15, u"IV. SPISAK GRLA ZA KOJE SE OSTVARUJE PRAVO NA PODSTICAJ ZA KRAVE ZA UZGOJ TELADI ZA TOV"_s)
                    .bold(),
                Item::box(0, 21, 194, 6), Item::line(21, 21, 21, 27), Item::line(77, 21, 77, 27),
                Item::line(138, 21, 138, 27)};
    // Puts the titles inside the box, which begins at 21.
    c.titleY = 22;
    c.detailHeight = 6;
    c.columns = {{.title = u"RED.BR."_s, .field = u"RB"_s, .picture = u"@N6"_s, .x = 1, .width = 18},
                 {.title = u"ID BROJ KRAVE"_s, .field = u"IDG"_s, .picture = u"@s14"_s, .x = 30},
                 {.title = u"DATUM ROĐENJA/TELENJA"_s, .field = u"DATUMT"_s, .picture = u"@d5b"_s, .x = 98},
                 {.title = u"ID BROJ TELETA"_s, .field = u"ID_TELETA"_s, .picture = u"@s13"_s, .x = 144}};
    c.footer = report::pageNumberFooter(u"Page"_s);
    return c.definition();
}

ui::ResponseCode printSubsidyList(const ui::ProcedureCall &call, const QString &organisation, const QString &place)
{
    // Filled completely before the report starts, so a read error is shown as a message and
    // nothing is printed. An empty list is no error and still goes to the report.
    report::MemoryRowSource rows;
    if (data::Result r = subsidyRows(*call.session, rows); !r) {
        ui::MessageBox::show(r.text(), QStringLiteral("IzvodTov"), ui::MessageIcon::Error);
        return ui::ResponseCode::Cancelled;
    }
    const report::ReportDefinition def = subsidyList(organisation, place);
    report::RecordProcessor processor(rows);
    report::ReportController controller(def, processor);
    report::ReportRequest request;
    return reportui::runReport(controller, request, call.caller);
}

} // namespace common::extracts
