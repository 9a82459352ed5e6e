// An extract order of 30,000 cows of 1,000 owners printed to a PDF file with its
// e-extract sent, against the raw engine on the same SQLite file: the order's
// lines computed, all rows sent under one mark with the order's code and counts
// in one transaction, and the pages laid out and written (`BM_OrderPrintAndSend`),
// against the same lines read by one plain query, the same rows inserted by one
// prepared statement in one transaction, and the same three text lines per
// cow drawn directly with a painter into a PDF writer (`BM_RawPrintAndSend`).
// Target: within 2 times the raw run. The file is built once in the build
// folder (bench-data-extracts/); each run's central rows are deleted untimed.

#include "bench/support/keptdata.h"
#include "common/extracts/orders.h"
#include "krave/extracts/kraveorderwindows.h"
#include "krave/herdbook/kraveextractprofile.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIIZVODKRAVE.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/IZVNAL.h"
#include "krave_dict/tables/IZVSTAV.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

namespace ex = common::extracts;

constexpr int kCows = 30000;
// The fill's SQL repeats this number and kCows as plain 1000 and 30000, and the raw page title and
// the order's rows say 30 cows per owner. These must change together, or cows lose their owner or
// dam and the counts no longer agree.
constexpr int kOwners = 1000;

std::unique_ptr<data::Session> session;
// Holds the PDF files and deletes them with the folder. It is created together with the session,
// so a benchmark must call bigSession() before it asks for a path here.
std::unique_ptr<QTemporaryDir> output;

data::Session &bigSession()
{
    // The first call opens the data and creates the output folder; later calls return the same
    // session. Each benchmark calls this before its loop, so neither the opening nor the fill is
    // timed.
    if (session)
        return *session;
    output = std::make_unique<QTemporaryDir>();
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-extracts"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(),
                                        &krave::Sluzbe::def(), &krave::BIKOVI::def(), &krave::Osemen::def(),
                                        &krave::Promene::def(), &krave::IZVNAL::def(), &krave::IZVSTAV::def(),
                                        &krave::EIIZVODKRAVE::def()});
    if (fresh) {
        const auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
        using benchsupport::numbers;
        // All rows go in under one transaction, committed only at the end of the fill, so a
        // failure on the way leaves no half-filled tables committed.
        data::Transaction tx(*session);
        run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MATBROJ) SELECT i, 'Služba ' || i, 'M' || i FROM n"));
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                          "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
        // NEAKTIVAN must be 0 here, because the raw select leaves out the cows of owners marked 1.
        run(numbers(kOwners) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, ADRESA, SH_MESTA, BPG, GOVEDA, NEAKTIVAN) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, 'Ulica ' || i, printf('%05d', i % 300), "
                                              "printf('B%07d', i), 1, 0 FROM n"));
        run(numbers(700) + QStringLiteral("INSERT INTO {BIKOVI} (HB, IME_BIKA, KLJUC) SELECT 'HB' || i, 'Bik ' || i, i + 1 FROM n"));
        // Cow 1007 belongs to owner 0007 with CS4 0001, and her dam is cow 1014. An owner's 30
        // cows are 1000 numbers apart, so their CS4 runs from 0000 to 0029 and gives the order
        // within the owner. HB is filled and STATUS, JUNICA and FLAG2 are neutral, so every cow
        // passes the raw select's filter; the benchmarks fail if any is missing.
        run(numbers(kCows) + QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, CS4, RASA, DATUM, IDM, OTAC, IME_GRLA, "
                                            "TETOVIR_GR, HB, STATUS, JUNICA, FLAG2) "
                                            "SELECT printf('RS%010d', i), printf('%04d', i % 1000), printf('%04d', i / 1000), "
                                            "'HF', 75000 + i % 900, printf('RS%010d', (i + 7) % 30000), 'HB' || (i % 700), "
                                            "'Krava ' || i, 'T' || i, 'H' || i, '', 0, 0 FROM n"));
        // Rows 2i and 2i + 1 belong to cow i, with days 79000 and 79300 and parities 1 and 2. The
        // last calving found for each cow is therefore 79300, and the insemination on day 79400
        // follows it.
        run(numbers(kCows * 2) + QStringLiteral("INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET) "
                                                "SELECT 'R' || i, printf('RS%010d', i / 2), 79000 + (i % 2) * 300, 1 + i % 2 FROM n"));
        run(numbers(kCows) + QStringLiteral("INSERT INTO {Osemen} (IDG, DATUM_O, BIK_OS) "
                                            "SELECT printf('RS%010d', i), 79400, 'HB1' FROM n"));
        // Order 1 is the one every benchmark asks for. The raw select and the update of the
        // order's head name it by that number as well.
        run(QStringLiteral("INSERT INTO {IZVNAL} (BROJ, DATUM, OPIS, VRSTA) VALUES (1, 80000, 'Izvodi', 'Izvod')"));
        run(numbers(kOwners) + QStringLiteral("INSERT INTO {IZVSTAV} (BROJ, SH_VLASNIKA, NAPOMENA, BROJ_GRLA) "
                                              "SELECT 1, printf('%04d', i), '', 30 FROM n"));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    }
    return *session;
}

// Empties the whole table, not just one mark, so each iteration inserts into the same empty table
// as the one before. Without it the rows would pile up by 30,000 per iteration and later inserts
// would meet a larger table.
void clearSent(data::Session &s)
{
    data::Statement st(s, QStringLiteral("DELETE FROM {EIIZVODKRAVE}"));
    if (!st.exec())
        qFatal("cannot clear the central rows");
}

const ex::ExtractOrganisation kOrganisation{QStringLiteral("0812345"), QStringLiteral("Poljoprivredna stručna služba Šabac"), 2025};

// The steps depend on each other: the lines feed both the send and the print, and the print
// carries the mark the send returned, so the send has to come first. The sent rows are then
// removed with the clock stopped.
void BM_OrderPrintAndSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    // A fixed time instead of the clock, so each iteration sends with the same moment.
    const QDateTime now(QDate(2025, 8, 1), QTime(9, 30));
    const QString path = output->filePath(QStringLiteral("order.pdf"));
    for (auto _ : state) {
        const QList<ex::ExtractLine> lines = ex::orderLines(s, krave::herdbook::extractProfile(), {1, 0, std::nullopt});
        const ex::ExtractSendOutcome sent = ex::sendOrderExtract(s, krave::herdbook::extractProfile(), 1, lines, kOrganisation, 80000, now);
        // A send that succeeds with fewer rows also counts as a failure, since the raw run would
        // then be compared with less work.
        if (!sent.sent || sent.rows != kCows)
            state.SkipWithError(qPrintable(QStringLiteral("send failed: ") + sent.error));
        krave::extracts::OrderPrint print(lines, sent.mark, 80000);
        report::PdfReportWriter pdf;
        pdf.setFileName(path);
        print.controller->setFixedOutput(&pdf);
        print.controller->setCountsAsRunning(false);
        report::ReportRequest request;
        if (print.controller->run(request) != report::ReportOutcome::Completed)
            state.SkipWithError("print failed");
        state.PauseTiming();
        clearSent(s);
        state.ResumeTiming();
    }
}

// The three parts of the platform's run alone, to see where its time goes.
void BM_PartLines(benchmark::State &state)
{
    // Times only the computing of the lines. Using their number keeps the call from being
    // optimised away.
    data::Session &s = bigSession();
    for (auto _ : state)
        benchmark::DoNotOptimize(ex::orderLines(s, krave::herdbook::extractProfile(), {1, 0, std::nullopt}).size());
}

void BM_PartSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    // The lines are computed before the loop, so only the send is timed. It writes rows, so they
    // have to be cleared between iterations here too.
    const QList<ex::ExtractLine> lines = ex::orderLines(s, krave::herdbook::extractProfile(), {1, 0, std::nullopt});
    for (auto _ : state) {
        benchmark::DoNotOptimize(ex::sendOrderExtract(s, krave::herdbook::extractProfile(), 1, lines, kOrganisation, 80000, QDateTime(QDate(2025, 8, 1), QTime(9, 30))).rows);
        state.PauseTiming();
        clearSent(s);
        state.ResumeTiming();
    }
}

void BM_PartPrint(benchmark::State &state)
{
    data::Session &s = bigSession();
    // Lines made beforehand and a mark written out by hand leave only layout and PDF writing in
    // the timing. Nothing is sent, so there is nothing to clear.
    const QList<ex::ExtractLine> lines = ex::orderLines(s, krave::herdbook::extractProfile(), {1, 0, std::nullopt});
    const QString path = output->filePath(QStringLiteral("part.pdf"));
    for (auto _ : state) {
        krave::extracts::OrderPrint print(lines, QStringLiteral("2025-08-01-093000"), 80000);
        report::PdfReportWriter pdf;
        pdf.setFileName(path);
        print.controller->setFixedOutput(&pdf);
        print.controller->setCountsAsRunning(false);
        report::ReportRequest request;
        benchmark::DoNotOptimize(print.controller->run(request));
    }
}

BENCHMARK(BM_PartLines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PartSend)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PartPrint)->Unit(benchmark::kMillisecond)->Iterations(1);

// The lines of the order: the animal, its sire, dam, owner, place, office, holding,
// last calving and insemination, in one statement.
const char *const kRawSelect =
    "SELECT g.IDG, g.IME_GRLA, g.TETOVIR_GR, g.RASA, g.DATUM, g.MATBR, g.RBNASMOTRI, g.HB, g.DEOGME, g.REGISTAR2, "
    "g.OTAC, b.IME_BIKA, b.KLJUC, g.TM, g.HBMAJKE, d.HB, g.IDM, v.IME, m.NAZIV, s.MATBROJ, v.BPG, g.SH_VLASNIKA, "
    "(SELECT MAX(o.DATUM_O) FROM {Osemen} o WHERE o.IDG = g.IDG), "
    "(SELECT MAX(p.DATUM_T) FROM {Promene} p WHERE p.IDG = g.IDG AND p.DATUM_T >= 1), g.CS4, g.HID, v.ADRESA "
    "FROM {GRLA} g JOIN {IZVSTAV} z ON z.SH_VLASNIKA = g.SH_VLASNIKA AND z.BROJ = 1 "
    "LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
    "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE "
    "LEFT JOIN {GRLA} d ON d.IDG = g.IDM "
    "WHERE g.HB <> '' AND COALESCE(g.JUNICA, 0) = 0 AND COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.FLAG2, 0) = 0 "
    "AND COALESCE(v.NEAKTIVAN, 0) <> 1 ORDER BY g.SH_VLASNIKA, g.CS4, g.IDG";

// Thirty placeholders, bound by position in BM_RawPrintAndSend, so a column added or moved here
// needs the same change in the list of values there. Dates arrive as day numbers in which day 4 is
// 1 January 1801: 79300 becomes 2018-02-08. A null day stays NULL, because SQLite carries NULL
// through the sum and through date().
const char *const kRawInsert =
    "INSERT INTO {EIIZVODKRAVE} (IDOOO, IDROO, IDVLASNIKA, GODINA, DOPUNA, REDBR, IMEGRLA, TETOVIR, HB, DEO, ID, "
    "DATUM_R, BROJ_REG, REDBR_SMOTRA, OTAC_IME, OTAC_HB, MAJKA_TETOVIR, MAJKA_HB, MAJKA_DEO, MAJKA_ID, DATUM_T, "
    "DATUM_O, RASA, VLASNIK, MESTO, NAZIV_OOO, DATUMSLANJA, OZNAKA, ID4, KLJUC_BIKA, HID, HIDADRESA, HIDMESTO, "
    "ADRESA, PARITET) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, date(julianday('1801-01-01') + (?) - 4), ?, ?, ?, ?, "
    "?, ?, ?, ?, date(julianday('1801-01-01') + (?) - 4), date(julianday('1801-01-01') + (?) - 4), ?, ?, ?, ?, "
    "date('now'), ?, ?, ?, ?, '', '', ?, 0)";

void BM_RawPrintAndSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    // A Statement is built only to turn the table names in braces into the real ones. The
    // resulting text then runs on a plain query, and this step stays outside the timing.
    const QString select = data::Statement(s, QString::fromLatin1(kRawSelect)).sql();
    const QString insert = data::Statement(s, QString::fromLatin1(kRawInsert)).sql();
    const QString head = data::Statement(s, QStringLiteral("UPDATE {IZVNAL} SET POSLEDNJI_KOD = ?, BROJ_GRLA = ? WHERE BROJ = 1")).sql();
    const QString path = output->filePath(QStringLiteral("raw.pdf"));
    QSqlQuery q = s.connection().query();
    for (auto _ : state) {
        // All rows are copied out first, because the same query object runs the insert next and
        // gives up its result when it is prepared again. The drawing further down reads this list
        // too.
        QList<QVariantList> rows;
        bool ok = q.exec(select);
        while (ok && q.next()) {
            QVariantList r;
            // 27 is the number of columns in kRawSelect. The r[...] indexes below follow their
            // order, from r[0] for IDG to r[26] for the owner's ADRESA, so a new column is best
            // added at the end, with this number raised.
            for (int i = 0; i < 27; ++i)
                r << q.value(i);
            rows << r;
        }
        // BEGIN has to run before the prepare: both use q, and running another text on it would
        // drop the prepared insert.
        ok = ok && q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.prepare(insert);
        int n = 0;
        for (const QVariantList &r : std::as_const(rows)) {
            if (!ok)
                break;
            // One value for each placeholder of kRawInsert, in its order. ++n numbers the cows
            // from 1 through the whole order, not per owner, and after the loop n is the row count
            // that goes into the order's head and is checked against kCows.
            const QVariantList values{kOrganisation.id, r[19], r[20], kOrganisation.year, ++n, r[1], r[2], r[7], r[8],
                                      r[0], r[4], r[9], r[6], r[11], r[10], r[13], r[14], QString(), r[16], r[23],
                                      r[22], r[3], r[17], r[18], kOrganisation.name, QStringLiteral("2025-08-01-093000"),
                                      r[24], r[12], r[25], r[26]};
            for (int i = 0; i < values.size(); ++i)
                q.bindValue(i, values[i]);
            ok = q.exec();
        }
        // The head is updated inside the same transaction, so code and count are stored together
        // with the rows they describe or not at all.
        ok = ok && q.prepare(head);
        q.bindValue(0, QStringLiteral("2025-08-01-093000"));
        q.bindValue(1, n);
        ok = ok && q.exec() && q.exec(QStringLiteral("COMMIT"));
        if (!ok || n != kCows)
            state.SkipWithError("raw send failed");
        // The same pages drawn directly: per owner a letterhead block and a signature block on
        // pages of its own, the column headings and the footer on every page, three lines per cow.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        // Has to match the 300 in mm below, which turns millimetres into dots, about 11.8 to each.
        // With another resolution here every position would be scaled wrongly.
        pdf.setResolution(300);
        QPainter painter(&pdf);
        painter.setFont(QFont(QStringLiteral("Arial"), 7));
        const double mm = 300 / 25.4;
        const auto text = [&](double x, double y, const QString &t) { painter.drawText(QPointF(x * mm, y * mm), t); };
        int page = 0;
        double y = 0;
        const auto newPage = [&] {
            // The writer opens with its first page, so only later calls add one. The counter also
            // supplies the number in the footer and runs on across owners.
            if (page++ > 0)
                pdf.newPage();
            static const char *const headings[] = {"Редни", "број", "Име грла/Тетовир број", "Број краве у ГМЕ и део",
                                                   "ИД број", "Датум рођења", "Бр. регист. телади", "Ред.бр. на смотри",
                                                   "Отац:ХБ, име", "Мајка: тетовир број и ГМЕ број и део", "ИД број мајке",
                                                   "Датум", "последњег", "телења", "Датум", "последњег", "осемењав.",
                                                   "Раса", "ХИД (ИД број газдинства)", "Адреса (улица и број)", "Место",
                                                   "Паритет"};
            double x = 0;
            for (const char *h : headings) {
                text(x, 4, QString::fromUtf8(h));
                x += 12;
            }
            painter.drawLine(QPointF(0, 11.5 * mm), QPointF(285 * mm, 11.5 * mm));
            text(0, 195, QStringLiteral("2025-08-01-093000"));
            text(250, 195, QStringLiteral("Strana %1").arg(page));
            // Body text starts 14 mm down, below the headings and the rule at 11.5 mm.
            y = 14;
        };
        QString owner;
        const auto closeOwner = [&] {
            text(10, y + 4, QStringLiteral("Основна одгајивачка организација"));
            painter.drawLine(QPointF(10 * mm, (y + 16) * mm), QPointF(90 * mm, (y + 16) * mm));
            text(10, y + 18, kOrganisation.name);
        };
        for (int i = 0; i < rows.size(); ++i) {
            const QVariantList &r = rows[i];
            // A change of owner is seen only between neighbouring rows, so this relies on the
            // select sorting by owner first. The name starts empty, which keeps the first owner
            // from closing a block that was never opened.
            if (r[21].toString() != owner) {
                if (!owner.isEmpty())
                    closeOwner();
                owner = r[21].toString();
                newPage();
                // Four lines of 4 mm move y from 14 to 30. The title and the owner's block are
                // then placed backwards from there, the owner's name at 14 and the date at 30, and
                // the cows start at 40.
                for (const QString &t : {kOrganisation.name, QStringLiteral("Adresa"), QStringLiteral("Mesto"),
                                         QStringLiteral("Telefoni")})
                    text(0, y += 4, t);
                text(90, y - 12, QStringLiteral("ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ"));
                text(105, y - 4, QStringLiteral("ЗА 30 ГРЛА ГОВЕДА"));
                text(210, y - 16, r[17].toString());
                text(210, y - 12, r[26].toString());
                text(210, y - 8, r[18].toString());
                text(210, y - 4, r[20].toString());
                text(210, y, QStringLiteral("ДАТУМ: 01/08/25"));
                y += 10;
            } else if (y > 180) {
                // At 12 mm a cow, an owner's first page takes 12 cows (40 to 172) and the next 14
                // (14 to 170). The remaining 4 go on a third, so 30 cows fill three pages and the
                // order about 3000.
                newPage();
            }
            // Days are drawn as bare numbers, so a last calving prints as 79300. A null number
            // prints as 0 and a null text as nothing.
            text(0, y, r[5].toString());
            text(12, y, r[1].toString());
            text(12, y + 3.5, r[2].toString());
            text(12, y + 7, r[7].toString());
            text(40, y + 7, r[8].toString());
            text(12, y + 10.5, r[0].toString());
            text(52, y, QString::number(r[4].toInt()));
            text(52, y + 3.5, r[9].toString());
            text(52, y + 7, QString::number(r[6].toInt()));
            text(80, y, r[10].toString() + QLatin1Char(',') + r[11].toString());
            text(80, y + 3.5, r[13].toString());
            text(100, y + 3.5, r[15].toString());
            text(132, y + 3.5, QString());
            text(80, y + 7, r[16].toString());
            text(138, y, QString::number(r[23].toInt()));
            text(154, y, QString::number(r[22].toInt()));
            text(170, y, r[3].toString());
            text(196, y, QString());
            text(208, y, r[25].toString());
            text(208, y + 3.5, QString());
            text(208, y + 7, QString());
            y += 12;
        }
        // The loop closes an owner only when the next one begins, so the last is closed here. An
        // empty list has no owner and draws no block.
        if (!owner.isEmpty())
            closeOwner();
        // Ending the painter completes the PDF, so that work falls inside the measured time,
        // before the clock is stopped.
        painter.end();
        state.PauseTiming();
        clearSent(s);
        state.ResumeTiming();
    }
}

// Registered after the three parts, so in a full run the data has already been opened and used
// when this pair starts. Both sides run the same two iterations.
BENCHMARK(BM_OrderPrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawPrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is being built, so this must be
    // set before it. It lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Both pointers are still null at this point; the first benchmark to call bigSession() fills
    // them.
    return benchsupport::runBenchmarks(argc, argv, session, output);
}
