/*
 * Builds the SQL batches that complete a birth register and copy its values into the animal
 * register, and runs two passes that fill rows with drawn values. The statement builders touch no
 * database: they return labelled SQL with its bound values, and the caller runs it in list order.
 * The two passes read their rows into memory first, then update them one at a time by row key,
 * collecting refused writes instead of stopping. Two counting queries report the rows the matching
 * statements skip as ambiguous. Small helpers hold the shared conditions, so a count and its
 * update test the same match.
 */
#include "registerbatches.h"

#include "platform/core/clock.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <cmath>
#include <vector>

namespace flock::reviews {

namespace {

using Values = QList<QPair<QString, QVariant>>;

// NULL and 0 both count as not filled in. The alias is needed where a subquery in the same
// statement reads another table that may have a column of the same name.
QString zero(const QString &column, const QString &alias = {})
{
    const QString c = alias.isEmpty() ? column : alias + QLatin1Char('.') + column;
    return QStringLiteral("COALESCE(%1, 0) = 0").arg(c);
}

// A NULL column fails this test just as a 0 does.
QString nonZero(const QString &column)
{
    return QStringLiteral("COALESCE(%1, 0) <> 0").arg(column);
}

QString blank(const QString &column)
{
    return QStringLiteral("COALESCE(%1, '') = ''").arg(column);
}

// A young still alive (none of the gone uses) and born in the period; the
// values are bound as :gone0 ..., :od and :do.
QString aliveInPeriod(const RegisterBatchTables::Births &b, const RegisterBatchRules &rules, Values &values)
{
    // Both ends of the period belong to it. The bounds themselves are not bound here: the caller's
    // list must already hold them from periodValues.
    QStringList where{QStringLiteral("%1 >= :od AND %1 <= :do").arg(b.day)};
    for (int i = 0; i < rules.goneUses.size(); ++i) {
        where << QStringLiteral("COALESCE(%1, '') <> :gone%2").arg(b.use).arg(i);
        // Appends to the caller's list, so that same list has to go with the returned text. Two
        // gone uses give :gone0 and :gone1; with no gone uses only the period condition remains.
        values << qMakePair(QStringLiteral("gone%1").arg(i), QVariant(rules.goneUses.at(i)));
    }
    return where.join(u" AND ");
}

Values periodValues(const BatchPeriod &period)
{
    return {{QStringLiteral("od"), period.from}, {QStringLiteral("do"), period.to}};
}

// Returns the first column of the first row, or -1 when the query fails or gives no row, so a
// caller can tell a failure from a true count of 0.
int count(data::Session &session, const QString &sql, const Values &values)
{
    data::Statement st(session, sql);
    for (const auto &[name, value] : values)
        st.bind(name, value);
    if (!st.exec() || !st.next())
        return -1;
    return st.value(0).toInt();
}

// The sires of the period's rows matched by the owner and the tattoo. A row
// without a sire's tattoo names no sire: it is never matched with a goat of
// its owner that carries no tattoo either.
QString sireMatches(const RegisterBatchTables &t, const QString &what)
{
    const RegisterBatchTables::Animals &a = t.animals;
    const RegisterBatchTables::Births &b = t.births;
    // `what` is an aggregate, so the subquery gives one value however many animals match. With
    // COUNT(*) it tells how many there are; with MAX it gives the value itself, which is
    // unequivocal only when the count is 1. The outer statement must name the birth table p.
    return QStringLiteral("(SELECT %1 FROM {%2} o WHERE o.%3 = p.%4 AND o.%5 = p.%6 AND COALESCE(p.%6, '') <> '')")
        .arg(what, a.table, a.owner, b.owner, a.tattoo, b.sireTattoo);
}

// The birth rows that carry the animal's identifier.
QString ownBirths(const RegisterBatchTables &t, const QString &what)
{
    // The mirror case of sireMatches: here the animal table is the outer one, under the alias o,
    // and the birth rows are the inner ones.
    return QStringLiteral("(SELECT %1 FROM {%2} p WHERE p.%3 = o.%4)")
        .arg(what, t.births.table, t.births.identifier, t.animals.identifier);
}

} // namespace

QList<LabelledStatement> birthScores(const data::Dialect &, const BatchPeriod &period, const RegisterBatchTables &t,
                                     const RegisterBatchRules &rules)
{
    const RegisterBatchTables::Births &b = t.births;
    Values values = periodValues(period);
    values << qMakePair(QStringLiteral("score"), QVariant(rules.score));
    QString where = aliveInPeriod(b, rules, values);
    for (int i = 0; i < rules.untattooed.size(); ++i) {
        where += QStringLiteral(" AND COALESCE(%1, '') <> :untattooed%2").arg(b.tattoo).arg(i);
        values << qMakePair(QStringLiteral("untattooed%1").arg(i), QVariant(rules.untattooed.at(i)));
    }
    // Kept apart from `where` because the weaning score in statement B needs a tattoo whatever the
    // rules say, while the birth score in statement A may do without one. The excluded tattoos
    // stay excluded in both.
    const QString tattooed = where + QStringLiteral(" AND COALESCE(%1, '') <> ''").arg(b.tattoo);
    const QString &atBirth = rules.birthScoreUntattooed ? where : tattooed;
    return {{QStringLiteral("A"),
             QStringLiteral("UPDATE {%1} SET %2 = :score WHERE %3 AND %4").arg(b.table, b.birthScore, zero(b.birthScore), atBirth),
             values},
            {QStringLiteral("B"),
             QStringLiteral("UPDATE {%1} SET %2 = :score WHERE %3 AND %4 AND %5 AND %6")
                 .arg(b.table, b.weaningScore, zero(b.weaningScore), nonZero(b.weaningDay), nonZero(b.weaningWeight), tattooed),
             values}};
}

// The order matters: A gives the weaning score that B then looks for. A weighed young with score 0
// and a blank class gets rules.score from A and, having that score, rules.grade from B in the same
// run. B does not ask for the weights, so a living young that already had this score is classed
// too.
QList<LabelledStatement> classes(const data::Dialect &, const BatchPeriod &period, const RegisterBatchTables &t,
                                 const RegisterBatchRules &rules)
{
    const RegisterBatchTables::Births &b = t.births;
    Values values = periodValues(period);
    // One list serves the three statements, though each names only some of these values.
    values << qMakePair(QStringLiteral("score"), QVariant(rules.score))
           << qMakePair(QStringLiteral("byWeights"), QVariant(rules.birthScoreByWeights))
           << qMakePair(QStringLiteral("grade"), QVariant(rules.grade));
    const QString alive = aliveInPeriod(b, rules, values);
    const QString weighed = nonZero(b.birthWeight) + QStringLiteral(" AND ") + nonZero(b.weight30);
    return {{QStringLiteral("A"),
             QStringLiteral("UPDATE {%1} SET %2 = :score WHERE %3 AND %4 AND %5")
                 .arg(b.table, b.weaningScore, zero(b.weaningScore), weighed, alive),
             values},
            {QStringLiteral("A1"),
             QStringLiteral("UPDATE {%1} SET %2 = :byWeights WHERE %3 AND %4 AND %5")
                 .arg(b.table, b.birthScore, zero(b.birthScore), weighed, alive),
             values},
            {QStringLiteral("B"),
             QStringLiteral("UPDATE {%1} SET %2 = :grade WHERE %3 AND %4 = :score AND %5")
                 .arg(b.table, b.grade, blank(b.grade), b.weaningScore, alive),
             values}};
}

QList<LabelledStatement> weightsFromRegister(const data::Dialect &d, const RegisterBatchTables &t)
{
    const RegisterBatchTables::Animals &a = t.animals;
    const RegisterBatchTables::Births &b = t.births;
    // Pairs each animal column with the birth column it is filled from; marks below runs parallel
    // to it, so both arrays and the loop bound of 4 must change together.
    const std::pair<QString, QString> fields[] = {{a.birthWeight, b.birthWeight},
                                                  {a.weight30, b.weight30},
                                                  {a.weaningWeight, b.weaningWeight},
                                                  {a.weaningDay, b.weaningDay}};
    const QString marks[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    QList<LabelledStatement> out;
    for (int i = 0; i < 4; ++i) {
        const auto &[animal, birth] = fields[i];
        // The count of exactly 1 does two jobs: with no birth row MAX would give NULL, and with
        // several it would mix values of different rows. Each field has its own statement, so an
        // animal with a birth weight but no month's weight gets just the latter.
        out.append({marks[i],
                    d.update(QStringLiteral("{%1}").arg(a.table), QStringLiteral("o"),
                             QStringLiteral("%1 = %2").arg(animal, ownBirths(t, QStringLiteral("MAX(p.%1)").arg(birth))),
                             QStringLiteral("%1 AND %2 = 1").arg(zero(animal, QStringLiteral("o")),
                                                                ownBirths(t, QStringLiteral("COUNT(*)")))),
                    {}, {}, QStringLiteral("%1 #") + marks[i] + QStringLiteral(" %2")});
    }
    return out;
}

// Looks at the number of birth rows alone, so an animal whose weights are all filled in is counted
// as well.
int ambiguousWeights(data::Session &session, const RegisterBatchTables &t)
{
    return count(session, QStringLiteral("SELECT COUNT(*) FROM {%1} o WHERE %2 > 1")
                              .arg(t.animals.table, ownBirths(t, QStringLiteral("COUNT(*)"))),
                 {});
}

// A sire's identifier already in the row is replaced when exactly one animal matches. With no
// match or several the row stays as it was.
QList<LabelledStatement> sireIdentifiers(const data::Dialect &d, const BatchPeriod &period, const RegisterBatchTables &t)
{
    const RegisterBatchTables::Births &b = t.births;
    return {{QString(),
             d.update(QStringLiteral("{%1}").arg(b.table), QStringLiteral("p"),
                      QStringLiteral("%1 = %2").arg(b.sire, sireMatches(t, QStringLiteral("MAX(o.%1)").arg(t.animals.identifier))),
                      QStringLiteral("p.%1 >= :od AND p.%1 <= :do AND %2 = 1").arg(b.day, sireMatches(t, QStringLiteral("COUNT(*)")))),
             periodValues(period), {}, QStringLiteral("%1# %2")}};
}

// Uses the same period and the same match as sireIdentifiers, with > 1 in place of = 1; a change
// to one condition belongs in the other too. Rows with no matching animal at all are not counted.
int ambiguousSires(data::Session &session, const BatchPeriod &period, const RegisterBatchTables &t)
{
    return count(session, QStringLiteral("SELECT COUNT(*) FROM {%1} p WHERE p.%2 >= :od AND p.%2 <= :do AND %3 > 1")
                              .arg(t.births.table, t.births.day, sireMatches(t, QStringLiteral("COUNT(*)"))),
                 periodValues(period));
}

// Covers the whole register, with no period. The condition limits the update to rows that really
// change, so a second run finds nothing; a NULL tattoo compares as unknown and is passed over.
QList<LabelledStatement> alignedTattoos(const RegisterBatchTables &t)
{
    const RegisterBatchTables::Births &b = t.births;
    return {{QString(), QStringLiteral("UPDATE {%1} SET %2 = LTRIM(%2) WHERE %2 <> LTRIM(%2)").arg(b.table, b.tattoo), {}, {},
             QStringLiteral("%2")}};
}

QList<LabelledStatement> parentKeys(const data::Dialect &d, const RegisterBatchTables &t)
{
    const RegisterBatchTables::Animals &a = t.animals;
    const RegisterBatchTables::Births &b = t.births;
    const auto keyOf = [&](const QString &key, const QString &parent) {
        // Shared by the value and the EXISTS test, so both look at the same parent. Without the
        // test, a row whose parent is not in the animal table would have its key set to NULL.
        const QString parentRow = QStringLiteral("FROM {%1} o WHERE o.%2 = p.%3").arg(a.table, a.identifier, parent);
        return d.update(QStringLiteral("{%1}").arg(b.table), QStringLiteral("p"),
                        QStringLiteral("%1 = (SELECT MAX(o.%2) %3)").arg(key, a.key, parentRow),
                        QStringLiteral("%1 AND EXISTS (SELECT 1 %2)").arg(zero(key, QStringLiteral("p")), parentRow));
    };
    return {{QStringLiteral("A"), keyOf(b.damKey, b.dam)}, {QStringLiteral("B"), keyOf(b.sireKey, b.sire)}};
}

namespace {

// `values` holds the selected columns from the third on, so values.at(0) is the third column of
// the SELECT. Changing a column list shifts these indexes in the loops that read them.
struct Row
{
    QVariant key;
    qint32 day = 0;
    QVariantList values;
};

// The rows of `sql` read to the end before anything is written: the key, the
// day and the further columns.
data::Result readRows(data::Session &session, const QString &sql, const Values &values, std::vector<Row> &rows)
{
    // Rows are appended to `rows`, and a NULL day becomes 0. The caller has to test the returned
    // result before using them.
    QVariantMap bound;
    for (const auto &[name, value] : values)
        bound.insert(name, value);
    const data::AllRows read = data::allRows(session, sql, bound);
    for (const QVariantList &row : read.rows)
        rows.push_back(Row{row.value(0), row.value(1).toInt(), row.mid(2)});
    return read.result;
}

QString refusal(const data::Result &r)
{
    return QString::number(r.code()) + QLatin1Char(' ') + r.text();
}

data::Result write(data::Session &session, const QString &sql, const QVariantMap &values)
{
    data::Statement st(session, sql);
    st.bind(values);
    return st.exec();
}

// The first rule listing the type wins, and the match is exact, so the caller trims the type
// first. The pointer leads into `rules` and holds only as long as that object; nullptr means no
// rule covers the type.
const LitterRule *litterOf(const RegisterBatchRules &rules, const QString &type)
{
    for (const LitterRule &l : rules.litters)
        if (l.types.contains(type))
            return &l;
    return nullptr;
}

} // namespace

RowBatchOutcome fillWeaning(data::Session &session, const BatchPeriod &period, const RegisterBatchTables &t,
                            const RegisterBatchRules &rules, core::Clock &clock, const RowStep &step,
                            const std::function<void(int written)> &counted)
{
    const RegisterBatchTables::Births &b = t.births;
    const RegisterBatchTables::Animals &a = t.animals;
    RowBatchOutcome out;
    std::vector<Row> rows;
    // After the key and the day, the row values are: 0 birth weight, 1 type, 2 weaning weight, 3
    // month's weight, 4 weaning score, 5 identifier.
    const QString select = QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8 FROM {%9} ")
                               .arg(b.rowKey, b.day, b.birthWeight, b.type, b.weaningWeight, b.weight30, b.weaningScore,
                                    b.identifier, b.table);
    // Ordering by day first is what lets the loop share a weaning day by remembering just the last
    // multiple birth. Owner and tattoo fix the order in which random numbers are handed out within
    // a day.
    const QString where = QStringLiteral("WHERE %1 >= :od AND %1 <= :do AND %2 AND %3 AND %4 ORDER BY %1, %5, %6")
                              .arg(b.day, nonZero(b.birthWeight), blank(b.defect), zero(b.weaningDay), b.owner, b.tattoo);
    if (out.result = readRows(session, select + where, periodValues(period), rows); !out.result)
        return out;
    const QString writeRow = QStringLiteral("UPDATE {%1} SET %2 = :weaningDay, %3 = :weaningWeight, %4 = :weight30, "
                                            "%5 = :score WHERE %6 = :key")
                                 .arg(b.table, b.weaningDay, b.weaningWeight, b.weight30, b.weaningScore, b.rowKey);
    // Day and weight are decided separately by CASE, so an animal that has one of them keeps it
    // and still receives the other.
    const QString writeAnimal =
        QStringLiteral("UPDATE {%1} SET %2 = CASE WHEN %4 THEN :weaningDay ELSE %2 END, "
                       "%3 = CASE WHEN %5 THEN :weaningWeight ELSE %3 END WHERE %6 = :identifier")
            .arg(a.table, a.weaningDay, a.weaningWeight, zero(a.weaningDay), zero(a.weaningWeight), a.identifier);
    // Read once, so every row is measured against the same day even if the run passes midnight.
    const qint32 today = clock.today();
    // The last multiple birth's day and the weaning day it was given.
    qint32 litterDay = 0, litterWeaning = 0;
    const int total = int(rows.size());
    for (int i = 0; i < total; ++i) {
        const Row &row = rows.at(std::size_t(i));
        // Called before the age test, so progress also advances over rows that are then skipped.
        // The index starts at 0 and the last call reports total - 1.
        if (step)
            step(i, total, row.day);
        // With a weaning age of 60 and today 80100, a birth on 80041 is 59 days old and skipped;
        // one on 80040 is taken.
        if (today - row.day < rules.weaningAge)
            continue;   // too young
        const double birthWeight = row.values.at(0).toDouble();
        double weaningWeight = row.values.at(2).toDouble();
        qint32 weaningDay = 0;
        // A type without a rule draws nothing: its weaning day is written as 0 and its weaning
        // weight stays as read, but the month's weight and the score below are still filled in.
        if (const LitterRule *litter = litterOf(rules, row.values.at(1).toString().trimmed())) {
            // A recorded weight is kept. Otherwise a birth weight of 3.5 and a draw of 14 give
            // 17.5, cut to 17.
            if (weaningWeight == 0)
                weaningWeight = std::trunc(birthWeight + clock.random(litter->from, litter->to));
            if (!litter->multiple) {
                weaningDay = row.day + clock.random(rules.weaningFrom, rules.weaningTo);
            } else {
                // If a multiple birth on day 80000 drew 64, its weaning day is 80064 and the next
                // multiple birth of that day takes 80064 without a new draw. Only the day is
                // compared, so owners and types do not matter, and single births in between leave
                // the remembered pair alone. The test against 0 keeps the starting values from
                // passing for a real pair.
                weaningDay = litterDay == row.day && litterDay != 0 ? litterWeaning
                                                                     : row.day + clock.random(rules.weaningFrom, rules.weaningTo);
                litterDay = row.day;
                litterWeaning = weaningDay;
            }
        }
        // Half the weaning weight, cut to a whole number, where none was recorded: 17 gives 8. It
        // must come after the weaning weight is settled.
        const double weight30 = row.values.at(3).toDouble() == 0 ? std::trunc(weaningWeight / 2) : row.values.at(3).toDouble();
        const int score = row.values.at(4).toInt() == 0 ? rules.score : row.values.at(4).toInt();
        const data::Result written = write(session, writeRow,
                                           {{QStringLiteral("weaningDay"), weaningDay},
                                            {QStringLiteral("weaningWeight"), weaningWeight},
                                            {QStringLiteral("weight30"), weight30},
                                            {QStringLiteral("score"), score},
                                            {QStringLiteral("key"), row.key}});
        // A refused birth row also leaves the animal untouched, so the animal register never takes
        // a drawn value that the birth row did not.
        if (!written) {
            out.refused << refusal(written);
            continue;
        }
        ++out.written;
        if (counted)
            counted(out.written);
        const data::Result animal = write(session, writeAnimal,
                                          {{QStringLiteral("weaningDay"), weaningDay},
                                           {QStringLiteral("weaningWeight"), weaningWeight},
                                           {QStringLiteral("identifier"), row.values.at(5).toString().trimmed()}});
        // The birth row is already written and counted by now; a refusal here adds a message but
        // does not lower the count.
        if (!animal)
            out.refused << refusal(animal);
    }
    return out;
}

RowBatchOutcome fillServiceDays(data::Session &session, const RegisterBatchTables &t, const RegisterBatchRules &rules,
                                core::Clock &clock, const RowStep &step)
{
    const RegisterBatchTables::Births &b = t.births;
    RowBatchOutcome out;
    std::vector<Row> rows;
    // Takes the whole register, with no period. Rows that already have a service day are read too
    // and dropped in the loop, so `step` reports them as well.
    if (out.result = readRows(session,
                              QStringLiteral("SELECT %1, %2, %3 FROM {%4} ORDER BY %2, %5, %6")
                                  .arg(b.rowKey, b.day, b.serviceDay, b.table, b.owner, b.tattoo),
                              {}, rows);
        !out.result)
        return out;
    const QString sql = QStringLiteral("UPDATE {%1} SET %2 = :serviceDay WHERE %3 = :key").arg(b.table, b.serviceDay, b.rowKey);
    const int total = int(rows.size());
    for (int i = 0; i < total; ++i) {
        const Row &row = rows.at(std::size_t(i));
        if (step)
            step(i, total, row.day);
        // A NULL service day reads as 0 and is filled like one.
        if (row.values.at(0).toInt() != 0)
            continue;
        // A birth on day 80000 with a draw of 150 gives service day 79850.
        const qint32 serviceDay = row.day - clock.random(rules.serviceFrom, rules.serviceTo);
        const data::Result r = write(session, sql, {{QStringLiteral("serviceDay"), serviceDay}, {QStringLiteral("key"), row.key}});
        if (r)
            ++out.written;
        else
            out.refused << refusal(r);
    }
    return out;
}

} // namespace flock::reviews
