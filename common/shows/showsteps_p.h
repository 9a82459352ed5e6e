#pragma once
// The engines' statements as steps: run with named values, a failure told as
// "<code>#<mark> <driver text>".

#include "showengine.h"

#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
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

// Opens (creating when missing) the tables of the labels that are set.
inline data::Result openTables(data::Session &session, const QStringList &labels)
{
    return data::openTableList(session, labels,
                            [](const QString &label) { return data::Error(data::BackEndError, QStringLiteral("No table %1.").arg(label)); });
}

} // namespace common::shows::steps
