/*
 * Builds SQL text from table definitions and statement parts, with double-quoted identifiers,
 * LIMIT, || and ON CONFLICT as the defaults that an engine's class may replace. The functions only
 * return strings; running them, in the order given, is up to the caller. createTable writes the
 * columns and takes its indexes from keyIndexes, which takes key numbers and names from
 * keyIndexNames, so a new table and a later look for lacking indexes agree on names. The base
 * class keeps no state between calls, and create chooses the subclass.
 */
#include "dialect.h"

#include "postgresdialect.h"
#include "sqlitedialect.h"
#include "sqlserverdialect.h"
#include "tabledef.h"

namespace data {

// One case-insensitive key is enough: a column that also belongs to case-sensitive keys still gets
// the collation. Memo columns are not among the accepted types, so they yield false even as a key
// component. `field` must be a valid index into t.fields; it is not checked.
bool Dialect::isNoCaseColumn(const TableDef &t, int field)
{
    const FieldDef &f = t.fields[field];
    if (f.type != FieldType::String && f.type != FieldType::CString && f.type != FieldType::PString)
        return false;
    for (int k = 0; k < t.keyCount; ++k) {
        const KeyDef &key = t.keys[k];
        if (!key.has(KeyNoCase))
            continue;
        for (int c = 0; c < key.componentCount; ++c)
            if (key.components[c].field == field)
                return true;
    }
    return false;
}

QString Dialect::keyNotBlank(const TableDef &t, const KeyDef &key) const
{
    QStringList parts;
    for (int c = 0; c < key.componentCount; ++c) {
        const FieldDef &f = t.fields[key.components[c].field];
        const QString col = quote(QString::fromUtf8(f.column));
        // maxChars decides which blank value applies. A key on a text column A and a number column
        // B gives ("A" IS NOT NULL AND "A" <> '') OR ("B" IS NOT NULL AND "B" <> 0). A caller that
        // joins this with AND has to add its own parentheses, because AND binds tighter than OR.
        const bool text = f.maxChars > 0;
        parts << QStringLiteral("(%1 IS NOT NULL AND %1 <> %2)").arg(col, text ? QStringLiteral("''") : QStringLiteral("0"));
    }
    return parts.join(QLatin1String(" OR "));
}

QStringList Dialect::createTable(const TableDef &t, const QString &sqlName, const QString &database,
                                 bool organisation) const
{
    const QString name = tableName(database, sqlName, organisation);
    const bool temporary = isTemporary(sqlName);
    QStringList columns;
    for (int i = 0; i < t.fieldCount; ++i) {
        const FieldDef &f = t.fields[i];
        QString col = quote(QString::fromUtf8(f.column)) + QLatin1Char(' ') + columnType(f);
        // The collation stands in the column's own definition, so indexes made on the column take
        // it without naming it again.
        if (isNoCaseColumn(t, i))
            col += QLatin1Char(' ') + noCaseCollation();
        columns << col;
    }
    const int pk = t.primaryKey();
    // An optional primary key leaves rows with blank components out, which a PRIMARY KEY
    // constraint cannot do, so it becomes an index with a WHERE instead. Testing pk >= 0 first
    // keeps a table without a primary key from reading keys[-1]. keyIndexNames makes the same
    // test, and the two must stay alike: otherwise a key would be made twice or not at all.
    const bool pkIsPrimary = pk >= 0 && t.keys[pk].has(KeyPrimary) && !t.keys[pk].has(KeyOptional);
    if (pkIsPrimary) {
        QStringList comps;
        for (int c = 0; c < t.keys[pk].componentCount; ++c)
            comps << quote(QString::fromUtf8(t.fields[t.keys[pk].components[c].field].column));
        columns << QStringLiteral("PRIMARY KEY (%1)").arg(comps.join(QLatin1String(", ")));
    }
    QStringList out;
    QString create = temporary ? createTemporaryPrefix() : QStringLiteral("CREATE TABLE ");
    // The table comes first in the list because the CREATE INDEX statements after it refer to it.
    out << create + name + QLatin1String(" (") + columns.join(QLatin1String(", ")) + QLatin1Char(')');
    for (const KeyIndex &index : keyIndexes(t, sqlName, database, organisation))
        out << index.statement;
    return out;
}

QList<std::pair<int, QString>> Dialect::keyIndexNames(const TableDef &t, const QString &sqlName)
{
    const int pk = t.primaryKey();
    const bool pkIsPrimary = pk >= 0 && t.keys[pk].has(KeyPrimary) && !t.keys[pk].has(KeyOptional);
    // Index names must be unique per schema: table name + key name.
    QString base = sqlName;
    // Drops the temporary table mark from index names: table #Work with key ByName gives
    // Work_ByName.
    base.remove(QLatin1Char('#'));
    base += QLatin1Char('_');
    QList<std::pair<int, QString>> out;
    out.reserve(t.keyCount);
    for (int k = 0; k < t.keyCount; ++k) {
        if (pkIsPrimary && k == pk)
            continue;
        // The number kept is the key's place in t.keys, not in this list. With three keys and key
        // 0 made as the PRIMARY KEY, the list holds 1 and 2.
        out.append({k, base + QString::fromUtf8(t.keys[k].name)});
    }
    return out;
}

QList<Dialect::KeyIndex> Dialect::keyIndexes(const TableDef &t, const QString &sqlName, const QString &database,
                                             bool organisation) const
{
    const QString name = tableName(database, sqlName, organisation);
    const bool temporary = isTemporary(sqlName);
    QList<KeyIndex> out;
    // The reference is not const so that the name can be moved out of the temporary list, which
    // lives until the loop ends.
    for (auto &[k, indexName] : keyIndexNames(t, sqlName)) {
        const KeyDef &key = t.keys[k];
        QStringList comps;
        for (int c = 0; c < key.componentCount; ++c) {
            const KeyComponent &kc = key.components[c];
            comps << quote(QString::fromUtf8(t.fields[kc.field].column)) + (kc.descending ? QStringLiteral(" DESC") : QString());
        }
        QString where;
        // The condition brings its own leading space, since indexStatement puts it straight after
        // the closing parenthesis; for other keys it stays empty and adds nothing.
        if (key.has(KeyOptional))
            where = QStringLiteral(" WHERE ") + keyNotBlank(t, key);
        QString statement = createIndex(indexName, name, database, organisation, temporary, key.isUnique(),
                                        comps.join(QLatin1String(", ")), where);
        // The name is moved only here, after createIndex has read it.
        out.append({k, std::move(indexName), std::move(statement)});
    }
    return out;
}

QString Dialect::createTemporaryPrefix() const
{
    return QStringLiteral("CREATE TEMPORARY TABLE ");
}

QString Dialect::indexStatement(bool unique, const QString &index, const QString &table, const QString &columns,
                               const QString &where)
{
    // One arg() call with all five texts fills the markers in a single pass, so a percent sign
    // followed by a digit inside a quoted name is not taken for a marker.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), index, table, columns, where);
}

// The default ignores the database, organisation and temporary arguments; they are there for
// engines whose statement depends on them. The index name is quoted here, while the table must
// arrive qualified and quoted.
QString Dialect::createIndex(const QString &indexName, const QString &qualifiedTable, const QString &,
                             bool, bool, bool unique, const QString &columns, const QString &where) const
{
    return indexStatement(unique, quote(indexName), qualifiedTable, columns, where);
}

QString Internal::quotedIdentifier(QStringView identifier, char16_t open, char16_t close)
{
    // Only the closing character needs doubling, as it alone could end the name early. Between [
    // and ], a[b]c becomes [a[b]]c]: 5 characters, 1 doubled and 2 enclosing make the 8 reserved.
    const qsizetype doubled = identifier.count(QChar(close));
    QString s;
    s.reserve(identifier.size() + doubled + 2);
    s.append(QChar(open));
    if (doubled == 0) {
        s.append(identifier);
    } else {
        for (const QChar c : identifier) {
            s.append(c);
            if (c == QChar(close))
                s.append(c);
        }
    }
    s.append(QChar(close));
    return s;
}

QString Dialect::quote(const QString &identifier) const
{
    return Internal::quotedIdentifier(identifier, u'"', u'"');
}

QString Dialect::columnType(const FieldDef &f) const
{
    const TypeNames names = typeNames();
    switch (f.type) {
    case FieldType::Byte: return QString::fromLatin1(names.byte);
    case FieldType::Short: return QStringLiteral("smallint");
    // UShort shares the wider integer type with Long because a signed smallint ends at 32767;
    // ULong goes up to bigint for the same reason.
    case FieldType::UShort:
    case FieldType::Long: return QString::fromLatin1(names.integer);
    case FieldType::ULong: return QStringLiteral("bigint");
    case FieldType::Real: return QString::fromLatin1(names.real);
    case FieldType::Decimal: return QStringLiteral("%1(%2,%3)").arg(QLatin1String(names.decimal)).arg(f.precision).arg(f.scale);
    case FieldType::Date: return QStringLiteral("date");
    case FieldType::Time: return QStringLiteral("time");
    case FieldType::String:
    case FieldType::CString:
    // A field with maxChars 0 still gets varchar(1), as a length of zero is not accepted by every
    // engine.
    case FieldType::PString: return QStringLiteral("varchar(%1)").arg(qMax(1, f.maxChars));
    case FieldType::Memo: return QString::fromLatin1(names.memo);
    case FieldType::Blob: return QString::fromLatin1(names.blob);
    }
    // Reached only by a value outside the enumerators, which is then stored as memo text.
    return QString::fromLatin1(names.memo);
}

QString Dialect::selectLimited(const QString &body, const QString &rows) const
{
    // Both texts go in with one arg() call, so a body holding LIKE '%2' keeps it as written.
    return QStringLiteral("SELECT %1 LIMIT %2").arg(body, rows);
}

QString Dialect::update(const QString &table, const QString &alias, const QString &set, const QString &where,
                        const QString &from) const
{
    QString sql = QStringLiteral("UPDATE %1 AS %2 SET %3").arg(table, alias, set);
    // Empty parts are left out together with their keyword. An empty `where` therefore updates
    // every row of the table.
    if (!from.isEmpty())
        sql += QLatin1String(" FROM ") + from;
    if (!where.isEmpty())
        sql += QLatin1String(" WHERE ") + where;
    return sql;
}

QString Dialect::concat(const QStringList &parts) const
{
    // The parentheses keep the result one operand when it is put beside other operators. A NULL
    // part makes the whole text NULL under ||.
    return QLatin1Char('(') + parts.join(QLatin1String(" || ")) + QLatin1Char(')');
}

QString Dialect::upsert(const QString &table, const QStringList &columns, const QStringList &keys) const
{
    QStringList cols, params, sets, k;
    for (const QString &c : columns) {
        cols << quote(c);
        params << QLatin1Char(':') + parameterName(c);
        // Key columns already match on a conflict, so only the others are assigned. Columns Id and
        // Name with key Id end in ON CONFLICT ("Id") DO UPDATE SET "Name" = EXCLUDED."Name". The
        // names are compared with case, so both lists must spell them alike.
        if (!keys.contains(c))
            sets << quote(c) + QLatin1String(" = EXCLUDED.") + quote(c);
    }
    for (const QString &c : keys)
        k << quote(c);
    // SET needs at least one assignment, so when every column is a key an existing row is left as
    // it is with DO NOTHING. The key columns need a unique index or primary key on exactly that
    // set, or the engine refuses the statement.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO %5")
        .arg(table, cols.join(QLatin1String(", ")), params.join(QLatin1String(", ")), k.join(QLatin1String(", ")),
             sets.isEmpty() ? QStringLiteral("NOTHING") : QLatin1String("UPDATE SET ") + sets.join(QLatin1String(", ")));
}

// The column is added without NOT NULL or a default, so rows already in the table hold NULL in it.
// `noCase` should come from isNoCaseColumn, as in createTable, for an added column to compare like
// a created one.
QString Dialect::addColumn(const QString &qualifiedTable, const FieldDef &field, bool noCase) const
{
    return QStringLiteral("ALTER TABLE %1 ADD %2 %3%4")
        .arg(qualifiedTable, quote(QString::fromUtf8(field.column)), columnType(field),
             noCase ? QLatin1Char(' ') + noCaseCollation() : QString());
}

// Works on a copy and keeps letters beyond ASCII. Since a.b and a_b both become a_b, the columns
// of one statement must still differ after this step.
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
        // Only this engine reads the settings, so the default empty ones suffice for the others.
        return std::make_unique<SqlServerDialect>(settings.linkedServers);
    }
    return nullptr;
}

} // namespace data
