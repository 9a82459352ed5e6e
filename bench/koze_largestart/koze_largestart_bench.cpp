// Koze's start over an organisation file of about 1 GB (1,850,000 goats and
// their owners) on the embedded database, as the program runs it, to a frame
// that answers input: from the opening of the databases through the
// settings, the registration, the schema check and the start log to the
// frame on the screen and a key pressed on it handled (every event posted
// before it handled too). The organisation's file is checked as a new
// process checks it: the checks the process knew are forgotten before each
// start, outside the timing, and the check that runs on after the frame
// answers is stopped outside it too. Against a bare start over the same
// files: the sqlite3 C API opening them and running the statements of one
// untimed start, the files' checks left out, every row and value read, with
// the same windows made of plain Qt widgets and the same key pressed on
// its frame. Target: within 1.15 times the bare start.
//
// The statements are those of one untimed start, taken from SQLite itself (a
// trace on every connection opened while it runs), with their values written
// in. The data root is KOZE_LARGE_BENCH_DATA, else bench-data-koze-large
// beside the program; its organisation database is filled on the first run
// and kept.

#include "koze/frame/kozemenu.h"
#include "koze/frame/kozeprofile.h"
#include "koze/parts.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/VLASNICI.h"

#include "common/frame/main.h"
#include "common/frame/profile.h"
#include "common/frame/runprogram.h"
#include "common/frame/services.h"

#include "platform/core/serbiantext.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/filechecks.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include "../support/keptdata.h"
#include "../support/rawframe.h"
#include "../support/rawstartwindows.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kGoats = 1850000;
constexpr int kOwners = 6000;

// The shell's process-wide managers, as a program's tests set them up.
struct Shell
{
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    ui::ProcedureRegistry registry;
    ui::MessageRecorder messages;
};

std::unique_ptr<Shell> shell;

// One statement of the start, on the database file it ran on.
struct Traced
{
    std::string file;
    std::string sql;
};

std::vector<Traced> traced;
int opened = 0;
qint64 fileBytes = 0;

// A statement of a file's check (its quick check, or the read of its schema
// a large file's opening makes): the bare start opens its files without them.
bool checksAFile(const std::string &sql)
{
    return sql.find("quick_check") != std::string::npos
           || (sql.rfind("SELECT count(*) FROM \"", 0) == 0 && sql.find("\".sqlite_master") != std::string::npos);
}

int onStatement(unsigned type, void *, void *statement, void *text)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    const char *written = static_cast<const char *>(text);
    // A trigger's statements run inside the one that fired it.
    if (written && written[0] == '-' && written[1] == '-')
        return 0;
    auto *st = static_cast<sqlite3_stmt *>(statement);
    char *expanded = sqlite3_expanded_sql(st);
    const char *file = sqlite3_db_filename(sqlite3_db_handle(st), "main");
    traced.push_back({file ? file : "", expanded ? expanded : written});
    sqlite3_free(expanded);
    return 0;
}

int traceConnection(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    ++opened;
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &onStatement, nullptr);
    return SQLITE_OK;
}

data::ConnectionSettings organisation()
{
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.dataFolder = common::dataFolder();
    settings.setOrganisation(1);
    return settings;
}

// The program's start, the connection window confirmed as soon as it opens.
std::unique_ptr<common::Main> startKoze()
{
    const benchsupport::ConfirmOnShow confirm(QStringLiteral("LoginSQLWindow"));
    auto main = std::make_unique<common::Main>(koze::profile(), shell->registry);
    main->setShowSplash(false);
    if (main->start() != common::Main::Outcome::Opened || !main->frame())
        qFatal("Koze did not open its frame");
    return main;
}

// A key pressed on `window` and handled: the frame answers the user once
// every event posted before it (its paint, its first layout) is done.
void answerInput(QWidget *window)
{
    struct Seen : QObject
    {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress)
                seen = true;
            return false;
        }
    } seen;
    window->installEventFilter(&seen);
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
    while (!seen.seen)
        QApplication::processEvents();
    window->removeEventFilter(&seen);
}

// The checks are the start's: a start in this process checks each file again.
void forgetChecks()
{
    data::FileChecks::instance().forget();
}

void closeKoze(std::unique_ptr<common::Main> &main)
{
    // Stopped before the program closes: its closing would let the check
    // begin, and the pages it read then would be in the processor's caches
    // at the next start, which a start of its own process never finds.
    forgetChecks();
    main.reset();
    forgetChecks();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The goats and their owners, in the organisation database the first start
// made, unless they are there.
void fill()
{
    data::Session session(koze::dictionary(), organisation());
    benchsupport::openTables(session, {&koze::VLASNICI::def(), &koze::Ovce::def()});
    data::Transaction transaction(session);
    benchsupport::run(session, benchsupport::numbers(kOwners, 1)
                                   + QStringLiteral("INSERT INTO K_VLASNICI (SH_VLASNIKA, IME, ADRESA) "
                                                    "SELECT printf('%05d', i), 'Vlasnik ' || i, 'Selo ' || (i % 300) FROM n "
                                                    "WHERE NOT EXISTS (SELECT 1 FROM K_VLASNICI)"));
    benchsupport::run(session,
                      benchsupport::numbers(kGoats)
                          + QStringLiteral("INSERT INTO K_OVCE (ACS, TETOVIR, SH_VLASNIKA, DATUM, POL, RASA, KLJUC) "
                                           "SELECT printf('RS%012d', i), printf('T%08d', i), "
                                           "printf('%05d', 1 + i % ")
                          + QString::number(kOwners)
                          + QStringLiteral("), 76000 + i % 3000, "
                                           "CASE WHEN i % 9 = 0 THEN 'M' ELSE 'Ž' END, "
                                           "CASE i % 3 WHEN 0 THEN 'SANSKA' WHEN 1 THEN 'ALPINA' ELSE 'DOMACA' END, "
                                           "i FROM n WHERE NOT EXISTS (SELECT 1 FROM K_OVCE)"));
    benchsupport::commitFill(transaction);
}

void setUp()
{
    if (shell)
        return;
    QString root = qEnvironmentVariable("KOZE_LARGE_BENCH_DATA");
    if (root.isEmpty())
        root = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data-koze-large"));
    QDir().mkpath(root);
    qputenv("HERDBOOK_DATA_ROOT", root.toUtf8());
    shell = std::make_unique<Shell>();
    shell->errors = std::make_unique<ui::ErrorManager>();
    shell->state = std::make_unique<ui::AppState>();
    const common::Profile profile = koze::profile();
    shell->ini = std::make_unique<ui::IniManager>(QDir(root).filePath(profile.iniFileName));
    common::registerProgram(profile, shell->registry, &koze::registerParts);
    common::resetServices();
    common::services().startUpdater = [] { return false; };
    shell->state->setUserName(QStringLiteral("marko"));
    shell->state->setWorkstationName(QStringLiteral("PC7"));

    // The first start makes the databases; the goats go in once.
    std::unique_ptr<common::Main> main = startKoze();
    closeKoze(main);
    fill();

    fileBytes = QFileInfo(QDir(common::dataFolder()).filePath(QStringLiteral("DRVC_001.db"))).size();

    // One start more, its statements taken (the check of the large file on
    // a thread of its own held back: it is no statement of the start).
    data::FileChecks::instance().holdChecks(true);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
    main = startKoze();
    closeKoze(main);
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
    std::erase_if(traced, [](const Traced &t) { return checksAFile(t.sql); });
    if (qEnvironmentVariableIsSet("KOZE_LARGE_BENCH_TRACE"))
        for (const Traced &t : traced)
            std::fprintf(stderr, "%s | %s\n", t.file.c_str(), t.sql.substr(0, 150).c_str());
    if (traced.empty() || opened == 0)
        qFatal("the start ran no statement on a connection of its own (%d opened)", opened);
}

// The timed part of one start, a function of its own so that its
// instructions can be counted alone (callgrind's --toggle-collect).
[[gnu::noinline]] std::unique_ptr<common::Main> timedStart()
{
    std::unique_ptr<common::Main> main = startKoze();
    answerInput(main->frame());
    return main;
}

void BM_StartToInput(benchmark::State &state)
{
    setUp();
    const bool held = qEnvironmentVariableIsSet("KOZE_LARGE_BENCH_HELD");
    for (auto _ : state) {
        // The start without the large file's check (held back), to tell what it costs.
        if (held)
            data::FileChecks::instance().holdChecks(true);
        std::unique_ptr<common::Main> main = timedStart();
        state.PauseTiming();
        closeKoze(main);
        state.ResumeTiming();
    }
    state.counters["statements"] = double(traced.size());
    state.counters["file_MB"] = double(fileBytes) / (1 << 20);
}

// The order the schema's text keys name (HB_SR): the Serbian alphabet's,
// letter case aside, trailing blanks ignored.
int serbianOrder(void *, int n1, const void *p1, int n2, const void *p2)
{
    const auto text = [](const void *p, int n) {
        const char *c = static_cast<const char *>(p);
        while (n > 0 && (c[n - 1] == ' ' || c[n - 1] == 0))
            --n;
        return QString::fromUtf8(c, n);
    };
    return core::serbianCompare(text(p1, n1), text(p2, n2), true);
}

// Every value of every row of `st`, read as the type SQLite holds it in.
qint64 readAll(sqlite3_stmt *st)
{
    qint64 read = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                read += sqlite3_column_int64(st, c);
                break;
            case SQLITE_FLOAT:
                read += qint64(sqlite3_column_double(st, c));
                break;
            case SQLITE_NULL:
                break;
            default: {
                // The text's UTF-8 bytes as stored, read where SQLite keeps them.
                const unsigned char *text = sqlite3_column_text(st, c);
                read += sqlite3_column_bytes(st, c) + (text && *text ? 1 : 0);
            }
            }
        }
    }
    return rc == SQLITE_DONE ? read : -1;
}

// A statement the raw side could not run, told once. The start log's row is
// keyed by the second: the raw side's row (the traced start's second) is
// refused, as are the program's after its first start in a second; that is
// no failure.
void tellFailure(sqlite3 *db, const std::string &sql, bool &told, int &failed)
{
    if (sqlite3_errcode(db) == SQLITE_CONSTRAINT)
        return;
    ++failed;
    if (!told)
        qWarning("bare start: %s: %s", sqlite3_errmsg(db), sql.substr(0, 120).c_str());
    told = true;
}

// What the bare start needs of the program, made once before its timing.
struct BareStart
{
    ui::FrameDeclaration declaration = koze::frameDeclaration();
    QString title = QString::fromUtf8(koze::kFrameTitle);
    common::Profile profile = koze::profile();
    QString programLabel = profile.connectionLabel;
    // The icons Koze draws into its frame, drawn alike.
    benchsupport::RawFrameIcons icons{profile.programIcon, profile.toolbarIcon, profile.iconButtons};
    int failed = 0;
    bool told = false;
};

// The timed part of one bare start (a function of its own, as timedStart).
[[gnu::noinline]] QMainWindow *timedBareStart(BareStart &b)
{
    {
        const benchsupport::ConfirmOnShow confirm{QLatin1String(benchsupport::kRawConnectionWindow)};
        if (!benchsupport::runRawConnectionWindow(QStringLiteral("local"), QStringLiteral("DRVC_001"), QString(),
                                                  b.programLabel))
            qFatal("the bare connection window was not confirmed");
    }
    std::unique_ptr<QDialog> wait = benchsupport::showRawWaitWindow(QStringLiteral("local,DRVC_001"));
    std::map<std::string, sqlite3 *> handles;
    qint64 read = 0;
    for (const Traced &t : traced) {
        sqlite3 *&db = handles[t.file];
        if (!db) {
            if (sqlite3_open_v2(t.file.empty() ? ":memory:" : t.file.c_str(), &db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                != SQLITE_OK)
                qFatal("cannot open %s", t.file.c_str());
            sqlite3_create_collation(db, "HB_SR", SQLITE_UTF8, nullptr, &serbianOrder);
        }
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, t.sql.c_str(), int(t.sql.size()), &st, nullptr) != SQLITE_OK) {
            tellFailure(db, t.sql, b.told, b.failed);
            continue;
        }
        const qint64 r = readAll(st);
        if (r < 0)
            tellFailure(db, t.sql, b.told, b.failed);
        else
            read += r;
        sqlite3_finalize(st);
    }
    for (auto &[file, db] : handles)
        sqlite3_close(db);
    wait.reset();
    benchmark::DoNotOptimize(read);
    QMainWindow *frame = benchsupport::openRawFrame(b.declaration, b.title, b.icons);
    answerInput(frame);
    return frame;
}

void BM_BareStartToInput(benchmark::State &state)
{
    setUp();
    BareStart bare;
    for (auto _ : state) {
        QMainWindow *frame = timedBareStart(bare);
        state.PauseTiming();
        delete frame;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["statements"] = double(traced.size());
    state.counters["failed"] = benchmark::Counter(bare.failed, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_StartToInput)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareStartToInput)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shell.reset();
    benchmark::Shutdown();
    return 0;
}
