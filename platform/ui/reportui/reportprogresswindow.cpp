/*
 * Runs a report under a small dialog with a progress bar and Cancel, reading its rows in slices
 * from a zero-interval timer inside a local event loop. The controller gets this window as its
 * progress sink and an adapter onto the program's running-reports counter, then is prepared, fed
 * and completed in that order. Cancel sets a flag that is read through cancelRequested(), so
 * stopping is left to the controller.
 */
#include "platform/ui/reportui/reportprogresswindow.h"

#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/inimanager.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace reportui {
namespace {

// The program's running-reports counter, seen through the report's interface.
class AppStateCounter : public report::RunningReports
{
public:
    // The adapter holds no state: each call goes on to the AppState singleton, so every instance
    // sees the same counter and close request.
    int count() const override { return ui::AppState::instance().runningReports(); }
    void started() override { ui::AppState::instance().reportStarted(); }
    void finished() override { ui::AppState::instance().reportEnded(); }
    bool closeRequested() const override { return ui::AppState::instance().closeRequested(); }
    void setCloseRequested(bool on) override { ui::AppState::instance().setCloseRequested(on); }
};

} // namespace

ReportProgressWindow::ReportProgressWindow(QWidget *parent)
    : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_bar = new QProgressBar(this);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setToolTip(QStringLiteral("Cancel Report"));
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, &ReportProgressWindow::pressCancel);
    setMinimumWidth(320);
}

void ReportProgressWindow::setRange(qint64 total)
{
    // An unknown total (0 or less) gives the range 0 to 0, which Qt draws as a busy bar. The true
    // total is kept as a property because it may not fit the bar's int range.
    m_bar->setRange(0, total > 0 ? 100 : 0);
    m_bar->setProperty("total", total);
}

void ReportProgressWindow::setValue(qint64 done)
{
    const qint64 total = m_bar->property("total").toLongLong();
    if (total > 0) {
        // Scaled to percent and capped at 100: 50 rows of 200 show 25, and 250 of 200 still show
        // 100.
        m_bar->setValue(int(qMin<qint64>(100, done * 100 / total)));
        m_bar->setFormat(QStringLiteral("%p%"));
    }
}

void ReportProgressWindow::setText(const QString &text)
{
    m_text->setText(text);
}

void ReportProgressWindow::pressCancel()
{
    m_cancel = true;
}

void ReportProgressWindow::reject()
{
    // Escape and the window's close button arrive here. The base method is not called, so the
    // window stays up until run() ends its loop.
    pressCancel();
}

report::ReportOutcome ReportProgressWindow::run(report::ReportController &controller, report::ReportRequest &request)
{
    // Static, because the controller is still holding this pointer after run() returns.
    static AppStateCounter counter;
    setWindowTitle(controller.progressTitle());
    controller.setProgress(this);
    controller.setRunningReports(&counter);
    if (!controller.printer())
        controller.setPrinter(&ui::AppState::instance().printer());
    // Cleared before prepare(), so that a Cancel from an earlier run does not stop this one.
    m_cancel = false;
    if (controller.prepare(request)) {
        // The window's position is kept under the procedure's name.
        if (m_placementKept)
            ui::IniManager::instance().fetchWindow(controller.definition().name, this);
        show();
        controller.onWindowEvent(report::WindowEvent::Opened);
        QEventLoop loop;
        QTimer timer;
        // Each tick reads a slice of rows, so Cancel and repaints get their turn.
        connect(&timer, &QTimer::timeout, &loop, [&] {
            if (!controller.processRows(200))
                loop.quit();
        });
        // Interval 0 fires whenever the loop has no other events waiting.
        timer.start(0);
        loop.exec();
        timer.stop();
        if (m_placementKept)
            ui::IniManager::instance().updateWindow(controller.definition().name, this);
        hide();
    }
    // Called also when prepare() refused and no window was shown, so the outcome comes from one
    // place.
    return controller.complete();
}

} // namespace reportui
