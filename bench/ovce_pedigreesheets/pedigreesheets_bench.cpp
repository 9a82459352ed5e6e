// Ovce's pedigree sheets: a run of 1,000 ewe sheets into 1,000 PDF files
// (each ewe with her three generations registered, 20 lambing rows and a
// production row), through the engine (the sheep read again, its breeder, the
// ancestor block with its register lookups and computed fertility and wool,
// the lambings and production, the report engine and its PDF writer) against
// the raw work: the same rows read with plain prepared queries and the same
// items drawn with QPainter on QPdfWriter (bench/support/rawsheet.h). Target:
// within 2 times.
//
// The SQLite file is built once in the build folder (bench-data-ovce-sheets/).

#include "bench/support/keptdata.h"
#include "bench/support/rawsheet.h"

#include "ovce/pedigree-sheets/sheets.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/PODPOR_O.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/registry/ancestorpositions.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

// Times two ways of turning the same ewe records into PDF sheets and reports each as a rate per
// sheet. Both benchmarks go through sheetSession, which opens one shared session on a SQLite
// folder beside the program, fills the tables if the database file was not there yet, and sets the
// PDF folder. They then walk the same sorted list of ewes: one prints them through the engine, the
// other runs prepared queries and draws the items itself. Setup comes before the timed loops. The
// application object must exist first, since the folder's path is asked from it.
constexpr int kEwes = 1000;
constexpr int kLambs = 20;
std::unique_ptr<data::Session> sheets;
QString outFolder;

// Serves both as the tables to open and as the names run can replace, so a table left out here
// would keep its {NAME} in the SQL and the fill would stop there.
const QList<const data::TableDef *> &tables()
{
    static const QList<const data::TableDef *> t{&ovce::Ovce::def(),     &ovce::PJAG::def(),  &ovce::OPROIZ::def(),
                                                 &ovce::PODPOR_O::def(), &ovce::VLASNICI::def(), &ovce::MESTA::def()};
    return t;
}

// Takes the statement by value because it edits it: {label} becomes the table's name in this
// session. A failed statement ends the program, so the later steps of the fill can count on the
// earlier ones.
void run(data::Session &session, QString sql)
{
    for (const data::TableDef *t : tables())
        sql.replace(u'{' + QString::fromLatin1(t->label) + u'}', session.access(*t).sqlName());
    if (!session.connection().exec(sql))
        qFatal("cannot fill the benchmark tables: %s", qPrintable(sql));
}

data::Session &sheetSession()
{
    if (sheets)
        return *sheets;
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-ovce-sheets"));
    QDir().mkpath(folder);
    // The sheets' files go to the benchmark's own data root.
    qputenv("HERDBOOK_DATA_ROOT", folder.toUtf8());
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("MLIST/OVCE")));
    // Asked before the session opens its tables, because afterwards the file's presence would no
    // longer tell a first run from a later one.
    const bool made = !QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    sheets = std::make_unique<data::Session>(ovce::dictionary(), s);
    for (const data::TableDef *t : tables())
        if (!sheets->access(*t).open())
            qFatal("cannot open the benchmark tables");
    outFolder = QDir(folder).filePath(QStringLiteral("pdf"));
    QDir().mkpath(outFolder);
    if (made) {
        data::Session &c = *sheets;
        // One transaction holds the whole fill, so its 36,002 rows (2 names, 1,000 ewes, 14,000
        // ancestors, 20,000 lambs, 1,000 productions) are committed together.
        run(c, QStringLiteral("BEGIN IMMEDIATE"));
        run(c, QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) VALUES ('00001', 'Šid', 1)"));
        run(c, QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) VALUES ('0001', 'Petrović Ana', '00001')"));
        // Every ewe E... names her fourteen ancestors by tattoo; each ancestor is registered under her owner.
        QStringList columns, values;
        // Generations 1 to 3 give 2 + 4 + 8 = 14 positions, and a position's name is as long as
        // its generation is far.
        const QStringList positions = common::ancestry::positions(1, 3);
        for (const QString &p : positions) {
            // Columns and values grow in step and must stay in the same order. For ewe 7, position
            // O fills TETOVIR_O with 'O-7' and O_ID with 'IDO-7'; further back the position itself
            // is the tattoo's column name.
            const QString field = p == u"O" ? QStringLiteral("TETOVIR_O") : p == u"M" ? QStringLiteral("TETOVIR_M") : p;
            columns << field << p + QStringLiteral("_ID");
            values << QStringLiteral("'%1-' || i").arg(p) << QStringLiteral("'ID%1-' || i").arg(p);
        }
        // QString::arg fills the lowest-numbered markers first, and here the arguments run out at
        // %3, so printf's %06d is left for SQLite.
        run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA, HB, DATUM, %2) "
                              "SELECT 'E' || printf('%06d', i), 'T' || i, '0001', 'Ž', 'Virtemberg', 'HB' || i, 80000, %3 FROM n")
                   .arg(kEwes)
                   .arg(columns.join(u", "), values.join(u", ")));
        // Identifier and tattoo repeat what the ewe's row names, so the lookups find them:
        // position OM of ewe 7 becomes 'IDOM-7' with tattoo 'OM-7'. The third generation gets a
        // wool of 0, the nearer two 3.5.
        for (const QString &p : positions)
            run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                  "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, HB, DATUM, KLASA, MASA, VUNA) "
                                  "SELECT 'ID%2-' || i, '%2-' || i, '0001', '%3', 'H%2' || i, 79000, 'I', 70.5, %4 FROM n")
                       .arg(kEwes)
                       .arg(p, common::ancestry::isFemale(p) ? QStringLiteral("Ž") : QStringLiteral("M"),
                            p.size() == 3 ? QStringLiteral("0") : QStringLiteral("3.5")));
        // Joining n and k without a condition pairs each ewe with each lamb number. Ewe 7's lamb 3
        // gets RECNO '7-3', date 80500 + 540 = 81040 and TIP 'J'; over the 20 lambs the two types
        // come ten times each.
        run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                              "k(l) AS (SELECT 1 UNION ALL SELECT l + 1 FROM k WHERE l < %2) "
                              "INSERT INTO {PJAG} (RECNO, IDM, TETOVIR_M, SH_VLASNIKA, DATUM, GODREG, TIP, POL, TEZINA, TETOVIR_O) "
                              "SELECT i || '-' || l, 'E' || printf('%06d', i), 'T' || i, '0001', 80500 + l * 180, 2010 + l, "
                              "CASE l % 2 WHEN 0 THEN 'B' ELSE 'J' END, 'M', 4.5, 'O-' || i FROM n, k")
                   .arg(kEwes)
                   .arg(kLambs));
        run(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO {OPROIZ} (ACS, TETOVIR, SH_VLASNIKA, GODINA, DATUM, SVEGA) "
                              "SELECT 'E' || printf('%06d', i), 'T' || i, '0001', 2015, 80900, 4.2 FROM n")
                   .arg(kEwes));
        run(c, QStringLiteral("COMMIT"));
    }
    return *sheets;
}

// Ancestors' identifiers begin with ID, so the E pattern keeps them out and leaves 1,000 of the
// 15,000 sheep. The zero-padded numbers make the text order the numeric order.
QStringList ewes(data::Session &s)
{
    return benchsupport::readTexts(s, QStringLiteral("SELECT ACS FROM {Ovce} WHERE ACS LIKE 'E%' ORDER BY ACS"));
}

void EngineSheets(benchmark::State &state)
{
    data::Session &s = sheetSession();
    const QStringList ids = ewes(s);
    // The owner's and place's records are set once to the names the fill stored, as the ewes all
    // share that owner; inside the loop only the ewe's identifier changes.
    s.record<ovce::VLASNICI>().IME = QStringLiteral("Petrović Ana");
    s.record<ovce::MESTA>().NAZIV = QStringLiteral("Šid");
    for (auto _ : state) {
        for (const QString &id : ids) {
            s.record<ovce::Ovce>().ACS = id;
            common::StopRequest stop;
            // A failed sheet marks the benchmark as failed with the engine's message, but the loop
            // over the ewes still goes on to the next one.
            QString error;
            if (ovce::printSheepSheet(s, ovce::SheetKind::Ewe, common::SheetOutput::Pdf, &stop, nullptr, &error)
                != ui::ResponseCode::Completed)
                state.SkipWithError(qPrintable(QStringLiteral("a sheet was not written: ") + error));
        }
    }
    state.SetItemsProcessed(state.iterations() * ids.size());
}

// The same rows with plain prepared queries, the same items at the same places.
void RawSheets(benchmark::State &state)
{
    data::Session &s = sheetSession();
    const QStringList ids = ewes(s);
    const report::ReportDefinition def = ovce::eweSheetDefinition(QStringLiteral("MlistOvca2PDF"), ovce::EweHead::FirstPdf);
    const auto name = [&s](const data::TableDef &t) { return s.access(t).sqlName(); };
    // Prepared once, ahead of the timed loop, so that the loop pays only for binding, running and
    // reading.
    QSqlQuery sheep = s.connection().query(), ancestor = s.connection().query(), litters = s.connection().query(),
              wool = s.connection().query(), lambs = s.connection().query(), production = s.connection().query();
    sheep.prepare(QStringLiteral("SELECT * FROM %1 WHERE ACS = ?").arg(name(ovce::Ovce::def())));
    ancestor.prepare(QStringLiteral("SELECT * FROM %1 WHERE SH_VLASNIKA = ? AND TETOVIR = ? ORDER BY SH_VLASNIKA, TETOVIR, ACS")
                         .arg(name(ovce::Ovce::def())));
    litters.prepare(QStringLiteral("SELECT TIP FROM %1 WHERE SH_VLASNIKA = ? AND TETOVIR_M = ?").arg(name(ovce::PJAG::def())));
    wool.prepare(QStringLiteral("SELECT SVEGA FROM %1 WHERE SH_VLASNIKA = ? AND TETOVIR = ?").arg(name(ovce::OPROIZ::def())));
    lambs.prepare(QStringLiteral("SELECT * FROM %1 WHERE IDM = ? ORDER BY DATUM, RECNO").arg(name(ovce::PJAG::def())));
    production.prepare(QStringLiteral("SELECT * FROM %1 WHERE ACS = ? ORDER BY GODINA, DATUM").arg(name(ovce::OPROIZ::def())));
    // Binds the keys by position, steps through the whole result and returns the summed length of
    // the first column, which gives the reading a visible use. A query without rows returns 0.
    const auto readAll = [](QSqlQuery &q, const QVariantList &keys) {
        for (int i = 0; i < keys.size(); ++i)
            q.bindValue(i, keys[i]);
        q.exec();
        int n = 0;
        while (q.next())
            n += q.value(0).toString().size();
        return n;
    };
    const QStringList positions = common::ancestry::positions(1, 3);
    for (auto _ : state) {
        for (const QString &id : ids) {
            // Gets back the number the fill built the tattoos from: 'E000007' gives "7", so
            // position O is looked up as 'O-7'. Without the conversion the leading zeros would
            // miss the rows.
            const QString i = id.mid(1).toInt() ? QString::number(id.mid(1).toInt()) : QString();
            int sink = readAll(sheep, {id});
            for (const QString &p : positions) {
                sink += readAll(ancestor, {QStringLiteral("0001"), p + u'-' + i});
                sink += readAll(litters, {QStringLiteral("0001"), p + u'-' + i});
                // Only the two nearer generations are asked for wool, 6 of the 14 positions, which
                // makes 1 + 14 + 14 + 6 + 2 = 37 queries a ewe.
                if (p.size() < 3)
                    sink += readAll(wool, {QStringLiteral("0001"), p + u'-' + i});
            }
            sink += readAll(lambs, {id}) + readAll(production, {id});
            // Keeps the compiler from dropping the reads as unused work.
            benchmark::DoNotOptimize(sink);
            // The raw files carry the ewe's identifier after r_, such as r_E000007.PDF, and the
            // LAMB band is drawn with the number of lambs the fill gave each ewe.
            benchsupport::drawRawSheet(QDir(outFolder).filePath(QStringLiteral("r_%1.PDF").arg(id)), def,
                                       {{QStringLiteral("LAMB"), kLambs}}, QStringLiteral("Ovce"));
        }
    }
    state.SetItemsProcessed(state.iterations() * ids.size());
}

// One iteration already covers the 1,000 sheets, so the time shown is for the whole run and the
// item rate is the figure for one sheet.
BENCHMARK(EngineSheets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RawSheets)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Made before the benchmarks run, since the data folder's path and the drawing of text both
    // need it.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
