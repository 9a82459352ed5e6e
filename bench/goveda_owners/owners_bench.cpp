// Goveda's owner register over 100,000 owners against the raw engine on the
// same SQLite file: the register's own list (its declaration: five tables
// joined, the cattle owners' filter with "Aktivna", its columns through their
// pictures, its row colours) opens, and its name tab narrows to the names that
// contain a typed text; each is compared with the raw keyset query that reads
// the same page (same joins, columns, order and condition, the text folded as
// the list folds it). Target: within 1.5 times the raw side.
// The file is built once in the build folder (bench-data-goveda-owners/).

#include "bench/support/rawgrid.h"
#include "goveda/owners/ownerlists.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "common/owners/ownerregister.h"
#include "platform/core/picture.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOwners = 100000;
constexpr int kPage = 100;   // what the list reads at a time

std::unique_ptr<data::Session> session;

const data::TableDef *const kViewTables[] = {&goveda::VLASNICI::def(), &goveda::Asist::def(), &goveda::MESTA::def(),
                                             &goveda::Trezor::def(), &goveda::Sluzbe::def()};

void run(const QString &sql)
{
    data::Statement st(*session, sql);
    if (data::Result r = st.exec(); !r)
        qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
}

QString numbers(int count)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count - 1);
}

data::Session &bigSession()
{
    if (session)
        return *session;
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-goveda-owners"));
    QDir().mkpath(folder);
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    session = std::make_unique<data::Session>(goveda::dictionary(), s);
    for (const data::TableDef *t : kViewTables)
        if (!session->access(*t).open())
            qFatal("cannot open %s", t->label);
    if (!exists) {
        data::Transaction tx(*session);
        run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        run(numbers(40) + QStringLiteral("INSERT INTO {Trezor} (SHTREZORA, NAZIV) SELECT i, 'Trezor ' || i FROM n"));
        run(numbers(50) + QStringLiteral("INSERT INTO {Asist} (SHASIST, NAZIV) SELECT i, 'Asistent ' || i FROM n"));
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                                          "SELECT printf('%05d', i), 'Mesto ' || i, i % 20, i % 40 FROM n"));
        // Every twentieth owner keeps no cattle, every tenth is inactive.
        run(numbers(kOwners) + QStringLiteral(
                "INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, GOVEDA, NEAKTIVAN, POSLEDNJAKONTROLA, SHASIST) "
                "SELECT printf('%05d', i), 'Vlasnik ' || ((i * 7919) % 100000), printf('%05d', i % 300), 'Ulica ' || i, "
                "CASE WHEN i % 20 = 0 THEN 0 ELSE 1 END, CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END, 80000 + i % 400, "
                "i % 50 FROM n"));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

// The raw keyset query of one page: the same joins, columns and condition as the register's view.
QString rawSql(const QString &where)
{
    static QString select;
    if (select.isEmpty()) {
        QStringList columns;
        QStringList t;
        for (int i = 0; i < 5; ++i) {
            t << bigSession().access(*kViewTables[i]).sqlName();
            for (int f = 0; f < kViewTables[i]->fieldCount; ++f)
                if (kViewTables[i]->fields[f].type != data::FieldType::Memo &&
                    kViewTables[i]->fields[f].type != data::FieldType::Blob)
                    columns << QStringLiteral("t%1.\"%2\"").arg(i).arg(QString::fromLatin1(kViewTables[i]->fields[f].column));
        }
        select = QStringLiteral("SELECT ") + columns.join(QLatin1String(", ")) +
                 QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SHASIST = t0.SHASIST "
                                "LEFT JOIN %3 t2 ON t2.SH_MESTA = t0.SH_MESTA "
                                "LEFT JOIN %4 t3 ON t3.SHTREZORA = t2.SHTREZORA "
                                "LEFT JOIN %5 t4 ON t4.SH_SLUZBE = t2.SH_SLUZBE "
                                "WHERE t0.GOVEDA <> 0 AND t0.NEAKTIVAN = 0 ")
                     .arg(t[0], t[1], t[2], t[3], t[4]);
    }
    return select + where +
           QStringLiteral(" ORDER BY t0.IME COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR LIMIT %1").arg(kPage);
}

int rawPage(benchmark::State &state, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q = bigSession().connection().query();
    q.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        state.SkipWithError("raw query failed");
    const int columns = q.record().count();
    std::vector<QVariantList> page;
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << q.value(c);
        page.push_back(std::move(row));
    }
    q.finish();
    benchmark::DoNotOptimize(page.size());
    return int(page.size());
}

const ui::ListDeclaration &registerDeclaration()
{
    static const ui::ListDeclaration declaration =
        goveda::ownerRegisterDeclaration({[] { return true; }, [] { return 0; }, [] { return QString(); }});
    return declaration;
}

std::unique_ptr<ui::RecordListView> newList()
{
    return std::make_unique<ui::RecordListView>(bigSession(), registerDeclaration());
}

// Four digits somewhere in the names.
QString containsText(int i)
{
    return QString::number(1000 + (i * 7919) % 9000);
}

void BM_ListOpen(benchmark::State &state)
{
    for (auto _ : state) {
        auto list = newList();
        if (!list->open() || list->rowCount() == 0)
            state.SkipWithError("open failed");
    }
}

// The list's open makes its grid and the first row current: the raw side
// reads the same page into the same grid (the register's headers and widths).
void BM_RawOpen(benchmark::State &state)
{
    const QString sql = rawSql(QString());
    std::vector<benchsupport::RawGridColumn> columns;
    for (const ui::ListColumn &c : registerDeclaration().columns)
        columns.push_back({c.header, c.width > 0 ? c.width : core::Picture::parse(c.picture).width()});
    for (auto _ : state) {
        QSqlQuery q = bigSession().connection().query();
        q.prepare(sql);
        benchsupport::rawGridOpen(state, columns, q);
    }
}

// The page alone, without a grid.
void BM_RawPage(benchmark::State &state)
{
    const QString sql = rawSql(QString());
    for (auto _ : state)
        rawPage(state, sql);
}

void BM_ListLocate(benchmark::State &state)
{
    auto list = newList();
    if (!list->open())
        state.SkipWithError("open failed");
    int i = 0;
    for (auto _ : state)
        if (!list->locate(containsText(i++)))
            state.SkipWithError("locate found nothing");
}

// The first page of the names holding the text, folded as the list folds it.
void BM_RawLocate(benchmark::State &state)
{
    const QString sql = rawSql(QStringLiteral("AND instr(hb_fold(t0.IME), hb_fold(?)) > 0"));
    int i = 0;
    for (auto _ : state)
        if (rawPage(state, sql, {containsText(i++)}) == 0)
            state.SkipWithError("raw locate found nothing");
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
