// Goveda's breeding service over 1,000,000 animals, 1,500,000 calvings and
// 1,500,000 inseminations, against the same work done directly:
// - BM_BullCheck / BM_RawBullCheck: the bull check's rebuild (the numbers of
//   the sires, calvings and inseminations gathered, the copy of the central
//   list, the central numbers marked) against the same six statements run
//   straight on the connection; target 1.5;
// - BM_BullSheets / BM_RawBullSheets: 2,000 bulls' record sheets written as
//   PDF files through the certificate engine, against the same rows drawn
//   straight with a painter (the same art, the same values at the same
//   places, one file per bull); target 2;
// - BM_MadeUpInseminations / BM_RawMadeUpInseminations: DopisiOsemen over the
//   same file (every organisation, the to-date the file's day), in a
//   transaction rolled back after each run, against its candidates' statement
//   and the prepared insert run straight on the connection; target 1.5;
// - BM_AllInseminationsOpen / BM_RawAllInseminationsOpen: SvaOsemen as it
//   opens over 3,000,000 inseminations (its first page and its count; a file
//   of its own), against the same keyset page and one COUNT(*); target 1.5.
// The files are built once in the build folder (bench-data-goveda/,
// bench-data-goveda-inseminations/).

#include "bench/support/keptdata.h"
#include "goveda/breeding/bullsheet.h"
#include "goveda/breeding/govedabulls.h"
#include "goveda/breeding/inseminations.h"
#include "goveda/breeding/madeupinseminations.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GBIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MAJPOR.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/XXB.h"
#include "platform/core/picture.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlError>
#include <QtSql/QSqlRecord>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// The fill statements in bigSession() and inseminationsFile() repeat this number as the literal
// 1000000 in their modulo terms. Change both together, or the events will name animals that do not
// exist or leave part of the register without any.
constexpr int kAnimals = 1000000;
constexpr int kEvents = 1500000;
constexpr int kSheets = 2000;
// Lies after every date bigSession() fills in: births run from 75000 to 75899, calvings from 79000
// to 81999 and inseminations end near 81750. The made-up inseminations count their days back from
// it.
constexpr qint32 kToday = 82000;

// Empty until bigSession() is first called. It stands at namespace scope so that run() can reach
// it and main can pass it on.
std::unique_ptr<data::Session> session;

// Works on the global session, so bigSession() must have set it first.
void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

using benchsupport::numbers;

// Opens the kept file at the first call and hands back the same session afterwards. The benchmarks
// call it before their timed loop, so opening and filling are not measured. The fill runs only
// when the file is new: a change to the statements below does not reach a file that already
// exists.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda"), &fresh);
    benchsupport::openTables(*session, {&goveda::GRLA::def(), &goveda::Promene::def(), &goveda::Osemen::def(),
                                        &goveda::BIKOVI::def(), &goveda::GBIKOVI::def(), &goveda::MAJPOR::def(),
                                        &goveda::PRIPUST::def(), &goveda::SMOTRAS::def(), &goveda::VLASNICI::def(),
                                        &goveda::MESTA::def()});
    if (fresh) {
        // One transaction around the whole fill, so that SQLite does not commit after each
        // statement and a fill that stops halfway leaves no rows behind.
        data::Transaction tx(*session);
        run(QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV) VALUES ('P1', 'Novi Sad')"));
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                                           "SELECT printf('%05d', i), 'Vlasnik ' || i, 'P1' FROM n"));
        // Sires of 6,000 numbers, a fifth of them unknown centrally; every
        // fiftieth animal a bull with a sire and a dam in the register.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, SH_MESTA, RASA, POL, DATUM, OTAC, IDOTAC, IDM, IME_GRLA, HB, MATBR) "
                "SELECT printf('RS%010d', i), printf('%05d', i % 5000), 'P1', 'SIMENTALAC', "
                "CASE WHEN i % 50 = 0 THEN 'M' ELSE 'Z' END, 75000 + i % 900, 'HB' || (i % 6000), "
                "printf('RS%010d', (i + 13) % 1000000), printf('RS%010d', (i + 7) % 1000000), 'Grlo ' || i, "
                "CASE WHEN i % 3 = 0 THEN 'H' || i ELSE '' END, i FROM n"));
        // 7 has no common factor with 1,000,000, so the first million rows reach each animal once
        // and the other half million give half of them a second calving, on another day. The
        // bull's number carries a long tail on purpose for the 15-character cut in the check:
        // HB1234-DUGA-OZNAKA has 18 characters and becomes HB1234-DUGA-OZN. ID_BIKA is a multiple
        // of 50, the animals filled with POL 'M'.
        run(numbers(kEvents) + QStringLiteral(
                "INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, UPOTREBA, BIK_OS, ID_BIKA, OTT, POL) "
                "SELECT 'R' || i, printf('RS%010d', (i * 7) % 1000000), 79000 + i % 3000, 1 + i % 5, "
                "CASE WHEN i % 2 = 0 THEN 'Tov' ELSE 'Priplod' END, 'HB' || (i % 7000) || '-DUGA-OZNAKA', "
                "printf('RS%010d', (i % 20000) * 50), i % 6, CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Z' END FROM n"));
        // i / 400 is an integer division, so 400 inseminations share a day. The bull numbers run
        // over 8,000 values against 6,000 among the sires, which leaves numbers that only this
        // table brings to the check.
        run(numbers(kEvents) + QStringLiteral(
                "INSERT INTO {Osemen} (IDG, DATUM_O, BIK_OS) "
                "SELECT printf('RS%010d', (i * 11) % 1000000), 78000 + i / 400, 'HB' || (i % 8000) FROM n"));
        // These have the plain form HB123, so the calvings' numbers with their long tail match
        // none of them, while most of the sires' numbers do.
        run(numbers(4800) + QStringLiteral(
                "INSERT INTO {GBIKOVI} (KLJUC, HB, IME_BIKA, RASA) SELECT i + 1, 'HB' || i, 'Bik ' || i, 'ANGUS' FROM n"));
        run(numbers(3000) + QStringLiteral(
                "INSERT INTO {BIKOVI} (HB, IME_BIKA, KLJUC) SELECT 'HB' || i, 'Bik ' || i, i + 1 FROM n"));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    }
    return *session;
}

// Times the rebuild as the program calls it, once per iteration.
void BM_BullCheck(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        bool failed = false;
        // Failures arrive through the callback, which returns nothing, so they are kept in a flag
        // and reported after the call.
        cattle::buildBullCheck(s, goveda::govedaBulls(), cattle::CheckScope::All, kToday,
                               [&](const QString &, const data::Result &) { failed = true; });
        if (failed)
            state.SkipWithError("the rebuild failed");
    }
}

// The same statements, resolved once, run straight on the connection.
void BM_RawBullCheck(benchmark::State &state)
{
    // The raw statements below address both tables by name, so both are opened through the session
    // before their names are taken.
    data::Session &s = bigSession();
    (void)s.access(goveda::bullCheckTable()).open();
    (void)s.access(goveda::centralCopyTable()).open();
    const QString check = s.access(goveda::bullCheckTable()).sqlName();
    const QString copy = s.access(goveda::centralCopyTable()).sqlName();
    // Builds one gathering insert. NOT EXISTS skips a number that an earlier source already
    // brought, so its count stays that of the first source. HB5 is the sire of 167 animals and
    // keeps 167, although Osemen has it too; HB7000 is no animal's sire and enters from Osemen
    // with 187. The three-argument arg() replaces all the places in one pass, so a % inside a
    // value would not be taken for a place.
    auto gather = [&](const QString &value, const QString &table) {
        return QStringLiteral("INSERT INTO %1 (UNETO, TREBA, BROJ_PONAVLJANJA, KLJUC) SELECT s.v, '', COUNT(*), 0 "
                              "FROM (SELECT %2 AS v FROM %3) s WHERE NOT EXISTS (SELECT 1 FROM %1 x WHERE x.UNETO = s.v) "
                              "GROUP BY s.v")
            .arg(check, value, table);
    };
    const data::Dialect &d = s.dialect();
    // The first 15 characters, then the trim, so that blanks left at the end by the cut go too;
    // NULL becomes an empty string and is gathered as a value of its own.
    const QString wide = QStringLiteral("COALESCE(%1, '')").arg(
        d.rightTrim(d.substring(QStringLiteral("BIK_OS"), QStringLiteral("1"), QStringLiteral("15"))));
    // The same column list serves the INSERT and the SELECT, so the values pair up by name,
    // whatever order the two tables hold their columns in.
    QStringList columns;
    for (int i = 0; i < goveda::GBIKOVI::def().fieldCount; ++i)
        columns << QString::fromLatin1(goveda::GBIKOVI::def().fields[i].column);
    // The order matters. The check is emptied first, because gather() passes over numbers already
    // there, and the copy is filled before the UPDATE reads it. MIN gives a single value when a
    // number stands in the central list twice, and WHERE EXISTS leaves TREBA empty, not NULL, for
    // a number without a match.
    const QStringList statements{
        QStringLiteral("DELETE FROM ") + check,
        data::Statement(s, gather(QStringLiteral("COALESCE(OTAC, '')"), QStringLiteral("{GRLA}"))).sql(),
        data::Statement(s, gather(wide, QStringLiteral("{Promene}"))).sql(),
        data::Statement(s, gather(wide, QStringLiteral("{Osemen}"))).sql(),
        QStringLiteral("DELETE FROM ") + copy,
        data::Statement(s, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM {GBIKOVI}").arg(copy, columns.join(u", "))).sql(),
        QStringLiteral("UPDATE %1 SET TREBA = (SELECT MIN(c.HB) FROM %2 c WHERE UNETO = c.HB) "
                       "WHERE EXISTS (SELECT 1 FROM %2 c WHERE UNETO = c.HB)").arg(check, copy)};
    for (auto _ : state) {
        QSqlQuery q = s.connection().query();
        for (const QString &sql : statements)
            if (!q.exec(sql))
                state.SkipWithError(qPrintable(q.lastError().text()));
    }
}

// Both sheet benchmarks take their bulls from here. The identifiers are zero-padded, so ordering
// them as text orders them by number and the same 2,000 bulls come out every time. A read error
// ends the program, as a shorter list would make the two times incomparable.
QList<goveda::GRLA> sheetBulls(data::Session &s)
{
    QList<goveda::GRLA> out;
    data::Statement st(s, QStringLiteral("SELECT * FROM {GRLA} WHERE POL = 'M' ORDER BY IDG LIMIT %1").arg(kSheets));
    if (!st.exec())
        qFatal("cannot read the bulls");
    while (st.next()) {
        goveda::GRLA g;
        if (!st.readInto(g))
            qFatal("cannot read a bull");
        out.append(g);
    }
    return out;
}

void BM_BullSheets(benchmark::State &state)
{
    data::Session &s = bigSession();
    const QList<goveda::GRLA> bulls = sheetBulls(s);
    QTemporaryDir dir;
    // Set before bullSheetFolder() is asked for its path. The variable stays set for the rest of
    // the process, while the temporary folder goes when this function returns.
    qputenv("HERDBOOK_DATA_ROOT", dir.path().toUtf8());
    QDir().mkpath(goveda::bullSheetFolder());
    for (auto _ : state) {
        for (const goveda::GRLA &g : bulls) {
            QString path, error;
            if (!goveda::writeBullSheetPdf(s, g, QStringLiteral("Novi Sad"), QStringLiteral("Vlasnik"), nullptr, nullptr,
                                           &path, &error))
                state.SkipWithError(qPrintable(error));
        }
    }
}

// The same rows and the same art drawn straight with a painter, one file per bull.
void drawItems(QPainter &p, const QList<report::Item> &items, const report::Row &row, QPointF origin)
{
    // Dots per millimetre at 1200 dots an inch, about 47.24, so a place 6 mm from the edge falls
    // at dot 283. It must agree with the resolution set on the writer in BM_RawBullSheets.
    const double k = 1200 / 25.4;
    // A text item prints its own words and a field item the row's value of that name, through its
    // picture if it has one. An item of another kind leaves the text empty and is passed over
    // below.
    for (const report::Item &item : items) {
        QString text;
        if (item.kind == report::ItemKind::Text)
            text = item.textOrField;
        else if (item.kind == report::ItemKind::Field)
            text = item.picture.isEmpty() ? row.value(item.textOrField).toString()
                                          : core::Picture::cached(item.picture).format(row.value(item.textOrField));
        if (text.trimmed().isEmpty())
            continue;
        // The size is in points, which Qt converts by the writer's resolution, so it is not
        // multiplied by k.
        QFont font(item.font_.family);
        font.setPointSizeF(item.font_.points);
        font.setBold(item.font_.bold);
        p.setFont(font);
        // Only the item's left and top count. The huge rectangle keeps Qt from clipping a text
        // that is longer than its item.
        p.drawText(QRectF((origin.x() + item.rect.x()) * k, (origin.y() + item.rect.y()) * k, 100000, 100000),
                   Qt::AlignLeft | Qt::AlignTop, text);
    }
}

// The art draws in millimetres, so the painter is scaled for it. Restoring afterwards matters:
// drawItems multiplies by the same factor itself, and a scale left in place would be applied
// twice.
void drawArt(QPainter &p, const report::DrawFunction &art, const QRectF &area)
{
    const double k = 1200 / 25.4;
    p.save();
    p.scale(k, k);
    art(p, area);
    p.restore();
}

void BM_RawBullSheets(benchmark::State &state)
{
    data::Session &s = bigSession();
    const QList<goveda::GRLA> bulls = sheetBulls(s);
    const common::CertificateForm form = goveda::bullSheetForm();
    QTemporaryDir dir;
    for (auto _ : state) {
        // Starts again at each iteration, so a further run would write over the same file names.
        int n = 0;
        for (const goveda::GRLA &g : bulls) {
            const report::Row row = goveda::assembleBullSheet(s, g, {.today = kToday, .showScores = true});
            QPdfWriter writer(dir.filePath(QStringLiteral("sheet%1.pdf").arg(++n)));
            // Resolution and layout are set before the painter opens on the writer, so that the
            // first page already has them. With zero margins the coordinates count from the edge
            // of the paper.
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
            QPainter p(&writer);
            drawArt(p, form.frontArt, QRectF(6, 3, 275, form.frontHeight));
            drawItems(p, form.front, row, QPointF(6, 3));
            writer.newPage();
            // The back's art has its own area, but its items are placed from the same origin as on
            // the front, 6 and 3 mm.
            drawArt(p, form.backArt, QRectF(12, 6, 270, 190));
            drawItems(p, form.back, row, QPointF(6, 3));
            // Closes the PDF, so finishing the file is part of the measured time.
            p.end();
        }
    }
}

// ---- DopisiOsemen ----

int middleDay(int low, int high) { return (low + high) / 2; }

// The file's animals as the program writes them: no heifer marked 0, not left empty.
data::Session &madeUpFile()
{
    data::Session &s = bigSession();
    // Runs once in the process, and only after bigSession() has set the session that run() uses.
    // The fill gives JUNICA no value, and a NULL would fail the raw statement's g.JUNICA = 0. The
    // change stays in the kept file, so a later process finds nothing left to update.
    static const bool done = [] {
        run(QStringLiteral("UPDATE {GRLA} SET JUNICA = 0 WHERE JUNICA IS NULL"));
        return true;
    }();
    (void)done;
    return s;
}

void BM_MadeUpInseminations(benchmark::State &state)
{
    data::Session &s = madeUpFile();
    for (auto _ : state) {
        // Each iteration writes inside its own transaction and takes it back. If the rows stayed,
        // the next run would find an insemination after each calving and have nothing to write.
        if (!s.begin())
            state.SkipWithError("no transaction");
        const goveda::MadeUpInseminations out = goveda::writeMadeUpInseminations(s, 99, kToday, middleDay);
        (void)s.rollback();
        // A run that writes nothing would give a fine time for no work, so it counts as failed.
        if (!out.result || out.written == 0)
            state.SkipWithError("the run failed or wrote nothing");
        // Reported beside the time, so that the count can be compared with the raw benchmark's.
        state.counters["written"] = out.written;
    }
}

// The candidates' statement read whole, then one prepared insert per insemination.
void BM_RawMadeUpInseminations(benchmark::State &state)
{
    data::Session &s = madeUpFile();
    // Takes each animal's latest calving up to the day, and only then asks whether it is more than
    // 84 days old. An animal that calved on 81950 is left out at 50 days, even if an older calving
    // would pass. Both question marks take kToday. The order by IDG is needed below, where rows of
    // one animal are expected next to each other.
    const QString candidates = data::Statement(s, QStringLiteral(
        "SELECT g.IDG, p.DATUM_T, p.BIK_OS FROM {GRLA} g JOIN {Promene} p ON p.IDG = g.IDG "
        "WHERE g.JUNICA = 0 AND COALESCE(g.STATUS, '') <> 'I' "
        "AND p.DATUM_T = (SELECT MAX(c.DATUM_T) FROM {Promene} c WHERE c.IDG = g.IDG AND c.DATUM_T <> 0 "
        "AND c.DATUM_T <= ?) AND ? - p.DATUM_T > 84 AND COALESCE(p.BIK_OS, '') <> '' "
        "AND NOT EXISTS (SELECT 1 FROM {Osemen} o WHERE o.IDG = g.IDG AND o.DATUM_O >= p.DATUM_T) "
        "ORDER BY g.IDG, p.BIK_OS")).sql();
    // The four question marks are bound by position: animal, bull, day, finding.
    const QString insert = data::Statement(s, QStringLiteral(
        "INSERT INTO {Osemen} (IDG, BIK_OS, DATUM_O, DATUM_K, NALAZ, BRPOTVRDE, NAZIVIZVODJACA, IMELICA, BROJVO, "
        "DATUMPTELENJA, PARITET) VALUES (?, ?, ?, 0, ?, '', '', '', 0, 0, 0)")).sql();
    for (auto _ : state) {
        if (!s.begin())
            state.SkipWithError("no transaction");
        QSqlQuery read = s.connection().query();
        read.prepare(candidates);
        read.addBindValue(kToday);
        read.addBindValue(kToday);
        if (!read.exec())
            state.SkipWithError(qPrintable(read.lastError().text()));
        struct Cow { QString idg; int calving; QString bull; };
        // The candidates are gathered in full before the first insert, because their statement
        // also reads Osemen, the table being written.
        std::vector<Cow> cows;
        while (read.next()) {
            Cow c{read.value(0).toString(), read.value(1).toInt(), read.value(2).toString()};
            // Several calvings of one animal on the same day give several rows. The last one
            // replaces those before it, which by the statement's order is the one with the highest
            // bull number.
            if (!cows.empty() && cows.back().idg == c.idg)
                cows.back() = c;
            else
                cows.push_back(c);
        }
        read.finish();
        QSqlQuery write = s.connection().query();
        write.prepare(insert);
        int written = 0;
        for (const Cow &c : cows) {
            // At least 85, since the statement lets through only calvings more than 84 days old.
            const int days = kToday - c.calving;
            QList<QPair<int, QString>> rows;
            // Under 135 days there is one insemination, and the limit by days keeps it from
            // falling after today: a calving on 81900 is 100 days old and gets day 81992. From 135
            // days there are two, the first marked "-." and the second ".": a calving on 81800 is
            // 200 days old and gets 81902 and 81967.
            if (days < 135)
                rows.append({c.calving + middleDay(84, std::min(days, 120)), QStringLiteral(".")});
            else
                rows.append({c.calving + middleDay(84, 120), QStringLiteral("-.")}),
                    rows.append({c.calving + middleDay(135, days), QStringLiteral(".")});
            for (const auto &[day, finding] : rows) {
                write.bindValue(0, c.idg);
                write.bindValue(1, c.bull);
                write.bindValue(2, day);
                write.bindValue(3, finding);
                if (!write.exec())
                    state.SkipWithError(qPrintable(write.lastError().text()));
                ++written;
            }
        }
        (void)s.rollback();
        if (written == 0)
            state.SkipWithError("nothing written");
        state.counters["written"] = written;
    }
}

// ---- SvaOsemen ----

constexpr int kAllInseminations = 3000000;
constexpr int kPage = 100;   // what the list reads at a time

// Kept apart from session, as it belongs to the second file with its own fill.
std::unique_ptr<data::Session> inseminationSession;

// The order is fixed: place 0 to 5 in this array is the alias t0 to t5 in the raw statement, and
// also the index into its list of table names.
const data::TableDef *const kAllTables[] = {&goveda::Osemen::def(), &goveda::BIKOVI::def(), &goveda::GRLA::def(),
                                            &goveda::VLASNICI::def(), &goveda::MESTA::def(), &goveda::Sluzbe::def()};

// 3,000,000 inseminations of 1,000,000 animals of 5,000 owners in 50 places of 5 organisations, 3,000 bulls.
data::Session &inseminationsFile()
{
    if (inseminationSession)
        return *inseminationSession;
    bool fresh = false;
    inseminationSession =
        benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-inseminations"), &fresh);
    data::Session &s = *inseminationSession;
    benchsupport::openTables(s, kAllTables);
    if (fresh) {
        // A counterpart of run() for this file, since run() goes to the other session. The message
        // shows the first 60 characters of the statement that failed.
        auto fill = [&s](const QString &sql) {
            data::Statement st(s, sql);
            if (data::Result r = st.exec(); !r)
                qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
        };
        data::Transaction tx(s);
        fill(numbers(5) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i + 1, 'Sluzba ' || i FROM n"));
        fill(numbers(50) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                          "SELECT printf('P%02d', i), 'Mesto ' || i, 1 + i % 5 FROM n"));
        fill(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                                            "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('P%02d', i % 50) FROM n"));
        fill(numbers(kAnimals) + QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, IME_GRLA, POL) "
                                                "SELECT printf('RS%010d', i), printf('%05d', i % 5000), 'Grlo ' || i, 'Z' FROM n"));
        // i / 1000000 is an integer division, so the rows fall into three rounds of one
        // insemination per animal, 400 days apart at their start and less than 300 long, which
        // never overlap. Row 2000005 gives animal RS0000000005 on day 70000 + 800 + 205 = 71005,
        // with bull HB5. A quarter of the 4,000 bull numbers have no row in BIKOVI, which holds
        // 3,000.
        fill(numbers(kAllInseminations) + QStringLiteral(
                 "INSERT INTO {Osemen} (IDG, DATUM_O, BIK_OS, NALAZ) "
                 "SELECT printf('RS%010d', i % 1000000), 70000 + i / 1000000 * 400 + i % 300, 'HB' || (i % 4000), "
                 "CASE WHEN i % 3 = 0 THEN '+' ELSE '' END FROM n"));
        fill(numbers(3000) + QStringLiteral("INSERT INTO {BIKOVI} (HB, IME_BIKA, KLJUC) SELECT 'HB' || i, 'Bik ' || i, i + 1 FROM n"));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
        // Comes after the commit, when the tables are full, so that SQLite's planner works from
        // their real sizes. The statistics are stored in the file and need no renewal at later
        // runs.
        fill(QStringLiteral("ANALYZE"));
    }
    return s;
}

void BM_AllInseminationsOpen(benchmark::State &state)
{
    data::Session &s = inseminationsFile();
    // Built once, outside the timed loop; the view itself is made and destroyed in each iteration
    // and so is measured.
    static const ui::ListDeclaration declaration = goveda::allInseminationsDeclaration();
    for (auto _ : state) {
        ui::RecordListView list(s, declaration);
        // The total must be exactly the number filled in, which also shows that the joins neither
        // drop nor repeat an insemination.
        if (!list.open() || list.rowCount() == 0 || list.totalRows() != kAllInseminations)
            state.SkipWithError("open failed");
    }
}

// The same joins and columns, the first page in the identifier's order, and one COUNT(*).
void BM_RawAllInseminationsOpen(benchmark::State &state)
{
    data::Session &s = inseminationsFile();
    QStringList names, columns;
    for (const data::TableDef *def : kAllTables)
        names << s.access(*def).sqlName();
    // Memo and blob columns are left out. Each column carries its table's alias, because names
    // such as IDG and SH_MESTA occur in more than one of the tables.
    for (int t = 0; t < 6; ++t)
        for (int f = 0; f < kAllTables[t]->fieldCount; ++f)
            if (kAllTables[t]->fields[f].type != data::FieldType::Memo && kAllTables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(kAllTables[t]->fields[f].column));
    // LEFT JOIN keeps an insemination whose bull is unknown, such as HB3500. Owner, place and
    // organisation hang on one another in a chain, so without the animal the three after it are
    // empty too.
    const QString from = QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.HB = t0.BIK_OS LEFT JOIN %3 t2 ON t2.IDG = t0.IDG "
                                        "LEFT JOIN %4 t3 ON t3.SH_VLASNIKA = t2.SH_VLASNIKA "
                                        "LEFT JOIN %5 t4 ON t4.SH_MESTA = t3.SH_MESTA "
                                        "LEFT JOIN %6 t5 ON t5.SH_SLUZBE = t4.SH_SLUZBE")
                             .arg(names[0], names[1], names[2], names[3], names[4], names[5]);
    // HB_SR is a collation of the session's connection, not one built into SQLite, so this text
    // runs only on a connection that has it.
    const QString page = QStringLiteral("SELECT ") + columns.join(QLatin1String(", ")) + from +
                         QStringLiteral(" ORDER BY t0.IDG COLLATE HB_SR, t0.DATUM_O LIMIT %1").arg(kPage);
    const QString count = QStringLiteral("SELECT COUNT(*)") + from;
    for (auto _ : state) {
        QSqlQuery q = s.connection().query();
        if (!q.exec(page))
            state.SkipWithError(qPrintable(q.lastError().text()));
        const int n = q.record().count();
        // Every value is copied out of the query, so the raw side also ends with the whole page in
        // memory.
        std::vector<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < n; ++c)
                row << q.value(c);
            rows.push_back(std::move(row));
        }
        // Releases the page's statement before the same query object runs the count.
        q.finish();
        if (!q.exec(count) || !q.next() || q.value(0).toLongLong() != kAllInseminations)
            state.SkipWithError("count failed");
        // Uses the result, so that the compiler cannot drop the building of the rows.
        benchmark::DoNotOptimize(rows.size());
    }
}

BENCHMARK(BM_BullCheck)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawBullCheck)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BullSheets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawBullSheets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MadeUpInseminations)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawMadeUpInseminations)->Unit(benchmark::kMillisecond)->Iterations(3);
// No fixed number of iterations here: the library chooses it from the measured time, unlike the
// heavy runs above.
BENCHMARK(BM_AllInseminationsOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAllInseminationsOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform when it is constructed. A value
    // already set from outside is kept, so the benchmarks can also run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState appState;
    // Both pointers are still null at this call. Each file is opened by the first benchmark that
    // needs it, so a filter that selects one group leaves the other file alone.
    return benchsupport::runBenchmarks(argc, argv, session, inseminationSession);
}
