// The hand-over of a pedigree order of 1,000 sheep (700 ewes with 30 lambings
// each by rams outside the order, 300 rams that sired 9,000 lambs and have ten pairings each in the
// year before the sale) to another organisation through the central transfer
// tables, against the raw work in one transaction: the same source rows read
// with one statement per table and written row by row with prepared inserts.
// Target: within 2 times the raw run. The transfer and request rows are
// deleted between runs, untimed. The file is built once in the build folder
// (bench-data-ovce-handover/).

#include "families/flock/extracts/flockhandover.h"
#include "ovce/pedigree-orders/sheeppedigree.h"
#include "ovce_dict/dictionary.h"
#include "platform/core/clock.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "bench/support/keptdata.h"
#include "bench/support/requestfill.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::numbers;

// The fill's SQL and the ram numbers (700 + i) repeat these counts as literals, so both have to
// change together.
constexpr int kEwes = 700;
constexpr int kRams = 300;

std::unique_ptr<data::Session> session;

// Uses session without a check, so it may be called only once bigSession has set it.
void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

// This list, kTransfers and the reads in BM_RawHandOver are walked by one index: entry i is read
// from kSources[i] and written to kTransfers[i], so all three must keep the same order.
const QStringList kSources{QStringLiteral("Ovce"), QStringLiteral("PJAG"), QStringLiteral("OPROIZ"),
                           QStringLiteral("SPARS"), QStringLiteral("SPARN")};
const QStringList kTransfers{QStringLiteral("XXOVCE"), QStringLiteral("XXPJAG"), QStringLiteral("XXOPROIZ"),
                             QStringLiteral("XXSPARS"), QStringLiteral("XXSPARN")};

// Both benchmarks call this ahead of their loops, so opening the file, and filling it when it is
// new, is not timed.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(ovce::dictionary(), QStringLiteral("bench-data-ovce-handover"), &fresh);
    // Besides the copied pairs come the tables the order is described by (breed, owner, place,
    // order and its items) and the two request tables, EIPEDN and EIPEDS.
    QStringList labels = kSources + kTransfers;
    labels << QStringLiteral("Rase") << QStringLiteral("VLASNICI") << QStringLiteral("MESTA") << QStringLiteral("PEDO_N")
           << QStringLiteral("PEDO") << QStringLiteral("EIPEDN") << QStringLiteral("EIPEDS");
    benchsupport::requests::openLabelled(*session, labels);
    if (fresh) {
        data::Transaction tx(*session);
        // The raw side writes this 7 as a literal into its request rows, so the two must agree.
        run(QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) VALUES ('PRAMENKA', 7)"));
        run(QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV) VALUES ('11', 'Sjenica')"));
        run(QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, ADRESA, SH_MESTA, BPG) "
                           "VALUES ('0001', 'Prodavac', 'Ulica 1', '11', 'BPG1')"));
        // The order's sheep (ewes RS0000..RS0699, rams RS0700..RS0999), each with its parents in the
        // register, and 2,000 further sheep as those parents.
        run(numbers(kEwes + kRams) + QStringLiteral(
                "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA, O_ID, M_ID, TETOVIR_O, TETOVIR_M) "
                "SELECT printf('RS%04d', i), 'T' || i, '0001', CASE WHEN i < 700 THEN 'Ž' ELSE 'M' END, 'PRAMENKA', "
                "printf('PO%04d', i), printf('PM%04d', i), 'TO' || i, 'TM' || i FROM n"));
        // Two rows for each number: sheep RS0005 names PO0005 as father and PM0005 as mother, and
        // both are created here under another owner.
        run(numbers(kEwes + kRams) + QStringLiteral(
                "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA, HB) "
                "SELECT printf('PO%04d', i), 'TO' || i, '0002', 'M', 'PRAMENKA', 'HB' || i FROM n "
                "UNION ALL SELECT printf('PM%04d', i), 'TM' || i, '0002', 'Ž', 'PRAMENKA', 'HM' || i FROM n"));
        // Row 65 belongs to ewe RS0002, sire PO0065, day 40000 + 5 * 150 = 40750. The sires are
        // outside the order, so these 21,000 rows are found through the dam alone.
        run(numbers(kEwes * 30) + QStringLiteral(
                "INSERT INTO {PJAG} (RECNO, IDM, TETOVIR_M, IDO, DATUM, SH_VLASNIKA, RASA, BROJ_REGISTRA) "
                "SELECT 'E' || i, printf('RS%04d', i / 30), 'T' || (i / 30), printf('PO%04d', i % 300), "
                "40000 + i % 30 * 150, '0001', 'PRAMENKA', i FROM n"));
        // The other way round: the dams (XX...) are outside the order, so these 9,000 rows are
        // found through the sire alone. Row 301 is by RS0701 on day 41301. No lambing matches on
        // both sides.
        run(numbers(kRams * 30) + QStringLiteral(
                "INSERT INTO {PJAG} (RECNO, IDM, TETOVIR_M, IDO, DATUM, SH_VLASNIKA, RASA, BROJ_REGISTRA) "
                "SELECT 'O' || i, printf('XX%05d', i), 'X' || i, printf('RS%04d', 700 + i % 300), 41000 + i, '0003', "
                "'PRAMENKA', i FROM n WHERE i < 9000"));
        run(numbers(kEwes) + QStringLiteral("INSERT INTO {OPROIZ} (ACS, GODINA, SH_VLASNIKA) "
                                            "SELECT printf('RS%04d', i), 2023, '0001' FROM n"));
        // Row 13 is ram RS0701, quarter 2, day 45203. All days fall between 45200 and 45209,
        // inside the 365 days before the sale on 45500, so all 3,000 pairings are handed over.
        run(numbers(kRams * 10) + QStringLiteral(
                "INSERT INTO {SPARS} (ID, GODINA, KVARTAL, ODDANA, ID_OVCE) "
                "SELECT printf('RS%04d', 700 + i / 10), 2024, 1 + i % 4, 45200 + i % 10, printf('XX%05d', i) FROM n"));
        // The same expressions as for SPARS, so each row here has its counterpart with equal ID,
        // year, quarter and day.
        run(numbers(kRams * 10) + QStringLiteral(
                "INSERT INTO {SPARN} (ID, GODINA, KVARTAL, ODDANA) "
                "SELECT printf('RS%04d', 700 + i / 10), 2024, 1 + i % 4, 45200 + i % 10 FROM n"));
        run(QStringLiteral("INSERT INTO {PEDO_N} (BROJ, DATUM, DATUM_PRODAJE, SH_VLASNIKA, NAZIV_V) "
                           "VALUES (5, 45400, 45500, '0001', 'Kupac')"));
        // Puts all 1,000 sheep into order 5. Both benchmarks select their animals through these
        // rows.
        run(numbers(kEwes + kRams) + QStringLiteral(
                "INSERT INTO {PEDO} (BROJ, RB, ID, TETOVIR, SH_VLA, RASA, DATUMR, DATUM_PROD) "
                "SELECT 5, i + 1, printf('RS%04d', i), 'T' || i, '0001', 'PRAMENKA', 44000, 45500 FROM n"));
        benchsupport::commitFill(tx);
    }
    return *session;
}

// Without this, each pass would add its rows to those of the pass before, and the tables would
// grow from run to run. The callers stop the timer around it.
void clearTransfers()
{
    for (const QString &t : kTransfers + QStringList{QStringLiteral("EIPEDN"), QStringLiteral("EIPEDS")})
        run(QStringLiteral("DELETE FROM {%1}").arg(t));
    run(QStringLiteral("UPDATE {PEDO_N} SET KOD = ''"));
}

void BM_HandOver(benchmark::State &state)
{
    data::Session &s = bigSession();
    // Holds the time still for the whole benchmark, so that every pass works with the same moment.
    // The clock is declared before the override, which is destroyed first and so does not outlive
    // it.
    core::FixedClock clock(QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 7);
    core::ClockOverride fixed(clock);
    int animals = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearTransfers();
        state.ResumeTiming();
        // The order number matches the filled order, and M12 is the number the raw side writes
        // too.
        const flock::extracts::FlockHandOverOutcome out = flock::extracts::handOverFlockOrder(
            s, ovce::SheepOrders::handOverTables(), {.order = 5, .organisation = 12, .registrationNumber = QStringLiteral("M12"),
                                             .today = 45600});
        // After an error the library ends the loop at its next step, but the rest of this pass
        // still runs, so the counters are set even then.
        if (!out.result)
            state.SkipWithError(qPrintable(out.result.text()));
        animals = out.animals;
        // Adds up the row counts that the outcome reports. The counter is overwritten on each pass
        // and ends with the last one.
        int rows = 0;
        for (int n : out.rows)
            rows += n;
        state.counters["rows"] = rows;
    }
    state.counters["animals"] = animals;
}

// The raw work: the order's source rows read once per table and written row
// by row into the transfer tables (the columns they share), the request rows
// too, in one transaction.
void BM_RawHandOver(benchmark::State &state)
{
    data::Session &s = bigSession();
    const auto table = [&](const QString &label) { return s.dictionary().table(label.toLatin1().constData()); };
    // Puts the label in braces and lets Statement turn it into the table's SQL name, so the raw
    // texts address the same tables as the library side.
    const auto name = [&](const QString &label) { return data::Statement(s, u'{' + label + u'}').sql(); };
    const QString items = QStringLiteral("(SELECT ID FROM %1 WHERE BROJ = 5)").arg(name(QStringLiteral("PEDO")));
    // %1 is the source table and %2 the subquery of the order's animals, filled in both places of
    // the PJAG read. 45135 is the sale day less a year: 45500 - 365.
    const QStringList reads{
        QStringLiteral("SELECT * FROM %1 WHERE ACS IN %2"),
        QStringLiteral("SELECT * FROM %1 WHERE IDM IN %2 OR IDO IN %2"),
        QStringLiteral("SELECT * FROM %1 WHERE ACS IN %2"),
        QStringLiteral("SELECT * FROM %1 WHERE ID IN %2 AND ODDANA >= 45135"),
        QStringLiteral("SELECT * FROM %1 WHERE ID IN %2 AND ODDANA >= 45135")};
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearTransfers();
        state.ResumeTiming();
        // Starts again on each pass, so the counter shows one pass: 1,000 sheep, 30,000 lambings,
        // 700 OPROIZ rows and 3,000 each from SPARS and SPARN, 37,700 in all. The request rows are
        // not counted.
        rows = 0;
        s.connection().query().exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < kSources.size(); ++i) {
            const data::TableDef *to = table(kTransfers[i]);
            QSqlQuery read = s.connection().query();
            if (!read.exec(reads[i].arg(name(kSources[i]), items)))
                state.SkipWithError(qPrintable(read.lastError().text()));
            QStringList columns;
            QList<int> at;
            const QSqlRecord rec = read.record();
            // Keeps the transfer table's columns that the source has too; indexOf gives -1 for the
            // others. columns and at grow together, so at[c] is the source position of the value
            // for placeholder c.
            for (int f = 0; f < to->fieldCount; ++f) {
                const QString column = QString::fromLatin1(to->fields[f].column);
                if (const int c = rec.indexOf(column); c >= 0) {
                    columns << column;
                    at << c;
                }
            }
            // Prepared once for each table, after its columns are known; the rows below just bind
            // new values and run it.
            QSqlQuery write = s.connection().query();
            write.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(name(kTransfers[i]), columns.join(u", "),
                                   QStringList(columns.size(), QStringLiteral("?")).join(u", ")));
            while (read.next()) {
                for (int c = 0; c < at.size(); ++c)
                    write.bindValue(c, read.value(at[c]));
                if (!write.exec())
                    state.SkipWithError(qPrintable(write.lastError().text()));
                ++rows;
            }
        }
        QSqlQuery request = s.connection().query();
        request.prepare(QStringLiteral("INSERT INTO %1 (IDOOO, BROJ, ID, IDRASE) VALUES ('M12', 5, ?, 7)")
                            .arg(name(QStringLiteral("EIPEDS"))));
        QSqlQuery sold = s.connection().query();
        sold.exec(QStringLiteral("SELECT ID FROM %1 WHERE BROJ = 5").arg(name(QStringLiteral("PEDO"))));
        // This read stays open while the inserts run. It reads PEDO and they write EIPEDS, so the
        // rows being walked do not change.
        while (sold.next()) {
            request.bindValue(0, sold.value(0));
            request.exec();
        }
        // One row stands for the whole order, with its 1,000 animals written as a literal: kEwes
        // plus kRams.
        s.connection().query().exec(QStringLiteral("INSERT INTO %1 (IDOOO, BROJ, UKUPNO_GRLA) VALUES ('M12', 5, 1000)")
                                        .arg(name(QStringLiteral("EIPEDN"))));
        s.connection().query().exec(QStringLiteral("COMMIT"));
        state.counters["rows"] = rows;
    }
}

// A fixed count, because the library would otherwise choose one from the timed part alone, and the
// untimed clearing before each pass would come on top of it.
BENCHMARK(BM_HandOver)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawHandOver)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    // session is still empty at this point; the first benchmark that runs creates it through
    // bigSession.
    return benchsupport::runBenchmarks(argc, argv, session);
}
