/*
 * Writes Transact-SQL text for the data layer and runs nothing itself. Names go through quote(),
 * while expressions and table names handed to the other builders are inserted as they stand, so a
 * caller qualifies a table with tableName() first. The only state is the map of linked servers,
 * which tableName() reads.
 */
#include "sqlserverdialect.h"

namespace data {

QString SqlServerDialect::quote(const QString &identifier) const
{
    return Internal::quotedIdentifier(identifier, u'[', u']');
}

// A temporary name stays unqualified, and `organisation` wins over a given database. Otherwise the
// name grows leftwards: [db].[dbo].[T], then [srv].[db].[dbo].[T] when the map holds a server for
// db.
QString SqlServerDialect::tableName(const QString &database, const QString &table, bool organisation) const
{
    if (isTemporary(table))
        return quote(table);
    if (organisation || database.isEmpty())
        return quote(QStringLiteral("dbo")) + QLatin1Char('.') + quote(table);
    QString name = quote(database) + QLatin1String(".") + quote(QStringLiteral("dbo")) + QLatin1Char('.') + quote(table);
    const QString linked = m_linked.value(database);
    if (!linked.isEmpty())
        name = quote(linked) + QLatin1Char('.') + name;
    return name;
}

// Day 4 is 1801-01-01, so 5 gives 1801-01-02. The offset must stay the same as in dateToDay(), its
// inverse.
QString SqlServerDialect::dayToDate(const QString &e) const
{
    return QStringLiteral("DATEADD(day, (%1) - 4, '1801-01-01')").arg(e);
}

QString SqlServerDialect::dateToDay(const QString &e) const
{
    return QStringLiteral("(DATEDIFF(day, '1801-01-01', %1) + 4)").arg(e);
}

QString SqlServerDialect::lockTableForWrite(const QString &qualifiedTable) const
{
    return QStringLiteral("SELECT COUNT(*) FROM %1 WITH (TABLOCKX, HOLDLOCK) WHERE 1 = 0").arg(qualifiedTable);
}

// The values are listed in the order of the three '?'. QUOTENAME doubles a quote inside a
// password: o'k becomes 'o''k'.
Dialect::PasswordStatement SqlServerDialect::passwordChange(const QString &login, const QString &newPassword,
                                                           const QString &oldPassword) const
{
    // ALTER LOGIN takes no parameters: the server quotes the bound values
    // into a statement of its own and runs it.
    return {QStringLiteral("DECLARE @s nvarchar(max) = N'ALTER LOGIN ' + QUOTENAME(CAST(? AS nvarchar(128))) "
                           "+ N' WITH PASSWORD = ' + QUOTENAME(CAST(? AS nvarchar(128)), N'''') "
                           "+ N' OLD_PASSWORD = ' + QUOTENAME(CAST(? AS nvarchar(128)), N''''); EXEC (@s)"),
            {login, newPassword, oldPassword}};
}

QString SqlServerDialect::today() const
{
    return dateToDay(QStringLiteral("CAST(GETDATE() AS date)"));
}

// `body` is what follows the word SELECT: "a FROM t" with "10" gives SELECT TOP (10) a FROM t.
QString SqlServerDialect::selectLimited(const QString &body, const QString &rows) const
{
    return QStringLiteral("SELECT TOP (%1) %2").arg(rows, body);
}

QString SqlServerDialect::update(const QString &table, const QString &alias, const QString &set, const QString &where,
                                 const QString &from) const
{
    QString sql = QStringLiteral("UPDATE %1 SET %2 FROM %3 AS %1").arg(alias, set, table);
    // A comma join has no condition of its own, so `where` must tie these tables to the updated
    // one.
    if (!from.isEmpty())
        sql += QLatin1String(", ") + from;
    if (!where.isEmpty())
        sql += QLatin1String(" WHERE ") + where;
    return sql;
}

QString SqlServerDialect::fold(const QString &e) const
{
    return QStringLiteral("UPPER(RTRIM(%1))").arg(e);
}

QString SqlServerDialect::substring(const QString &e, const QString &start, const QString &length) const
{
    return QStringLiteral("SUBSTRING(%1, %2, %3)").arg(e, start, length);
}

// With + a NULL part makes the whole result NULL, and numbers would be added, so parts should be
// texts.
QString SqlServerDialect::concat(const QStringList &parts) const
{
    return QLatin1Char('(') + parts.join(QLatin1String(" + ")) + QLatin1Char(')');
}

QString SqlServerDialect::upsert(const QString &table, const QStringList &columns, const QStringList &keys) const
{
    QStringList src, on, sets, cols, vals;
    for (const QString &c : columns) {
        src << QLatin1Char(':') + parameterName(c) + QLatin1String(" AS ") + quote(c);
        cols << quote(c);
        vals << QLatin1String("s.") + quote(c);
        // Keys are matched, not updated; the comparison of names here is case-sensitive.
        if (!keys.contains(c))
            sets << QLatin1String("t.") + quote(c) + QLatin1String(" = s.") + quote(c);
    }
    // Each key must also be in `columns`, or s has no such column.
    for (const QString &c : keys)
        on << QLatin1String("t.") + quote(c) + QLatin1String(" = s.") + quote(c);
    QString sql = QStringLiteral("MERGE INTO %1 AS t USING (SELECT %2) AS s ON %3")
                      .arg(table, src.join(QLatin1String(", ")), on.join(QLatin1String(" AND ")));
    // When all columns are keys there is nothing to set, and a matching row is left as it is.
    if (!sets.isEmpty())
        sql += QLatin1String(" WHEN MATCHED THEN UPDATE SET ") + sets.join(QLatin1String(", "));
    // MERGE must end with the semicolon.
    sql += QStringLiteral(" WHEN NOT MATCHED THEN INSERT (%1) VALUES (%2);")
               .arg(cols.join(QLatin1String(", ")), vals.join(QLatin1String(", ")));
    return sql;
}

} // namespace data
