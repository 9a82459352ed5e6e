/*
 * Runs a list of marked SQL steps in order, sums the rows they wrote and stops at the first that
 * fails, with its mark and a ready message in the outcome. A step with further statements goes
 * through a transaction, a single one is executed directly. Nothing here undoes the steps that
 * finished before a failure.
 */
#include "labelledstatements.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace common::breeding {

QString failureMessage(const data::Result &result, const QString &mark)
{
    return QString::number(result.code()) + QLatin1Char('#') + mark + QLatin1Char(' ') + result.text();
}

QString failureMessage(const data::Result &result, const LabelledStatement &statement)
{
    if (statement.failure.isEmpty())
        return failureMessage(result, statement.mark);
    // %1 and %2 in one pass, so that neither the text nor a pattern with %2 alone is misread.
    const QString &f = statement.failure;
    // The pattern "%2 #A %1" with code 1 and the text "no such column" gives "no such column #A
    // 1". Any other "%", including one at the very end, is copied as it stands.
    QString out;
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (f.at(i) == QLatin1Char('%') && i + 1 < f.size() && (f.at(i + 1) == QLatin1Char('1') || f.at(i + 1) == QLatin1Char('2'))) {
            out += f.at(i + 1) == QLatin1Char('1') ? QString::number(result.code()) : result.text();
            ++i;
        } else {
            out += f.at(i);
        }
    }
    return out;
}

namespace {

// One statement with the step's values; the rows it wrote are added to `rows`.
data::Result runOne(data::Session &session, const QString &sql, const LabelledStatement &s, int &rows)
{
    data::Statement st(session, sql);
    for (const auto &[name, value] : s.values)
        st.bind(name, value);
    const data::Result r = st.exec();
    // A negative count, as drivers give when the number is unknown, is taken as 0 so that it can't
    // lower the sum.
    if (r)
        rows += std::max(0, st.rowsAffected());
    return r;
}

} // namespace

StatementsOutcome runLabelledStatements(data::Session &session, const QList<LabelledStatement> &statements,
                                        const std::function<void(int, int)> &step)
{
    StatementsOutcome out;
    const int total = int(statements.size());
    for (int i = 0; i < total; ++i) {
        // The hook gets the number of steps already done: three statements give (0, 3), (1, 3) and
        // (2, 3). No call reports (3, 3), so a caller that wants a full bar completes it itself.
        if (step)
            step(i, total);
        const LabelledStatement &s = statements.at(i);
        // Counted per step and added to the outcome only after success, so the rows of a failed
        // step, rolled back or not, are never in out.rows.
        int rows = 0;
        if (s.together.isEmpty()) {
            out.result = runOne(session, s.sql, s, rows);
        } else {
            out.result = data::Transaction::run(session, [&]() -> data::Result {
                if (data::Result r = runOne(session, s.sql, s, rows); !r)
                    return r;
                for (const QString &sql : s.together)
                    if (data::Result r = runOne(session, sql, s, rows); !r)
                        return r;
                return {};
            });
        }
        if (!out.result) {
            out.mark = s.mark;
            out.message = failureMessage(out.result, s);
            return out;
        }
        out.rows += rows;
    }
    return out;
}

} // namespace common::breeding
