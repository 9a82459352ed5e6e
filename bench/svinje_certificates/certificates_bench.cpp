// 1,000 sows' pedigree certificates written as 1,000 PDF files: each sow with
// five litters, her dam with five (the dam's fertility by parity) and both
// parents in the register. The engine (the certificate's row and lines
// assembled from the register, the sheet report and the PDF writer's
// scan-copy pages) against the raw work: the same rows read with plain
// prepared queries and the same items drawn at the same places with QPainter
// (texts, lines and boxes) on a 200-dpi page image put losslessly on a
// QPdfWriter page. Target: within 2 times
// the raw work. The SQLite file is built once in the build folder
// (bench-data-svinje-certificates/).

#include "svinje/registry/certificateruns.h"
#include "svinje/registry/certificates.h"
#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportdefinition.h"

#include "bench/support/keptdata.h"
#include "bench/support/rawsheet.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSows = 1000;
constexpr int kLitters = 5;

std::unique_ptr<data::Session> session;
QString outFolder;

data::Session &benchSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(svinje::dictionary(), QStringLiteral("bench-data-svinje-certificates"), &fresh);
    outFolder = QDir(session->settings().dataFolder).filePath(QStringLiteral("raw"));
    QDir().mkpath(outFolder);
    qputenv("HERDBOOK_DATA_ROOT", session->settings().dataFolder.toUtf8());
    benchsupport::openTables(*session, {&svinje::SVINJE::def(), &svinje::SPRAS::def(), &svinje::VLASNICI::def()});
    if (fresh) {
        using benchsupport::numbers;
        auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
        data::Transaction tx(*session);
        run(QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) VALUES ('0001', 'Petrović Ana')"));
        // Sows S<i>, their dams D<i> and sires B<i>, all of owner 0001.
        run(numbers(kSows, 1) + QStringLiteral(
                "INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, HB, RB, RASA, POL, DATUM, STATUS, "
                "ODG_OTAC, OTAC, ODG_MAJKA, MAJKA, SI, MASA_K, GOD1, POR1, EXT1, PROIZ1, KLASA1) "
                "SELECT '0001', '0001', k || printf('%06d', i), k || i, 'HB' || k || i, '', 'VELIKI JORKSIR', "
                "CASE k WHEN 'B' THEN 'M' ELSE 'Ž' END, 80000 + i % 300, '', "
                "CASE k WHEN 'S' THEN '0001' ELSE '' END, CASE k WHEN 'S' THEN 'B' || i ELSE '' END, "
                "CASE k WHEN 'S' THEN '0001' ELSE '' END, CASE k WHEN 'S' THEN 'D' || i ELSE '' END, "
                "100.5 + i % 20, 101.7, 2024, 4.5, 4.0, 3.5, 'I' "
                "FROM n, (SELECT 'S' AS k UNION ALL SELECT 'D' UNION ALL SELECT 'B')"));
        // Five litters of every sow and of every dam.
        run(numbers(kSows, 1) + QStringLiteral(
                "INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, SH_VLAO, TETOVIRO, DATUM, RECNO, LEGLO, ZIVIH, MRTVIH, KOMZ) "
                "SELECT '0001', k || i, '0001', 'B' || i, 80400 + p * 150, printf('%d-%d', i, p), p, 10 + p, 1, 9 "
                "FROM n, (SELECT 'S' AS k UNION ALL SELECT 'D'), "
                "(SELECT 1 AS p UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5)"));
        benchsupport::commitFill(tx);
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

QList<svinje::SVINJE> sows(data::Session &s)
{
    return benchsupport::readRecords<svinje::SVINJE>(s, QStringLiteral("SELECT * FROM {SVINJE} WHERE TETOVIR LIKE 'S%' ORDER BY ID"), "a sow of the benchmark could not be read");
}

void EngineCertificates(benchmark::State &state)
{
    data::Session &s = benchSession();
    const QList<svinje::SVINJE> herd = sows(s);
    for (auto _ : state) {
        for (const svinje::SVINJE &sow : herd) {
            QString path, error;
            if (!svinje::writeCertificatePdf(s, sow, QStringLiteral("Novo Selo"), QStringLiteral("Petrović Ana"), nullptr,
                                             &path, &error))
                state.SkipWithError(qPrintable(error));
        }
    }
    state.SetItemsProcessed(state.iterations() * herd.size());
}

// The same rows with plain prepared queries, the same items at the same
// places on a page image, the image as the PDF's page.
void RawCertificates(benchmark::State &state)
{
    data::Session &s = benchSession();
    const QList<svinje::SVINJE> herd = sows(s);
    const report::ReportDefinition def = svinje::certificateDefinition(svinje::PigCertificate::Sow, true);
    const QString pigs = s.access<svinje::SVINJE>().sqlName(), litters = s.access<svinje::SPRAS>().sqlName(),
                  owners = s.access<svinje::VLASNICI>().sqlName();
    QSqlQuery owner = s.connection().query(), parent = s.connection().query(), litter = s.connection().query();
    owner.prepare(QStringLiteral("SELECT IME FROM %1 WHERE SH_VLASNIKA = ?").arg(owners));
    parent.prepare(QStringLiteral("SELECT * FROM %1 WHERE SH_ODG = ? AND TETOVIR = ?").arg(pigs));
    litter.prepare(QStringLiteral("SELECT * FROM %1 WHERE SH_VLAM = ? AND TETOVIRM = ? ORDER BY DATUM, RECNO").arg(litters));
    const auto readAll = [](QSqlQuery &q, const QStringList &keys) {
        for (const QString &k : keys)
            q.addBindValue(k);
        q.exec();
        int n = 0;
        while (q.next())
            n += q.value(1).toString().size() + 1;
        return n;
    };
    constexpr int kDpi = 200;
    for (auto _ : state) {
        for (const svinje::SVINJE &sow : herd) {
            const QString o = sow.SH_VLASNIKA.trimmed(), t = sow.TETOVIR.trimmed();
            int sink = readAll(owner, {o}) + readAll(owner, {o});
            sink += readAll(litter, {o, t}) * 3 + readAll(litter, {o, sow.MAJKA.trimmed()});
            sink += readAll(parent, {o, sow.OTAC.trimmed()}) + readAll(parent, {o, sow.MAJKA.trimmed()});
            benchmark::DoNotOptimize(sink);
            QImage page(QSize(210 * kDpi * 10 / 254, 297 * kDpi * 10 / 254), QImage::Format_RGB32);
            page.fill(Qt::white);
            {
                QPainter p(&page);
                p.scale(kDpi / 25.4, kDpi / 25.4);   // millimetres
                double top = 7;
                for (const report::Band &band : def.bands)
                    for (int i = 0, n = band.name == QLatin1String("LINE") ? kLitters : 1; i < n; ++i) {
                        for (const report::Item &item : band.items) {
                            if (item.kind == report::ItemKind::Line) {
                                p.drawLine(item.line_.translated(6, top));
                                continue;
                            }
                            if (item.kind == report::ItemKind::Box) {
                                p.drawRect(item.rect.translated(6, top));
                                continue;
                            }
                            benchsupport::drawRawText(p, QPointF(6, top), item, 12);
                        }
                        top += band.height;
                    }
            }
            QPdfWriter pdf(QDir(outFolder).filePath(QStringLiteral("r_%1.PDF").arg(t)));
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            pdf.setResolution(kDpi);
            pdf.setCreator(QStringLiteral("Svinje"));
            QPainter p(&pdf);
            p.setRenderHint(QPainter::LosslessImageRendering, true);   // as the engine's scan copy
            p.drawImage(QPointF(0, 0), page);
        }
    }
    state.SetItemsProcessed(state.iterations() * herd.size());
}

BENCHMARK(EngineCertificates)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RawCertificates)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();   // its connection goes before the application object does
    return 0;
}
