// Koze's start over an organisation of 300,000 goats and their owners on the
// embedded database, from the opening of the databases through the settings,
// the registration, the schema check and the start log to the frame on the
// screen (the connection window confirmed by the first turn of the event loop
// after it is shown, every message answered as the whole-program tests answer
// them), against the raw engine opening the same database files and running
// the statements that start ran, every row and value read, with the same
// windows on the screen made of plain Qt widgets: the connection window
// confirmed the same way and the "Initializing Database" notice
// (support/rawstartwindows.h), then a main window with the frame's menu bar,
// toolbar and workspace and Koze's window and button icons, opened maximised
// as a first start opens the frame, shown and painted (support/rawframe.h).
// Target: within 1.2 times the raw.
//
// The statements are those of one untimed start, taken from SQLite itself (a
// trace on every connection opened while it runs), with their values written
// in. The data root is KOZE_BENCH_DATA, else bench-data-koze beside the
// program; its organisation database is filled on the first run and kept.

#include "koze/frame/kozemenu.h"

#include "platform/ui/frame.h"

#include "../support/kozestart.h"
#include "../support/rawframe.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kGoats = 300000;
constexpr int kOwners = 6000;

std::unique_ptr<benchsupport::KozeShell> shell;
benchsupport::StartTrace trace;

// The program's start to its frame, and what the frame does once it is on
// the screen.
std::unique_ptr<common::Main> startKoze()
{
    std::unique_ptr<common::Main> main = benchsupport::startKoze(*shell);
    QApplication::processEvents();
    return main;
}

void setUp()
{
    if (shell)
        return;
    shell = benchsupport::makeKozeShell("KOZE_BENCH_DATA", QStringLiteral("bench-data-koze"));

    // The first start makes the databases; the goats go in once.
    std::unique_ptr<common::Main> main = startKoze();
    benchsupport::closeKoze(main);
    benchsupport::fillKozeOrganisation(kGoats, kOwners);

    // One start more, its statements taken.
    benchsupport::traceStart(
        trace,
        [] {
            std::unique_ptr<common::Main> traced = startKoze();
            benchsupport::closeKoze(traced);
        },
        {}, "KOZE_BENCH_TRACE");
}

// Both sides give the same counters: the CSV reporter stops the run on a
// counter that one benchmark has and the other lacks.
void setCounters(benchmark::State &state, double failed)
{
    state.counters["statements"] = double(trace.statements.size());
    state.counters["connections"] = trace.opened;
    state.counters["failed"] = benchmark::Counter(failed, benchmark::Counter::kAvgIterations);
}

void BM_StartToFrame(benchmark::State &state)
{
    setUp();
    for (auto _ : state) {
        std::unique_ptr<common::Main> main = startKoze();
        benchmark::DoNotOptimize(main->frame());
        state.PauseTiming();
        benchsupport::closeKoze(main);
        state.ResumeTiming();
    }
    setCounters(state, 0);
}

void BM_RawStart(benchmark::State &state)
{
    setUp();
    benchsupport::ReplayFailures failures{"raw start"};
    const ui::FrameDeclaration declaration = koze::frameDeclaration();
    const QString title = QString::fromUtf8(koze::kFrameTitle);
    const common::Profile profile = koze::profile();
    const QString programLabel = profile.connectionLabel;
    // The icons Koze draws into its frame, drawn alike.
    const benchsupport::RawFrameIcons icons{profile.programIcon, profile.toolbarIcon, profile.iconButtons};
    for (auto _ : state) {
        const QPixmap opening = profile.openingImage ? profile.openingImage() : QPixmap();
        {
            const benchsupport::ConfirmOnShow confirm{QLatin1String(benchsupport::kRawConnectionWindow)};
            if (!benchsupport::runRawConnectionWindow(QStringLiteral("local"), QStringLiteral("DRVC_001"), QString(),
                                                      programLabel))
                qFatal("the raw connection window was not confirmed");
        }
        std::unique_ptr<QDialog> wait = benchsupport::showRawWaitWindow(QStringLiteral("local,DRVC_001"));
        const qint64 read = benchsupport::replayStart(trace.statements, failures);
        wait.reset();
        benchsupport::showRawOpeningPicture(opening).reset();
        benchmark::DoNotOptimize(read);
        QMainWindow *frame = benchsupport::openRawFrame(declaration, title, icons);
        state.PauseTiming();
        delete frame;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    setCounters(state, failures.failed);
}

BENCHMARK(BM_StartToFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runStartBenchmarks(argc, argv, [] { shell.reset(); });
}
