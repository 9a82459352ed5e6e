/*
 * Numbers the tattoos of birth rows, clears them and carries register data into the animal rows,
 * all through SQL built from the profile's table and column names. An empty name would break that
 * text, so each operation has its roles checked first, then opens its tables, and only then runs a
 * statement. The numbering reads its candidates to the end before it saves them one by one, and
 * its next number moves on only after a row was really written. The other operations leave the
 * choice of rows to the UPDATE itself.
 */
#include "tattoos.h"

#include "registersql.h"

#include "common/roles/rolemap.h"

#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QVector>

namespace common::birthregister {

using internal::failed;
using internal::openTables;

// Ten to the power of the digits, less one: five digits give 100000 - 1 = 99999. Nine digits are
// the most a quint32 can hold; a tenth would wrap the product.
quint32 highestTattoo(const RegisterProfile &profile)
{
    quint32 highest = 1;
    for (int i = 0; i < profile.tattooDigits; ++i)
        highest *= 10;
    return highest - 1;
}

// Pads but does not cut: with five digits 7 becomes 00007, while 123456 stays six characters long.
// The equal width makes the order of tattoos as text agree with their order as numbers.
QString tattooText(const RegisterProfile &profile, quint32 number)
{
    return QStringLiteral("%1").arg(number, profile.tattooDigits, 10, QLatin1Char('0'));
}

namespace {

using internal::assignedBook;
using internal::requireRoles;

// The roles every tattoo run reads of the birth rows.
data::Result requireTattoos(const BirthRoles &b)
{
    if (data::Result r = requireRoles({{"births.table", b.table}, {"births.rowId", b.rowId},
                                       {"births.birthDay", b.birthDay}, {"births.book", b.book},
                                       {"births.tattoo", b.tattoo}});
        !r)
        return r;
    return internal::requireDeadNewborn(b);
}

// " AND <the newborn is not dead>", or nothing where the program keeps no status.
QString bornAlive(const BirthRoles &b)
{
    // The clause brings its own parameter, so a caller binds :dead under this same test and not
    // otherwise.
    if (b.newbornStatus.isEmpty())
        return QString();
    // A null status reads as '' here; a bare <> would be neither true nor false for it, and the
    // row would drop out.
    return QStringLiteral(" AND COALESCE(%1, '') <> :dead").arg(b.newbornStatus);
}

} // namespace

TattooOutcome assignTattoos(data::Session &session, const RegisterProfile &profile, const TattooRequest &request,
                            const std::function<void(int, int)> &step)
{
    TattooOutcome out;
    out.next = request.first;
    const BirthRoles &b = profile.tables.births;
    if (out.result = requireTattoos(b); !out.result)
        return out;
    if (out.result = openTables(session, {b.table}); !out.result)
        return out;
    const QVariantMap dead{{QStringLiteral("dead"), b.deadNewborn}};
    // The candidates are read to the end before the first save, each with
    // what names it to the user should its save be refused.
    QStringList rows;
    QList<UnwrittenBirth> named;
    {
        // A zero birth day is shut out by itself, since a period from 0 would take in the undated
        // rows. All texts go in through one arg call, which does not look for place markers inside
        // what it has inserted.
        data::Statement st(session,
                           QStringLiteral("SELECT %2, %3, %7, %8 FROM {%1} WHERE %3 <> 0 AND %3 >= :from AND %3 <= :to"
                                          "%4 AND COALESCE(%5, '') = ''%6 ORDER BY %3, %2")
                               .arg(b.table, b.rowId, b.birthDay, bornAlive(b), b.tattoo,
                                    request.allBooks ? QString() : QStringLiteral(" AND %1 = :book").arg(assignedBook(b)),
                                    columnOrNull(b.dam), columnOrNull(b.newborn)));
        st.bind(QStringLiteral("from"), request.from);
        st.bind(QStringLiteral("to"), request.to);
        if (!b.newbornStatus.isEmpty())
            st.bind(QStringLiteral("dead"), b.deadNewborn);
        if (!request.allBooks)
            st.bind(QStringLiteral("book"), request.book.trimmed());
        if (out.result = st.exec(); !out.result)
            return out;
        while (st.next()) {
            rows.append(st.value(0).toString());
            named.append({.dam = st.value(2).toString().trimmed(), .newborn = st.value(3).toString().trimmed(),
                          .day = st.value(1).toInt()});
        }
        // The loop also ends when the reading breaks off; unasked, a partial list would be
        // numbered as if it were the whole.
        if (out.result = st.readResult(); !out.result)
            return out;
    }
    const quint32 highest = highestTattoo(profile);
    // Repeats the SELECT's tests on tattoo and status, because another session may have changed
    // the row since it was read. No row matches then and the written count stays 0.
    const QString save = QStringLiteral("UPDATE {%1} SET %3 = :tattoo WHERE %2 = :row AND COALESCE(%3, '') = ''%4")
                             .arg(b.table, b.rowId, b.tattoo, bornAlive(b));
    // The last number needed is first + rows - 1: from 99998 two rows end at 99999 and fit, three
    // would need 100000 and are refused. The sum is taken in 64 bits so that it cannot wrap. The
    // result stays ok on this way out, so a caller has to look at refused as well.
    if (request.allOrNothing && !rows.isEmpty() && quint64(request.first) + quint64(rows.size()) - 1 > highest) {
        out.refused = true;
        return out;
    }
    // Answers ok even when saves were refused: these are recorded in the outcome instead, so that
    // they do not undo the other rows of an enclosing transaction.
    const auto giveAll = [&]() -> data::Result {
        for (int i = 0; i < rows.size(); ++i) {
            if (step)
                step(i, int(rows.size()));
            // Asked only while a row still waits for a number: if the last row takes 99999, the
            // run ends with next at 100000 and exhausted still false.
            if (out.next > highest) {
                out.exhausted = true;
                break;
            }
            QVariantMap values{{QStringLiteral("tattoo"), tattooText(profile, out.next)},
                               {QStringLiteral("row"), rows.at(i)}};
            if (!b.newbornStatus.isEmpty())
                values.insert(dead);
            int written = 0;
            // Inside the run's transaction a failed save goes back to its own
            // savepoint, so the rows before it keep their numbers.
            const data::Result r = request.allOrNothing
                ? data::Transaction::run(session, [&] { return data::exec(session, save, values, &written); })
                : data::exec(session, save, values, &written);
            if (!r) {
                UnwrittenBirth refused = named.at(i);
                refused.error = r.error();
                out.unwritten.append(refused);
            } else if (written > 0) {
                ++out.given;
                ++out.next;
            }
        }
        return {};
    };
    if (!request.allOrNothing) {
        (void)giveAll();
        return out;
    }
    out.result = data::Transaction::run(session, giveAll);
    // giveAll itself reports no failure, so one that arrives here is the transaction's own. The
    // counts would tell of rows that were not kept, so they go back to the start.
    if (!out.result) {
        out.given = 0;
        out.next = request.first;
        out.unwritten.clear();
    }
    return out;
}

data::Result clearTattoos(data::Session &session, const RegisterProfile &profile, quint32 first, qint32 from,
                          qint32 to, int *cleared)
{
    const BirthRoles &b = profile.tables.births;
    if (data::Result r = requireTattoos(b); !r)
        return failed(r, QStringLiteral("# "));
    if (data::Result r = openTables(session, {b.table}); !r)
        return failed(r, QStringLiteral("# "));
    QStringList bookLetters = profile.tattooLetters;
    if (bookLetters.isEmpty()) {
        for (const BookKind &kind : profile.books)
            bookLetters.append(kind.letter);
    }
    QStringList letters;
    // Padded like the given tattoos: as text 00010 comes before 7, but after 00007.
    QVariantMap values{{QStringLiteral("first"), tattooText(profile, first)},
                       {QStringLiteral("from"), from},
                       {QStringLiteral("to"), to}};
    if (!b.newbornStatus.isEmpty())
        values.insert(QStringLiteral("dead"), b.deadNewborn);
    for (int i = 0; i < bookLetters.size(); ++i) {
        letters.append(QStringLiteral(":letter%1").arg(i));
        values.insert(QStringLiteral("letter%1").arg(i), bookLetters.at(i));
    }
    const QString in = letters.join(QStringLiteral(", "));
    const data::Dialect &d = session.dialect();
    QString fromFirst = QStringLiteral("%1 >= :first").arg(b.tattoo);
    if (profile.tattoosAsNumbers) {
        // Digits only: compared as a number; anything else as text.
        values.insert(QStringLiteral("firstNumber"), qint64(first));
        // The cast sits inside a CASE because conditions joined by AND may be evaluated in any
        // order, and casting a text such as X1 fails on PostgreSQL. A stored 9 against a first
        // number of 10 shows the difference: as text 9 comes after 00010 and would be cleared, as
        // a number it is kept.
        fromFirst = QStringLiteral("(CASE WHEN %1"
                                " THEN (CASE WHEN CAST(%2 AS BIGINT) >= :firstNumber THEN 1 ELSE 0 END)"
                                " ELSE (CASE WHEN %2 >= :first THEN 1 ELSE 0 END) END) = 1")
                        .arg(d.digitsOnly(b.tattoo), b.tattoo);
    }
    const auto firstLetter = [&d](const QString &column) {
        return d.substring(QStringLiteral("COALESCE(%1, '')").arg(column), QStringLiteral("1"), QStringLiteral("1"));
    };
    const QString sql = QStringLiteral(
        "UPDATE {%1} SET %7 = '' WHERE %6 >= :from AND %6 <= :to%8"
        " AND COALESCE(%7, '') <> '' AND %3"
        " AND (%4 IN (%2) OR %5 IN (%2))")
                            .arg(b.table, in, fromFirst, firstLetter(b.book), firstLetter(assignedBook(b)), b.birthDay,
                                 b.tattoo, bornAlive(b));
    if (data::Result r = data::exec(session, sql, values, cleared); !r)
        return failed(r, QStringLiteral("# "));
    return {};
}

namespace {

// The failed statements of the copy, each with its mark.
QList<QPair<QString, data::Result>> copyIntoAnimals(data::Session &session, const RegisterProfile &profile,
                                                    const std::function<void(int, int)> &step)
{
    const BirthRoles &b = profile.tables.births;
    const AnimalRoles &a = profile.tables.animals;
    QList<QPair<QString, data::Result>> failures;
    data::Result ready = requireTattoos(b);
    if (ready)
        ready = requireRoles({{"births.newborn", b.newborn}, {"births.registerYear", b.registerYear},
                              {"births.registerNumber", b.registerNumber}, {"animals.table", a.table},
                              {"animals.identifier", a.identifier}, {"animals.book", a.book},
                              {"animals.registerYear", a.registerYear}, {"animals.registerNumber", a.registerNumber},
                              {"animals.tattoo", a.tattoo}});
    if (ready)
        ready = openTables(session, {b.table, a.table});
    if (!ready) {
        failures.append({QStringLiteral("#A "), ready});
        return failures;
    }
    // The hand-typed designation goes along where both tables keep one.
    const bool typed = !b.typedDesignation.isEmpty() && !a.typedDesignation.isEmpty();
    // The newborn's latest birth of those the statement may take.
    const auto latest = [&](const QString &condition) {
        // The condition stands inside the ranking, so births that do not meet it take no rank: if
        // the latest birth has no register number but an earlier one has, the earlier one gets N =
        // 1. One arg call takes at most nine texts, which is why %10 is filled by a second.
        return QStringLiteral("(SELECT %3 AS CALF, %4 AS K, %5 AS G, %6 AS R, %7 AS R2,"
                              " %8 AS T, ROW_NUMBER() OVER (PARTITION BY %3 ORDER BY %9 DESC, %10 DESC) AS N"
                              " FROM {%1} WHERE %9 <> 0 AND COALESCE(%3, '') <> '' AND %2) b")
            .arg(b.table, condition, b.newborn, b.book, b.registerYear, b.registerNumber,
                 typed ? b.typedDesignation : QStringLiteral("''"), b.tattoo, b.birthDay)
            .arg(b.rowId);
    };
    QString numbers = QStringLiteral("%1 = b.K, %2 = b.G, %3 = b.R").arg(a.book, a.registerYear, a.registerNumber);
    if (typed)
        numbers += QStringLiteral(", %1 = b.R2").arg(a.typedDesignation);
    // Each statement ranks under its own condition, so an animal's register number and its tattoo
    // may come from different births. An animal without a matching birth is not joined and keeps
    // what it has.
    const QList<QPair<QString, QString>> statements{
        {QStringLiteral("#A "),
         QStringLiteral("UPDATE {%1} SET %4 FROM %2 WHERE {%1}.%3 = b.CALF AND b.N = 1")
             .arg(a.table, latest(QStringLiteral("COALESCE(%1, 0) <> 0").arg(b.registerNumber)), a.identifier, numbers)},
        {QStringLiteral("#B "),
         QStringLiteral("UPDATE {%1} SET %4 = b.T FROM %2 WHERE {%1}.%3 = b.CALF AND b.N = 1")
             .arg(a.table, latest(QStringLiteral("COALESCE(%1, '') <> ''").arg(b.tattoo)), a.identifier, a.tattoo)}};
    for (int i = 0; i < statements.size(); ++i) {
        if (step)
            step(i, int(statements.size()));
        if (data::Result r = data::exec(session, statements.at(i).second); !r)
            failures.append({statements.at(i).first, r});
    }
    return failures;
}

} // namespace

QList<data::Result> copyRegisterIntoAnimalsResults(data::Session &session, const RegisterProfile &profile,
                                                   const std::function<void(int, int)> &step)
{
    QList<data::Result> results;
    for (const auto &[mark, r] : copyIntoAnimals(session, profile, step))
        results.append(failed(r, mark));
    return results;
}

data::Result settleDamIdentifiers(data::Session &session, const RegisterProfile &profile, int *moved)
{
    const AnimalRoles &a = profile.tables.animals;
    if (data::Result r = requireRoles({{"animals.table", a.table}, {"animals.identifier", a.identifier},
                                       {"animals.dam", a.dam}, {"animals.formerDam", a.formerDam}});
        !r)
        return failed(r, QStringLiteral("# "));
    if (data::Result r = openTables(session, {a.table}); !r)
        return failed(r, QStringLiteral("# "));
    // SQL reads the right-hand sides from the row as it was, so the dam receives the former
    // identifier although the same SET empties it. Without the test for an empty former dam, an
    // animal with an empty identifier would match such rows and their dam would be blanked.
    const QString sql = QStringLiteral(
        "UPDATE {%1} SET %3 = %4, %4 = '' WHERE COALESCE(%4, '') <> ''"
        " AND EXISTS (SELECT 1 FROM {%1} d WHERE d.%2 = {%1}.%4)").arg(a.table, a.identifier, a.dam, a.formerDam);
    if (data::Result r = data::exec(session, sql, {}, moved); !r)
        return failed(r, QStringLiteral("# "));
    return {};
}

} // namespace common::birthregister
