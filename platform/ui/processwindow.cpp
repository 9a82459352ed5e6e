/*
 * Shows progress, elapsed time and a Cancel button while long work runs, and gives one response
 * when it ends. start() drives a step function from a timer on the window's own thread;
 * startOnWorker() runs the work on a QThread that reports through a ProcessControl, which another
 * timer polls. Both set up in begin() and finish in end(), whose ended() signal releases the local
 * event loop of run() or runOnWorker(). Cancelling only raises a flag, which the work must look at
 * and then return. runProcess() wraps one such run with its texts and closing message.
 */
#include "processwindow.h"

#include "appstate.h"
#include "errormanager.h"
#include "inimanager.h"
#include "messagebox.h"

#include "platform/core/clock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <array>
#include <atomic>

namespace ui {

// The worker writes the figures and the text, the window reads them in refresh() and sets
// `cancelled`. The numbers are separate atomics, so one poll may see a new total beside an old
// count; the next one puts that right. The text is no atomic and needs the mutex.
struct ProcessControl::Private
{
    std::atomic<qint64> total{0};
    std::atomic<qint64> done{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> textChanged{false};
    mutable QMutex mutex;
    QString text;
};

ProcessControl::ProcessControl()
    : d(std::make_unique<Private>())
{
}

ProcessControl::~ProcessControl() = default;

void ProcessControl::setRange(qint64 total)
{
    d->total = total;
}

void ProcessControl::setProgress(qint64 done)
{
    d->done = done;
}

void ProcessControl::setText(const QString &text)
{
    QMutexLocker lock(&d->mutex);
    d->text = text;
    // Raised while the mutex is still held, so a refresh that sees the flag waits for the lock and
    // then reads this text or a later one.
    d->textChanged = true;
}

bool ProcessControl::isCancelled() const
{
    return d->cancelled.load();
}

struct ProcessWindow::Private
{
    Look look;
    QString procedureName;
    bool cancellable = true;
    bool countsAsReport = true;
    // True between reportStarted() and its reportEnded(), so that end() and the destructor between
    // them report the end only once.
    bool counted = false;
    bool running = false;
    bool cancelRequested = false;
    bool inSlice = false; // a step that lets events through is not entered again
    ResponseCode response = ResponseCode::None;
    qint64 total = 0;
    qint64 done = 0;
    // The second and the third bar.
    struct Bar
    {
        qint64 total = 0;
        qint64 done = 0;
        QProgressBar *widget = nullptr;
    };
    // Index 0 is the second bar on the window, because the first one is `bar` below.
    std::array<Bar, 3> more;
    QDateTime started;

    QLabel *text = nullptr;
    QLabel *elapsed = nullptr;
    QLabel *percent = nullptr;
    QProgressBar *bar = nullptr;
    QPushButton *cancel = nullptr;
    QTimer clockTimer;   // the elapsed time, every second
    QTimer stepTimer;    // drives work in steps
    QTimer pollTimer;    // follows work on a worker
    Step step;
    QThread *worker = nullptr;
    // The worker holds a bare pointer to this, so it must live until the thread has finished.
    std::unique_ptr<ProcessControl> control;
    // Written on the worker thread, read on the window's thread once the worker has finished.
    std::atomic<bool> workResult{false};
};

ProcessWindow::ProcessWindow(Look look, QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<Private>())
{
    d->look = look;
    setObjectName(QStringLiteral("processWindow"));
    setWindowTitle(look == Look::ProcessingRecords ? QStringLiteral("Processing Records")
                                                   : QStringLiteral("Executing query..."));
    auto *layout = new QVBoxLayout(this);
    d->text = new QLabel(this);
    d->text->setObjectName(QStringLiteral("textLabel"));
    d->elapsed = new QLabel(formatElapsed(0), this);
    d->elapsed->setObjectName(QStringLiteral("elapsedLabel"));
    d->bar = new QProgressBar(this);
    d->bar->setObjectName(QStringLiteral("progressBar"));
    d->bar->setTextVisible(false);
    d->bar->setRange(0, 100);
    d->bar->setValue(0);
    d->bar->setMinimumWidth(260);
    for (Private::Bar &more : d->more) {
        more.widget = new QProgressBar(this);
        static const char *const names[] = {"secondProgressBar", "thirdProgressBar", "fourthProgressBar"};
        // The place in the array picks the name, so the list of names and the array must stay the
        // same length.
        more.widget->setObjectName(QString::fromLatin1(names[&more - d->more.data()]));
        more.widget->setTextVisible(false);
        more.widget->setRange(0, 100);
        more.widget->setValue(0);
        more.widget->hide();
    }
    d->percent = new QLabel(this);
    d->percent->setObjectName(QStringLiteral("percentLabel"));
    d->percent->setAlignment(Qt::AlignCenter);
    d->cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    d->cancel->setObjectName(QStringLiteral("cancelButton"));
    d->cancel->setToolTip(QStringLiteral("Cancel Report"));
    connect(d->cancel, &QPushButton::clicked, this, &ProcessWindow::cancel);

    if (look == Look::ExecutingQuery) {
        auto *line = new QHBoxLayout;
        line->addWidget(d->text, 1);
        line->addWidget(d->elapsed);
        layout->addLayout(line);
        layout->addWidget(d->bar);
        for (const Private::Bar &more : d->more)
            layout->addWidget(more.widget);
        d->percent->hide();
    } else {
        // Shown where the procedure's own title stands over the work.
        d->text->setText(QStringLiteral("Processing Records"));
        d->text->setAlignment(Qt::AlignCenter);
        layout->addWidget(d->text);
        layout->addWidget(d->bar);
        for (const Private::Bar &more : d->more)
            layout->addWidget(more.widget);
        layout->addWidget(d->percent);
        // Hidden until setRecordsText(true) asks for it; the elapsed time has no place in this
        // look at all.
        d->text->hide();
        d->elapsed->hide();
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(d->cancel);
    buttons->addStretch();
    layout->addLayout(buttons);

    d->clockTimer.setInterval(1000);
    connect(&d->clockTimer, &QTimer::timeout, this, &ProcessWindow::refresh);
    // A zero interval fires each time the event loop comes round, so clicks and repaints get their
    // turn between two slices.
    d->stepTimer.setInterval(0);
    connect(&d->stepTimer, &QTimer::timeout, this, &ProcessWindow::runSlice);
    d->pollTimer.setInterval(100);
    connect(&d->pollTimer, &QTimer::timeout, this, &ProcessWindow::refresh);
    refresh();
}

ProcessWindow::~ProcessWindow()
{
    if (d->running && !d->procedureName.isEmpty())
        ErrorManager::instance().removeProcedureName(d->procedureName);
    // The worker uses `control` and writes to `d`, so both must stay until it is done. The flag
    // asks it to stop and wait() blocks until the work returns, which takes as long as the work
    // needs to notice. No ended() is emitted on this path.
    if (d->worker) {
        d->control->d->cancelled = true;
        d->worker->wait();
        delete d->worker;
        d->worker = nullptr;
    }
    if (d->counted)
        AppState::instance().reportEnded();
}

void ProcessWindow::setRecordsText(bool shown)
{
    // In the ExecutingQuery look the label carries the work's own text and stays visible, so the
    // call does nothing there.
    if (d->look == Look::ProcessingRecords)
        d->text->setVisible(shown);
}

void ProcessWindow::setProcedureName(const QString &name)
{
    d->procedureName = name;
}

void ProcessWindow::setCancellable(bool cancellable)
{
    // The flag matters beside the hidden button, because Escape and the close button also lead to
    // cancel().
    d->cancellable = cancellable;
    d->cancel->setVisible(cancellable);
}

void ProcessWindow::setCountsAsRunningReport(bool counts)
{
    d->countsAsReport = counts;
}

void ProcessWindow::setRange(qint64 total)
{
    d->total = qMax<qint64>(0, total);
    refresh();
}

void ProcessWindow::setProgress(qint64 done)
{
    d->done = qMax<qint64>(0, done);
    refresh();
}

void ProcessWindow::setMoreRange(int bar, qint64 total)
{
    // `bar` must be 0 to 2; it is not checked. Giving a range is also what makes the bar visible,
    // so progress set before it is kept but not seen.
    d->more[bar].total = qMax<qint64>(0, total);
    d->more[bar].widget->show();
    d->percent->hide();   // one percentage would tell only a part of the work
    refresh();
}

void ProcessWindow::setMoreProgress(int bar, qint64 done)
{
    d->more[bar].done = qMax<qint64>(0, done);
    refresh();
}

void ProcessWindow::setSecondRange(qint64 total)
{
    setMoreRange(0, total);
}

void ProcessWindow::setSecondProgress(qint64 done)
{
    setMoreProgress(0, done);
}

void ProcessWindow::setThirdRange(qint64 total)
{
    setMoreRange(1, total);
}

void ProcessWindow::setThirdProgress(qint64 done)
{
    setMoreProgress(1, done);
}

void ProcessWindow::setFourthRange(qint64 total)
{
    setMoreRange(2, total);
}

void ProcessWindow::setFourthProgress(qint64 done)
{
    setMoreProgress(2, done);
}

void ProcessWindow::step(qint64 by)
{
    setProgress(d->done + by);
}

qint64 ProcessWindow::progress() const
{
    return d->done;
}

void ProcessWindow::setText(const QString &text)
{
    d->text->setText(text);
}

QString ProcessWindow::percentText() const
{
    // Whole percents, rounded down: 1 of 3 gives 33. A count past the total, such as 5 of 4, stays
    // at 100, and without a total the answer is 0, which also avoids dividing by zero.
    const int percent = d->total > 0 ? int(qBound(qint64(0), d->done * 100 / d->total, qint64(100))) : 0;
    return QStringLiteral("%1% Completed").arg(percent);
}

QString ProcessWindow::formatElapsed(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    // 3725 seconds give "1:02:05". Hours are neither padded nor wrapped, so 100 hours read
    // "100:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString ProcessWindow::elapsedText() const
{
    if (!d->started.isValid())
        return formatElapsed(0);
    return formatElapsed(d->started.secsTo(core::Clock::current().now()));
}

void ProcessWindow::refresh()
{
    // Once there is a control, its figures replace whatever setRange() and setProgress() put into
    // the window, at every refresh.
    if (d->control) {
        d->total = d->control->d->total.load();
        d->done = d->control->d->done.load();
        // The flag is cleared before the text is read. A text set in between raises it again and
        // is at worst shown twice, whereas clearing it afterwards could lose that text.
        if (d->control->d->textChanged.exchange(false)) {
            QMutexLocker lock(&d->control->d->mutex);
            d->text->setText(d->control->d->text);
        }
    }
    const auto show = [](QProgressBar *bar, qint64 done, qint64 total) {
        if (total > 0) {
            // Scaled to thousandths, because QProgressBar takes int and the counts are 64-bit: 1
            // of 3 shows as 333.
            bar->setRange(0, 1000);
            bar->setValue(int(qBound(qint64(0), done * 1000 / total, qint64(1000))));
        } else {
            // Without a total the bar stands empty. The range must not be 0 to 0, which Qt draws
            // as a busy indicator.
            bar->setRange(0, 100);
            bar->setValue(0);
        }
    };
    show(d->bar, d->done, d->total);
    for (const Private::Bar &more : d->more)
        show(more.widget, more.done, more.total);
    d->percent->setText(percentText());
    d->elapsed->setText(elapsedText());
}

bool ProcessWindow::keepGoing()
{
    refresh();
    // Lets a click on Cancel arrive while a step is still at work on this thread. The step timer
    // may fire in here too, which is why runSlice() turns away a second entry.
    QCoreApplication::processEvents();
    return !d->cancelRequested;
}

void ProcessWindow::begin()
{
    d->running = true;
    d->cancelRequested = false;
    d->response = ResponseCode::None;
    d->started = core::Clock::current().now();
    // Counted once per run, and remembered so that a later change of countsAsReport cannot upset
    // the balance.
    if (d->countsAsReport && !d->counted) {
        AppState::instance().reportStarted();
        d->counted = true;
    }
    if (!d->procedureName.isEmpty()) {
        ErrorManager::instance().setProcedureName(d->procedureName);
        IniManager::instance().fetchWindow(d->procedureName, this);
    }
    show();
    refresh();
    d->clockTimer.start();
}

void ProcessWindow::start(Step stepFunction)
{
    if (d->running)
        return;
    d->step = std::move(stepFunction);
    begin();
    d->stepTimer.start();
}

void ProcessWindow::runSlice()
{
    if (!d->running || d->inSlice)
        return;
    // A cancel that came between two slices ends the run here, without calling the step again.
    if (d->cancelRequested) {
        end(ResponseCode::Cancelled);
        return;
    }
    QElapsedTimer slice;
    slice.start();
    // A step that lets events through can bring about the end of this window. After each step the
    // pointer is checked before `d` is touched.
    QPointer<ProcessWindow> alive(this);
    do {
        d->inSlice = true;
        const bool more = d->step && d->step(*this);
        if (!alive)
            return;
        d->inSlice = false;
        if (!more) {
            // A step that stops because it saw the cancel returns false just like one that has
            // finished, so the flag decides which of the two is answered.
            end(d->cancelRequested ? ResponseCode::Cancelled : ResponseCode::Completed);
            return;
        }
    } while (!d->cancelRequested && slice.elapsed() < 50);
    // Reached after about 50 ms of steps or on a cancel. Short steps are thus bundled, and the
    // bars are redrawn once per slice instead of once per step; one long step is not cut short.
    refresh();
}

void ProcessWindow::startOnWorker(Work work)
{
    if (d->running)
        return;
    d->control = std::make_unique<ProcessControl>();
    ProcessControl *control = d->control.get();
    d->worker = QThread::create([this, control, work = std::move(work)] {
        d->workResult = work(*control);
    });
    // With the window as context, the handler runs on the window's thread and may touch widgets.
    // It refreshes first, to fetch the figures the worker set after the last poll.
    connect(d->worker, &QThread::finished, this, [this] {
        refresh();
        // Work that returns true although a cancel was asked for is still answered as cancelled.
        const bool completed = d->workResult && !d->cancelRequested;
        d->worker->deleteLater();
        d->worker = nullptr;
        end(completed ? ResponseCode::Completed : ResponseCode::Cancelled);
    });
    // The window is set up as running before the thread starts, because end() ignores a finish
    // that arrives while nothing runs.
    begin();
    d->pollTimer.start();
    d->worker->start();
}

ResponseCode ProcessWindow::run(Step stepFunction)
{
    QEventLoop loop;
    connect(this, &ProcessWindow::ended, &loop, &QEventLoop::quit);
    start(std::move(stepFunction));
    // The run may already be over, as begin() shows the window and the loop would then wait for a
    // signal that has gone by. `response` is set before ended() is emitted, so it is ready here.
    if (d->running)
        loop.exec();
    return d->response;
}

ResponseCode ProcessWindow::runOnWorker(Work work)
{
    QEventLoop loop;
    connect(this, &ProcessWindow::ended, &loop, &QEventLoop::quit);
    startOnWorker(std::move(work));
    if (d->running)
        loop.exec();
    return d->response;
}

bool ProcessWindow::isRunning() const
{
    return d->running;
}

bool ProcessWindow::cancelRequested() const
{
    return d->cancelRequested;
}

ResponseCode ProcessWindow::response() const
{
    return d->response;
}

void ProcessWindow::cancel()
{
    if (!d->running || !d->cancellable)
        return;
    // Only a request: the window stays until the step or the worker returns. The second flag is
    // the one a worker can read through isCancelled().
    d->cancelRequested = true;
    if (d->control)
        d->control->d->cancelled = true;
}

void ProcessWindow::end(ResponseCode response)
{
    // Makes a second call harmless, so the response and the signal are given once per run.
    if (!d->running)
        return;
    d->running = false;
    d->stepTimer.stop();
    d->pollTimer.stop();
    d->clockTimer.stop();
    d->response = response;
    refresh();
    if (!d->procedureName.isEmpty()) {
        IniManager::instance().updateWindow(d->procedureName, this);
        ErrorManager::instance().removeProcedureName(d->procedureName);
    }
    if (d->counted) {
        AppState::instance().reportEnded();
        d->counted = false;
    }
    hide();
    // Emitted last, when the response is stored and the window hidden, so a receiver finds the run
    // fully closed.
    emit ended(response);
}

void ProcessWindow::closeEvent(QCloseEvent *event)
{
    // The window's close button is its Cancel; the window goes when the work ends.
    if (d->running) {
        cancel();
        // The window must stay while the work still reports to it; if it is not cancellable, the
        // close button has no effect at all.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ProcessWindow::reject()
{
    // QDialog sends Escape here, so while work runs the key acts as Cancel and does not close the
    // dialog under it.
    if (d->running)
        cancel();
    else
        QDialog::reject();
}

// ---- runProcess ----

ProcessRun::ProcessRun(ProcessWindow &window) : m_window(window) {}

void ProcessRun::setRange(qint64 total) { m_window.setRange(total); }

void ProcessRun::setProgress(qint64 done) { m_window.setProgress(done); }

void ProcessRun::step(qint64 by) { m_window.step(by); }

void ProcessRun::setText(const QString &text) { m_window.setText(text); }

bool ProcessRun::keepGoing() { return m_window.keepGoing(); }

bool ProcessRun::isCancelled() const { return m_window.cancelRequested(); }

data::Result ProcessRun::stopped() const
{
    // What a work can return once it sees the cancel. runProcess() looks at the cancel before the
    // result, so the user is then told cancelledText, not this text.
    return data::Error(data::BackEndError, QStringLiteral("Obrada je prekinuta."));
}

void ProcessRun::count(int which, qint64 by)
{
    if (which < 0)
        return;
    // The list grows with zeros up to the wanted place: a first count(2, 5) gives 0, 0, 5. A
    // negative number is ignored.
    while (m_counts.size() <= which)
        m_counts.append(0);
    m_counts[which] += by;
}

qint64 ProcessRun::counted(int which) const
{
    return which >= 0 && which < m_counts.size() ? m_counts.at(which) : 0;
}

QString processDoneText(const ProcessDeclaration &process, const QList<qint64> &counts)
{
    // %1 ... %9 are the counts in order; a count never reported is 0.
    QString out;
    const QString &t = process.doneText;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Only '%' with a digit from 1 to 9 is replaced; "%0" or a '%' at the end stays as
        // written. One digit is read, so with a first count of 5 "%12" becomes "52". The text is
        // passed over once, so inserted numbers are never taken for placeholders.
        if (t.at(i) == QLatin1Char('%') && i + 1 < t.size() && t.at(i + 1) >= QLatin1Char('1')
            && t.at(i + 1) <= QLatin1Char('9')) {
            const int which = t.at(i + 1).digitValue() - 1;
            out += QString::number(which < counts.size() ? counts.at(which) : 0);
            ++i;
        } else {
            out += t.at(i);
        }
    }
    return out;
}

namespace {

// The engine's failure as opposed to one the work worded itself: the driver
// gave its code or SQL state with its words, the server's connection went, or
// the file failed its check. A work's own refusal carries no engine state.
bool isEngineFailure(const data::Error &e)
{
    return e.code() == data::ConnectionLost || e.code() == data::DatabaseDamaged || !e.sqlState().isEmpty();
}

// What became of the work and what to do, then the engine's words. Whether
// what the work wrote before the failure was undone depends on whether it
// ran in one transaction, so only what holds for every batch is said. Where
// the engine layer worded the failure itself (what happened to the file or
// the server and what to do, its own words on the last line) that is told
// after the first line; otherwise the first line says what to do.
QString engineFailureText(const data::Error &e)
{
    QString said = QStringLiteral("Obrada nije završena: čitanje ili upis u bazu podataka nije uspeo.");
    const QString words = e.engineWords().trimmed();
    // The advice is left out only when the error has a message and its words run over several
    // lines, since such words already say what to do.
    if (!e.hasMessage() || !words.contains(QLatin1Char('\n')))
        said += QStringLiteral(" Proverite vezu sa bazom i pokrenite obradu ponovo; ako se greška ponovi, javite je "
                               "podršci.");
    return words.isEmpty() ? said : said + QLatin1Char('\n') + words;
}

} // namespace

QString processFailedText(const ProcessDeclaration &process, const data::Result &result)
{
    // The declaration's own function goes before everything else, and an empty text from it means
    // that no box is shown.
    if (process.failedMessage)
        return process.failedMessage(result);
    // The engine wording replaces only the default text. A declaration with a failedText of its
    // own keeps it, with the reason added after a space.
    const bool byDefault = process.failedText == ProcessDeclaration::defaultFailedText();
    if (byDefault && isEngineFailure(result.error()))
        return engineFailureText(result.error());
    // Where the data layer worded the failure for the user (a value its field
    // cannot hold, a text file not written, a refused relation) its message is
    // told, not the short text kept for the log, after the declaration's own
    // text as after the default one.
    const QString reason = (result.error().hasMessage() ? result.error().message().text : result.text()).trimmed();
    if (reason.isEmpty())
        return process.failedText;
    return process.failedText.isEmpty() ? reason : process.failedText + QLatin1Char(' ') + reason;
}

ResponseCode runProcess(const ProcessDeclaration &process, const ProcessWork &work, QWidget *parent)
{
    ProcessWindow window(process.look, parent);
    if (!process.title.isEmpty())
        window.setWindowTitle(process.title);
    if (!process.procedure.isEmpty())
        window.setProcedureName(process.procedure);
    if (!process.text.isEmpty())
        window.setText(process.text);
    window.setRecordsText(process.recordsText);
    window.setCancellable(process.cancellable);
    // Found by its object name, which must match the one the ProcessWindow constructor gives the
    // button.
    if (!process.cancelTip.isEmpty())
        window.findChild<QPushButton *>(QStringLiteral("cancelButton"))->setToolTip(process.cancelTip);
    ProcessRun run(window);
    data::Result result;
    // The whole work is a single step that returns false, so it runs once and is not cut into
    // slices. The window stays alive only as far as the work calls keepGoing().
    const ResponseCode response = window.run([&](ProcessWindow &) {
        result = work(run);
        return false;
    });
    QString message;
    MessageIcon icon = MessageIcon::Information;
    // Looked at before the result: a cancel that comes before the first slice ends the run without
    // calling the work, and `result` then says nothing about it.
    if (response == ResponseCode::Cancelled || window.cancelRequested()) {
        message = process.cancelledText;
        icon = MessageIcon::Exclamation;
    } else if (!result) {
        message = processFailedText(process, result);
        icon = process.failedIcon;
    } else {
        message = processDoneText(process, run.counts());
    }
    // An empty text means silence, whichever way the work ended. The box comes after the run, when
    // the process window is already hidden.
    if (!message.isEmpty())
        MessageBox::show(message, process.caption, icon, QStringLiteral("&OK"), 1, false, parent);
    // Completed needs all three: the run ended normally, the work succeeded and nobody asked to
    // cancel. Everything else is Cancelled, so a caller cannot tell a failure from a cancel by the
    // response.
    return response == ResponseCode::Completed && result && !window.cancelRequested() ? ResponseCode::Completed
                                                                                       : ResponseCode::Cancelled;
}

ProcessDeclaration quietProcess(const QString &procedure, const QString &title, const QString &text,
                                ProcessWindow::Look look)
{
    // All three closing texts come out empty, so runProcess() shows no box and the caller has only
    // the response to go by. The failedMessage function is needed for that, as an empty failedText
    // would still let the reason of the failure through.
    return ProcessDeclaration{.procedure = procedure,
                              .title = title,
                              .look = look,
                              .text = text,
                              .cancellable = false,
                              .doneText = QString(),
                              .cancelledText = QString(),
                              .failedMessage = [](const data::Result &) { return QString(); }};
}

} // namespace ui
