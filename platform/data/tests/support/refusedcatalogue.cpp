#include "refusedcatalogue.h"

#include "platform/data/connection.h"

#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace datatest {

RefusedCatalogue::RefusedCatalogue(data::Session &session, const QString &dictionaryConnection)
{
    EXPECT_TRUE(session.connect());
    data::Connection &conn = session.connection();
    m_database = conn.isOrganisation(dictionaryConnection) ? QByteArray("main")
                                                           : conn.settings().databaseOf(dictionaryConnection).toUtf8();
    const QVariant handle = conn.query().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        ADD_FAILURE() << "the catalogue is refused on SQLite only";
        return;
    }
    m_db = *static_cast<sqlite3 *const *>(handle.constData());
    sqlite3_set_authorizer(m_db, &RefusedCatalogue::authorize, this);
}

RefusedCatalogue::~RefusedCatalogue()
{
    if (m_db)
        sqlite3_set_authorizer(m_db, nullptr, nullptr);
}

// The list of a database's tables is its sqlite_master; a table's columns
// its table_info, as a pragma or as the table-valued function (which reads
// the same list to find the table).
int RefusedCatalogue::authorize(void *self, int action, const char *first, const char *second, const char *database,
                                const char *)
{
    auto *refused = static_cast<RefusedCatalogue *>(self);
    const bool here = database && refused->m_database.compare(database, Qt::CaseInsensitive) == 0;
    const bool tables = action == SQLITE_READ && first
                        && (qstricmp(first, "sqlite_master") == 0 || qstricmp(first, "sqlite_schema") == 0);
    const bool columns = action == SQLITE_PRAGMA && first && qstricmp(first, "table_info") == 0;
    (void)second;
    if (here && (tables || columns)) {
        ++refused->m_refusals;
        return SQLITE_DENY;
    }
    return SQLITE_OK;
}

} // namespace datatest
