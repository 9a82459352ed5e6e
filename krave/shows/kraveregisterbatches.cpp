/*
 * Runs the batches that add or update rows in the animal and owner tables. Each public function
 * first opens the tables it uses, then gives its statements as a lambda to inTransaction, where
 * exec binds the values, runs one statement and adds its row count to a shared total. The first
 * failure becomes a StepResult with the mark of its step, ends the lambda and is what the caller
 * gets; on success the caller gets the total.
 */
#include "kraveregisterbatches.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QHash>

namespace krave {

namespace {

using common::shows::StepResult;

// Keeps the driver's result and the mark as separate fields besides joining them in the message:
// code 5 at mark "KV" reads "5#KV " followed by the driver's text. An empty mark leaves "5# " in
// front of the text.
StepResult failedAt(const data::Result &r, const QString &mark)
{
    StepResult out;
    out.result = r;
    out.mark = mark;
    out.message = QString::number(r.code()) + QLatin1Char('#') + mark + QLatin1Char(' ') + r.text();
    return out;
}

// The fold goes through the tables from left to right and opens the next one only while the result
// is still good, so the answer is the first error and later tables are not tried.
template<class... Tables>
data::Result openAll(data::Session &session)
{
    data::Result r;
    ((r = r ? session.access<Tables>().open() : r), ...);
    return r;
}

// Runs `work` in one transaction; its failure (with its mark) is the answer.
template<class Work>
StepResult inTransaction(data::Session &session, Work &&work)
{
    // The transaction carries only a data::Result, which has no room for the mark, so the full
    // StepResult of the work is kept out here and picked up after the run.
    StepResult failed;
    int rows = 0;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        failed = work(rows);
        return failed.result;
    });
    if (!r) {
        // The run can fail although the work itself succeeded, for instance at the commit. There
        // is no step to name then, so the mark stays empty.
        if (failed.ok())
            return failedAt(r, QString());
        return failed;
    }
    StepResult out;
    out.rows = rows;
    return out;
}

// The keys of the map are the parameter names without the colon. The row total is only added to,
// never reset, so several calls can share one counter; null means that the caller does not count.
StepResult exec(data::Session &session, const QString &mark, const QString &sql, const QVariantMap &values, int *rows)
{
    data::Statement st(session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        st.bind(it.key(), it.value());
    if (data::Result r = st.exec(); !r)
        return failedAt(r, mark);
    // A negative count from the driver is taken as 0, so it cannot lower the total of the earlier
    // statements.
    if (rows)
        *rows += std::max(0, st.rowsAffected());
    return {};
}

} // namespace

// Both ends of the period count. For a calving on day 100, a control on days 101 to 140 or a
// treatment on days 100 to 140 rules it out; otherwise a treatment is added for day 110. The
// calvings and the highest numbers are read in full before the first insert, because the inserts
// go into the table that both queries read.
StepResult addMastitisTreatments(data::Session &session, qint32 from, qint32 to)
{
    if (data::Result r = openAll<GRLA, Promene, UPARENO, LECENJE>(session); !r)
        return failedAt(r, QStringLiteral("A"));
    return inTransaction(session, [&](int &rows) -> StepResult {
        const QVariantMap period{{QStringLiteral("od"), from}, {QStringLiteral("do"), to}};
        QList<std::pair<QString, qint32>> calvings;
        {
            // DISTINCT keeps two rows with the same animal and calving day from giving two
            // treatments. The order by animal and day is what makes the numbers below follow the
            // calvings.
            data::Statement st(session, QStringLiteral(
                "SELECT DISTINCT p.IDG, p.DATUM_T FROM {Promene} p WHERE p.DATUM_T >= :od AND p.DATUM_T <= :do "
                "AND p.DATUM_T > 0 "
                "AND NOT EXISTS (SELECT 1 FROM {UPARENO} u WHERE u.IDG = p.IDG AND u.DATUM > p.DATUM_T "
                "AND u.DATUM <= p.DATUM_T + 40) "
                "AND NOT EXISTS (SELECT 1 FROM {LECENJE} l WHERE l.IDG = p.IDG AND l.DATUM >= p.DATUM_T "
                "AND l.DATUM <= p.DATUM_T + 40) ORDER BY p.IDG, p.DATUM_T"));
            for (auto it = period.begin(); it != period.end(); ++it)
                st.bind(it.key(), it.value());
            if (data::Result r = st.exec(); !r)
                return failedAt(r, QStringLiteral("A"));
            while (st.next())
                calvings.append({st.value(0).toString(), st.value(1).toInt()});
            // The loop ends in the same way at the last row and at a read error, so the result is
            // asked for afterwards; a list cut short must not pass for a complete one.
            if (data::Result r = st.readResult(); !r)
                return failedAt(r, QStringLiteral("A"));
        }
        // The highest treatment number of each animal that calved in the period. An animal without
        // treatments has no entry here.
        QHash<QString, int> last;
        {
            data::Statement st(session, QStringLiteral(
                "SELECT l.IDG, MAX(l.RB) FROM {LECENJE} l WHERE l.IDG IN (SELECT p.IDG FROM {Promene} p "
                "WHERE p.DATUM_T >= :od AND p.DATUM_T <= :do) GROUP BY l.IDG"));
            for (auto it = period.begin(); it != period.end(); ++it)
                st.bind(it.key(), it.value());
            if (data::Result r = st.exec(); !r)
                return failedAt(r, QStringLiteral("B"));
            while (st.next())
                last.insert(st.value(0).toString(), st.value(1).toInt());
            if (data::Result r = st.readResult(); !r)
                return failedAt(r, QStringLiteral("B"));
        }
        for (const auto &[idg, day] : calvings) {
            // A missing entry starts at 0, so a first treatment gets number 1. With a highest
            // number of 4, two calvings of one animal get 5 and 6, since the raised number stays
            // in the hash.
            const int number = ++last[idg];
            if (StepResult s = exec(session, QStringLiteral("A"),
                                    QStringLiteral("INSERT INTO {LECENJE} (IDG, RB, DATUM, NALAZ, LECENJE) "
                                                   "VALUES (:idg, :rb, :day, :nalaz, :lecenje)"),
                                    {{QStringLiteral("idg"), idg},
                                     {QStringLiteral("rb"), number},
                                     {QStringLiteral("day"), day + 10},
                                     {QStringLiteral("nalaz"), QStringLiteral("MASTITIS")},
                                     {QStringLiteral("lecenje"), QStringLiteral("#")}},
                                    &rows);
                !s.ok())
                return s;
        }
        // A treatment left under number 0 (its numbering failed once) takes
        // its animal's next number; the key allows one such row an animal.
        return exec(session, QStringLiteral("B"),
                    QStringLiteral("UPDATE {LECENJE} SET RB = (SELECT MAX(l.RB) + 1 FROM {LECENJE} l WHERE l.IDG = {LECENJE}.IDG) "
                                   "WHERE RB = 0"),
                    {}, &rows);
    });
}

// Each step sets its columns anew from the event tables and does not look at the old value. An
// animal with no matching event therefore loses an earlier date, parity or milk to null, while the
// last lactation falls back to 0.
StepResult writeLastEvents(data::Session &session, const std::function<void(int done, int total)> &advance)
{
    if (data::Result r = openAll<GRLA, Promene, Osemen, ZLaktac>(session); !r)
        return failedAt(r, QStringLiteral("T"));
    const data::Dialect &d = session.dialect();
    // This is added to the end of each statement, so a new step must not have an outer WHERE of
    // its own; those inside the subqueries do no harm. An empty or null status counts as living.
    const QString living = QStringLiteral(" WHERE COALESCE(STATUS, '') <> :culled");
    // The finding is compared in capitals with null read as empty: "neg." and "-" keep an
    // insemination out, while an empty finding lets it count.
    const QString finding = QStringLiteral("UPPER(COALESCE(o.NALAZ, ''))");
    // The subquery may give only one value, so it is limited to one row, and the order by RECID
    // makes the lowest one win when an animal has two controls on the same day.
    const QString lastControlRow = QStringLiteral(
        "p.%1 FROM {Promene} p WHERE p.IDG = {GRLA}.IDG AND p.DATUM_L = {GRLA}.ZADNJAKONTROLA ORDER BY p.RECID");
    // The order of "K" and "KV" is binding: "KV" finds the control by the date that "K" has just
    // written to ZADNJAKONTROLA, and run earlier it would take the milk of the previous last
    // control.
    const QList<std::pair<QString, QString>> steps{
        {QStringLiteral("T"), QStringLiteral("UPDATE {GRLA} SET DATUM_T = (SELECT MAX(p.DATUM_T) FROM {Promene} p WHERE p.IDG = {GRLA}.IDG)")},
        {QStringLiteral("P"), QStringLiteral("UPDATE {GRLA} SET RBR = (SELECT MAX(p.PARITET) FROM {Promene} p WHERE p.IDG = {GRLA}.IDG "
                                             "AND p.DATUM_T IS NOT NULL AND p.DATUM_T <> 0)")},
        {QStringLiteral("O"), QStringLiteral("UPDATE {GRLA} SET DATUM_O = (SELECT MAX(o.DATUM_O) FROM {Osemen} o WHERE o.IDG = {GRLA}.IDG "
                                             "AND %1 <> 'NEG' AND %2 <> '-')")
                                  .arg(d.substring(finding, QStringLiteral("1"), QStringLiteral("3")),
                                       d.substring(finding, QStringLiteral("1"), QStringLiteral("1")))},
        {QStringLiteral("K"), QStringLiteral("UPDATE {GRLA} SET ZADNJAKONTROLA = (SELECT MAX(p.DATUM_L) FROM {Promene} p "
                                             "WHERE p.IDG = {GRLA}.IDG AND p.DATUM_L IS NOT NULL AND p.DATUM_L <> 0)")},
        {QStringLiteral("KV"), QStringLiteral("UPDATE {GRLA} SET JUTRO = (%1), VECE = (%2)")
                                   .arg(d.selectLimited(lastControlRow.arg(QStringLiteral("JUTRO")), 1),
                                        d.selectLimited(lastControlRow.arg(QStringLiteral("VECE")), 1))},
        {QStringLiteral("L"), QStringLiteral("UPDATE {GRLA} SET ZADNJALAKT = COALESCE((SELECT MAX(z.RBR) FROM {ZLaktac} z "
                                             "WHERE z.IDG = {GRLA}.IDG), 0)")},
    };
    return inTransaction(session, [&](int &rows) -> StepResult {
        int done = 0;
        for (const auto &[mark, sql] : steps) {
            // The bar moves on before each statement.
            if (advance)
                advance(++done, int(steps.size()));
            // The rows of all the steps are added together, so the total counts updates and not
            // animals.
            if (StepResult s = exec(session, mark, sql + living, {{QStringLiteral("culled"), QStringLiteral("I")}}, &rows); !s.ok())
                return s;
        }
        return {};
    });
}

// Both directions are handled in one statement because each row is judged by its old value; two
// separate updates would turn the first group back again. A null milking fails the comparison and
// so becomes "Jutro", and a null NEAKTIVAN counts as active. Running the batch twice brings
// "Jutro" and "Veče" back to where they were.
StepResult switchMilking(data::Session &session)
{
    if (data::Result r = openAll<VLASNICI>(session); !r)
        return failedAt(r, QString());
    return inTransaction(session, [&](int &rows) {
        return exec(session, QString(),
                    QStringLiteral("UPDATE {VLASNICI} SET POSLEDNJAMUZA = CASE WHEN POSLEDNJAMUZA = :jutro THEN :vece "
                                   "ELSE :jutro END WHERE COALESCE(NEAKTIVAN, 0) = 0"),
                    {{QStringLiteral("jutro"), QStringLiteral("Jutro")}, {QStringLiteral("vece"), QStringLiteral("Veče")}},
                    &rows);
    });
}

// Both days count, and the name and place are trimmed before they are bound. Since a null place is
// read as empty, an empty `place` selects the animals that have none entered.
StepResult fillEvaluator(data::Session &session, const QString &place, const QString &name, qint32 from, qint32 to,
                         bool overwrite)
{
    if (data::Result r = openAll<GRLA>(session); !r)
        return failedAt(r, QString());
    QString sql = QStringLiteral("UPDATE {GRLA} SET IMEOCENJIVACA = :name WHERE COALESCE(SH_MESTA, '') = :place "
                                 "AND DATUMLO >= :od AND DATUMLO <= :do");
    // A null name and an empty one both count as not entered, so both are filled when nothing may
    // be overwritten.
    if (!overwrite)
        sql += QStringLiteral(" AND (IMEOCENJIVACA IS NULL OR IMEOCENJIVACA = '')");
    return inTransaction(session, [&](int &rows) {
        return exec(session, QString(), sql,
                    {{QStringLiteral("name"), name.trimmed()},
                     {QStringLiteral("place"), place.trimmed()},
                     {QStringLiteral("od"), from},
                     {QStringLiteral("do"), to}},
                    &rows);
    });
}

} // namespace krave
