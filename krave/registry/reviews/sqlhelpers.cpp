#include "sqlhelpers.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace krave::reviews::Internal {

data::Result run(data::Session &session, const QString &sql, const QVariantMap &values, int *rows)
{
    data::Statement statement(session, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        statement.bind(it.key(), it.value());
    data::Result result = statement.exec();
    if (rows)
        *rows = result ? statement.rowsAffected() : 0;
    return result;
}

QVariant scalar(data::Session &session, const QString &sql, const QVariantMap &values, data::Result *result)
{
    data::Statement statement(session, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        statement.bind(it.key(), it.value());
    data::Result r = statement.exec();
    QVariant value;
    if (r && statement.next())
        value = statement.value(0);
    if (result)
        *result = r;
    return value;
}

QStringList columns(const data::TableDef &table)
{
    QStringList out;
    for (int i = 0; i < table.fieldCount; ++i)
        out << QString::fromUtf8(table.fields[i].column ? table.fields[i].column : table.fields[i].name);
    return out;
}

data::Result openWorkTable(data::Session &session, const data::TableDef &table, const QString &name)
{
    session.setName(data::NameVar{table.nameVariable}, name);
    return session.access(table).open();
}

void dropWorkTable(data::Session &session, const data::TableDef &table)
{
    data::TableAccess &access = session.access(table);
    while (access.isOpen())
        access.close();
    run(session, QStringLiteral("DROP TABLE IF EXISTS {%1}").arg(QString::fromUtf8(table.label)));
}

} // namespace krave::reviews::Internal
