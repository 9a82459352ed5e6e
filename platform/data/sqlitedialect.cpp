/*
 * Writes the SQL that SQLite words in its own way: names in attached databases, index creation,
 * and day numbers in which day 4 is 1801-01-01.
 */
#include "sqlitedialect.h"

namespace data {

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
    // This test must agree with tableName(): where that added no database prefix, cutting one here
    // would eat into the table's own name. A quoted database name of 5 characters cuts 6, the dot
    // included.
    if (!organisation && !temporary && !database.isEmpty()) {
        table = table.mid(quote(database).size() + 1);
        index = quote(database) + QLatin1Char('.') + index;
    }
    return indexStatement(unique, index, table, columns, where);
}

QString SqliteDialect::dayToDate(const QString &e) const
{
    return QStringLiteral("date(julianday('1801-01-01') + (%1) - 4)").arg(e);
}

QString SqliteDialect::dateToDay(const QString &e) const
{
    // Inverse of dayToDate(): 1801-01-02 is 1 day after the base, and adding 4 gives 5.
    return QStringLiteral("(CAST(julianday(%1) - julianday('1801-01-01') AS INTEGER) + 4)").arg(e);
}

QString SqliteDialect::today() const
{
    // Without 'localtime' this would be the UTC day, which differs from the local one near
    // midnight.
    return dateToDay(QStringLiteral("date('now', 'localtime')"));
}

QString SqliteDialect::substring(const QString &e, const QString &start, const QString &length) const
{
    return QStringLiteral("SUBSTR(%1, %2, %3)").arg(e, start, length);
}

} // namespace data
