// Ovce's lambing register closed and exported for a register year of one
// breed, 200,000 lambings among 400,000 of two breeds, 5,000 owners in 300
// places, against the raw engine on the same SQLite file:
// - BM_Close / BM_RawClose: the numbering of the breed's year (the highest
//   number before the period, then one set-based UPDATE, in one transaction);
// - BM_Export / BM_RawExport: the register's text file of the same rows (the
//   view with the owners and their places joined; the raw side: one SELECT of
//   the same joins and the same lines written through the same writer).
// Target: each within 1.5 times the raw statements.

#include "bench/support/flockbirthclosing.h"
#include "bench/support/keptdata.h"
#include "families/flock/calvingregister/breedregister.h"
#include "ovce/lambing-register/closedregister.h"
#include "ovce/lambing-register/lambingprofile.h"
#include "families/flock/calvingregister/flockregister.h"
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

struct Lambs
{
    using PJAG = ovce::PJAG;
    using VLASNICI = ovce::VLASNICI;
    using MESTA = ovce::MESTA;
    using Sluzbe = ovce::Sluzbe;
    // The young's tattoo, its and its dam's identifiers, the dam's tattoo and the kind of birth.
    static constexpr const char *young =
        "printf('L%08d', i), printf('RL%010d', i), printf('RS%010d', i % 100000), printf('E%08d', i % 100000), 'R1'";
    static constexpr const char *counter = "lambs";
    static QString breed() { return QStringLiteral("PRAMENKA"); }
    static QString otherBreed() { return QStringLiteral("VIRTEMBERG"); }
    static const data::Dictionary &dictionary() { return ovce::dictionary(); }
    static const flock::birthregister::BreedRegister &birthRegister() { return ovce::lambingRegister(); }
    static QString folder() { return QStringLiteral("bench-data-ovce-closing"); }
    static inline std::unique_ptr<data::Session> session;
};

namespace closing = benchsupport::birthclosing;
using closing::kFrom;
using closing::kTo;

data::Session &bigSession()
{
    return closing::bigSession<Lambs>();
}

QString sqlOf(const QString &sql)
{
    return closing::sqlOf<Lambs>(sql);
}

void BM_Close(benchmark::State &state) { closing::close<Lambs>(state); }
void BM_RawClose(benchmark::State &state) { closing::rawClose<Lambs>(state); }
void BM_CApiClose(benchmark::State &state) { closing::strictClose<Lambs>(state); }

QString exportPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-ovce-closing/EKSPORT.TXT"));
}

void BM_Export(benchmark::State &state)
{
    for (auto _ : state) {
        if (!flock::writeFlockRegisterText<ovce::LambingRecords>(
                bigSession(), {.breed = QStringLiteral("PRAMENKA"), .from = kFrom, .to = kTo}, exportPath()))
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
BENCHMARK(BM_CApiClose)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return closing::runBenchmarks<Lambs>(argc, argv);
}
