// Milk recording over a large herd on one SQLite file (1,000,000 animals of
// 20,000 owners in 300 places; one place holds 5,000 cows of 50 owners with
// ten test days, two calvings and three inseminations each):
//
// - the farm list file of every living animal against the raw engine
//   streaming the same rows (one prepared query, same columns, filter and
//   order) into a file with the same line made by hand. Target: 1.5 times.
// - the per-place work list of the 5,000 cows (its rows read, every cow's
//   sheet worked out, the report laid out onto pages that are dropped)
//   against the raw queries it needs: the report's rows, the cows' test
//   days, calvings and inseminations, and each owner's note and balance,
//   as plain prepared queries read to their end. Target: 2 times.
//
// The file is built once in the build folder (bench-data-milkrecording/).

#include "bench/support/keptdata.h"
#include "families/cattle/milkrecording/farmlistfile.h"
#include "families/cattle/milkrecording/worklistreport.h"
#include "krave/milkrecording/kravemilkrecordingprofile.h"
#include "krave/milkrecording/milkrecordingprocedures.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/RNAP.h"
#include "krave_dict/tables/VLANAPOM.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/page.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

// Counts all animals, those of the work list's place included: the general fill makes 995,000 and
// the place adds 5,000. The file is filled only when new, so a change here has no effect on a
// folder already built.
constexpr int kAnimals = 1000000;
constexpr int kPlaceCows = 5000;
// The fill writes this code as the literal '99999', and the two must agree. It lies outside the
// generated codes 00000 to 00299, so no other animals fall into this place.
const QString kPlace = QStringLiteral("99999");

std::unique_ptr<data::Session> session;
// Set by the first call of bigSession(), so a benchmark has to call that before it builds a path
// from the folder.
QString folder;

// Opens the kept file once per process and fills it if it is new. Each benchmark calls it ahead of
// its timing loop, which leaves the long fill out of the results.
data::Session &bigSession()
{
    if (session)
        return *session;
    // Must carry the same folder name as the keptSession() call below. The farm list files of both
    // export benchmarks are written here. The path comes from the application's directory, so a
    // QApplication has to exist by now.
    folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-milkrecording"));
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-milkrecording"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(), &krave::RNAP::def(),
                                        &krave::Promene::def(), &krave::Osemen::def(), &krave::BIKOVI::def(),
                                        &krave::FPromene::def(), &krave::VLANAPOM::def()});
    if (fresh) {
        // A failed statement ends the process, with the first 400 characters of the SQL in the
        // message, so that no benchmark measures half-filled tables.
        const auto run = [](const QString &sql) {
            data::Statement st(*session, sql);
            if (data::Result r = st.exec(); !r)
                qFatal("%s: %s", qPrintable(sql.left(400)), qPrintable(r.text()));
        };
        using benchsupport::numbers;
        // Each statement commits on its own: within one transaction a statement
        // that rewrites pages an earlier one wrote journals them past the spill
        // size to a temporary file, which fails here ("database or disk is full").
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV) SELECT printf('%05d', i), 'Mesto ' || i FROM n"));
        // The place of the work list, inserted by itself because its code does not follow the
        // numbering of the others.
        run(QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV) VALUES ('99999', 'Veliko Selo')"));
        // Owner i is in place i % 300, and the animals below repeat the formula for their owner.
        // Animal 41234 thus gets owner 01234 and place 00034, which is also that owner's place.
        run(numbers(20000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, GOVEDA, IDPO_G, NEAKTIVAN) "
                                            "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                            "'Ulica ' || i, 1, i, 0 FROM n"));
        // Owners V0000 to V0049. The V keeps their codes apart from the purely numeric ones above.
        run(numbers(50) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, GOVEDA, IDPO_G, "
                                         "POSLEDNJAMUZA, NEAKTIVAN) SELECT printf('V%04d', i), 'Selak ' || i, '99999', 'Put ' || i, 1, "
                                         "i, 'Jutro', 0 FROM n"));
        // Every fourth animal is a heifer, with JUNICA = 1 and DATUM_T = 0 set by the same test.
        // Every fiftieth has STATUS 'I', which the farm list leaves out: 19,900 of the 995,000.
        // With the 5,000 cows of the place, 980,100 lines remain.
        run(numbers(kAnimals - kPlaceCows) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, SH_MESTA, TETOVIR_GR, HB, IME_GRLA, DATUM, RASA, OTAC, TM, IDM, "
                "DATUM_T, RBR, STATUS, JUNICA, NEAKTIVAN, CS4) "
                "SELECT printf('RS%010d', i), printf('%05d', i % 20000), printf('%05d', (i % 20000) % 300), "
                "printf('T%06d', i), 'HB' || i, 'Krava ' || i, 75000 + i % 900, 'HF', 'BIK' || (i % 700), "
                "printf('TM%06d', i), printf('RM%010d', i), CASE WHEN i % 4 = 0 THEN 0 ELSE 79000 + i % 300 END, "
                "i % 5, CASE WHEN i % 50 = 0 THEN 'I' ELSE 'Ž' END, CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END, 0, "
                "printf('%04d', i % 10000) FROM n"));
        // The place of the work list: 100 cows of each of 50 owners.
        run(numbers(kPlaceCows) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, SH_MESTA, TETOVIR_GR, IME_GRLA, DATUM, RASA, DATUM_T, RBR, "
                "ZADNJALAKT, STATUS, JUNICA, NEAKTIVAN, CS4) "
                "SELECT printf('RS9%09d', i), printf('V%04d', i / 100), '99999', printf('T9%05d', i), 'Selka ' || i, "
                "75000 + i % 900, 'SIM', 79500 + i % 200, 3, CASE WHEN i % 7 = 0 THEN 3 ELSE 2 END, 'Ž', 0, 0, "
                "printf('%04d', i % 10000) FROM n"));
        // Ten test days per cow, 30 days apart, the first six with RBR 2 and the last four with
        // RBR 3. Cow 7 has rows 70 to 79: row 75, on day 79150, has status 'Z' and is the last
        // with RBR 2, and row 76, on day 79180, is the first with RBR 3.
        run(numbers(kPlaceCows * 10) + QStringLiteral(
                "INSERT INTO {Promene} (RECID, IDG, DATUM_L, RBR, JV, JUTRO, VECE, STATUS_L) "
                "SELECT printf('L%09d', i), printf('RS9%09d', i / 10), 79000 + (i % 10) * 30, 2 + (i % 10) / 6, "
                "CASE WHEN i % 2 = 0 THEN 'Jutro' ELSE 'Veče' END, 10 + i % 7, 11 + i % 5, "
                "CASE WHEN i % 10 = 5 THEN 'Z' ELSE '' END FROM n"));
        // Calvings share the table with the test days. They fill DATUM_T and leave DATUM_L unset,
        // which is how the queries tell the two kinds apart; the letter T or L keeps the RECIDs
        // distinct. The second calving falls on the cow's own DATUM_T in GRLA: cow 250 has day
        // 79550 in both.
        run(numbers(kPlaceCows * 2) + QStringLiteral(
                "INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, POL, TBRT, ID_TELETA, DAT_OS, BIK_OS, TOK, STATUS_T) "
                "SELECT printf('T%09d', i), printf('RS9%09d', i / 2), CASE WHEN i % 2 = 0 THEN 79100 ELSE 79500 + (i / 2) % 200 END, "
                "2 + i % 2, 'Ž', printf('%05d', i), printf('RS8%09d', i), 79200, 'BIK' || (i % 700), '1', 'Ž' FROM n"));
        // Three inseminations 21 days apart, the first 200 days after the cow's second calving.
        // Cow 250, calved on 79550, has them on 79750, 79771 and 79792, and only the third has the
        // finding '-'.
        run(numbers(kPlaceCows * 3) + QStringLiteral(
                "INSERT INTO {Osemen} (IDG, DATUM_O, BIK_OS, NALAZ, BRPOTVRDE) "
                "SELECT printf('RS9%09d', i / 3), 79700 + (i % 3) * 21 + (i / 3) % 200, 'BIK' || (i % 700), "
                "CASE WHEN i % 3 = 2 THEN '-' ELSE '' END, 'C' || i FROM n"));
        // Bulls BIK0 to BIK699 cover every 'BIK' code the fills above make with i % 700, so the
        // joins by HB find a name.
        run(numbers(700) + QStringLiteral("INSERT INTO {BIKOVI} (HB, IME_BIKA, RASA, GR1) SELECT 'BIK' || i, 'Bik ' || i, 'SIM', 'SIM' FROM n"));
        // Twenty entries per owner, ten days apart from 79000 to 79190. None lies before 79000,
        // the day from which the balance is asked for below, so all of them are read.
        run(numbers(50 * 20) + QStringLiteral(
                "INSERT INTO {FPromene} (NALOG, SH_VLASNIKA, DATUM, DUGUJE, POTRAZUJE, RECNO) "
                "SELECT printf('V%04d', i / 20) || '-K', printf('V%04d', i / 20), 79000 + i % 20 * 10, 100, i % 3, 'R' || i FROM n"));
        // Three notes per owner on consecutive days, so that the query for the notes, newest
        // first, has rows to sort.
        run(numbers(50 * 3) + QStringLiteral(
                "INSERT INTO {VLANAPOM} (SH_VLASNIKA, DATUM, NAPOMENA) "
                "SELECT printf('V%04d', i / 3), 79000 + i % 3, 'Napomena ' || i FROM n"));
    }
    // The table managers never leave a flag NULL; the rows made above by SQL are set alike.
    data::Statement flags(*session, QStringLiteral("UPDATE {VLASNICI} SET NEAKTIVAN = 0 WHERE NEAKTIVAN IS NULL"));
    (void)flags.exec();
    return *session;
}

void BM_FarmListExport(benchmark::State &state)
{
    data::Session &s = bigSession();
    const QString path = QDir(folder).filePath(QStringLiteral("farm.txt"));
    for (auto _ : state) {
        qint64 lines = 0;
        // A list without lines counts as a failure too, since an export that found no animals
        // would give a time that means nothing.
        if (data::Result r = cattle::FarmListExport::write(s, path, krave::milkRecordingProfile(), {}, nullptr, &lines); !r || lines == 0)
            state.SkipWithError("farm list failed");
        benchmark::DoNotOptimize(lines);
    }
}

// dd/mm/yy of a day number, blank for 0, made by hand.
QByteArray rawDate(qint32 day)
{
    // Catches negative numbers as well as 0, before a date is made of them.
    if (day <= 0)
        return QByteArray();
    const QDate d = core::dateOf(day);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", d.day(), d.month(), d.year() % 100);
    // Two digits for each part and two slashes make exactly 8 characters: 3 June 2024 becomes
    // 03/06/24.
    return QByteArray(text, 8);
}

void BM_RawFarmList(benchmark::State &state)
{
    data::Session &s = bigSession();
    // Takes its column list from the export itself, so both runs read the same fields. The loop
    // below relies on there being 15 of them, with the dates and the padded number at fixed
    // positions; a change in columns() has to be followed there.
    const QString sql = data::Statement(s, QStringLiteral("SELECT ") + cattle::FarmListExport::columns(krave::milkRecordingProfile())
                                               + QStringLiteral(" FROM {GRLA} g LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
                                                                " LEFT JOIN {MESTA} m ON m.SH_MESTA = g.SH_MESTA"
                                                                " WHERE g.STATUS <> 'I' AND g.NEAKTIVAN = 0"
                                                                " ORDER BY g.SH_MESTA, g.SH_VLASNIKA, g.IDG"))
                            .sql();
    const QString path = QDir(folder).filePath(QStringLiteral("farm-raw.txt"));
    for (auto _ : state) {
        // Opening and closing the file are inside the timed part, so the cost of writing out the
        // buffered lines is counted.
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            state.SkipWithError("cannot write");
        QSqlQuery q = s.connection().query();
        // Keeps Qt from caching the rows already passed, which would otherwise pile up for the
        // whole herd.
        q.setForwardOnly(true);
        if (!q.exec(sql))
            state.SkipWithError("raw query failed");
        qint64 lines = 0;
        QByteArray line;
        while (q.next()) {
            line.clear();
            for (int c = 0; c < 15; ++c) {
                if (c > 0)
                    line += ';';
                // Columns 6 and 13 hold day numbers and are written as dates. Column 14 is padded
                // on the left to two places, so 3 becomes " 3" and 12 stays "12".
                if (c == 6 || c == 13)
                    line += rawDate(q.value(c).toInt());
                else if (c == 14)
                    line += QByteArray::number(q.value(c).toInt()).rightJustified(2, ' ');
                else
                    line += q.value(c).toString().toLatin1();
            }
            // The line end is spelled out because the file is opened without text mode and gets
            // the bytes as they stand.
            line += "\r\n";
            out.write(line);
            ++lines;
        }
        out.close();
        benchmark::DoNotOptimize(lines);
    }
}

// Takes the finished pages and keeps nothing but their number, so the layout of the report is
// measured without any printing or file output.
class Drop : public report::PageSink
{
public:
    bool begin(const QString &, const QSizeF &) override { return true; }
    // Counts the page and returns true in one step, as the count is above 0 after the first
    // increment.
    bool addPage(const report::Page &) override { return ++pages > 0; }
    bool end() override { return true; }
    int pages = 0;
};

void BM_WorkListPlace(benchmark::State &state)
{
    data::Session &s = bigSession();
    const cattle::WorkListVariant *variant = krave::workListVariant(QStringLiteral("RListM"));
    for (auto _ : state) {
        // The report is built anew in each pass, so its rows and sheets are worked out every time.
        // The finance date 79000 must match the limit in the raw balance query, or the two runs
        // read different entries.
        cattle::WorkListReport print(s, *variant,
                                     {.firm = QStringLiteral("PSS"), .owner = QString(), .place = kPlace, .date = 80000,
                                      .today = 80000, .withBalance = true, .financeDate = 79000,
                                      .reportDate = 80000},
                                     krave::milkRecordingProfile());
        // Reads the rows, and has to come before runTo(), which lays them out into the sink.
        if (!print.prepare())
            state.SkipWithError("work list rows failed");
        Drop pages;
        print.runTo(pages);
        // No pages means that no cow was found or the layout broke off, so the time would be
        // worthless.
        if (pages.pages == 0)
            state.SkipWithError("no pages");
        state.counters["pages"] = pages.pages;
    }
}

// The queries the work list needs, read to their end: its rows, the cows'
// test days, calvings and inseminations with their bulls, each owner's data.
void BM_RawWorkListQueries(benchmark::State &state)
{
    data::Session &s = bigSession();
    const auto resolved = [&](const QString &sql) { return data::Statement(s, sql).sql(); };
    // The common tail of the queries on a cow's records: it limits x to the animals of one place.
    // It ends inside the WHERE clause, so a query can add conditions with AND or go straight on to
    // ORDER BY.
    const QString from = QStringLiteral(" JOIN {GRLA} g ON g.IDG = x.IDG WHERE g.SH_MESTA = :v");
    // The report's own rows have to stay first in this list, because the owners are collected from
    // the first query only.
    const QStringList queries = {
        resolved(QStringLiteral("SELECT g.*, r.*, v.*, m.* FROM {GRLA} g LEFT JOIN {RNAP} r ON r.IDG = g.IDG"
                                " LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA LEFT JOIN {MESTA} m ON m.SH_MESTA = g.SH_MESTA"
                                " WHERE g.SH_MESTA = :v AND g.STATUS <> 'I' AND g.JUNICA = 0 AND g.NEAKTIVAN = 0 AND v.NEAKTIVAN = 0"
                                " ORDER BY g.SH_MESTA, g.SH_VLASNIKA, g.CS4, g.IDG")),
        resolved(QStringLiteral("SELECT IDG, RBR, DATUM_T, ZADNJALAKT FROM {GRLA} WHERE SH_MESTA = :v")),
        resolved(QStringLiteral("SELECT g.IDG, x.DATUM_L, x.RBR, x.JV, x.JUTRO, x.VECE, x.STATUS_L FROM {Promene} x") + from
                 + QStringLiteral(" AND x.DATUM_L >= 1 ORDER BY g.IDG, x.DATUM_L, x.RECID")),
        resolved(QStringLiteral("SELECT g.IDG, x.DATUM_T, x.PARITET, x.POL, x.TBRT, x.ID_TELETA, x.DAT_OS, x.BIK_OS, x.TOK,"
                                " x.STATUS_T, x.OZNAKA, x.IME_GRLA, b.IME_BIKA FROM {Promene} x LEFT JOIN {BIKOVI} b ON b.HB = x.BIK_OS")
                 + from + QStringLiteral(" AND x.DATUM_T > 0 ORDER BY g.IDG, x.DATUM_T, x.RECID")),
        resolved(QStringLiteral("SELECT g.IDG, x.DATUM_O, x.BIK_OS, x.NALAZ, x.BRPOTVRDE, b.HB, b.IME_BIKA, b.RASA, b.GR1"
                                " FROM {Osemen} x LEFT JOIN {BIKOVI} b ON b.HB = x.BIK_OS")
                 + from + QStringLiteral(" ORDER BY g.IDG, x.DATUM_O"))};
    // Run once for each owner found. The limit 79000 is the work list's finance date, and 99999
    // lies above the day of every note in the fill.
    const QStringList perOwner = {
        resolved(QStringLiteral("SELECT POSLEDNJAMUZA, IDPO_G FROM {VLASNICI} WHERE SH_VLASNIKA = :o")),
        resolved(QStringLiteral("SELECT DUGUJE, POTRAZUJE FROM {FPromene} WHERE SH_VLASNIKA = :o AND DATUM >= 79000")),
        resolved(QStringLiteral("SELECT NAPOMENA FROM {VLANAPOM} WHERE SH_VLASNIKA = :o AND DATUM < 99999 ORDER BY DATUM DESC"))};
    for (auto _ : state) {
        qint64 values = 0;
        // A set, so the 5,000 cows come down to their 50 owners and the three queries below run
        // 150 times, not once per cow.
        QSet<QString> owners;
        for (const QString &sql : queries) {
            QSqlQuery q = s.connection().query();
            q.setForwardOnly(true);
            q.prepare(sql);
            q.bindValue(QStringLiteral(":v"), kPlace);
            if (!q.exec())
                state.SkipWithError("raw query failed");
            // The width is asked of the result because the first query selects whole tables with
            // *, and the others differ in their number of columns.
            const int columns = q.record().count();
            while (q.next()) {
                // Every column is fetched, so that the cost of getting the values out of SQLite is
                // part of the raw time and not just the stepping through rows.
                for (int c = 0; c < columns; ++c)
                    values += q.value(c).isValid();
                // Compares addresses, not texts. That works because the loop takes the list's
                // elements by reference; a copy in sql would never match and no owner would be
                // collected.
                if (&sql == &queries.first())
                    owners.insert(q.value(QStringLiteral("SH_VLASNIKA")).toString());
            }
        }
        // The const view lets the loop walk the set without Qt detaching it, that is, making a
        // copy of its own.
        for (const QString &owner : std::as_const(owners))
            for (const QString &sql : perOwner) {
                QSqlQuery q = s.connection().query();
                q.setForwardOnly(true);
                q.prepare(sql);
                q.bindValue(QStringLiteral(":o"), owner);
                q.exec();
                while (q.next())
                    values += q.value(0).isValid();
            }
        // Gives the count a use the compiler cannot see through, so the reads that feed it are not
        // optimised away.
        benchmark::DoNotOptimize(values);
    }
}

// Each export or report stands next to its raw counterpart with the same number of passes, so the
// two lines of the output can be compared directly.
BENCHMARK(BM_FarmListExport)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawFarmList)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WorkListPlace)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawWorkListQueries)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QApplication, which chooses its platform when constructed. The report
    // still gets the fonts and metrics of a GUI application, but no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
