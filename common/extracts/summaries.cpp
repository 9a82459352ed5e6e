/*
 * Counts what was sent under a code, grouping in SQL and sorting in memory. One result carries
 * through opening the table and running the statement, and rows are read only while it is good.
 */
#include "summaries.h"
#include "sqltables.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <algorithm>

namespace common::extracts {

QList<CodeSummaryRow> codeSummary(data::Session &session, const SentSelection &selection, bool byRegional,
                                  data::Result *error)
{
    QList<CodeSummaryRow> out;
    data::Result r = openTables(session, {selection.table});
    if (r) {
        // Without the grouping a constant fills the fifth column, so the positions read below stay
        // the same in both forms.
        const QString regional = byRegional ? QStringLiteral("COALESCE(IDROO, '')") : QStringLiteral("''");
        // The total also counts animals in none of the three parts: rows with parts B, b, C and A
        // give 2 in B, 1 in C, 0 in D and a total of 4.
        data::Statement s(session, QStringLiteral(
            "SELECT IDVLASNIKA, VLASNIK, MESTO, HID, %2, "
            "SUM(CASE WHEN UPPER(DEO) = 'B' THEN 1 ELSE 0 END), SUM(CASE WHEN UPPER(DEO) = 'C' THEN 1 ELSE 0 END), COUNT(*), "
            "SUM(CASE WHEN UPPER(DEO) = 'D' THEN 1 ELSE 0 END) "
            "FROM {%1} WHERE IDOOO = :org AND OZNAKA = :code "
            "GROUP BY IDVLASNIKA, VLASNIK, MESTO, HID%3")
                                       .arg(selection.table, regional, byRegional ? QStringLiteral(", IDROO") : QString()));
        s.bind(QStringLiteral("org"), selection.organisation.trimmed());
        s.bind(QStringLiteral("code"), selection.code.trimmed());
        r = s.exec();
        while (r && s.next()) {
            auto text = [&](int i) { return s.value(i).toString().trimmed(); };
            // The values follow the order in which CodeSummaryRow declares its members, with part
            // D after the total; a change to one needs the same change in the other and in the
            // SELECT.
            out.append({text(0), text(1), text(2), text(3), text(4), s.value(5).toInt(), s.value(6).toInt(),
                        s.value(7).toInt(), s.value(8).toInt()});
        }
    }
    // Written on success as well, so an earlier error in the caller's variable is replaced.
    if (error)
        *error = r;
    if (!r)
        return {};
    // The keys compare without regard to case, on every engine alike.
    auto compare = [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive); };
    // The sort is stable: rows equal in both keys keep the order in which the engine returned
    // them.
    std::stable_sort(out.begin(), out.end(), [&](const CodeSummaryRow &a, const CodeSummaryRow &b) {
        if (byRegional) {
            if (const int c = compare(a.regional, b.regional); c != 0)
                return c < 0;
            return compare(a.name, b.name) < 0;
        }
        if (const int c = compare(a.name, b.name); c != 0)
            return c < 0;
        return compare(a.owner, b.owner) < 0;
    });
    return out;
}

} // namespace common::extracts
