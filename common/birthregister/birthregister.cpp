/*
 * Gives births their place in a numbered register, with SQL built from the table and column names
 * of a RegisterProfile. assignBooks gives births outside the register a book code, closeRegister
 * numbers those of one book and period, and deleteNumbers takes numbers and codes back, after
 * which they must be assigned again. Closing and deletion each lock the book in a transaction,
 * change the birth rows and then copy the highest number found there into the book row, so the
 * births are the source and the book row follows. assignBooks collects its failures and goes on,
 * while the other operations stop at the first.
 */
#include "birthregister.h"

#include "registersql.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace common::birthregister {

// The year carries the number of the calendar year it ends in. With a start on 1 October, 30
// September 2024 belongs to 2024 and 1 October 2024 to 2025.
int livestockYear(qint32 day, YearStart start)
{
    const int year = core::yearOf(day);
    const int month = core::monthOf(day);
    const bool afterStart = month > start.month || (month == start.month && core::dayOfMonth(day) >= start.day);
    // A year that starts on 1 January is the calendar year.
    if (start.month == 1 && start.day == 1)
        return year;
    return afterStart ? year + 1 : year;
}

// Pads the service to two digits: letter A and service 7 give A07. A longer number is not cut, so
// addMissingBooks checks the service against kHighestService before it calls this.
QString bookCode(const QString &letter, int service)
{
    return letter + QStringLiteral("%1").arg(service, 2, 10, QLatin1Char('0'));
}

// The one definition of a birth that may still be assigned or numbered, used by assignment,
// closing and the explanation of an empty closing. NULL counts as empty or 0. A profile without a
// column for typed designations goes without that condition. The columns carry no table name, so
// the condition belongs where the birth table is the one being read or updated.
QString outsideRegister(const BirthRoles &b)
{
    QStringList conditions;
    if (!b.typedDesignation.isEmpty())
        conditions << QStringLiteral("COALESCE(%1, '') = ''").arg(b.typedDesignation);
    conditions << QStringLiteral("COALESCE(%1, 0) = 0").arg(b.registerYear)
               << QStringLiteral("COALESCE(%1, 0) = 0").arg(b.registerNumber);
    return conditions.join(QStringLiteral(" AND "));
}

namespace {

using internal::assignedBook;
using internal::assignments;
using internal::failed;
using internal::lockBook;
using internal::openTables;
using internal::requireRoles;
using internal::startClosing;
using internal::startDeletion;

// The roles every book operation reads: the birth rows' register columns
// and the book table.
data::Result requireRegister(const RegisterTables &t)
{
    const BirthRoles &b = t.births;
    const BookRoles &k = t.books;
    // Pairs the name of a role with the column the profile gives it. The names go into the SQL as
    // text, so an empty one has to be caught before any statement is built.
    return requireRoles({{"births.table", b.table}, {"births.rowId", b.rowId}, {"births.birthDay", b.birthDay},
                         {"births.book", b.book}, {"births.registerYear", b.registerYear},
                         {"births.registerNumber", b.registerNumber}, {"books.table", k.table},
                         {"books.code", k.code}, {"books.name", k.name}, {"books.year", k.year},
                         {"books.number", k.number}, {"books.closedOn", k.closedOn}});
}

// The place of a birth row, as `FROM ... WHERE ...` that gives the place row
// `m`: the place the row keeps, or its owner's where it keeps none.
QString placeOfBirth(const RegisterTables &t)
{
    // The text refers to the birth row of the surrounding statement, so it works only inside a
    // subquery of one over the birth table. Callers rely on the alias m and append further AND
    // conditions, so the WHERE must stay at the end.
    if (!t.births.place.isEmpty())
        return QStringLiteral("FROM {%1} m WHERE m.%2 = {%3}.%4")
            .arg(t.places.table, t.places.code, t.births.table, t.births.place);
    return QStringLiteral("FROM {%1} m JOIN {%2} v ON v.%3 = m.%4 WHERE v.%5 = {%6}.%7")
        .arg(t.places.table, t.owners.table, t.owners.place, t.places.code, t.owners.code, t.births.table,
             t.births.owner);
}

// The book code of a birth row's place, built in SQL exactly as bookCode()
// builds it in the program.
QString placeBookCode(data::Session &session, const RegisterTables &t)
{
    const data::Dialect &d = session.dialect();
    const QString service = QStringLiteral("m.") + t.places.service;
    // The letter stays a parameter, which lets assignBooks use one text for all its steps; the
    // cast gives it a type inside the concatenation. Letter A and service 7 join as A, 0 and 7, as
    // in bookCode.
    return QStringLiteral("(SELECT %1 %2)")
        .arg(d.concat({d.cast(QStringLiteral(":letter"), QStringLiteral("VARCHAR(3)")),
                       QStringLiteral("CASE WHEN %1 < 10 THEN '0' ELSE '' END").arg(service),
                       d.cast(service, QStringLiteral("VARCHAR(3)"))}),
             placeOfBirth(t));
}

// Whether a book of `code` is there; `r` tells a read that failed.
bool bookExists(data::Session &session, const BookRoles &k, const QString &code, data::Result *r)
{
    // Callers must look at `r` before they believe the answer, since a failed read has none to
    // give.
    return data::scalar(session, QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :code").arg(k.table, k.code),
                        {{QStringLiteral("code"), code}}, r)
               .toInt()
           > 0;
}

// A new book of `code` and `name`, open, numbered from nothing.
data::Result insertBook(data::Session &session, const BookRoles &k, const QString &code, const QString &name)
{
    // The zeros stand for no year, no number and no closing day yet; writeBook fills them in.
    return data::exec(session,
                      QStringLiteral("INSERT INTO {%1} (%2, %3, %4, %5, %6) VALUES (:code, :name, 0, 0, 0)")
                          .arg(k.table, k.code, k.name, k.year, k.number, k.closedOn),
                      {{QStringLiteral("code"), code}, {QStringLiteral("name"), name}});
}

// The books of the codes that born births carry, each made once: named by
// its letter's kind and the place of the service its two digits give, a code
// of any other letter without a name; an empty code makes no book.
data::Result addBooksOfBirths(data::Session &session, const RegisterProfile &profile, int *added)
{
    const RegisterTables &t = profile.tables;
    const BookRoles &k = t.books;
    const BirthRoles &b = t.births;
    if (data::Result r = requireRoles({{"births.birthDay", b.birthDay}, {"births.assignedBook", b.assignedBook}}); !r)
        return r;
    // The codes are collected first and the statement ends with this block, so the reads and
    // inserts below do not run while its rows are still open.
    QStringList codes;
    {
        // Births whose day is NULL or 0 are left out by the comparison.
        data::Statement st(session, QStringLiteral("SELECT DISTINCT %1 FROM {%2} WHERE %3 > 0")
                                        .arg(assignedBook(b), b.table, b.birthDay));
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next()) {
            // Trimming and cutting can make two distinct values equal, so DISTINCT alone is not
            // enough and the list is checked again.
            const QString code = st.value(0).toString().trimmed().left(3);
            if (!code.isEmpty() && !codes.contains(code))
                codes.append(code);
        }
        // The loop also ends when a read breaks off; without this check a partial list would pass
        // for the whole.
        if (data::Result r = st.readResult(); !r)
            return r;
    }
    // Sorted, so that the books are created in the same order whatever order the engine returns.
    codes.sort();
    for (const QString &code : codes) {
        data::Result r;
        if (const bool there = bookExists(session, k, code, &r); !r)
            return r;
        else if (there)
            continue;
        QString name;
        // The profile's own kinds go before those that serve for naming alone, and the first that
        // gives a name wins.
        for (const QList<BookKind> *kinds : {&profile.books, &profile.alsoNamed}) {
            for (const BookKind &kind : *kinds) {
                if (!name.isEmpty() || kind.letter != code.left(kind.letter.size()))
                    continue;
                bool numbered = false;
                // For a one-letter kind the code A07 gives "07" and so service 7. If the two
                // characters are no number, no place is looked up and the name is the prefix
                // alone.
                const int service = code.mid(kind.letter.size(), 2).toInt(&numbered);
                QString place;
                if (numbered) {
                    place = data::scalar(session, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :service")
                                                      .arg(t.services.seat, t.services.table, t.services.number),
                                         {{QStringLiteral("service"), service}}, &r)
                                .toString()
                                .trimmed();
                    if (!r)
                        return r;
                }
                // Cut to the width the profile sets for a book's name.
                name = (kind.namePrefix + place).left(profile.bookNameWidth);
            }
        }
        if (r = insertBook(session, k, code, name); !r)
            return r;
        ++*added;
    }
    return {};
}

// Makes one book for each kind at each service: two kinds and three services give up to six. Books
// that exist are left as they are, name included, so a second run adds nothing.
data::Result addMissingBooks(data::Session &session, const RegisterProfile &profile, int *added)
{
    const RegisterTables &t = profile.tables;
    const BookRoles &k = t.books;
    // Read to the end before the inserts start, as in addBooksOfBirths.
    QList<QPair<int, QString>> services;
    {
        data::Statement st(session, QStringLiteral("SELECT %1, %2 FROM {%3} ORDER BY %1")
                                        .arg(t.services.number, t.services.seat, t.services.table));
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next())
            services.append({st.value(0).toInt(), st.value(1).toString().trimmed()});
        if (data::Result r = st.readResult(); !r)
            return r;
    }
    for (const auto &[service, place] : services) {
        // assignBooks puts the same bounds into its statements, so a birth does not get the code
        // of a service that is passed over here. The two must change together.
        if (service < 0 || service > kHighestService)
            continue;
        for (const BookKind &kind : profile.books) {
            const QString code = bookCode(kind.letter, service);
            data::Result r;
            if (const bool there = bookExists(session, k, code, &r); !r)
                return r;
            else if (there)
                continue;
            if (r = insertBook(session, k, code, (kind.namePrefix + place).left(profile.bookNameWidth)); !r)
                return r;
            ++*added;
        }
    }
    return {};
}

// MAX over no rows is NULL and becomes 0, so the first number of a new year or book is 1.
data::Result highestNumber(data::Session &session, const BirthRoles &b, const QString &book, int year,
                           qint32 *highest)
{
    data::Result r;
    const QVariant v = data::scalar(session,
                                    QStringLiteral("SELECT MAX(%1) FROM {%2} WHERE %3 = :year AND %4 = :book")
                                        .arg(b.registerNumber, b.table, b.registerYear, b.book),
                                    {{QStringLiteral("year"), year}, {QStringLiteral("book"), book}}, &r);
    *highest = v.isNull() ? 0 : v.toInt();
    return r;
}

// Overwrites the book's state without comparing it, because a deletion must be able to lower the
// number and move the closing day back.
data::Result writeBook(data::Session &session, const BookRoles &k, const QString &book, int year, qint32 number,
                       qint32 day)
{
    return data::exec(session,
                      QStringLiteral("UPDATE {%1} SET %2 = :year, %3 = :number, %4 = :day WHERE %5 = :book")
                          .arg(k.table, k.year, k.number, k.closedOn, k.code),
                      {{QStringLiteral("year"), year}, {QStringLiteral("number"), number},
                       {QStringLiteral("day"), day}, {QStringLiteral("book"), book}});
}

} // namespace

// Statements run one by one, and a failed one is noted while the rest still run. A later step does
// not ask whether an earlier one has already set a code, so where two conditions match the same
// birth the later step's letter stays; the order of the profile's steps matters.
AssignmentOutcome assignBooks(data::Session &session, const RegisterProfile &profile,
                              const std::function<void(int, int)> &step)
{
    AssignmentOutcome out;
    const RegisterTables &t = profile.tables;
    const BirthRoles &b = t.births;
    data::Result r = requireRegister(t);
    // Each check runs only while the ones before it passed, so the first thing lacking is the one
    // reported.
    if (r)
        r = requireRoles({{"births.owner", b.owner}, {"owners.table", t.owners.table}, {"owners.code", t.owners.code},
                          {"owners.place", t.owners.place}, {"places.table", t.places.table},
                          {"places.code", t.places.code}, {"places.service", t.places.service},
                          {"services.table", t.services.table}, {"services.number", t.services.number},
                          {"services.seat", t.services.seat}});
    // The dam and the animal table are asked for only where the profile limits places to births
    // with a known dam.
    if (r && profile.placeWithDamOnly)
        r = requireRoles({{"births.dam", b.dam}, {"animals.table", t.animals.table},
                          {"animals.identifier", t.animals.identifier}});
    if (r)
        r = openTables(session, {b.table, t.owners.table, t.places.table, t.services.table, t.books.table});
    if (r && profile.placeWithDamOnly)
        r = openTables(session, {t.animals.table});
    if (!r) {
        out.failures.append(failureWords(r));
        return out;
    }
    struct Statement
    {
        QString mark;
        QString sql;
        QVariantMap values;
    };
    // Built in full before the first one runs, so that the progress callback knows the total.
    QList<Statement> statements;
    // A birth row that keeps a place takes its owner's first (where the
    // profile says so, only a birth whose dam is in the register).
    if (!b.place.isEmpty()) {
        QString withDam;
        if (profile.placeWithDamOnly)
            withDam = QStringLiteral(" AND EXISTS (SELECT 1 FROM {%1} g WHERE g.%2 = {%3}.%4)")
                          .arg(t.animals.table, t.animals.identifier, b.table, b.dam);
        // The EXISTS on the owner is needed: without it a birth whose owner is not found would get
        // NULL from the subquery and lose the place it has. It must run before the steps, which
        // read this place to work out the book.
        statements.append(
            {QStringLiteral("MES"),
             QStringLiteral("UPDATE {%1} SET %4 = (SELECT v.%5 FROM {%2} v WHERE v.%6 = {%1}.%7)"
                            " WHERE %3 AND EXISTS (SELECT 1 FROM {%2} v WHERE v.%6 = {%1}.%7)%8")
                 .arg(b.table, t.owners.table, outsideRegister(b), b.place, t.owners.place, t.owners.code, b.owner,
                      withDam),
             {}});
    }
    const QString code = placeBookCode(session, t);
    for (const BookStep &s : profile.steps) {
        if (s.crossbreedsOnly && !profile.crossbreeds)
            continue;
        // The EXISTS repeats the place lookup with the service bounds, so a birth whose place is
        // missing or has a service out of range keeps the code it had. The parentheses keep an OR
        // in the step's condition from escaping the other conditions.
        statements.append(
            {s.mark,
             QStringLiteral("UPDATE {%1} SET %6 = %2 WHERE %3 AND (%4) AND EXISTS (SELECT 1 %5"
                            " AND m.%7 >= 0 AND m.%7 <= %8)")
                 .arg(b.table, code, outsideRegister(b), s.condition, placeOfBirth(t), assignedBook(b),
                      t.places.service)
                 .arg(kHighestService),
             {{QStringLiteral("letter"), s.letter}}});
    }
    // One more than the statements, for the books made at the end. A place update and three steps
    // give a total of 5, reported as 0 to 4.
    const int total = int(statements.size()) + 1;
    for (int i = 0; i < statements.size(); ++i) {
        if (step)
            step(i, total);
        const Statement &s = statements.at(i);
        // The step's mark goes in front of the message, so a failure can be traced to its
        // statement.
        if (data::Result r = data::exec(session, s.sql, s.values); !r)
            out.failures.append(failureText(r, QLatin1Char('#') + s.mark + QLatin1Char(' ')));
    }
    if (step)
        step(total - 1, total);
    // Either makes books for the codes that births now carry, which is why it follows the steps,
    // or one for each kind at each service, used or not.
    const data::Result books = profile.booksOfBirthsOnly ? addBooksOfBirths(session, profile, &out.booksAdded)
                                                         : addMissingBooks(session, profile, &out.booksAdded);
    if (!books)
        out.failures.append(failureText(books, QString()));
    return out;
}

// Gives the highest number of the latest year, not the highest overall: a book with 40 in 2023 and
// 3 in 2024 gives 2024 and 3. A book without births leaves both at their defaults and is no
// failure.
data::Result lastRegisterNumber(data::Session &session, const RegisterProfile &profile, const QString &book,
                                LastNumber *last)
{
    *last = {};
    const BirthRoles &b = profile.tables.births;
    if (data::Result r = requireRegister(profile.tables); !r)
        return r;
    if (data::Result r = openTables(session, {b.table}); !r)
        return r;
    data::Statement st(session, session.dialect().selectLimited(
                                    QStringLiteral("%2, %3 FROM {%1} WHERE %4 = :book ORDER BY %2 DESC, %3 DESC, %5 DESC")
                                        .arg(b.table, b.registerYear, b.registerNumber, b.book, b.rowId),
                                    1));
    st.bind(QStringLiteral("book"), book);
    if (data::Result r = st.exec(); !r)
        return r;
    if (st.next()) {
        last->year = st.value(0).toInt();
        last->number = st.value(1).toInt();
    }
    return {};
}

// False has two meanings, told apart by `result`: a good result means there is no such book, a
// failed one that it could not be read. `book` is written only when one is found.
bool readBook(data::Session &session, const RegisterProfile &profile, const QString &code, Book *book,
              data::Result *result)
{
    const BookRoles &k = profile.tables.books;
    data::Result r = requireRegister(profile.tables);
    if (r)
        r = openTables(session, {k.table});
    bool found = false;
    if (r) {
        data::Statement st(session, QStringLiteral("SELECT %2, %3, %4, %5, %6 FROM {%1} WHERE %2 = :code")
                                        .arg(k.table, k.code, k.name, k.year, k.number, k.closedOn));
        st.bind(QStringLiteral("code"), code.trimmed());
        r = st.exec();
        // A blank code counts as not found, even if the table should hold a row with one.
        if (r && !code.trimmed().isEmpty() && st.next()) {
            found = true;
            *book = {st.value(0).toString().trimmed(), st.value(1).toString().trimmed(), st.value(2).toInt(),
                     st.value(3).toInt(), st.value(4).toInt()};
        }
    }
    if (result)
        *result = r;
    return found;
}

// Numbers the births assigned to one book within the period and closes the book up to its last
// day. When startClosing says no, the outcome goes back as startClosing left it.
ClosingOutcome closeRegister(data::Session &session, const RegisterProfile &profile, const ClosingRequest &request)
{
    ClosingOutcome out;
    const RegisterTables &t = profile.tables;
    const BirthRoles &b = t.births;
    Book book;
    int year = 0;
    if (!startClosing(session, profile, request, requireRegister(t), &out, &book, &year))
        return out;
    out.year = request.year;
    qint32 last = request.lastNumber;
    // The requested last number belongs to the year requested. If that lies before the year
    // startClosing gives, the later year is used and counting restarts: a request for 2023 after
    // number 57, against 2024, becomes 2024 after 0.
    if (out.year < year) {
        out.year = year;
        last = 0;
    }
    const QString code = book.code;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // Comes before the highest number is read; otherwise two closings of one book could read
        // the same number and both count on from it.
        if (data::Result r = lockBook(session, t.books, code); !r)
            return failed(r, QStringLiteral("#K "));
        qint32 given = 0;
        if (data::Result r = highestNumber(session, b, code, out.year, &given); !r)
            return failed(r, QStringLiteral("#Z "));
        // Takes the larger, so a number already given is not given again. With 37 given, a request
        // of 40 starts at 41 and a request of 10 at 38.
        const qint32 base = std::max(last, given);
        // The test against 0 keeps out births without a day, even when the period starts at 0.
        const QString candidates = QStringLiteral("%2 = :book AND %3 <> 0 AND %3 >= :from AND %3 <= :to AND %1")
                                       .arg(outsideRegister(b), assignedBook(b), b.birthDay);
        // One date's rows are numbered in the order of their row identifiers,
        // so a closing numbers the same rows the same way on every engine.
        const QString sql = QStringLiteral(
            "UPDATE {%1} SET %3"
            " FROM (SELECT %4 AS RID, ROW_NUMBER() OVER (ORDER BY %5, %4) AS RN FROM {%1} WHERE %2) r"
            " WHERE {%1}.%4 = r.RID")
                                .arg(b.table, candidates,
                                     assignments({{b.book, assignedBook(b)},
                                                  {b.registerYear, QStringLiteral(":year")},
                                                  {b.registerNumber, QStringLiteral(":base + r.RN")}}),
                                     b.rowId, b.birthDay);
        int rows = 0;
        // A single statement numbers all the candidates by adding each row's rank to the base:
        // base 40 and three births give 41, 42 and 43, without gaps.
        if (data::Result r = data::exec(session, sql,
                                        {{QStringLiteral("book"), code}, {QStringLiteral("from"), request.from},
                                         {QStringLiteral("to"), request.to}, {QStringLiteral("year"), out.year},
                                         {QStringLiteral("base"), base}},
                                        &rows);
            !r)
            return failed(r, QStringLiteral("#Z "));
        out.numbered = rows;
        // 0 tells closingSummary that nothing was numbered.
        out.firstNumber = rows > 0 ? base + 1 : 0;
        // Read again from the births and not worked out from the base, since the base may be a
        // number that no birth has. With 37 given, 40 requested and nothing to number, the book
        // keeps 37.
        if (data::Result r = highestNumber(session, b, code, out.year, &out.bookNumber); !r)
            return failed(r, QStringLiteral("#K "));
        // The closing day moves to the end of the period even when no birth was numbered.
        if (data::Result r = writeBook(session, t.books, code, out.year, out.bookNumber, request.to); !r)
            return failed(r, QStringLiteral("#K "));
        return {};
    });
    // The counts were set inside the transaction, so after a failure they are put back to 0 and
    // report no numbers that were not kept.
    if (!out.result) {
        out.refusal = ClosingRefusal::Failed;
        out.numbered = 0;
        out.firstNumber = 0;
    } else if (out.numbered == 0) {
        // Why nothing was numbered is told from what the period holds; a
        // failed read of it leaves the plain summary.
        (void)unnumberedByBook(session, b.table, assignedBook(b), b.birthDay, outsideRegister(b), request.from,
                               request.to, &out.elsewhere);
    }
    return out;
}

// Takes births of a period out of a book and sets the book back to the day before the period.
// startDeletion may refuse, and its outcome is then returned as it is.
DeletionOutcome deleteNumbers(data::Session &session, const RegisterProfile &profile, const DeletionRequest &request)
{
    DeletionOutcome out;
    const RegisterTables &t = profile.tables;
    const BirthRoles &b = t.births;
    Book book;
    if (!startDeletion(session, profile, request, requireRegister(t), &out, &book))
        return out;
    const QString code = book.code;
    // A deletion from the first day of a livestock year falls back to the year
    // before, whose numbers are all that remain.
    out.year = livestockYear(request.from - 1, profile.yearStart);
    // Leads the failure text and tells which of the two kinds of deletion went wrong.
    const QString mark = request.alsoTypedByHand ? QStringLiteral("#A ") : QStringLiteral("#B ");
    // The assigned code goes too. A closing picks its births by that code, so these must pass
    // through assignBooks before they can be numbered again.
    QList<QPair<QString, QString>> cleared{{assignedBook(b), QStringLiteral("''")},
                                           {b.book, QStringLiteral("''")}};
    const bool typed = !b.typedDesignation.isEmpty();
    // Without the request, births with a typed designation are not touched at all: the last
    // condition of the statement below leaves them out.
    if (typed && request.alsoTypedByHand)
        cleared.append({b.typedDesignation, QStringLiteral("''")});
    cleared.append({b.registerYear, QStringLiteral("0")});
    cleared.append({b.registerNumber, QStringLiteral("0")});
    // Matches on either column, so births that were assigned to the book but not yet numbered are
    // cleared along with the numbered ones.
    const QString sql =
        QStringLiteral("UPDATE {%1} SET %2 WHERE (%3 = :book OR %4 = :book) AND %5 >= :from AND %5 <= :to%6")
            .arg(b.table, assignments(cleared), b.book, assignedBook(b), b.birthDay,
                 typed && !request.alsoTypedByHand
                     ? QStringLiteral(" AND COALESCE(%1, '') = ''").arg(b.typedDesignation)
                     : QString());
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // Locked before any row changes, as in closeRegister.
        if (data::Result r = lockBook(session, t.books, code); !r)
            return failed(r, mark);
        if (data::Result r = data::exec(session, sql,
                                        {{QStringLiteral("book"), code}, {QStringLiteral("from"), request.from},
                                         {QStringLiteral("to"), request.to}},
                                        &out.cleared);
            !r)
            return failed(r, mark);
        // Looks in the year of the day before the period. With a start on 1 October, a deletion
        // from that day in 2024 takes the highest number of 2024, and one from 15 January 2025
        // that of 2025.
        if (data::Result r = highestNumber(session, b, code, out.year, &out.bookNumber); !r)
            return failed(r, QStringLiteral("#K "));
        // Closed through the day before, so the deleted days are open again for a closing.
        if (data::Result r = writeBook(session, t.books, code, out.year, out.bookNumber, request.from - 1); !r)
            return failed(r, QStringLiteral("#K "));
        return {};
    });
    // The count may have been filled before a later statement failed, so it does not stand.
    if (!out.result)
        out.cleared = 0;
    return out;
}

data::Result addServiceBooks(data::Session &session, const RegisterProfile &profile, int *added)
{
    *added = 0;
    const RegisterTables &t = profile.tables;
    // Asks for the service and book roles alone, since births are not read here; a profile without
    // birth columns can still have its books made.
    if (data::Result r = requireRoles({{"services.table", t.services.table}, {"services.number", t.services.number},
                                       {"services.seat", t.services.seat}, {"books.table", t.books.table},
                                       {"books.code", t.books.code}, {"books.name", t.books.name},
                                       {"books.year", t.books.year}, {"books.number", t.books.number},
                                       {"books.closedOn", t.books.closedOn}});
        !r)
        return r;
    if (data::Result r = openTables(session, {t.services.table, t.books.table}); !r)
        return r;
    return addMissingBooks(session, profile, added);
}

QString closingSummary(int numbered, qint32 firstNumber)
{
    // Either value at 0 means that nothing was numbered, which is how closeRegister reports an
    // empty or failed closing.
    if (numbered <= 0 || firstNumber <= 0)
        return QStringLiteral("Registar je zaključen: u periodu nema grla bez broja registra, ništa nije numerisano.");
    if (numbered == 1)
        return QStringLiteral("Registar je zaključen: numerisano je 1 grlo, brojem %1.").arg(firstNumber);
    // The last number is inclusive: 3 births from 41 end at 43. The sum is made in 64 bits so that
    // it cannot overflow near the top of the 32-bit range.
    return QStringLiteral("Registar je zaključen: numerisano je %1 grla, od broja %2 do broja %3.")
        .arg(numbered)
        .arg(firstNumber)
        .arg(qint64(firstNumber) + numbered - 1);
}

// Counts a period's births outside the register by the book they are assigned to. `outside` is a
// finished SQL condition, as outsideRegister builds it, and goes into the text as it stands.
data::Result unnumberedByBook(data::Session &session, const QString &table, const QString &bookColumn,
                              const QString &dayColumn, const QString &outside, qint32 from, qint32 to,
                              QList<QPair<QString, int>> *books)
{
    books->clear();
    // NULL and an empty code fall into one group, that of births without a book. Births without a
    // day are left out, as in the closing itself.
    data::Statement st(session, QStringLiteral("SELECT COALESCE(%2, ''), COUNT(*) FROM {%1} WHERE %3 >= :from AND %3 <= :to"
                                               " AND %3 <> 0 AND %4 GROUP BY COALESCE(%2, '') ORDER BY 1")
                                    .arg(table, bookColumn, dayColumn, outside));
    st.bind(QStringLiteral("from"), from);
    st.bind(QStringLiteral("to"), to);
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next())
        books->append({st.value(0).toString().trimmed(), st.value(1).toInt()});
    // Tells a read that broke off; `books` may then hold part of the groups.
    return st.readResult();
}

QString closingSummary(const ClosingOutcome &outcome, const QString &book, qint32 from, qint32 to,
                       const QString &assignStep)
{
    // The longer text is needed only when nothing was numbered but the period holds births outside
    // the register. Otherwise the plain summary says enough.
    if (outcome.numbered > 0 || outcome.elsewhere.isEmpty())
        return closingSummary(outcome.numbered, outcome.firstNumber);
    const auto day = [](qint32 d) { return core::Picture::cached(QStringLiteral("@d6")).format(d).trimmed(); };
    QString text = QStringLiteral("Ništa nije numerisano: u knjizi %1 od %2 do %3 nema grla bez broja registra.")
                       .arg(book.trimmed(), day(from), day(to));
    QStringList books;
    int withoutBook = 0;
    // Births without a book call for a different step from those in another book, so they are told
    // apart. An empty code with 2 and B07 with 5 give "B07 (5)" in the list, 2 without a book, and
    // both sentences below.
    for (const auto &[code, count] : outcome.elsewhere) {
        if (code.isEmpty())
            withoutBook += count;
        else
            books << QStringLiteral("%1 (%2)").arg(code).arg(count);
    }
    if (!books.isEmpty())
        text += QStringLiteral(" Grla tog perioda bez broja registra su u knjigama: %1. Zaključite registar te knjige "
                               "(knjigu svakog grla određuje „%2“).")
                    .arg(books.join(QStringLiteral(", ")), assignStep);
    // These births cannot be numbered by closing any book until they have a code, so the text
    // sends the user to the assigning step first.
    if (withoutBook > 0)
        text += QStringLiteral(" Grla bez određene knjige registra: %1. Prvo pokrenite „%2“, pa zaključite registar "
                               "njihove knjige.")
                    .arg(withoutBook)
                    .arg(assignStep);
    return text;
}

} // namespace common::birthregister
