// Koze's start over an organisation file of about 1 GB (1,850,000 goats and
// their owners) on the embedded database, as the program runs it, to a frame
// that answers input: from the opening of the databases through the
// settings, the registration, the schema check and the start log to the
// frame on the screen and a key pressed on it handled (every event posted
// before it handled too). The files are checked as a new process checks
// them: the checks the process knew are forgotten before each start,
// outside the timing, and the checks that run on after the frame answers
// are stopped outside it too. Against a bare start over the same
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

#include "platform/data/filechecks.h"
#include "platform/ui/frame.h"

#include "../support/kozestart.h"
#include "../support/rawframe.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGoats = 1850000;
constexpr int kOwners = 6000;

std::unique_ptr<benchsupport::KozeShell> shell;
benchsupport::StartTrace trace;
qint64 fileBytes = 0;

// A statement of a file's whole check: the bare start opens its files without them.
bool checksAFile(const std::string &sql)
{
    return sql.find("quick_check") != std::string::npos;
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

void setUp()
{
    if (shell)
        return;
    shell = benchsupport::makeKozeShell("KOZE_LARGE_BENCH_DATA", QStringLiteral("bench-data-koze-large"));

    // The first start makes the databases; the goats go in once.
    std::unique_ptr<common::Main> main = benchsupport::startKoze(*shell);
    benchsupport::closeKoze(main);
    benchsupport::fillKozeOrganisation(kGoats, kOwners);

    fileBytes = QFileInfo(QDir(common::dataFolder()).filePath(QStringLiteral("DRVC_001.db"))).size();

    // One start more, its statements taken.
    benchsupport::traceStart(
        trace,
        [] {
            std::unique_ptr<common::Main> traced = benchsupport::startKoze(*shell);
            benchsupport::closeKoze(traced);
        },
        &checksAFile, "KOZE_LARGE_BENCH_TRACE");
}

// Both sides give the same counters: the CSV reporter stops the run on a
// counter that one benchmark has and the other lacks.
void setCounters(benchmark::State &state, double failed)
{
    state.counters["statements"] = double(trace.statements.size());
    state.counters["file_MB"] = double(fileBytes) / (1 << 20);
    state.counters["failed"] = benchmark::Counter(failed, benchmark::Counter::kAvgIterations);
}

// The timed part of one start, a function of its own so that its
// instructions can be counted alone (callgrind's --toggle-collect).
[[gnu::noinline]] std::unique_ptr<common::Main> timedStart()
{
    std::unique_ptr<common::Main> main = benchsupport::startKoze(*shell);
    answerInput(main->frame());
    return main;
}

void BM_StartToInput(benchmark::State &state)
{
    setUp();
    const bool held = qEnvironmentVariableIsSet("KOZE_LARGE_BENCH_HELD");
    for (auto _ : state) {
        // The start with the files' checks held back, to tell what they cost.
        if (held)
            data::FileChecks::instance().holdChecks(true);
        std::unique_ptr<common::Main> main = timedStart();
        state.PauseTiming();
        benchsupport::closeKoze(main);
        state.ResumeTiming();
    }
    setCounters(state, 0);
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
    benchsupport::ReplayFailures failures{"bare start"};
};

// The timed part of one bare start (a function of its own, as timedStart).
[[gnu::noinline]] QMainWindow *timedBareStart(BareStart &b)
{
    const QPixmap opening = b.profile.openingImage ? b.profile.openingImage() : QPixmap();
    {
        const benchsupport::ConfirmOnShow confirm{QLatin1String(benchsupport::kRawConnectionWindow)};
        if (!benchsupport::runRawConnectionWindow(QStringLiteral("local"), QStringLiteral("DRVC_001"), QString(),
                                                  b.programLabel))
            qFatal("the bare connection window was not confirmed");
    }
    std::unique_ptr<QDialog> wait = benchsupport::showRawWaitWindow(QStringLiteral("local,DRVC_001"));
    const qint64 read = benchsupport::replayStart(trace.statements, b.failures);
    wait.reset();
    benchsupport::showRawOpeningPicture(opening).reset();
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
    setCounters(state, bare.failures.failed);
}

BENCHMARK(BM_StartToInput)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareStartToInput)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runStartBenchmarks(argc, argv, [] { shell.reset(); });
}
