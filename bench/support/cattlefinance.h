#pragma once
// A cattle program's finance at scale against the raw statements on the same
// SQLite file, for a program P that names its dictionary, its finance profile
// and balance fill, its owners, places, animals, slips and postings tables,
// their stored names' prefix, the data folder and a session:
// - slips<P> / rawSlips<P>: the slips of an order for 20,000 cattle owners
//   (100,000 animals: every eleventh culled, every fourth a heifer); the raw
//   side with the driver's own queries (one grouped count, one read of the
//   owners, a prepared insert per slip);
// - balances<P> / rawBalances<P>: the balances of a period over 2,000,000
//   posting lines; the raw side runs the balances' three statements.
// Target: within 2 times the raw side. The file is built once in the build
// folder, in P::folder().

#include "common/finance/slips.h"
#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace benchsupport::cattlefinance {

inline constexpr int kOwners = 20000;
inline constexpr int kLines = 2000000;
inline constexpr qint32 kFrom = 44927;   // 1 January 2023
inline constexpr qint32 kTo = 45291;     // 31 December 2023
inline const common::SlipRecipient kRecipient{QStringLiteral("Savez"), QStringLiteral("Trg 1"), QStringLiteral("Novi Sad")};

template<class P>
void fill(data::Connection &c)
{
    const QString t = P::prefix();
    const auto run = [&c](const QString &sql) {
        if (const data::Result r = c.exec(sql); !r)
            qFatal("cannot fill the benchmark tables: %s\n%s", qPrintable(r.text()), qPrintable(sql));
    };
    const auto numbers = [](int count) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count - 1);
    };
    run(QStringLiteral("BEGIN IMMEDIATE"));
    run(numbers(300) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("MESTA (SH_MESTA, NAZIV, PTT) "
                                      "SELECT printf('%05d', i), 'Mesto ' || i, printf('%05d', 21000 + i) FROM n"));
    run(numbers(kOwners) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("VLASNICI (SH_VLASNIKA, IME, ADRESA, SH_MESTA, BROJUGOVORA, NEAKTIVAN, "
                                          "GOVEDA) SELECT printf('%05d', i), 'vlasnik ' || i, 'Ulica ' || i, printf('%05d', i % 300), "
                                          "'U-' || i, CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END, 1 FROM n"));
    // Five animals an owner: every eleventh culled, every fourth a heifer.
    run(numbers(kOwners * 5) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("GRLA (IDG, SH_VLASNIKA, TETOVIR_GR, STATUS, JUNICA) "
                                              "SELECT printf('RS%010d', i), printf('%05d', i / 5), printf('%06d', i), "
                                              "CASE WHEN i % 11 = 0 THEN 'I' ELSE 'A' END, CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END FROM n"));
    run(numbers(kLines) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("FPROMENE (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
                                         "SELECT 'N' || (i % 97), %1 + (i % 400), 'stavka', printf('%05d', i % %2), "
                                         "CASE WHEN i % 3 = 0 THEN 0 ELSE (i % 1000) / 4.0 END, "
                                         "CASE WHEN i % 3 = 0 THEN (i % 700) / 4.0 ELSE 0 END, 0, printf('%09d', i) FROM n")
                              .arg(kFrom - 20).arg(kOwners + 10));
    run(QStringLiteral("COMMIT"));
}

template<class P>
data::Session &bigSession()
{
    std::unique_ptr<data::Session> &session = P::session;
    if (session)
        return *session;
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(P::folder());
    QDir().mkpath(folder);
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    session = std::make_unique<data::Session>(P::dictionary(), s);
    for (const data::TableDef *t : {&P::Owners::def(), &P::Places::def(), &P::Animals::def(), &P::Slips::def(),
                                    &P::Postings::def()})
        if (!session->access(*t).open())
            qFatal("cannot open the benchmark tables");
    if (!exists)
        fill<P>(session->connection());
    return *session;
}

inline common::SlipOrder benchOrder()
{
    common::SlipOrder o;
    o.number = 1;
    o.day = kFrom;
    o.period = QStringLiteral("2023");
    o.price = 1500;
    o.account = QStringLiteral("160-1234-56");
    o.purpose1 = QStringLiteral("Selekcija");
    o.code = QStringLiteral("189");
    o.currency = QStringLiteral("RSD");
    o.model = QStringLiteral("97");
    o.chargeYoung = true;
    return o;
}

template<class P>
void slips(benchmark::State &state)
{
    data::Session &s = bigSession<P>();
    common::SlipEngine engine(s, P::profile());
    int made = 0;
    for (auto _ : state)
        if (!engine.createSlips(benchOrder(), kRecipient, &made) || made == 0)
            state.SkipWithError("slips failed");
    state.counters["slips"] = made;
}

template<class P>
void rawSlips(benchmark::State &state)
{
    data::Connection &c = bigSession<P>().connection();
    const QString t = P::prefix();
    int made = 0;
    for (auto _ : state) {
        made = 0;
        (void)c.exec(QStringLiteral("BEGIN IMMEDIATE"));
        QSqlQuery del = c.query();
        del.exec(QStringLiteral("DELETE FROM ") + t + QStringLiteral("STUPLAT WHERE BROJ = 1"));
        QSqlQuery heads = c.query();
        heads.exec(QStringLiteral("SELECT SH_VLASNIKA, SUM(CASE WHEN JUNICA <> 0 THEN 0 ELSE 1 END), "
                                  "SUM(CASE WHEN JUNICA <> 0 THEN 1 ELSE 0 END) FROM ") + t + QStringLiteral("GRLA WHERE STATUS <> 'I' GROUP BY SH_VLASNIKA"));
        QHash<QString, QPair<int, int>> counts;
        while (heads.next())
            counts.insert(heads.value(0).toString(), {heads.value(1).toInt(), heads.value(2).toInt()});
        QSqlQuery owners = c.query();
        owners.exec(QStringLiteral("SELECT v.SH_VLASNIKA, v.IME, v.ADRESA, v.SH_MESTA, v.BROJUGOVORA, m.PTT, m.NAZIV FROM ") + t + QStringLiteral("VLASNICI v "
                                   "LEFT JOIN ") + t + QStringLiteral("MESTA m ON m.SH_MESTA = v.SH_MESTA WHERE v.NEAKTIVAN = 0 AND v.GOVEDA <> 0 "
                                   "ORDER BY v.SH_VLASNIKA"));
        QSqlQuery insert = c.query();
        insert.prepare(QStringLiteral("INSERT INTO ") + t + QStringLiteral("STUPLAT (BROJ, UPL1, UPL2, UPL3, SVRH1, SVRH2, SVRH3, PRIM1, PRIM2, PRIM3, SH, "
                                      "VAL, IZNOS, RACUN, MODEL, POZIV, VLASNIK, SH_VLASNIKA, SH_MESTA, MESTO, BRGRLA, BRJUNICA, CENA, "
                                      "RBR) VALUES (1, ?, ?, ?, 'Selekcija', ?, ?, 'Savez', 'Trg 1', 'Novi Sad', '189', 'RSD', ?, "
                                      "'160-1234-56', '97', ?, ?, ?, ?, ?, ?, ?, 1500, ?)"));
        while (owners.next()) {
            const QString code = owners.value(0).toString();
            const QPair<int, int> n = counts.value(code);
            if (n.first + n.second == 0)
                continue;
            ++made;
            const QVariantList values{owners.value(1), owners.value(2), owners.value(5).toString() + u' ' + owners.value(6).toString(),
                                      QStringLiteral("po ugovoru br. ") + owners.value(4).toString(),
                                      QStringLiteral("krava:%1 junica:%2").arg(n.first, 4).arg(n.second, 4),
                                      1500.0 * (n.first + n.second), QStringLiteral("00001/") + code, owners.value(1), code,
                                      owners.value(3), owners.value(6), n.first, n.second, made};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values[i]);
            if (!insert.exec())
                state.SkipWithError("raw insert failed");
        }
        (void)c.exec(QStringLiteral("COMMIT"));
    }
    state.counters["slips"] = made;
}

template<class P>
void balances(benchmark::State &state)
{
    data::Session &s = bigSession<P>();
    for (auto _ : state) {
        if (!P::fillBalanceTable(s, kFrom, kTo).isEmpty())
            state.SkipWithError("balances failed");
        state.PauseTiming();
        (void)data::exec(s, QStringLiteral("DELETE FROM {FStanja}"));
        state.ResumeTiming();
    }
}

template<class P>
void rawBalances(benchmark::State &state)
{
    data::Connection &c = bigSession<P>().connection();
    const QString t = P::prefix();
    for (auto _ : state) {
        state.PauseTiming();
        (void)c.exec(QStringLiteral("DROP TABLE IF EXISTS temp.raw_fstanja"));
        (void)c.exec(QStringLiteral("CREATE TEMP TABLE raw_fstanja (SH_VLASNIKA TEXT COLLATE HB_SR PRIMARY KEY, IME TEXT, "
                                    "DUGUJE REAL, POTRAZUJE REAL, SALDO REAL, LET_FLAG INTEGER, PROCENAT REAL)"));
        state.ResumeTiming();
        QSqlQuery a = c.query();
        a.prepare(QStringLiteral("INSERT INTO raw_fstanja SELECT p.SH_VLASNIKA, v.IME, SUM(p.DUGUJE), SUM(p.POTRAZUJE), 0, 0, 0 "
                                 "FROM ") + t + QStringLiteral("FPROMENE p JOIN ") + t + QStringLiteral("VLASNICI v ON v.SH_VLASNIKA = p.SH_VLASNIKA "
                                 "WHERE p.DATUM >= ? AND p.DATUM <= ? GROUP BY p.SH_VLASNIKA, v.IME"));
        a.bindValue(0, kFrom);
        a.bindValue(1, kTo);
        if (!a.exec())
            state.SkipWithError("raw #A failed");
        QSqlQuery b = c.query();
        b.exec(QStringLiteral("UPDATE raw_fstanja SET SALDO = DUGUJE - POTRAZUJE"));
        QSqlQuery d = c.query();
        d.exec(QStringLiteral("UPDATE raw_fstanja SET PROCENAT = POTRAZUJE / DUGUJE WHERE DUGUJE <> 0"));
    }
}

// The program's run: the session let go at the end.
template<class P>
int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    P::session.reset();
    return 0;
}

} // namespace benchsupport::cattlefinance
