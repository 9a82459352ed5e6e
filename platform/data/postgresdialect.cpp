#include "postgresdialect.h"

#include "loginpassword.h"

namespace data {

QString PostgresDialect::tableName(const QString &database, const QString &table, bool) const
{
    if (isTemporary(table) || database.isEmpty())
        return quote(table);
    return quote(schemaOf(database)) + QLatin1Char('.') + quote(table);
}

QString PostgresDialect::dayToDate(const QString &e) const
{
    return QStringLiteral("(DATE '1801-01-01' + ((%1) - 4))").arg(e);
}

QString PostgresDialect::dateToDay(const QString &e) const
{
    return QStringLiteral("(((%1)::date - DATE '1801-01-01') + 4)").arg(e);
}

QString PostgresDialect::lockTableForWrite(const QString &qualifiedTable) const
{
    return QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(qualifiedTable);
}

Dialect::PasswordStatement PostgresDialect::passwordChange(const QString &login, const QString &newPassword,
                                                          const QString &) const
{
    // The login's name as written, capitals included (quote() would lower it).
    QString name = login;
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return {QStringLiteral("ALTER ROLE \"%1\" PASSWORD '%2'").arg(name, Internal::scramVerifier(newPassword)), {}};
}

QString PostgresDialect::today() const
{
    return dateToDay(QStringLiteral("CURRENT_DATE"));
}

QString PostgresDialect::substring(const QString &e, const QString &start, const QString &length) const
{
    return QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(e, start, length);
}

} // namespace data
