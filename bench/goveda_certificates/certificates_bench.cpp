// Goveda's record sheets and first-calvers.
//
// Sheets: 1,000 female record sheets to 1,000 PDF files (cows with dams and
// grand-dams in the register, their sires in the bulls' register, four
// calvings and an open insemination each), through the engine (the in-memory
// assembly, the form as data, the report engine and its PDF writer) against
// the raw work: the same rows read with plain prepared queries and the same
// texts and form art drawn with QPainter on QPdfWriter. Target: within 2 times.
//
// First-calvers: the list SpisakPrvotelki over 1,000,000 animals and
// 5,000,000 calvings opens with its count (the declared view's first keyset
// page and its count) against the raw keyset page and COUNT(*) of the same
// joins and condition. Target: within 1.5 times.
//
// The SQLite files are built once in the build folder (bench-data-goveda-*/).

#include "bench/support/rawrows.h"
#include "bench/support/keptdata.h"
#include "bench/support/rawsheet.h"
#include "goveda/certificates/femalesheet.h"
#include "goveda/herdbook/govedafirstcalvers.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MAJPOR.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/RIZL.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

// Gets the session kept under `name` and opens the given tables on it. `made` is passed through to
// keptSession, and the callers fill the tables only when it comes back true.
std::unique_ptr<data::Session> openBenchSession(const char *name, const QList<const data::TableDef *> &tables, bool *made)
{
    auto session = benchsupport::keptSession(goveda::dictionary(), QString::fromLatin1(name), made);
    // The list is known only at run time, so each table goes to openTables in a braced list of its
    // own.
    for (const data::TableDef *t : tables)
        benchsupport::openTables(*session, {t});
    return session;
}

// Runs `sql` with each {Label} replaced by the table's own name on the connection.
void run(data::Session &session, QString sql)
{
    // Only these six labels are replaced. A statement that names another table in braces, such as
    // {Sluzbe}, would reach SQLite with the braces still in it and end the run below.
    for (const data::TableDef *t : {&goveda::GRLA::def(), &goveda::Promene::def(), &goveda::Osemen::def(),
                                    &goveda::BIKOVI::def(), &goveda::VLASNICI::def(), &goveda::MESTA::def()})
        sql.replace(u'{' + QString::fromLatin1(t->label) + u'}', session.access(*t).sqlName());
    // A failed fill ends the process, because times measured over half-filled tables would mean
    // nothing.
    if (!session.connection().exec(sql))
        qFatal("cannot fill the benchmark tables: %s", qPrintable(sql));
}

// ---- the sheets ----

constexpr int kCows = 1000;
// Null until sheetSession() is first called. Being at namespace scope it would outlive the
// QApplication in main, so main resets it by hand.
std::unique_ptr<data::Session> sheets;
// Set by the first sheetSession() call, so a benchmark must call that before it builds a file
// name.
QString outFolder;

// Opens and, when needed, fills the sheet tables on the first call; later calls return the same
// session. Both sheet benchmarks call it before their timed loop, so the fill is never part of a
// measurement.
data::Session &sheetSession()
{
    if (sheets)
        return *sheets;
    bool made = false;
    sheets = openBenchSession("bench-data-goveda-sheets",
                              {&goveda::GRLA::def(), &goveda::Promene::def(), &goveda::Osemen::def(),
                               &goveda::BIKOVI::def(), &goveda::MAJPOR::def(), &goveda::VLASNICI::def(),
                               &goveda::MESTA::def(), &goveda::RIZL::def()},
                              &made);
    // The PDF files sit beside the kept data. The prefixes e_ and r_ keep the engine's and the raw
    // files apart, and a later run writes to the same names again.
    outFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-goveda-sheets/pdf"));
    QDir().mkpath(outFolder);
    // A kept file is used as it is. A change to kCows or to the inserts below therefore has no
    // effect until keptSession makes a new file.
    if (made) {
        data::Session &c = *sheets;
        // One transaction around the whole fill: without it SQLite would commit each insert
        // separately. IMMEDIATE takes the write lock at once instead of at the first insert.
        run(c, QStringLiteral("BEGIN IMMEDIATE"));
        run(c, QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV) VALUES ('00001', 'Čonoplja')"));
        run(c, QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) VALUES ('0001', 'Petrović Ana', '00001')"));
        // HB1 is the sire of each animal and the bull of each calving and insemination below, so a
        // lookup of a sire finds this one row.
        run(c, QStringLiteral("INSERT INTO {BIKOVI} (HB, IME_BIKA, ID, OTAC_HB, MAJKA_HB) VALUES ('HB1', 'Bik Jedan', 'DE1', 'HB0', 'HBM')"));
        // Grand-dams G..., dams D..., cows C...: each cow her own dam and grand-dam.
        for (const char *kind : {"G", "D", "C"})
            run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                  "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, POL, IME_GRLA, TETOVIR_GR, HB, OTAC, IDM, DATUM, MATBR, CS4) "
                                  "SELECT '%2' || printf('%06d', i), '0001', 'Angus', 'Ž', 'Krava ' || i, 'T' || i, 'HB' || i, 'HB1', "
                                  "CASE '%2' WHEN 'C' THEN 'D' || printf('%06d', i) WHEN 'D' THEN 'G' || printf('%06d', i) ELSE '' END, "
                                  "80000, i, printf('%04d', i % 10000) FROM n")
                           .arg(kCows)
                           .arg(QString::fromLatin1(kind)));
        // The cross join of n and k gives 4 calvings for each of 1,000 animals, so 4,000 rows per
        // kind and 12,000 in all. The dates run from 81000 + 1 * 400 = 81400 to 81000 + 4 * 400 =
        // 82600. RECID carries the kind, as in C1-1 and D1-1, and so stays distinct across the
        // three passes.
        for (const char *kind : {"C", "D", "G"})
            run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                                  "k(p) AS (SELECT 1 UNION ALL SELECT p + 1 FROM k WHERE p < 4) "
                                  "INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, POL, STATUS_T, BIK_OS, TBRT, ID_TELETA, UPOTREBA) "
                                  "SELECT '%2' || i || '-' || p, '%2' || printf('%06d', i), 81000 + p * 400, p, 'Ž', 'Ž', 'HB1', 'T', "
                                  "'CALF' || i || p, 'Tov' FROM n, k")
                           .arg(kCows)
                           .arg(QString::fromLatin1(kind)));
        // Only the cows get an insemination, at day 82700: 100 days after their last calving at
        // 82600, so it is still open.
        run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO {Osemen} (IDG, DATUM_O, BIK_OS, NALAZ) SELECT 'C' || printf('%06d', i), 82700, 'HB1', '+' FROM n")
                       .arg(kCows));
        run(c, QStringLiteral("COMMIT"));
    }
    return *sheets;
}

// Reads the 1,000 animals whose IDG begins with C out of the 3,000 in the table; the dams and
// grand-dams are reached only through them. The order by IDG makes both benchmarks go through the
// herd in the same sequence.
QList<goveda::GRLA> cows(data::Session &s)
{
    return benchsupport::readRecords<goveda::GRLA>(s, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG LIKE 'C%' ORDER BY IDG"), "cannot read an animal");
}

// For each cow the engine assembles one row in memory, then lays the form out over that row into a
// PDF writer of its own. One pass of the loop is the whole herd, not one sheet.
void EngineSheets(benchmark::State &state)
{
    data::Session &s = sheetSession();
    // Read before the loop, so neither side is charged for fetching the herd itself.
    const QList<goveda::GRLA> herd = cows(s);
    const common::CertificateForm form = goveda::femaleSheetForm(QStringLiteral("MlistKrava2pdf"));
    for (auto _ : state) {
        for (const goveda::GRLA &cow : herd) {
            const report::Row row = goveda::assembleFemaleSheet(s, cow, {});
            report::PdfReportWriter writer;
            writer.setFileName(QDir(outFolder).filePath(QStringLiteral("e_%1.PDF").arg(cow.IDG)));
            writer.setDocumentInfo(benchsupport::sheetDocumentInfo());
            // SkipWithError marks the run as failed but does not leave the inner loop, so the
            // remaining cows are still printed.
            if (!common::printCertificate(form, row, writer))
                state.SkipWithError("a sheet was not written");
        }
    }
    // Reported as sheets per second, counted the same way in RawSheets, so the two rates can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * herd.size());
}

// The same rows with plain prepared queries, the same texts and art at the same places.
void RawSheets(benchmark::State &state)
{
    data::Session &s = sheetSession();
    const QList<goveda::GRLA> herd = cows(s);
    // The raw side takes only the art and the item positions from the form; the drawing itself
    // goes straight to QPainter.
    const common::CertificateForm form = goveda::femaleSheetForm(QStringLiteral("MlistKrava2pdf"));
    // Five queries are prepared once and then run again with new keys for each cow, so the cost of
    // parsing the SQL stays outside the timed loop.
    QSqlQuery animal = s.connection().query(), calvings = s.connection().query(), inseminations = s.connection().query(),
              bull = s.connection().query(), owner = s.connection().query();
    const auto name = [&s](const data::TableDef &t) { return s.access(t).sqlName(); };
    animal.prepare(QStringLiteral("SELECT * FROM %1 WHERE IDG = ?").arg(name(goveda::GRLA::def())));
    calvings.prepare(QStringLiteral("SELECT * FROM %1 WHERE IDG = ? ORDER BY DATUM_T").arg(name(goveda::Promene::def())));
    inseminations.prepare(QStringLiteral("SELECT * FROM %1 WHERE IDG = ? ORDER BY DATUM_O").arg(name(goveda::Osemen::def())));
    bull.prepare(QStringLiteral("SELECT * FROM %1 WHERE HB = ?").arg(name(goveda::BIKOVI::def())));
    owner.prepare(QStringLiteral("SELECT * FROM %1 WHERE SH_VLASNIKA = ?").arg(name(goveda::VLASNICI::def())));
    const auto readAll = benchsupport::readKeyed;
    for (auto _ : state) {
        for (const goveda::GRLA &cow : herd) {
            // The fill gives one number to a cow, her dam and her grand-dam, so the grand-dam's
            // key follows from the cow's: C000042 has the dam D000042 in IDM, and mid(1) gives
            // 000042, hence G000042. This spares reading the dam just to learn her dam.
            const QString dam = cow.IDM, grandDam = QStringLiteral("G") + cow.IDG.mid(1);
            int sink = readAll(animal, dam) + readAll(animal, grandDam) + readAll(bull, cow.OTAC) * 2
                       + readAll(owner, cow.SH_VLASNIKA);
            // Four calvings for each of the three animals, so twelve rows per sheet.
            for (const QString &id : {cow.IDG, dam, grandDam})
                sink += readAll(calvings, id);
            sink += readAll(inseminations, cow.IDG);
            // Uses the sum of the reads, so that the compiler cannot treat it as dead.
            benchmark::DoNotOptimize(sink);
            QPdfWriter pdf(QDir(outFolder).filePath(QStringLiteral("r_%1.PDF").arg(cow.IDG)));
            benchsupport::startRawSheet(pdf, QPageLayout::Portrait, QStringLiteral("Grla"));
            // Declared after the writer and so destroyed before it: the painter must finish while
            // its device still exists.
            QPainter p(&pdf);
            // At 1200 dots per inch one millimetre is about 47.24 units. The factor is right only
            // while the writer's resolution is 1200; after it, the art and the texts are placed in
            // millimetres.
            p.scale(1200 / 25.4, 1200 / 25.4);   // millimetres
            const QPointF origin(6, 6);
            form.frontArt(p, QRectF(origin, QSizeF(194, 275)));
            for (const report::Item &item : form.front)
                benchsupport::drawRawText(p, origin, item, 8);
        }
    }
    state.SetItemsProcessed(state.iterations() * herd.size());
}

// ---- the first-calvers ----

constexpr int kAnimals = 1000000;
// Changing this also changes the last calving dates, since each step of p adds 400 days.
constexpr int kEvents = 5;   // calvings per animal
// Both ends of the period are inclusive. The first calvings lie at 74400 + i % 6000, so those with
// i % 6000 from 5600 to 5999 fall in it. One million animals hold 166 full rounds of 6,000, which
// makes 166 * 400 = 66,400 rows; the unfinished round stops at 4000 and adds none.
constexpr qint32 kFrom = 80000;
constexpr qint32 kTo = 80400;
// Null until calverSession() is first called; reset in main for the same reason as `sheets`.
std::unique_ptr<data::Session> calvers;

// Like sheetSession(), but it also sets the application's period, so the engine's list and the raw
// query look at the same days. AppState must exist before the first call.
data::Session &calverSession()
{
    if (calvers)
        return *calvers;
    bool made = false;
    calvers = openBenchSession("bench-data-goveda-firstcalvers",
                               {&goveda::GRLA::def(), &goveda::Promene::def(), &goveda::VLASNICI::def(),
                                &goveda::MESTA::def(), &goveda::Asist::def(), &goveda::Trezor::def(),
                                &goveda::Sluzbe::def()},
                               &made);
    // The current period is read first and only its ends are changed, so whatever else it holds
    // stays. This is outside the fill, because a kept file needs the period too.
    ui::Period p = ui::AppState::instance().period();
    p.from = kFrom;
    p.to = kTo;
    ui::AppState::instance().setPeriod(p);
    if (made) {
        data::Session &c = *calvers;
        run(c, QStringLiteral("BEGIN IMMEDIATE"));
        // Owners 0001 to 0500. The animals below use 1 + i % 500, which stays in that range: i =
        // 499 gives 0500 and i = 500 gives 0001.
        run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                              "INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) SELECT printf('%04d', i), 'Vlasnik ' || i, '00001' FROM n"));
        // One place for all owners. Asist, Trezor and Sluzbe get no rows here; the list joins them
        // with LEFT JOIN, so their absence removes no animal.
        run(c, QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) VALUES ('00001', 'Čonoplja', 1)"));
        // FLAG2 is left null, which the filter's COALESCE reads as 0, so no animal is filtered out
        // by it. Each owner gets 2,000 animals.
        run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, POL, DATUMLO, MATBR) "
                              "SELECT 'A' || printf('%07d', i), printf('%04d', 1 + i % 500), 'Angus', 'Ž', i % 3, i FROM n")
                       .arg(kAnimals));
        // Each animal calves five times, 400 days apart; about one in fifteen first calvings falls in the period.
        run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                              "k(p) AS (SELECT 1 UNION ALL SELECT p + 1 FROM k WHERE p < %2) "
                              "INSERT INTO {Promene} (RECID, IDG, SH_VLASNIKA, DATUM_T, PARITET, BIK_OS) "
                              "SELECT i || '-' || p, 'A' || printf('%07d', i), printf('%04d', 1 + i % 500), "
                              "74000 + (i % 6000) + p * 400, p, 'HB1' FROM n, k")
                       .arg(kAnimals)
                       .arg(kEvents));
        run(c, QStringLiteral("COMMIT"));
    }
    return *calvers;
}

constexpr int kPage = 100;   // what the list reads at a time

// The position in this array is the alias number: the first table is t0, the last t6. rawFrom()
// and rawPageSql() both rely on it, so a table moved here must move in the join text as well.
const data::TableDef *const kListTables[] = {&goveda::Promene::def(), &goveda::GRLA::def(), &goveda::VLASNICI::def(),
                                             &goveda::Asist::def(),   &goveda::MESTA::def(), &goveda::Trezor::def(),
                                             &goveda::Sluzbe::def()};

// The list's joins, filter and order on the tables' own names.
QString rawFrom()
{
    QStringList t;
    for (const data::TableDef *def : kListTables)
        t << calverSession().access(*def).sqlName();
    // COALESCE matters in the conditions: a null compared with <> gives null, and WHERE would drop
    // the row. An animal must exist for its calving to be listed, while a missing owner, place or
    // office only leaves empty columns.
    return QStringLiteral(" FROM %1 t0 JOIN %2 t1 ON t1.IDG = t0.IDG LEFT JOIN %3 t2 ON t2.SH_VLASNIKA = t1.SH_VLASNIKA "
                          "LEFT JOIN %4 t3 ON t3.SHASIST = t2.SHASIST LEFT JOIN %5 t4 ON t4.SH_MESTA = t2.SH_MESTA "
                          "LEFT JOIN %6 t5 ON t5.SHTREZORA = t4.SHTREZORA LEFT JOIN %7 t6 ON t6.SH_SLUZBE = t4.SH_SLUZBE "
                          "WHERE t0.DATUM_T >= ? AND t0.DATUM_T <= ? AND t0.PARITET = 1 AND COALESCE(t0.BIK_OS, '') <> 'V-1' "
                          "AND COALESCE(t1.SH_VLASNIKA, '') <> '999' AND COALESCE(t1.FLAG2, 0) <> 1 ")
        .arg(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
}

QString rawPageSql()
{
    QStringList columns;
    // Selects the columns of all seven tables except memos and blobs. The names are quoted, so one
    // that is an SQL keyword still works.
    for (int t = 0; t < 7; ++t)
        for (int f = 0; f < kListTables[t]->fieldCount; ++f)
            if (kListTables[t]->fields[f].type != data::FieldType::Memo && kListTables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(kListTables[t]->fields[f].column));
    // The first page has no earlier row to continue from, so the order and a LIMIT are enough.
    // RECID comes last to fix the order of calvings with the same owner and date.
    return QStringLiteral("SELECT ") + columns.join(QLatin1String(", ")) + rawFrom()
           + QStringLiteral("ORDER BY t0.SH_VLASNIKA, t0.DATUM_T, t0.RECID LIMIT %1").arg(kPage);
}

void EngineFirstCalvers(benchmark::State &state)
{
    data::Session &s = calverSession();
    // Static, so it outlives a single call; if the library enters the function again, it is filled
    // only while `primary` is still unset.
    static ui::ListDeclaration declaration;
    if (!declaration.primary)
        goveda::declareGovedaFirstCalverList(declaration);
    qint64 total = 0;
    for (auto _ : state) {
        // A new view in each pass, so each opening starts from nothing. Its destruction at the end
        // of the pass is timed as well.
        ui::RecordListView list(s, declaration);
        // An empty list counts as a failure too, since opening it would measure none of the
        // intended work.
        if (!list.open() || list.rowCount() == 0)
            state.SkipWithError("open failed");
        // Asked for inside the loop, so that the count belongs to the measured time as it does on
        // the raw side.
        total = list.totalRows();
    }
    state.counters["rows"] = double(total);
}

void RawFirstCalvers(benchmark::State &state)
{
    data::Session &s = calverSession();
    // Bound to the two question marks of rawFrom() in this order, start before end, for the page
    // and for the count.
    const QVariantList period{kFrom, kTo};
    const QString page = rawPageSql();
    const QString count = QStringLiteral("SELECT COUNT(*)") + rawFrom();
    qint64 total = 0;
    for (auto _ : state) {
        if (benchsupport::rawRows(state, s.connection().query(), page, period).empty())
            state.SkipWithError("empty page");
        const std::vector<QVariantList> rows = benchsupport::rawRows(state, s.connection().query(), count, period);
        // -1 marks a count query that returned no row, which a true count of 0 could not be
        // mistaken for.
        total = rows.empty() ? -1 : rows.front().value(0).toLongLong();
    }
    // Should equal the engine's counter; if they differ, the two sides did not work on the same
    // list.
    state.counters["rows"] = double(total);
}

// One pass already writes 1,000 files, so the count is fixed instead of letting the library search
// for one.
BENCHMARK(EngineSheets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RawSheets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(EngineFirstCalvers)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RawFirstCalvers)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Must be alive before the benchmarks run, because calverSession() sets the period through
    // AppState::instance().
    ui::AppState state;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The sessions close before the application and its state go.
    sheets.reset();
    calvers.reset();
    return 0;
}
