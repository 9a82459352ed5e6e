#include "labelledstatements.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace common::breeding {

QString failureMessage(const data::Result &result, const QString &mark)
{
    return QString::number(result.code()) + QLatin1Char('#') + mark + QLatin1Char(' ') + result.text();
}

StatementsOutcome runLabelledStatements(data::Session &session, const QList<LabelledStatement> &statements,
                                        const std::function<void(int, int)> &step)
{
    StatementsOutcome out;
    const int total = int(statements.size());
    for (int i = 0; i < total; ++i) {
        if (step)
            step(i, total);
        const LabelledStatement &s = statements.at(i);
        data::Statement st(session, s.sql);
        for (const auto &[name, value] : s.values)
            st.bind(name, value);
        out.result = st.exec();
        if (!out.result) {
            out.mark = s.mark;
            out.message = failureMessage(out.result, s.mark);
            return out;
        }
        out.rows += std::max(0, st.rowsAffected());
    }
    return out;
}

} // namespace common::breeding
