/*
 * Turns the moment of a send into a text code and inserts prepared rows under that code in one
 * transaction. The table is opened first; then, inside the transaction, codes are tried second by
 * second through codeTaken until one is free, and the rows go in one by one through the table's
 * record buffer. The code and the running row number live outside the transaction's lambda,
 * because the result is built from them after it ends.
 */
#include "commissionsend.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common::shows {

QString sendCode(const QDateTime &at)
{
    // Without an AM/PM mark in the format, hh counts to 23, so the codes sort as text in the order
    // of time.
    return at.toString(QStringLiteral("yyyy-MM-dd-hhmmss"));
}

namespace {

// Whether an earlier send of the organisation holds the code.
data::Result codeTaken(data::Session &session, const CentralRows &rows, const QString &code, bool *taken)
{
    // Table and column names cannot be bound, so they are put into the text; the two values are
    // bound.
    data::Statement st(session, QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :code AND %3 = :id")
                                    .arg(QString::fromLatin1(rows.table->label), rows.codeColumn, rows.organisationColumn));
    st.bind(QStringLiteral("code"), code);
    st.bind(QStringLiteral("id"), rows.organisationId.trimmed());
    if (data::Result r = st.exec(); !r)
        return r;
    *taken = st.next() && st.value(0).toInt() > 0;
    while (st.next()) {}
    return {};
}

} // namespace

SendResult sendRows(data::Session &session, const CentralRows &rows, const QDateTime &at, const RowHook &hook)
{
    SendResult out;
    const data::TableDef &table = *rows.table;
    data::TableAccess &access = session.access(table);
    if (data::Result r = access.open(); !r) {
        out.error = r.error().engineWords();
        return out;
    }
    QString code;
    // Raised before the hook and the insert, so a failure in either names the current row; a
    // failure while a code is sought leaves 0.
    int row = 0;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        QDateTime when = at;
        for (;;) {
            bool taken = false;
            code = sendCode(when);
            if (data::Result e = codeTaken(session, rows, code, &taken); !e)
                return e;
            if (!taken)
                break;
            // The time moves, not the text, so 143059 is followed by 143100.
            when = when.addSecs(1);
        }
        const int codeField = table.fieldIndex(rows.codeColumn.toLatin1().constData());
        const int idField = table.fieldIndex(rows.organisationColumn.toLatin1().constData());
        for (const QVariantMap &values : rows.rows) {
            ++row;
            if (hook)
                if (data::Result e = hook(row); !e)
                    return e;
            // One buffer serves every row: uncleared, a column this row lacks would keep the value
            // of the row before.
            access.clearBuffer();
            void *buffer = session.buffer(table);
            for (auto it = values.begin(); it != values.end(); ++it) {
                const int field = table.fieldIndex(it.key().toLatin1().constData());
                // A name the table does not have is passed over without an error.
                if (field >= 0)
                    if (data::Result e = data::setFieldValue(table, buffer, field, it.value()); !e)
                        return e;
            }
            // Written after the row's own values, so the send's code and organisation win over
            // anything the row carried in those columns.
            if (codeField >= 0)
                if (data::Result e = data::setFieldValue(table, buffer, codeField, code); !e)
                    return e;
            if (idField >= 0)
                if (data::Result e = data::setFieldValue(table, buffer, idField, rows.organisationId.trimmed()); !e)
                    return e;
            if (data::Result e = access.insert(); !e)
                return e;
        }
        return {};
    });
    if (!r) {
        out.failedRow = row;
        out.error = r.error().engineWords();
        return out;
    }
    out.sent = true;
    out.code = code;
    out.rows = int(rows.rows.size());
    return out;
}

} // namespace common::shows
