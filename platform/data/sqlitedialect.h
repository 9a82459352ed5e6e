#pragma once
// The embedded engine: one SQLite file per database in the data folder, the
// organisation's file as `main` and the others attached under their names.
// Quoting, LIMIT, `||`, LENGTH and ON CONFLICT are the base dialect's.

#include "dialect.h"

namespace data {

class SqliteDialect : public Dialect
{
public:
    Engine engine() const override { return Engine::Sqlite; }
    QString tableName(const QString &database, const QString &table, bool organisation) const override;
    QString noCaseCollation() const override { return QStringLiteral("COLLATE HB_SR"); }
    QString createTemporaryPrefix() const override { return QStringLiteral("CREATE TEMP TABLE "); }
    QString createIndex(const QString &indexName, const QString &qualifiedTable, const QString &database,
                        bool organisation, bool temporary, bool unique, const QString &columns,
                        const QString &where) const override;
    QString dayToDate(const QString &e) const override;
    QString dateToDay(const QString &e) const override;
    QString today() const override;
    QString now() const override { return QStringLiteral("datetime('now', 'localtime')"); }
    QString fold(const QString &e) const override { return QStringLiteral("hb_fold(%1)").arg(e); }
    // One function that folds and searches in a pass, without making the folded text.
    QString foldedContains(const QString &needle, const QString &text) const override
    {
        return QStringLiteral("hb_contains(%1, %2)").arg(text, needle);
    }
    QString substring(const QString &e, const QString &start, const QString &length) const override;
    bool datesMayBeText() const override { return true; }
};

} // namespace data
