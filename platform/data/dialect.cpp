#include "dialect.h"

#include "postgresdialect.h"
#include "sqlitedialect.h"
#include "sqlserverdialect.h"
#include "tabledef.h"

namespace data {

namespace {

// Fields that are components of a case-insensitive key get the Serbian collation.
QList<bool> noCaseFields(const TableDef &t)
{
    QList<bool> result(t.fieldCount, false);
    for (int k = 0; k < t.keyCount; ++k) {
        const KeyDef &key = t.keys[k];
        if (!key.has(KeyNoCase))
            continue;
        for (int c = 0; c < key.componentCount; ++c) {
            const FieldDef &f = t.fields[key.components[c].field];
            if (f.type == FieldType::String || f.type == FieldType::CString || f.type == FieldType::PString)
                result[key.components[c].field] = true;
        }
    }
    return result;
}

QString blankCondition(const Dialect &d, const TableDef &t, const KeyDef &key)
{
    QStringList parts;
    for (int c = 0; c < key.componentCount; ++c) {
        const FieldDef &f = t.fields[key.components[c].field];
        const QString col = d.quote(QString::fromUtf8(f.column));
        const bool text = f.maxChars > 0;
        parts << QStringLiteral("(%1 IS NOT NULL AND %1 <> %2)").arg(col, text ? QStringLiteral("''") : QStringLiteral("0"));
    }
    return parts.join(QLatin1String(" OR "));
}

} // namespace

QStringList Dialect::createTable(const TableDef &t, const QString &sqlName, const QString &database,
                                 bool organisation) const
{
    const QString name = tableName(database, sqlName, organisation);
    const bool temporary = isTemporary(sqlName);
    const QList<bool> noCase = noCaseFields(t);
    QStringList columns;
    for (int i = 0; i < t.fieldCount; ++i) {
        const FieldDef &f = t.fields[i];
        QString col = quote(QString::fromUtf8(f.column)) + QLatin1Char(' ') + columnType(f);
        if (noCase[i])
            col += QLatin1Char(' ') + noCaseCollation();
        columns << col;
    }
    const int pk = t.primaryKey();
    const bool pkIsPrimary = pk >= 0 && t.keys[pk].has(KeyPrimary) && !t.keys[pk].has(KeyOptional);
    if (pkIsPrimary) {
        QStringList comps;
        for (int c = 0; c < t.keys[pk].componentCount; ++c)
            comps << quote(QString::fromUtf8(t.fields[t.keys[pk].components[c].field].column));
        columns << QStringLiteral("PRIMARY KEY (%1)").arg(comps.join(QLatin1String(", ")));
    }
    QStringList out;
    QString create = temporary ? createTemporaryPrefix() : QStringLiteral("CREATE TABLE ");
    out << create + name + QLatin1String(" (") + columns.join(QLatin1String(", ")) + QLatin1Char(')');

    // Index names must be unique per schema: table name + key name.
    QString base = sqlName;
    base.remove(QLatin1Char('#'));
    for (int k = 0; k < t.keyCount; ++k) {
        if (pkIsPrimary && k == pk)
            continue;
        const KeyDef &key = t.keys[k];
        QStringList comps;
        for (int c = 0; c < key.componentCount; ++c) {
            const KeyComponent &kc = key.components[c];
            comps << quote(QString::fromUtf8(t.fields[kc.field].column)) + (kc.descending ? QStringLiteral(" DESC") : QString());
        }
        const QString indexName = base + QLatin1Char('_') + QString::fromUtf8(key.name);
        QString where;
        if (key.has(KeyOptional))
            where = QStringLiteral(" WHERE ") + blankCondition(*this, t, key);
        out << createIndex(indexName, name, database, organisation, temporary, key.isUnique(),
                           comps.join(QLatin1String(", ")), where);
    }
    return out;
}

QString Dialect::createTemporaryPrefix() const
{
    return QStringLiteral("CREATE TEMPORARY TABLE ");
}

QString Dialect::createIndex(const QString &indexName, const QString &qualifiedTable, const QString &,
                             bool, bool, bool unique, const QString &columns, const QString &where) const
{
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quote(indexName), qualifiedTable, columns, where);
}

QString Dialect::addColumn(const QString &qualifiedTable, const FieldDef &field, bool noCase) const
{
    return QStringLiteral("ALTER TABLE %1 ADD %2 %3%4")
        .arg(qualifiedTable, quote(QString::fromUtf8(field.column)), columnType(field),
             noCase ? QLatin1Char(' ') + noCaseCollation() : QString());
}

QString Dialect::parameterName(const QString &column)
{
    QString p = column;
    for (QChar &c : p)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return p;
}

std::unique_ptr<Dialect> Dialect::create(Engine engine, const ConnectionSettings &settings)
{
    switch (engine) {
    case Engine::Sqlite:
        return std::make_unique<SqliteDialect>();
    case Engine::Postgres:
        return std::make_unique<PostgresDialect>();
    case Engine::SqlServer:
        return std::make_unique<SqlServerDialect>(settings.linkedServers);
    }
    return nullptr;
}

} // namespace data
