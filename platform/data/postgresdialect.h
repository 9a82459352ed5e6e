#pragma once
// PostgreSQL: one database, one schema per logical database (drvc_001,
// drvc_000, ...), names in lower case, Serbian folding through the
// case-insensitive ICU collation `hb_sr` and the function `hb_fold`.
// LIMIT, `||`, LENGTH and ON CONFLICT are the base dialect's.

#include "dialect.h"

namespace data {

class PostgresDialect : public Dialect
{
public:
    Engine engine() const override { return Engine::Postgres; }
    QString quote(const QString &identifier) const override { return Dialect::quote(identifier.toLower()); }
    QString tableName(const QString &database, const QString &table, bool organisation) const override;
    QString noCaseCollation() const override { return QStringLiteral("COLLATE public.hb_sr"); }
    QString dayToDate(const QString &e) const override;
    QString dateToDay(const QString &e) const override;
    QString today() const override;
    QString lockTableForWrite(const QString &qualifiedTable) const override;
    // lock_timeout 0 waits for ever: a wait of 0 still gives up (at once).
    QString transactionLockWait(int ms) const override
    {
        return QStringLiteral("SET LOCAL lock_timeout = %1").arg(qMax(1, ms));
    }
    QString now() const override { return QStringLiteral("LOCALTIMESTAMP"); }
    // In the binary collation, so that LIKE works on columns of case-insensitive keys too.
    QString fold(const QString &e) const override { return QStringLiteral("(public.hb_fold(%1) COLLATE \"C\")").arg(e); }
    // The case-insensitive collation of key columns cannot match patterns: the
    // operand is compared in the byte collation, without ASCII case as SQLite.
    QString like() const override { return QStringLiteral("COLLATE \"C\" ILIKE"); }
    QString notLike() const override { return QStringLiteral("COLLATE \"C\" NOT ILIKE"); }
    QString position(const QString &needle, const QString &haystack) const override
    {
        return QStringLiteral("STRPOS(%2, %1)").arg(needle, haystack);
    }
    QString substring(const QString &e, const QString &start, const QString &length) const override;
    // The byte order of "C", on the text itself or on its Serbian sort key
    // (public.hb_order): the ICU collation of key columns puts punctuation
    // before letters and digits, where SQLite and the filters in memory do not.
    QString textOrder(const QString &e, bool noCase) const override
    {
        return noCase ? QStringLiteral("(public.hb_order(%1) COLLATE \"C\")").arg(e)
                      : QStringLiteral("((%1) COLLATE \"C\")").arg(e);
    }
    // The body of public.hb_order(text): the folded text with each Serbian
    // letter that its code point misplaces written as the letter it follows
    // and a mark above every other character, so that the byte order of the
    // key is core::serbianCompare's order of the texts.
    static QString orderKeyFunction();
    bool failedStatementEndsTransaction() const override { return true; }
    // ALTER ROLE with the SCRAM-SHA-256 verifier made here: the server, and
    // its log, never see the password itself.
    PasswordStatement passwordChange(const QString &login, const QString &newPassword,
                                     const QString &oldPassword) const override;

    // The schema of a logical database.
    static QString schemaOf(const QString &database) { return database.toLower(); }

protected:
    TypeNames typeNames() const override
    {
        TypeNames n;
        n.byte = "smallint";
        n.real = "double precision";
        n.decimal = "numeric";
        n.blob = "bytea";
        return n;
    }
};

} // namespace data
