// The breeding reviews over 1,000,000 animals with 1,500,000 inseminations and
// 1,500,000 calvings against the raw engine on the same SQLite file:
// - the service period of the pregnant cows of a year: the review's one
//   statement into its work table, against the same INSERT ... SELECT run as
//   a plain prepared query;
// - the list of the cows due to calve in a period (rule A) opening with its
//   count: the list's declaration (inseminations joined to their cows,
//   owners and places, the rule's filter, its columns and count), against the
//   raw keyset page with the same joins, columns and conditions plus COUNT(*).
// Target: within 1.5 times the raw side. The file is built once in the build
// folder (bench-data-breeding/).

#include "bench/support/keptdata.h"
#include "families/cattle/breeding/serviceperiod.h"
#include "krave/breeding/breedingprints.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/SPERIOD.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

namespace br = common::breeding;

constexpr int kAnimals = 1000000;
constexpr int kPage = 100;
constexpr qint32 kFrom = 80000;   // the year reviewed
constexpr qint32 kTo = kFrom + 364;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-breeding"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(),
                                        &krave::Osemen::def(), &krave::Promene::def()});
    if (fresh) {
        const auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
        using benchsupport::numbers;
        data::Transaction tx(*session);
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                          "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, GOVEDA, NEAKTIVAN) "
                                           "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('%05d', i % 300), 1, "
                                           "CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END FROM n"));
        // Animals; the last calving spread over two years before the end of the year reviewed.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, DATUM, IDM, OTAC, IME_GRLA, STATUS, CS4, HB, DATUM_T, RBR) "
                "SELECT printf('RS%010d', i), printf('%05d', i % 5000), 'HF', 75000 + i % 900, printf('RM%010d', i), "
                "'HB' || (i % 700), 'Krava ' || i, CASE WHEN i % 40 = 0 THEN 'I' ELSE 'Ž' END, "
                "printf('%04d', i % 10000), '', 79600 + i % 730, 1 + i % 6 FROM n"));
        // A calving and an insemination of every animal, and of every second one a second pair.
        run(numbers(kAnimals * 3 / 2) + QStringLiteral(
                "INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, DATUM_O) "
                "SELECT 'R' || i, printf('RS%010d', i % 1000000), 79500 + (i * 7) % 900, 1 + i / 1000000, 0 FROM n"));
        run(numbers(kAnimals * 3 / 2) + QStringLiteral(
                "INSERT INTO {Osemen} (IDG, DATUM_O, NALAZ, BIK_OS) "
                "SELECT printf('RS%010d', i % 1000000), 79600 + (i * 11) % 900 + i / 1000000, "
                "CASE i % 7 WHEN 0 THEN '-' WHEN 1 THEN 'NEG' WHEN 2 THEN '' ELSE 'POZ' END, 'HB' || (i % 500) FROM n"));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    }
    return *session;
}

// The work table, empty, as the review's list makes it before it fills it.
void freshWorkTable(data::Session &s)
{
    s.setName(data::NameVar{krave::SPERIOD::def().nameVariable}, QStringLiteral("#tmp_speriods"));
    (void)s.access<krave::SPERIOD>().drop();
    if (!s.access<krave::SPERIOD>().open())
        qFatal("cannot make the work table");
}

const cattle::breeding::ServicePeriodQuery kYear{.from = kFrom, .to = kTo, .which = cattle::breeding::Pregnancy::Pregnant};

void BM_ServicePeriod(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        state.PauseTiming();
        freshWorkTable(s);
        state.ResumeTiming();
        const br::StatementsOutcome out = br::runLabelledStatements(s, {cattle::breeding::servicePeriodStatement(s.dialect(), kYear, krave::breeding::servicePeriodTables())});
        if (!out.ok() || out.rows == 0)
            state.SkipWithError("service period failed");
        benchmark::DoNotOptimize(out.rows);
    }
}

void BM_RawServicePeriod(benchmark::State &state)
{
    data::Session &s = bigSession();
    freshWorkTable(s);
    const br::LabelledStatement statement = cattle::breeding::servicePeriodStatement(s.dialect(), kYear, krave::breeding::servicePeriodTables());
    const QString sql = data::Statement(s, statement.sql).sql();
    QSqlQuery q = s.connection().query();
    for (auto _ : state) {
        state.PauseTiming();
        freshWorkTable(s);
        state.ResumeTiming();
        bool ok = q.prepare(sql);
        for (const auto &[name, value] : statement.values)
            q.bindValue(QLatin1Char(':') + name, value);
        ok = ok && q.exec();
        if (!ok || q.numRowsAffected() == 0)
            state.SkipWithError("raw service period failed");
        benchmark::DoNotOptimize(q.numRowsAffected());
    }
}

// The period of the list of cows due to calve: a calving 280 days after the
// insemination falls in it.
void setPeriod()
{
    ui::Period p = ui::AppState::instance().period();
    p.from = kFrom;
    p.to = kTo;
    ui::AppState::instance().setPeriod(p);
}

void BM_DueListOpen(benchmark::State &state)
{
    data::Session &s = bigSession();
    setPeriod();
    const ui::ListDeclaration declaration = krave::breeding::dueListDeclaration(true, {});
    for (auto _ : state) {
        ui::RecordListView list(s, declaration);
        if (!list.open() || list.rowCount() == 0 || list.totalRows() <= 0)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(list.totalRows());
    }
}

// The same page and count raw: every column of the four tables, the same
// joins, the rule's conditions on the insemination's date, its finding and
// the cow.
void BM_RawDueListOpen(benchmark::State &state)
{
    data::Session &s = bigSession();
    QStringList columns;
    const data::TableDef *tables[] = {&krave::Osemen::def(), &krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def()};
    for (int t = 0; t < 4; ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            if (tables[t]->fields[f].type != data::FieldType::Memo && tables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    const QString from = QStringLiteral(
        " FROM OSEMEN t0 LEFT JOIN GRLA t1 ON t1.IDG = t0.IDG LEFT JOIN VLASNICI t2 ON t2.SH_VLASNIKA = t1.SH_VLASNIKA"
        " LEFT JOIN MESTA t3 ON t3.SH_MESTA = t2.SH_MESTA"
        " WHERE COALESCE(SUBSTR(t0.NALAZ, 1, 1), '') <> '-' AND COALESCE(t0.NALAZ, '') <> 'NEG'"
        " AND COALESCE(t1.STATUS, '') <> 'I' AND t0.DATUM_O >= :od AND t0.DATUM_O <= :do");
    const QString page = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + from
                         + QStringLiteral(" ORDER BY t0.IDG COLLATE HB_SR, t0.DATUM_O LIMIT %1").arg(kPage);
    const QString count = QStringLiteral("SELECT COUNT(*)") + from;
    const cattle::breeding::DueBounds bounds = cattle::breeding::dueBounds(cattle::breeding::DueRule::CalvingInPeriod, krave::breeding::dueWindows(), kFrom, kTo, kTo);
    for (auto _ : state) {
        QSqlQuery q = s.connection().query();
        q.prepare(page);
        q.bindValue(QStringLiteral(":od"), bounds.inseminatedFrom);
        q.bindValue(QStringLiteral(":do"), bounds.inseminatedTo);
        if (!q.exec())
            state.SkipWithError("raw page failed");
        const int width = q.record().count();
        std::vector<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            row.reserve(width);
            for (int c = 0; c < width; ++c)
                row << q.value(c);
            rows.push_back(std::move(row));
        }
        QSqlQuery n = s.connection().query();
        n.prepare(count);
        n.bindValue(QStringLiteral(":od"), bounds.inseminatedFrom);
        n.bindValue(QStringLiteral(":do"), bounds.inseminatedTo);
        if (!n.exec() || !n.next() || rows.empty())
            state.SkipWithError("raw count failed");
        benchmark::DoNotOptimize(n.value(0).toLongLong());
    }
}

BENCHMARK(BM_ServicePeriod)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawServicePeriod)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DueListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDueListOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
