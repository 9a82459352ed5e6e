#include "windowsweep.h"

#include "windowcheck.h"
#include "windowdriver.h"

#include "platform/data/session.h"
#include "platform/report/pagecheck.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QRadioButton>

#include <memory>

namespace uitest {

namespace {

// The windows open now, newest first: modal ones above the rest.
QList<QWidget *> openWindows(const QSet<QWidget *> &before)
{
    QList<QWidget *> out;
    if (QWidget *modal = QApplication::activeModalWidget(); modal && !before.contains(modal))
        out << modal;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !before.contains(w) && !out.contains(w))
            out << w;
    }
    return out;
}

} // namespace

std::vector<RegisteredWindow> registeredWindows(const std::function<void(ui::ProcedureRegistry &)> &registerAll)
{
    ui::ProcedureRegistry registry;
    registerAll(registry);
    std::vector<RegisteredWindow> out;
    for (const QString &name : registry.names())
        out.push_back({name, registry.find(name)->kind});
    return out;
}

ui::RequestCode firstRequest(ui::ProcedureKind kind)
{
    switch (kind) {
    case ui::ProcedureKind::ListWindow: return ui::RequestCode::Select;
    case ui::ProcedureKind::Form: return ui::RequestCode::Insert;
    default: return ui::RequestCode::None;
    }
}

std::string windowTestName(const ::testing::TestParamInfo<RegisteredWindow> &info)
{
    std::string name;
    for (const QChar c : info.param.name)
        name += c.isLetterOrNumber() && c.unicode() < 128 ? char(c.unicode()) : '_';
    return name;
}

ui::ResponseCode callAndVisit(const QString &name, ui::RequestCode request, const std::shared_ptr<data::Session> &session,
                              const std::function<void(QWidget *window)> &act)
{
    QSet<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            before.insert(w);
    }
    QSet<QWidget *> visited;
    std::unique_ptr<WindowEvents> events;
    events = std::make_unique<WindowEvents>([&] {
        const QList<QWidget *> open = openWindows(before);
        if (open.isEmpty())
            return;
        QPointer<QWidget> top = open.first();
        // Looked at once it has drawn its content (a later event looks again);
        // a window of no size, which never draws, at once.
        if (!visited.contains(top)) {
            if (!events->drawn(top) && !top->size().isEmpty())
                return;
            visited.insert(top);
            if (act)
                act(top);
        }
        // Looked at: closed, as Esc would; a report's progress window is
        // left to read its rows, so that its pages reach the preview.
        if (top && top->isVisible() && !qobject_cast<reportui::ReportProgressWindow *>(top.data())) {
            if (auto *dialog = qobject_cast<QDialog *>(top.data()))
                dialog->reject();
            else
                top->close();
        }
    });
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = session;
    const ui::ResponseCode r = ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
    events->stop();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return r;
}

QStringList sweepWindow(const RegisteredWindow &w, const std::shared_ptr<data::Session> &session, bool *opened)
{
    QStringList found;
    int seen = 0;
    // HERDBOOK_WINDOW_SHOTS=<folder>: a picture of every window looked at, to see them as a user would.
    const QString shots = qEnvironmentVariable("HERDBOOK_WINDOW_SHOTS");
    callAndVisit(w.name, firstRequest(w.kind), session, [&](QWidget *window) {
        ++seen;
        if (!shots.isEmpty())
            window->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, w.name).arg(seen));
        for (const QString &p : windowcheck::problemsOnEveryTab(window))
            found << QStringLiteral("%1 (%2): %3").arg(window->windowTitle(), window->objectName(), p);
        // A report's pages are looked at too: the printer is chosen (set up
        // without its dialog), the pages reach the preview, and go no further.
        if (auto *choice = qobject_cast<reportui::OutputTargetDialog *>(window)) {
            choice->setPrinterSetup([](QPrinter *) { return true; });
            choice->printerButton()->setChecked(true);
            choice->accept();
        } else if (auto *preview = qobject_cast<reportui::PrintPreviewDialog *>(window)) {
            for (const report::Page &page : preview->model().pages()) {
                for (const QString &p : report::layoutFaults(page))
                    found << QStringLiteral("%1 (%2): %3").arg(window->windowTitle(), window->objectName(), p);
            }
        }
    });
    if (opened)
        *opened = seen > 0;
    return found;
}

} // namespace uitest
