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

constexpr int kSheep = 30000;          // of the owner line
constexpr int kFlock = 1000000;        // of the breeders list
constexpr int kOwners = 10000;
constexpr int kBatch = 50000;

std::unique_ptr<data::Session> session;
std::unique_ptr<QTemporaryDir> output;

data::Session &bigSession()
{
    if (session)
        return *session;
    output = std::make_unique<QTemporaryDir>();
    bool fresh = false;
    session = benchsupport::keptSession(ovce::dictionary(), u"bench-data-ovce-extracts"_s, &fresh);
    session->setName(ovce::names::QspisakName, QString::fromLatin1(ovce::extracts::kBreedersTable));
    benchsupport::openTables(*session, {&ovce::Ovce::def(), &ovce::PJAG::def(), &ovce::VLASNICI::def(), &ovce::MESTA::def(),
                                        &ovce::Sluzbe::def(), &ovce::HIDOVI::def(), &ovce::Rase::def(), &ovce::IZVNAL::def(),
                                        &ovce::IZVSTAV::def(), &ovce::EIZVODO::def()});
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
        for (int from = 0; from < kSheep; from += kBatch) {
            data::Transaction fill(s);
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
            run(benchsupport::numbers(std::min(kBatch, kSheep * 2 - from), from)
                + u"INSERT INTO {PJAG} (RECNO, IDM, IDO, DATUM, DATUM_O, SH_VLASNIKA) SELECT 'R' || i, "
                  "printf('RS%010d', i / 2), printf('RS%010d', (i / 20) * 10), 80000 + (i % 2) * 365, "
                  "79850 + (i % 2) * 365, '9999' FROM n"_s);
            benchsupport::commitFill(fill);
        }
        // The flock of the breeders list.
        for (int from = kSheep; from < kFlock; from += kBatch) {
            data::Transaction fill(s);
            run(benchsupport::numbers(std::min(kBatch, kFlock - from), from) + sheep
                + u"SELECT printf('RS%010d', i), printf('%06d', i), printf('%04d', i % 9999), "
                  "CASE WHEN i % 10 = 0 THEN 'M' ELSE 'Ž' END, CASE i % 3 WHEN 0 THEN 'PRAMENKA' WHEN 1 THEN 'SOLCANKA' "
                  "ELSE 'MERINO' END, CASE i % 5 WHEN 0 THEN '' WHEN 1 THEN 'RB-' || i ELSE 'HB-' || i END, 'B', "
                  "78000 + i % 2000, '', '', '', '', '', 0, 0, CASE WHEN i % 30 = 0 THEN 81000 ELSE 0 END, "
                  "CASE WHEN i % 6 = 0 THEN 1 ELSE 0 END, 3 + (i % 20) / 10.0, 20 + i % 15, 3 + i % 4, 0, 0, 0, 0, 0 FROM n"_s);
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
    s.record<ovce::IZVNAL>().BROJ = 1;
    if (!s.access<ovce::IZVNAL>().fetch(ovce::IZVNAL::Key::PO_BROJU))
        qFatal("no order");
    s.record<ovce::IZVSTAV>().BROJ = 1;
    s.record<ovce::IZVSTAV>().SH_VLASNIKA = u"9999"_s;
    if (!s.access<ovce::IZVSTAV>().fetch(ovce::IZVSTAV::Key::PO_BROJU))
        qFatal("no order line");
}

void BM_PrintAndSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    ui::AppState appState;
    appState.setSetting(u"MATICNIBROJ"_s, u"0812345"_s);
    appState.setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba"_s);
    ui::MessageBox::setResponder([](const ui::MessageRequest &) { return 1; });   // "Da"
    const QString path = output->filePath(u"extract.pdf"_s);
    clearSent(s);
    for (auto _ : state) {
        loadLine(s);
        ovce::extracts::ExtractPrint print(s, false, nullptr);
        report::PdfReportWriter pdf;
        pdf.setFileName(path);
        print.setFixedOutput(&pdf);
        print.setCountsAsRunning(false);
        report::ReportRequest request;
        if (print.run(request) != report::ReportOutcome::Completed || print.code().startsWith(u"NEUSPELO"_s))
            state.SkipWithError("print or send failed");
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
            const QVariantList values{u"0812345"_s, r[29], r[28], r[30].toInt(), r[27], ++n,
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
        // footer on every page, three lines per sheep.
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

BENCHMARK(BM_PrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawPrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BreedersList(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state)
        if (!ovce::extracts::fillBreeders(s, QString()))
            state.SkipWithError("fill failed");
}

void BM_RawBreedersList(benchmark::State &state)
{
    data::Session &s = bigSession();
    const auto count = [](const QString &c) { return u"SUM(CASE WHEN %1 THEN 1 ELSE 0 END)"_s.arg(c); };
    const QString hb = u"COALESCE(g.HB, '') <> '' AND NOT (UPPER(COALESCE(g.HB, '')) LIKE 'RB%')"_s;
    const QString none = u"COALESCE(g.HB, '') = ''"_s;
    const QString ram = u"COALESCE(g.SILJEZE, 0) = 0 AND g.POL = 'M'"_s;
    const QString ewe = u"COALESCE(g.SILJEZE, 0) = 0 AND NOT (g.POL = 'M')"_s;
    const QString young = u"COALESCE(g.SILJEZE, 0) = 1"_s;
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
    if (!ovce::extracts::fillBreeders(s, QString()))
        qFatal("cannot make the work table");
    for (auto _ : state) {
        for (const QString &sql : {clear, insert}) {
            QSqlQuery q = s.connection().query();
            if (!q.exec(sql))
                state.SkipWithError(qPrintable(q.lastError().text()));
        }
    }
}

BENCHMARK(BM_BreedersList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawBreedersList)->Unit(benchmark::kMillisecond)->Iterations(3);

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
