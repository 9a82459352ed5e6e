// Goveda's breeding reviews over 1,000,000 animals, 1,500,000 inseminations
// and 1,500,000 calvings against the raw engine on the same SQLite file:
// - BM_ServicePeriod / BM_RawServicePeriod: the service periods of the
//   pregnant cows of a year (SPSteone's fill: its session table made and the
//   one statement run into it), against the same INSERT ... SELECT prepared
//   and run straight on the connection into the same table made untimed
//   (each once untimed first, on a warm page cache);
// - BM_DueListOpen / BM_RawDueListOpen: PredTelenje's own list (its
//   declaration: the inseminations joined to their cows, owners and places,
//   the period's rule, its columns and the count "UKUPNO:" by the database)
//   opened on a period, against the raw keyset page of the same joins,
//   columns, conditions and order plus one COUNT(*) (BM_RawDuePage and
//   BM_RawDueCount time the two alone).
// Target: within 1.5 times the raw side. The file is built once in the build
// folder (bench-data-goveda-youngstock/).

#include "bench/support/keptdata.h"
#include "goveda/youngstock/govedabreedingreviews.h"
#include "goveda/youngstock/duecalving.h"
#include "goveda/youngstock/serviceperiods.h"
#include "goveda_dict/dictionary.h"

#include "bench/support/rawrows.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

namespace br = common::breeding;

constexpr int kHerd = 1000000;
constexpr int kEvents = 1500000;   // inseminations, and calvings
constexpr int kRows = 100;         // the list's page
constexpr qint32 kYearFrom = 80000;
constexpr qint32 kYearTo = kYearFrom + 364;

std::unique_ptr<data::Session> herdSession;

const data::TableDef &labelled(const char *label)
{
    const data::TableDef *t = goveda::dictionary().table(label);
    if (!t)
        qFatal("no table %s", label);
    return *t;
}

// A statement with the tables by their labels as the connection runs it.
QString resolved(data::Session &s, const QString &sql)
{
    return data::Statement(s, sql).sql();
}

void fill(data::Session &s)
{
    const auto run = [&s](const QString &sql) {
        data::Statement st(s, sql);
        if (data::Result r = st.exec(); !r)
            qFatal("%s: %s", qPrintable(sql.left(80)), qPrintable(r.text()));
    };
    const auto upTo = [](int count) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count - 1);
    };
    (void)s.connection().exec(QStringLiteral("PRAGMA cache_size = -400000"));
    data::Transaction tx(s);
    run(upTo(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                   "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
    run(upTo(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN) "
                                    "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                    "CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END FROM n"));
    // The cows in identifier order; the last calving within two years of the year reviewed.
    run(upTo(kHerd) + QStringLiteral(
            "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, DATUM, IDM, OTAC, IME_GRLA, STATUS, CS4, HB, DATUM_T, RBR) "
            "SELECT printf('RS%010d', i), printf('%05d', i % 5000), 'SIMENTALAC', 75000 + i % 900, printf('RM%010d', i), "
            "'HB' || (i % 700), 'Krava ' || i, CASE WHEN i % 40 = 0 THEN 'I' ELSE 'Ž' END, "
            "printf('%04d', i % 10000), '', 79600 + i % 730, 1 + i % 6 FROM n"));
    // Every cow one calving and one insemination, every second cow two: row i
    // belongs to cow 2i / 3, the second of a pair when 2i mod 3 is 2.
    run(upTo(kEvents) + QStringLiteral(
            "INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, DATUM_O) "
            "SELECT printf('R%09d', i), printf('RS%010d', (2 * i) / 3), "
            "79400 + ((2 * i) / 3 * 7) % 500 + CASE WHEN (2 * i) % 3 = 2 THEN 400 ELSE 0 END, "
            "1 + CASE WHEN (2 * i) % 3 = 2 THEN 1 ELSE 0 END, 0 FROM n"));
    run(upTo(kEvents) + QStringLiteral(
            "INSERT INTO {Osemen} (IDG, DATUM_O, NALAZ, BIK_OS) "
            "SELECT printf('RS%010d', (2 * i) / 3), "
            "79600 + ((2 * i) / 3 * 11) % 500 + CASE WHEN (2 * i) % 3 = 2 THEN 420 ELSE 0 END, "
            "CASE i % 7 WHEN 0 THEN '-' WHEN 1 THEN 'NEG' WHEN 2 THEN '' ELSE 'POZ' END, 'HB' || (i % 500) FROM n"));
    if (data::Result r = tx.commit(); !r)
        qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    (void)s.connection().exec(QStringLiteral("ANALYZE"));
}

data::Session &herd()
{
    if (herdSession)
        return *herdSession;
    bool fresh = false;
    herdSession = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-youngstock"), &fresh);
    for (const char *label : {"GRLA", "VLASNICI", "MESTA", "Osemen", "Promene"})
        if (!herdSession->access(labelled(label)).open())
            qFatal("cannot open %s", label);
    if (fresh)
        fill(*herdSession);
    return *herdSession;
}

// The pregnant cows' work table dropped, as before the list fills it.
void dropWorkTable(data::Session &s)
{
    const data::TableDef &work = labelled("SPERIOD");
    s.setName(data::NameVar{work.nameVariable}, QStringLiteral("#tmp_speriods"));
    (void)s.access(work).drop();
}

// Each side runs its statement once untimed before it is measured, so that
// neither pays for reading the file into the page cache the other found there.
void BM_ServicePeriod(benchmark::State &state)
{
    data::Session &s = herd();
    dropWorkTable(s);
    (void)goveda::fillServicePeriods(s, cattle::breeding::Pregnancy::Pregnant, kYearFrom, kYearTo);
    for (auto _ : state) {
        state.PauseTiming();
        dropWorkTable(s);
        state.ResumeTiming();
        const br::StatementsOutcome out = goveda::fillServicePeriods(s, cattle::breeding::Pregnancy::Pregnant, kYearFrom, kYearTo);
        if (!out.ok() || out.rows == 0)
            state.SkipWithError("service period failed");
        state.counters["rows"] = out.rows;
    }
}

void BM_RawServicePeriod(benchmark::State &state)
{
    data::Session &s = herd();
    cattle::breeding::ServicePeriodQuery year{.from = kYearFrom, .to = kYearTo, .which = cattle::breeding::Pregnancy::Pregnant};
    year.bullWidth = goveda::breedingReviews().bullWidth;
    dropWorkTable(s);
    const br::LabelledStatement statement = cattle::breeding::servicePeriodStatement(s.dialect(), year, goveda::breedingReviews().servicePeriods);
    const QString sql = resolved(s, statement.sql);
    const auto run = [&] {
        QSqlQuery q = s.connection().query();
        bool ok = q.prepare(sql);
        for (const auto &[name, value] : statement.values)
            q.bindValue(QLatin1Char(':') + name, value);
        ok = ok && q.exec();
        return ok ? q.numRowsAffected() : 0;
    };
    const auto freshTable = [&] {
        dropWorkTable(s);
        if (!s.access(labelled("SPERIOD")).open())
            state.SkipWithError("no work table");
    };
    freshTable();
    (void)run();
    for (auto _ : state) {
        state.PauseTiming();
        freshTable();
        state.ResumeTiming();
        const int rows = run();
        if (rows == 0)
            state.SkipWithError("raw service period failed");
        state.counters["rows"] = rows;
    }
}

void reviewYear()
{
    ui::Period p = ui::AppState::instance().period();
    p.from = kYearFrom;
    p.to = kYearTo;
    ui::AppState::instance().setPeriod(p);
}

void BM_DueListOpen(benchmark::State &state)
{
    data::Session &s = herd();
    reviewYear();
    const ui::ListDeclaration declaration = goveda::dueCalvingList({});
    for (auto _ : state) {
        ui::RecordListView list(s, declaration);
        if (!list.open() || list.rowCount() == 0 || list.totalRows() <= 0)
            state.SkipWithError("open failed");
        state.counters["count"] = double(list.totalRows());
    }
}

// The list's page and count raw: every column of the four tables but memos
// and blobs, the same joins, the period rule's conditions, the first tab's
// order.
struct RawDue
{
    QString page;
    QString count;
    QVariantList bounds;
};

const RawDue &rawDue(data::Session &s)
{
    static const RawDue raw = [&s] {
        QStringList columns;
        const char *labels[] = {"Osemen", "GRLA", "VLASNICI", "MESTA"};
        for (int t = 0; t < 4; ++t) {
            const data::TableDef &def = labelled(labels[t]);
            for (int f = 0; f < def.fieldCount; ++f)
                if (def.fields[f].type != data::FieldType::Memo && def.fields[f].type != data::FieldType::Blob)
                    columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(def.fields[f].column));
        }
        const QString joined = QStringLiteral(
            " FROM {Osemen} t0 LEFT JOIN {GRLA} t1 ON t1.IDG = t0.IDG"
            " LEFT JOIN {VLASNICI} t2 ON t2.SH_VLASNIKA = t1.SH_VLASNIKA LEFT JOIN {MESTA} t3 ON t3.SH_MESTA = t2.SH_MESTA"
            " WHERE COALESCE(SUBSTR(t0.NALAZ, 1, 1), '') <> '-' AND COALESCE(t0.NALAZ, '') <> 'NEG'"
            " AND COALESCE(t1.STATUS, '') <> 'I' AND t0.DATUM_O >= ? AND t0.DATUM_O <= ? AND COALESCE(t1.DATUM_T, 0) < ?");
        const cattle::breeding::DueBounds b = cattle::breeding::dueBounds(cattle::breeding::DueRule::CalvingInPeriod, goveda::dueWindows(), kYearFrom, kYearTo, kYearTo);
        return RawDue{resolved(s, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + joined
                                      + QStringLiteral(" ORDER BY t0.IDG COLLATE HB_SR, t0.DATUM_O LIMIT %1").arg(kRows)),
                      resolved(s, QStringLiteral("SELECT COUNT(*)") + joined),
                      {b.inseminatedFrom, b.inseminatedTo, b.calvedBefore}};
    }();
    return raw;
}

void BM_RawDueListOpen(benchmark::State &state)
{
    data::Session &s = herd();
    const RawDue &raw = rawDue(s);
    for (auto _ : state) {
        const std::vector<QVariantList> rows = benchsupport::rawRows(state, s.connection().query(), raw.page, raw.bounds);
        const std::vector<QVariantList> total = benchsupport::rawRows(state, s.connection().query(), raw.count, raw.bounds);
        if (rows.empty() || total.empty())
            state.SkipWithError("raw page or count failed");
        else
            state.counters["count"] = total.front().value(0).toDouble();
    }
}

// Where the raw open's time goes: its page alone, its count alone.
void BM_RawDuePage(benchmark::State &state)
{
    data::Session &s = herd();
    const RawDue &raw = rawDue(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(benchsupport::rawRows(state, s.connection().query(), raw.page, raw.bounds).size());
}

void BM_RawDueCount(benchmark::State &state)
{
    data::Session &s = herd();
    const RawDue &raw = rawDue(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(benchsupport::rawRows(state, s.connection().query(), raw.count, raw.bounds).size());
}

BENCHMARK(BM_ServicePeriod)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawServicePeriod)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DueListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDueListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDuePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDueCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, herdSession);
}
