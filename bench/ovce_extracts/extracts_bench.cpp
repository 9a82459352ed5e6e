// Ovce's extract of an owner line of 30,000 sheep printed to a PDF file and sent, and the
// breeders list of 1,000,000 sheep of 10,000 owners, against the raw engine on the same
// SQLite file:
// - BM_PrintAndSend: the sheep read with their parents' numbers and last lambings or
//   services, every row sent under the order's code with the line's code and counts in
//   one transaction, the pages laid out and written; against BM_RawPrintAndSend: the
//   same sheep read by one plain query and the lambings by another, the same rows
//   inserted by one prepared statement and the line updated in one transaction, and the
//   same three text lines per sheep drawn directly with a painter into a PDF writer;
// - BM_BreedersList: the work table made anew and filled; against BM_RawBreedersList: the
//   same INSERT ... SELECT after a DELETE.
// Target: within 2 times the raw side. The file is built once in the build folder
// (bench-data-ovce-extracts/); each run's central rows are deleted untimed.

#include "bench/support/keptdata.h"
#include "bench/support/flockextract.h"
#include "bench/support/rawrows.h"
#include "ovce/extracts/breeders.h"
#include "ovce/extracts/extractprint.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/EIZVODO.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/IZVNAL.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/QSpisak.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Numbers 0 to 29,999 are the sheep of owner 9999. The SQL below repeats 30000 as the modulus for
// the parents, so a change here must be made there too, and it takes effect only in a newly built
// file.
constexpr int kSheep = 30000;          // of the owner line
// Counts the whole register, the owner line included: the flock fill starts at kSheep, so it adds
// 970,000 sheep and not 1,000,000.
constexpr int kFlock = 1000000;        // of the breeders list
constexpr int kOwners = 10000;
// Rows per fill transaction, which bounds how much one commit has to hold. The 970,000 flock rows
// take 20 transactions, the last with 20,000 rows.
constexpr int kBatch = 50000;

// Empty until the first benchmark calls bigSession(), then shared by all four benchmarks, so
// whichever runs first opens the file, and builds it if needed, before its own timed loop.
std::unique_ptr<data::Session> session;
// Made together with the session. QTemporaryDir deletes its directory when destroyed, so the PDFs
// of a run do not outlive the process.
std::unique_ptr<QTemporaryDir> output;

data::Session &bigSession()
{
    if (session)
        return *session;
    output = std::make_unique<QTemporaryDir>();
    bool fresh = false;
    session = benchsupport::keptSession(ovce::dictionary(), u"bench-data-ovce-extracts"_s, &fresh);
    // Set before any statement naming {QSpisak} is resolved, so that the raw DELETE and INSERT
    // work on the table named by kBreedersTable, the one the product side fills.
    session->setName(ovce::names::QspisakName, QString::fromLatin1(ovce::extracts::kBreedersTable));
    benchsupport::openTables(*session, {&ovce::Ovce::def(), &ovce::PJAG::def(), &ovce::VLASNICI::def(), &ovce::MESTA::def(),
                                        &ovce::Sluzbe::def(), &ovce::HIDOVI::def(), &ovce::Rase::def(), &ovce::IZVNAL::def(),
                                        &ovce::IZVSTAV::def(), &ovce::EIZVODO::def()});
    // The rows are written only into a new file. Later runs open the kept one as it is, so an edit
    // to the SQL below does not reach a file that already exists.
    if (fresh) {
        data::Session &s = *session;
        const auto run = [&s](const QString &sql) { benchsupport::run(s, sql); };
        {
            data::Transaction fill(s);
            run(benchsupport::numbers(20) + u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MATBROJ) SELECT i, 'Služba ' || i, 'M' || i FROM n"_s);
            run(benchsupport::numbers(300) + u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"_s);
            // Owners are '0000' to '9999'. Every fortieth is inactive, 250 in all, which leaves
            // 9,750 for the breeders list to group.
            run(benchsupport::numbers(kOwners) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, ADRESA, SH_MESTA, BPG, IDPO_O, "
                                                 "OVCEKOZE, NEAKTIVAN) SELECT printf('%04d', i), 'Vlasnik ' || i, 'Ulica ' || i, "
                                                 "printf('%05d', i % 300), printf('B%07d', i), i, 1, "
                                                 "CASE WHEN i % 40 = 0 THEN 1 ELSE 0 END FROM n"_s);
            run(u"INSERT INTO {Rase} (RASA, IDRASE) VALUES ('PRAMENKA', 21), ('SOLCANKA', 22), ('MERINO', 23)"_s);
            run(benchsupport::numbers(kOwners) + u"INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) "
                                                 "SELECT printf('%04d', i), printf('RS%06d', i), 'Salaš ' || i, 'Mesto ' || i FROM n"_s);
            run(u"INSERT INTO {IZVNAL} (BROJ, DATUM, OPIS, VRSTA, DODATUMA) VALUES (1, 82000, 'Izvodi', 'Izvod', 0)"_s);
            run(u"INSERT INTO {IZVSTAV} (BROJ, SH_VLASNIKA, NAPOMENA, KOD, BROJ_GRLA, UKUPNO_B, UKUPNO_C, OVEREN) "
                "VALUES (1, '9999', '', '', 0, 0, 0, 0)"_s);
            run(u"UPDATE {VLASNICI} SET NEAKTIVAN = 0 WHERE SH_VLASNIKA = '9999'"_s);
            benchsupport::commitFill(fill);
        }
        // The owner line's 30,000 sheep (a tenth of them rams), each with parents in the register;
        // owner 9999 keeps no other.
        const QString sheep = u"INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA, HB, DEO, DATUM, O_ID, M_ID, "
                              "TETOVIR_O, TETOVIR_M, HID, RBNASMOTRI, KLJUC, DATUMIZL, SILJEZE, TEZINAJAG, TEZINAZALUC, VUNA, "
                              "IZBACISASMOTRE, IZBACISAIZVODA, FLAG1, BROJ_REGISTRA, GODREG) "_s;
        // With 30,000 sheep and batches of 50,000 this loop runs once; std::min cuts the batch to
        // what is left.
        for (int from = 0; from < kSheep; from += kBatch) {
            data::Transaction fill(s);
            // The modulus wraps the parents round inside the line, so each parent number exists in
            // the register: sheep 29,999 gets father 9 and mother 0.
            run(benchsupport::numbers(std::min(kBatch, kSheep - from), from) + sheep
                + u"SELECT printf('RS%010d', i), printf('%06d', i), '9999', CASE WHEN i % 10 = 0 THEN 'M' ELSE 'Ž' END, "
                  "'PRAMENKA', CASE WHEN i % 7 = 0 THEN 'RB-' || i ELSE 'HB-' || i END, CASE i % 3 WHEN 0 THEN 'A' "
                  "WHEN 1 THEN 'B' ELSE 'C' END, 78000 + i % 2000, printf('RS%010d', (i + 10) % 30000), "
                  "printf('RS%010d', (i + 1) % 30000), 'T' || i, 'M' || i, printf('RS%06d', 9999), i % 50, i, 0, 0, "
                  "3.5, 25, 4, 0, 0, 0, i, 2020 FROM n"_s);
            benchsupport::commitFill(fill);
        }
        // Two lambings of every ewe, the service on the same rows.
        for (int from = 0; from < kSheep * 2; from += kBatch) {
            data::Transaction fill(s);
            // Integer division gives rows 2k and 2k + 1 to sheep k, and rounds the father down to
            // a multiple of ten, which is a ram. Row 45 has mother 22 and father 20, lambing day
            // 80365 and service day 80215, 150 days earlier.
            run(benchsupport::numbers(std::min(kBatch, kSheep * 2 - from), from)
                + u"INSERT INTO {PJAG} (RECNO, IDM, IDO, DATUM, DATUM_O, SH_VLASNIKA) SELECT 'R' || i, "
                  "printf('RS%010d', i / 2), printf('RS%010d', (i / 20) * 10), 80000 + (i % 2) * 365, "
                  "79850 + (i % 2) * 365, '9999' FROM n"_s);
            benchsupport::commitFill(fill);
        }
        // The flock of the breeders list.
        for (int from = kSheep; from < kFlock; from += kBatch) {
            data::Transaction fill(s);
            // The numbering goes on from kSheep, so no ACS repeats, and i % 9999 never yields
            // owner 9999, whose sheep stay the line's own. Sheep 30,000 falls to owner '0003' as a
            // PRAMENKA ram without an HB number; its DATUMIZL of 81000 keeps it out of the
            // breeders list.
            run(benchsupport::numbers(std::min(kBatch, kFlock - from), from) + sheep
                + u"SELECT printf('RS%010d', i), printf('%06d', i), printf('%04d', i % 9999), "
                  "CASE WHEN i % 10 = 0 THEN 'M' ELSE 'Ž' END, CASE i % 3 WHEN 0 THEN 'PRAMENKA' WHEN 1 THEN 'SOLCANKA' "
                  "ELSE 'MERINO' END, CASE i % 5 WHEN 0 THEN '' WHEN 1 THEN 'RB-' || i ELSE 'HB-' || i END, 'B', "
                  "78000 + i % 2000, '', '', '', '', '', 0, 0, CASE WHEN i % 30 = 0 THEN 81000 ELSE 0 END, "
                  "CASE WHEN i % 6 = 0 THEN 1 ELSE 0 END, 3 + (i % 20) / 10.0, 20 + i % 15, 3 + i % 4, 0, 0, 0, 0, 0 FROM n"_s);
            benchsupport::commitFill(fill);
        }
        // Built after the bulk inserts, so that they need not maintain it row by row. It lets
        // lambings be found by mother without a scan of the whole table.
        run(u"CREATE INDEX IF NOT EXISTS bench_pjag_idm ON {PJAG} (IDM)"_s);
    }
    return *session;
}

void loadLine(data::Session &s)
{
    benchsupport::loadFlockLine<ovce::IZVNAL, ovce::IZVSTAV>(s);
}

// Times the product's whole path: load the order line, build the report object, print and send.
// Only the deletion of the sent rows is left out of the time.
void BM_PrintAndSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    ui::AppState appState;
    // The same number is handed to the raw side as an argument; the two must stay equal for both
    // to send like rows.
    appState.setSetting(u"MATICNIBROJ"_s, u"0812345"_s);
    appState.setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba"_s);
    // Answers every message box, as nobody is there to press a button and a waiting dialog would
    // hang the run. The responder is static to MessageBox, so it is taken away again after the
    // loop.
    ui::MessageBox::setResponder([](const ui::MessageRequest &) { return 1; });   // "Da"
    const QString path = output->filePath(u"extract.pdf"_s);
    // The database file outlives the process, so rows sent by a run that was broken off could
    // still be there when the first iteration starts.
    benchsupport::clearFlockSent(s);
    for (auto _ : state) {
        // Stays inside the timed part, so the cost of loading the line counts against the product.
        loadLine(s);
        ovce::extracts::ExtractPrint print(s, false, nullptr);
        report::PdfReportWriter pdf;
        pdf.setFileName(path);
        print.setFixedOutput(&pdf);
        print.setCountsAsRunning(false);
        report::ReportRequest request;
        // Two checks are needed: the outcome tells whether the report completed, while a code
        // beginning with NEUSPELO marks a failure that the outcome alone need not show.
        if (print.run(request) != report::ReportOutcome::Completed || print.code().startsWith(u"NEUSPELO"_s))
            state.SkipWithError("print or send failed");
        // Each iteration must begin without sent rows, or the second would meet those of the
        // first. The clock stands still while they are deleted.
        state.PauseTiming();
        benchsupport::clearFlockSent(s);
        state.ResumeTiming();
    }
    ui::MessageBox::setResponder({});
}

// Uses the same session and number as the product side but its own PDF name, so neither overwrites
// the other's file.
void BM_RawPrintAndSend(benchmark::State &state)
{
    benchsupport::rawFlockPrintAndSend(state, bigSession(), u"0812345"_s, output->filePath(u"raw.pdf"_s));
}

// The iteration count is fixed, which stops the library from repeating such long runs until it has
// gathered enough time.
BENCHMARK(BM_PrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawPrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(2);

// Needs no clearing between iterations, because fillBreeders makes its table anew at each call.
void BM_BreedersList(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state)
        if (!ovce::extracts::fillBreeders(s, QString()))
            state.SkipWithError("fill failed");
}

// Builds both statements once, outside the timed part, so the raw figure holds their execution and
// not the joining of strings or the resolving of names.
void BM_RawBreedersList(benchmark::State &state)
{
    data::Session &s = bigSession();
    const auto count = [](const QString &c) { return u"SUM(CASE WHEN %1 THEN 1 ELSE 0 END)"_s.arg(c); };
    // Splits the sheep by HB into three groups without overlap: 'HB-31' counts here, 'RB-35' under
    // SARB, and an empty or null HB under none. UPPER makes a lower-case rb count as RB too.
    const QString hb = u"COALESCE(g.HB, '') <> '' AND NOT (UPPER(COALESCE(g.HB, '')) LIKE 'RB%')"_s;
    const QString none = u"COALESCE(g.HB, '') = ''"_s;
    // SILJEZE is tested before sex, so a young sheep is never also counted as a ram or ewe. A null
    // POL makes both sex tests null, and the CASE then adds 0 to either count.
    const QString ram = u"COALESCE(g.SILJEZE, 0) = 0 AND g.POL = 'M'"_s;
    const QString ewe = u"COALESCE(g.SILJEZE, 0) = 0 AND NOT (g.POL = 'M')"_s;
    const QString young = u"COALESCE(g.SILJEZE, 0) = 1"_s;
    // Values meet columns by position: two keys, nine counts, three averages and twelve zeros for
    // 26 columns, so a column added to one list needs its value at the same place in the other.
    // UKUPNO leaves out the RB sheep, while UKIZVOD takes every sheep with an HB.
    const QString insert = data::Statement(s,
        u"INSERT INTO {QSpisak} (RBR, SH_VLASNIKA, KSAHB, KBEZHB, JSAHB, JBEZHB, SSAHB, SBEZHB, UKUPNO, SARB, UKIZVOD, "
        "TEZINAR, TEZINAZ, PROSEKVUNAMLEKO, MASAM, MASAZ, MASAS, UKVUNAMLEKO, UKJ, BROJJ, UK_STRIZENO, MMKG, PROTKG, "
        "MMPROC, PROTPROC, UK_MUZENO) SELECT 0, g.SH_VLASNIKA, "_s
            + QStringList{count(ram + u" AND "_s + hb), count(ram + u" AND "_s + none), count(ewe + u" AND "_s + hb),
                          count(ewe + u" AND "_s + none), count(young + u" AND "_s + hb), count(young + u" AND "_s + none),
                          count(hb + u" OR "_s + none), count(u"UPPER(COALESCE(g.HB, '')) LIKE 'RB%'"_s),
                          count(u"COALESCE(g.HB, '') <> ''"_s), u"COALESCE(AVG(g.TEZINAJAG), 0)"_s,
                          u"COALESCE(AVG(g.TEZINAZALUC), 0)"_s, u"COALESCE(AVG(g.VUNA), 0)"_s,
                          u"0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"_s}
                  .join(u", "_s)
            + u" FROM {Ovce} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA WHERE COALESCE(g.DATUMIZL, 0) = 0 "
              "AND COALESCE(v.NEAKTIVAN, 0) = 0 GROUP BY g.SH_VLASNIKA"_s).sql();
    const QString clear = data::Statement(s, u"DELETE FROM {QSpisak}"_s).sql();
    // Called for its side effect, untimed: the raw statements need the work table to exist, also
    // when this benchmark is run alone. Without the table there is nothing to measure, so the
    // process stops.
    if (!ovce::extracts::fillBreeders(s, QString()))
        qFatal("cannot make the work table");
    // The DELETE comes first, so each iteration fills an empty table and the lists do not pile up.
    benchsupport::rawStatements(state, s, {clear, insert});
}

BENCHMARK(BM_BreedersList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawBreedersList)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. Offscreen lets the run work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
