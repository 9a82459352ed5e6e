// The recomputation of the closed lactations of a period for 50,000 cows
// (550,000 rows of events: a calving and ten test days each) against the raw
// engine on the same SQLite file: one ordered pass over the same test days and
// calvings, the same crediting, and the same rows written by one prepared
// UPDATE in a transaction. Target: within 2 times the raw run; the C API side
// (BM_CApi) runs the raw side's statements through the sqlite3 C API.
// The file is built once in the build folder (bench-data-lactations/).

#include "common/lactation/lactation.h"
#include "krave/lactations/closedbatches.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/milk.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include "../support/capi.h"

namespace {

namespace lac = common::lactation;

constexpr int kCows = 50000;
constexpr qint32 kCalving = 80000;
constexpr qint32 kFrom = kCalving + 300;
constexpr qint32 kTo = kCalving + 400;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-lactations"));
    QDir().mkpath(folder);
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    session = std::make_unique<data::Session>(krave::dictionary(), s);
    for (const data::TableDef *t : {&krave::GRLA::def(), &krave::Promene::def(), &krave::ZLaktac::def()})
        if (!session->access(*t).open())
            qFatal("cannot open the benchmark tables");
    if (!exists) {
        data::Connection &c = session->connection();
        const auto run = [&c](const QString &sql) {
            if (data::Result r = c.exec(sql); !r)
                qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
        };
        run(QStringLiteral("BEGIN IMMEDIATE"));
        const QString cows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < COWS) ")
                                 .replace(QStringLiteral("COWS"), QString::number(kCows - 1));
        run(cows + QStringLiteral("INSERT INTO GRLA (IDG, SH_VLASNIKA, RASA, DATUM, RBR, STATUS) "
                                     "SELECT printf('RS%010d', i), printf('%04d', i % 5000), 'HF', BIRTH, 1, 'Ž' FROM n")
                          .replace(QStringLiteral("BIRTH"), QString::number(kCalving - 1000)));
        run(cows + QStringLiteral("INSERT INTO PROMENE (RECID, IDG, DATUM_T, PARITET, DATUM_L) "
                                     "SELECT printf('C%010d', i), printf('RS%010d', i), CALVING, 1, 0 FROM n").replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        run(cows + QStringLiteral(", d(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM d WHERE k < 10) "
                                     "INSERT INTO PROMENE (RECID, IDG, DATUM_L, RBR, JUTRO, VECE, MM, MMKOR, PROTEINI, STATUS_L, DATUM_T) "
                                     "SELECT printf('T%010d%02d', i, k), printf('RS%010d', i), CALVING + k * 32 + i % 7, 1, "
                                     "10 + (i + k) % 9, 9 + (i * k) % 7, 4.1, 4.1, 3.3, CASE WHEN k = 10 THEN 'Z' ELSE 'A' END, 0 "
                                     "FROM n, d").replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        run(cows + QStringLiteral("INSERT INTO ZLAKTAC (IDG, RBR, DATUM, SH_VLASNIKA) "
                                     "SELECT printf('RS%010d', i), 1, CALVING + 320 + i % 7, printf('%04d', i % 5000) FROM n")
                          .replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        run(QStringLiteral("COMMIT"));
    }
    return *session;
}

void BM_Recompute(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        const krave::RecomputeResult r = krave::recomputeClosedLactations(s, {kFrom, kTo, false});
        if (!r.result || r.recomputed != kCows)
            state.SkipWithError("recomputation failed");
    }
}

// The raw engine: one ordered pass, the engine's crediting, one prepared
// UPDATE; through Qt SQL (BM_Raw) or the sqlite3 C API (BM_CApi).
template<class Access>
void rawRecompute(benchmark::State &state)
{
    using Query = typename Access::Query;
    const auto prepare = &Access::prepare;
    const auto integer = &Access::integer;
    const auto real = &Access::real;
    const auto text = &Access::text;
    data::Session &s = bigSession();
    for (auto _ : state) {
        Query q = prepare(s.connection(), QStringLiteral("SELECT IDG, DATUM_L, RBR, JUTRO, PODNE, VECE, MM, MMKOR, PROTEINI, STATUS_L, DATUM_T, "
                                 "PARITET, DAT_OS FROM PROMENE WHERE (DATUM_L > 0 OR DATUM_T > 0) AND IDG IN "
                                 "(SELECT IDG FROM ZLAKTAC WHERE DATUM >= ? AND DATUM <= ?) ORDER BY IDG, DATUM_L, RECID"));
        q.addBindValue(kFrom);
        q.addBindValue(kTo);
        q.exec();
        QHash<QString, lac::LactationInput> inputs;
        while (q.next()) {
            lac::LactationInput &in = inputs[text(q, 0)];
            if (int(integer(q, 1)) > 0) {
                lac::TestDay t;
                t.date = int(integer(q, 1));
                t.number = int(integer(q, 2));
                t.morning = real(q, 3);
                t.noon = real(q, 4);
                t.evening = real(q, 5);
                t.fat = real(q, 6);
                t.fatCorrected = real(q, 7);
                t.protein = real(q, 8);
                t.status = text(q, 9);
                in.testDays.append(t);
            } else {
                in.calvings.append({int(integer(q, 10)), int(integer(q, 11)), int(integer(q, 12)), QString()});
            }
        }
        q.finish();
        (void)s.connection().exec(QStringLiteral("BEGIN IMMEDIATE"));
        Query u = prepare(s.connection(), QStringLiteral("UPDATE ZLAKTAC SET DATUM_T = ?, DATUM_L = ?, BRDANA = ?, LIT = ?, MM = ?, KGMM = ?, "
                                 "PRO_PROC = ?, KGPRO = ?, TRAJANJE = ?, LIT_S = ?, MM_S = ?, KGMM_S = ?, PRO_PROC_S = ?, "
                                 "KGPRO_S = ? WHERE IDG = ? AND RBR = ?"));
        for (auto it = inputs.begin(); it != inputs.end(); ++it) {
            lac::LactationInput &in = it.value();
            in.number = 1;
            in.closingDate = lac::closingDay(in.testDays, 1, lac::ClosingChoice::Earliest)->date;
            const lac::ClosedLactation l = lac::compute(lac::Rule::Recompute, in).lactation;
            const QVariantList values{l.calvingDate, l.start, l.length, int(l.milk), l.fatPercent, int(l.fatKg),
                                      l.proteinPercent, int(l.proteinKg), l.duration, int(l.milkStd),
                                      l.fatPercentStd, int(l.fatKgStd), l.proteinPercentStd, int(l.proteinKgStd),
                                      it.key(), 1};
            for (const QVariant &v : values)
                u.addBindValue(v);
            u.exec();
        }
        (void)s.connection().exec(QStringLiteral("COMMIT"));
    }
}

void BM_Raw(benchmark::State &state) { rawRecompute<benchsupport::QtAccess>(state); }
void BM_CApi(benchmark::State &state) { rawRecompute<benchsupport::CAccess>(state); }

BENCHMARK(BM_Recompute)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CApi)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    return 0;
}
