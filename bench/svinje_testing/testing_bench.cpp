// Svinje's production forms against the raw engine on the same SQLite file of
// 500,000 litters and 1,000,000 matings over five years, every holding in one
// regional organisation, the forms' period the whole five years:
// - BM_Mus1 / BM_RawMus1: form MUS 1 filled into the session's work tables
//   (a row per sow, a row per breed), against the grouped statements that
//   count the same per sow and per breed, read raw;
// - BM_Mus2 / BM_RawMus2: form MUS 2 (the boars' counting with its mating
//   window moved back), against the grouped matings and litters per boar;
// - BM_Results / BM_RawResults: the insemination centres' boars, the same.
// Target: within 2 times the raw statements.
// The file is built once in the build folder (bench-data-svinje-testing/).

#include "svinje/testing/musforms.h"
#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/MUS1.h"
#include "svinje_dict/tables/MUS2.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kLitters = 500000;
constexpr int kMatings = 1000000;
constexpr int kSows = 100000;

const qint32 kFirstDay = core::dayNumber(2019, 1, 1);
const qint32 kLastDay = core::dayNumber(2023, 12, 31);

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(svinje::dictionary(), u"bench-data-svinje-testing"_s, &fresh);
    benchsupport::openTables(*session, {&svinje::SVINJE::def(), &svinje::VLASNICI::def(), &svinje::MESTA::def(),
                                        &svinje::SPRAS::def(), &svinje::PRIPUST::def()});
    if (fresh) {
        using benchsupport::numbers;
        auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
        data::Transaction tx(*session);
        run(numbers(50) + u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) SELECT printf('%05d', i), 'Mesto ' || i, 1 FROM n"_s);
        run(numbers(500) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                           "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 50) FROM n"_s);
        // The sows in four breeds, and a licensed boar of each owner.
        run(numbers(kSows) + u"INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, RASA, POL, HB, BROJDOZVOLE, IZBACI) "
                             "SELECT printf('%04d', i % 500), printf('%04d', i % 500), printf('RS%08d', i), "
                             "printf('%d', 100000 + i), CASE i % 4 WHEN 0 THEN 'LANDRAS' WHEN 1 THEN 'DUROK' "
                             "WHEN 2 THEN 'PIETREN' ELSE 'VELIKI JORKSIR' END, CASE WHEN i < 500 THEN 'M' ELSE 'Ž' END, "
                             "'HB' || i, CASE WHEN i < 500 THEN 'D' || i ELSE '' END, 0 FROM n"_s);
        // Five litters of each sow, one about every 150 days; the boars of the
        // sow's owner (or another's, for one in five).
        run(numbers(kLitters) + u"INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, SH_VLAO, TETOVIRO, DATUM, RECNO, LEGLO, ZIVIH, "
                                "MRTVIH, DATUMZ, SADANA, KOMZ, KGZ, KNJIGA, GODINA, REDBR) "
                                "SELECT printf('%04d', (i % 100000) % 500), printf('%d', 100000 + i % 100000), "
                                "printf('%04d', CASE WHEN i % 5 = 0 THEN (i + 7) % 500 ELSE (i % 100000) % 500 END), "
                                "printf('%d', 100000 + CASE WHEN i % 5 = 0 THEN (i + 7) % 500 ELSE (i % 100000) % 500 END), "_s
                                + QString::number(kFirstDay) + u" + (i % 100000) % 60 + (i / 100000) * 150 + i % 17"_s
                                + u", printf('%d', i), 1 + i / 100000, 8 + i % 6, i % 3, "
                                  "CASE WHEN i % 4 = 0 THEN 0 ELSE "_s
                                + QString::number(kFirstDay) + u" + (i % 100000) % 60 + (i / 100000) * 150 + i % 17 + 28 END, "
                                  "28, 8, 70, CASE WHEN i % 50 = 0 THEN 'XX' ELSE 'RP05' END, 2023, i + 1 FROM n"_s);
        // Ten matings of each sow over the years: natural ones of her owner's
        // boar, one in five an insemination by another owner's boar.
        run(numbers(kMatings) + u"INSERT INTO {PRIPUST} (SH_V, TETOVIR_K, SH_O, TETOVIR_O, DATUM, KONTROLA, VOPP) "
                                "SELECT printf('%04d', (i % 100000) % 500), printf('%d', 100000 + i % 100000), "
                                "printf('%04d', CASE WHEN i % 5 = 0 THEN (i + 7) % 500 ELSE (i % 100000) % 500 END), "
                                "printf('%d', 100000 + CASE WHEN i % 5 = 0 THEN (i + 7) % 500 ELSE (i % 100000) % 500 END), "_s
                                + QString::number(kFirstDay) + u" + (i / 100000) * 182 + (i % 100000) % 90 - 60"_s
                                + u", CASE WHEN i % 11 = 0 THEN '-' ELSE '' END, CASE WHEN i % 5 = 0 THEN 'VO' ELSE 'PP' END FROM n"_s);
        benchsupport::commitFill(tx);
        run(u"ANALYZE"_s);
    }
    return *session;
}

QString sqlName(const data::TableDef &t)
{
    return bigSession().access(t).sqlName();
}

const svinje::MusSelection kSelection{kFirstDay, kLastDay, 1, QString()};

void rawRun(benchmark::State &state, const QString &sql, const QVariantList &values)
{
    const auto rows = benchsupport::rawRows(state, bigSession().connection().query(), sql, values);
    benchmark::DoNotOptimize(rows.size());
}

// ---- MUS 1 ----

void BM_Mus1(benchmark::State &state)
{
    for (auto _ : state)
        if (!svinje::fillMus1(bigSession(), kSelection))
            state.SkipWithError("fill failed");
}

QString rawCountedLitters()
{
    return u"SELECT s.SH_VLAM AS VLAS, s.TETOVIRM AS TET, v.RASA AS RASA, s.DATUM, s.ZIVIH, s.MRTVIH, s.DATUMZ, s.SADANA, "
           "s.KOMZ, s.KGZ, s.DATUM - LAG(s.DATUM) OVER (PARTITION BY s.SH_VLAM, s.TETOVIRM ORDER BY s.DATUM, s.RECNO) - 143 AS GAP "
           "FROM %1 s JOIN %2 o ON o.SH_VLASNIKA = s.SH_VLAM JOIN %3 v ON v.SH_VLASNIKA = s.SH_VLAM AND v.TETOVIR = s.TETOVIRM "
           "JOIN %4 m ON m.SH_MESTA = o.SH_MESTA WHERE s.DATUM >= ? AND s.DATUM <= ? AND s.KNJIGA <> 'XX' AND s.REDBR <> 0 "
           "AND m.SH_SLUZBE = ?"_s.arg(sqlName(svinje::SPRAS::def()), sqlName(svinje::VLASNICI::def()),
                                      sqlName(svinje::SVINJE::def()), sqlName(svinje::MESTA::def()));
}

void BM_RawMus1(benchmark::State &state)
{
    const QString perSow = u"SELECT VLAS, TET, MIN(RASA), MIN(DATUM), MAX(DATUM), COUNT(*), "
                           "SUM(CASE WHEN GAP <= 5 THEN 14 WHEN GAP >= 21 THEN 21 ELSE GAP END) FROM ("_s
                           + rawCountedLitters() + u") c GROUP BY VLAS, TET"_s;
    const QString perBreed = u"SELECT RASA, COUNT(*), SUM(ZIVIH), SUM(MRTVIH), SUM(CASE WHEN DATUMZ <> 0 THEN 1 ELSE 0 END), "
                             "SUM(CASE WHEN DATUMZ <> 0 THEN SADANA ELSE 0 END), SUM(CASE WHEN DATUMZ <> 0 THEN KOMZ ELSE 0 END), "
                             "SUM(CASE WHEN DATUMZ <> 0 THEN KGZ ELSE 0 END), SUM(CASE WHEN DATUMZ <> 0 THEN DATUMZ - DATUM ELSE 0 END) "
                             "FROM ("_s
                             + rawCountedLitters() + u") c GROUP BY RASA"_s;
    for (auto _ : state) {
        rawRun(state, perSow, {kFirstDay, kLastDay, 1});
        rawRun(state, perBreed, {kFirstDay, kLastDay, 1});
    }
}

// ---- the boars ----

// The matings and litters per boar, with the conditions of each use.
QString rawBoars(const QString &matingWhere, const QString &litterWhere, const QString &holding)
{
    const QString matings = u"SELECT p.SH_O AS ODG, p.TETOVIR_O AS TET, MIN(b.RASA) AS RASA, "
                            "SUM(CASE WHEN EXISTS (SELECT 1 FROM %1 f WHERE f.SH_VLAM = p.SH_V AND f.TETOVIRM = p.TETOVIR_K "
                            "AND f.DATUM <= p.DATUM) THEN 1 ELSE 0 END) AS K, COUNT(*) AS U FROM %2 p "
                            "JOIN %3 b ON b.SH_ODG = p.SH_O AND b.TETOVIR = p.TETOVIR_O "_s
                                .arg(sqlName(svinje::SPRAS::def()), sqlName(svinje::PRIPUST::def()),
                                     sqlName(svinje::SVINJE::def()))
                            + (holding.isEmpty() ? QString() : holding.arg(u"p.SH_V"_s)) + u" WHERE p.DATUM >= ? AND p.DATUM <= ? AND "_s + matingWhere
                            + u" GROUP BY p.SH_O, p.TETOVIR_O"_s;
    const QString litters = u"SELECT s.SH_VLAO AS ODG, s.TETOVIRO AS TET, COUNT(*) AS N, SUM(CASE WHEN s.LEGLO = 1 THEN 1 ELSE 0 END) AS G, "
                            "SUM(s.ZIVIH) AS Z, SUM(s.MRTVIH) AS M FROM %1 s JOIN %2 b ON b.SH_ODG = s.SH_VLAO AND b.TETOVIR = s.TETOVIRO "_s
                                .arg(sqlName(svinje::SPRAS::def()), sqlName(svinje::SVINJE::def()))
                            + (holding.isEmpty() ? QString() : holding.arg(u"s.SH_VLAM"_s)) + u" WHERE s.DATUM >= ? AND s.DATUM <= ?"_s + litterWhere
                            + u" GROUP BY s.SH_VLAO, s.TETOVIRO"_s;
    return u"SELECT m.RASA, COUNT(*), SUM(m.K), SUM(m.U), SUM(l.N), SUM(l.G), SUM(l.Z), SUM(l.M) FROM ("_s + matings
           + u") m LEFT JOIN ("_s + litters + u") l ON l.ODG = m.ODG AND l.TET = m.TET GROUP BY m.RASA"_s;
}

void BM_Mus2(benchmark::State &state)
{
    // The program gives each form a session of its own; MUS 1's table of the
    // same name goes first, and this form's of a run before.
    (void)bigSession().access<svinje::MUS1>().drop();
    (void)bigSession().access<svinje::MUS2>().drop();
    for (auto _ : state)
        if (const data::Result r = svinje::fillMus2(bigSession(), kSelection); !r)
            state.SkipWithError(r.text().toUtf8().constData());
}

void BM_RawMus2(benchmark::State &state)
{
    const QString holding = u"JOIN %1 o ON o.SH_VLASNIKA = %3 JOIN %2 pl ON pl.SH_MESTA = o.SH_MESTA AND pl.SH_SLUZBE = 1"_s
                                .arg(sqlName(svinje::VLASNICI::def()), sqlName(svinje::MESTA::def()), u"%1"_s);
    const QString sql = rawBoars(u"p.VOPP <> 'VO' AND p.KONTROLA <> '-' AND b.POL = 'M' AND b.IZBACI = 0 "
                                 "AND b.SH_VLASNIKA = p.SH_V AND b.BROJDOZVOLE <> ''"_s,
                                 u" AND b.SH_VLASNIKA = s.SH_VLAM"_s, holding);
    for (auto _ : state)
        rawRun(state, sql, {kFirstDay - 120, kLastDay - 110, kFirstDay, kLastDay});
}

void BM_Results(benchmark::State &state)
{
    for (auto _ : state)
        if (!svinje::fillBoarResults(bigSession(), kFirstDay, kLastDay))
            state.SkipWithError("fill failed");
}

void BM_RawResults(benchmark::State &state)
{
    const QString sql = rawBoars(u"p.VOPP = 'VO' AND p.SH_V <> p.SH_O"_s, QString(), QString());
    for (auto _ : state)
        rawRun(state, sql, {kFirstDay, kLastDay, kFirstDay + 110, kLastDay + 120});
}

BENCHMARK(BM_Mus1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawMus1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mus2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawMus2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Results)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawResults)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
