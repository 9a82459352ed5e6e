// Koze's extract of an owner line of 5,000 goats printed to a PDF file and sent, against
// the raw engine on the same SQLite file:
// - BM_PrintAndSend: the goats read with their parents' numbers and last kiddings or
//   services, every row sent under the order's code with the line's code and counts in
//   one transaction, the pages laid out and written;
// - BM_RawPrintAndSend: the same goats read by one plain query and the kiddings by
//   another, the same rows inserted by one prepared statement and the line updated in one
//   transaction, and the same three text lines per goat drawn directly with a painter into
//   a PDF writer.
// Target: within 2 times the raw side. The file is built once in the build folder
// (bench-data-koze-extracts/), among 100,000 goats of 2,000 owners; each run's central rows
// are deleted untimed.

#include "bench/support/keptdata.h"
#include "bench/support/flockextract.h"
#include "koze/extracts/extractprints.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/EIZVODO.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/IZVNAL.h"
#include "koze_dict/tables/IZVSTAV.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGoats = 5000;           // of the owner line
constexpr int kHerd = 100000;          // the register
constexpr int kOwners = 2000;
constexpr int kBatch = 50000;

std::unique_ptr<data::Session> session;
std::unique_ptr<QTemporaryDir> output;

data::Session &bigSession()
{
    if (session)
        return *session;
    output = std::make_unique<QTemporaryDir>();
    bool fresh = false;
    session = benchsupport::keptSession(koze::dictionary(), u"bench-data-koze-extracts"_s, &fresh);
    benchsupport::openTables(*session, {&koze::Ovce::def(), &koze::PJAG::def(), &koze::VLASNICI::def(), &koze::MESTA::def(),
                                        &koze::Sluzbe::def(), &koze::HIDOVI::def(), &koze::Rase::def(), &koze::IZVNAL::def(),
                                        &koze::IZVSTAV::def(), &koze::EIZVODO::def()});
    if (fresh) {
        data::Session &s = *session;
        const auto run = [&s](const QString &sql) { benchsupport::run(s, sql); };
        {
            data::Transaction fill(s);
            run(benchsupport::numbers(20) + u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MATBROJ) SELECT i, 'Služba ' || i, 'M' || i FROM n"_s);
            run(benchsupport::numbers(300) + u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"_s);
            run(benchsupport::numbers(kOwners) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, ADRESA, SH_MESTA, BPG, IDPO_O, "
                                                 "OVCEKOZE, NEAKTIVAN) SELECT printf('%04d', i), 'Vlasnik ' || i, 'Ulica ' || i, "
                                                 "printf('%05d', i % 300), printf('B%07d', i), i, 1, 0 FROM n"_s);
            run(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, ADRESA, SH_MESTA, BPG, IDPO_O, OVCEKOZE, NEAKTIVAN) "
                "VALUES ('9999', 'Vlasnik 9999', 'Ulica 9999', '00001', 'B0009999', 9999, 1, 0)"_s);
            run(u"INSERT INTO {Rase} (RASA, IDRASE) VALUES ('SANSKA', 5), ('ALPINA', 3), ('BALKANSKA', 7)"_s);
            run(benchsupport::numbers(kOwners) + u"INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) "
                                                 "SELECT printf('%04d', i), printf('RS%06d', i), 'Salaš ' || i, 'Mesto ' || i FROM n"_s);
            run(u"INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) VALUES ('9999', 'RS009999', 'Salaš', 'Mesto')"_s);
            run(u"INSERT INTO {IZVNAL} (BROJ, DATUM, OPIS, VRSTA, DODATUMA) VALUES (1, 82000, 'Izvodi', 'Izvod', 0)"_s);
            run(u"INSERT INTO {IZVSTAV} (BROJ, SH_VLASNIKA, NAPOMENA, KOD, BROJ_GRLA, UKUPNO_B, UKUPNO_C, OVEREN) "
                "VALUES (1, '9999', '', '', 0, 0, 0, 0)"_s);
            benchsupport::commitFill(fill);
        }
        // The owner line's 5,000 goats (a tenth of them bucks), each with parents in the
        // register; then the rest of the register, of the other owners.
        const QString goats = u"INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA, HB, DEO, DATUM, O_ID, M_ID, "
                              "TETOVIR_O, TETOVIR_M, HID, RBNASMOTRI, KLJUC, DATUMIZL, IZBACISASMOTRE, IZBACISAIZVODA, FLAG1, "
                              "BROJ_REGISTRA, GODREG) "_s;
        {
            data::Transaction fill(s);
            run(benchsupport::numbers(kGoats) + goats
                + u"SELECT printf('K%010d', i), printf('%06d', i), '9999', CASE WHEN i % 10 = 0 THEN 'M' ELSE 'Ž' END, "
                  "'SANSKA', CASE WHEN i % 7 = 0 THEN 'RB-' || i ELSE 'HB-' || i END, CASE i % 3 WHEN 0 THEN 'A' "
                  "WHEN 1 THEN 'B' ELSE 'C' END, 78000 + i % 2000, printf('K%010d', (i + 10) % 5000), "
                  "printf('K%010d', (i + 1) % 5000), 'T' || i, 'M' || i, 'RS009999', i % 50, i, 0, 0, 0, 0, i, 2020 FROM n"_s);
            benchsupport::commitFill(fill);
        }
        for (int from = kGoats; from < kHerd; from += kBatch) {
            data::Transaction fill(s);
            run(benchsupport::numbers(std::min(kBatch, kHerd - from), from) + goats
                + u"SELECT printf('K%010d', i), printf('%06d', i), printf('%04d', i % 2000), "
                  "CASE WHEN i % 10 = 0 THEN 'M' ELSE 'Ž' END, CASE i % 3 WHEN 0 THEN 'SANSKA' WHEN 1 THEN 'ALPINA' "
                  "ELSE 'BALKANSKA' END, 'HB-' || i, 'B', 78000 + i % 2000, '', '', '', '', '', 0, 0, "
                  "CASE WHEN i % 30 = 0 THEN 81000 ELSE 0 END, 0, 0, 0, 0, 0 FROM n"_s);
            benchsupport::commitFill(fill);
        }
        // Two kiddings of every doe of the line, the service on the same rows.
        {
            data::Transaction fill(s);
            run(benchsupport::numbers(kGoats * 2)
                + u"INSERT INTO {PJAG} (RECNO, IDM, IDO, DATUM, DATUM_O, SH_VLASNIKA) SELECT 'R' || i, "
                  "printf('K%010d', i / 2), printf('K%010d', (i / 20) * 10), 80000 + (i % 2) * 365, "
                  "79850 + (i % 2) * 365, '9999' FROM n"_s);
            benchsupport::commitFill(fill);
        }
        run(u"CREATE INDEX IF NOT EXISTS bench_pjag_idm ON {PJAG} (IDM)"_s);
    }
    return *session;
}

void loadLine(data::Session &s)
{
    benchsupport::loadFlockLine<koze::IZVNAL, koze::IZVSTAV>(s);
}

void BM_PrintAndSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    ui::AppState appState;
    appState.setSetting(u"MATICNIBROJ"_s, u"08123456"_s);
    appState.setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba"_s);
    ui::MessageBox::setResponder([](const ui::MessageRequest &) { return 1; });   // "Da"
    const QString path = output->filePath(u"extract.pdf"_s);
    benchsupport::clearFlockSent(s);
    for (auto _ : state) {
        loadLine(s);
        flock::extracts::FlockExtractPrint print(s, koze::extracts::printProfile(), false, nullptr);
        report::PdfReportWriter pdf;
        pdf.setFileName(path);
        print.setFixedOutput(&pdf);
        print.setCountsAsRunning(false);
        report::ReportRequest request;
        if (print.run(request) != report::ReportOutcome::Completed || print.code().startsWith(u"NEUSPELO"_s))
            state.SkipWithError("print or send failed");
        state.counters["goats"] = double(s.record<koze::IZVSTAV>().BROJ_GRLA);
        state.PauseTiming();
        benchsupport::clearFlockSent(s);
        state.ResumeTiming();
    }
    ui::MessageBox::setResponder({});
}

void BM_RawPrintAndSend(benchmark::State &state)
{
    benchsupport::rawFlockPrintAndSend(state, bigSession(), u"08123456"_s, output->filePath(u"raw.pdf"_s));
}

BENCHMARK(BM_PrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawPrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
