#pragma once
// The small window that runs long work and shows how far it got, in two looks:
// "Processing Records" with a progress bar and "n% Completed" (a window under
// a title of its own may say "Processing Records" above its bar), and "Executing
// query..." with a line of text, the time elapsed as h:mm:ss and a progress
// bar. Cancel stops the work where the procedure offers it. The work runs in
// steps on the GUI thread (so it may use the window's session and widgets) or
// on a worker thread with a session of its own; either way the window stays
// responsive. While it runs it counts among the running reports, so the
// program does not close meanwhile.

#include "messagebox.h"
#include "procedure.h"

#include "platform/data/error.h"

#include <QtWidgets/QDialog>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

// What work on a worker thread sees of its window; safe to use from any thread.
class ProcessControl
{
public:
    ProcessControl();
    ~ProcessControl();
    void setRange(qint64 total);
    void setProgress(qint64 done);
    void setText(const QString &text);
    bool isCancelled() const;

private:
    friend class ProcessWindow;
    struct Private;
    std::unique_ptr<Private> d;
};

class ProcessWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Look {
        ProcessingRecords, // "Processing Records", "n% Completed"
        ExecutingQuery     // "Executing query...", a text and the elapsed time
    };

    explicit ProcessWindow(Look look = Look::ProcessingRecords, QWidget *parent = nullptr);
    ~ProcessWindow() override;

    // The procedure's name: its position is kept in the INI file under it.
    void setProcedureName(const QString &name);
    void setCancellable(bool cancellable);
    // "Processing Records" above the bar, under a title of the procedure's own
    // ("Process PJAG"); the records look only.
    void setRecordsText(bool shown);
    // Report and process windows count as running (the default).
    void setCountsAsRunningReport(bool counts);

    // The work's size (0: unknown) and how much of it is done.
    void setRange(qint64 total);
    void setProgress(qint64 done);
    void step(qint64 by = 1);
    qint64 progress() const;
    // A second bar below the first, for work in two parts (the animals and the
    // calvings, say), a third below it for work in three and a fourth for work
    // in four: each shown once it is given its size.
    void setSecondRange(qint64 total);
    void setSecondProgress(qint64 done);
    void setThirdRange(qint64 total);
    void setThirdProgress(qint64 done);
    void setFourthRange(qint64 total);
    void setFourthProgress(qint64 done);
    // The text line of the "Executing query..." look ("Obrada u toku...").
    void setText(const QString &text);

    // "n% Completed"
    QString percentText() const;
    // The time since the start, h:mm:ss.
    QString elapsedText() const;
    static QString formatElapsed(qint64 seconds);

    // Work in steps on the GUI thread: `step` is called again and again, for
    // about 50 ms per turn of the event loop, until it answers false (done).
    using Step = std::function<bool(ProcessWindow &)>;
    void start(Step step);
    // Work on a worker thread; it answers false when it gave up. It must touch
    // no widget and use a session of its own.
    using Work = std::function<bool(ProcessControl &)>;
    void startOnWorker(Work work);
    // The same, waiting (with the window responsive) until the work ends.
    ResponseCode run(Step step);
    ResponseCode runOnWorker(Work work);

    bool isRunning() const;
    bool cancelRequested() const;
    // Completed when the work ran to its end, cancelled when it was stopped.
    ResponseCode response() const;

    // Redraws the elapsed time and the progress (a timer does it every second).
    void refresh();
    // For work that runs long inside one step: redraws and lets the window's
    // events through (Cancel among them); false once cancel is asked.
    bool keepGoing();

public slots:
    void cancel();

signals:
    void ended(ui::ResponseCode response);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void begin();
    void end(ResponseCode response);
    void setMoreRange(int bar, qint64 total);
    void setMoreProgress(int bar, qint64 done);
    void runSlice();

    struct Private;
    std::unique_ptr<Private> d;
};

// ---- A batch in one declaration ----------------------------------------
//
// A batch runs its work in a process window and then tells how it ended:
// done (with its counts), cancelled (the work is incomplete) or failed (with
// the reason). Texts hold %1, %2 ... for the counts in order.
//
//     ui::ProcessDeclaration culling{.procedure = "VratiIzlucenaGrla", .title = "VRAĆANJE U TOKU...",
//                                    .doneText = "Vraćeno je %1 grla."};
//     return ui::runProcess(culling, [&](ui::ProcessRun &run) {
//         return data::Transaction::run(session, [&]() -> data::Result {
//             for (...) { if (!run.keepGoing()) return run.stopped(); run.count(0); ... }
//             return {};
//         });
//     }, parent);

struct ProcessDeclaration
{
    QString procedure = QString();                // the window's place in the INI file
    QString title = QString();                    // empty: the look's own title
    ProcessWindow::Look look = ProcessWindow::Look::ProcessingRecords;
    QString text = QString();                     // the text line of "Executing query..."
    bool recordsText = false;                     // "Processing Records" above the bar
    bool cancellable = true;
    QString caption = QString();                  // the messages' caption
    QString doneText = QStringLiteral("Obrada je završena.");
    QString cancelledText = QStringLiteral("Obrada je prekinuta i nije završena.");
    // Followed by the reason. Under this default a failure of the engine (its
    // code or SQL state along, a lost connection, a damaged file) is told as
    // the work not done and what to do, then the engine's words on a line of
    // their own; a failure the work worded itself follows the text as it is.
    static QString defaultFailedText() { return QStringLiteral("Obrada nije uspela:"); }
    QString failedText = defaultFailedText();
    // Where a procedure tells a failure its own way (the driver's code before
    // the text, say): the whole message, in place of failedText and the reason.
    std::function<QString(const data::Result &)> failedMessage = nullptr;
    MessageIcon failedIcon = MessageIcon::Error;
    QString cancelTip = QString();                // empty: the window's own ("Cancel Report")
};

// What the work sees of its run.
class ProcessRun
{
public:
    explicit ProcessRun(ProcessWindow &window);

    void setRange(qint64 total);
    void setProgress(qint64 done);
    void step(qint64 by = 1);
    void setText(const QString &text);
    // Redraws and lets Cancel through; false once the user cancelled.
    bool keepGoing();
    bool isCancelled() const;
    // The failure a cancelled work answers with, so that a transaction around
    // it rolls back; the outcome is told as cancelled.
    data::Result stopped() const;

    // The counts the done text shows (%1 is count 0).
    void count(int which, qint64 by = 1);
    qint64 counted(int which) const;
    QList<qint64> counts() const { return m_counts; }

    ProcessWindow &window() { return m_window; }

private:
    ProcessWindow &m_window;
    QList<qint64> m_counts;
};

using ProcessWork = std::function<data::Result(ProcessRun &run)>;

// A window that only shows a batch at work: no Cancel, and no message when it
// ends, the caller telling what came of it (by default under the small
// "Executing query..." window with `text` on its line).
ProcessDeclaration quietProcess(const QString &procedure, const QString &title, const QString &text,
                                ProcessWindow::Look look = ProcessWindow::Look::ExecutingQuery);

// Runs `work` once in a process window, then shows the outcome's message
// (none when its text is empty). Completed only when the work was done.
ResponseCode runProcess(const ProcessDeclaration &process, const ProcessWork &work, QWidget *parent = nullptr);
// The message of an outcome, as runProcess shows it.
QString processDoneText(const ProcessDeclaration &process, const QList<qint64> &counts);
QString processFailedText(const ProcessDeclaration &process, const data::Result &result);

} // namespace ui
