/*
 * Shared groundwork for the register's runs: table checks, locks, role checks, SQL pieces and
 * error texts. startClosing and startDeletion are the gates a run passes before it changes
 * anything; they check the roles' result, the tables, the book and the period in that order, and
 * note the first obstacle in the outcome. Locks taken here last until the surrounding transaction
 * ends, so the lock functions belong inside one.
 */
#include "registersql.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common::birthregister::internal {

namespace {

data::Error unknownTable(const QString &label)
{
    return data::Error(-1, QStringLiteral("Nepoznata tabela ") + label);
}

} // namespace

data::Result openTables(data::Session &session, const QStringList &labels)
{
    // A role left empty names no table: refused as an unknown one.
    if (labels.contains(QString()))
        return unknownTable(QString());
    return data::checkTableList(session, labels, unknownTable);
}

// Builds a new error with the mark before the text, carrying over code, SQL state and message.
// Expects a failed result, since the returned error makes a failure of it.
data::Result failed(const data::Result &result, const QString &mark)
{
    data::Error e(result.code(), mark + result.text(), result.error().sqlState());
    if (result.error().hasMessage())
        e.setMessage(result.error().message());
    // A full disk, a locked or damaged file, a lost server stay what they
    // were: the caller stops a batch at them and names their cause.
    if (result.error().isDatabaseFailure())
        e.setDatabaseFailure();
    return e;
}

// Sets the number to itself: no value changes, but the write holds the book's row against other
// writers until the transaction ends. A code that matches no row holds nothing.
data::Result lockBook(data::Session &session, const BookRoles &k, const QString &book)
{
    return data::exec(session, QStringLiteral("UPDATE {%1} SET %2 = %2 WHERE %3 = :book").arg(k.table, k.number, k.code),
                      {{QStringLiteral("book"), book}});
}

// Other engines get success at once and no lock from here. On Postgres the call waits until the
// key is free.
data::Result lockRegister(data::Session &session, const QString &table, const QString &scope)
{
    if (session.dialect().engine() != data::Engine::Postgres)
        return {};
    // A stable 64-bit key of the table and scope (FNV-1a), the same on every workstation.
    quint64 key = 14695981039346656037ULL;
    // The separator keeps table "AB" with scope "C" apart from "A" with "BC". The table name
    // counts in any case, the scope only as written. Multiplication wraps at 64 bits, as the hash
    // expects.
    for (const char c : (table.toUpper() + QLatin1Char('\x1f') + scope.trimmed()).toUtf8()) {
        key ^= quint8(c);
        key *= 1099511628211ULL;
    }
    // The function returns no useful value; only the result matters. The key is cast because
    // Postgres takes a signed 64-bit number.
    data::Result result;
    (void)data::scalar(session, QStringLiteral("SELECT pg_advisory_xact_lock(:key)"), {{QStringLiteral("key"), qint64(key)}},
                       &result);
    return result;
}

// ANALYZE renews what the Postgres planner knows of the table, which helps after many rows have
// changed.
data::Result refreshStatistics(data::Session &session, const QString &label)
{
    if (session.dialect().engine() != data::Engine::Postgres)
        return {};
    const data::TableDef *def = session.dictionary().table(label.toLatin1().constData());
    if (!def)
        return unknownTable(label);
    data::Connection &connection = session.connection();
    return connection.exec(QStringLiteral("ANALYZE ")
                           + connection.tableName(QString::fromLatin1(def->connection), QString::fromLatin1(def->sqlName)));
}

// Stops at the first role that is empty or blank and names it, so the order of the list decides
// which one is reported.
data::Result requireRoles(std::initializer_list<Role> roles)
{
    for (const Role &role : roles) {
        if (role.value.trimmed().isEmpty())
            return data::Error(-1, QStringLiteral("Registar: uloga %1 nije zadata").arg(QLatin1String(role.name)));
    }
    return {};
}

// Without a status column no dead value is needed. With one, an empty value would make a "not
// dead" condition drop births whose status is blank.
data::Result requireDeadNewborn(const BirthRoles &births)
{
    if (births.newbornStatus.isEmpty())
        return {};
    return requireRoles({{"births.deadNewborn", births.deadNewborn}});
}

QString assignedBook(const BirthRoles &births)
{
    return births.assignedBook.isEmpty() ? births.book : births.assignedBook;
}

// Two roles may name one column; the first wins, whatever the case: BR = 1 followed by br = 2
// gives "BR = 1". Values go in as SQL, so callers pass expressions or placeholders.
QString assignments(const QList<QPair<QString, QString>> &columnValues)
{
    QStringList seen;
    QStringList parts;
    for (const auto &[column, value] : columnValues) {
        if (seen.contains(column, Qt::CaseInsensitive))
            continue;
        seen.append(column);
        parts.append(column + QStringLiteral(" = ") + value);
    }
    return parts.join(QStringLiteral(", "));
}

bool startClosing(data::Session &session, const RegisterProfile &profile, const ClosingRequest &request,
                  const data::Result &required, ClosingOutcome *out, Book *book, int *year)
{
    const RegisterTables &t = profile.tables;
    data::Result opened = required;
    if (opened)
        opened = openTables(session, {t.births.table, t.books.table});
    if (!opened) {
        out->refusal = ClosingRefusal::Failed;
        out->result = opened;
        return false;
    }
    if (!readBook(session, profile, request.book, book, &out->result)) {
        // readBook returning false with a good result means there is no such book; with a bad one
        // the reading itself failed.
        out->refusal = out->result ? ClosingRefusal::NoBook : ClosingRefusal::Failed;
        return false;
    }
    if (request.from > request.to) {
        out->refusal = ClosingRefusal::PeriodReversed;
        return false;
    }
    *year = livestockYear(request.from, profile.yearStart);
    // As `from` is not after `to`, equal years at both ends put the whole period in one livestock
    // year. The year is stored even when this check refuses.
    if (*year != livestockYear(request.to, profile.yearStart)) {
        out->refusal = ClosingRefusal::YearsDiffer;
        return false;
    }
    return true;
}

bool startDeletion(data::Session &session, const RegisterProfile &profile, const DeletionRequest &request,
                   const data::Result &required, DeletionOutcome *out, Book *book)
{
    const RegisterTables &t = profile.tables;
    out->result = required;
    if (out->result)
        out->result = openTables(session, {t.births.table, t.books.table});
    if (!out->result)
        return false;
    if (!readBook(session, profile, request.book, book, &out->result)) {
        // A read error leaves bookFound true, so the caller reports the error and not a missing
        // book.
        out->bookFound = !out->result.ok();
        return false;
    }
    // A period of one day, with both ends equal, passes.
    if (request.from > request.to) {
        out->periodReversed = true;
        return false;
    }
    return true;
}

} // namespace common::birthregister::internal

namespace common::birthregister {

// Code 5, mark "#A " and the words "locked" give "5#A locked".
QString failureText(const data::Result &result, const QString &mark)
{
    return QString::number(result.code()) + mark + failureWords(result);
}

// Prefers the structured message and falls back to the plain text when there is none.
QString failureWords(const data::Result &result)
{
    const data::Error &e = result.error();
    return (e.hasMessage() ? e.message().text : e.text()).trimmed();
}

} // namespace common::birthregister
