#include "sqlitedialect.h"

#include "tabledef.h"

namespace data {

QString SqliteDialect::quote(const QString &identifier) const
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString SqliteDialect::tableName(const QString &database, const QString &table, bool organisation) const
{
    if (organisation || isTemporary(table) || database.isEmpty())
        return quote(table);
    return quote(database) + QLatin1Char('.') + quote(table);
}

QString SqliteDialect::createIndex(const QString &indexName, const QString &qualifiedTable, const QString &database,
                                   bool organisation, bool temporary, bool unique, const QString &columns,
                                   const QString &where) const
{
    // SQLite names the schema on the index and not on the table.
    QString table = qualifiedTable;
    QString index = quote(indexName);
    if (!organisation && !temporary && !database.isEmpty()) {
        table = table.mid(quote(database).size() + 1);
        index = quote(database) + QLatin1Char('.') + index;
    }
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), index, table, columns, where);
}

QString SqliteDialect::columnType(const FieldDef &f) const
{
    switch (f.type) {
    case FieldType::Byte: return QStringLiteral("tinyint");
    case FieldType::Short: return QStringLiteral("smallint");
    case FieldType::UShort: return QStringLiteral("integer");
    case FieldType::Long: return QStringLiteral("integer");
    case FieldType::ULong: return QStringLiteral("bigint");
    case FieldType::Real: return QStringLiteral("float");
    case FieldType::Decimal: return QStringLiteral("decimal(%1,%2)").arg(f.precision).arg(f.scale);
    case FieldType::Date: return QStringLiteral("date");
    case FieldType::Time: return QStringLiteral("time");
    case FieldType::String:
    case FieldType::CString:
    case FieldType::PString: return QStringLiteral("varchar(%1)").arg(qMax(1, f.maxChars));
    case FieldType::Memo: return QStringLiteral("text");
    case FieldType::Blob: return QStringLiteral("blob");
    }
    return QStringLiteral("text");
}

QString SqliteDialect::dayToDate(const QString &e) const
{
    return QStringLiteral("date(julianday('1801-01-01') + (%1) - 4)").arg(e);
}

QString SqliteDialect::dateToDay(const QString &e) const
{
    return QStringLiteral("(CAST(julianday(%1) - julianday('1801-01-01') AS INTEGER) + 4)").arg(e);
}

QString SqliteDialect::today() const
{
    return dateToDay(QStringLiteral("date('now', 'localtime')"));
}

QString SqliteDialect::selectLimited(const QString &body, int rows) const
{
    return QStringLiteral("SELECT %1 LIMIT %2").arg(body).arg(rows);
}

QString SqliteDialect::substring(const QString &e, const QString &start, const QString &length) const
{
    return QStringLiteral("SUBSTR(%1, %2, %3)").arg(e, start, length);
}

QString SqliteDialect::concat(const QStringList &parts) const
{
    return QLatin1Char('(') + parts.join(QLatin1String(" || ")) + QLatin1Char(')');
}

QString SqliteDialect::upsert(const QString &table, const QStringList &columns, const QStringList &keys) const
{
    QStringList cols, params, sets;
    for (const QString &c : columns) {
        cols << quote(c);
        params << QLatin1Char(':') + parameterName(c);
        if (!keys.contains(c))
            sets << quote(c) + QLatin1String(" = excluded.") + quote(c);
    }
    QStringList k;
    for (const QString &c : keys)
        k << quote(c);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO %5")
        .arg(table, cols.join(QLatin1String(", ")), params.join(QLatin1String(", ")), k.join(QLatin1String(", ")),
             sets.isEmpty() ? QStringLiteral("NOTHING") : QLatin1String("UPDATE SET ") + sets.join(QLatin1String(", ")));
}

} // namespace data
