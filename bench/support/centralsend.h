// The send of a period's rows to the central database as the cattle programs'
// benchmarks time it: the engine's send of a report's period (its delete and
// its INSERT ... SELECT in one transaction) against the same two statements,
// their table names resolved once, run as plain prepared queries in one
// transaction; and the binding of the values a statement names, which the
// flock programs' raw sends use too. Each benchmark keeps its report, its
// organisation, its period and its values.
#pragma once

#include "common/ereports/centralsend.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QVariantMap>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace benchsupport::central {

namespace er = common::ereports;

// Binds to `q` each of `values` whose name `sql` uses (":name", a whole word).
inline void bindNamed(QSqlQuery &q, const QString &sql, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (QRegularExpression(QLatin1Char(':') + it.key() + QStringLiteral("\\b")).match(sql).hasMatch())
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
}

// The engine's send of `report` for the organisation's period, each turn.
inline void send(benchmark::State &state, data::Session &s, const er::CentralReport &report,
                 const er::Organisation &organisation, const er::Period &period)
{
    for (auto _ : state) {
        const er::SendOutcome out = er::replacePeriod(s, report, organisation, period);
        if (!out.sent || out.rows == 0)
            state.SkipWithError(qPrintable(QStringLiteral("send failed: ") + out.message));
        benchmark::DoNotOptimize(out.rows);
    }
}

// What a failed raw send tells: its words alone, or the driver's text after them.
enum class RawFailure { Plain, WithDriverText };

// The same delete and INSERT ... SELECT of `report` raw in one transaction
// each turn, `bind(q, sql)` binding each statement's values.
template<class Bind>
void rawSend(benchmark::State &state, data::Session &s, const er::CentralReport &report, Bind bind, RawFailure failure)
{
    const QString remove = data::Statement(s, er::deleteStatement(report)).sql();
    const QString insert = data::Statement(s, er::insertStatement(s, report)).sql();
    QSqlQuery q = s.connection().query();
    for (auto _ : state) {
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        ok = ok && q.prepare(remove);
        bind(q, remove);
        ok = ok && q.exec();
        ok = ok && q.prepare(insert);
        bind(q, insert);
        ok = ok && q.exec();
        const int rows = q.numRowsAffected();
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok || rows == 0) {
            if (failure == RawFailure::WithDriverText)
                state.SkipWithError(qPrintable(QStringLiteral("raw send failed: ") + q.lastError().text()));
            else
                state.SkipWithError("raw send failed");
        }
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace benchsupport::central
