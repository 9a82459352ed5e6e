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

void clearSent(data::Session &s)
{
    benchsupport::run(s, u"DELETE FROM {EIZVODO}"_s);
    benchsupport::run(s, u"UPDATE {IZVSTAV} SET KOD = '', BROJ_GRLA = 0, UKUPNO_B = 0, UKUPNO_C = 0"_s);
}

void loadLine(data::Session &s)
{
    s.record<koze::IZVNAL>().BROJ = 1;
    if (!s.access<koze::IZVNAL>().fetch(koze::IZVNAL::Key::PO_BROJU))
        qFatal("no order");
    s.record<koze::IZVSTAV>().BROJ = 1;
    s.record<koze::IZVSTAV>().SH_VLASNIKA = u"9999"_s;
    if (!s.access<koze::IZVSTAV>().fetch(koze::IZVSTAV::Key::PO_BROJU))
        qFatal("no order line");
}

void BM_PrintAndSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    ui::AppState appState;
    appState.setSetting(u"MATICNIBROJ"_s, u"08123456"_s);
    appState.setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba"_s);
    ui::MessageBox::setResponder([](const ui::MessageRequest &) { return 1; });   // "Da"
    const QString path = output->filePath(u"extract.pdf"_s);
    clearSent(s);
    for (auto _ : state) {
        loadLine(s);
        common::extracts::FlockExtractPrint print(s, koze::extracts::printProfile(), false, nullptr);
        report::PdfReportWriter pdf;
        pdf.setFileName(path);
        print.setFixedOutput(&pdf);
        print.setCountsAsRunning(false);
        report::ReportRequest request;
        if (print.run(request) != report::ReportOutcome::Completed || print.code().startsWith(u"NEUSPELO"_s))
            state.SkipWithError("print or send failed");
        state.counters["goats"] = double(s.record<koze::IZVSTAV>().BROJ_GRLA);
        state.PauseTiming();
        clearSent(s);
        state.ResumeTiming();
    }
    ui::MessageBox::setResponder({});
}

const char *const kRawSelect =
    "SELECT g.ACS, g.TETOVIR, g.POL, g.RASA, g.DEO, g.HB, g.DATUM, g.RBNASMOTRI, g.KLJUC, g.MKLJUC, g.OKLJUC, "
    "g.TETOVIR_O, COALESCE(NULLIF(g.O_HB, ''), o.HB), g.O_ID, g.ODEO, g.TETOVIR_M, COALESCE(NULLIF(g.M_HB, ''), d.HB), "
    "g.M_ID, g.MDEO, g.BROJ_REGISTRA, g.GODREG, g.HID, h.HIDADRESA, h.HIDMESTO, v.IME, v.ADRESA, m.NAZIV, v.BPG, v.IDPO_O, "
    "s.MATBROJ, r.IDRASE "
    "FROM {Ovce} g LEFT JOIN {Ovce} o ON o.ACS = g.O_ID LEFT JOIN {Ovce} d ON d.ACS = g.M_ID "
    "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
    "LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID "
    "LEFT JOIN {Rase} r ON r.RASA = g.RASA WHERE g.SH_VLASNIKA = '9999' AND COALESCE(g.IZBACISASMOTRE, 0) = 0 "
    "AND COALESCE(g.DATUMIZL, 0) = 0 AND COALESCE(g.HB, '') <> '' AND COALESCE(g.IZBACISAIZVODA, 0) = 0 "
    "ORDER BY g.POL DESC, g.DATUM, g.ACS";

const char *const kRawInsert =
    "INSERT INTO {EIZVODO} (IDOOO, IDROO, IDPKPO, IDRASE, SH_VLASNIKA, ID_VLASNIKA, REDBR, BROJGME, ID, TETOVIR, POL, RASA, "
    "DATUMR, RBSMOTRA, DATUM_P, TETOVIR_O, HB_O, TETOVIR_M, HB_M, OZNAKA, VREME, DEO, MDEO, ODEO, KLJUC, MKLJUC, OKLJUC, "
    "IME_VLASNIKA, ADRESA_VLASNIKA, MESTO_VLASNIKA, GODINA, OVEREN, DATUM_OVERE, HID, HIDADRESA, HIDMESTO, IDO, IDM, "
    "BROJ_REGISTRA) VALUES (?, ?, ?, ?, '9999', ?, ?, ?, ?, ?, ?, ?, date(julianday('1801-01-01') + (?) - 4), ?, "
    "date(julianday('1801-01-01') + (?) - 4), ?, ?, ?, ?, ?, '2025-08-20 10:30:15', ?, ?, ?, ?, ?, ?, ?, ?, ?, 2025, 0, "
    "NULL, ?, ?, ?, ?, ?, ?)";

void BM_RawPrintAndSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    const QString select = data::Statement(s, QString::fromLatin1(kRawSelect)).sql();
    const QString births = data::Statement(s, u"SELECT p.IDM, p.IDO, p.DATUM, p.DATUM_O FROM {PJAG} p "
                                               "WHERE p.SH_VLASNIKA = '9999' ORDER BY p.DATUM, p.RECNO"_s).sql();
    const QString insert = data::Statement(s, QString::fromLatin1(kRawInsert)).sql();
    const QString line = data::Statement(s, u"UPDATE {IZVSTAV} SET KOD = ?, BROJ_GRLA = ?, UKUPNO_B = ?, UKUPNO_C = ? "
                                             "WHERE BROJ = 1 AND SH_VLASNIKA = '9999'"_s).sql();
    const QString path = output->filePath(u"raw.pdf"_s);
    clearSent(s);
    QSqlQuery q = s.connection().query();
    const QString code = u"00001-82000-3780001"_s;
    for (auto _ : state) {
        QList<QVariantList> rows;
        bool ok = q.exec(select);
        while (ok && q.next()) {
            QVariantList r;
            for (int i = 0; i < 31; ++i)
                r << q.value(i);
            rows << r;
        }
        QHash<QString, qint32> lastBirth, lastService;
        ok = ok && q.exec(births);
        while (ok && q.next()) {
            lastBirth[q.value(0).toString()] = q.value(2).toInt();
            lastService[q.value(1).toString()] = q.value(3).toInt();
        }
        ok = ok && q.exec(u"BEGIN IMMEDIATE"_s) && q.prepare(insert);
        int n = 0, partB = 0;
        QList<qint32> last;
        for (const QVariantList &r : std::as_const(rows)) {
            if (!ok)
                break;
            const QString id = r[0].toString();
            const qint32 day = r[2].toString() == u"M"_s ? lastService.value(id) : lastBirth.value(id);
            last << day;
            const QString hb = r[5].toString();
            const QVariantList values{u"08123456"_s, r[29], r[28], r[30].toInt(), r[27], ++n,
                                      hb.left(2).toUpper() == u"RB"_s ? hb : u"HB:"_s + hb, id, r[1], r[2], r[3], r[6],
                                      r[7], day, r[11], r[12], r[15], r[16], code, r[4], r[18], r[14], r[8], r[9], r[10],
                                      r[24], r[25], r[26], r[21], r[22], r[23], r[13], r[17],
                                      u"%1/%2"_s.arg(r[19].toInt(), 6).arg(r[20].toInt(), 4, 10, QLatin1Char('0'))};
            for (int i = 0; i < values.size(); ++i)
                q.bindValue(i, values[i]);
            ok = q.exec();
            partB += r[4].toString() == u"B"_s;
        }
        ok = ok && q.prepare(line);
        q.bindValue(0, code);
        q.bindValue(1, n);
        q.bindValue(2, partB);
        q.bindValue(3, n - partB);
        ok = ok && q.exec() && q.exec(u"COMMIT"_s);
        if (!ok)
            state.SkipWithError(qPrintable(q.lastError().text()));
        // The same pages drawn directly: the title block on the first, the headings and the
        // footer on every page, three lines per goat.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(300);
        QPainter painter(&pdf);
        painter.setFont(QFont(u"Arial"_s, 7));
        const double mm = 300 / 25.4;
        const auto text = [&](double x, double y, const QString &t) { painter.drawText(QPointF(x * mm, y * mm), t); };
        int page = 0;
        double y = 0;
        const auto newPage = [&] {
            if (page++ > 0)
                pdf.newPage();
            static const char *const headings[] = {"Редни", "Део", "Број из ГМЕ", "ИД број", "Тетовир", "ПОЛ", "Раса",
                                                   "Број регистра", "Датум рођења", "Ред. бр.", "Датум посл.",
                                                   "Отац: Тетовир,", "Мајка: Тетовир,", "ХИД,"};
            double x = 6;
            for (const char *h : headings) {
                text(x, 32, QString::fromUtf8(h));
                x += 19;
            }
            painter.drawRect(QRectF(6 * mm, 29 * mm, 270 * mm, 17 * mm));
            text(6, 195, code);
            text(251, 195, u"Strana %1"_s.arg(page));
            y = 49;
        };
        newPage();
        for (int i = 0; i < rows.size(); ++i) {
            const QVariantList &r = rows[i];
            if (y > 185)
                newPage();
            text(6, y, u"%1"_s.arg(i + 1, 5, 10, QLatin1Char('0')));
            text(16, y, r[4].toString());
            text(22, y, r[5].toString());
            text(41, y, r[0].toString());
            text(67, y, r[1].toString());
            text(87, y, r[2].toString());
            text(94, y, r[3].toString());
            text(117, y, r[19].toString() + u' ' + r[20].toString());
            text(134, y, QString::number(r[6].toInt()));
            text(151, y, r[7].toString());
            text(163, y, QString::number(last[i]));
            text(179, y, r[11].toString());
            text(179, y + 3.3, r[12].toString());
            text(179, y + 6.6, r[13].toString());
            text(209, y, r[15].toString());
            text(209, y + 3.3, r[16].toString());
            text(209, y + 6.6, r[17].toString());
            text(235, y, r[21].toString());
            text(235, y + 3.3, r[22].toString());
            text(235, y + 6.6, r[23].toString());
            painter.drawLine(QPointF(6 * mm, (y + 10) * mm), QPointF(276 * mm, (y + 10) * mm));
            y += 10.5;
        }
        painter.end();
        state.PauseTiming();
        clearSent(s);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawPrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
