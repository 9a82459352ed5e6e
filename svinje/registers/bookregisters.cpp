/*
 * Gives the records of a register their running numbers within a book and livestock year, and
 * keeps the book's own row (year, last number, closing day) in step. Table and column names come
 * from the profile and the NumberedRegister and are set into the SQL, while values are bound.
 * assignOwnBooks first puts unnumbered records into books; closeByWalk or closeBySet then number
 * those of a period through numberSpan, and clearNumbers sets numbers back to 0. A number of 0 or
 * null means "not numbered" throughout. Each of these runs checks its roles before its transaction
 * and returns failures in its outcome.
 */
#include "bookregisters.h"

#include "common/birthregister/registersql.h"

#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace svinje {

namespace br = common::birthregister;

namespace {

using br::internal::failed;
using br::internal::lockBook;
using br::internal::lockRegister;
using br::internal::openTables;
using br::internal::refreshStatistics;
using br::internal::requireRoles;

// Bounds the search in firstNumber only: a record numbered 100000 is passed over there, so it does
// not push the next number to 100001.
constexpr qint32 kHighestNumber = 99999;

// The roles every numbering reads, and its tables opened.
data::Result prepare(data::Session &session, const br::RegisterProfile &profile, const NumberedRegister &r)
{
    const br::BookRoles &k = profile.tables.books;
    // The key is a list, so it is checked apart from the single roles below. With an empty one
    // numberSpan would join its numbered rows on nothing and end its UPDATE in a bare WHERE.
    if (r.key.isEmpty())
        return data::Error(-1, u"Registar: uloga register.key nije zadata"_s);
    // These roles become table and column names inside SQL text, so they are checked before the
    // first statement is built from them.
    if (data::Result e = requireRoles({{"register.table", r.table}, {"register.day", r.day},
                                       {"register.book", r.book}, {"register.year", r.year},
                                       {"register.number", r.number}, {"books.table", k.table},
                                       {"books.code", k.code}, {"books.name", k.name}, {"books.year", k.year},
                                       {"books.number", k.number}, {"books.closedOn", k.closedOn}});
        !e)
        return e;
    return openTables(session, {r.table, k.table});
}

// prepare for a closing or deletion: its failure carries the mark of a step
// before the first ("# "), as the run's own steps carry theirs.
data::Result prepareRun(data::Session &session, const br::RegisterProfile &profile, const NumberedRegister &r)
{
    if (data::Result e = prepare(session, profile, r); !e)
        return failed(e, u"# "_s);
    return {};
}

// A record of the book (a blank book: the records that carry none).
QString ofBook(const NumberedRegister &r)
{
    // A plain comparison would never match a null book, as null equals nothing in SQL, not even
    // the blank text.
    return u"COALESCE(%1, '') = :book"_s.arg(r.book);
}

// The test that keeps out records flagged as out of the register. A null flag counts as in; a
// register without such a column gets "1 = 1", so callers can join the result with AND without a
// special case.
QString inRegister(const NumberedRegister &r)
{
    return r.outOfRegister.isEmpty() ? u"1 = 1"_s : u"COALESCE(%1, 0) = 0"_s.arg(r.outOfRegister);
}

// The records of the book and period a closing numbers.
QString candidates(const NumberedRegister &r)
{
    // Both ends of the period are included. Records that already have a number are left out, so a
    // repeated closing of the same period keeps the numbers given before.
    QString sql = u"%1 AND %2 >= :from AND %2 <= :to AND COALESCE(%3, 0) = 0 AND %4"_s.arg(ofBook(r), r.day, r.number,
                                                                                        inRegister(r));
    // The parentheses keep an OR inside the register's condition from escaping the tests of book,
    // period and number before it.
    if (!r.condition.isEmpty())
        sql += u" AND (%1)"_s.arg(r.condition);
    return sql;
}

// The last day of the livestock year `year`.
qint32 yearEnd(int year, br::YearStart start)
{
    // A year starting on 1 January ends in the same calendar year; otherwise `year` is the one it
    // ends in. With a start of 1 November, 2025 ends on 31 October 2025. This must agree with
    // br::livestockYear: an end before the day asked about would keep the loop of closeByWalk from
    // moving on.
    if (start.month == 1 && start.day == 1)
        return core::dayNumber(year, 12, 31);
    return core::dayNumber(year, start.month, start.day) - 1;
}

// Numbers the candidates from `from` to `to` from base + 1 with `year`, in
// the register's order, in one statement; the count numbered.
data::Result numberSpan(data::Session &session, const NumberedRegister &r, const QString &book, qint32 from,
                        qint32 to, int year, qint32 base, int *rows)
{
    // Day first, then the register's own order, then the key. The key settles ties, which
    // ROW_NUMBER would otherwise break in no fixed order.
    QStringList order{r.day};
    order += r.order;
    order += r.key;
    QStringList picked, joined;
    // Each key column gets an alias by position, K0, K1 and so on, and all of them are joined
    // back, so a key of several columns still meets its own row.
    for (int i = 0; i < r.key.size(); ++i) {
        picked << u"%1 AS K%2"_s.arg(r.key.at(i)).arg(i);
        joined << u"{%1}.%2 = n.K%3"_s.arg(r.table, r.key.at(i)).arg(i);
    }
    // The subquery picks and counts the candidates, and the key join carries each count to its
    // record. With base 7 and three candidates they get 8, 9 and 10; the year is written along
    // with the number.
    const QString sql = u"UPDATE {%1} SET %2 = :base + n.RN, %3 = :year"
                        u" FROM (SELECT %4, ROW_NUMBER() OVER (ORDER BY %5) AS RN FROM {%1} WHERE %6) n WHERE %7"_s
                            .arg(r.table, r.number, r.year, picked.join(u", "_s), order.join(u", "_s), candidates(r),
                                 joined.join(u" AND "_s));
    return data::exec(session, sql,
                      {{u"book"_s, book}, {u"from"_s, from}, {u"to"_s, to}, {u"year"_s, year}, {u"base"_s, base}},
                      rows);
}

// The highest number of the book's records in the register of `year`.
data::Result highest(data::Session &session, const NumberedRegister &r, const QString &book, int year,
                     qint32 *number)
{
    data::Result result;
    // MAX over no records is null, which becomes 0: nothing numbered yet in that year.
    const QVariant v = data::scalar(
        session, u"SELECT MAX(%1) FROM {%2} WHERE %3 AND %4 = :year AND %5"_s.arg(r.number, r.table, ofBook(r), r.year,
                                                                                  inRegister(r)),
        {{u"book"_s, book}, {u"year"_s, year}}, &result);
    *number = v.isNull() ? 0 : v.toInt();
    return result;
}

// Both stay 0 when the book has no record in the register, which closeBySet then treats as a year
// earlier than its own.
struct LastRecord
{
    int year = 0;
    qint32 number = 0;
};

// The book's last record in register order, passing over the records out of
// the register: up to the year `upTo` (0: any year).
data::Result lastRecord(data::Session &session, const NumberedRegister &r, const QString &book, int upTo,
                        LastRecord *last)
{
    *last = {};
    QString where = ofBook(r) + u" AND "_s + inRegister(r);
    if (upTo > 0)
        where += u" AND %1 <= :year"_s.arg(r.year);
    data::Statement st(session, session.dialect().selectLimited(
                                    u"%1, %2 FROM {%3} WHERE %4 ORDER BY %1 DESC, %2 DESC"_s.arg(r.year, r.number,
                                                                                                r.table, where),
                                    1));
    st.bind(u"book"_s, book);
    // The parameter is bound only when the clause that names it was added above.
    if (upTo > 0)
        st.bind(u"year"_s, upTo);
    if (data::Result e = st.exec(); !e)
        return e;
    if (st.next())
        *last = {st.value(0).toInt(), st.value(1).toInt()};
    return {};
}

// Writes what it is given without comparing it with the row. Closings pass their values through
// keptInBook first, while clearNumbers sets the row back on purpose.
data::Result writeBookRow(data::Session &session, const br::BookRoles &k, const QString &book, int year, qint32 number,
                          qint32 day)
{
    return data::exec(session,
                      u"UPDATE {%1} SET %2 = :year, %3 = :number, %4 = :day WHERE %5 = :book"_s.arg(
                          k.table, k.year, k.number, k.closedOn, k.code),
                      {{u"year"_s, year}, {u"number"_s, number}, {u"day"_s, day}, {u"book"_s, book}});
}

data::Result addBookRow(data::Session &session, const br::BookRoles &k, const QString &book, const QString &name,
                        int year, qint32 number, qint32 day)
{
    return data::exec(session,
                      u"INSERT INTO {%1} (%2, %3, %4, %5, %6) VALUES (:book, :name, :year, :number, :day)"_s.arg(
                          k.table, k.code, k.name, k.year, k.number, k.closedOn),
                      {{u"book"_s, book}, {u"name"_s, name}, {u"year"_s, year}, {u"number"_s, number}, {u"day"_s, day}});
}

// The book's row and register held for this transaction, the register's
// statistics taken for its numbering statements.
data::Result holdNumberedBook(data::Session &session, const br::RegisterProfile &profile, const NumberedRegister &r,
                      const QString &book)
{
    // The book's row comes first, then the register's number column, the same order as in
    // clearNumbers. With the order turned round in one of them, two runs could each hold what the
    // other waits for.
    if (data::Result e = lockBook(session, profile.tables.books, book); !e)
        return e;
    if (data::Result e = lockRegister(session, r.table + u'.' + r.number, book); !e)
        return e;
    return refreshStatistics(session, r.table);
}

// What the book's row takes after a closing gave `year` and `number`: never
// an earlier year than it holds, nor a lower number of its own year, so that
// closing an earlier part of the book's years leaves its last number standing.
std::pair<int, qint32> keptInBook(bool found, const br::Book &book, int year, qint32 number)
{
    // A book at 2025/40 stays so after a closing that gave 2025/12, and moves to 2026/3 after one
    // that gave 2026/3. Without a row there is nothing to protect and the given values stand.
    if (found && (book.year > year || (book.year == year && book.number > number)))
        return {book.year, book.number};
    return {year, number};
}

} // namespace

// Returns false both for a missing book and for a failure; a caller that must tell them apart
// passes `result`. The code is trimmed before the search, and `book` is left untouched unless a
// row is found.
bool readRegisterBook(data::Session &session, const br::RegisterProfile &profile, const QString &code, br::Book *book,
                      data::Result *result)
{
    const br::BookRoles &k = profile.tables.books;
    data::Result r = requireRoles({{"books.table", k.table}, {"books.code", k.code}, {"books.name", k.name},
                                   {"books.year", k.year}, {"books.number", k.number}, {"books.closedOn", k.closedOn}});
    if (r)
        r = openTables(session, {k.table});
    bool found = false;
    if (r) {
        data::Statement st(session, u"SELECT %2, %3, %4, %5, %6 FROM {%1} WHERE %2 = :code"_s.arg(
                                        k.table, k.code, k.name, k.year, k.number, k.closedOn));
        st.bind(u"code"_s, code.trimmed());
        r = st.exec();
        if (r && st.next()) {
            found = true;
            *book = {st.value(0).toString().trimmed(), st.value(1).toString().trimmed(), st.value(2).toInt(),
                     st.value(3).toInt(), st.value(4).toInt()};
        }
    }
    if (result)
        *result = r;
    return found;
}

// Sets the book of unnumbered records in each register: the regional book of the place's service
// for owners without a register of their own, the owner's code for those with one. Numbered
// records keep their book. Services outside 0 to br::kHighestService give no book and are listed
// in skippedServices instead. All registers share one transaction, and the first failure ends it.
OwnBooksOutcome assignOwnBooks(data::Session &session, const br::RegisterProfile &profile, const OwnBookRules &rules,
                               const QList<NumberedRegister> &registers)
{
    OwnBooksOutcome out;
    const br::RegisterTables &t = profile.tables;
    out.result = requireRoles({{"owners.table", t.owners.table}, {"owners.code", t.owners.code},
                               {"owners.place", t.owners.place}, {"places.table", t.places.table},
                               {"places.code", t.places.code}, {"places.service", t.places.service},
                               {"rules.ownRegister", rules.ownRegister}, {"rules.regionalLetter", rules.regionalLetter}});
    QStringList labels{t.owners.table, t.places.table};
    for (const NumberedRegister &r : registers) {
        if (out.result)
            out.result = requireRoles({{"register.table", r.table}, {"register.book", r.book},
                                       {"register.number", r.number}, {"register.owner", r.owner}});
        labels << r.table;
    }
    if (out.result)
        out.result = openTables(session, labels);
    if (!out.result)
        return out;
    const data::Dialect &d = session.dialect();
    const QString service = u"m."_s + t.places.service;
    // The letter and the service in at least two digits: with the letter "R", service 4 gives
    // "R04" and 12 gives "R12".
    const QString code = d.concat({d.cast(u":letter"_s, u"VARCHAR(3)"_s),
                                   u"CASE WHEN %1 < 10 THEN '0' ELSE '' END"_s.arg(service),
                                   d.cast(service, u"VARCHAR(3)"_s)});
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        for (int i = 0; i < registers.size(); ++i) {
            const NumberedRegister &r = registers.at(i);
            // The first register's failures are marked "#A " and "#B ", the second's "#A1 " and
            // "#B1 ".
            const QString suffix = i == 0 ? QString() : QString::number(i);
            // The place of the record's owner that keeps no register of its own.
            const QString regional = u"FROM {%1} m JOIN {%2} v ON v.%3 = m.%4 WHERE v.%5 = {%6}.%7"
                                     u" AND COALESCE(v.%8, 0) = 0"_s
                                         .arg(t.places.table, t.owners.table, t.owners.place, t.places.code,
                                              t.owners.code, r.table, r.owner, rules.ownRegister);
            const QString unnumbered = u"COALESCE(%1, 0) = 0"_s.arg(r.number);
            int rows = 0;
            // The EXISTS repeats the subquery of the SET. Without it, a record whose owner or
            // place is not found, or who has his own register, would have its book overwritten
            // with null.
            if (data::Result e = data::exec(
                    session,
                    u"UPDATE {%1} SET %2 = (SELECT %3 %4) WHERE %5 AND EXISTS (SELECT 1 %4 AND %6 >= 0 AND %6 <= %7)"_s
                        .arg(r.table, r.book, code, regional, unnumbered, service)
                        .arg(br::kHighestService),
                    {{u"letter"_s, rules.regionalLetter}}, &rows);
                !e)
                return failed(e, u"#A%1 "_s.arg(suffix));
            out.assigned += rows;
            rows = 0;
            // Takes only owners whose flag is 1, the update above only those with 0 or null, so no
            // record is counted twice in `assigned`.
            if (data::Result e = data::exec(
                    session,
                    u"UPDATE {%1} SET %2 = (SELECT v.%3 FROM {%4} v WHERE v.%3 = {%1}.%5) WHERE %6"
                    u" AND EXISTS (SELECT 1 FROM {%4} v WHERE v.%3 = {%1}.%5 AND v.%7 = 1)"_s.arg(
                        r.table, r.book, t.owners.code, t.owners.table, r.owner, unnumbered, rules.ownRegister),
                    {}, &rows);
                !e)
                return failed(e, u"#B%1 "_s.arg(suffix));
            out.assigned += rows;
            // Finds the services the first update passed over for their range. A null service
            // fails both comparisons and is not listed. The first arg call fills %1 to %9, and the
            // next two fill the lowest markers left, %10 and %11.
            data::Statement st(session, u"SELECT DISTINCT %1 FROM {%2} p JOIN {%3} v ON v.%4 = p.%5 JOIN {%6} m"
                                        u" ON m.%7 = v.%8 WHERE COALESCE(p.%9, 0) = 0 AND COALESCE(v.%10, 0) = 0"
                                        u" AND (%1 < 0 OR %1 > %11)"_s
                                            .arg(service, r.table, t.owners.table, t.owners.code, r.owner,
                                                 t.places.table, t.places.code, t.owners.place, r.number)
                                            .arg(rules.ownRegister)
                                            .arg(br::kHighestService));
            if (data::Result e = st.exec(); !e)
                return failed(e, u"#A%1 "_s.arg(suffix));
            while (st.next()) {
                if (!out.skippedServices.contains(st.value(0).toInt()))
                    out.skippedServices.append(st.value(0).toInt());
            }
            if (data::Result e = st.readResult(); !e)
                return failed(e, u"#A%1 "_s.arg(suffix));
        }
        return {};
    });
    // Sorted once after all registers are merged, so the list does not depend on their order.
    std::sort(out.skippedServices.begin(), out.skippedServices.end());
    if (!out.result)
        out.assigned = 0;
    return out;
}

// Proposes the number after the highest one the book holds in the livestock year of `from`. Unlike
// lastRecord it also counts records out of the register, so their numbers are not given again. It
// takes no locks itself; closeByWalk calls it again once it holds the book.
FirstNumber firstNumber(data::Session &session, const br::RegisterProfile &profile, const NumberedRegister &r,
                        const QString &book, qint32 from)
{
    FirstNumber out;
    if (out.result = prepare(session, profile, r); !out.result)
        return out;
    const int year = br::livestockYear(from, profile.yearStart);
    data::Statement st(session,
                       session.dialect().selectLimited(
                           u"%1, %2, %3 FROM {%4} WHERE %5 AND %6 = :year AND %1 <= :highest ORDER BY %1 DESC, %2 DESC"_s
                               .arg(r.number, r.day, r.outOfRegister.isEmpty() ? u"0"_s : r.outOfRegister, r.table,
                                    ofBook(r), r.year),
                           1));
    st.bind(u"book"_s, book);
    st.bind(u"year"_s, year);
    st.bind(u"highest"_s, kHighestNumber);
    if (out.result = st.exec(); !out.result)
        return out;
    if (st.next()) {
        const qint32 number = st.value(0).toInt();
        out.number = number + 1;
        // Warns when the record with the highest number lies on or after `from`: with number 41 on
        // 20 March and `from` 1 March, the next is 42 but would go to earlier days. Number 0, as
        // clearNumbers leaves it, and records out of the register raise no warning.
        out.warning = st.value(1).toInt() >= from && number != 0 && st.value(2).toInt() != 1;
    }
    return out;
}

// Numbers a period that may span several livestock years, one span a year, all in one transaction.
// Only the first span uses the caller's first number.
NumberingOutcome closeByWalk(data::Session &session, const br::RegisterProfile &profile, const NumberedRegister &r,
                             const WalkRequest &request)
{
    NumberingOutcome out;
    if (out.result = prepareRun(session, profile, r); !out.result)
        return out;
    const br::BookRoles &k = profile.tables.books;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // In this run "#K " marks failures in holding, reading or writing the book, "#Z " those in
        // finding or giving numbers.
        if (data::Result e = holdNumberedBook(session, profile, r, request.book); !e)
            return failed(e, u"#K "_s);
        // Another closing that gave numbers meanwhile moves the first on.
        const FirstNumber now = firstNumber(session, profile, r, request.book, request.from);
        if (!now.result)
            return failed(now.result, u"#Z "_s);
        // The larger of the two wins: a request for 10 when the book now stands at 13 starts at
        // 13, and a request for 0 starts at 1 at the lowest.
        out.firstNumber = std::max({request.first, qint32(1), now.number});
        out.next = out.firstNumber;
        for (qint32 from = request.from; from <= request.to;) {
            const int year = br::livestockYear(from, profile.yearStart);
            // Cuts the span at the end of the livestock year. With years starting on 1 November,
            // 20 October to 10 November is numbered as 20 to 31 October, then 1 to 10 November.
            const qint32 to = std::min(request.to, yearEnd(year, profile.yearStart));
            if (from != request.from) {
                // A later livestock year runs on from its own highest number,
                // which a closing of its later part may have given already.
                const FirstNumber own = firstNumber(session, profile, r, request.book, from);
                if (!own.result)
                    return failed(own.result, u"#Z "_s);
                out.next = own.number;
            }
            int rows = 0;
            // numberSpan starts at base + 1, hence the number before `next`.
            if (data::Result e = numberSpan(session, r, request.book, from, to, year, out.next - 1, &rows); !e)
                return failed(e, u"#Z "_s);
            if (rows > 0) {
                out.numbered += rows;
                out.next += rows;
                out.year = year;
            }
            from = to + 1;
        }
        br::Book book;
        data::Result read;
        const bool found = readRegisterBook(session, profile, request.book, &book, &read);
        if (!read)
            return failed(read, u"#K "_s);
        data::Result written;
        const auto [year, last] = out.numbered > 0 ? keptInBook(found, book, out.year, out.next - 1)
                                                   : keptInBook(found, book, br::livestockYear(request.from, profile.yearStart),
                                                                out.next - 1);
        // UpdateOrAdd touches the book only if records were numbered; AddOnly creates a missing
        // row with zeros and leaves an existing one alone; Always updates an existing row even
        // when nothing was numbered, but adds none.
        switch (request.write) {
        case BookWrite::UpdateOrAdd:
            if (out.numbered > 0)
                written = found ? writeBookRow(session, k, request.book, year, last, request.to)
                                : addBookRow(session, k, request.book, request.name, year, last, request.to);
            break;
        case BookWrite::AddOnly:
            if (out.numbered > 0 && !found)
                written = addBookRow(session, k, request.book, request.name, 0, 0, 0);
            break;
        case BookWrite::Always:
            if (found)
                written = writeBookRow(session, k, request.book, year, last, request.to);
            break;
        case BookWrite::None:
            break;
        }
        return written ? data::Result() : failed(written, u"#K "_s);
    });
    // The counts gathered before the failing step are dropped, and `next` goes back to the first
    // number.
    if (!out.result) {
        out.numbered = 0;
        out.year = 0;
        out.next = out.firstNumber;
    }
    return out;
}

QString collisionMessage(qint32 next, qint32 last)
{
    return u"NAREDNI:%1 POSLEDNJI:%2 Proverite zašto prvi naredni broj registra je u koliziji sa poslednjim unetim u"
           u" registar?"_s.arg(next)
        .arg(last);
}

// Numbers a period within one livestock year in a single statement, going on from the book's last
// record. A refusal (no book, two years, a collision) returns an empty result before anything is
// written, so callers must look at `refusal` as well as `result`.
SetOutcome closeBySet(data::Session &session, const br::RegisterProfile &profile, const NumberedRegister &r,
                      const SetRequest &request)
{
    SetOutcome out;
    if (out.result = prepareRun(session, profile, r); !out.result) {
        out.refusal = SetRefusal::Failed;
        return out;
    }
    const int year = br::livestockYear(request.from, profile.yearStart);
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        br::Book book;
        data::Result read;
        if (!readRegisterBook(session, profile, request.book, &book, &read)) {
            if (!read)
                return failed(read, u"#K "_s);
            out.refusal = SetRefusal::NoBook;
            return {};
        }
        if (year != br::livestockYear(request.to, profile.yearStart)) {
            out.refusal = SetRefusal::YearsDiffer;
            return {};
        }
        if (data::Result e = holdNumberedBook(session, profile, r, book.code); !e)
            return failed(e, u"#K "_s);
        LastRecord last;
        // With fromTop the last record may belong to a later year than the period. The new numbers
        // then go on in that year: after 2026/12 a period of 2025 gets 2026/13.
        if (data::Result e = lastRecord(session, r, book.code, request.fromTop ? 0 : year, &last); !e)
            return failed(e, u"#Z "_s);
        // No record yet in this livestock year, or none at all: numbering starts again at 1.
        if (last.year < year)
            last = {year, 0};
        // The caller's next number must follow the last one, with 0 read as 1. After a last number
        // of 7 only 8 passes; 9 is refused, with both numbers handed back.
        if (request.checkNext) {
            const qint32 next = request.next == 0 ? 1 : request.next;
            if (next != last.number + 1) {
                out.refusal = SetRefusal::Collision;
                out.windowNext = next;
                out.lastNumber = last.number;
                return {};
            }
        }
        int rows = 0;
        if (data::Result e = numberSpan(session, r, book.code, request.from, request.to, last.year, last.number, &rows);
            !e)
            return failed(e, u"#Z "_s);
        out.numbered = rows;
        // After a last number of 7 and three records, the first is 8 and the next 11. With none
        // numbered the first is 0 and the next stays 8.
        out.firstNumber = rows > 0 ? last.number + 1 : 0;
        out.next = last.number + rows + 1;
        out.year = last.year;
        qint32 top = 0;
        if (data::Result e = highest(session, r, book.code, last.year, &top); !e)
            return failed(e, u"#K "_s);
        const auto [keptYear, keptNumber] = keptInBook(true, book, last.year, top);
        // Written even when no record was numbered, so the closing day still moves to the end of
        // the period.
        if (data::Result e = writeBookRow(session, profile.tables.books, book.code, keptYear, keptNumber, request.to); !e)
            return failed(e, u"#K "_s);
        return {};
    });
    if (!out.result) {
        out.refusal = SetRefusal::Failed;
        out.numbered = 0;
        out.firstNumber = 0;
    }
    return out;
}

// Takes the numbers off the book's records in the period, both ends included, and on request
// resets the book's row. Records flagged as out of the register keep theirs.
ClearOutcome clearNumbers(data::Session &session, const br::RegisterProfile &profile, const NumberedRegister &r,
                          const QString &book, qint32 from, qint32 to, bool resetBook)
{
    ClearOutcome out;
    if (out.result = prepareRun(session, profile, r); !out.result)
        return out;
    const br::BookRoles &k = profile.tables.books;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result e = lockBook(session, k, book); !e)
            return failed(e, u"# "_s);
        if (data::Result e = lockRegister(session, r.table + u'.' + r.number, book); !e)
            return failed(e, u"# "_s);
        // Only the number goes to 0, which makes the record a candidate for the next closing. Its
        // year stays, and a new closing overwrites it.
        if (data::Result e = data::exec(session,
                                        u"UPDATE {%1} SET %2 = 0 WHERE %3 AND %4 >= :from AND %4 <= :to AND %5"_s.arg(
                                            r.table, r.number, ofBook(r), r.day, inRegister(r)),
                                        {{u"book"_s, book}, {u"from"_s, from}, {u"to"_s, to}}, &out.cleared);
            !e)
            return failed(e, u"# "_s);
        if (resetBook) {
            // The book goes back to year 0 and number 0, closed on the day before the cleared
            // period.
            if (data::Result e = writeBookRow(session, k, book, 0, 0, from - 1); !e)
                return failed(e, u"# "_s);
        }
        return {};
    });
    if (!out.result)
        out.cleared = 0;
    return out;
}

} // namespace svinje
