// Ovce's lambing register over 1,000,000 lambings of 100,000 ewes, against
// the raw engine on the same SQLite file:
// - BM_ListOpen / BM_RawOpen: BrowseJagnjenja's first page (its own
//   declaration: three tables joined, the dams "..." left out, by lambing day);
// - BM_ListLocate / BM_RawLocate: the locator on a lambing day;
// - BM_Save / BM_RawSave: a lamb saved with its checks (the dam's plans, her
//   previous lambing, another row with the identifier, the sire, a new
//   record number) and its save (the identifier again, the dam's last
//   lambing, the row), against the same reads and writes as raw statements.
// Targets: the list within 1.5 times the raw page, the save within 2 times.
// The file is built once in the build folder (bench-data-ovce-lambings/).

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawrows.h"
#include "families/flock/calvings/flockbirthlists.h"
#include "families/flock/calvings/flockbirthsave.h"
#include "ovce/lambing-register/lambingprofile.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

// Ten lambings a ewe. The fill's SQL spells the 100,000 ewes out as a literal, so a change here
// has to be made there too.
constexpr int kLambings = 1000000;
constexpr int kEwes = 100000;
constexpr int kPage = 100;

std::unique_ptr<data::Session> session;

// The first call opens the kept file and, if it is new, fills it; later calls return the same
// session at once. The benchmarks and helpers reach the database through here.
data::Session &bigSession()
{
    if (session)
        return *session;
    using namespace benchsupport;
    // Stays false when the folder already holds a built file. A change to the fill below therefore
    // shows only after that folder is deleted.
    bool fresh = false;
    session = keptSession(ovce::dictionary(), QStringLiteral("bench-data-ovce-lambings"), &fresh);
    openTables(*session, {&ovce::PJAG::def(), &ovce::Ovce::def(), &ovce::VLASNICI::def(), &ovce::MESTA::def(),
                          &ovce::Sluzbe::def(), &ovce::SPARN::def(), &ovce::SPARS::def()});
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        run(s, numbers(4) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE) SELECT i + 1 FROM n"));
        // Owners take their place as i % 300 in the same five-digit format, so the codes have to
        // be printed alike for the joins to match: owner 0301 lives in place 00001.
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, SH_SLUZBE) SELECT printf('%05d', i), 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300) FROM n"));
        // Every fiftieth animal is male, among them RS0000000050, the sire of all filled lambings
        // and the ram the save benchmarks look up. JAG_DATUM starts at 0, so a first save has a
        // date to move forward.
        run(s, numbers(kEwes) + QStringLiteral(
                   "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, SILJEZE, DATUM, KLJUC, JAG_DATUM) "
                   "SELECT printf('RS%010d', i), printf('E%08d', i), printf('%04d', i % 5000), "
                   "CASE WHEN i % 50 = 0 THEN 'M' ELSE 'Ž' END, 0, 70000, i, 0 FROM n"));
        // Ten lambings a ewe, a year apart; every hundredth dam unknown ("...").
        run(s, numbers(kLambings) + QStringLiteral(
                   "INSERT INTO {PJAG} (RECNO, SH_VLASNIKA, TETOVIR, ACS, IDM, TETOVIR_M, IDO, TETOVIR_O, DATUM, DATUM_O, "
                   "TIP, POL, GODREG, RASA) SELECT printf('%015d', i), printf('%04d', (i % 100000) % 5000), "
                   "printf('L%08d', i), printf('RL%010d', i), printf('RS%010d', i % 100000), "
                   "CASE WHEN i % 100 = 0 THEN '...' ELSE printf('E%08d', i % 100000) END, 'RS0000000050', 'E00000050', "
                   "72000 + (i / 100000) * 365 + i % 300, 71850 + (i / 100000) * 365 + i % 300, 'J', 'Ž', 2000, 'R' FROM n"));
        commitFill(fill);
        // Gives SQLite's planner its table statistics. They are stored in the file, so a kept file
        // needs no second run.
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

QString sqlName(const data::TableDef &def)
{
    return bigSession().access(def).sqlName();
}

// The text in where follows a fixed condition, so it must be empty or begin with AND. The columns
// come from the table definitions, which keeps the raw page in step with the dictionary.
QString rawPage(const QString &where)
{
    QStringList columns;
    // The position in this array becomes the alias t0 to t3, so the order must match the joins
    // below.
    const data::TableDef *tables[] = {&ovce::PJAG::def(), &ovce::VLASNICI::def(), &ovce::MESTA::def(), &ovce::Sluzbe::def()};
    for (int t = 0; t < 4; ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            if (tables[t]->fields[f].type != data::FieldType::Memo && tables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    // RECNO closes the sort, so rows with the same day, owner and tattoo still have a fixed order.
    // The first arg call fills %1 to %6 in one pass and leaves %7 for the row limit.
    return QStringLiteral("SELECT %1 FROM %2 t0 LEFT JOIN %3 t1 ON t1.SH_VLASNIKA = t0.SH_VLASNIKA "
                          "LEFT JOIN %4 t2 ON t2.SH_MESTA = t1.SH_MESTA LEFT JOIN %5 t3 ON t3.SH_SLUZBE = t2.SH_SLUZBE "
                          "WHERE t0.TETOVIR_M <> '...' %6 ORDER BY t0.DATUM, t0.SH_VLASNIKA COLLATE HB_SR, "
                          "t0.TETOVIR COLLATE HB_SR, t0.RECNO COLLATE HB_SR LIMIT %7")
        .arg(columns.join(QLatin1String(", ")), sqlName(ovce::PJAG::def()), sqlName(ovce::VLASNICI::def()),
             sqlName(ovce::MESTA::def()), sqlName(ovce::Sluzbe::def()), where)
        .arg(kPage);
}

std::unique_ptr<ui::RecordListView> newList()
{
    // Static, so the declaration is built on the first call and shared by every list made
    // afterwards.
    static const ui::ListDeclaration declaration = flock::flockBirthsList<ovce::LambingRecords>();
    auto list = std::make_unique<ui::RecordListView>(bigSession(), declaration);
    // The raw page counts nothing, so the list's totals are switched off to compare like with
    // like.
    list->setTotalsEnabled(false);
    return list;
}

qint32 locatedDay(int i)
{
    // 7919 and 3000 share no factor, so 3,000 calls in a row give 3,000 different days, scattered
    // over 72000 to 74999: 1 gives 73919, 2 gives 72838. All lie within the filled days, so there
    // are rows to find.
    return 72000 + (i * 7919) % 3000;
}

void BM_ListOpen(benchmark::State &state)
{
    benchsupport::lists::open(state, newList);
}

void BM_RawOpen(benchmark::State &state)
{
    const QString sql = rawPage(QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(benchsupport::rawRows(state, bigSession().connection().query(), sql, {}).size());
}

void BM_ListLocate(benchmark::State &state)
{
    // The locator is given the day as text, formatted through this picture; the raw side binds the
    // number itself.
    const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    benchsupport::lists::locate(
        state, newList, [&d5](int i) { return d5.format(locatedDay(i)); }, "locate found nothing");
}

void BM_RawLocate(benchmark::State &state)
{
    // The page is sorted by DATUM first, so its first row is the earliest lambing on or after the
    // day asked for.
    const QString sql = rawPage(QStringLiteral("AND t0.DATUM >= ?"));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            benchsupport::rawRows(state, bigSession().connection().query(), sql, {locatedDay(i++)}).size());
}

// Shared by both save benchmarks and not reset between them: the library may call a benchmark
// function several times, and a number used again would give a lamb whose identifier is already
// stored.
int g_lamb = 0;

// A lamb of a ewe, as the form saves it: its checks' reads, then one save.
void BM_Save(benchmark::State &state)
{
    data::Session &s = bigSession();
    const flock::FlockBirthProfile &p = ovce::lambingProfile();
    flock::FlockBirthSave service(s, ovce::lambingTables(), p);
    // bigSession does not open AOVCE, so it is opened here, before the timed loop.
    data::TableAccess &rams = s.access<ovce::AOVCE>();
    (void)rams.open();
    for (auto _ : state) {
        const int n = ++g_lamb;
        const QString dam = QString::asprintf("RS%010d", n % kEwes);
        const QString young = QString::asprintf("BN%010d", n);
        // From 76000 on, each day falls after the last filled lambing, so the dam's earlier
        // lambings all precede the new one.
        const qint32 day = 76000 + n % 300;
        benchmark::DoNotOptimize(service.matingPeriods(dam, day, p.entryForm).size());
        benchmark::DoNotOptimize(service.previousBirth(dam, day));
        if (service.duplicateYoung(young, QString()))
            state.SkipWithError("duplicate");
        // The key value goes into the session's record first; the fetch by PO_ACS then reads it
        // from there.
        s.record<ovce::AOVCE>().ACS = QStringLiteral("RS0000000050");
        benchmark::DoNotOptimize(bool(rams.fetch(ovce::AOVCE::Key::PO_ACS)));
        ovce::PJAG &row = s.record<ovce::PJAG>();
        // The session keeps one PJAG record, so the values of the previous lamb are cleared before
        // the new ones are set.
        row = ovce::PJAG();
        row.RECNO = service.newRowId(core::Clock::current());
        row.SH_VLASNIKA = QStringLiteral("0001");
        row.IDM = dam;
        row.ACS = young;
        row.DATUM = day;
        row.TIP = QStringLiteral("J");
        flock::FlockBirthWrite w{.insert = true, .rowId = row.RECNO, .young = young, .dam = dam, .day = day};
        // The insert takes the session's PJAG record as it stands, so the row must be complete
        // before save is called.
        w.writeRow = [&s] { return s.access<ovce::PJAG>().insert(); };
        if (!service.save(w).saved())
            state.SkipWithError("save failed");
    }
}

void BM_RawSave(benchmark::State &state)
{
    data::Session &s = bigSession();
    const QString pjag = sqlName(ovce::PJAG::def()), ovce = sqlName(ovce::Ovce::def());
    const QString spars = sqlName(ovce::SPARS::def()), sparn = sqlName(ovce::SPARN::def());
    QSqlQuery q = s.connection().query();
    // Prepares the text anew on each call, binds the values in order, reads every row and then
    // finishes, so no open read is left when the next statement or the COMMIT runs.
    auto exec = [&q](const QString &sql, const QVariantList &values) {
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        const bool ok = q.exec();
        while (q.next())
            benchmark::DoNotOptimize(q.value(0));
        q.finish();
        return ok;
    };
    for (auto _ : state) {
        const int n = ++g_lamb;
        const QString dam = QString::asprintf("RS%010d", n % kEwes);
        const QString young = QString::asprintf("BN%010d", n);
        const qint32 day = 76000 + n % 300;
        // The mating window before the lambing: for day 76001 it is 75691 to 75849. The fill
        // writes nothing to SPARS or SPARN, so this times a lookup that finds no rows.
        exec(QStringLiteral("SELECT e.ID, r.ODDANA, r.DODANA, r.ID FROM %1 e LEFT JOIN %2 r ON r.ID = e.ID AND r.GODINA = "
                            "e.GODINA AND r.KVARTAL = e.KVARTAL AND r.ODDANA = e.ODDANA WHERE e.ID_OVCE = ? AND e.ODDANA >= ? "
                            "AND e.ODDANA <= ? ORDER BY e.ODDANA").arg(spars, sparn),
             {dam, day - 310, day - 152});
        exec(QStringLiteral("SELECT DATUM, TIP FROM %1 WHERE IDM = ? ORDER BY DATUM DESC, RECNO DESC").arg(pjag), {dam});
        exec(QStringLiteral("SELECT RECNO FROM %1 WHERE ACS = ?").arg(pjag), {young});
        exec(QStringLiteral("SELECT * FROM %1 WHERE ACS = ?").arg(ovce), {QStringLiteral("RS0000000050")});
        // A 9 and fourteen digits make the same 15 characters as the filled keys, which begin with
        // 0, so the two cannot collide.
        const QString recno = QString::asprintf("9%014d", n);
        exec(QStringLiteral("SELECT 1 FROM %1 WHERE RECNO = ?").arg(pjag), {recno});
        exec(QStringLiteral("BEGIN"), {});
        // The identifier is looked up a second time inside the transaction, as part of the save
        // rather than of the checks.
        exec(QStringLiteral("SELECT RECNO FROM %1 WHERE ACS = ?").arg(pjag), {young});
        // The condition leaves a ewe untouched when she already has this lambing day or a later
        // one and SILJEZE is not 1.
        exec(QStringLiteral("UPDATE %1 SET SILJEZE = 0, JAG_DATUM = ? WHERE ACS = ? AND (SILJEZE = 1 OR JAG_DATUM < ?)").arg(ovce),
             {day, dam, day});
        exec(QStringLiteral("INSERT INTO %1 (RECNO, SH_VLASNIKA, IDM, ACS, DATUM, TIP) VALUES (?, ?, ?, ?, ?, ?)").arg(pjag),
             {recno, QStringLiteral("0001"), dam, young, day, QStringLiteral("J")});
        exec(QStringLiteral("COMMIT"), {});
    }
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is built, so this must come first. The
    // offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    // Building a million rows here keeps that work out of the first benchmark. A run that just
    // lists the benchmarks skips it, and session is then still empty below.
    if (!benchsupport::listingOnly(argc, argv))
        bigSession();
    return benchsupport::runBenchmarks(argc, argv, session);
}
