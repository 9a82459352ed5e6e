#include "scopedworktable.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace ui {

ScopedWorkTable::ScopedWorkTable(data::Session &session, const data::TableDef &table)
    : m_session(&session), m_table(&table)
{
}

ScopedWorkTable::~ScopedWorkTable()
{
    drop();
}

void ScopedWorkTable::drop()
{
    if (!m_session)
        return;
    data::Session &s = *m_session;
    m_session = nullptr;
    data::TableAccess &access = s.access(*m_table);
    while (access.isOpen())
        access.close();
    // DDL goes to the connection itself: PostgreSQL prepares no DROP.
    data::Connection &c = s.connection();
    const QString name = m_table->sqlName ? QString::fromUtf8(m_table->sqlName)
                                          : s.name(data::NameVar{m_table->nameVariable});
    if (const data::Result r = c.exec(QStringLiteral("DROP TABLE IF EXISTS ")
                                      + c.tableName(QString::fromUtf8(m_table->connection), name));
        !r)
        qWarning("ScopedWorkTable: %s: %s", m_table->label, qPrintable(r.text()));
}

} // namespace ui
