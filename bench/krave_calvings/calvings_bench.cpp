// The list of every calving of a period over 2,000,000 calvings (twenty years
// of 100,000) against the raw engine on the same SQLite file: the list (its
// own declaration: nine tables joined, its columns through their pictures,
// its row colours and the count of the period's calvings by the database)
// opens a year, compared with the raw keyset query that reads the same first
// page (same joins, same columns, same order) plus a raw COUNT(*) of the
// year's calvings. Target: within 1.5 times the raw work.
// The file is built once in the build folder (bench-data-calvings/).
// Medians on the shared 8-core machine (Release, loaded): list open 222 ms
// against raw page + count 263 ms (0.84); the view's first page alone 96 ms,
// the raw count alone 72 ms. Before the period's upper end kept the filter a
// range on the date key, and while the count ran over every joined table,
// the open took 2.1 s.

#include <QtWidgets/QWidget>

#include "bench/support/keptdata.h"
#include "krave/calvings/kravecalvinglists.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCalvings = 2000000;
constexpr int kYears = 20;
constexpr qint32 kFirstDay = 80000;           // 1 January of the first year, near enough
constexpr int kPage = 100;                    // what the list reads at a time
constexpr qint32 kYearFrom = kFirstDay + 10 * 365;   // the year opened: the eleventh
constexpr qint32 kYearTo = kYearFrom + 364;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-calvings"), &fresh);
    benchsupport::openTables(*session, {&krave::Promene::def(), &krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(),
                                        &krave::BIKOVI::def(), &krave::Asist::def(), &krave::Trezor::def(), &krave::Sluzbe::def()});
    if (fresh) {
        data::Connection &c = session->connection();
        const auto fill = [&c](const QString &sql) {
            if (data::Result r = c.exec(sql); !r)
                qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
        };
        fill(QStringLiteral("BEGIN IMMEDIATE"));
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) "
                            "INSERT INTO VLASNICI (SH_VLASNIKA, IME, SH_MESTA, SHASIST) "
                            "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), i % 20 FROM n"));
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                            "INSERT INTO MESTA (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                            "SELECT printf('%05d', i), 'Mesto ' || i, i % 10, i % 25 FROM n"));
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19) "
                            "INSERT INTO ASIST (SHASIST, NAZIV) SELECT i, 'Asistent ' || i FROM n"));
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9) "
                            "INSERT INTO SLUZBE (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 24) "
                            "INSERT INTO TREZOR (SHTREZORA, NAZIV) SELECT i, 'Okrug ' || i FROM n"));
        // Bulls B0..B398; B399 is used but missing (the unknown-bull flag).
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 398) "
                            "INSERT INTO BIKOVI (HB, RASA, IME_BIKA, KLJUC) SELECT 'B' || i, 'HF', 'Bik ' || i, i + 1 FROM n"));
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
                            "INSERT INTO GRLA (IDG, TETOVIR_GR, SH_VLASNIKA, MATBR, STATUS, RBR, RASA, DATUM, OTAC, IDM, HB) "
                            "SELECT printf('RS%010d', i), printf('%09d', i), printf('%04d', i % 5000), i + 1, 'Ž', 3, 'HF', "
                            "70000 + i % 9000, 'B' || (i % 399), printf('RS%010d', (i * 11) % 200000), 'HB' || i FROM n"));
        // Ten calvings a cow, spread evenly over the twenty years.
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < LAST) "
                            "INSERT INTO PROMENE (RECID, IDG, DATUM_T, PARITET, BIK_OS, SH_VLASNIKA, STATUS_T, POL, TTT, "
                            "ID_TELETA, TBRT, KNJIGA, GODREG, REGBR, GR1, GPR1, DATUM_L) "
                            "SELECT printf('C%014d', i), printf('RS%010d', i % 200000), FIRST + (i * SPAN) / COUNT, "
                            "1 + i / 200000, 'B' || (i % 400), printf('%04d', i % 5000), "
                            "CASE WHEN i % 50 = 0 THEN 'M' ELSE 'Ž' END, CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, 40, "
                            "printf('RT%010d', i), printf('%05d', i % 100000), 'H05', 2000 + i / 100000, i % 100000 + 1, "
                            "'HF', 100, 0 FROM n")
                 .replace(QStringLiteral("LAST"), QString::number(kCalvings - 1))
                 .replace(QStringLiteral("FIRST"), QString::number(kFirstDay))
                 .replace(QStringLiteral("SPAN"), QString::number(qint64(kYears) * 365))
                 .replace(QStringLiteral("COUNT"), QString::number(kCalvings)));
        fill(QStringLiteral("COMMIT"));
    }
    return *session;
}

qint64 yearCalvings()
{
    QSqlQuery q = bigSession().connection().query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM PROMENE WHERE DATUM_T > 0 AND DATUM_T >= ? AND DATUM_T <= ?"));
    q.bindValue(0, kYearFrom);
    q.bindValue(1, kYearTo);
    q.exec();
    const qint64 n = q.next() ? q.value(0).toLongLong() : -1;
    q.finish();
    return n;
}

// The raw keyset query of the first page: the same joins and columns as the list's view.
QString rawSql()
{
    QStringList columns;
    const data::TableDef *tables[] = {&krave::Promene::def(), &krave::BIKOVI::def(), &krave::GRLA::def(),
                                      &krave::Majke::def(),   &krave::VLASNICI::def(), &krave::Asist::def(),
                                      &krave::MESTA::def(),   &krave::Sluzbe::def(),   &krave::Trezor::def()};
    for (int t = 0; t < 9; ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            if (tables[t]->fields[f].type != data::FieldType::Memo && tables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    return QStringLiteral("SELECT ") + columns.join(QLatin1String(", ")) +
           QStringLiteral(" FROM PROMENE t0 LEFT JOIN BIKOVI t1 ON t1.HB = t0.BIK_OS LEFT JOIN GRLA t2 ON t2.IDG = t0.IDG "
                          "LEFT JOIN GRLA t3 ON t3.IDG = t2.IDM LEFT JOIN VLASNICI t4 ON t4.SH_VLASNIKA = t0.SH_VLASNIKA "
                          "LEFT JOIN ASIST t5 ON t5.SHASIST = t4.SHASIST LEFT JOIN MESTA t6 ON t6.SH_MESTA = t4.SH_MESTA "
                          "LEFT JOIN SLUZBE t7 ON t7.SH_SLUZBE = t6.SH_SLUZBE "
                          "LEFT JOIN TREZOR t8 ON t8.SHTREZORA = t6.SHTREZORA "
                          "WHERE t0.DATUM_T > 0 AND t0.DATUM_T >= ? AND t0.DATUM_T <= ? "
                          "ORDER BY t0.DATUM_T, t0.RECID COLLATE HB_SR LIMIT %1")
               .arg(kPage);
}

void BM_ListOpenYear(benchmark::State &state)
{
    const krave::CalvingPeriod period{[] { return kYearFrom; }, [] { return kYearTo; }, [] { return QString(); }};
    static const ui::ListDeclaration declaration = krave::calvingListDeclaration(krave::CalvingScope::All, period);
    const qint64 expected = yearCalvings();
    for (auto _ : state) {
        auto list = std::make_unique<krave::CalvingRows>(bigSession(), declaration, krave::CalvingScope::All, period);
        if (!list->open() || list->rowCount() == 0 || list->count() != expected)
            state.SkipWithError("open failed");
    }
    state.counters["calvings"] = double(expected);
}

// The same page read raw, every value of it read, and the year's count.
void BM_RawPagePlusCount(benchmark::State &state)
{
    const QString sql = rawSql();
    for (auto _ : state) {
        QSqlQuery q = bigSession().connection().query();
        q.prepare(sql);
        q.bindValue(0, kYearFrom);
        q.bindValue(1, kYearTo);
        if (!q.exec())
            state.SkipWithError("raw query failed");
        const int columns = q.record().count();
        std::vector<QVariantList> page;
        while (q.next()) {
            QVariantList values;
            values.reserve(columns);
            for (int c = 0; c < columns; ++c)
                values << q.value(c);
            page.push_back(std::move(values));
        }
        q.finish();
        benchmark::DoNotOptimize(page.size());
        benchmark::DoNotOptimize(yearCalvings());
    }
}

// Parts of the open, for reference: the view's first page alone, and the count alone.
void BM_ViewFirstPage(benchmark::State &state)
{
    const krave::CalvingPeriod period{[] { return kYearFrom; }, [] { return kYearTo; }, [] { return QString(); }};
    static const ui::ListDeclaration declaration = krave::calvingListDeclaration(krave::CalvingScope::All, period);
    krave::CalvingRows list(bigSession(), declaration, krave::CalvingScope::All, period);
    if (!list.open())
        state.SkipWithError("open failed");
    for (auto _ : state)
        if (!list.view().first(kPage))
            state.SkipWithError("first failed");
}

void BM_RawCount(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(yearCalvings());
}

BENCHMARK(BM_ViewFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOpenYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPagePlusCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
