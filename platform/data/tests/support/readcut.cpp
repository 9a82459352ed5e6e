#include "readcut.h"

#include "platform/data/connection.h"

#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

namespace datatest {

ReadCut::ReadCut(data::Session &session, const QString &marker, int rows) : m_marker(marker.toUtf8()), m_rows(rows)
{
    EXPECT_TRUE(session.connect());
    const QVariant handle = session.connection().query().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        ADD_FAILURE() << "a read is cut on SQLite only";
        return;
    }
    m_db = *static_cast<sqlite3 *const *>(handle.constData());
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &ReadCut::onTrace, this);
}

ReadCut::~ReadCut()
{
    if (m_db)
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

int ReadCut::onTrace(unsigned kind, void *self, void *statement, void *)
{
    auto *cut = static_cast<ReadCut *>(self);
    auto *stmt = static_cast<sqlite3_stmt *>(statement);
    const char *sql = sqlite3_sql(stmt);
    if (!sql || !std::strstr(sql, cut->m_marker.constData()))
        return 0;
    if (kind == SQLITE_TRACE_STMT) {
        cut->m_given[statement] = 0;
    } else if (++cut->m_given[statement] == cut->m_rows) {
        // The row is given; the step after it fails.
        sqlite3_interrupt(cut->m_db);
        ++cut->m_cuts;
    }
    return 0;
}

} // namespace datatest
