#pragma once
// The send of a flock program's e-report request period to the central
// database against the same statements raw, for the request profile and the
// organisation a benchmark names, over the file it builds:
// - send: the program's send of the period of 2024 of one kind (its tables
//   opened, its transaction, the kind's work table and its lettered
//   statements, the organisation's rows of the period deleted, one
//   INSERT ... SELECT, the period's stamp, the count of the rows the joins
//   left out);
// - rawSend: the same statements run as plain prepared queries in one
//   transaction.

#include "common/ereports/requestperiods.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace benchsupport::ereports {

namespace er = common::ereports;

inline er::RequestPeriod period(data::Session &s, const er::RequestProfile &profile, const er::Organisation &organisation,
                                const char *kind)
{
    er::RequestPeriod p;
    if (!er::readRequestPeriod(s, profile, organisation.id, QString::fromLatin1(kind), QStringLiteral("2024"), &p))
        qFatal("no request period %s", kind);
    return p;
}

inline void send(benchmark::State &state, data::Session &s, const er::RequestProfile &profile,
                 const er::Organisation &organisation, const char *kind)
{
    const er::RequestPeriod p = period(s, profile, organisation, kind);
    for (auto _ : state) {
        const er::SendOutcome out = er::sendRequestPeriod(s, profile, organisation, p);
        if (!out.sent || out.rows == 0)
            state.SkipWithError(qPrintable(QStringLiteral("send failed: ") + out.message));
        state.counters["rows"] = out.rows;
        benchmark::DoNotOptimize(out.rows);
    }
}

// The statements of the send, their table names resolved once, run as plain
// prepared queries in one transaction: the work table's statements, the
// delete, the INSERT ... SELECT and the stamp.
inline void rawSend(benchmark::State &state, data::Session &s, const er::RequestProfile &profile,
                    const er::Organisation &organisation, const char *kind)
{
    const er::RequestPeriod p = period(s, profile, organisation, kind);
    const er::RequestKind &k = *profile.kind(QString::fromLatin1(kind));
    er::CentralReport report = k.report();
    report.byPeriodMark = true;
    const QVariantMap values{{QStringLiteral("org_id"), organisation.id}, {QStringLiteral("e_god"), p.period.year},
                             {QStringLiteral("e_od"), p.period.from},    {QStringLiteral("e_do"), p.period.to},
                             {QStringLiteral("e_mark"), p.period.mark},  {QStringLiteral("e_kv"), p.period.quarter},
                             {QStringLiteral("kind"), p.kind},           {QStringLiteral("time"), 36000}};
    for (auto _ : state) {
        if (k.before && !k.before(s))
            state.SkipWithError("work table");
        QStringList statements;
        for (const er::PreparationStatement &st : report.preparation)
            statements << data::Statement(s, st.sql).sql();
        statements << data::Statement(s, er::deleteStatement(report)).sql()
                   << data::Statement(s, er::insertStatement(s, report)).sql()
                   << data::Statement(s, QStringLiteral("UPDATE {EIZAHTEVOOO} SET VREME = :time WHERE IDOOO = :org_id"
                                                        " AND GRLA = '") + profile.species + QStringLiteral("' AND VRSTA = :kind AND OZNAKAPERIODA = :e_mark"))
                          .sql();
        QSqlQuery q = s.connection().query();
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        int rows = 0;
        for (int i = 0; ok && i < statements.size(); ++i) {
            const QString &sql = statements.at(i);
            ok = q.prepare(sql);
            for (auto it = values.cbegin(); ok && it != values.cend(); ++it)
                if (QRegularExpression(QLatin1Char(':') + it.key() + QStringLiteral("\\b")).match(sql).hasMatch())
                    q.bindValue(QLatin1Char(':') + it.key(), it.value());
            ok = ok && q.exec();
            if (i == statements.size() - 2)
                rows = q.numRowsAffected();
        }
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        q.finish();
        if (k.after)
            k.after(s);
        if (!ok || rows == 0)
            state.SkipWithError(qPrintable(QStringLiteral("raw send failed: ") + q.lastError().text()));
        state.counters["rows"] = rows;
        benchmark::DoNotOptimize(rows);
    }
}

// The program's run: the session let go at the end.
inline int runBenchmarks(int argc, char **argv, std::unique_ptr<data::Session> &session)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}

} // namespace benchsupport::ereports
