/*
 * Gives a class to the living animals of one place that have none yet, and a score to young stock
 * old enough for it. All candidates, their lactations and young-stock rows are read into memory
 * first; the updates then run in one transaction. An animal with a usable lactation is classed by
 * yield, one with no lactations at all may be classed from her dam, and the rest stay unclassed.
 * The pure rules at the top touch no data, so they can be used apart from the run. The limits,
 * letters, table and column names come from the caller's rules and tables.
 */
#include "families/cattle/shows/classdetermination.h"

#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>

namespace cattle::shows {

namespace {

// Only the first letter counts, after trimming and upper-casing, so " s1" is compared as "S". The
// letter in the rules therefore has to be a capital.
bool dualPurpose(const ClassRules &rules, const QString &breed)
{
    return breed.trimmed().left(1).toUpper() == rules.dualPurposeLetter;
}

} // namespace

// Both ends of a band belong to it, and the first band that holds the milk decides, so overlapping
// bands depend on their order. With a band of 5000 to 5999 and a fat limit of 200, milk 5500 gives
// the high class at fat 200 and the low one at 199. Milk outside all bands gives "III".
QString yieldClass(const ClassRules &rules, const QString &breed, int milk, int fat)
{
    for (const YieldBand &b : dualPurpose(rules, breed) ? rules.dualBands : rules.dairyBands)
        if (milk >= b.milkFrom && milk <= b.milkTo)
            return fat >= b.fatLimit ? b.high : b.low;
    return QStringLiteral("III");
}

// Both sums have to reach their limits; equal is enough, and surplus milk does not make up for
// missing fat.
bool reachesElite(const ClassRules &rules, const QString &breed, int milkSum, int fatSum)
{
    return dualPurpose(rules, breed) ? milkSum >= rules.dualEliteMilk && fatSum >= rules.dualEliteFat
                                     : milkSum >= rules.dairyEliteMilk && fatSum >= rules.dairyEliteFat;
}

// The daughter gets one class below her dam, except that "III" stays "III". Case and outer spaces
// are ignored, so " ia " gives "I". Any other text, an empty one included, returns an empty
// string, which determineClasses takes as no class to write.
QString classFromDam(const QString &damClass)
{
    const QString c = damClass.trimmed().toUpper();
    if (c == QStringLiteral("E"))
        return QStringLiteral("IA");
    if (c == QStringLiteral("IA"))
        return QStringLiteral("I");
    if (c == QStringLiteral("I"))
        return QStringLiteral("II");
    if (c == QStringLiteral("II") || c == QStringLiteral("III"))
        return QStringLiteral("III");
    return QString();
}

namespace {

struct Lactation
{
    int number = 0;
    // The day it closed, compared with the evaluation day in classLactation.
    qint32 day = 0;
    int milk = 0;
    int fat = 0;
};

struct Candidate
{
    QString idg, breed, dam, sire;
    // The number the register holds; the lactation itself may be absent from `lactations`.
    int lastLactation = 0;
    int parity = 0;
    bool heifer = false;
    // True only when the animal names a dam and that dam has a row of her own in the register.
    bool damFound = false;
    QString damClass;
    QList<Lactation> lactations;   // in number order
};

// Book, year and number are what the score's update finds the row by; the birth day serves only
// the age test.
struct Young
{
    qint32 born = 0;
    QString book;
    int year = 0;
    qint64 number = 0;
};

// Returns null when the number is missing. The pointer leads into the candidate's own list, so
// that list must not change while it is in use.
const Lactation *lactationOf(const Candidate &c, int number)
{
    for (const Lactation &l : c.lactations)
        if (l.number == number)
            return &l;
    return nullptr;
}

// The place's living animals without a class, with their lactations and
// their first young-stock row, read in three statements.
data::Result readCandidates(data::Session &session, const ClassTables &tables, const QString &place,
                            QList<Candidate> &list, QHash<QString, Young> &young)
{
    const ClassTables::Animals &a = tables.animals;
    const ClassTables::Lactations &l = tables.lactations;
    const ClassTables::YoungStock &y = tables.youngStock;
    // The braces are already included here, so the statements below insert it as a bare %1 or %2,
    // while the other tables are written as {%1}.
    const QString A = QLatin1Char('{') + a.table + QLatin1Char('}');
    // The living animals of the place without a class, as the register's rows
    // are tested one by one (status, culling day, place, class).
    const QString candidates = QStringLiteral("COALESCE(g.%1, '') <> :culled AND COALESCE(g.%2, 0) = 0 "
                                              "AND COALESCE(g.%3, '') = :place AND COALESCE(g.%4, '') = ''")
                                   .arg(a.status, a.cullingDay, a.place, a.klass);
    // All three statements repeat the same condition, so each needs these two values bound before
    // it runs.
    auto bindCandidates = [&](data::Statement &st) {
        st.bind(QStringLiteral("culled"), tables.culledStatus);
        st.bind(QStringLiteral("place"), place.trimmed());
    };

    // Holds positions in `list` rather than pointers, since appending may move the elements.
    QHash<QString, int> index;
    {
        // The table is joined to itself for the dam's class; the left join keeps animals whose dam
        // has no row. The first arg call fills %1 to %9 in one pass and leaves %10 for the second,
        // which puts in the class column.
        data::Statement st(session, QStringLiteral("SELECT g.%3, g.%4, g.%5, g.%6, g.%7, g.%8, g.%9, m.%3, m.%10 "
                                                   "FROM %1 g LEFT JOIN %1 m ON m.%3 = g.%5 WHERE %2 ORDER BY g.%3")
                                        .arg(A, candidates, a.identifier, a.breed, a.dam, a.sire, a.lastLactation, a.parity,
                                             a.young)
                                        .arg(a.klass));
        bindCandidates(st);
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next()) {
            Candidate c;
            // Kept exactly as read, because it is the key of `index` and of the later updates. Dam
            // and sire are trimmed, as they are compared with the codes for unknown parents.
            c.idg = st.value(0).toString();
            c.breed = st.value(1).toString();
            c.dam = st.value(2).toString().trimmed();
            c.sire = st.value(3).toString().trimmed();
            c.lastLactation = st.value(4).toInt();
            c.parity = st.value(5).toInt();
            c.heifer = st.value(6).toInt() != 0;
            c.damFound = !st.value(7).isNull() && !c.dam.isEmpty();
            c.damClass = st.value(8).toString();
            // Taken before the append, so the size is the position the candidate is about to get.
            index.insert(c.idg, int(list.size()));
            list.append(c);
        }
        // Checked after the loop, so that a failed read is not mistaken for the end of the rows.
        if (data::Result r = st.readResult(); !r)
            return r;
    }
    {
        // Sorting by number within the animal gives the lists their order; classLactation relies
        // on it when it takes the first one.
        data::Statement st(session, QStringLiteral("SELECT z.%4, z.%5, z.%6, z.%7, z.%8 FROM {%1} z "
                                                   "JOIN %2 g ON g.%9 = z.%4 WHERE %3 ORDER BY z.%4, z.%5")
                                        .arg(l.table, A, candidates, l.animal, l.number, l.day, l.milk, l.fat, a.identifier));
        bindCandidates(st);
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next())
            if (const auto it = index.constFind(st.value(0).toString()); it != index.constEnd())
                list[*it].lactations.append({st.value(1).toInt(), st.value(2).toInt(), st.value(3).toInt(), st.value(4).toInt()});
        if (data::Result r = st.readResult(); !r)
            return r;
    }
    {
        data::Statement st(session, QStringLiteral("SELECT p.%4, p.%5, p.%6, p.%7, p.%8 FROM {%1} p "
                                                   "JOIN %2 g ON g.%9 = p.%4 WHERE %3 ORDER BY p.%4, p.%6, p.%7, p.%8")
                                        .arg(y.table, A, candidates, y.animal, y.born, y.book, y.year, y.number, a.identifier));
        bindCandidates(st);
        if (data::Result r = st.exec(); !r)
            return r;
        // Rows come sorted by book, year and number, and only the first per animal is kept: of
        // 2018/9 and 2019/4 in one book, 2018/9 stays.
        while (st.next())
            if (!young.contains(st.value(0).toString()))
                young.insert(st.value(0).toString(),
                             {st.value(1).toInt(), st.value(2).toString(), st.value(3).toInt(), st.value(4).toLongLong()});
        if (data::Result r = st.readResult(); !r)
            return r;
    }
    return {};
}

// The lactation the class is read from: the last one, or the one before when
// the last closed after the evaluation day, or the first when the last is missing.
const Lactation *classLactation(const Candidate &c, qint32 day)
{
    // With last lactation 3 closed on day 500 and evaluation day 400, number 2 is looked up. It
    // goes back one step only. If lactation 1 closed too late, number 0 is sought; when no such
    // row exists the result is null, and the animal is left unclassed.
    int n = c.lastLactation;
    if (const Lactation *last = lactationOf(c, n)) {
        if (last->day > day)
            n = c.lastLactation - 1;
    } else if (!c.lactations.isEmpty()) {
        n = c.lactations.first().number;
    }
    return lactationOf(c, n);
}

// The class the animal's yield in lactation `l` gives her: elite when the first
// three lactations together reach it, "III" under an unknown dam or sire.
QString classOfYield(const ClassRules &rules, const Candidate &c, const Lactation &l)
{
    QString klasa = yieldClass(rules, c.breed, l.milk, l.fat);
    // Only an animal already at "IA" can rise to "E", and only from the required parity on.
    // Lactations missing among the first three simply add nothing to the sums.
    if (klasa == QStringLiteral("IA") && c.parity >= rules.eliteParity) {
        int milk = 0, fat = 0;
        for (const Lactation &each : c.lactations)
            if (each.number >= 1 && each.number <= 3) {
                milk += each.milk;
                fat += each.fat;
            }
        if (reachesElite(rules, c.breed, milk, fat))
            klasa = QStringLiteral("E");
    }
    // Comes last on purpose of order: an unknown parent overrides even "E".
    if (c.dam.toUpper() == rules.unknownDam || c.sire.toUpper() == rules.unknownSire)
        klasa = QStringLiteral("III");
    return klasa;
}

} // namespace

// Checks the names, opens the tables, reads the candidates and then writes. On an early failure
// the counters are still zero and only `result` tells what happened.
ClassRunResult determineClasses(data::Session &session, const QString &place, qint32 day,
                                const std::function<int(int, int)> &random, const ClassRules &rules,
                                const ClassTables &tables, const std::function<void(int, int)> &progress)
{
    ClassRunResult out;
    const ClassTables::Animals &a = tables.animals;
    const ClassTables::Lactations &l = tables.lactations;
    const ClassTables::YoungStock &y = tables.youngStock;
    // Every name that goes into the SQL is listed, together with the culled status, so that an
    // unfilled role stops the run before any statement is built. A column added to the statements
    // belongs here too.
    const QStringList roles{a.table, a.identifier, a.breed, a.dam, a.sire, a.lastLactation, a.parity, a.young, a.klass,
                            a.status, a.cullingDay, a.place, a.showDay, l.table, l.animal, l.number, l.day, l.milk, l.fat,
                            y.table, y.animal, y.born, y.book, y.year, y.number, y.score, y.showDay, tables.culledStatus};
    if (roles.contains(QString())) {
        out.result = data::Error(data::BackEndError, QStringLiteral("The class tables leave a role empty."));
        return out;
    }
    for (const QString &label : {a.table, l.table, y.table}) {
        const data::TableDef *def = session.dictionary().table(label.toLatin1().constData());
        if (!def) {
            out.result = data::Error(data::BackEndError, QStringLiteral("No table %1.").arg(label));
            return out;
        }
        if (data::Result r = session.access(*def).open(); !r) {
            out.result = r;
            return out;
        }
    }
    QList<Candidate> list;
    QHash<QString, Young> young;
    // Reading ends before the first update, so dam classes are those from before the run. A heifer
    // whose dam gets her first class now has an empty damClass here, and can take a class from her
    // only in a later run.
    if (data::Result r = readCandidates(session, tables, place, list, young); !r) {
        out.result = r;
        return out;
    }
    const QString A = QLatin1Char('{') + a.table + QLatin1Char('}');
    out.animals = int(list.size());

    // The counters in `out` grow while the updates run, so after an error they may be above zero;
    // `result` has to be looked at first.
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        data::RepeatedStatement yieldClassed(session, QStringLiteral("UPDATE %1 SET %2 = :klasa, %3 = :day WHERE %4 = :idg")
                                                          .arg(A, a.klass, a.showDay, a.identifier));
        // Unlike the yield class, a class taken from the dam does not write the show day.
        data::RepeatedStatement damClassed(session,
                                           QStringLiteral("UPDATE %1 SET %2 = :klasa WHERE %3 = :idg").arg(A, a.klass, a.identifier));
        data::RepeatedStatement scored(session, QStringLiteral("UPDATE {%1} SET %2 = :o1, %3 = :day "
                                                                   "WHERE %4 = :book AND %5 = :year AND %6 = :number")
                                                        .arg(y.table, y.score, y.showDay, y.book, y.year, y.number));
        int done = 0;
        for (const Candidate &c : list) {
            if (progress)
                progress(++done, int(list.size()));
            // Inside this block `l` is the chosen lactation and hides the table description of the
            // same name; `y` further down does likewise.
            if (const Lactation *l = classLactation(c, day)) {
                const QString klasa = classOfYield(rules, c, *l);
                if (data::Result r = yieldClassed.exec({{QStringLiteral("klasa"), klasa}, {QStringLiteral("day"), day},
                                                        {QStringLiteral("idg"), c.idg}});
                    !r)
                    return r;
                ++out.classed;
                continue;
            }
            if (!c.lactations.isEmpty())
                continue;   // the lactation asked for is missing: left as it is
            // The age must exceed the limit: with 365 days and a birth on day 1000, day 1365 is
            // too early and day 1366 is scored. Scoring does not end the animal's turn, so she can
            // also get a class from her dam below.
            if (const auto y = young.constFind(c.idg); y != young.constEnd() && day - y->born > rules.youngStockDays) {
                // Dividing by 2.0 gives scores in half points: a drawn 12 becomes 6.0 and 13
                // becomes 6.5.
                if (data::Result r = scored.exec({{QStringLiteral("o1"), random(12, 14) / 2.0},
                                                  {QStringLiteral("day"), day},
                                                  {QStringLiteral("book"), y->book},
                                                  {QStringLiteral("year"), y->year},
                                                  {QStringLiteral("number"), y->number}});
                    !r)
                    return r;
                ++out.youngScored;
            }
            // From here on only heifers and animals of parity 1 are considered.
            if (c.parity != 1 && !c.heifer)
                continue;
            const QString klasa = c.damFound ? classFromDam(c.damClass) : QString();
            if (klasa.isEmpty())
                continue;   // the row stays as it was: its class is empty already
            if (data::Result r = damClassed.exec({{QStringLiteral("klasa"), klasa}, {QStringLiteral("idg"), c.idg}}); !r)
                return r;
            ++out.classed;
        }
        return {};
    });
    return out;
}

} // namespace cattle::shows
