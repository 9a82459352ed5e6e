// Goveda's calving register over 2,000,000 calvings against the raw engine on
// the same SQLite file. KnjigaRegistra's own list (its declaration: six tables
// joined, the book and the period as its filter, the register order, the
// count UKGRLA by the database) opens a year of one book (about 10,000
// calvings), compared with the raw keyset query of the same first page (same
// joins, columns, order and condition) plus its COUNT(*): target 1.5 times.
// The register export writes the book's 100,000 calvings of ten years in
// register order, compared with one raw query over the same joins writing the
// same 23 values a line: target 2 times. The file is built once in the build
// folder (bench-data-goveda-calvings/).

#include "goveda/calvings/calvingregister.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "common/calvingregister/registerexport.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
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

constexpr int kCalvings = 2000000;
constexpr int kBooks = 20;
constexpr int kPage = 100;   // what the list reads at a time
const qint32 kFirstDay = core::dayNumber(2015, 1, 1);

std::unique_ptr<data::Session> session;
std::unique_ptr<ui::AppState> state;

// The SQL names of Goveda's tables (TOV_GRLA, ...) in a statement written with the plain ones.
QString sqlNames(QString sql)
{
    const std::pair<const char *, const data::TableDef *> tables[] = {
        {"PROMENE", &goveda::Promene::def()}, {"GRLA", &goveda::GRLA::def()},     {"VLASNICI", &goveda::VLASNICI::def()},
        {"MESTA", &goveda::MESTA::def()},     {"ASIST", &goveda::Asist::def()},   {"SLUZBE", &goveda::Sluzbe::def()},
        {"KNJIGE", &goveda::Knjige::def()},   {"BIKOVI", &goveda::BIKOVI::def()}, {"TREZOR", &goveda::Trezor::def()}};
    for (const auto &[plain, def] : tables)
        sql.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(plain))), session->nameOf(*def));
    return sql;
}

QString benchFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-goveda-calvings"));
}

// Calving i: day kFirstDay + i * 3653 / kCalvings (ten years), book i % 20, register year the calving's year.
data::Session &bigSession()
{
    if (session)
        return *session;
    const QString folder = benchFolder();
    QDir().mkpath(folder);
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    session = std::make_unique<data::Session>(goveda::dictionary(), s);
    for (const data::TableDef *t : {&goveda::GRLA::def(), &goveda::Promene::def(), &goveda::VLASNICI::def(), &goveda::MESTA::def(),
                                    &goveda::Asist::def(), &goveda::Sluzbe::def(), &goveda::Knjige::def(), &goveda::BIKOVI::def(),
                                    &goveda::Trezor::def()})
        if (!session->access(*t).open())
            qFatal("cannot open the benchmark tables");
    if (!exists) {
        data::Connection &c = session->connection();
        const auto run = [&c](const QString &plain) {
            const QString sql = sqlNames(plain);
            if (data::Result r = c.exec(sql); !r)
                qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
        };
        const auto upTo = [](int last) {
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(last);
        };
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(upTo(19) + QStringLiteral("INSERT INTO SLUZBE (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        run(upTo(29) + QStringLiteral("INSERT INTO TREZOR (SHTREZORA, NAZIV) SELECT i, 'Okrug ' || i FROM n"));
        run(upTo(299) + QStringLiteral("INSERT INTO MESTA (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                                       "SELECT printf('%05d', i), 'Mesto ' || i, i % 20, i % 30 FROM n"));
        run(upTo(49) + QStringLiteral("INSERT INTO ASIST (SHASIST, NAZIV) SELECT i, 'Asistent ' || i FROM n"));
        run(upTo(4999) + QStringLiteral("INSERT INTO VLASNICI (SH_VLASNIKA, IME, SH_MESTA, BPG, SHASIST) "
                                        "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), printf('%012d', i), i % 50 FROM n"));
        run(upTo(kBooks - 1) + QStringLiteral("INSERT INTO KNJIGE (KNJIGA, NAZIV1) SELECT printf('B%02d', i), 'Knjiga ' || i FROM n"));
        run(upTo(199) + QStringLiteral("INSERT INTO BIKOVI (HB, IME_BIKA, ID) SELECT printf('HB%04d', i), 'Bik ' || i, printf('BID%04d', i) FROM n"));
        run(upTo(399999) + QStringLiteral("INSERT INTO GRLA (IDG, SH_VLASNIKA, IME_GRLA, TETOVIR_GR, HB, RASA, OTAC, IDM, DATUM, STATUS) "
                                          "SELECT printf('RS%010d', i), printf('%04d', i % 5000), 'Krava ' || i, printf('T%06d', i), "
                                          "printf('HB%07d', i), 'SIMENTALAC', printf('HB%04d', i % 200), printf('RS%010d', (i + 7) % 400000), "
                                          "FIRST - 1000, 'Ž' FROM n").replace(QStringLiteral("FIRST"), QString::number(kFirstDay)));
        run(upTo(kCalvings - 1) + QStringLiteral(
                "INSERT INTO PROMENE (RECID, IDG, DATUM_T, PARITET, KNJIGA, PREKNJIGA, GODREG, REGBR, BIK_OS, SH_VLASNIKA, "
                "TBRT, ID_TELETA, POL, STATUS_T, TTT, TOK, OT, OTT, DATUM_O) "
                "SELECT printf('C%010d', i), printf('RS%010d', i % 400000), FIRST + i * 3653 / TOTAL, 1 + i % 6, "
                "printf('B%02d', i % BOOKS), printf('B%02d', i % BOOKS), 2015 + (i * 3653 / TOTAL) / 366, 1 + i / BOOKS, "
                "printf('HB%04d', i % 200), printf('%04d', i % 5000), printf('%05d', i % 99999), printf('RS%010d', 400000 + i), "
                "CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, CASE WHEN i % 50 = 0 THEN 'M' ELSE 'Ž' END, 30 + i % 20, 'N', "
                "i % 5, i % 4, FIRST + i * 3653 / TOTAL - 280 FROM n")
                .replace(QStringLiteral("FIRST"), QString::number(kFirstDay))
                .replace(QStringLiteral("TOTAL"), QString::number(kCalvings))
                .replace(QStringLiteral("BOOKS"), QString::number(kBooks)));
        run(QStringLiteral("COMMIT"));
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

// A year of book B05: 2020.
void openYear()
{
    bigSession();
    if (!state) {
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS"));
    }
    ui::Period p;
    p.from = core::dayNumber(2020, 1, 1);
    p.to = core::dayNumber(2020, 12, 31);
    state->setPeriod(p);
    session->record<goveda::Knjige>().KNJIGA = QStringLiteral("B05");
    session->record<goveda::Knjige>().NAZIV1 = QStringLiteral("Knjiga 5");
}

const char kRawFrom[] = " FROM PROMENE t0 LEFT JOIN GRLA t1 ON t1.IDG = t0.IDG LEFT JOIN VLASNICI t2 ON t2.SH_VLASNIKA = t0.SH_VLASNIKA "
                        "LEFT JOIN ASIST t3 ON t3.SHASIST = t2.SHASIST LEFT JOIN MESTA t4 ON t4.SH_MESTA = t2.SH_MESTA "
                        "LEFT JOIN SLUZBE t5 ON t5.SH_SLUZBE = t4.SH_SLUZBE LEFT JOIN TREZOR t6 ON t6.SHTREZORA = t4.SHTREZORA ";

QString rawColumns(int tables)
{
    const data::TableDef *defs[] = {&goveda::Promene::def(), &goveda::GRLA::def(), &goveda::VLASNICI::def(), &goveda::Asist::def(),
                                    &goveda::MESTA::def(), &goveda::Sluzbe::def(), &goveda::Trezor::def()};
    QStringList columns;
    for (int t = 0; t < tables; ++t)
        for (int f = 0; f < defs[t]->fieldCount; ++f)
            if (defs[t]->fields[f].type != data::FieldType::Memo && defs[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(defs[t]->fields[f].column));
    return columns.join(QLatin1String(", "));
}

void BM_ListOpenYear(benchmark::State &st)
{
    openYear();
    const ui::ListDeclaration declaration = goveda::registerListDeclaration(session.get());
    for (auto _ : st) {
        ui::RecordListView list(*session, declaration);
        if (!list.open() || list.rowCount() == 0 || list.total(QStringLiteral("UKGRLA")).toLongLong() < 5000)
            st.SkipWithError("open failed");
    }
}

void BM_RawOpenYear(benchmark::State &st)
{
    openYear();
    const QString where = QStringLiteral("WHERE t0.KNJIGA = ? COLLATE HB_SR AND t0.DATUM_T >= ? AND t0.DATUM_T <= ? ");
    const QString page = QStringLiteral("SELECT ") + rawColumns(7) + QLatin1String(kRawFrom) + where
                         + QStringLiteral("ORDER BY t0.KNJIGA COLLATE HB_SR, t0.GODREG, t0.REGBR, t0.RECID COLLATE HB_SR LIMIT %1").arg(kPage);
    const QString count = QStringLiteral("SELECT COUNT(*)") + QLatin1String(kRawFrom) + where;
    const QVariantList values{QStringLiteral("B05"), core::dayNumber(2020, 1, 1), core::dayNumber(2020, 12, 31)};
    for (auto _ : st) {
        QSqlQuery q = session->connection().query();
        q.prepare(sqlNames(page));
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        if (!q.exec())
            st.SkipWithError("raw page failed");
        std::vector<QVariantList> rows;
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < columns; ++c)
                row << q.value(c);
            rows.push_back(std::move(row));
        }
        q.finish();
        QSqlQuery n = session->connection().query();
        n.prepare(sqlNames(count));
        for (int i = 0; i < values.size(); ++i)
            n.bindValue(i, values[i]);
        if (!n.exec() || !n.next() || n.value(0).toInt() < 5000)
            st.SkipWithError("raw count failed");
        n.finish();
        benchmark::DoNotOptimize(rows.size());
    }
}


common::RegisterExportRequest exportRequest()
{
    // The whole of book B05 (every twentieth calving of ten years): 100,000 calvings.
    common::RegisterExportRequest request{QStringLiteral("PSS"), QStringLiteral("Knjiga 5"), kFirstDay,
                                          kFirstDay + 3653, QString()};
    request.book = QStringLiteral("B05");
    request.registerOrder = true;
    return request;
}

void BM_Export(benchmark::State &st)
{
    bigSession();
    const common::RegisterExportRequest request = exportRequest();
    const QString path = QDir(benchFolder()).filePath(QStringLiteral("export.txt"));
    for (auto _ : st)
        if (!common::RegisterExport::write(*session, goveda::govedaRegister().tables, path, request))
            st.SkipWithError("export failed");

}

void BM_RawExport(benchmark::State &st)
{
    bigSession();
    const common::RegisterExportRequest request = exportRequest();
    const QString path = QDir(benchFolder()).filePath(QStringLiteral("raw.txt"));
    const QString sql = QStringLiteral("SELECT t0.IDG, t1.TETOVIR_GR, t1.HB, t1.DEOGME, t1.IME_GRLA, t1.RASA, t1.OTAC, t1.IDM, t1.TM, "
                                       "t0.BIK_OS, t0.DATUM_T, t0.TOK, t0.POL, t0.ID_TELETA, t0.TBRT, t0.TTT, t0.KNJIGA, t0.REGBR, "
                                       "t0.GODREG, t0.STATUS_T, t0.IME_GRLA, t2.BPG, t2.IME")
                        + QLatin1String(kRawFrom)
                        + QStringLiteral("WHERE t0.DATUM_T >= ? AND t0.DATUM_T <= ? AND t0.KNJIGA = ? "
                                         "ORDER BY t0.KNJIGA, t0.GODREG, t0.REGBR, t0.RECID");
    for (auto _ : st) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            st.SkipWithError("cannot write");
        QSqlQuery q = session->connection().query();
        q.setForwardOnly(true);
        q.prepare(sqlNames(sql));
        q.bindValue(0, request.from);
        q.bindValue(1, request.to);
        q.bindValue(2, request.book);
        if (!q.exec())
            st.SkipWithError("raw export failed");
        QStringList values;
        while (q.next()) {
            values.clear();
            for (int c = 0; c < 23; ++c)
                values << q.value(c).toString();
            file.write(core::encodeText(values.join(QLatin1Char('\t')) + QStringLiteral("\r\n"), core::CodePage::Cp1250));
        }
        q.finish();
    }
}

BENCHMARK(BM_ListOpenYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpenYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    state.reset();
    return 0;
}
