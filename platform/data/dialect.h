#pragma once
// Every difference between the database engines, in one class family chosen by
// the server entry: identifier quoting, table names across databases, temporary
// tables, column types and DDL, day numbers and the server's today, row limits,
// string functions, upsert and the Serbian case-insensitive comparison.
// Features write their SQL through these functions, never through `if (engine)`.

#include "connectionsettings.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>
#include <utility>

namespace data {

struct FieldDef;
struct KeyDef;
struct TableDef;

class Dialect
{
public:
    virtual ~Dialect() = default;
    virtual Engine engine() const = 0;

    // A quoted identifier (a column named `Ovl.lice` exists): in double quotes
    // unless the engine says otherwise. PostgreSQL names are kept in lower case
    // so that hand-written unquoted SQL finds them too.
    virtual QString quote(const QString &identifier) const;
    // The SQL name of a table of a logical database (DRVC_000, ...). The
    // organisation's own database is the connection's default one. A name that
    // begins with '#' is a temporary table of the connection, whatever the database.
    virtual QString tableName(const QString &database, const QString &table, bool organisation) const = 0;
    static bool isTemporary(const QString &table) { return table.startsWith(QLatin1Char('#')); }

    // Column type of a field in CREATE TABLE and ALTER TABLE ADD, from the
    // engine's type names (typeNames()).
    virtual QString columnType(const FieldDef &field) const;
    // The collation clause for columns of case-insensitive keys (Serbian letters folded).
    virtual QString noCaseCollation() const = 0;
    // CREATE TABLE with every field as a nullable column and the primary key;
    // then one CREATE INDEX per other key (keyIndexes()).
    QStringList createTable(const TableDef &table, const QString &sqlName, const QString &database,
                            bool organisation) const;
    // The index of a key the table is made with: the key's number, the
    // index's name (the table's name, '_' and the key's name: unique in a
    // schema) and its CREATE INDEX.
    struct KeyIndex
    {
        int key;
        QString name;
        QString statement;
    };
    // One per key but a primary key made with the table (its PRIMARY KEY).
    QList<KeyIndex> keyIndexes(const TableDef &table, const QString &sqlName, const QString &database,
                               bool organisation) const;
    // The same indexes' keys and names alone, their statements not made (a
    // look for the indexes a table lacks).
    static QList<std::pair<int, QString>> keyIndexNames(const TableDef &table, const QString &sqlName);
    virtual QString addColumn(const QString &qualifiedTable, const FieldDef &field, bool noCase) const;
    // Whether a field's column takes the Serbian collation: a text component
    // of a case-insensitive key.
    static bool isNoCaseColumn(const TableDef &table, int field);
    // The rows an optional key holds: some component not blank (NULL, '' and 0
    // are blank), as OR-ed terms without enclosing parentheses. Its index and
    // the reads by it leave the others out alike.
    QString keyNotBlank(const TableDef &table, const KeyDef &key) const;
    virtual QString createTemporaryPrefix() const;
    virtual QString createIndex(const QString &indexName, const QString &qualifiedTable, const QString &database,
                                bool organisation, bool temporary, bool unique, const QString &columns,
                                const QString &where) const;

    // Day numbers (day 4 = 1801-01-01) to SQL dates and back, as SQL expressions.
    virtual QString dayToDate(const QString &dayExpression) const = 0;
    virtual QString dateToDay(const QString &dateExpression) const = 0;
    // The server's today as a day number, and its current date and time.
    virtual QString today() const = 0;
    virtual QString now() const = 0;

    // A SELECT limited to the first n rows: `body` is everything after SELECT
    // (its ORDER BY included). LIMIT unless the engine says otherwise. `rows`
    // may be an SQL expression, such as a parameter (:limit).
    QString selectLimited(const QString &body, int rows) const { return selectLimited(body, QString::number(rows)); }
    virtual QString selectLimited(const QString &body, const QString &rows) const;

    // String functions.
    virtual QString upper(const QString &e) const { return QStringLiteral("UPPER(%1)").arg(e); }
    // Serbian case folding (č -> Č ...) with trailing blanks removed.
    virtual QString fold(const QString &e) const = 0;
    // The pattern operators a statement's LIKE and NOT LIKE become: both
    // engines compare ASCII letters without case and other letters as they are.
    virtual QString like() const { return QStringLiteral("LIKE"); }
    virtual QString notLike() const { return QStringLiteral("NOT LIKE"); }
    virtual QString substring(const QString &e, const QString &start, const QString &length) const = 0;
    // A text as an operand of <, <=, > or >=, so that every engine orders
    // texts alike: by code point, or, for `noCase` (a column of a
    // case-insensitive key and what it is compared with), by the Serbian
    // order core::serbianCompare states (letters folded, č ć after c, đ after
    // d, š after s, ž after z, punctuation where its code puts it). SQLite's
    // BINARY and HB_SR collations already are these orders.
    virtual QString textOrder(const QString &e, bool noCase) const
    {
        Q_UNUSED(noCase);
        return e;
    }
    virtual QString rightTrim(const QString &e) const { return QStringLiteral("RTRIM(%1)").arg(e); }
    // The condition that a text holds digits only (an empty text does).
    virtual QString digitsOnly(const QString &e) const
    {
        return QStringLiteral("LTRIM(%1, '0123456789') = ''").arg(e);
    }
    virtual QString length(const QString &e) const { return QStringLiteral("LENGTH(%1)").arg(e); }
    // Where `needle` first stands in `haystack` (from 1), 0 when nowhere.
    virtual QString position(const QString &needle, const QString &haystack) const
    {
        return QStringLiteral("INSTR(%2, %1)").arg(needle, haystack);
    }
    // Whether `needle`, as it is, stands in `text` folded (fold()); never for
    // a blank needle, nor for a NULL one or a NULL text. The "contains"
    // locators' test on every row of a list.
    virtual QString foldedContains(const QString &needle, const QString &text) const
    {
        return QStringLiteral("(%1 <> '' AND %2 > 0)").arg(needle, position(needle, fold(text)));
    }
    // `||` unless the engine says otherwise.
    virtual QString concat(const QStringList &parts) const;
    virtual QString cast(const QString &e, const QString &sqlType) const
    {
        return QStringLiteral("CAST(%1 AS %2)").arg(e, sqlType);
    }

    // UPDATE of a table that its SET and WHERE name by an alias, with other
    // tables or subqueries after FROM when `from` is not empty:
    // UPDATE table AS alias SET ... FROM ... WHERE ... unless the engine says otherwise.
    virtual QString update(const QString &qualifiedTable, const QString &alias, const QString &set,
                           const QString &where, const QString &from = QString()) const;

    // INSERT that updates the row when one with the same key columns exists
    // (INSERT ... ON CONFLICT unless the engine says otherwise).
    // Parameters are named :<column> in the order of `columns`.
    virtual QString upsert(const QString &qualifiedTable, const QStringList &columns,
                           const QStringList &keyColumns) const;

    // A statement that keeps other writers of a table waiting until the current
    // transaction ends (a number allocated from the table's own rows, read and
    // written under it, is then never taken twice). Empty when the engine's write
    // transaction already excludes other writers (SQLite begins them IMMEDIATE).
    virtual QString lockTableForWrite(const QString &qualifiedTable) const
    {
        Q_UNUSED(qualifiedTable);
        return QString();
    }

    // The statement that sets a database login's password, run on a connection
    // under that login, with its values to bind (in order). No password is ever
    // part of the text. Empty for an engine without logins.
    struct PasswordStatement
    {
        QString sql;
        QList<QVariant> values;
    };
    virtual PasswordStatement passwordChange(const QString &login, const QString &newPassword,
                                             const QString &oldPassword) const
    {
        Q_UNUSED(login);
        Q_UNUSED(newPassword);
        Q_UNUSED(oldPassword);
        return {};
    }

    // The statement run first in a transaction so that its statements wait at
    // most `ms` milliseconds for another connection's lock, then fail (what the
    // busy timeout does on SQLite, whose BEGIN IMMEDIATE waits for the write
    // lock). Empty when the engine waits otherwise.
    virtual QString transactionLockWait(int ms) const
    {
        Q_UNUSED(ms);
        return QString();
    }

    // Savepoints for nested transactions.
    virtual QString savepoint(const QString &name) const { return QStringLiteral("SAVEPOINT ") + name; }
    virtual QString releaseSavepoint(const QString &name) const { return QStringLiteral("RELEASE SAVEPOINT ") + name; }
    virtual QString rollbackToSavepoint(const QString &name) const
    {
        return QStringLiteral("ROLLBACK TO SAVEPOINT ") + name;
    }

    // Whether a failed statement aborts the whole transaction (PostgreSQL), so
    // that a write that may be refused runs under a savepoint.
    virtual bool failedStatementEndsTransaction() const { return false; }
    // Whether the engine compares row values ((a, b) > (?, ?)) and reads such a
    // comparison as a range of an index on (a, b): keyset pages use it then.
    virtual bool rowValueComparisons() const { return true; }
    // Whether a DATE or TIME column may be declared as text (SQLite keeps
    // dates as text whatever the declared type).
    virtual bool datesMayBeText() const { return false; }

    // The name of the parameter that carries a column's value (`Ovl.lice` -> Ovl_lice).
    static QString parameterName(const QString &column);

    // The dialect of an engine.
    static std::unique_ptr<Dialect> create(Engine engine, const ConnectionSettings &settings = {});

protected:
    // The engine's names of the column types that differ between engines;
    // the others are smallint, bigint, date, time and varchar(n) everywhere.
    struct TypeNames
    {
        const char *byte = "tinyint";
        const char *integer = "integer";     // USHORT and LONG
        const char *real = "float";
        const char *decimal = "decimal";     // (precision, scale) follow
        const char *memo = "text";
        const char *blob = "blob";
    };
    virtual TypeNames typeNames() const { return {}; }
    // CREATE [UNIQUE] INDEX index ON table (columns) where, names as given.
    static QString indexStatement(bool unique, const QString &index, const QString &table, const QString &columns,
                                  const QString &where);
};

namespace Internal {

// `identifier` between `open` and `close`, a `close` inside it doubled: made
// in one allocation (statements are written from many quoted names).
QString quotedIdentifier(QStringView identifier, char16_t open, char16_t close);

} // namespace Internal

} // namespace data
