// The data of a benchmark, kept between runs in a folder beside the benchmark
// program: the first run makes and fills its file (a million animals take a
// while), the later runs open it as it is.
#pragma once

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace benchsupport {

// The numbers `from` to `from + count - 1` as the rows of `n(i)`, for the
// INSERT ... SELECT ... FROM n that follows.
inline QString numbers(int count, int from = 0)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) ")
        .arg(from)
        .arg(from + count - 1);
}

// A statement of the benchmark's own (its fill, a reset between runs); a
// failure ends the benchmark.
inline void run(data::Session &session, const QString &sql)
{
    data::Statement st(session, sql);
    if (data::Result r = st.exec(); !r)
        qFatal("%s: %s", qPrintable(sql.left(80)), qPrintable(r.text()));
}

// A session of `dictionary` (organisation 1) over the folder `folder` beside
// the benchmark program; `fresh` tells whether its file is new (to be filled).
inline std::unique_ptr<data::Session> keptSession(const data::Dictionary &dictionary, const QString &folder,
                                                  bool *fresh)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(folder);
    QDir().mkpath(path);
    *fresh = !QFile::exists(QDir(path).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.setOrganisation(1);
    settings.dataFolder = path;
    return std::make_unique<data::Session>(dictionary, settings);
}

// Opens `tables` (made when missing); one that cannot be opened ends the benchmark.
inline void openTables(data::Session &session, std::initializer_list<const data::TableDef *> tables)
{
    for (const data::TableDef *t : tables)
        if (!session.access(*t).open())
            qFatal("cannot open the benchmark table %s", t->label);
}

// The same over a benchmark's list of tables.
inline void openTables(data::Session &session, std::span<const data::TableDef *const> tables)
{
    for (const data::TableDef *t : tables)
        if (!session.access(*t).open())
            qFatal("cannot open the benchmark table %s", t->label);
}

// The records `select` reads from the benchmark's data, each read into an R;
// one that cannot be read ends the benchmark with `failure`.
template<class R>
QList<R> readRecords(data::Session &session, const QString &select, const char *failure)
{
    QList<R> out;
    data::Statement st(session, select);
    if (st.exec())
        while (st.next()) {
            R r;
            if (!st.readInto(r))
                qFatal("%s", failure);
            out.append(r);
        }
    return out;
}

// The first values of the rows `select` reads from the benchmark's data, as texts.
inline QStringList readTexts(data::Session &session, const QString &select)
{
    QStringList out;
    data::Statement st(session, select);
    if (st.exec())
        while (st.next())
            out << st.value(0).toString();
    return out;
}

// Commits the fill's transaction; a failure ends the benchmark.
inline void commitFill(data::Transaction &fill)
{
    if (data::Result r = fill.commit(); !r)
        qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
}

// The INSERT ... SELECT ... FROM n `insert` over the numbers [0, count),
// `batch` numbers to a transaction (a large fill in steps the file can take).
inline void fillInBatches(data::Session &session, int count, int batch, const QString &insert)
{
    for (int from = 0; from < count; from += batch) {
        data::Transaction fill(session);
        run(session, numbers(std::min(batch, count - from), from) + insert);
        commitFill(fill);
    }
}

// Whether the command line only asks for the benchmarks' names
// (--benchmark_list_tests): the kept files are then neither made nor opened.
// Asked before benchmark::Initialize, which takes its arguments off the line.
inline bool listingOnly(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--benchmark_list_tests" || arg == "--benchmark_list_tests=true" || arg == "--benchmark_list_tests=1")
            return true;
    }
    return false;
}

// A benchmark program's run over its kept file: the benchmarks its command
// line names, then what it keeps let go in the order given (a window before
// its session, the session's connection before the application object).
template<class... Kept>
int runBenchmarks(int argc, char **argv, Kept &...kept)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    (kept.reset(), ...);
    return 0;
}

} // namespace benchsupport
