// The breeders list's work table filled by four statements: the counts and
// the sums of the recent lactations in one grouped pass over the animals, then
// the averages, the percentages and the zeros of owners without a yield.
// Averages and percentages are computed in real arithmetic.

#include "breederslist.h"
#include "statements_p.h"

#include "common/roles/rolemap.h"
#include "platform/data/tabledef.h"
#include "platform/data/dialect.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace common::breeders {

namespace {

// Makes an SQL string literal of the text. Each apostrophe is doubled, so ab'c becomes 'ab''c' and
// does not end the literal early.
QString literal(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(u"'"_s, u"''"_s) + QLatin1Char('\'');
}

// A column's text begins with `start`: compared folded, as the keys are (an
// engine with case-insensitive columns refuses LIKE on them as they are).
QString beginsWith(const data::Dialect &dialect, const QString &column, const QString &start)
{
    // Both texts go in through one arg call, so a percent sign followed by a digit in the first is
    // not taken for a place marker. COALESCE turns a null column into an empty text, which
    // countAnimals relies on when it negates the test.
    return u"%1 LIKE %2"_s.arg(dialect.fold(u"COALESCE(%1, '')"_s.arg(column)), literal(start.toUpper() + u"%"_s));
}

// Builds one INSERT ... SELECT that gives a row per owner, or per owner and breed, and runs it.
data::Result countAnimals(data::Session &session, const BreedersProfile &p, const BreedersRequest &request)
{
    const BreedersAnimals &a = p.animals;
    const BreedersWork &w = p.work;
    // A role the profile leaves empty gets a constant condition. Without `young` every animal is
    // adult (1 = 1) and none is young (1 = 0); without `book` every animal falls under the counts
    // without a book number.
    const QString adult = a.young.isEmpty() ? u"1 = 1"_s : u"COALESCE(g.%1, 0) = 0"_s.arg(a.young);
    const QString young = a.young.isEmpty() ? u"1 = 0"_s : u"g.%1 = 1"_s.arg(a.young);
    const QString withHb = a.book.isEmpty() ? u"1 = 0"_s : u"COALESCE(g.%1, '') <> ''"_s.arg(a.book);
    const QString withoutHb = a.book.isEmpty() ? u"1 = 1"_s : u"COALESCE(g.%1, '') = ''"_s.arg(a.book);
    const data::Dialect &dialect = session.dialect();
    const bool keeping = !p.owners.keeping.isEmpty() && !p.tiedHousing.isEmpty();
    // Both the owner's column and the housing text are needed. If either is empty the condition is
    // 1 = 0, so no animal counts as tied and all count as loose.
    const QString tied = keeping ? beginsWith(dialect, u"v."_s + p.owners.keeping, p.tiedHousing) : u"1 = 0"_s;
    QStringList columns;
    QStringList values;
    // INSERT matches columns to values by position, so an empty role must skip its value together
    // with its column.
    auto add = [&](const QString &column, const QString &value) {
        if (column.isEmpty())
            return;
        columns << column;
        values << value;
    };
    add(w.serial, u"1"_s);
    add(w.owner, u"g."_s + a.owner);
    add(w.adultWithBook, Internal::countWhen(adult + u" AND "_s + withHb));
    add(w.adultWithoutBook, Internal::countWhen(adult + u" AND "_s + withoutHb));
    add(w.youngWithBook, Internal::countWhen(young + u" AND "_s + withHb));
    add(w.youngWithoutBook, Internal::countWhen(young + u" AND "_s + withoutHb));
    add(w.total, u"COUNT(*)"_s);
    const QString breedOf = u"g."_s + a.breed;
    for (const BreedGroup &b : p.breeds) {
        // An empty code adds no condition, so the group counts every breed. With the code AB a
        // prefix group also takes AB1, an exact one does not. Groups may overlap, since each has
        // its own sums.
        const QString of = b.breed.isEmpty() ? QString()
                           : b.prefix        ? u" AND "_s + beginsWith(dialect, breedOf, b.breed)
                                             : u" AND %1 = %2"_s.arg(breedOf, literal(b.breed));
        add(b.adultColumn, Internal::countWhen(adult + of));
        add(b.youngColumn, Internal::countWhen(young + of));
    }
    for (const QString &column : p.zeroColumns)
        add(column, u"0"_s);
    // Loose is the negation of tied, not a text of its own. An animal whose owner has no way of
    // keeping entered lands here, and loose and tied add up to the total.
    add(w.loose, Internal::countWhen(u"NOT ("_s + tied + u")"_s));
    add(w.tied, Internal::countWhen(tied));
    add(w.allAnimals, u"COUNT(*)"_s);
    const BreedersLactations &l = p.lactations;
    const bool yields = !l.table.isEmpty();
    // Without a lactation table the alias z is not in the statement, so the sums that refer to it
    // must give way to a constant 0.
    auto yield = [yields](const QString &sum) { return yields ? sum : u"0"_s; };
    // Written as 0 for now: the average needs the finished sums, so fillBreedersList computes it
    // in a later statement, and the two percentages after it.
    add(w.averageYield, u"0"_s);
    add(w.yield, yield(u"COALESCE(SUM(z.LIT), 0)"_s));
    add(w.lactations, yield(u"COALESCE(SUM(z.N), 0)"_s));
    add(w.withRegister, a.registerMark.isEmpty()
                            ? u"0"_s
                            : Internal::countWhen(withoutHb + u" AND COALESCE(g.%1, '') <> ''"_s.arg(a.registerMark)));
    add(w.fat, yield(u"COALESCE(SUM(z.MM), 0)"_s));
    add(w.protein, yield(u"COALESCE(SUM(z.PRO), 0)"_s));
    add(w.fatPercent, u"0"_s);
    add(w.proteinPercent, u"0"_s);
    const QString breed = request.breed.trimmed();
    // With a breed column, an empty request is not `together` and groups by breed as well. Without
    // that column, an empty request is `together` and gives one row per owner.
    const bool together = breed.isEmpty() ? w.breed.isEmpty()
                                          : !w.breed.isEmpty() && breed.compare(p.allBreeds, Qt::CaseInsensitive) == 0;
    const bool oneBreed = !breed.isEmpty() && !together;
    QString group = u"g."_s + a.owner;
    if (!w.breed.isEmpty()) {
        columns << w.breed;
        if (together) {
            values << u"''"_s;
        } else {
            // The same expression stands in the SELECT and in the GROUP BY, so animals with a null
            // breed and with an empty one share a row.
            values << u"COALESCE(%1, '')"_s.arg(breedOf);
            group += u", COALESCE(%1, '')"_s.arg(breedOf);
        }
    }
    // Every qualifying lactation counts, also one dated after the report date.
    const QString recent = yields ? u"LEFT JOIN (SELECT %2 AS A, COUNT(*) AS N, SUM(%3) AS LIT, SUM(%4) AS MM, "
                                    "SUM(%5) AS PRO FROM {%1} WHERE %3 >= 1 AND %4 >= 1 AND %5 >= 1 "
                                    "AND %6 > :shortest AND %7 >= :earliest GROUP BY %2) z ON z.A = g.%8 "_s
                                      .arg(l.table, l.animal, l.milk, l.fat, l.protein, l.days, l.day, a.identifier)
                                  : QString();
    // The lactations are grouped per animal before the join, so several lactations do not multiply
    // an animal in COUNT(*). The left join keeps animals without a lactation, whose nulls the sums
    // ignore. An animal whose owner has no row in the owner table is left out.
    QString sql = u"INSERT INTO {%1} (%2) SELECT %3 FROM {%4} g "
                  "JOIN {%5} v ON v.%6 = g.%7 %8"
                  "WHERE 1 = 1"_s
                      .arg(w.table, columns.join(u", "_s), values.join(u", "_s), a.table, p.owners.table, p.owners.code,
                           a.owner, recent);
    // COALESCE keeps the animals with a null status. Null compared with the culled value is
    // neither true nor false, and WHERE would drop them.
    if (!a.status.isEmpty())
        sql += u" AND COALESCE(g.%1, '') <> :culled"_s.arg(a.status);
    if (!p.owners.inactive.isEmpty())
        sql += u" AND v.%1 = 0"_s.arg(p.owners.inactive);
    if (oneBreed)
        sql += u" AND %1 = :rasa"_s.arg(breedOf);
    sql += u" GROUP BY "_s + group;
    data::Statement st(session, sql);
    // Each value is bound under the same condition that put its marker into the text. With report
    // date 80000 and recentDays 365, `earliest` is 79635 and a lactation of that very day counts;
    // one of exactly shortestLactation days does not.
    if (yields) {
        st.bind(u"shortest"_s, p.shortestLactation);
        st.bind(u"earliest"_s, request.reportDate - p.recentDays);
    }
    if (!a.status.isEmpty())
        st.bind(u"culled"_s, p.culledStatus);
    if (oneBreed)
        st.bind(u"rasa"_s, breed);
    return st.exec();
}

data::Result update(data::Session &session, const QString &work, const QString &set, const QString &where)
{
    data::Statement st(session, u"UPDATE {%1} SET %2 WHERE %3"_s.arg(work, set, where));
    return st.exec();
}

} // namespace

// Some roles are needed only with others: culledStatus once there is a status column, the
// lactation columns and the animal's identifier once there is a lactation table.
QStringList missingRoles(const BreedersProfile &p)
{
    RoleCheck check;
#define HB_ROLE(member) HERDBOOK_ROLE(p, member)
    check.need({HB_ROLE(work.table), HB_ROLE(work.owner), HB_ROLE(animals.table), HB_ROLE(animals.owner),
             HB_ROLE(animals.breed), HB_ROLE(owners.table), HB_ROLE(owners.code)});
    if (!p.animals.status.isEmpty())
        check.need({HB_ROLE(culledStatus)});
    if (!p.lactations.table.isEmpty())
        check.need({HB_ROLE(animals.identifier), HB_ROLE(lactations.animal), HB_ROLE(lactations.milk), HB_ROLE(lactations.fat),
                 HB_ROLE(lactations.protein), HB_ROLE(lactations.days), HB_ROLE(lactations.day)});
#undef HB_ROLE
    return check.missing;
}

// Runs the steps in a fixed order and returns at the first failure. Mark 'A' also covers what
// precedes the counts: empty roles, making the work table and opening the tables read.
FillOutcome fillBreedersList(data::Session &session, const BreedersProfile &p, const BreedersRequest &request)
{
    // Tested before anything is dropped, so an incomplete profile leaves the earlier work table as
    // it was.
    if (const QStringList missing = missingRoles(p); !missing.isEmpty())
        return {data::Error(data::BackEndError, u"The breeders profile leaves empty: %1."_s.arg(missing.join(u", "_s))), 'A'};
    if (data::Result r = Internal::remakeTable(session, p.work.table); !r)
        return {r, 'A'};
    QStringList read{p.animals.table, p.owners.table};
    if (!p.lactations.table.isEmpty())
        read << p.lactations.table;
    if (data::Result r = Internal::openTables(session, read); !r)
        return {r, 'A'};
    if (data::Result r = countAnimals(session, p, request); !r)
        return {r, 'A'};
    // The averages and percentages, where the work table keeps the yields.
    const BreedersWork &w = p.work;
    // The updates below name all seven columns in their SQL. With one of them empty the filling
    // ends here as a success, and the columns that exist keep their sums.
    const QStringList yieldColumns{w.averageYield, w.yield, w.lactations, w.fat, w.protein, w.fatPercent, w.proteinPercent};
    if (std::any_of(yieldColumns.begin(), yieldColumns.end(), [](const QString &c) { return c.isEmpty(); }))
        return {};
    // Fat and protein change from sums to averages in place, while the yield keeps its sum. Two
    // lactations with yield 12000 and fat 480 give an average of 6000 and fat 240. The condition
    // avoids a division by zero.
    if (data::Result r = update(session, w.table,
                                u"%1 = %2 * 1.0 / %3, %4 = %4 * 1.0 / %3, %5 = %5 * 1.0 / %3"_s.arg(
                                    w.averageYield, w.yield, w.lactations, w.fat, w.protein),
                                u"%1 <> 0"_s.arg(w.lactations));
        !r)
        return {r, 'B'};
    // Reads the averages just stored, so it must come after them: fat 240 and average yield 6000
    // give 240 * 100.0 / 6000 = 4.0 percent.
    if (data::Result r = update(session, w.table,
                                u"%1 = %2 * 100.0 / %3, %4 = %5 * 100.0 / %3"_s.arg(w.fatPercent, w.fat, w.averageYield,
                                                                                    w.proteinPercent, w.protein),
                                u"%1 <> 0"_s.arg(w.averageYield));
        !r)
        return {r, 'C'};
    if (data::Result r = update(session, w.table,
                                u"%1 = 0, %2 = 0, %3 = 0, %4 = 0"_s.arg(w.fatPercent, w.proteinPercent, w.fat, w.protein),
                                u"%1 = 0"_s.arg(w.averageYield));
        !r)
        return {r, 'D'};
    return {};
}

// The driver's text goes in last, so a percent sign with a digit in it is not read as a marker by
// a later arg call.
QString fillFailureText(const FillOutcome &outcome)
{
    return u"%1#%2 %3"_s.arg(outcome.result.code()).arg(QChar::fromLatin1(outcome.step)).arg(outcome.result.text());
}

namespace Internal {

// A condition that is unknown because of a null goes to ELSE and counts as 0, and a group without
// a match sums to 0 instead of null.
QString countWhen(const QString &condition)
{
    return u"SUM(CASE WHEN %1 THEN 1 ELSE 0 END)"_s.arg(condition);
}

// Opening decides the result; a failed drop is passed over. The label must be one the dictionary
// knows, since its entry is dereferenced at once.
data::Result remakeTable(data::Session &session, const QString &label)
{
    data::TableAccess &work = session.access(*session.dictionary().table(label.toLatin1().constData()));
    (void)work.drop();
    if (data::Result r = work.open(); !r)
        return r;
    work.close();
    return {};
}

data::Result openTables(data::Session &session, const QStringList &labels)
{
    const auto unknown = [](const QString &label) { return data::Error(data::TableMissing, u"%1: no such table"_s.arg(label)); };
    // A role left empty names no table: refused as an unknown one.
    if (labels.contains(QString()))
        return unknown(QString());
    return data::checkTableList(session, labels, unknown);
}

} // namespace Internal

} // namespace common::breeders
