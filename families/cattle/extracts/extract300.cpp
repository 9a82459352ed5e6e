/*
 * Picks the animals of the 300 extract in two passes: first the youngest that qualify, up to a
 * limit, then further ones whose calving lies in the period. build300 does this in memory and
 * returns the rows, while fill300Table runs the SQL of statements300 to refill the work table.
 * extract300Lines and subsidyRows read that table back, split at number 300, so it has to be
 * filled before them. The remaining functions lay out, print and list what it holds. Statements
 * are written in the roles of the ExtractProfile, which sql300 turns into the program's tables and
 * columns.
 */
#include "families/cattle/extracts/extract300.h"
#include "families/cattle/extracts/failuretexts.h"
#include "common/extracts/extractrows.h"
#include "common/extracts/extractsql.h"
#include "common/extracts/sqltables.h"
#include "families/cattle/owners/joinedparts.h"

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
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace cattle::extracts {
using namespace ::common::extracts;

namespace {

using core::clipped;

// The statements' aliases: g the animal, m its dam, b its sire, v its owner, p the owner's place,
// o the place's office, h the holding, e a calving, i an insemination, n a mating, z the work table.
common::extracts::Internal::ExtractSql sql300(const ExtractProfile &profile)
{
    common::extracts::Internal::ExtractSql sql(profile);
    // Statements write a column as [alias.role], so an alias has to be bound here before a
    // statement uses it. g and m both stand for the animals, which lets one statement read an
    // animal and its dam side by side.
    for (const auto &[alias, roles] : {std::pair{u"g", u"animals"}, {u"m", u"animals"}, {u"b", u"sires"}, {u"v", u"owners"},
                                       {u"p", u"places"}, {u"o", u"offices"}, {u"h", u"holdings"}, {u"e", u"calvings"},
                                       {u"i", u"inseminations"}, {u"n", u"matings"}, {u"z", u"work300"}})
        sql.alias(QString::fromUtf16(alias), QString::fromUtf16(roles));
    return sql;
}

// "a DESC, b DESC" (`suffix` after each) of the roles' columns that the profile names.
QString namedOrder(const common::extracts::Internal::ExtractSql &sql, const QStringList &roles, const QString &suffix = QString())
{
    // A bar with nothing after it makes an unnamed column come back as empty text, and that role
    // is dropped. Without a row column, for instance, animal, day and row order by the first two
    // alone. At least one role must be named, as callers put the result straight after ORDER BY.
    QStringList named;
    for (const QString &role : roles)
        if (const QString c = sql(u"[%1|]"_s.arg(role)); !c.isEmpty())
            named << c + suffix;
    return named.join(u", "_s);
}

// The joins of the register's tables the profile names: the sire, the dam (always: her
// columns are read), the owner, his place, its office and the holding.
QString registerJoins(const ExtractProfile &p, bool offices)
{
    // The joins build on each other: places are reached through v and offices through p, so a
    // profile naming one has to name the table before it. All are left joins, so an animal without
    // a sire, owner or holding stays in with NULL in those columns. A table that matches twice
    // repeats the animal.
    QString joins;
    if (!p.sires.table.isEmpty())
        joins += u" LEFT JOIN {sires} b ON [b.herdBook] = [g.sire]"_s;
    joins += u" LEFT JOIN {animals} m ON [m.identifier] = [g.dam]"_s;
    if (!p.owners.table.isEmpty())
        joins += u" LEFT JOIN {owners} v ON [v.code] = [g.owner]"_s;
    if (!p.places.table.isEmpty())
        joins += u" LEFT JOIN {places} p ON [p.code] = [v.place]"_s;
    if (offices && !p.offices.table.isEmpty())
        joins += u" LEFT JOIN {offices} o ON [o.code] = [p.office]"_s;
    if (!p.holdings.table.isEmpty())
        joins += u" LEFT JOIN {holdings} h ON [h.owner] = [g.owner] AND [h.holding] = [g.holding]"_s;
    return joins;
}

// Neither culled, nor young, nor left off the extracts, with a herd-book number.
QString onTheExtract(const ExtractProfile &profile, QVariantMap &values)
{
    // The condition's bound values go into `values`, which has to be bound to the statement
    // holding this text. COALESCE makes a NULL young or left-out mark count as not set; a bare
    // comparison with NULL would drop the animal.
    return common::extracts::Internal::notCulled(profile, values)
           + u" AND COALESCE([g.herdBook], '') <> '' AND COALESCE([g.young|0], 0) = 0 AND COALESCE([g.leftOut|0], 0) = 0"_s;
}

// The roles every pass over the register needs. Without a parity every calving counts
// as one that made the animal a mother.
data::Result requireRegister(const ExtractProfile &p)
{
    const ExtractProfile::Events &c = p.calvings;
    // Sires, owners, places, offices, holdings and inseminations are not demanded: the code
    // joining or reading them first tests whether the profile names their table.
    return requireRoles({{"animal table", &p.animals.table}, {"animal identifier", &p.animals.identifier},
                         {"animal's herd-book number", &p.animals.herdBook}, {"calving table", &c.table},
                         {"calving's animal", &c.animal}, {"calving day", &c.day}});
}

data::Result requireWork(const ExtractProfile &p)
{
    // The number tells the two passes apart and the identifier names the animal, so the table can
    // be neither filled nor read without them.
    const ExtractProfile::Work300 &w = p.work300;
    return requireRoles({{"300 extract's work table", &w.table}, {"300 extract's line number", &w.number},
                         {"300 extract's identifier", &w.identifier}});
}

// The field of `table` whose column is `column`; null for none.
const data::FieldDef *fieldOf(const data::TableDef *table, const QString &column)
{
    // A null table and an unknown column both end in null, so callers have one thing to test. The
    // pointer goes into the table's own field array, which lets declare300List turn it back into
    // an index.
    const int i = table ? fieldIndexOf(*table, column) : -1;
    return i >= 0 ? &table->fields[i] : nullptr;
}

// The counted calvings' conditions over alias `e`: an offspring born dead and the marks
// the profile does not count leave a calving out; their values go into `values`.
QString countedCalving(const ExtractProfile &p, QVariantMap &values)
{
    QString out;
    // Each test is written only when the profile has both the column and something to compare it
    // with. lastCalvings applies the same exclusions in memory, so a change to what counts belongs
    // in both.
    if (!p.calvings.offspringStatus.isEmpty() && !p.deadOffspring.isEmpty()) {
        out += u" AND COALESCE([e.offspringStatus], '') <> :x_dead"_s;
        values.insert(u"x_dead"_s, p.deadOffspring);
    }
    if (!p.calvings.mark.isEmpty() && !p.uncountedMarks.isEmpty()) {
        QStringList marks;
        // Two marks give NOT IN (:x_mark0, :x_mark1). Both sides are in upper case, so case does
        // not matter. A NULL mark is turned into empty text, because NULL NOT IN (...) is not true
        // and would lose the calving.
        for (qsizetype i = 0; i < p.uncountedMarks.size(); ++i) {
            marks << u":x_mark%1"_s.arg(i);
            values.insert(u"x_mark%1"_s.arg(i), p.uncountedMarks[i].toUpper());
        }
        out += u" AND UPPER(COALESCE([e.mark], '')) NOT IN (%1)"_s.arg(marks.join(u", "_s));
    }
    return out;
}

// The zeros stand for no calving: looking up an animal that has none yields this default, and its
// parity 0 fails the test for mothers in build300.
struct Calving
{
    qint32 day = 0;
    QString calf;
    int parity = 0;
};

// The last calving of each animal: any (`counted` false) or only those that count in the period's pass.
data::Result lastCalvings(data::Session &session, const ExtractProfile &profile, bool onlyCounted,
                          QHash<QString, Calving> *out)
{
    const ExtractProfile &p = profile;
    const common::extracts::Internal::ExtractSql sql = sql300(profile);
    // The last row read of an animal is its last calving (of one day, the last row).
    data::Statement s(session, sql(u"SELECT [e.animal], [e.day], [e.offspring], [e.parity|1], [e.offspringStatus], "
                                   "[e.mark] FROM {calvings} e WHERE [e.day] >= 1 ORDER BY %1"_s
                                       .arg(namedOrder(sql, {u"e.animal"_s, u"e.day"_s, u"e.row"_s}))));
    if (data::Result r = s.exec(); !r)
        return r;
    // Within an animal the days ascend, so each assignment overwrites an earlier calving and the
    // last one stays. Skipped rows never reach the assignment: with calvings on days 100 and 200,
    // the later one uncounted, the entry keeps day 100 when onlyCounted is set and day 200
    // otherwise.
    while (s.next()) {
        if (onlyCounted) {
            const QString mark = clipped(s.value(5)).toUpper();
            if ((!p.deadOffspring.isEmpty() && clipped(s.value(4)) == p.deadOffspring)
                || (!mark.isEmpty() && p.uncountedMarks.contains(mark, Qt::CaseInsensitive)))
                continue;
        }
        (*out)[clipped(s.value(0))] = {s.value(1).toInt(), clipped(s.value(2)), s.value(3).toInt()};
    }
    // The loop also ends when reading breaks off, so success is known only from this result; on
    // failure the hash may hold just part of the animals.
    return s.readResult();
}

} // namespace

// Checks the roles, opens the tables, reads calvings, inseminations and cows, and then goes over
// the cows twice in memory. Each reading step runs only while `r` holds, and a failure returns an
// empty list. `error` may be null; otherwise it is set on success too.
QList<Extract300Row> build300(data::Session &session, const ExtractProfile &profile, const Extract300Period &period,
                              data::Result *error, const std::function<void(int rows)> &progress)
{
    const ExtractProfile &p = profile;
    QList<Extract300Row> out;
    data::Result r = requireRegister(p);
    if (r)
        r = openTables(session, {p.animals.table, p.sires.table, p.owners.table, p.places.table, p.offices.table,
                                 p.holdings.table, p.inseminations.table, p.calvings.table});
    // The passes ask different questions: the first takes an animal's last calving whatever became
    // of it, the second only the last one that counts.
    QHash<QString, Calving> anyCalving, countedCalving;
    QHash<QString, qint32> inseminations;
    if (r)
        r = lastCalvings(session, p, false, &anyCalving);
    if (r)
        r = lastCalvings(session, p, true, &countedCalving);
    const common::extracts::Internal::ExtractSql sql = sql300(p);
    // Without an insemination table the hash stays empty and every animal reads as day 0, so the
    // first pass then rests on the calving alone.
    if (r && !p.inseminations.table.isEmpty()) {
        data::Statement s(session, sql(u"SELECT [i.animal], MAX([i.day]) FROM {inseminations} i GROUP BY [i.animal]"_s));
        r = s.exec();
        while (r && s.next())
            inseminations.insert(clipped(s.value(0)), s.value(1).toInt());
        if (r)
            r = s.readResult();
    }
    // The cows that can qualify, youngest first (for one birth date the higher identifier first).
    QVariantMap values;
    // Has to come before the bind below, since it puts the condition's values into the map.
    const QString where = onTheExtract(p, values);
    // `build` reads these columns by position, 0 to 34. A column added in the middle shifts all
    // that follow it, and the count of 35 in the copying loop has to change with the list. The
    // last one, [m.identifier], serves only to tell whether the dam's row was found.
    const QString text = sql(u"SELECT [g.identifier], [g.name], [g.tattoo], [g.herdBook], [g.registerNumber], [g.part], "
                             "[g.birth|0], [g.calfRegister], [g.book], [g.registerYear|0], [g.bookNumber|0], "
                             "[g.showNumber|0], [g.sire], [b.name], [b.identifier], [b.centralKey|0], [g.damTattoo], "
                             "[g.dam], [g.formerDam], [g.damHerdBook], [g.damPart], [m.herdBook], [m.registerNumber], "
                             "[m.part], [g.breed], [g.owner], [v.name], [v.address], [v.holdingNumber], [p.name], "
                             "[o.number], [g.holding], [h.address], [h.place], [m.identifier] FROM {animals} g%1 "
                             "WHERE %2 ORDER BY %3"_s
                                 .arg(registerJoins(p, true), where,
                                      namedOrder(sql, {u"g.birth"_s, u"g.identifier"_s}, u" DESC"_s)));
    data::Statement s(session, text);
    s.bind(values);
    if (r)
        r = s.exec();
    // The rows are copied out so that both passes can go over the same cows in the same order.
    QList<QList<QVariant>> cows;
    while (r && s.next()) {
        QList<QVariant> row;
        for (int i = 0; i < 35; ++i)
            row << s.value(i);
        cows << row;
    }
    if (r)
        r = s.readResult();
    if (error)
        *error = r;
    if (!r)
        return out;

    // One work row of either pass.
    const auto build = [&](const QList<QVariant> &v, bool first) {
        Extract300Row w;
        w.id = clipped(v[0]);
        w.name = clipped(v[1]);
        w.tattoo = clipped(v[2]);
        const QString hb = clipped(v[3]);
        // The passes write the number differently. In the second, one that begins with RB in upper
        // or lower case stays as it is and another gets HB: before it, so 123 becomes HB:123 and
        // RB77 stays RB77.
        if (first)
            w.herdBook = herdBookOrRegister(hb, clipped(v[4]));
        else
            w.herdBook = hb.left(2).toUpper() == u"RB"_s ? hb : u"HB:"_s + hb;
        w.part = clipped(v[5]);
        w.born = v[6].toInt();
        w.calfRegister = clipped(v[7]);
        // An animal without a register text gets one made of book, year and number, the number
        // right-aligned in five places: book K, year 2015 and number 42 give "K 2015    42".
        // statements300 lays it out alike in SQL, so a change belongs in both.
        if (w.calfRegister.isEmpty()) {
            // The year in its four places, blank without one, so the number stands where it
            // does on the other extracts.
            const int year = v[9].toInt();
            w.calfRegister = clipped(u"%1 %2 %3"_s.arg(clipped(v[8]), year ? u"%1"_s.arg(year, 4, 10, QChar(u'0')) : u"    "_s)
                                         .arg(v[10].toLongLong(), 5));
        }
        w.showNumber = v[11].toInt();
        w.sire = clipped(v[12]);
        w.sireName = clipped(v[13]);
        w.sireId = clipped(v[14]);
        w.sireKey = v[15].toInt();
        w.damTattoo = clipped(v[16]);
        // A former dam, where one is recorded, takes precedence over the present one.
        w.damId = clipped(v[18]).isEmpty() ? clipped(v[17]) : clipped(v[18]);
        // The number written on the animal itself wins and brings its own part, even an empty one,
        // so number and part never come from different sources. The dam's row is used only when it
        // was found, which a non-NULL [m.identifier] shows; otherwise both stay empty.
        if (!clipped(v[19]).isEmpty()) {
            w.damHerdBook = clipped(v[19]);
            w.damPart = clipped(v[20]);
        } else if (!v[34].isNull()) {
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
        // `holding` takes the owner's holding number, whereas `holdingId` below takes the animal's
        // own holding. extract300Lines keeps the two apart in the same way.
        w.holding = clipped(v[28]);
        w.place = clipped(v[29]);
        w.office = clipped(v[30]);
        w.holdingId = clipped(v[31]);
        w.holdingAddress = clipped(v[32]);
        w.holdingPlace = clipped(v[33]);
        w.lastInsemination = inseminations.value(w.id);
        // An animal missing from the chosen hash gets day 0 and parity 0, and both passes reject
        // it for the parity.
        const Calving c = (first ? anyCalving : countedCalving).value(w.id);
        w.lastCalving = c.day;
        w.calf = c.calf;
        w.parity = c.parity;
        // An insemination from before the last calving is cleared, so a day left here means one
        // made since. Insemination on day 100 and calving on day 400 give 0; one on the calving
        // day itself stays.
        if (w.lastInsemination < w.lastCalving)
            w.lastInsemination = 0;
        return w;
    };

    // Keeps an animal from being numbered twice, whether a join repeated its row or the first pass
    // already took it.
    QSet<QString> taken;
    int number = 1;
    for (const QList<QVariant> &cow : std::as_const(cows)) {
        // The limit counts the rows taken, not the cows looked at: with a limit of 300 the loop
        // stops once 1 to 300 are given out and `number` stands at 301.
        if (number > period.limit)
            break;
        Extract300Row w = build(cow, true);
        if (w.parity < 1 || taken.contains(w.id))
            continue;
        // A cow needs a recent calving or an insemination since. With recentDays 365, a calving
        // 400 days before period.to passes only with such an insemination, while one exactly 365
        // days before passes by itself. period.from plays no part in this pass.
        if (period.to - w.lastCalving > period.recentDays && w.lastInsemination == 0)
            continue;
        w.number = number++;
        taken.insert(w.id);
        out << w;
        if (progress)
            progress(int(out.size()));
    }
    for (const QList<QVariant> &cow : std::as_const(cows)) {
        Extract300Row w = build(cow, false);
        // Both ends of the period belong to it. This pass has no limit, and its numbers go on from
        // the first: after 280 rows it begins with 281, where statements300 begins at the fixed
        // rules.secondFrom.
        if (w.parity < 1 || taken.contains(w.id) || w.lastCalving < period.from || w.lastCalving > period.to)
            continue;
        w.number = number++;
        taken.insert(w.id);
        out << w;
        if (progress)
            progress(int(out.size()));
    }
    return out;
}

namespace {

// A number with the prefix unless it begins with one of `keep` (in upper case).
QString prefixed(const data::Dialect &d, const QString &column, const QString &prefix, const QStringList &keep)
{
    // `prefix` and `keep` enter the SQL as quoted literals without escaping, so they must be fixed
    // words free of quotes. With prefix HB- and the kept words HB and RB, 123 becomes HB-123,
    // while rb77 stays unchanged because only the comparison is in upper case.
    QStringList quoted;
    for (const QString &k : keep)
        quoted << u"'"_s + k + u"'"_s;
    return u"CASE WHEN UPPER(%1) IN (%2) THEN %3 ELSE %4 END"_s.arg(
        d.substring(column, u"1"_s, u"2"_s), quoted.join(u", "_s), column, d.concat({u"'%1'"_s.arg(prefix), column}));
}

// A whole number right-aligned in `width` characters, zeros or blanks before it.
QString padded(const data::Dialect &d, const QString &column, int width, QChar fill)
{
    // Puts `width` fill characters before the digits and cuts `width` characters out, starting
    // just after as many places as there are digits. For 42 in width 5 the joined text has seven
    // characters, and the five from the third on are three blanks and 42. A longer number loses
    // its leading digits: 123456 gives 23456.
    const QString text = u"CAST(COALESCE(%1, 0) AS VARCHAR(11))"_s.arg(column);
    return d.substring(d.concat({u"'%1'"_s.arg(QString(width, fill)), text}), d.length(text) + u" + 1"_s,
                       QString::number(width));
}

// The last dated calving of each animal (the latest row of a day last), or only those that count:
// the animal, the day, the offspring and its sex, the parity, numbered 1 for the last.
QString lastCalving(const ExtractProfile &p, bool counted, QVariantMap &values)
{
    // The row column decides between calvings of one day, the higher row coming first. Numbering
    // starts anew for each animal, so a join on N = 1 adds at most one row per animal. Uncounted
    // calvings are removed before the numbering, which makes 1 the last counted one when `counted`
    // is set.
    const QString rowOrder = p.calvings.row.isEmpty() ? QString() : u", [e.row] DESC"_s;
    return u"(SELECT [e.animal] AS ANIMAL_ID, [e.day] AS EVENT_DAY, [e.offspring] AS OFFSPRING, "
           "[e.offspringSex] AS OFFSPRING_SEX, [e.parity|1] AS PARITY, ROW_NUMBER() OVER (PARTITION BY [e.animal] "
           "ORDER BY [e.day] DESC%1) AS N FROM {calvings} e WHERE [e.day] >= 1%2)"_s
        .arg(rowOrder, counted ? countedCalving(p, values) : QString());
}

} // namespace

// Returns the delete and the two inserts, to be run in that order, because the second insert looks
// in the work table for what the first put there. `boundValues`, which may be null, receives the
// values known here; the caller adds :limit, :from and :to, as fill300Table does.
QStringList statements300(const data::Session &session, const ExtractProfile &profile, const Extract300Rules &rules,
                          QVariantMap *boundValues)
{
    const ExtractProfile &p = profile;
    const ExtractProfile::Work300 &w = p.work300;
    const common::extracts::Internal::ExtractSql sql = sql300(p);
    // With no definition at hand there are no fields to check against, so every column the profile
    // names is written and no text is cut.
    const data::TableDef *work = w.table.isEmpty() ? nullptr : session.dictionary().table(w.table.toLatin1().constData());
    const data::Dialect &d = session.dialect();
    QVariantMap values;
    const QString register_ =
        u"CASE WHEN COALESCE([g.calfRegister], '') <> '' THEN [g.calfRegister] ELSE %1 END"_s.arg(d.concat(
            {u"COALESCE([g.book], '')"_s, u"' '"_s,
             u"CASE WHEN COALESCE([g.registerYear|0], 0) = 0 THEN '    ' ELSE %1 END"_s.arg(
                 padded(d, u"[g.registerYear|0]"_s, 4, u'0')),
             u"' '"_s, padded(d, u"[g.bookNumber|0]"_s, 5, u' ')}));
    const QString male = u"COALESCE([g.sex], '') = :x_male"_s;
    // The value is needed only when a rule compares with it, which is also when fill300Table
    // demands it of the profile.
    if (rules.bullMatings || rules.maleCalves)
        values.insert(u"x_male"_s, p.male);
    // An animal without a birth date is the oldest on every engine.
    const QString youngestFirst = u"ORDER BY COALESCE([g.birth|0], 0) DESC, [g.identifier] DESC"_s;
    QStringList out{sql(u"DELETE FROM {work300}"_s)};
    // The second part numbers from rules.secondFrom: with 301, its first row gets 300 + 1. The
    // readers split the table at 300, so the parts stay apart only if the limit is at most 300 and
    // secondFrom lies above it.
    for (int part = 1; part <= 2; ++part) {
        const bool first = part == 1;
        const QString hasDamNumber = u"COALESCE([g.damHerdBook], '') <> ''"_s;
        // Tries the animal's own entry, then the dam's herd-book number, then her register number.
        // In the first part a dam with no herd-book number and register number 55 gives RB-55, and
        // a register number of "-" gives empty text. The second part takes her herd-book number
        // without a prefix and does not fall back to the register.
        const QString damNumber =
            first ? u"CASE WHEN %1 THEN [g.damHerdBook] WHEN [m.identifier] IS NULL THEN '' "
                    "WHEN COALESCE([m.herdBook], '') <> '' THEN %2 "
                    "WHEN COALESCE([m.registerNumber], '') IN ('', '-') THEN '' ELSE %3 END"_s
                        .arg(hasDamNumber, prefixed(d, u"[m.herdBook]"_s, u"HB-"_s, {u"HB"_s, u"RB"_s}),
                             prefixed(d, u"[m.registerNumber]"_s, u"RB-"_s, {u"RB"_s}))
                  : u"CASE WHEN %1 THEN [g.damHerdBook] ELSE COALESCE([m.herdBook], '') END"_s.arg(hasDamNumber);
        // In the first part the dam's part goes with her herd-book number, so it stays empty when
        // her register number was used instead.
        const QString damPart =
            first ? u"CASE WHEN %1 THEN [g.damPart] WHEN COALESCE([m.herdBook], '') <> '' THEN [m.part] ELSE '' END"_s.arg(
                        hasDamNumber)
                  : u"CASE WHEN %1 THEN [g.damPart] ELSE COALESCE([m.part], '') END"_s.arg(hasDamNumber);
        // Only the first part can take bulls. Their last mating day goes into the calving column
        // and their offspring stays empty. Without the rule, `bull` becomes 1 = 0, which is never
        // true and leaves the OR in the WHERE to the calving test alone.
        const bool withMatings = first && rules.bullMatings;
        const QString bull = withMatings ? male : u"1 = 0"_s;
        // The columns of the work table and their values; a column the program's table lacks is left out.
        const QList<std::pair<const QString *, QString>> columns{
            {&w.number, first ? u"ROW_NUMBER() OVER (%1)"_s.arg(youngestFirst)
                              : u"%1 + ROW_NUMBER() OVER (%2)"_s.arg(rules.secondFrom - 1).arg(youngestFirst)},
            {&w.identifier, u"[g.identifier]"_s}, {&w.name, u"[g.name]"_s}, {&w.tattoo, u"[g.tattoo]"_s},
            {&w.herdBook, first ? prefixed(d, u"[g.herdBook]"_s, u"HB-"_s, {u"HB"_s, u"RB"_s})
                                : prefixed(d, u"[g.herdBook]"_s, u"HB:"_s, {u"RB"_s})},
            {&w.part, u"[g.part]"_s}, {&w.birth, u"[g.birth|0]"_s}, {&w.calfRegister, register_},
            {&w.showNumber, u"[g.showNumber|0]"_s}, {&w.sire, u"[g.sire]"_s}, {&w.sireName, u"[b.name]"_s},
            {&w.sireId, u"[b.identifier]"_s}, {&w.damTattoo, u"[g.damTattoo]"_s},
            {&w.dam, u"CASE WHEN COALESCE([g.formerDam], '') <> '' THEN [g.formerDam] ELSE [g.dam] END"_s},
            {&w.damHerdBook, damNumber}, {&w.damPart, damPart}, {&w.sex, u"[g.sex]"_s},
            {&w.lastCalving, withMatings ? u"CASE WHEN %1 THEN COALESCE(pm.D, 0) ELSE COALESCE(c.EVENT_DAY, 0) END"_s.arg(bull)
                                         : u"COALESCE(c.EVENT_DAY, 0)"_s},
            {&w.offspring, withMatings ? u"CASE WHEN %1 THEN '' ELSE c.OFFSPRING END"_s.arg(bull) : u"c.OFFSPRING"_s},
            {&w.breed, u"[g.breed]"_s}, {&w.owner, u"[g.owner]"_s}, {&w.holdingNumber, u"[v.holdingNumber]"_s},
            {&w.ownerName, u"[v.name]"_s}, {&w.address, u"[v.address]"_s}, {&w.place, u"[p.name]"_s},
            {&w.holding, u"[g.holding]"_s}, {&w.holdingAddress, u"[h.address]"_s}, {&w.holdingPlace, u"[h.place]"_s}};
        // A name and its value are added together or not at all, as the insert pairs them by
        // position. A column drops out when the profile leaves it unnamed or the table's
        // definition lacks it.
        QStringList names, columnValues;
        for (const auto &[name, value] : columns) {
            if (name->isEmpty())
                continue;
            const data::FieldDef *f = fieldOf(work, *name);
            if (work && !f)
                continue;
            names << *name;
            // Texts cut to their column.
            columnValues << (f && f->maxChars > 0 ? d.substring(value, u"1"_s, QString::number(f->maxChars)) : value);
        }
        QString where = onTheExtract(p, values) + u" AND "_s;
        const QString calfMale = u"COALESCE(c.OFFSPRING_SEX, '') = :x_male"_s;
        // For an animal without a calving c.PARITY is NULL and fails the test, so it gets in only
        // as a bull. With maleCalves the parts divide by the sex of the joined calving's
        // offspring: the first refuses males, the second takes nothing else. NOT EXISTS keeps the
        // first part's animals out of the second.
        if (first)
            where += u"(%1 OR (c.PARITY >= 1%2))"_s.arg(bull, rules.maleCalves ? u" AND NOT "_s + calfMale : QString());
        else
            where += u"c.PARITY >= 1%1 AND c.EVENT_DAY >= :from AND c.EVENT_DAY <= :to "
                     "AND NOT EXISTS (SELECT 1 FROM {work300} z WHERE [z.identifier] = [g.identifier])"_s
                         .arg(rules.maleCalves ? u" AND "_s + calfMale : QString());
        // N = 1 stands in the ON and not in the WHERE, so an animal without a calving keeps its
        // row, which a bull may need. Offices are left out of the joins because no inserted column
        // comes from them.
        const QString select = u"%1 FROM {animals} g LEFT JOIN %2 c ON c.ANIMAL_ID = [g.identifier] AND c.N = 1 %3%4 "
                               "WHERE %5 %6"_s
                                   .arg(columnValues.join(u", "_s), lastCalving(p, !first, values),
                                        withMatings ? u"LEFT JOIN (SELECT [n.animal] AS ANIMAL_ID, MAX([n.day]) AS D "
                                                      "FROM {matings} n GROUP BY [n.animal]) pm ON pm.ANIMAL_ID = [g.identifier]"_s
                                                    : QString(),
                                        registerJoins(p, false), where, youngestFirst);
        // selectLimited is handed the select without its leading keyword, which the second part
        // gets here. The select is ordered as ROW_NUMBER counts, so the rows kept in the first
        // part are numbers 1 up to the limit.
        out << sql(u"INSERT INTO {work300} (%1) %2"_s.arg(
            names.join(u", "_s), first ? d.selectLimited(select, u":limit"_s) : u"SELECT "_s + select));
    }
    if (boundValues)
        *boundValues = values;
    return out;
}

data::Result fill300Table(data::Session &session, const ExtractProfile &profile, const Extract300Period &period,
                          const Extract300Rules &rules, int *rows)
{
    const ExtractProfile &p = profile;
    data::Result r = requireWork(p);
    if (r)
        r = requireRegister(p);
    // Each rule that is switched on makes further roles mandatory, and they are checked before the
    // work table is emptied. A profile without matings or offspring sex can still be used with the
    // rules off.
    if (r && (rules.bullMatings || rules.maleCalves))
        r = requireRoles({{"male's sex value", &p.male}});
    if (r && rules.bullMatings)
        r = requireRoles({{"animal's sex", &p.animals.sex}, {"mating table", &p.matings.table},
                          {"mating's animal", &p.matings.animal}, {"mating day", &p.matings.day}});
    if (r && rules.maleCalves)
        r = requireRoles({{"calving offspring's sex", &p.calvings.offspringSex}});
    if (r)
        r = openTables(session, {p.animals.table, p.sires.table, p.owners.table, p.places.table, p.holdings.table,
                                 p.calvings.table, p.work300.table, rules.bullMatings ? p.matings.table : QString()});
    if (!r)
        return r;
    QVariantMap values;
    const QStringList statements = statements300(session, p, rules, &values);
    // :limit is read by the first insert and :from and :to by the second; the one map is bound to
    // all the statements.
    values.insert(u"limit"_s, period.limit);
    values.insert(u"from"_s, period.from);
    values.insert(u"to"_s, period.to);
    // The table is emptied before it is refilled, so the three statements share one transaction;
    // the first error ends the run and becomes the result.
    r = data::Transaction::run(session, [&]() -> data::Result {
        for (const QString &text : statements) {
            data::Statement s(session, text);
            s.bind(values);
            if (data::Result e = s.exec(); !e)
                return e;
        }
        return {};
    });
    // Counts the rows of both parts together. If the fill failed, `*rows` is left as it was; if
    // only the count fails, it becomes 0 and the error is returned.
    if (r && rows) {
        data::Statement count(session, sql300(p)(u"SELECT COUNT(*) FROM {work300}"_s));
        r = count.exec();
        *rows = r && count.next() ? count.value(0).toInt() : 0;
    }
    return r;
}

QList<ExtractLine> extract300Lines(data::Session &session, const ExtractProfile &profile, data::Result *error)
{
    const ExtractProfile &p = profile;
    const ExtractProfile::Work300 &w = p.work300;
    QList<ExtractLine> out;
    data::Result r = requireWork(p);
    if (r)
        r = openTables(session, {w.table, p.sires.table, p.owners.table, p.places.table, p.offices.table,
                                 w.owner.isEmpty() ? p.animals.table : QString()});
    if (!r) {
        if (error)
            *error = r;
        return out;
    }
    const common::extracts::Internal::ExtractSql sql = sql300(p);
    // What the work table lacks comes from the register: the owner from the animal, his address
    // and holding number from the owner.
    const QString owner = w.owner.isEmpty() ? u"[g.owner]"_s : u"[z.owner]"_s;
    // The animal is joined only when the work table has no owner column, since it is needed for
    // nothing but the owner's code. The owner's join below then starts from [g.owner] instead of
    // [z.owner].
    QString joins = w.owner.isEmpty() ? u" LEFT JOIN {animals} g ON [g.identifier] = [z.identifier]"_s : QString();
    if (!p.sires.table.isEmpty())
        joins += u" LEFT JOIN {sires} b ON [b.herdBook] = [z.sire]"_s;
    if (!p.owners.table.isEmpty())
        joins += u" LEFT JOIN {owners} v ON [v.code] = %1"_s.arg(owner);
    if (!p.places.table.isEmpty())
        joins += u" LEFT JOIN {places} p ON [p.code] = [v.place]"_s;
    if (!p.offices.table.isEmpty())
        joins += u" LEFT JOIN {offices} o ON [o.code] = [p.office]"_s;
    // Takes the first part of the table only; subsidyRows reads what lies above 300. Lines come
    // oldest first, the reverse of the order in which they were numbered. As in build300, the
    // fields below are read by position, so the column list and the indices have to change
    // together.
    data::Statement s(session, sql(u"SELECT [z.identifier], [z.name], [z.tattoo], [z.herdBook], [z.part], [z.birth|0], "
                                   "[z.calfRegister], [z.showNumber|0], [z.sire], [z.sireName], [z.sireId], [z.damTattoo], "
                                   "[z.damHerdBook], [z.damPart], [z.dam], [z.lastCalving|0], [z.lastInsemination|0], "
                                   "[z.breed], [z.ownerName], %1, [z.place], %2, [z.holding], [z.holdingAddress], "
                                   "[z.holdingPlace], %3, [b.centralKey|0], [o.number], [z.sex] FROM {work300} z%4 "
                                   "WHERE [z.number] <= 300 ORDER BY %5"_s
                                       .arg(w.address.isEmpty() ? u"[v.address]"_s : u"[z.address]"_s,
                                            w.holdingNumber.isEmpty() ? u"[v.holdingNumber]"_s : u"[z.holdingNumber]"_s,
                                            owner, joins,
                                            namedOrder(sql, {u"z.birth"_s, u"z.tattoo"_s, u"z.identifier"_s}))));
    r = s.exec();
    if (error)
        *error = r;
    const auto t = [&s](int i) { return s.value(i).toString().trimmed(); };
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
        l.sireNumber = l.sireCode = t(8);
        l.sireName = t(9);
        l.sireId = t(10);
        // The identifier is added as ID: and its value only when there is one, and the whole text
        // is cut to 35 characters.
        l.sire = core::joinedPresent({cattle::sireAndName(t(8), t(9)), t(10).isEmpty() ? QString() : u"ID:"_s + t(10)}, {u","_s}).left(35);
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
    // A read cut short gives no lines, as a failed one.
    if (r && !(r = s.readResult())) {
        if (error)
            *error = r;
        out.clear();
    }
    return out;
}

// Reads the animals numbered above 300 that have an offspring recorded, in identifier order.
// `rows` should come in empty: the rows are appended to it, and a read cut short replaces it with
// an empty source.
data::Result subsidyRows(data::Session &session, const ExtractProfile &profile, report::MemoryRowSource &rows)
{
    const ExtractProfile::Work300 &w = profile.work300;
    data::Result r = requireWork(profile);
    if (r)
        r = requireRoles({{"300 extract's calving day", &w.lastCalving}, {"300 extract's offspring", &w.offspring}});
    if (r)
        r = openTables(session, {w.table});
    if (!r)
        return r;
    data::Statement s(session, sql300(profile)(u"SELECT [z.identifier], [z.lastCalving], [z.offspring] FROM {work300} z "
                                               "WHERE [z.number] > 300 AND COALESCE([z.offspring], '') <> '' "
                                               "ORDER BY [z.identifier]"_s));
    r = s.exec();
    int number = 0;
    // The keys are the profile's column names, the same that subsidyList gives its columns as
    // fields. The number is counted anew from 1 and is not the one stored in the table.
    while (r && s.next())
        rows.append(report::Row{{w.number, ++number}, {w.identifier, s.value(0)}, {w.lastCalving, s.value(1)},
                                {w.offspring, s.value(2)}});
    if (r && !(r = s.readResult()))
        rows = report::MemoryRowSource();
    return r;
}

report::ReportDefinition subsidyList(const ExtractProfile &profile, const SubsidyListTexts &texts,
                                     const QString &organisation, const QString &place)
{
    using report::Item;
    const ExtractProfile::Work300 &w = profile.work300;
    report::ColumnReport c;
    c.name = u"IzvodTov"_s;
    c.title = u"ZZIZVOD Report"_s;
    c.headerHeight = 27;
    // The box starts at 21 and is 6 high, so it ends at the header's height of 27 and encloses the
    // captions at 22. Its lines at 21, 77 and 138 run between the columns at 1, 30, 98 and 144, so
    // moving a column means moving its line too.
    c.header = {Item::text(0, 0, organisation.trimmed().left(64)), Item::text(0, 4, place.trimmed().left(64)),
                Item::text(0, 15, texts.title).bold(),
                Item::box(0, 21, 194, 6), Item::line(21, 21, 21, 27), Item::line(77, 21, 77, 27),
                Item::line(138, 21, 138, 27)};
    c.titleY = 22;
    c.detailHeight = 6;
    c.columns = {{.title = u"RED.BR."_s, .field = w.number, .picture = u"@N6"_s, .x = 1, .width = 18},
                 {.title = texts.animal, .field = w.identifier, .picture = texts.animalPicture, .x = 30},
                 {.title = texts.day, .field = w.lastCalving, .picture = u"@d5b"_s, .x = 98},
                 {.title = texts.offspring, .field = w.offspring, .picture = u"@s13"_s, .x = 144}};
    c.footer = report::pageNumberFooter(u"Page"_s);
    return c.definition();
}

// The rows are read in full before the report is set up, so a failed read shows its message and
// returns Cancelled with nothing printed. An empty list is not treated as a failure and still goes
// to the report. call.session must not be null.
ui::ResponseCode printSubsidyList(const ui::ProcedureCall &call, const ExtractProfile &profile,
                                  const SubsidyListTexts &texts, const QString &organisation, const QString &place)
{
    report::MemoryRowSource rows;
    if (data::Result r = subsidyRows(*call.session, profile, rows); !r) {
        ui::MessageBox::show(subsidyListUnread(r), QStringLiteral("IzvodTov"), ui::MessageIcon::Error);
        return ui::ResponseCode::Cancelled;
    }
    const report::ReportDefinition def = subsidyList(profile, texts, organisation, place);
    report::RecordProcessor processor(rows);
    report::ReportController controller(def, processor);
    // The report window, as the print, is named after the work table it reads.
    controller.setProgressTitle(u"Report ZZIZVOD"_s);
    if (texts.document)
        controller.setDocumentInfo(*texts.document);
    report::ReportRequest request;
    return reportui::runReport(controller, request, call.caller);
}

void declare300List(ui::ListDeclaration &d, const ExtractProfile &profile, const List300 &list)
{
    // The keys and fields below are looked up in d.primary, so the caller has to set it before
    // calling.
    Q_ASSERT(d.primary);
    const ExtractProfile::Work300 &w = profile.work300;
    d.title = u"IZVOD 300"_s;
    d.order(u"&1)"_s + list.identifierCaption, d.primary->keyIndex(list.identifierKey.toLatin1().constData()));
    d.order(u"&2) DATUM"_s, d.primary->keyIndex(list.birthKey.toLatin1().constData()));
    // The roles are held as pointers into the profile, so each caption can be matched to the
    // program's own column. One the primary table lacks is skipped, and the others keep their
    // order.
    const std::tuple<QString, const QString *, QString> columns[] = {
        {list.identifierCaption, &w.identifier, list.identifierPicture},
        {u"TETOVIR"_s, &w.tattoo, u"@s13"_s},
        {u"HB"_s, &w.herdBook, u"@s20"_s},
        {u"RASA"_s, &w.breed, u"@s25"_s},
        {u"DATUM"_s, &w.birth, u"@D5"_s},
        {u"BROJ REGISTAR"_s, &w.calfRegister, u"@s20"_s},
        {u"SMOTRA"_s, &w.showNumber, u"@n7B"_s},
        {u"OTAC"_s, &w.sire, u"@s15"_s},
        {u"ID MAJKE"_s, &w.dam, list.damPicture},
        {u"VLASNIK"_s, &w.ownerName, u"@s30"_s}};
    for (const auto &[caption, role, picture] : columns) {
        const data::FieldDef *f = fieldOf(d.primary, *role);
        if (!f)
            continue;
        // The distance from the start of the field array is the field's index: a pointer to the
        // third field gives 2.
        d.column(caption, int(f - d.primary->fields), picture).editable = false;
    }
    d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
    d.showTotals(u"@n-7"_s, QString(), false);
    d.action({.name = u"extract"_s, .text = u"IZVOD"_s, .procedure = u"IspisIzvoda300"_s});
    d.action({.name = u"subsidy"_s, .text = u"&PODSTICAJ TOV"_s, .procedure = u"IzvodTov"_s});
}

} // namespace cattle::extracts
