// A run of 1,000 two-page pedigree certificates to 1,000 PDF files: cows with
// their dams and grand-dams, five lactations each, four calvings and an open
// insemination. The engine (the in-memory assembly, the form as data, the
// report engine and its PDF writer) against the raw work: the same rows read
// with plain prepared queries and the same texts drawn at the same places
// with QPainter on QPdfWriter. Target: within 2 times the raw work.
// The SQLite file is built once in the build folder (bench-data-certificates/).

#include "bench/support/keptdata.h"
#include "bench/support/rawsheet.h"
#include "krave/certificates/certificateassembly.h"
#include "krave/certificates/certificateforms.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/pdfreportwriter.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

// Animals of each generation, and so certificates per iteration. The fill makes a cow, a dam and a
// grand-dam for each number, so 1000 gives 3000 rows in GRLA. Rows are written only into a fresh
// file, so a new value here shows up only once the file is built again.
constexpr int kCows = 1000;

std::unique_ptr<data::Session> session;
// Empty until the first benchSession() call. Both benchmarks make that call before they build a
// file name from it.
QString outFolder;

data::Session &benchSession()
{
    // Later calls stop here, so the folder, the tables and the fill cost something only once, and
    // that call stands before the timed loop.
    if (session)
        return *session;
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-certificates"));
    outFolder = QDir(folder).filePath(QStringLiteral("pdf"));
    QDir().mkpath(outFolder);
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-certificates"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::ZLaktac::def(), &krave::Promene::def(),
                                        &krave::Osemen::def(), &krave::BIKOVI::def(), &krave::VLASNICI::def(),
                                        &krave::MESTA::def(), &krave::RIZL::def()});
    if (fresh) {
        data::Connection &c = session->connection();
        const auto run = [&c](const QString &sql) {
            if (!c.exec(sql))
                qFatal("cannot fill the benchmark tables");
        };
        // One transaction around the whole fill. Without it SQLite would commit each statement on
        // its own.
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(QStringLiteral("INSERT INTO MESTA (SH_MESTA, NAZIV) VALUES ('00001', 'Čonoplja')"));
        run(QStringLiteral("INSERT INTO VLASNICI (SH_VLASNIKA, IME, SH_MESTA) VALUES ('0001', 'Petrović Ana', '00001')"));
        run(QStringLiteral("INSERT INTO BIKOVI (HB, IME_BIKA) VALUES ('HB1', 'Bik Jedan')"));
        // Grand-dams GG..., dams D..., cows C...: each cow her own dam and grand-dam.
        for (const char *kind : {"G", "D", "C"})
            run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO GRLA (IDG, SH_VLASNIKA, RASA, IME_GRLA, TETOVIR_GR, HB, OTAC, IDM, DATUM, MATBR, CS4) "
                               "SELECT '%2' || printf('%06d', i), '0001', 'SIM', 'Krava ' || i, 'T' || i, 'HB' || i, 'HB1', "
                               "CASE '%2' WHEN 'C' THEN 'D' || printf('%06d', i) WHEN 'D' THEN 'G' || printf('%06d', i) ELSE '' END, "
                               "%3, i, printf('%04d', i % 10000) FROM n")
                    .arg(kCows)
                    .arg(QString::fromLatin1(kind))
                    .arg(core::dayNumber(2015, 1, 1)));
        // The three-way cross join gives each of the 3000 animals lactations 1 to 5, 15,000 rows
        // in all. Dams and grand-dams need them too, because the raw run reads the lactations of
        // all three.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                           "l(r) AS (SELECT 1 UNION ALL SELECT r + 1 FROM l WHERE r < 5) "
                           "INSERT INTO ZLAKTAC (IDG, RBR, BRDANA, LIT, KGMM, MM, KGPRO, PRO_PROC, LIT_S) "
                           "SELECT k || printf('%06d', i), r, 305, 7000 + r, 280, 4.0, 230, 3.3, 6900 FROM n, l, "
                           "(SELECT 'C' AS k UNION ALL SELECT 'D' UNION ALL SELECT 'G')")
                .arg(kCows));
        // Four calvings for cows only, 400 days apart: the first on 5 February 2018, the fourth on
        // 20 May 2021. The calf's id ends in k, which is a single digit, so joining i and k
        // without a separator still gives a different id for each calving.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                           "c(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM c WHERE k < 4) "
                           "INSERT INTO PROMENE (RECID, IDG, DATUM_T, PARITET, POL, STATUS_T, BIK_OS, TBRT, ID_TELETA) "
                           "SELECT 'R' || i || '-' || k, 'C' || printf('%06d', i), %2 + k * 400, "
                           "k, 'Ž', 'Ž', 'HB1', 'T', 'CALF' || i || k FROM n, c")
                .arg(kCows)
                .arg(core::dayNumber(2017, 1, 1)));
        // Dated after the fourth calving of every cow, which is what leaves this insemination
        // open.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO OSEMEN (IDG, DATUM_O, BIK_OS) SELECT 'C' || printf('%06d', i), %2, 'HB1' FROM n")
                .arg(kCows)
                .arg(core::dayNumber(2023, 6, 1)));
        run(QStringLiteral("COMMIT"));
    }
    return *session;
}

// The leading letter tells the generations apart, so the pattern leaves out the D and G animals
// that share the table. Both benchmarks take their herd from here and so print the same cows in
// the same order.
QList<krave::GRLA> cows(data::Session &s)
{
    return benchsupport::readRecords<krave::GRLA>(s, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG LIKE 'C%' ORDER BY IDG"), "a cow of the benchmark could not be read");
}

void EngineCertificates(benchmark::State &state)
{
    // Session, herd, form and context are made before the loop and stay out of the measured time.
    // What is timed per cow is the assembly, a writer of its own and the printing.
    data::Session &s = benchSession();
    const QList<krave::GRLA> herd = cows(s);
    const common::CertificateForm form = krave::simmentalForm(QStringLiteral("MListSIM2pdf"));
    const krave::CertificateContext context{true, QStringLiteral("PS Sombor")};
    for (auto _ : state) {
        for (const krave::GRLA &cow : herd) {
            const report::Row row = krave::assembleCertificate(s, cow, krave::CertificateFamily::Simmental, context);
            report::PdfReportWriter writer;
            // The prefix e_ keeps these files apart from the r_ files of the raw run in the same
            // folder. A later run writes the same names again.
            writer.setFileName(QDir(outFolder).filePath(QStringLiteral("e_%1.PDF").arg(cow.IDG)));
            writer.setDocumentInfo(benchsupport::sheetDocumentInfo());
            if (!common::printCertificate(form, row, writer))
                state.SkipWithError("a certificate was not written");
        }
    }
    // Counts certificates, so the reported rate is certificates per second and not iterations.
    state.SetItemsProcessed(state.iterations() * herd.size());
}

// The same rows with plain prepared queries, the same texts at the same places.
void RawCertificates(benchmark::State &state)
{
    data::Session &s = benchSession();
    const QList<krave::GRLA> herd = cows(s);
    const common::CertificateForm form = krave::simmentalForm(QStringLiteral("MListSIM2pdf"));
    // Each query is prepared once, outside the timing, and then only given a new key for every
    // animal.
    QSqlQuery animal = s.connection().query(), lactations = s.connection().query(), calvings = s.connection().query(),
              inseminations = s.connection().query(), bull = s.connection().query();
    animal.prepare(QStringLiteral("SELECT * FROM GRLA WHERE IDG = ?"));
    lactations.prepare(QStringLiteral("SELECT * FROM ZLAKTAC WHERE IDG = ? ORDER BY RBR"));
    calvings.prepare(QStringLiteral("SELECT * FROM PROMENE WHERE IDG = ? ORDER BY DATUM_T"));
    inseminations.prepare(QStringLiteral("SELECT * FROM OSEMEN WHERE IDG = ? ORDER BY DATUM_O"));
    bull.prepare(QStringLiteral("SELECT IME_BIKA FROM BIKOVI WHERE HB = ?"));
    const auto readAll = benchsupport::readKeyed;
    for (auto _ : state) {
        for (const krave::GRLA &cow : herd) {
            // The grand-dam's id is worked out from the cow's: C000007 loses its first letter and
            // becomes G000007. This holds only while the fill numbers the three generations alike.
            // The cow's own row is not read again, since the herd already has it.
            const QString dam = cow.IDM, grandDam = QStringLiteral("G") + cow.IDG.mid(1);
            int sink = readAll(animal, dam) + readAll(animal, grandDam) + readAll(bull, cow.OTAC);
            for (const QString &id : {cow.IDG, dam, grandDam})
                sink += readAll(lactations, id);
            sink += readAll(calvings, cow.IDG) * 2 + readAll(inseminations, cow.IDG);
            // Uses the sum of the reads, so the compiler cannot drop them as work without a
            // result.
            benchmark::DoNotOptimize(sink);
            QPdfWriter pdf(QDir(outFolder).filePath(QStringLiteral("r_%1.PDF").arg(cow.IDG)));
            benchsupport::startRawSheet(pdf, QPageLayout::Landscape, QStringLiteral("Grla"));
            // Declared after the writer and so destroyed before it: the painter finishes the
            // document while its device still exists.
            QPainter p(&pdf);
            // At 1200 dots per inch a millimetre is about 47.24 dots, so the form's measures can
            // be used as they stand.
            p.scale(1200 / 25.4, 1200 / 25.4);   // millimetres
            for (int side = 0; side < 2; ++side) {
                // The writer starts with a page already open, so only the second side asks for a
                // new one.
                if (side == 1)
                    pdf.newPage();
                // The texts are placed from this origin, the artwork from an offset to it. On the
                // front both start at (6, 6); on the back the origin is (6, 3) and the artwork
                // starts at (12, 6), so it keeps the same top edge.
                const QPointF origin(6, side == 0 ? 6 : 3);
                (side == 0 ? form.frontArt : form.backArt)(p, QRectF(origin + QPointF(side == 0 ? 0 : 6, side == 0 ? 0 : 3),
                                                                    QSizeF(side == 0 ? 275 : 270, 190)));
                for (const report::Item &item : side == 0 ? form.front : form.back)
                    benchsupport::drawRawText(p, origin, item, 8);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * herd.size());
}

// One iteration is already 1000 certificates. The engine is registered first, so in a full run its
// untimed set-up is the one that builds a missing file.
BENCHMARK(EngineCertificates)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RawCertificates)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any benchmark runs: benchSession() asks it for the program's folder, and
    // drawing text needs its fonts.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();   // its connection goes before the application object does
    return 0;
}
