/*
 * Sends one book's register for a period to a central report table and words the outcome for the
 * user. The send opens the target and its source tables, then runs one INSERT built from the
 * report description inside a transaction, so a failure leaves nothing written. The right to send
 * is a flag on the organisation's row, asked for separately; the send itself does not check it.
 */
#include "eregister.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QRegularExpression>

namespace common {

// 5 March 2024 at 09:07:03 gives "2024-03-05-090703". Two calls within the same second give the
// same code.
QString eRegisterCode(const QDateTime &now)
{
    return now.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('-') + now.time().toString(QStringLiteral("HHmmss"));
}

bool eRegisterAllowed(data::Session &session, const QString &organisationId, const QString &table, const QString &flag)
{
    const data::TableDef *def = session.dictionary().table(table.toLatin1().constData());
    if (!def || !session.access(*def).open())
        return false;
    // Column and table names cannot be bound, so flag and table go into the text itself; only the
    // id is a bound value.
    data::Statement s(session, QStringLiteral("SELECT %1 FROM {%2} WHERE IDOOO = :id").arg(flag, table));
    s.bind(QStringLiteral("id"), organisationId.trimmed());
    // Only a value of 1 allows: a failed query, no row and a NULL all answer false.
    const bool allowed = s.exec() && s.next() && s.value(0).toInt() == 1;
    session.access(*def).close();
    return allowed;
}

ERegisterOutcome sendERegister(data::Session &session, ereports::CentralReport row, const QString &bookColumn,
                               const ereports::Organisation &organisation, const ereports::Period &period,
                               const QString &code, const QString &book)
{
    ERegisterOutcome out;
    // The report row is a copy, so marking its code column and narrowing its condition below do
    // not reach the caller's description.
    for (ereports::CentralColumn &c : row.columns)
        if (c.column == row.codeColumn)
            c.kind = ereports::CentralColumn::Code;
    // The brackets keep an OR inside the report's own condition: "a OR b" becomes "(a OR b) AND
    // book = :e_book", not a match on a in every book.
    row.where = (row.where.isEmpty() ? QString() : QLatin1Char('(') + row.where + QStringLiteral(") AND "))
                + bookColumn + QStringLiteral(" = :e_book");
    const QVariantMap values{
        {QStringLiteral("org_name"), ereports::centralName(*row.table, organisation.name)},
        {QStringLiteral("org_id"), organisation.id.trimmed()},
        {QStringLiteral("e_god"), period.year},
        {QStringLiteral("e_od"), period.from},
        {QStringLiteral("e_do"), period.to},
        {QStringLiteral("e_code"), code},
        {QStringLiteral("e_book"), book.trimmed()},
    };
    data::Result r = session.access(*row.table).open();
    for (const QString &label : row.sourceTables) {
        if (!r)
            break;
        const data::TableDef *t = session.dictionary().table(label.toLatin1().constData());
        // A label the dictionary does not hold becomes an error reading "label?", and the loop
        // stops at the first failure.
        r = t ? session.access(*t).open() : data::Result(data::Error(data::BackEndError, label + QLatin1Char('?')));
    }
    if (r)
        r = data::Transaction::run(session, [&]() -> data::Result {
            const QString sql = ereports::insertStatement(session, row);
            data::Statement s(session, sql);
            // Binds only the names the built statement holds, as a report need not use them all.
            // The \b keeps a name from matching the start of a longer one.
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                if (QRegularExpression(QLatin1Char(':') + it.key() + QStringLiteral("\\b")).match(sql).hasMatch())
                    s.bind(it.key(), it.value());
            data::Result done = s.exec();
            if (done)
                out.rows = s.rowsAffected();
            return done;
        });
    if (!r) {
        // The count is set before the transaction ends, so a failure after the insert must take it
        // back.
        out.rows = 0;
        out.error = r.text();
        return out;
    }
    out.sent = true;
    return out;
}

QString eRegisterClosingMessage(const QString &code, bool sendOn)
{
    // A code of "." marks a failed send and is tested first, whatever sendOn says.
    if (code == QLatin1String("."))
        return QStringLiteral("Došlo je do greške prilikom slanja eRegistra");
    if (sendOn)
        return QStringLiteral("Uspešno je poslan i eRegistar pod oznakom: ") + code.trimmed();
    return QStringLiteral("Ovaj registar nije poslat u GOO nema kod i ne moze se overiti!");
}

} // namespace common
