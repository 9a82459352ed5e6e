// Goveda's extract order of 60,000 animals of 2,000 owners ("Tovne") printed to a
// PDF file and sent, against the raw engine on the same SQLite file:
// `BM_OrderPrintAndSend` computes the order's lines (sire, dam, holding, a
// male's last offspring), sends them under one mark with the order's code and
// counts in one transaction, and lays out and writes the pages, one extract per
// owner; `BM_RawPrintAndSend` reads the same lines by one plain query, inserts
// them with one prepared statement in one transaction and draws the same three
// text lines per animal directly into a PDF writer. `BM_RawReadAndInsert` is the
// raw reads and insert alone. Target: within 2 times the raw run. The file is
// built once in the build folder (bench-data-goveda-orders/); each run's central
// rows are deleted untimed.

#include "common/extracts/orders.h"
#include "goveda/extracts/govedaorders.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/EIIZVODKRAVE.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/IZVNAL.h"
#include "goveda_dict/tables/IZVSTAV.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "bench/support/keptdata.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::numbers;

namespace ex = common::extracts;
namespace gx = goveda::extracts;

// The fill also uses 60000, 2000 and 30 as plain numbers inside its SQL and in the drawn title, so
// these constants cannot be changed alone.
constexpr int kAnimals = 60000;
constexpr int kOwners = 2000;

// Null until the first bigSession() call, after which the same session serves all three
// benchmarks.
std::unique_ptr<data::Session> session;
// The printed files go into a temporary folder, which QTemporaryDir removes by default when it is
// destroyed. Each pass writes to the same file name again.
std::unique_ptr<QTemporaryDir> output;

// Works on the global session, so it can be called only after bigSession() has assigned it.
void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

// Opens the kept file on the first call, fills it if it is new, and makes order 1 the current
// IZVNAL record. The benchmarks call it before their loops, so none of this is timed.
data::Session &bigSession()
{
    if (session)
        return *session;
    // Made together with the session, so a benchmark that has called bigSession() can use `output`
    // without a check.
    output = std::make_unique<QTemporaryDir>();
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-orders"), &fresh);
    benchsupport::openTables(*session, {&goveda::GRLA::def(), &goveda::VLASNICI::def(), &goveda::MESTA::def(),
                                        &goveda::Sluzbe::def(), &goveda::BIKOVI::def(), &goveda::Osemen::def(),
                                        &goveda::Promene::def(), &goveda::HIDOVI::def(), &goveda::IZVNAL::def(),
                                        &goveda::IZVSTAV::def(), &goveda::EIIZVODKRAVE::def()});
    if (fresh) {
        data::Transaction tx(*session);
        run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MATBROJ) SELECT i, 'Služba ' || i, 'M' || i FROM n"));
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                          "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
        run(numbers(kOwners) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, ADRESA, SH_MESTA, BPG, GOVEDA, NEAKTIVAN) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, 'Ulica ' || i, printf('%05d', i % 300), "
                                              "printf('B%07d', i), 1, 0 FROM n"));
        // The HID is built from the owner's number just as it is in GRLA, so the raw join on owner
        // and HID finds one holding for an animal.
        run(numbers(kOwners) + QStringLiteral("INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) "
                                              "SELECT printf('%04d', i), printf('H%07d', i), 'Salaš ' || i, 'Mesto ' || i FROM n"));
        // Covers the 700 different sires that the animals name through i % 700.
        run(numbers(700) + QStringLiteral("INSERT INTO {BIKOVI} (HB, HB_GOO, IME_BIKA, KLJUC) "
                                          "SELECT 'HB' || i, 'G' || i, 'Bik ' || i, i + 1 FROM n"));
        // Every 30th animal a bull, the sire of the calvings of its owner's cows.
        run(numbers(kAnimals) + QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, CS4, RASA, VRSTA, POL, DATUM, IDM, OTAC, "
                                               "IME_GRLA, TETOVIR_GR, HB, STATUS, JUNICA, FLAG2, HID) "
                                               "SELECT printf('RS%012d', i), printf('%04d', i % 2000), printf('%04d', i / 2000), "
                                               "'Simentalska', 'Tovne', CASE WHEN i % 30 = 0 THEN 'M' ELSE 'Z' END, "
                                               "75000 + i % 900, printf('RS%012d', (i + 7) % 60000), 'HB' || (i % 700), "
                                               "'Grlo ' || i, 'T' || i, 'H' || i, '', 0, 0, printf('H%07d', i % 2000) FROM n"));
        // Two calvings for each animal: i / 2 is the animal and i % 2 picks the calving. For i =
        // 8123 that is animal 4061, day 79300, PARITET 2. ID_BIKA is the animal's number modulo
        // 2000, here 61, an animal of the same owner because owners are dealt out by the same
        // modulo.
        run(numbers(kAnimals * 2) + QStringLiteral("INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, ID_BIKA) "
                                                   "SELECT 'R' || i, printf('RS%012d', i / 2), 79000 + (i % 2) * 300, 1 + i % 2, "
                                                   "printf('RS%012d', (i / 2) % 2000) FROM n"));
        // The order's number 1 is repeated in the raw select, in the raw update and in the fetch
        // at the end of this function.
        run(QStringLiteral("INSERT INTO {IZVNAL} (BROJ, DATUM, OPIS, VRSTA, VRSTAGRLA) "
                           "VALUES (1, 80000, 'Izvodi', 'Izvod', 'Tovne')"));
        // 30 animals for each owner, from 60,000 / 2,000.
        run(numbers(kOwners) + QStringLiteral("INSERT INTO {IZVSTAV} (BROJ, SH_VLASNIKA, NAPOMENA, BROJ_GRLA) "
                                              "SELECT 1, printf('%04d', i), '', 30 FROM n"));
        benchsupport::commitFill(tx);
    }
    // The key is set in the session's own record and the fetch then loads the rest of the row.
    // runOrder is given no order number, so the order to print is chosen here.
    goveda::IZVNAL &order = session->record<goveda::IZVNAL>();
    order.BROJ = 1;
    if (!session->access<goveda::IZVNAL>().fetch(goveda::IZVNAL::Key::PO_BROJU))
        qFatal("no order");
    return *session;
}

// Empties the whole table, so each pass inserts into the same state. Without it, later passes
// would work on a growing table and could not be compared with the first.
void clearSent(data::Session &s)
{
    data::Statement st(s, QStringLiteral("DELETE FROM {EIIZVODKRAVE}"));
    if (!st.exec())
        qFatal("cannot clear the central rows");
}

void BM_OrderPrintAndSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    const QString path = output->filePath(QStringLiteral("order.pdf"));
    // The pointer is dereferenced at once, so the name must be one that extractMember knows.
    const gx::ExtractMember &member = *gx::extractMember(QStringLiteral("IspisIzvodaPoNalogu"));
    for (auto _ : state) {
        gx::OrderRun run = gx::runOrder(s, member, std::nullopt, true);
        // The row count is checked as well as the flag, so that a send of fewer lines cannot pass
        // for a fast one.
        if (!run.sent.sent || run.sent.rows != kAnimals)
            state.SkipWithError(qPrintable(QStringLiteral("send failed: ") + run.sent.error + run.error));
        report::PdfReportWriter pdf;
        pdf.setFileName(path);
        // Gives the controller the writer to print to, so it has to be set before run() is called.
        run.pages->controller->setFixedOutput(&pdf);
        run.pages->controller->setCountsAsRunning(false);
        report::ReportRequest request;
        if (run.pages->controller->run(request) != report::ReportOutcome::Completed)
            state.SkipWithError("print failed");
        // Only the clearing is left out of the time. `run` and `pdf` are destroyed at the end of
        // the pass, after timing has resumed, so their cleanup is counted.
        state.PauseTiming();
        clearSent(s);
        state.ResumeTiming();
    }
}

// The lines of the order: the animal, its sire, dam, owner, place, office, holding and
// last calving, in one statement; a male's last offspring by a second one.
const char *const kRawSelect =
    "SELECT g.IDG, g.IME_GRLA, g.TETOVIR_GR, g.RASA, g.DATUM, g.POL, g.RBNASMOTRI, g.HB, g.DEOGME, g.REGISTAR2, "
    "g.OTAC, b.IME_BIKA, b.KLJUC, g.TM, g.HBMAJKE, d.HB, g.IDM, v.IME, m.NAZIV, s.MATBROJ, v.BPG, g.SH_VLASNIKA, "
    "b.HB_GOO, (SELECT MAX(p.DATUM_T) FROM {Promene} p WHERE p.IDG = g.IDG AND p.DATUM_T >= 1), g.CS4, g.HID, "
    "v.ADRESA, h.HIDADRESA, h.HIDMESTO "
    "FROM {GRLA} g JOIN {IZVSTAV} z ON z.SH_VLASNIKA = g.SH_VLASNIKA AND z.BROJ = 1 "
    "LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
    "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE "
    "LEFT JOIN {GRLA} d ON d.IDG = g.IDM LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID "
    "WHERE g.HB <> '' AND COALESCE(g.JUNICA, 0) = 0 AND COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.FLAG2, 0) = 0 "
    "AND COALESCE(v.NEAKTIVAN, 0) <> 1 AND g.VRSTA = 'Tovne' ORDER BY g.SH_VLASNIKA, g.CS4, g.IDG";

// One grouped pass gives the last calving date for each sire at once; rawReadAndInsert() keeps the
// result in a hash and looks the males up there.
const char *const kRawOffspring = "SELECT p.ID_BIKA, MAX(p.DATUM_T) FROM {Promene} p WHERE p.DATUM_T >= 1 GROUP BY p.ID_BIKA";

// Dates are kept as day numbers in which 4 is 1801-01-01, so (?) - 4 is the number of days to add:
// 79000 becomes 2017-04-14. A null number gives a null date. DOPUNA, DATUMSLANJA and PARITET are
// written in the SQL itself, which leaves 32 bound values for 35 columns.
const char *const kRawInsert =
    "INSERT INTO {EIIZVODKRAVE} (IDOOO, IDROO, IDVLASNIKA, GODINA, DOPUNA, REDBR, IMEGRLA, TETOVIR, HB, DEO, ID, "
    "DATUM_R, BROJ_REG, REDBR_SMOTRA, OTAC_IME, OTAC_HB, MAJKA_TETOVIR, MAJKA_HB, MAJKA_DEO, MAJKA_ID, POL, DATUM_T, "
    "RASA, VLASNIK, MESTO, NAZIV_OOO, DATUMSLANJA, OZNAKA, ID4, KLJUC_BIKA, HID, HIDADRESA, HIDMESTO, "
    "ADRESA, PARITET) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, date(julianday('1801-01-01') + (?) - 4), ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, date(julianday('1801-01-01') + (?) - 4), ?, ?, ?, ?, "
    "date('now'), ?, ?, ?, ?, ?, ?, ?, 0)";

// The same number, name and year that main puts into the settings, so both ways of sending work
// for the same organisation.
const ex::ExtractOrganisation kRawOrganisation{QStringLiteral("0812345"), QStringLiteral("PSS Šabac"), 2025};

// The raw reads and the insert in one transaction; the rows read are left in `rows`.
bool rawReadAndInsert(data::Session &s, QList<QVariantList> &rows)
{
    // Statement is used here only to turn the {Label} names into real table names; the text then
    // runs as a plain query. Being static, the texts are made once, which holds because the
    // process has a single session.
    static const QString select = data::Statement(s, QString::fromLatin1(kRawSelect)).sql();
    static const QString offspring = data::Statement(s, QString::fromLatin1(kRawOffspring)).sql();
    static const QString insert = data::Statement(s, QString::fromLatin1(kRawInsert)).sql();
    static const QString head = data::Statement(s, QStringLiteral("UPDATE {IZVNAL} SET POSLEDNJI_KOD = ?, BROJ_GRLA = ?, "
                                                                  "BROJ_VLASNIKA = ? WHERE BROJ = 1")).sql();
    // One query object serves each step in turn. Running a new statement on it drops the earlier
    // result, so all rows are copied out before the next step begins.
    QSqlQuery q = s.connection().query();
    // From here on `ok` carries the first failure forward: each later statement is reached only
    // while it is still true.
    bool ok = q.exec(select);
    while (ok && q.next()) {
        QVariantList r;
        // The 29 columns of kRawSelect by position. The numbers in r[...] here and in the drawing
        // code depend on that order, so a new column belongs at the end, with this limit raised.
        for (int i = 0; i < 29; ++i)
            r << q.value(i);
        rows << r;
    }
    QHash<QString, int> lastOffspring;
    ok = ok && q.exec(offspring);
    while (ok && q.next())
        lastOffspring.insert(q.value(0).toString(), q.value(1).toInt());
    // The write transaction starts only after both reads are finished, so the write lock is held
    // for the insert and the update alone.
    ok = ok && q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.prepare(insert);
    int n = 0;
    QSet<QString> owners;
    for (QVariantList &r : rows) {
        if (!ok)
            break;
        // For a male the date from the select, his own calvings, is replaced by that of his last
        // offspring. A male missing from the hash gets 0, the default of value().
        if (r[5].toString() == QLatin1String("M"))
            r[23] = lastOffspring.value(r[0].toString());
        // A set, because an owner comes up once for each of its animals but must count once in the
        // order's totals.
        owners.insert(r[21].toString());
        // The order is that of the question marks in kRawInsert, not that of its column list. ++n
        // numbers the lines through the whole order from 1, unlike the printed number, which
        // starts again for each owner.
        const QVariantList values{kRawOrganisation.id, r[19], r[20], kRawOrganisation.year, ++n, r[1], r[2], r[7], r[8],
                                  r[0], r[4], r[9], r[6], r[11], r[22], r[13], r[14], QString(), r[16], r[5], r[23],
                                  r[3], r[17], r[18], kRawOrganisation.name, QStringLiteral("2025-08-01-093000"),
                                  r[24], r[12], r[25], r[27], r[28], r[26]};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        ok = q.exec();
    }
    ok = ok && q.prepare(head);
    q.bindValue(0, QStringLiteral("2025-08-01-093000"));
    q.bindValue(1, n);
    q.bindValue(2, int(owners.size()));
    // COMMIT is reached only if the update of the order succeeded. The comparison with kAnimals
    // comes last, so a wrong number of lines is reported after the commit.
    return ok && q.exec() && q.exec(QStringLiteral("COMMIT")) && n == kAnimals;
}

// The same reads and insert as in BM_RawPrintAndSend without the pages, so the difference between
// the two is the cost of drawing.
void BM_RawReadAndInsert(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        // A new list in each pass, because rawReadAndInsert() appends to what it is given.
        QList<QVariantList> rows;
        if (!rawReadAndInsert(s, rows))
            state.SkipWithError("raw send failed");
        state.PauseTiming();
        clearSent(s);
        state.ResumeTiming();
    }
}

void BM_RawPrintAndSend(benchmark::State &state)
{
    data::Session &s = bigSession();
    const QString path = output->filePath(QStringLiteral("raw.pdf"));
    for (auto _ : state) {
        QList<QVariantList> rows;
        if (!rawReadAndInsert(s, rows))
            state.SkipWithError("raw send failed");
        // The same pages drawn directly: per owner a letterhead and a signature on pages of
        // its own, numbered from 1, the headings and footer on every page, three lines an animal.
        QPdfWriter pdf(path);
        // Page size, orientation and resolution are set before the painter begins, so that they
        // already apply to the first page.
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(300);
        QPainter painter(&pdf);
        painter.setFont(QFont(QStringLiteral("Arial"), 7));
        // Dots per millimetre, about 11.81. It has to match the resolution set above, since the
        // painter itself is not scaled.
        const double mm = 300 / 25.4;
        // Takes millimetres; y is the baseline of the text, not its top edge.
        const auto text = [&](double x, double y, const QString &t) { painter.drawText(QPointF(x * mm, y * mm), t); };
        // `pages` counts through the whole file, while `page` is the printed number and starts
        // again with each owner.
        int pages = 0, page = 0;
        double y = 0;
        const auto newPage = [&] {
            // The first page exists as soon as the painter begins; asking for one there would
            // leave an empty page at the front.
            if (pages++ > 0)
                pdf.newPage();
            ++page;
            static const char *const headings[] = {"Редни", "број", "Име грла/Тетовир број",
                                                   "Број и део у главној матичној евиденцији", "ИД број", "Датум рођења",
                                                   "Бр. регист. телади", "Ред.бр. на смотри", "Отац:ХБ, име",
                                                   "Мајка: тетовир број и ГМЕ број и део", "ИД број мајке", "Пол",
                                                   "Датум последњег", "регистрованог", "потомка", "Раса", "Паритет",
                                                   "ХИД (ИД број газдинства)", "Адреса (улица и број)", "Место"};
            double x = 0;
            // Twenty headings 13 mm apart: the last starts at 19 * 13 = 247, inside the 270 mm
            // box.
            for (const char *h : headings) {
                text(x, 4, QString::fromUtf8(h));
                x += 13;
            }
            painter.drawRect(QRectF(0, 0, 270 * mm, 18 * mm));
            text(0, 195, QStringLiteral("2025-08-01-093000"));
            text(251, 195, QStringLiteral("Strana %1").arg(page));
            // Leaves 2 mm below the 18 mm heading box.
            y = 20;
        };
        QString owner;
        int number = 0;
        // Draws below the owner's last line, so it must run before newPage() moves y back to the
        // top.
        const auto closeOwner = [&] {
            text(209, y + 4, QStringLiteral("Основна одгајивачка организација"));
            painter.drawLine(QPointF(208 * mm, (y + 16) * mm), QPointF(268 * mm, (y + 16) * mm));
            text(208, y + 18, kRawOrganisation.name);
        };
        // Relies on the select being ordered by owner: a change of SH_VLASNIKA is the only sign
        // that a new extract begins. Unsorted rows would split an owner into several extracts.
        // as_const keeps the loop from detaching the list.
        for (const QVariantList &r : std::as_const(rows)) {
            if (r[21].toString() != owner) {
                if (!owner.isEmpty())
                    closeOwner();
                owner = r[21].toString();
                // Set back before newPage(), which adds one and prints the result, so the owner's
                // first page is number 1.
                page = 0;
                number = 0;
                newPage();
                for (const QString &t : {kRawOrganisation.name, QStringLiteral("Adresa"), QStringLiteral("Mesto"),
                                         QStringLiteral("Telefoni")})
                    text(0, y += 4, t);
                // The four letterhead lines have moved y from 20 to 36, and the title and the
                // owner's address are placed back from there: y - 16 is 20, level with the top.
                text(86, y - 8, QStringLiteral("ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ"));
                text(99, y - 2, QStringLiteral("ЗА 30 ГРЛА ТОВНИХ РАСА ГОВЕДА"));
                text(205, y - 16, r[17].toString());
                text(205, y - 12, r[26].toString());
                text(205, y - 8, r[18].toString());
                text(205, y - 4, r[20].toString());
                text(236, y, QStringLiteral("ДАТУМ: 01/08/25"));
                // The first animal of an extract therefore starts at 46.
                y += 10;
            } else if (y > 170) {
                // An animal takes 18 mm. From 46 the first page holds 7 (46 to 154, since 172 is
                // past 170); a following page starts at 20 and holds 9 (20 to 164). The 30 animals
                // of one owner thus need 7 + 9 + 9 + 5, four pages.
                newPage();
            }
            text(0, y + 6, QString::number(++number));
            text(11, y, r[1].toString());
            text(47, y, r[2].toString());
            text(11, y + 6, r[7].toString());
            text(64, y + 6, r[8].toString());
            text(11, y + 12, r[0].toString());
            text(72, y, QString::number(r[4].toInt()));
            text(72, y + 6, r[9].toString());
            text(72, y + 12, QString::number(r[6].toInt()));
            text(100, y, r[22].toString() + QLatin1Char(',') + r[11].toString());
            text(100, y + 6, r[13].toString());
            text(126, y + 6, r[15].toString());
            text(100, y + 12, r[16].toString());
            text(160, y + 6, r[5].toString());
            text(171, y + 6, QString::number(r[23].toInt()));
            text(198, y + 6, r[3].toString());
            text(225, y, r[25].toString());
            text(225, y + 6, r[27].toString());
            text(225, y + 12, r[28].toString());
            // Closes the 18 mm row; the next animal starts on this line.
            painter.drawLine(QPointF(0, (y + 18) * mm), QPointF(270 * mm, (y + 18) * mm));
            y += 18;
        }
        // The loop closes an owner only when the next one appears, so the last one is closed here.
        // With no rows there is no page and nothing to sign.
        if (!owner.isEmpty())
            closeOwner();
        // Ending the painter finishes the PDF, so it has to come before the pause for that work to
        // be timed.
        painter.end();
        state.PauseTiming();
        clearSent(s);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OrderPrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawPrintAndSend)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawReadAndInsert)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, because that is when Qt chooses its platform
    // plugin; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    // These three settings repeat kRawOrganisation and must stay equal to it; otherwise the engine
    // and the raw run would write different values.
    state.setSetting(QStringLiteral("MATICNIBROJ"), QStringLiteral("0812345"));
    state.setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Šabac"));
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    return benchsupport::runBenchmarks(argc, argv, session, output);
}
