// Ovce's lambing register closed and exported for a register year of one
// breed, 200,000 lambings among 400,000 of two breeds, 5,000 owners in 300
// places, against the raw engine on the same SQLite file:
// - BM_Close / BM_RawClose: the numbering of the breed's year (the highest
//   number before the period, then one set-based UPDATE, in one transaction);
// - BM_Export / BM_RawExport: the register's text file of the same rows (the
//   view with the owners and their places joined; the raw side: one SELECT of
//   the same joins and the same lines written through the same writer).
// Target: each within 1.5 times the raw statements.

#include "bench/support/keptdata.h"
#include "common/birthregister/breedregister.h"
#include "ovce/lambing-register/closedregister.h"
#include "ovce/lambing-register/registerview.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/statement.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLambings = 400000;
std::unique_ptr<data::Session> session;
const qint32 kFrom = core::dayNumber(2023, 10, 1);
const qint32 kTo = core::dayNumber(2024, 9, 30);

data::Session &bigSession()
{
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(ovce::dictionary(), QStringLiteral("bench-data-ovce-closing"), &fresh);
    openTables(*session, {&ovce::PJAG::def(), &ovce::VLASNICI::def(), &ovce::MESTA::def(), &ovce::Sluzbe::def()});
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        run(s, numbers(4) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE) SELECT i + 1 FROM n"));
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                              "'Ulica ' || i FROM n"));
        // Two breeds, alternating, over the register year; every hundredth a lamb of another organisation.
        const QString lambings =
            QStringLiteral("INSERT INTO {PJAG} (RECNO, SH_VLASNIKA, REGVLASNIK, TETOVIR, ACS, IDM, TETOVIR_M, TETOVIR_O,"
                           " DATUM, TIP, POL, GODREG, BROJ_REGISTRA, RASA, TEZINA, TEZINA30, TEZINAZ, MANA, KLASA)"
                           " SELECT printf('%015d', i), printf('%04d', i % 5000), printf('%04d', i % 5000),"
                           " printf('L%08d', i), printf('RL%010d', i), printf('RS%010d', i % 100000),"
                           " printf('E%08d', i % 100000), 'R1', ")
            + QString::number(kFrom)
            + QStringLiteral(" + (i / 2) % 366, 'J', 'Ž', 2024, 0,"
                             " CASE WHEN i % 2 = 0 THEN 'PRAMENKA' ELSE 'VIRTEMBERG' END, 4.5, 12.25, 20.0,"
                             " CASE WHEN i % 100 = 0 THEN 'X' ELSE '' END, 'I' FROM n");
        run(s, numbers(kLambings) + lambings);
        commitFill(fill);
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

QString sqlOf(const QString &sql)
{
    return data::Statement(bigSession(), sql).sql();
}

void resetNumbers()
{
    benchsupport::run(bigSession(), QStringLiteral("UPDATE {PJAG} SET BROJ_REGISTRA = 0 WHERE BROJ_REGISTRA <> 0"));
}

void BM_Close(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        resetNumbers();
        state.ResumeTiming();
        const common::birthregister::BreedClosing out = common::birthregister::closeBreedRegister(
            bigSession(), ovce::lambingRegister(), {.breed = QStringLiteral("PRAMENKA"), .from = kFrom, .to = kTo}, 0);
        if (!out.ok() || out.numbered < 190000)
            state.SkipWithError("closing failed");
        state.counters["lambs"] = out.numbered;
    }
}

void BM_RawClose(benchmark::State &state)
{
    const QString highest = sqlOf(QStringLiteral(
        "SELECT MAX(BROJ_REGISTRA) FROM {PJAG} WHERE DATUM < :from AND GODREG = 2024 AND RASA = 'PRAMENKA'"
        " AND UPPER(COALESCE(MANA, '')) NOT LIKE 'X%'"));
    const QString number = sqlOf(QStringLiteral(
        "UPDATE {PJAG} SET BROJ_REGISTRA = :base + r.RN FROM (SELECT RECNO AS RID, ROW_NUMBER() OVER (ORDER BY DATUM,"
        " COALESCE(REGVLASNIK, ''), COALESCE(TETOVIR_M, ''), RECNO) AS RN FROM {PJAG} WHERE RASA = 'PRAMENKA'"
        " AND DATUM >= :from AND DATUM <= :to AND COALESCE(BROJ_REGISTRA, 0) = 0"
        " AND UPPER(COALESCE(MANA, '')) NOT LIKE 'X%') r WHERE {PJAG}.RECNO = r.RID"));
    for (auto _ : state) {
        state.PauseTiming();
        resetNumbers();
        state.ResumeTiming();
        QSqlQuery q = bigSession().connection().query();
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        ok = ok && q.prepare(highest);
        q.bindValue(QStringLiteral(":from"), kFrom);
        ok = ok && q.exec() && q.next();
        const int base = q.value(0).toInt();
        q.finish();
        ok = ok && q.prepare(number);
        q.bindValue(QStringLiteral(":base"), base);
        q.bindValue(QStringLiteral(":from"), kFrom);
        q.bindValue(QStringLiteral(":to"), kTo);
        ok = ok && q.exec();
        const int numbered = q.numRowsAffected();
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok || numbered < 190000)
            state.SkipWithError("raw closing failed");
        state.counters["lambs"] = numbered;
    }
}

QString exportPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-ovce-closing/EKSPORT.TXT"));
}

void BM_Export(benchmark::State &state)
{
    for (auto _ : state) {
        if (!ovce::writeRegisterText(bigSession(), {.breed = QStringLiteral("PRAMENKA"), .from = kFrom, .to = kTo},
                                     exportPath()))
            state.SkipWithError("export failed");
    }
}

void BM_RawExport(benchmark::State &state)
{
    const QString sql = sqlOf(QStringLiteral(
        "SELECT p.BROJ_REGISTRA, p.GODREG, a.IME, m.NAZIV, a.ADRESA, p.TETOVIR, p.POL, p.DATUM, p.DATUMZ, p.TIP,"
        " p.TETOVIR_O, p.TETOVIR_M, p.TEZINA, p.TEZINA30, p.TEZINAZ, p.KLASA, p.MANA FROM {PJAG} p"
        " LEFT JOIN {VLASNICI} a ON a.SH_VLASNIKA = p.REGVLASNIK LEFT JOIN {MESTA} m ON m.SH_MESTA = a.SH_MESTA"
        " WHERE p.RASA = 'PRAMENKA' AND p.DATUM >= :from AND p.DATUM <= :to AND UPPER(COALESCE(p.MANA, '')) NOT LIKE 'X%'"
        " ORDER BY p.RASA, p.DATUM, p.GODREG, p.BROJ_REGISTRA"));
    const core::Picture &year = core::Picture::cached(QStringLiteral("@N04"));
    const core::Picture &day = core::Picture::cached(QStringLiteral("@D5"));
    const core::Picture &weight = core::Picture::cached(QStringLiteral("@N_6.2"));
    for (auto _ : state) {
        exchange::DelimitedWriter writer(exchange::DelimitedFormat::semicolonSeparated());
        QSqlQuery q = bigSession().connection().query();
        q.setForwardOnly(true);
        bool ok = writer.open(exportPath()) && q.prepare(sql);
        q.bindValue(QStringLiteral(":from"), kFrom);
        q.bindValue(QStringLiteral(":to"), kTo);
        ok = ok && q.exec();
        int lines = 0;
        while (ok && q.next()) {
            writer.writeFields({QString::number(q.value(0).toInt()) + QLatin1Char(' ') + year.format(q.value(1)),
                                q.value(2).toString(),
                                q.value(3).toString().trimmed() + QLatin1Char(',') + q.value(4).toString().trimmed(),
                                q.value(5).toString(), q.value(6).toString(),
                                q.value(7).toInt() ? day.format(q.value(7)) : QString(),
                                q.value(8).toInt() ? day.format(q.value(8)) : QString(), q.value(9).toString(),
                                q.value(10).toString(), q.value(11).toString(), weight.format(q.value(12)),
                                weight.format(q.value(13)), weight.format(q.value(14)), q.value(15).toString(),
                                q.value(16).toString()});
            ++lines;
        }
        if (!writer.close() || !ok || lines < 190000)
            state.SkipWithError("raw export failed");
    }
}

BENCHMARK(BM_Close)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawClose)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    bigSession();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
