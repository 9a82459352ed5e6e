// Table 1 of the whole organisation (IspisTabele1OOO) over 1,000,000 animals,
// 300,000 heifers' inseminations and two years of calvings (a year of them in
// the table's 366 days), the young stock taken and the checks entered:
// - BM_Table1 (readHoldingTable1): the three statements read, every animal
//   and calf classified and counted as it is read, the lines ordered by
//   category and identifier in memory;
// - BM_RawTable1: the same three statements alone, every value of every row
//   read on the raw connection.
// Target: within 1.5 times the raw statements.
// The file is built once in the build folder (bench-data-goveda-table1/).

#include "goveda/registry/holdingtable1.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "bench/support/keptdata.h"

#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::numbers;

constexpr int kAnimals = 1000000;
constexpr int kInseminations = 300000;
constexpr int kCalvings = 400000;
constexpr qint32 kToday = 80000;

std::unique_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-table1"), &fresh);
    benchsupport::openTables(*session, {&goveda::GRLA::def(), &goveda::Osemen::def(), &goveda::Promene::def()});
    if (fresh) {
        data::Transaction tx(*session);
        // Every tenth animal culled, every third a heifer of up to three years, every twentieth a male.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, TETOVIR_GR, SH_VLASNIKA, MATBR, STATUS, JUNICA, POL, IME_GRLA, DATUM, HB, RB, "
                "KNJIGA, GODREG, REGBR, RBNASMOTRI, CS4) "
                "SELECT printf('RS%010d', i), printf('%09d', (i * 13) % 1000000), printf('%05d', i % 5000), i + 1, "
                "CASE WHEN i % 10 = 0 THEN 'I' ELSE 'Ž' END, i % 3 = 0, CASE WHEN i % 20 = 1 THEN 'M' ELSE 'Ž' END, "
                "CASE WHEN i % 997 = 0 THEN '_Bik ' ELSE 'Grlo ' END || i, "
                "CASE WHEN i % 3 = 0 THEN 80000 - i % 1100 ELSE 76000 - i % 3000 END, "
                "CASE WHEN i % 2 = 0 THEN 'HB' || i ELSE '' END, 'RB' || i, 'K' || (i % 3), 2000 + i % 20, i, i % 300, "
                "printf('%04d', i % 10000) FROM n"));
        run(numbers(kInseminations) + QStringLiteral(
                "INSERT INTO {Osemen} (IDG, DATUM_O, DATUM_K, NALAZ) SELECT printf('RS%010d', i * 3), 79500, "
                "CASE WHEN i % 2 = 0 THEN 79600 ELSE 0 END, CASE i % 4 WHEN 0 THEN 'N' WHEN 1 THEN '+' WHEN 2 THEN '?' "
                "ELSE 'P' END FROM n"));
        // Calves of registered dams over two years; every fifth calf registered already.
        run(numbers(kCalvings) + QStringLiteral(
                "INSERT INTO {Promene} (RECID, IDG, ID_TELETA, TBRT, POL, STATUS_T, OZNAKA, KNJIGA, GODREG, REGBR, "
                "DATUM_T, SH_VLASNIKA) SELECT 'R' || i, printf('RS%010d', (i * 7) % 1000000), "
                "CASE WHEN i % 5 = 0 THEN printf('RS%010d', (i * 11) % 1000000) ELSE printf('CA%010d', i) END, "
                "'T' || (i % 1000), CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, CASE WHEN i % 50 = 0 THEN 'M' ELSE '' END, "
                "CASE WHEN i % 40 = 0 THEN 'U' ELSE '' END, 'K1', 2024, i, 80000 - i % 730, printf('%05d', i % 5000) "
                "FROM n"));
        benchsupport::commitFill(tx);
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

void BM_Table1(benchmark::State &state)
{
    data::Session &s = bigSession();
    const goveda::HoldingTable1Options options{.today = kToday, .checksEntered = true, .youngStock = true};
    qsizetype lines = 0;
    for (auto _ : state) {
        QString error;
        const common::shows::Table1 t = goveda::readHoldingTable1(s, goveda::HoldingTable1::Organisation, QString(),
                                                                  options, &error);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
        lines = t.lines.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters[QStringLiteral("lines").toStdString()] = double(lines);
}

// The same statements read whole on the connection, nothing done with the values.
void BM_RawTable1(benchmark::State &state)
{
    data::Session &s = bigSession();
    const QStringList sql{
        QStringLiteral("SELECT o.IDG, o.NALAZ, o.DATUM_K FROM {Osemen} o JOIN {GRLA} g ON g.IDG = o.IDG "
                       "WHERE g.JUNICA <> 0 AND COALESCE(g.STATUS, '') <> 'I'"),
        QStringLiteral("SELECT g.IDG, g.TETOVIR_GR, g.IME_GRLA, g.HB, g.RB, g.REGISTAR2, g.KNJIGA, g.GODREG, g.REGBR, "
                       "g.JUNICA, g.DATUM, g.RBNASMOTRI, g.POL, g.CS4, g.FLAG_PROMENA FROM {GRLA} g "
                       "WHERE COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.IDG, '') <> ''"),
        QStringLiteral("SELECT p.ID_TELETA, p.TBRT, p.POL, p.STATUS_T, p.OZNAKA, p.KNJIGA, p.GODREG, p.REGBR, p.DATUM_T, "
                       "m.IDG, c.IDG FROM {Promene} p LEFT JOIN {GRLA} m ON m.IDG = p.IDG "
                       "LEFT JOIN {GRLA} c ON c.IDG = p.ID_TELETA WHERE p.DATUM_T >= %1 ORDER BY p.DATUM_T, p.RECID")
            .arg(kToday - 366)};
    const int columns[] = {3, 15, 11};
    for (auto _ : state) {
        qint64 values = 0;
        for (int i = 0; i < sql.size(); ++i) {
            data::Statement st(s, sql[i]);
            if (data::Result r = st.exec(); !r)
                state.SkipWithError(qPrintable(r.text()));
            while (st.next())
                for (int c = 0; c < columns[i]; ++c)
                    values += st.value(c).isNull() ? 0 : 1;
        }
        benchmark::DoNotOptimize(values);
    }
}

BENCHMARK(BM_RawTable1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Table1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    return 0;
}
