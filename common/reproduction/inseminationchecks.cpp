/*
 * Runs two set-based statements that bring insemination rows in line with calving rows: one
 * inserts the inseminations that calvings name but nobody entered, the other marks those with an
 * empty finding as positive. Both go through runCheck, which opens the tables, puts their labels
 * into the SQL, binds the values and returns the result with the number of rows.
 */
#include "inseminationchecks.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace common {

namespace {

// The tables are opened first so that missing ones are created.
data::Result openCheckTables(data::Session &session, const InseminationCheckTables &tables)
{
    // A label the dictionary does not know ends the check with an error that names it, before any
    // statement runs. Only the opening matters here, so each table is closed again at once.
    for (const QString &label : {tables.inseminations, tables.calvings}) {
        const data::TableDef *table = session.dictionary().table(label.toLatin1().constData());
        if (!table)
            return data::Error(-1, QStringLiteral("%1 ?").arg(label));
        data::TableAccess &access = session.access(*table);
        if (data::Result r = access.open(); !r)
            return r;
        access.close();
    }
    return {};
}

QString withTables(QString sql, const InseminationCheckTables &tables)
{
    // The labels stay in braces: with the default tables {I} becomes {Osemen} and {C} becomes
    // {Promene}, the form in which the statement takes table names. Each occurrence is replaced,
    // including those inside the subqueries.
    sql.replace(QLatin1String("{I}"), QLatin1Char('{') + tables.inseminations + QLatin1Char('}'));
    sql.replace(QLatin1String("{C}"), QLatin1Char('{') + tables.calvings + QLatin1Char('}'));
    return sql;
}

InseminationCheckCount runCheck(data::Session &session, const InseminationCheckTables &tables, const char *sql,
                                const QVariantMap &params)
{
    InseminationCheckCount out;
    if (out.result = openCheckTables(session, tables); !out.result)
        return out;
    data::Statement statement(session, withTables(QString::fromLatin1(sql), tables));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.bind(it.key(), it.value());
    out.result = statement.exec();
    // The count is read only after a successful run; on any error rows stays 0.
    if (out.result)
        out.rows = statement.rowsAffected();
    return out;
}

// One row per distinct cow, bull and date; a cow that already has an
// insemination on that date (whatever its bull) gets none.
const char *const kAddMissing =
    "INSERT INTO {I} (IDG, BIK_OS, DATUM_O, DATUM_K, NALAZ, BRPOTVRDE, NAZIVIZVODJACA, IMELICA) "
    "SELECT DISTINCT c.IDG, c.BIK_OS, c.DAT_OS, 0, :positive, :empty, :empty, :added FROM {C} c "
    "WHERE c.DAT_OS <> 0 AND c.DATUM_T > 1 AND NOT EXISTS "
    "(SELECT 1 FROM {I} o WHERE o.IDG = c.IDG AND o.DATUM_O = c.DAT_OS)";

// The same, one row per cow and date: the lowest of the bulls named that day.
const char *const kAddMissingOnePerDate =
    "INSERT INTO {I} (IDG, BIK_OS, DATUM_O, DATUM_K, NALAZ, BRPOTVRDE, NAZIVIZVODJACA, IMELICA) "
    "SELECT c.IDG, MIN(c.BIK_OS), c.DAT_OS, 0, :positive, :empty, :empty, :added FROM {C} c "
    "WHERE c.DAT_OS <> 0 AND c.DATUM_T > 1 AND NOT EXISTS "
    "(SELECT 1 FROM {I} o WHERE o.IDG = c.IDG AND o.DATUM_O = c.DAT_OS) GROUP BY c.IDG, c.DAT_OS";

// COALESCE makes a NULL finding count as empty. A finding already entered, whatever it says, is
// never overwritten, and this is also why a second run finds nothing left to mark.
const char *const kMarkPositive =
    "UPDATE {I} SET NALAZ = :positive WHERE COALESCE(NALAZ, '') = '' AND EXISTS "
    "(SELECT 1 FROM {C} c WHERE c.IDG = {I}.IDG AND c.DAT_OS = {I}.DATUM_O)";

} // namespace

InseminationCheckCount addMissingInseminations(data::Session &session, const InseminationCheckTables &tables)
{
    return runCheck(session, tables, tables.oneBullPerDate ? kAddMissingOnePerDate : kAddMissing,
                    {{QStringLiteral("positive"), QStringLiteral("+")},
                     {QStringLiteral("empty"), QString(QLatin1String(""))},
                     {QStringLiteral("added"), QStringLiteral("#")}});
}

InseminationCheckCount markPositiveChecks(data::Session &session, const InseminationCheckTables &tables)
{
    return runCheck(session, tables, kMarkPositive, {{QStringLiteral("positive"), QStringLiteral("+")}});
}

} // namespace common
