#pragma once
// The embedded engine: one SQLite file per database in the data folder, the
// organisation's file as `main` and the others attached under their names.

#include "dialect.h"

namespace data {

class SqliteDialect : public Dialect
{
public:
    Engine engine() const override { return Engine::Sqlite; }
    QString quote(const QString &identifier) const override;
    QString tableName(const QString &database, const QString &table, bool organisation) const override;
    QString columnType(const FieldDef &field) const override;
    QString noCaseCollation() const override { return QStringLiteral("COLLATE HB_SR"); }
    QString createTemporaryPrefix() const override { return QStringLiteral("CREATE TEMP TABLE "); }
    QString createIndex(const QString &indexName, const QString &qualifiedTable, const QString &database,
                        bool organisation, bool temporary, bool unique, const QString &columns,
                        const QString &where) const override;
    QString dayToDate(const QString &e) const override;
    QString dateToDay(const QString &e) const override;
    QString today() const override;
    QString now() const override { return QStringLiteral("datetime('now', 'localtime')"); }
    QString selectLimited(const QString &body, int rows) const override;
    QString fold(const QString &e) const override { return QStringLiteral("hb_fold(%1)").arg(e); }
    QString substring(const QString &e, const QString &start, const QString &length) const override;
    QString length(const QString &e) const override { return QStringLiteral("LENGTH(%1)").arg(e); }
    QString concat(const QStringList &parts) const override;
    QString upsert(const QString &qualifiedTable, const QStringList &columns,
                   const QStringList &keyColumns) const override;
};

} // namespace data
