/*
 * Runs one SQL statement per call and prepares, locks and drops tables for batches. exec(),
 * allRows() and scalar() share one path: build a Statement on the session, bind the values by
 * name, run it. The two that read rows then step to the end and ask readResult() whether the
 * stepping stopped at a failure. The work table functions go through the session's access object
 * for the table definition, so the table's name has to be set before it is opened.
 */
#include "exec.h"

#include "connection.h"
#include "dialect.h"
#include "session.h"
#include "statement.h"
#include "tableaccess.h"
#include "tabledef.h"

namespace data {

namespace {

void bindAll(Statement &statement, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        statement.bind(it.key(), it.value());
}

} // namespace

Result exec(Session &session, const QString &sql, const QVariantMap &values, int *rows)
{
    Statement statement(session, sql);
    bindAll(statement, values);
    Result result = statement.exec();
    if (rows)
        *rows = result ? statement.rowsAffected() : 0;
    return result;
}

AllRows allRows(Session &session, const QString &sql, const QVariantMap &values)
{
    AllRows out;
    Statement statement(session, sql);
    bindAll(statement, values);
    // The assignment comes before the test, so a failed statement leaves with its own error and an
    // empty row list.
    if (out.result = statement.exec(); !out.result)
        return out;
    while (statement.next()) {
        QVariantList row;
        for (int i = 0; i < statement.columnCount(); ++i)
            row.append(statement.value(i));
        out.rows.append(row);
    }
    // next() gives false at the end and on a failed read alike; readResult() tells which. Rows
    // read before a failure are dropped, so a partial list cannot pass for the whole.
    if (out.result = statement.readResult(); !out.result)
        out.rows.clear();
    return out;
}

QVariant scalar(Session &session, const QString &sql, const QVariantMap &values, Result *result)
{
    Statement statement(session, sql);
    bindAll(statement, values);
    Result r = statement.exec();
    QVariant value;
    if (r) {
        // Read to the end: a step the engine fails, on the first row or after
        // it, is the read's failure and must not pass for "no row".
        if (statement.next())
            value = statement.value(0);
        while (statement.next()) {
        }
        if (r = statement.readResult(); !r)
            value = QVariant();
    }
    if (result)
        *result = r;
    return value;
}

Result lockForWrite(Session &session, const TableDef &table)
{
    Connection &connection = session.connection();
    const QString lock = session.dialect().lockTableForWrite(
        connection.tableName(QString::fromLatin1(table.connection), QString::fromLatin1(table.sqlName)));
    return lock.isEmpty() ? Result() : connection.exec(lock);
}

QStringList columnNames(const TableDef &table)
{
    QStringList out;
    out.reserve(table.fieldCount);
    // A field that declares no column of its own is stored under its field name.
    for (int i = 0; i < table.fieldCount; ++i)
        out << QString::fromUtf8(table.fields[i].column ? table.fields[i].column : table.fields[i].name);
    return out;
}

Result openWorkTable(Session &session, const TableDef &table, const QString &name)
{
    // The name goes into the variable the definition refers to before open() runs.
    session.setName(NameVar{table.nameVariable}, name);
    return session.access(table).open();
}

void dropWorkTable(Session &session, const TableDef &table)
{
    if (const Result r = session.access(table).drop(); !r)
        qWarning("%s was not dropped: %s", table.label, qPrintable(r.text()));
}

} // namespace data
