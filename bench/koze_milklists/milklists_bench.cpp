// Koze's closed-lactation list (SpisakLaktacija) over 500,000 closed
// lactations of 250,000 goats, against the raw engine on the same SQLite file:
// - BM_ListOpen / BM_RawOpen: the list opened on a year's period, one of four
//   regional organisations and a breed (its own declaration: the lactations
//   joined with the goat, her present owner and his place, by owner code,
//   tattoo, ID and year) with its count of the rows by the database, against
//   the raw keyset page of the same joins and filter plus its COUNT(*).
// Target: within 1.5 times the raw side. The file is built once in the build
// folder (bench-data-koze-milklists/).

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"
#include "common/lactationlists/seasonclosedlist.h"
#include "koze/milk/milk_p.h"
#include "koze_dict/dictionary.h"
#include "platform/data/connection.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGoats = 250000;
constexpr int kPage = 100;
constexpr qint32 kFrom = 80000;   // the period: a year of closings
constexpr qint32 kTo = kFrom + 364;

using Tables = koze::Internal::LactationTables;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(koze::dictionary(), QStringLiteral("bench-data-koze-milklists"), &fresh);
    openTables(*session, {&koze::KPROIZ::def(), &koze::Ovce::def(), &koze::VLASNICI::def(), &koze::MESTA::def()});
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300) FROM n"));
        run(s, numbers(kGoats) + QStringLiteral(
                   "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA) "
                   "SELECT printf('RS%010d', i), printf('K%08d', i), printf('%04d', i % 5000), 'Ž', "
                   "CASE WHEN i % 5 = 0 THEN 'Alpina' ELSE 'Sanska' END FROM n"));
        // Two closed lactations a goat, a year apart, closed over two years.
        run(s, numbers(2 * kGoats) + QStringLiteral(
                   "INSERT INTO {KPROIZ} (SH_VLASNIKA, TETOVIR, ID, GODINA, RBLAKT, DATUM, DATUMZ, DUZINA_LAK, "
                   "MLEKA_KG, MMKG, PROTKG, MM_PROC, PROT_PROC, STATUSL) "
                   "SELECT printf('%04d', (i % 250000) % 5000), printf('K%08d', i % 250000), printf('RS%010d', i % 250000), "
                   "2019 + i / 250000, 1 + i / 250000, 79800 + (i / 250000) * 365 + i % 200, "
                   "79800 + (i / 250000) * 365 + i % 200 + 150 + i % 60, 150 + i % 60, 240.5, 9.6, 7.2, 4, 3, 'Z' FROM n"));
        commitFill(fill);
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

QString sqlName(const data::TableDef &def)
{
    return bigSession().access(def).sqlName();
}

// The joins and the filter of the list, its order by the lactations' key by tattoo.
QString rawFrom()
{
    return QStringLiteral("FROM %1 t0 LEFT JOIN %2 t1 ON t1.ACS = t0.ID LEFT JOIN %3 t2 ON t2.SH_VLASNIKA = t1.SH_VLASNIKA "
                          "LEFT JOIN %4 t3 ON t3.SH_MESTA = t2.SH_MESTA WHERE t0.STATUSL = 'Z' AND t0.DATUMZ >= ? "
                          "AND t0.DATUMZ <= ? AND t3.SH_SLUZBE = ? AND t1.RASA = ?")
        .arg(sqlName(koze::KPROIZ::def()), sqlName(koze::Ovce::def()), sqlName(koze::VLASNICI::def()),
             sqlName(koze::MESTA::def()));
}

QString rawPage()
{
    QStringList columns;
    const data::TableDef *tables[] = {&koze::KPROIZ::def(), &koze::Ovce::def(), &koze::VLASNICI::def(), &koze::MESTA::def()};
    for (int t = 0; t < 4; ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            if (tables[t]->fields[f].type != data::FieldType::Memo && tables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    return QStringLiteral("SELECT %1 %2 ORDER BY t0.SH_VLASNIKA COLLATE HB_SR, t0.TETOVIR COLLATE HB_SR, "
                          "t0.ID COLLATE HB_SR, t0.GODINA, t0.RBLAKT LIMIT %3")
        .arg(columns.join(QLatin1String(", ")), rawFrom())
        .arg(kPage);
}

const QVariantList &rawValues()
{
    static const QVariantList values{kFrom, kTo, 1, QStringLiteral("Sanska")};
    return values;
}

void BM_ListOpen(benchmark::State &state)
{
    static const ui::ListDeclaration declaration = common::lactation::seasonClosedList<Tables>(koze::dictionary());
    for (auto _ : state) {
        auto list = std::make_unique<ui::RecordListView>(bigSession(), declaration);
        if (!list->open() || list->rowCount() == 0 || list->total(QStringLiteral("UKZAK")).toLongLong() == 0)
            state.SkipWithError("open failed");
    }
}

void BM_RawOpen(benchmark::State &state)
{
    const QString page = rawPage();
    const QString count = QStringLiteral("SELECT COUNT(*) ") + rawFrom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::rawRows(state, bigSession().connection().query(), page, rawValues()).size());
        benchmark::DoNotOptimize(benchsupport::rawRows(state, bigSession().connection().query(), count, rawValues()).size());
    }
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    ui::Period p = state.period();
    p.from = kFrom;
    p.to = kTo;
    p.regionalOffice = QStringLiteral("1");
    p.breed = QStringLiteral("Sanska");
    state.setPeriod(p);
    bigSession();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
