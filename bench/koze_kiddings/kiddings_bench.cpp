// Koze's kiddings list (BrowseJagnjenja's declaration: the kiddings with
// their owner, place and regional office joined, the dams "..." left out, by
// kidding day, owner and tattoo) over 2,000,000 kiddings, against the raw
// keyset page of the same joins, columns, condition and order on the same
// SQLite file: the list opened, located on a day in the middle and narrowed
// by a query on the breed, each within 1.5 times the raw page. The file is
// built once in the build folder (bench-data-koze-kiddings/).

#include "koze/kidding-register/kiddingprofile.h"

#include "families/flock/calvings/flockbirthlists.h"
#include "koze_dict/dictionary.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kKiddings = 2000000;
constexpr int kPage = 100;   // what the list reads at a time
// The fill counts its days from here and spans 3,653 of them, the ten years up to 31 December
// 2024.
const qint32 kFirstDay = core::dayNumber(2015, 1, 1);
// BM_ListLocate types the same day as text, "15/06/20"; the two have to change together, or the
// list and the raw page would look for different days.
const qint32 kLocated = core::dayNumber(2020, 6, 15);

std::unique_ptr<data::Session> session;
std::unique_ptr<ui::AppState> state;

// The SQL names of Koze's tables (K_PJAG, ...) in a statement written with the plain ones.
QString sqlNames(QString sql)
{
    // The pattern matches whole words, and an underscore counts as part of a word. In "SLUZBE t3
    // ON t3.SH_SLUZBE" only the table is renamed and the column stays. The names come from the
    // session, so it must exist before this is called.
    const std::pair<const char *, const data::TableDef *> tables[] = {{"PJAG", &koze::PJAG::def()},
                                                                      {"VLASNICI", &koze::VLASNICI::def()},
                                                                      {"MESTA", &koze::MESTA::def()},
                                                                      {"SLUZBE", &koze::Sluzbe::def()}};
    for (const auto &[plain, def] : tables)
        sql.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(plain))), session->nameOf(*def));
    return sql;
}

QString benchFolder()
{
    // applicationDirPath() needs the application object, so this may be called only after main()
    // has made it.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-koze-kiddings"));
}

// Kidding i: day kFirstDay + i * 3653 / kKiddings (ten years), owner i % 5000,
// every hundredth of the dam "...", every third of the breed ALPINA.
data::Session &bigSession()
{
    if (session)
        return *session;
    const QString folder = benchFolder();
    QDir().mkpath(folder);
    // Asked before the session opens, since opening creates the file and the answer would then be
    // yes on a first run too. The file's presence alone decides whether the fill runs, so a
    // changed fill needs the folder deleted.
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    session = std::make_unique<data::Session>(koze::dictionary(), s);
    // Opened ahead of the fill, which inserts into these four tables.
    for (const data::TableDef *t : {&koze::PJAG::def(), &koze::VLASNICI::def(), &koze::MESTA::def(), &koze::Sluzbe::def()})
        if (!session->access(*t).open())
            qFatal("cannot open the benchmark tables");
    if (!exists) {
        data::Connection &c = session->connection();
        const auto run = [&c](const QString &plain) {
            const QString sql = sqlNames(plain);
            if (data::Result r = c.exec(sql); !r)
                qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
        };
        // The last number is included: upTo(19) yields 0 to 19, twenty rows.
        const auto upTo = [](int last) {
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(last);
        };
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(upTo(19) + QStringLiteral("INSERT INTO SLUZBE (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        run(upTo(299) + QStringLiteral("INSERT INTO MESTA (SH_MESTA, NAZIV, SH_SLUZBE) "
                                       "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
        run(upTo(4999) + QStringLiteral("INSERT INTO VLASNICI (SH_VLASNIKA, IME, SH_MESTA) "
                                        "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300) FROM n"));
        // FIRST and TOTAL are replaced as words because arg() would take the "%01" in
        // printf('%015d') for a place marker. Kidding 1,000,001 gets day offset 1826, which is 1
        // January 2020, owner 0001, dam M200001 and breed SANSKA. Dams take the animal numbers
        // below 400,000, sires the 2,000 from there and kids those from 500,000 on, so no kid
        // shares a number with a parent.
        run(upTo(kKiddings - 1)
            + QStringLiteral("INSERT INTO PJAG (RECNO, SH_VLASNIKA, TETOVIR, TETOVIR_M, TETOVIR_O, IDM, IDO, ACS, DATUM, "
                             "DATUM_O, POL, TIP, TEZINA, OPIS1, OPIS2, RASA, GODREG, DATUMZ, UPOTREBA) "
                             "SELECT printf('%015d', i), printf('%04d', i % 5000), printf('T%07d', i), "
                             "CASE WHEN i % 100 = 0 THEN '...' ELSE printf('M%06d', i % 400000) END, printf('O%04d', i % 2000), "
                             "printf('RK%010d', i % 400000), printf('RK%010d', 400000 + i % 2000), printf('RK%010d', 500000 + i), "
                             "FIRST + i * 3653 / TOTAL, FIRST + i * 3653 / TOTAL - 150, CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, "
                             "CASE WHEN i % 4 = 0 THEN 'B' ELSE 'J' END, 3.5, 'bez mane', 'normalno', "
                             "CASE WHEN i % 3 = 0 THEN 'ALPINA' ELSE 'SANSKA' END, 2015 + (i * 3653 / TOTAL) / 366, "
                             "CASE WHEN i % 5 = 0 THEN 0 ELSE FIRST + i * 3653 / TOTAL + 60 END, 'P' FROM n")
                  .replace(QStringLiteral("FIRST"), QString::number(kFirstDay))
                  .replace(QStringLiteral("TOTAL"), QString::number(kKiddings)));
        run(QStringLiteral("COMMIT"));
        // Run after the rows are in, so that the planner's statistics describe the full tables.
        run(QStringLiteral("ANALYZE"));
    }
    if (!state)
        state = std::make_unique<ui::AppState>();
    return *session;
}

// Ends inside the WHERE clause with a space, so a condition added by rawPage() must start with AND
// and end with a space too. The left joins keep a kidding whose owner, place or office is not
// found.
const char kRawFrom[] = " FROM PJAG t0 LEFT JOIN VLASNICI t1 ON t1.SH_VLASNIKA = t0.SH_VLASNIKA "
                        "LEFT JOIN MESTA t2 ON t2.SH_MESTA = t1.SH_MESTA LEFT JOIN SLUZBE t3 ON t3.SH_SLUZBE = t2.SH_SLUZBE "
                        "WHERE t0.TETOVIR_M <> '...' ";
// HB_SR is not one of SQLite's built-in collations, so the page has to run on the session's own
// connection.
const char kRawOrder[] = "ORDER BY t0.DATUM, t0.SH_VLASNIKA COLLATE HB_SR, t0.TETOVIR COLLATE HB_SR ";

QString rawColumns()
{
    // The order here gives the aliases t0 to t3 and must follow the joins in kRawFrom.
    const data::TableDef *defs[] = {&koze::PJAG::def(), &koze::VLASNICI::def(), &koze::MESTA::def(), &koze::Sluzbe::def()};
    QStringList columns;
    for (int t = 0; t < 4; ++t)
        for (int f = 0; f < defs[t]->fieldCount; ++f)
            if (defs[t]->fields[f].type != data::FieldType::Memo && defs[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(defs[t]->fields[f].column));
    return columns.join(QLatin1String(", "));
}

// One raw page: the condition's extra text and its values.
void rawPage(benchmark::State &st, const QString &condition, const QVariantList &values)
{
    const QString page = QStringLiteral("SELECT ") + rawColumns() + QLatin1String(kRawFrom) + condition
                         + QLatin1String(kRawOrder) + QStringLiteral("LIMIT %1").arg(kPage);
    for (auto _ : st) {
        QSqlQuery q = session->connection().query();
        q.prepare(sqlNames(page));
        // Bound by position, so the values must come in the order of the question marks in the
        // condition.
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        if (!q.exec())
            st.SkipWithError("raw page failed");
        // Each value is copied out, because the query fetches rows only as it is stepped; exec()
        // alone would leave most of the page's work undone.
        std::vector<QVariantList> rows;
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < columns; ++c)
                row << q.value(c);
            rows.push_back(std::move(row));
        }
        q.finish();
        // Each condition used here matches far more than 100 rows, so a shorter page means wrong
        // data or a wrong condition.
        if (rows.size() != size_t(kPage))
            st.SkipWithError("raw page short");
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ListOpen(benchmark::State &st)
{
    bigSession();
    const ui::ListDeclaration declaration = flock::flockBirthsList<koze::KiddingRecords>();
    for (auto _ : st) {
        // Built anew in each pass, so the time covers making the view as well as opening it.
        ui::RecordListView list(*session, declaration);
        if (!list.open() || list.rowCount() == 0)
            st.SkipWithError("open failed");
    }
}

void BM_RawOpen(benchmark::State &st)
{
    bigSession();
    rawPage(st, QString(), {});
}

void BM_ListLocate(benchmark::State &st)
{
    bigSession();
    const ui::ListDeclaration declaration = flock::flockBirthsList<koze::KiddingRecords>();
    // Opened once outside the loop, so only locate() is timed.
    ui::RecordListView list(*session, declaration);
    if (!list.open())
        st.SkipWithError("open failed");
    for (auto _ : st)
        if (!list.locate(QStringLiteral("15/06/20")))
            st.SkipWithError("locate failed");
}

void BM_RawLocate(benchmark::State &st)
{
    bigSession();
    // About 547 kiddings fall on one day, so the 100 rows all come from 15 June 2020 itself.
    rawPage(st, QStringLiteral("AND t0.DATUM >= ? "), {kLocated});
}

void BM_ListQuery(benchmark::State &st)
{
    bigSession();
    const ui::ListDeclaration declaration = flock::flockBirthsList<koze::KiddingRecords>();
    ui::RecordListView list(*session, declaration);
    if (!list.open())
        st.SkipWithError("open failed");
    // Parsed after the list is open and outside the loop, against the list's own scope, where the
    // field goes by PJA:RASA.
    const data::FilterExpression alpina = data::FilterExpression::parse(QStringLiteral("PJA:RASA = 'ALPINA'"), list.scope());
    const data::FilterExpression none;
    bool on = false;
    for (auto _ : st) {
        // Passes alternate between setting the breed query and clearing it, so the reported time
        // is a mean of both changes, while the raw side reads only the narrowed page.
        on = !on;
        list.setQuery(on ? alpina : none);
        if (list.rowCount() == 0)
            st.SkipWithError("query failed");
    }
}

void BM_RawQuery(benchmark::State &st)
{
    bigSession();
    // Every third kidding is ALPINA; without the "..." dams 660,000 rows remain to page through.
    rawPage(st, QStringLiteral("AND t0.RASA = ? COLLATE HB_SR "), {QStringLiteral("ALPINA")});
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawQuery)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Both are globals and would otherwise outlive app, which ends with main(); the database
    // connection is let go while the application still exists.
    session.reset();
    state.reset();
    return 0;
}
