#include "keyindexes.h"

#include "connection.h"
#include "dialect.h"
#include "postgresdialect.h"
#include "session.h"
#include "sqlquery.h"
#include "tabledef.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace data {

namespace {

// A name in lower case. The names of tables and indexes are nearly all
// plain ASCII: folded here, where the full case tables cost several times
// as much; any other through them.
QString lowerName(const QString &name)
{
    QString lower = name;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const char16_t c = lower.at(i).unicode();
        if (c >= 0x80)
            return name.toLower();
        if (c >= 'A' && c <= 'Z')
            lower[i] = QChar(char16_t(c + ('a' - 'A')));
    }
    return lower;
}

// The tables and indexes of one database, their names in lower case.
struct Catalogue
{
    QSet<QString> tables;
    QSet<QString> indexes;
};

// One read of the catalogue for the whole database: the names of its tables
// and of its indexes (PostgreSQL's and SQL Server's in the schema or database
// of the organisation, the connection's own).
Result readCatalogue(Connection &conn, const QString &database, Catalogue *out)
{
    *out = Catalogue();
    if (conn.engine() == Engine::Sqlite) {
        // On the engine's handle, each name read as the engine holds it.
        const std::unique_ptr<SqlQuery> q = conn.newQuery();
        if (Result r = q->exec(QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'index')"));
            !r)
            return r;
        QByteArray made;
        while (q->next()) {
            QSet<QString> &names = q->utf8(0, &made) == "index" ? out->indexes : out->tables;
            names.insert(lowerName(QString::fromUtf8(q->utf8(1, &made))));
        }
        return q->readResult();
    }
    QSqlQuery q = conn.query();
    bool prepared = false;
    switch (conn.engine()) {
    case Engine::Sqlite:
        break;
    case Engine::Postgres:
        prepared = q.prepare(QStringLiteral(
            "SELECT CASE WHEN c.relkind = 'i' THEN 'index' ELSE 'table' END, c.relname FROM pg_catalog.pg_class c "
            "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relkind IN ('r', 'p', 'i')"));
        q.addBindValue(PostgresDialect::schemaOf(database));
        break;
    case Engine::SqlServer:
        prepared = q.prepare(QStringLiteral("SELECT 'table', name FROM sys.tables UNION ALL "
                                            "SELECT 'index', name FROM sys.indexes WHERE name IS NOT NULL"));
        break;
    }
    if (!prepared || !q.exec())
        return conn.errorOf(q.lastError());
    while (q.next())
        (q.value(0).toString() == QLatin1String("index") ? out->indexes : out->tables)
            .insert(lowerName(q.value(1).toString()));
    // Qt's query ends a failed fetch as it ends the last row.
    if (q.lastError().isValid())
        return conn.errorOf(q.lastError());
    return {};
}

// An index's name as the catalogue keeps it: PostgreSQL cuts a name to 63 bytes.
QString catalogued(const Connection &conn, const QString &name)
{
    const QString lower = lowerName(name);
    if (conn.engine() != Engine::Postgres)
        return lower;
    return QString::fromUtf8(lower.toUtf8().left(63));
}

bool hasColumns(const TableDef &t, const KeyDef &key, const QHash<QString, QString> &columns)
{
    for (int c = 0; c < key.componentCount; ++c)
        if (!columns.contains(QString::fromUtf8(t.fields[key.components[c].field].column).toLower()))
            return false;
    return true;
}

// One index made in a transaction of its own: made whole or not at all.
Result makeIndex(Connection &conn, const QString &statement)
{
    if (Result r = conn.begin(); !r)
        return r;
    if (Result r = conn.exec(statement); !r) {
        (void)conn.rollback();   // the statement's error is the one reported
        return r;
    }
    return conn.commit();
}

} // namespace

Result addMissingKeyIndexes(Session &session, QList<RefusedIndex> *refused)
{
    refused->clear();
    if (Result r = session.connect(); !r)
        return r;
    Connection &conn = session.connection();
    const Dictionary &dictionary = session.dictionary();
    std::optional<Catalogue> catalogue;
    QSet<QString> seen;
    // The tables of one connection mostly follow each other: whether it is
    // the organisation's is asked again only when the connection changes.
    const char *lastConnection = nullptr;
    bool lastIsOrganisation = false;
    for (int i = 0; i < dictionary.tableCount; ++i) {
        const TableDef &t = *dictionary.tables[i];
        if (t.kind != TableKind::Sql || t.workTable || t.aliasOf >= 0)
            continue;
        if (!lastConnection || std::strcmp(lastConnection, t.connection) != 0) {
            lastConnection = t.connection;
            lastIsOrganisation = conn.isOrganisation(QString::fromUtf8(t.connection));
        }
        if (!lastIsOrganisation)
            continue;
        const QString raw = session.nameOf(t);
        if (raw.isEmpty() || Dialect::isTemporary(raw))
            continue;
        // The name as the catalogue keeps it, made once.
        const QString lower = lowerName(raw);
        if (seen.contains(lower))
            continue;
        seen.insert(lower);
        const QString connection = QString::fromUtf8(t.connection);
        const QString database = conn.settings().databaseOf(connection);
        if (!catalogue) {
            catalogue.emplace();
            if (Result r = readCatalogue(conn, database, &*catalogue); !r)
                return r;
        }
        if (!catalogue->tables.contains(lower))
            continue;
        std::optional<QHash<QString, QString>> columns;
        // The statements are made only for a table that lacks an index: most lack none.
        std::optional<QList<Dialect::KeyIndex>> statements;
        for (const auto &[keyNumber, indexName] : Dialect::keyIndexNames(t, raw)) {
            const QString name = catalogued(conn, indexName);
            if (catalogue->indexes.contains(name))
                continue;
            if (!statements)
                statements = conn.dialect().keyIndexes(t, raw, database, true);
            const auto found = std::find_if(statements->cbegin(), statements->cend(),
                                            [k = keyNumber](const Dialect::KeyIndex &i) { return i.key == k; });
            if (found == statements->cend())
                continue;
            const Dialect::KeyIndex &index = *found;
            // Read only for a table that lacks an index: most lack none.
            if (!columns) {
                columns.emplace();
                if (Result r = conn.readColumns(connection, raw, &*columns); !r)
                    return r;
            }
            const KeyDef &key = t.keys[index.key];
            if (!hasColumns(t, key, *columns))
                continue;
            if (const Result made = makeIndex(conn, index.statement); !made) {
                // Another workstation starting at the same time may have made it first.
                Catalogue now;
                if (readCatalogue(conn, database, &now) && now.indexes.contains(name)) {
                    *catalogue = std::move(now);
                    continue;
                }
                refused->append({raw, QString::fromUtf8(key.label), key.isUnique(), made.error()});
                continue;
            }
            catalogue->indexes.insert(name);
        }
    }
    return {};
}

} // namespace data
