// Koze's pedigree certificates: the register's run of many certificates
// ("OvceSve2PDF") over 1,000 does into 1,000 PDF files (each doe with her
// fourteen ancestors registered and named by their identifiers, 10 kid rows
// and 5 lactations, each ancestor with a lactation of her own), through the
// engine (the run's walk and reads, the dispatch by sex and office, the
// ancestor block with its summaries, the kiddings and lactations, the report
// engine and its PDF writer) against the raw work: the same rows read with
// plain prepared queries and the same items drawn with QPainter on
// QPdfWriter. Target: within 2 times.
//
// The SQLite file is built once in the build folder (bench-data-koze-sheets/).

#include "bench/support/keptdata.h"
#include "bench/support/rawsheet.h"

#include "koze/pedigree-sheets/pedigreesheetprocedures.h"
#include "koze/pedigree-sheets/sheetlayouts.h"
#include "koze/pedigree-sheets/sheetruns.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/PJAG.h"

#include "families/flock/certificates/flocksheetruns.h"
#include "common/registry/ancestorpositions.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// These counts shape the fill, and the fill runs only on a fresh file. After a change here the
// kept database still holds the old rows until its folder is deleted, and EngineSheets, which
// compares with kDoes, would then report an error.
constexpr int kDoes = 1000;
constexpr int kKids = 10;
constexpr int kLactations = 5;
// One session serves both benchmarks. sheetSession() creates it at the first call and main()
// releases it.
std::unique_ptr<data::Session> sheets;
// Set only inside sheetSession(), so that must run before a path is built from it.
QString outFolder;

using benchsupport::numbers;

void run(const QString &sql) { benchsupport::run(*sheets, sql); }

// Two counts crossed: n(i) over the goats, k(l) over each one's rows.
QString crossed(int count, int rows)
{
    // Selecting from both n and k gives every pair: crossed(1000, 10) yields 10,000 rows, i from 1
    // to 1000 and l from 1 to 10. Both numbers are filled in here, before a caller appends its
    // INSERT, so the printf patterns there never pass through arg().
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                          "k(l) AS (SELECT 1 UNION ALL SELECT l + 1 FROM k WHERE l < %2) ")
        .arg(count)
        .arg(rows);
}

// Opens the database at the first call and returns the same session afterwards. The order matters:
// folders and data root first, then the session, then the tables, and rows only if the file is
// new.
data::Session &sheetSession()
{
    if (sheets)
        return *sheets;
    const QString name = QStringLiteral("bench-data-koze-sheets");
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // The certificates' files go to the benchmark's own data root.
    qputenv("HERDBOOK_DATA_ROOT", folder.toUtf8());
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("MLIST/KOZE")));
    // The hand-drawn PDFs get a folder of their own, apart from the engine's certificates.
    outFolder = QDir(folder).filePath(QStringLiteral("raw"));
    QDir().mkpath(outFolder);
    bool fresh = false;
    sheets = benchsupport::keptSession(koze::dictionary(), name, &fresh);
    // Opened before the check for a fresh file, because a kept file needs its tables open as well.
    benchsupport::openTables(*sheets, {&koze::Ovce::def(), &koze::PJAG::def(), &koze::KPROIZ::def(), &koze::VLASNICI::def(),
                                       &koze::MESTA::def(), &koze::Sluzbe::def()});
    if (!fresh)
        return *sheets;
    data::Transaction fill(*sheets);
    // One office, one place and one owner, linked by their keys. All goats belong to owner '0001',
    // so RawSheets can bind '0001', '00001' and 1 as constants.
    run(QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, NS_BG) VALUES (1, 'Služba Čačak', 'NS')"));
    run(QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) VALUES ('00001', 'Čačak', 1)"));
    run(QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) VALUES ('0001', 'Petrović Ana', '00001')"));
    // Every doe names her fourteen ancestors by tattoo and identifier; each is registered.
    QStringList columns, values;
    // Three generations: 2 parents, 4 grandparents and 8 great-grandparents make the fourteen.
    const QStringList positions = common::ancestry::positions(1, 3);
    for (const QString &p : positions) {
        // The parents' tattoos have columns with a prefix, while further ancestors use the
        // position itself: O gives TETOVIR_O and O_ID, OM gives OM and OM_ID. Columns and values
        // are appended in the same order, since the INSERT pairs them by place.
        const QString field = p == u"O" ? QStringLiteral("TETOVIR_O") : p == u"M" ? QStringLiteral("TETOVIR_M") : p;
        columns << field << p + QStringLiteral("_ID");
        values << QStringLiteral("'%1-' || i").arg(p) << QStringLiteral("'ID%1-' || i").arg(p);
    }
    // Both lists go in through one arg() call, which fills the two lowest markers, %1 and %2. The
    // %04 and %06 of the printf patterns count as higher markers and stay untouched; a further
    // chained arg() would overwrite them.
    run(numbers(kDoes, 1) + QStringLiteral("INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA, HB, DATUM, %1) "
                                           "SELECT 'K' || printf('%06d', i), 'T' || printf('%04d', i), '0001', 'Ž', "
                                           "'Sanska', 'HB' || i, 80000, %2 FROM n")
                                .arg(columns.join(u", "), values.join(u", ")));
    // The identifiers match those the does name, 'IDO-5' for position O of doe 5. They begin with
    // ID and not K, which keeps the ancestors out of does().
    for (const QString &p : positions) {
        const bool female = common::ancestry::isFemale(p);
        run(numbers(kDoes, 1) + QStringLiteral("INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, HB, DATUM, KLASA, MASA) "
                                               "SELECT 'ID%1-' || i, '%1-' || i, '0001', '%2', 'H%1' || i, 79000, 'I', "
                                               "60.5 FROM n")
                                    .arg(p, female ? QStringLiteral("Ž") : QStringLiteral("M")));
        // Only female ancestors get a lactation, and RawSheets reads milk and litters for the same
        // positions only.
        if (female)
            run(numbers(kDoes, 1) + QStringLiteral("INSERT INTO {KPROIZ} (ID, TETOVIR, SH_VLASNIKA, GODINA, RBLAKT, MLEKA_KG, "
                                                   "MMKG, PROTKG) SELECT 'ID%1-' || i, '%1-' || i, '0001', 2010, 1, 420, "
                                                   "14.5, 13 FROM n")
                                        .arg(p));
    }
    // For l from 1 to 10 the dates run from 80680 to 82300 and the years from 2011 to 2020, with
    // TIP 'J' for odd l and 'B' for even. RECNO joins both counters, as in '123-4', so it is
    // unique.
    run(crossed(kDoes, kKids)
        + QStringLiteral("INSERT INTO {PJAG} (RECNO, IDM, IDO, TETOVIR_M, TETOVIR_O, SH_VLASNIKA, DATUM, GODREG, TIP, POL, "
                         "TEZINA) SELECT i || '-' || l, 'K' || printf('%06d', i), 'IDO-' || i, 'T' || printf('%04d', i), "
                         "'O-' || i, '0001', 80500 + l * 180, 2010 + l, CASE l % 2 WHEN 0 THEN 'B' ELSE 'J' END, 'M', 3.5 "
                         "FROM n, k"));
    // Five lactations a doe, in years 2011 to 2015, with 510 to 550 kg of milk.
    run(crossed(kDoes, kLactations)
        + QStringLiteral("INSERT INTO {KPROIZ} (ID, TETOVIR, SH_VLASNIKA, GODINA, RBLAKT, DATUM, DUZINA_LAK, MLEKA_KG, MMKG, "
                         "PROTKG) SELECT 'K' || printf('%06d', i), 'T' || printf('%04d', i), '0001', 2010 + l, l, "
                         "80600 + l * 365, 240, 500 + l * 10, 17.5, 15 FROM n, k"));
    benchsupport::commitFill(fill);
    return *sheets;
}

QStringList does(data::Session &s)
{
    return benchsupport::readTexts(s, QStringLiteral("SELECT ACS FROM {Ovce} WHERE ACS LIKE 'K%' ORDER BY TETOVIR, ACS"));
}

// The register's run over the does' tattoos, as its window's OK starts it.
void EngineSheets(benchmark::State &state)
{
    // Called before the loop so that building the file is not timed; RawSheets does the same.
    data::Session &s = sheetSession();
    ui::MessageRecorder messages(1);
    for (auto _ : state) {
        // A new window for each iteration, so its construction is part of the measured time.
        flock::FlockSheetRunWindow<koze::KozeTables> window(flock::FlockSheetRun::Register, s, QString(),
                                                              &koze::writeDispatchedSheet);
        // Tattoos are padded to four digits, so text order follows number order and this range
        // takes in every doe.
        window.fromField()->setText(QStringLiteral("T0000"));
        window.toField()->setText(QStringLiteral("T9999"));
        // A run that stops early or skips does must not pass as a fast one, so the count has to
        // match exactly.
        if (!window.start() || window.run().written() != kDoes)
            state.SkipWithError(qPrintable(QStringLiteral("the run did not write every certificate: ")
                                           + window.run().summaryText()));
    }
    state.SetItemsProcessed(state.iterations() * kDoes);
}

// The same rows with plain prepared queries, the same items at the same places.
void RawSheets(benchmark::State &state)
{
    data::Session &s = sheetSession();
    const QStringList ids = does(s);
    const report::ReportDefinition def = koze::doeSheetDefinition(QStringLiteral("MListKozaPDF"));
    const auto name = [&s](const data::TableDef &t) { return s.access(t).sqlName(); };
    const auto prepared = [&s](const QString &sql) {
        QSqlQuery q = s.connection().query();
        q.prepare(sql);
        return q;
    };
    QSqlQuery goat = prepared(QStringLiteral("SELECT * FROM %1 WHERE ACS = ?").arg(name(koze::Ovce::def())));
    QSqlQuery owner = prepared(QStringLiteral("SELECT * FROM %1 WHERE SH_VLASNIKA = ?").arg(name(koze::VLASNICI::def())));
    QSqlQuery place = prepared(QStringLiteral("SELECT * FROM %1 WHERE SH_MESTA = ?").arg(name(koze::MESTA::def())));
    QSqlQuery office = prepared(QStringLiteral("SELECT * FROM %1 WHERE SH_SLUZBE = ?").arg(name(koze::Sluzbe::def())));
    QSqlQuery ancestor = prepared(QStringLiteral("SELECT * FROM %1 WHERE ACS = ?").arg(name(koze::Ovce::def())));
    QSqlQuery milk = prepared(QStringLiteral("SELECT MLEKA_KG, MMKG, PROTKG FROM %1 WHERE ID = ?").arg(name(koze::KPROIZ::def())));
    QSqlQuery litters = prepared(QStringLiteral("SELECT TIP FROM %1 WHERE IDM = ?").arg(name(koze::PJAG::def())));
    QSqlQuery kids = prepared(QStringLiteral("SELECT * FROM %1 WHERE IDM = ? ORDER BY DATUM, RECNO").arg(name(koze::PJAG::def())));
    QSqlQuery lactations =
        prepared(QStringLiteral("SELECT * FROM %1 WHERE ID = ? ORDER BY GODINA, RBLAKT").arg(name(koze::KPROIZ::def())));
    // Steps through all rows of a prepared query and returns the total length of their first
    // column, 0 if there are none. Taking the query by reference lets one prepared statement serve
    // every key.
    const auto readAll = [](QSqlQuery &q, const QVariant &key) {
        q.bindValue(0, key);
        q.exec();
        int n = 0;
        while (q.next())
            n += q.value(0).toString().size();
        return n;
    };
    const QStringList positions = common::ancestry::positions(1, 3);
    for (auto _ : state) {
        for (const QString &id : ids) {
            // Ancestor identifiers carry the plain number: 'K000123' becomes 123, which gives
            // 'IDO-123'.
            const QString i = QString::number(id.mid(1).toInt());
            int sink = readAll(goat, id) + readAll(owner, QStringLiteral("0001")) + readAll(place, QStringLiteral("00001"))
                       + readAll(office, 1);
            for (const QString &p : positions) {
                const QString ancestorId = QStringLiteral("ID%1-%2").arg(p, i);
                sink += readAll(ancestor, ancestorId);
                if (common::ancestry::isFemale(p))
                    sink += readAll(milk, ancestorId) + readAll(litters, ancestorId);
            }
            sink += readAll(milk, id) + readAll(litters, id) + readAll(kids, id) + readAll(lactations, id);
            // Makes the sum count as used, so the compiler cannot drop the work behind it.
            benchmark::DoNotOptimize(sink);
            // One file a doe, such as r_K000123.PDF, with the row counts of the fill for the two
            // repeated bands.
            benchsupport::drawRawSheet(QDir(outFolder).filePath(QStringLiteral("r_%1.PDF").arg(id)), def,
                                       {{QStringLiteral("LAMB"), kKids}, {QStringLiteral("PROD"), kLactations}},
                                       QStringLiteral("OVCE"));
        }
    }
    state.SetItemsProcessed(state.iterations() * ids.size());
}

// A single iteration already covers all the does.
BENCHMARK(EngineSheets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RawSheets)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The application object comes first because the run's window is a widget, and it outlives
// everything the benchmarks create.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::AppState appState;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sheets.reset();   // before the program's state and the application go
    return 0;
}
