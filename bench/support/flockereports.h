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
// bigSession<P> builds the file once, for a program P that names its
// dictionary, its tables (PJAG, Ovce, VLASNICI, MESTA, Sluzbe, Rase, PEDO,
// EIZAHTEVOOO and the work tables of its kinds), how many owners, females,
// males and births it holds, its organisation and species, the kinds of its
// request periods, the data folder and a session.

#include "bench/support/centralsend.h"
#include "bench/support/keptdata.h"
#include "families/flock/ereports/requestperiods.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace benchsupport::ereports {

namespace er = common::ereports;

inline const qint32 kFrom = core::dayNumber(2024, 1, 1);
inline const qint32 kTo = core::dayNumber(2024, 12, 31);

// The organisation's file: 20 regional offices, 300 places, P::kOwners owners,
// five breeds, the females and the males, ten years of births and a thousand
// sold animals; then the request periods of 2024, one of each kind.
template<class P>
data::Session &bigSession()
{
    std::unique_ptr<data::Session> &session = P::session;
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(P::dictionary(), P::folder(), &fresh);
    benchsupport::openTables(*session, {&P::PJAG::def(), &P::Ovce::def(), &P::VLASNICI::def(), &P::MESTA::def(),
                                        &P::Sluzbe::def(), &P::Rase::def(), &P::PEDO::def(), &P::EIZAHTEVOOO::def()});
    for (const data::TableDef *t : P::workTables())
        benchsupport::openTables(*session, {t});
    if (!fresh)
        return *session;
    data::Session &s = *session;
    const auto run = [&s](const QString &sql) { benchsupport::run(s, sql); };
    data::Transaction fill(s);
    run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MATBROJ) SELECT i, 'Služba ' || i, 'R' || i FROM n"));
    run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                      "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
    run(numbers(P::kOwners) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, BPG, IDPO_O, NEAKTIVAN) "
                                       "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                       "printf('B%07d', i), 700 + i, 0 FROM n"));
    run(numbers(5) + QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) SELECT 'Rasa ' || i, 20 + i FROM n"));
    // The females and the males; every twentieth animal culled in the period.
    const QString females = QString::number(P::kFemales), males = QString::number(P::kMales),
                  owners = QString::number(P::kOwners);
    run(numbers(P::kFemales + P::kMales) + QStringLiteral(
            "INSERT INTO {Ovce} (ACS, TETOVIR, HB, SH_VLASNIKA, POL, RASA, DATUM, DEO, KLJUC, DATUMIZL, UZROK) "
            "SELECT printf('RS%010d', i), 'T' || i, 'HB' || i, printf('%05d', i % OWNERS), "
            "CASE WHEN i < FEMALES THEN 'Ž' ELSE 'M' END, 'Rasa ' || (i % 5), BORN + i % 2000, 'A', i, "
            "CASE WHEN i % 20 = 0 THEN FIRST + i % 360 ELSE 0 END, 'starost' FROM n")
            .replace(QStringLiteral("FEMALES"), females)
            .replace(QStringLiteral("OWNERS"), owners)
            .replace(QStringLiteral("BORN"), QString::number(kFrom - 3000))
            .replace(QStringLiteral("FIRST"), QString::number(kFrom)));
    // Ten years of births, a tenth of them in the period, numbered in the register.
    run(numbers(P::kBirths) + QStringLiteral(
            "INSERT INTO {PJAG} (ACS, RECNO, IDM, IDO, TIP, DATUM, SH_VLASNIKA, REGVLASNIK, RASA, POL, TETOVIR, "
            "TETOVIR_O, TETOVIR_M, BROJ_REGISTRA, GODREG, TEZINA, UPOTREBA, MANA) "
            "SELECT printf('RJ%010d', i), 'R' || i, printf('RS%010d', i % FEMALES), printf('RS%010d', FEMALES + i % MALES), "
            "CASE WHEN i % 3 = 0 THEN 'B' ELSE 'J' END, FIRST + i % 3650, printf('%05d', (i % FEMALES) % OWNERS), "
            "printf('%05d', (i % FEMALES) % OWNERS), 'Rasa ' || (i % 5), CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, "
            "'J' || i, 'T' || (FEMALES + i % MALES), 'T' || (i % FEMALES), 1 + i, 2015 + (i % 3650) / 365, 4.2, "
            "CASE WHEN i % 50 = 0 THEN 'U' ELSE '' END, '' FROM n")
            .replace(QStringLiteral("FEMALES"), females)
            .replace(QStringLiteral("MALES"), males)
            .replace(QStringLiteral("OWNERS"), owners)
            .replace(QStringLiteral("FIRST"), QString::number(kTo - 3649)));
    run(numbers(1000) + QStringLiteral("INSERT INTO {PEDO} (BROJ, RB, ID, DATUM_PROD) "
                                       "SELECT 1 + i / 100, i % 100, printf('RS%010d', i * 20), FIRST + i % 300 FROM n")
                            .replace(QStringLiteral("FIRST"), QString::number(kFrom)));
    benchsupport::commitFill(fill);
    using Request = typename P::EIZAHTEVOOO;
    for (const char *kind : P::kinds()) {
        Request &p = s.record<Request>();
        p = Request();
        p.IDOOO = P::organisation().id;
        p.GRLA = P::species();
        p.VRSTA = QString::fromLatin1(kind);
        p.OZNAKAPERIODA = QStringLiteral("2024");
        p.ODDATUMA = kFrom;
        p.DODATUMA = kTo;
        p.AKTUELAN = 1;
        if (!s.access<Request>().insert())
            qFatal("cannot insert the request periods");
    }
    return s;
}

inline flock::ereports::RequestPeriod period(data::Session &s, const flock::ereports::RequestProfile &profile, const er::Organisation &organisation,
                                const char *kind)
{
    flock::ereports::RequestPeriod p;
    if (!flock::ereports::readRequestPeriod(s, profile, organisation.id, QString::fromLatin1(kind), QStringLiteral("2024"), &p))
        qFatal("no request period %s", kind);
    return p;
}

inline void send(benchmark::State &state, data::Session &s, const flock::ereports::RequestProfile &profile,
                 const er::Organisation &organisation, const char *kind)
{
    const flock::ereports::RequestPeriod p = period(s, profile, organisation, kind);
    for (auto _ : state) {
        const er::SendOutcome out = flock::ereports::sendRequestPeriod(s, profile, organisation, p);
        if (!out.sent || out.rows == 0)
            state.SkipWithError(qPrintable(QStringLiteral("send failed: ") + out.message));
        state.counters["rows"] = out.rows;
        benchmark::DoNotOptimize(out.rows);
    }
}

// The statements of the send, their table names resolved once, run as plain
// prepared queries in one transaction: the work table's statements, the
// delete, the INSERT ... SELECT and the stamp.
inline void rawSend(benchmark::State &state, data::Session &s, const flock::ereports::RequestProfile &profile,
                    const er::Organisation &organisation, const char *kind)
{
    const flock::ereports::RequestPeriod p = period(s, profile, organisation, kind);
    const flock::ereports::RequestKind &k = *profile.kind(QString::fromLatin1(kind));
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
                   << data::Statement(s, QStringLiteral("UPDATE {EIZAHTEVOOO} SET VREME = :time WHERE IDOOO = :org_id AND GRLA = '")
                                             + profile.species
                                             + QStringLiteral("' AND VRSTA = :kind AND OZNAKAPERIODA = :e_mark"))
                          .sql();
        QSqlQuery q = s.connection().query();
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        int rows = 0;
        for (int i = 0; ok && i < statements.size(); ++i) {
            const QString &sql = statements.at(i);
            ok = q.prepare(sql);
            if (ok)
                central::bindNamed(q, sql, values);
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
    return benchsupport::runBenchmarks(argc, argv, session);
}

} // namespace benchsupport::ereports
