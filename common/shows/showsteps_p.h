#pragma once
// The engines' statements as steps: run with named values, a failure told as
// "<code>#<mark> <driver text>".

#include "showengine.h"

#include "platform/data/statement.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVariant>

#include <algorithm>

namespace common::shows::steps {

using Values = QList<QPair<QString, QVariant>>;

// A table as a statement names it by its label.
inline QString t(const QString &label) { return QLatin1Char('{') + label + QLatin1Char('}'); }

inline QString failureOf(const data::Result &result, const QString &mark)
{
    return QString::number(result.code()) + QLatin1Char('#') + mark + QLatin1Char(' ') + result.text();
}

inline StepResult run(data::Session &session, const QString &mark, const QString &sql, const Values &values)
{
    StepResult out;
    data::Statement st(session, sql);
    for (const auto &[name, value] : values)
        st.bind(name, value);
    out.result = st.exec();
    if (!out.result) {
        out.mark = mark;
        out.message = failureOf(out.result, mark);
        return out;
    }
    out.rows = std::max(0, st.rowsAffected());
    return out;
}

} // namespace common::shows::steps
