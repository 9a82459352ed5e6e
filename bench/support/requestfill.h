// The herd-book request benchmarks' shared parts: the tables a request's
// profile names opened by their labels, and the automatic fill of a request's
// lines timed on the engine and raw: the fill's own INSERT ... SELECT prepared
// and run on the connection with the request's values bound by name. Each
// benchmark keeps its profile, its selection, its values and what it clears
// between runs (untimed).
#pragma once

#include "common/requests/requestlines.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <utility>

namespace benchsupport::requests {

// Opens the dictionary's tables named by `labels` (made when missing); a label
// the dictionary does not know or a table that cannot be opened ends the benchmark.
inline void openLabelled(data::Session &session, const QStringList &labels)
{
    for (const QString &label : labels) {
        const data::TableDef *t = session.dictionary().table(label.toLatin1().constData());
        if (!t || !session.access(*t).open())
            qFatal("cannot open %s", qPrintable(label));
    }
}

// The engine's fill `fill()` each turn after `clear()` (untimed); its lines
// in the counter "lines".
template<class Clear, class Fill>
void fill(benchmark::State &state, Clear clear, Fill fill)
{
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear();
        state.ResumeTiming();
        const common::requests::StepResult r = fill();
        if (!r.ok())
            state.SkipWithError(qPrintable(r.message()));
        rows = r.rows;
    }
    state.counters["lines"] = rows;
}

// The same lines raw: the fill's statement `sql` prepared on the connection,
// `values` bound by name in their order and run, each turn after `clear()`
// (untimed); the rows it wrote in the counter "lines".
template<class Clear>
void rawFill(benchmark::State &state, data::Session &s, const QString &sql,
             const QList<std::pair<QString, QVariant>> &values, Clear clear)
{
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear();
        state.ResumeTiming();
        QSqlQuery q = s.connection().query();
        q.prepare(sql);
        for (const auto &[name, value] : values)
            q.bindValue(name, value);
        if (!q.exec())
            state.SkipWithError(qPrintable(q.lastError().text()));
        rows = q.numRowsAffected();
    }
    state.counters["lines"] = rows;
}

} // namespace benchsupport::requests
