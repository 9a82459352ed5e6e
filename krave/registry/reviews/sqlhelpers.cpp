#include "sqlhelpers.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace krave::reviews::Internal {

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

data::Result dropTable(data::Session &session, const data::TableDef &table)
{
    // DDL goes to the connection directly: PostgreSQL prepares no DROP.
    data::Connection &c = session.connection();
    const QString name = table.sqlName ? QString::fromUtf8(table.sqlName) : session.name(data::NameVar{table.nameVariable});
    return c.exec(QStringLiteral("DROP TABLE IF EXISTS ") + c.tableName(QString::fromUtf8(table.connection), name));
}

void dropWorkTable(data::Session &session, const data::TableDef &table)
{
    data::TableAccess &access = session.access(table);
    while (access.isOpen())
        access.close();
    dropTable(session, table);
}

} // namespace krave::reviews::Internal
