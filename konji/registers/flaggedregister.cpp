/*
 * Assigns books to foalings, numbers a book's foalings for a period and clears such numbers, all
 * through SQL built from the names in the profile and rules. Excluded rows are left out of each of
 * these steps. An unnumbered row first gets a book, then the closing gives it a year and number,
 * and the deletion sets the number back to 0 so that it can take part again. Each operation checks
 * its roles first and makes its changes in one transaction. Closing and deletion write the book's
 * row first, which makes them take turns on the same book.
 */
#include "flaggedregister.h"

#include "common/birthregister/registersql.h"

#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace rudiv {

namespace br = common::birthregister;
using br::internal::failed;
using br::internal::openTables;
using br::internal::requireRoles;
using br::internal::startClosing;
using br::internal::startDeletion;

// The caller compares failures with this text to tell a refusal from a database failure, so both
// must use this constant.
const QString kCodeNumberTooHigh = QStringLiteral("Broj službe ili rase je veći od 99: knjige nisu određene.");

namespace {

// The roles all three operations need; the assignment adds its own. Names go into the SQL as text,
// not as bound values, so they are checked before a statement is built.
data::Result requireFlagged(const br::RegisterTables &t, const FlaggedRules &rules)
{
    const br::BirthRoles &b = t.births;
    const br::BookRoles &k = t.books;
    return requireRoles({{"births.table", b.table}, {"births.rowId", b.rowId}, {"births.birthDay", b.birthDay},
                         {"births.book", b.book}, {"births.registerYear", b.registerYear},
                         {"births.registerNumber", b.registerNumber}, {"rules.excluded", rules.excluded},
                         {"books.table", k.table}, {"books.code", k.code}, {"books.name", k.name},
                         {"books.year", k.year}, {"books.number", k.number}, {"books.closedOn", k.closedOn}});
}

// The rows that take part: not excluded and not numbered (columns of `alias`).
QString takingPart(const br::BirthRoles &b, const FlaggedRules &rules, const QString &alias)
{
    // A null exclusion flag counts as not excluded. The register number is compared without
    // COALESCE, so only a real 0 means unnumbered; a null there keeps the row out. The alias must
    // bring its own dot, as in "z.", or be empty.
    return QStringLiteral("%1%2 = 0 AND COALESCE(%1%3, 0) = 0").arg(alias, b.registerNumber, rules.excluded);
}

// Keeps every other closing or deletion of the book waiting until the
// transaction ends: the book's row is written first.
data::Result holdBook(data::Session &session, const br::BookRoles &k, const QString &book)
{
    // Setting the number to itself changes no data; the write is there for the lock. It must come
    // before the last number is read, or two closings of one book could both continue from the
    // same number.
    return data::exec(session, QStringLiteral("UPDATE {%1} SET %2 = %2 WHERE %3 = :book").arg(k.table, k.number, k.code),
                      {{QStringLiteral("book"), book}});
}

} // namespace

// Service 5 and breed 12 give "05-12". The remainder keeps each half at two digits, but would turn
// 105 into "05" and so into another service's book, which is why the assignment refuses high
// numbers beforehand.
QString numberedBookCode(int service, int breed)
{
    return QStringLiteral("%1-%2").arg(service % 100, 2, 10, QLatin1Char('0')).arg(breed % 100, 2, 10, QLatin1Char('0'));
}

// Finds the distinct pairs of service and breed among the unnumbered foalings, then gives each
// pair's rows their code and adds the book if it is not there. Failures are returned as texts in
// the outcome; booksAdded is set only when the whole transaction succeeded.
br::AssignmentOutcome assignNumberedBooks(data::Session &session, const br::RegisterProfile &profile, const FlaggedRules &rules)
{
    br::AssignmentOutcome out;
    const br::RegisterTables &t = profile.tables;
    const br::BirthRoles &b = t.births;
    data::Result r = requireFlagged(t, rules);
    if (r)
        r = requireRoles({{"births.owner", b.owner}, {"owners.table", t.owners.table}, {"owners.code", t.owners.code},
                          {"owners.place", t.owners.place}, {"places.table", t.places.table},
                          {"places.code", t.places.code}, {"places.service", t.places.service},
                          {"rules.breed", rules.breed}, {"rules.breeds", rules.breeds},
                          {"rules.breedName", rules.breedName}, {"rules.breedNumber", rules.breedNumber}});
    if (r)
        r = openTables(session, {b.table, t.owners.table, t.places.table, rules.breeds, t.books.table});
    if (!r) {
        out.failures << QString::number(r.code()) + QStringLiteral("#A ") + r.text();
        return out;
    }
    // The services and breeds of the rows to be given a book, with their breed's name.
    const QString joined = QStringLiteral(
        "FROM {%1} z JOIN {%2} o ON o.%3 = z.%4 JOIN {%5} p ON p.%6 = o.%7 JOIN {%8} r ON r.%9 = z.%10 "
        "WHERE %11 AND r.%12 <> 0")
                               .arg(b.table, t.owners.table, t.owners.code, b.owner, t.places.table, t.places.code,
                                    t.owners.place, rules.breeds, rules.breedName)
                               .arg(rules.breed, takingPart(b, rules, QStringLiteral("z.")), rules.breedNumber);
    // One group stands for one book code. The joins are inner, so a foaling whose owner, place or
    // breed is not found forms no group, and neither does a breed numbered 0.
    struct Group
    {
        int service;
        int breed;
        QString breedName;
    };
    QList<Group> groups;
    {
        // The statement lives in its own block, so it is gone before the transaction starts on the
        // same session.
        data::Statement st(session, QStringLiteral("SELECT p.%1, r.%2, r.%3 %4 GROUP BY p.%1, r.%2, r.%3 ORDER BY p.%1, r.%2, r.%3")
                                        .arg(t.places.service, rules.breedNumber, rules.breedName, joined));
        if (r = st.exec(); r) {
            while (st.next())
                groups.append({st.value(0).toInt(), st.value(1).toInt(), st.value(2).toString().trimmed()});
            // The loop ends both at the last row and on a read error; this tells them apart, so a
            // partly read list is not taken for the whole.
            r = st.readResult();
        }
    }
    if (!r) {
        out.failures << QString::number(r.code()) + QStringLiteral("#A ") + r.text();
        return out;
    }
    // All groups are checked before the first write, so one number out of range, negative ones
    // included, stops the assignment with no foaling changed.
    for (const Group &g : groups)
        if (g.service > kHighestCodeNumber || g.breed > kHighestCodeNumber || g.service < 0 || g.breed < 0) {
            out.failures << kCodeNumberTooHigh;
            return out;
        }
    int added = 0;
    // A row's breed is the breeds' row its name finds, as in the join above:
    // the breeds' key ignores case, so a breed typed in another case is one.
    const QString sameBreed = QStringLiteral("%1 = :breed %2").arg(rules.breed, session.dialect().noCaseCollation());
    r = data::Transaction::run(session, [&]() -> data::Result {
        for (const Group &g : groups) {
            const QString code = numberedBookCode(g.service, g.breed);
            // Rows that already have a book are not left out: as long as a foaling is unnumbered,
            // a new run sets its book again from the present owner, place and breed. The first arg
            // call fills %1 to %9, the second %10 and %11.
            const QString rows = QStringLiteral(
                "UPDATE {%1} SET %2 = :code WHERE %3 AND %4 AND %5 IN "
                "(SELECT o.%6 FROM {%7} o JOIN {%8} p ON p.%9 = o.%10 WHERE p.%11 = :service)")
                                     .arg(b.table, b.book, takingPart(b, rules, QString()), sameBreed, b.owner,
                                          t.owners.code, t.owners.table, t.places.table, t.places.code)
                                     .arg(t.owners.place, t.places.service);
            if (data::Result u = data::exec(session, rows,
                                            {{QStringLiteral("code"), code}, {QStringLiteral("breed"), g.breedName},
                                             {QStringLiteral("service"), g.service}});
                !u)
                return failed(u, QStringLiteral("#A "));
            // The count says whether the book exists; a failed read is reported through r, which
            // has to be tested before the count is used.
            const QVariant there = data::scalar(session, QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :code")
                                                             .arg(t.books.table, t.books.code),
                                                {{QStringLiteral("code"), code}}, &r);
            if (!r)
                return failed(r, QStringLiteral("#B "));
            // An existing book keeps its name, year, number and closing day.
            if (there.toInt() > 0)
                continue;
            // The name starts with the service half of the code: "05-12" with breed name
            // "Lipicaner" gives "05 Lipicaner", cut to nameWidth characters.
            const QString name = (code.left(2) + QLatin1Char(' ') + g.breedName).left(rules.nameWidth);
            // A new book starts with year, number and closing day 0, which the first closing
            // replaces.
            if (data::Result i = data::exec(session,
                                            QStringLiteral("INSERT INTO {%1} (%2, %3, %4, %5, %6) VALUES (:code, :name, 0, 0, 0)")
                                                .arg(t.books.table, t.books.code, t.books.name, t.books.year,
                                                     t.books.number, t.books.closedOn),
                                            {{QStringLiteral("code"), code}, {QStringLiteral("name"), name}});
                !i)
                return failed(i, QStringLiteral("#B "));
            ++added;
        }
        return {};
    });
    // The "#A " or "#B " tag was already passed to failed() inside the transaction, so none is
    // added here.
    if (!r)
        out.failures << QString::number(r.code()) + r.text();
    else
        out.booksAdded = added;
    return out;
}

// Looks for the last number in the foalings, not in the book's row. The latest register year comes
// first and the highest number within it second, so 2024/3 wins over 2023/41. A book with no
// foalings leaves year and number at 0.
data::Result lastFlaggedNumber(data::Session &session, const br::RegisterProfile &profile, const FlaggedRules &rules,
                               const QString &book, br::LastNumber *last)
{
    *last = {};
    const br::BirthRoles &b = profile.tables.births;
    if (data::Result r = requireFlagged(profile.tables, rules); !r)
        return r;
    if (data::Result r = openTables(session, {b.table}); !r)
        return r;
    data::Statement st(session, session.dialect().selectLimited(
                                    QStringLiteral("%2, %3 FROM {%1} WHERE %4 = :book AND COALESCE(%5, 0) = 0 "
                                                   "ORDER BY %2 DESC, %3 DESC")
                                        .arg(b.table, b.registerYear, b.registerNumber, b.book, rules.excluded),
                                    1));
    st.bind(QStringLiteral("book"), book);
    if (data::Result r = st.exec(); !r)
        return r;
    // Numbers cleared by a deletion leave the row's year in place, so a book whose 2024 numbers
    // were all cleared can give 2024 and 0, and the next closing in 2024 starts at 1.
    if (st.next()) {
        last->year = st.value(0).toInt();
        last->number = st.value(1).toInt();
    }
    return {};
}

// Inside one transaction it holds the book, reads the last number, numbers the period's rows in
// one statement, then writes the year, highest number and closing day to the book. The order
// matters, as each step uses what the one before it settled.
br::ClosingOutcome closeFlaggedRegister(data::Session &session, const br::RegisterProfile &profile, const FlaggedRules &rules,
                                    const br::ClosingRequest &request)
{
    br::ClosingOutcome out;
    const br::RegisterTables &t = profile.tables;
    const br::BirthRoles &b = t.births;
    br::Book book;
    int year = 0;
    // When the start is refused, the outcome goes back as startClosing left it, before any
    // transaction is opened.
    if (!startClosing(session, profile, request, requireFlagged(t, rules), &out, &book, &year))
        return out;
    const QString code = book.code;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result r = holdBook(session, t.books, code); !r)
            return failed(r, QStringLiteral("#K "));
        br::LastNumber last;
        if (data::Result r = lastFlaggedNumber(session, profile, rules, code, &last); !r)
            return failed(r, QStringLiteral("#Z "));
        out.year = last.year;
        qint32 base = last.number;
        // A new year starts again at 1, the same year continues. With 2023/41 as last number, a
        // period in 2024 gets base 0 and first number 1; with 2024/41 it gets base 41 and first
        // number 42. If the last year is later than the period's, that later year and its
        // numbering are kept.
        if (last.year < year) {
            out.year = year;
            base = 0;
        }
        // The row identifier comes last to settle ties: without it, foalings equal in birth day,
        // dam and name could be numbered in either order.
        QStringList order{b.birthDay};
        order << rules.order << b.rowId;
        // Both ends of the period are included. Rows that already have a number are left out, so
        // closing an overlapping period again does not renumber them.
        const QString candidates = QStringLiteral("%1 = :book AND %2 >= :from AND %2 <= :to AND %3")
                                       .arg(b.book, b.birthDay, takingPart(b, rules, QString()));
        // The numbered rows are found again by the table's unique key, which
        // has an index (the row identifier alone may have none).
        QStringList keyColumns{b.rowId};
        // Takes the components of the primary key when the dictionary knows one; otherwise the row
        // identifier stays as the only column.
        if (const data::TableDef *def = session.dictionary().table(b.table.toUtf8().constData())) {
            if (const int pk = def->primaryKey(); pk >= 0) {
                keyColumns.clear();
                for (int c = 0; c < def->keys[pk].componentCount; ++c)
                    keyColumns << QString::fromUtf8(def->fields[def->keys[pk].components[c].field].column);
            }
        }
        QStringList picked, joined;
        // The aliases K0, K1 and so on keep the subquery's columns apart from the table's own. All
        // key parts are joined with AND, since matching on part of a key could give a row another
        // row's number.
        for (qsizetype i = 0; i < keyColumns.size(); ++i) {
            picked << QStringLiteral("%1 AS K%2").arg(keyColumns.at(i)).arg(i);
            joined << QStringLiteral("{%1}.%2 = r.K%3").arg(b.table, keyColumns.at(i)).arg(i);
        }
        // ROW_NUMBER counts the chosen rows from 1 without gaps, and base shifts them: with base
        // 41, three foalings get 42, 43 and 44. Year and number are set by the same statement, so
        // no row is left with just one of them.
        const QString sql = QStringLiteral(
            "UPDATE {%1} SET %3 = :year, %4 = :base + r.RN"
            " FROM (SELECT %5, ROW_NUMBER() OVER (ORDER BY %6) AS RN FROM {%1} WHERE %2) r"
            " WHERE %7")
                                .arg(b.table, candidates, b.registerYear, b.registerNumber,
                                     picked.join(QStringLiteral(", ")), order.join(QStringLiteral(", ")),
                                     joined.join(QStringLiteral(" AND ")));
        int rows = 0;
        if (data::Result r = data::exec(session, sql,
                                        {{QStringLiteral("book"), code}, {QStringLiteral("from"), request.from},
                                         {QStringLiteral("to"), request.to}, {QStringLiteral("year"), out.year},
                                         {QStringLiteral("base"), base}},
                                        &rows);
            !r)
            return failed(r, QStringLiteral("#Z "));
        out.numbered = rows;
        // With no row numbered there is no first number, and 0 says so.
        out.firstNumber = rows > 0 ? base + 1 : 0;
        data::Result r;
        // The book's number is read back from the foalings instead of being added up, so it is
        // right also when this closing numbered nothing. A year without a row for the book gives
        // null, stored as 0.
        const QVariant highest = data::scalar(
            session,
            QStringLiteral("SELECT MAX(%1) FROM {%2} WHERE %3 = :book AND %4 = :year AND COALESCE(%5, 0) = 0")
                .arg(b.registerNumber, b.table, b.book, b.registerYear, rules.excluded),
            {{QStringLiteral("book"), code}, {QStringLiteral("year"), out.year}}, &r);
        if (!r)
            return failed(r, QStringLiteral("#K "));
        out.bookNumber = highest.isNull() ? 0 : highest.toInt();
        const br::BookRoles &k = t.books;
        // This runs also when no foaling was numbered, so the closing day still moves to the end
        // of the period.
        return data::exec(session,
                          QStringLiteral("UPDATE {%1} SET %2 = :year, %3 = :number, %4 = :day WHERE %5 = :book")
                              .arg(k.table, k.year, k.number, k.closedOn, k.code),
                          {{QStringLiteral("year"), out.year}, {QStringLiteral("number"), out.bookNumber},
                           {QStringLiteral("day"), request.to}, {QStringLiteral("book"), code}});
    });
    // The counts may have been set before a later step failed; they are put back to 0 because the
    // transaction's changes do not stand.
    if (!out.result) {
        out.refusal = br::ClosingRefusal::Failed;
        out.numbered = 0;
        out.firstNumber = 0;
    } else if (out.numbered == 0) {
        // Why nothing was numbered is told from what the period holds; a
        // failed read of it leaves the plain summary.
        (void)br::unnumberedByBook(session, b.table, b.book, b.birthDay, takingPart(b, rules, QString()),
                                   request.from, request.to, &out.elsewhere);
    }
    return out;
}

// Sets the numbers of a book's foalings born in the period to 0. Only foalings change: the book's
// year, number and closing day stay as they were, and the next closing takes its last number from
// the foalings anyway.
br::DeletionOutcome clearFlaggedNumbers(data::Session &session, const br::RegisterProfile &profile, const FlaggedRules &rules,
                                    const br::DeletionRequest &request)
{
    br::DeletionOutcome out;
    const br::RegisterTables &t = profile.tables;
    const br::BirthRoles &b = t.births;
    br::Book book;
    if (!startDeletion(session, profile, request, requireFlagged(t, rules), &out, &book))
        return out;
    // These are the values of the book's row as startDeletion read it, given back for information.
    out.year = book.year;
    out.bookNumber = book.number;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result r = holdBook(session, t.books, book.code); !r)
            return failed(r, QStringLiteral("# "));
        // The row keeps its book and register year; number 0 alone makes it a candidate for the
        // next closing. Excluded rows keep the number they have, and both ends of the period are
        // included.
        const QString sql = QStringLiteral(
            "UPDATE {%1} SET %2 = 0 WHERE %3 = :book AND %4 >= :from AND %4 <= :to AND COALESCE(%5, 0) = 0")
                                .arg(b.table, b.registerNumber, b.book, b.birthDay, rules.excluded);
        int rows = 0;
        if (data::Result r = data::exec(session, sql,
                                        {{QStringLiteral("book"), book.code}, {QStringLiteral("from"), request.from},
                                         {QStringLiteral("to"), request.to}},
                                        &rows);
            !r)
            return failed(r, QStringLiteral("# "));
        out.cleared = rows;
        return {};
    });
    return out;
}

} // namespace rudiv
