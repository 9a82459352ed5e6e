#pragma once
// SQL Server through ODBC: three-part names (database.dbo.table), four-part
// names through a linked server when a database lies on another server, native
// #temporary tables, the Serbian case-insensitive collation of the server.

#include "dialect.h"

namespace data {

class SqlServerDialect : public Dialect
{
public:
    explicit SqlServerDialect(QHash<QString, QString> linkedServers = {}) : m_linked(std::move(linkedServers)) {}
    Engine engine() const override { return Engine::SqlServer; }
    QString quote(const QString &identifier) const override;
    QString tableName(const QString &database, const QString &table, bool organisation) const override;
    QString noCaseCollation() const override { return QStringLiteral("COLLATE Serbian_Latin_100_CI_AS"); }
    QString createTemporaryPrefix() const override { return QStringLiteral("CREATE TABLE "); }
    QString dayToDate(const QString &e) const override;
    QString dateToDay(const QString &e) const override;
    QString today() const override;
    QString lockTableForWrite(const QString &qualifiedTable) const override;
    // ALTER LOGIN built by the server from bound values.
    PasswordStatement passwordChange(const QString &login, const QString &newPassword,
                                     const QString &oldPassword) const override;
    QString now() const override { return QStringLiteral("GETDATE()"); }
    using Dialect::selectLimited;
    QString selectLimited(const QString &body, const QString &rows) const override;
    QString fold(const QString &e) const override;
    QString substring(const QString &e, const QString &start, const QString &length) const override;
    QString length(const QString &e) const override { return QStringLiteral("LEN(%1)").arg(e); }
    // No character list to LTRIM: a pattern of the one character that is not a digit.
    QString digitsOnly(const QString &e) const override
    {
        return QStringLiteral("%1 NOT LIKE '%[^0123456789]%'").arg(e);
    }
    QString position(const QString &needle, const QString &haystack) const override
    {
        return QStringLiteral("CHARINDEX(%1, %2)").arg(needle, haystack);
    }
    QString concat(const QStringList &parts) const override;
    // The alias is updated, the table named after FROM.
    QString update(const QString &qualifiedTable, const QString &alias, const QString &set, const QString &where,
                   const QString &from = QString()) const override;
    QString upsert(const QString &qualifiedTable, const QStringList &columns,
                   const QStringList &keyColumns) const override;
    // No row values: keyset pages take the expanded comparison.
    bool rowValueComparisons() const override { return false; }
    QString savepoint(const QString &name) const override { return QStringLiteral("SAVE TRANSACTION ") + name; }
    QString releaseSavepoint(const QString &) const override { return QString(); }
    QString rollbackToSavepoint(const QString &name) const override
    {
        return QStringLiteral("ROLLBACK TRANSACTION ") + name;
    }

protected:
    TypeNames typeNames() const override
    {
        TypeNames n;
        n.integer = "int";
        n.memo = "varchar(max)";
        n.blob = "varbinary(max)";
        return n;
    }

private:
    QHash<QString, QString> m_linked;
};

} // namespace data
