// The raw side of a list's page: a prepared query run with its values, every
// value of its rows read as a list's view reads them. The list benchmarks
// compare a list's page with this. And the raw side of a work table's fill:
// its statements sent in turn as they are.
#pragma once

#include "platform/data/connection.h"
#include "platform/data/session.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <benchmark/benchmark.h>

#include <vector>

namespace benchsupport {

// Runs `sql` on `query` (of the benchmark's connection) with the values in order;
// a failure skips the benchmark with `failure`, or without one the driver's text.
inline std::vector<QVariantList> rawRows(benchmark::State &state, QSqlQuery query, const QString &sql,
                                         const QVariantList &values = {}, const char *failure = nullptr)
{
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        state.SkipWithError(failure ? failure : qPrintable(query.lastError().text()));
    const int columns = query.record().count();
    std::vector<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << query.value(c);
        rows.push_back(std::move(row));
    }
    query.finish();
    return rows;
}

// Sends `statements` in their order each turn, each on a query of its own of
// the session's connection; a failure skips the benchmark with the driver's text.
inline void rawStatements(benchmark::State &state, data::Session &session, const QStringList &statements)
{
    for (auto _ : state) {
        for (const QString &sql : statements) {
            QSqlQuery q = session.connection().query();
            if (!q.exec(sql))
                state.SkipWithError(qPrintable(q.lastError().text()));
        }
    }
}

} // namespace benchsupport
