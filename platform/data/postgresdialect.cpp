#include "postgresdialect.h"

#include "tabledef.h"

namespace data {

QString PostgresDialect::quote(const QString &identifier) const
{
    QString s = identifier.toLower();
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString PostgresDialect::tableName(const QString &database, const QString &table, bool) const
{
    if (isTemporary(table) || database.isEmpty())
        return quote(table);
    return quote(schemaOf(database)) + QLatin1Char('.') + quote(table);
}

QString PostgresDialect::columnType(const FieldDef &f) const
{
    switch (f.type) {
    case FieldType::Byte: return QStringLiteral("smallint");
    case FieldType::Short: return QStringLiteral("smallint");
    case FieldType::UShort: return QStringLiteral("integer");
    case FieldType::Long: return QStringLiteral("integer");
    case FieldType::ULong: return QStringLiteral("bigint");
    case FieldType::Real: return QStringLiteral("double precision");
    case FieldType::Decimal: return QStringLiteral("numeric(%1,%2)").arg(f.precision).arg(f.scale);
    case FieldType::Date: return QStringLiteral("date");
    case FieldType::Time: return QStringLiteral("time");
    case FieldType::String:
    case FieldType::CString:
    case FieldType::PString: return QStringLiteral("varchar(%1)").arg(qMax(1, f.maxChars));
    case FieldType::Memo: return QStringLiteral("text");
    case FieldType::Blob: return QStringLiteral("bytea");
    }
    return QStringLiteral("text");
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

QString PostgresDialect::today() const
{
    return dateToDay(QStringLiteral("CURRENT_DATE"));
}

QString PostgresDialect::selectLimited(const QString &body, int rows) const
{
    return QStringLiteral("SELECT %1 LIMIT %2").arg(body).arg(rows);
}

QString PostgresDialect::substring(const QString &e, const QString &start, const QString &length) const
{
    return QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(e, start, length);
}

QString PostgresDialect::concat(const QStringList &parts) const
{
    return QLatin1Char('(') + parts.join(QLatin1String(" || ")) + QLatin1Char(')');
}

QString PostgresDialect::upsert(const QString &table, const QStringList &columns, const QStringList &keys) const
{
    QStringList cols, params, sets, k;
    for (const QString &c : columns) {
        cols << quote(c);
        params << QLatin1Char(':') + parameterName(c);
        if (!keys.contains(c))
            sets << quote(c) + QLatin1String(" = EXCLUDED.") + quote(c);
    }
    for (const QString &c : keys)
        k << quote(c);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO %5")
        .arg(table, cols.join(QLatin1String(", ")), params.join(QLatin1String(", ")), k.join(QLatin1String(", ")),
             sets.isEmpty() ? QStringLiteral("NOTHING") : QLatin1String("UPDATE SET ") + sets.join(QLatin1String(", ")));
}

} // namespace data
