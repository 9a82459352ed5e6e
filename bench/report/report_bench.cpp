// A list report of 1,000 pages (50,000 rows, six columns) written to a PDF
// file by the report engine, against the same texts drawn at the same places
// with QPainter on QPdfWriter directly. Run from the build tree:
//   build/bench/bench/report/report_bench --benchmark_min_time=1
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportengine.h"
#include "platform/report/valueformat.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <benchmark/benchmark.h>

using namespace report;

namespace {

// Times two ways of producing the same 1,000-page list and leaves the comparison to the
// benchmark's output. Both sides take their records from one generator, called inside the timed
// loop, so its cost counts in both times. One side feeds the records to an engine that lays them
// out from a definition; the other computes each position itself. The page geometry is therefore
// held twice, and a change on one side needs the same change on the other.
constexpr int kRowsPerPage = 50;
constexpr int kPages = 1000;

ReportDefinition listReport()
{
    ReportDefinition r(QStringLiteral("BenchList"));
    r.page.margins = QMarginsF(10, 10, 10, 10);
    Band &header = r.addBand(Band::pageHeader(15));
    header.add(Item::text(0, 0, QStringLiteral("SPISAK GRLA")).bold().points(10));
    header.add(Item::pageNumber(170, 0, QStringLiteral("@n4")));
    // On a 297 mm page with 10 mm margins, 277 mm remain: 15 for the header, 50 rows of 5 and 12
    // for the footer fill them exactly. A taller band would leave room for fewer than kRowsPerPage
    // rows.
    Band &detail = r.addBand(Band::detail(5));
    detail.add(Item::field(0, 0, QStringLiteral("RB"), QStringLiteral("@n6")));
    detail.add(Item::field(15, 0, QStringLiteral("IDG"), QStringLiteral("@s13")));
    detail.add(Item::field(45, 0, QStringLiteral("IME"), QStringLiteral("@s20")));
    detail.add(Item::field(90, 0, QStringLiteral("DATUM"), QStringLiteral("@d6.")));
    detail.add(Item::field(115, 0, QStringLiteral("LIT"), QStringLiteral("@n7")));
    detail.add(Item::field(135, 0, QStringLiteral("MESTO"), QStringLiteral("@s25")));
    Band &footer = r.addBand(Band::pageFooter(12));
    footer.add(Item::text(150, 4, QStringLiteral("Strana")));
    footer.add(Item::pageNumber(165, 4, QStringLiteral("@n4")));
    return r;
}

// The values depend on i alone, so every run gets the same data. RB counts from 1, and LIT stays
// within 4000 to 9999: i = 200 gives 4000 + 7400 % 6000 = 5400.
Row row(int i)
{
    return Row{{QStringLiteral("RB"), i + 1},
               {QStringLiteral("IDG"), QStringLiteral("RS%1").arg(100000000 + i)},
               {QStringLiteral("IME"), QStringLiteral("Šarulja %1").arg(i % 97)},
               {QStringLiteral("DATUM"), 80000 + i % 3000},
               {QStringLiteral("LIT"), 4000 + (i * 37) % 6000},
               {QStringLiteral("MESTO"), QStringLiteral("Čokešina")}};
}

void BM_ReportEngineToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const ReportDefinition def = listReport();
    for (auto _ : state) {
        // Declared before the engine that refers to it, so it is destroyed after it.
        PdfReportWriter writer;
        writer.setFileName(dir.filePath(QStringLiteral("engine.pdf")));
        ReportEngine engine(def, writer);
        for (int i = 0; i < kPages * kRowsPerPage; ++i)
            engine.addRecord(row(i));
        engine.finish();
        // Assigned, not added up, so it holds the pages of one iteration.
        state.counters["pages"] = engine.pagesCompleted();
    }
}

void BM_DirectPainterToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("direct.pdf")));
        writer.setResolution(1200);
        // With zero margins, coordinates start at the paper's edge; the 10 mm margin is part of
        // each position below.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p(&writer);
        // Dots per millimetre, about 47.24, so 10 mm is about 472 dots.
        const double k = 1200 / 25.4;
        QFont bold(QStringLiteral("Arial"));
        bold.setPointSizeF(10);
        bold.setBold(true);
        QFont normal(QStringLiteral("Arial"));
        normal.setPointSizeF(8);
        // The definition's column offsets plus the left margin, for example 15 + 10 = 25.
        const double columns[] = {10, 25, 55, 100, 125, 145};
        for (int page = 0; page < kPages; ++page) {
            // The writer opens with its first page, so only later pages are requested.
            if (page > 0)
                writer.newPage();
            p.setFont(bold);
            // The rectangle is far larger than the page, so the text is neither wrapped nor
            // clipped.
            p.drawText(QRectF(10 * k, 10 * k, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("SPISAK GRLA"));
            p.setFont(normal);
            p.drawText(QRectF(180 * k, 10 * k, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, QString::number(page + 1));
            for (int r = 0; r < kRowsPerPage; ++r) {
                // Record number across pages: page 2, r 3 gives 103.
                const int i = page * kRowsPerPage + r;
                const Row values = row(i);
                const QString texts[] = {QString::number(i + 1), values.value(QStringLiteral("IDG")).toString(),
                                         values.value(QStringLiteral("IME")).toString(), QStringLiteral("01.01.2020"),
                                         QString::number(values.value(QStringLiteral("LIT")).toInt()),
                                         values.value(QStringLiteral("MESTO")).toString()};
                // Rows start at 25 mm, margin plus header; the last one is at 25 + 49 * 5 = 270.
                for (int c = 0; c < 6; ++c)
                    p.drawText(QRectF(columns[c] * k, (25 + r * 5) * k, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, texts[c]);
            }
            p.drawText(QRectF(160 * k, 279 * k, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Strana"));
            p.drawText(QRectF(175 * k, 279 * k, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, QString::number(page + 1));
        }
        p.end();
    }
}

BENCHMARK(BM_ReportEngineToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DirectPainterToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object is built, which reads it then; a platform already
    // chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
