#include "kravewindows.h"
#include "samplerows.h"

#include "krave_dict/dictionary.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

namespace kravetest {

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

void KraveWindows::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.setOrganisation(1);
    settings.dataFolder = folder.path();
    session = std::make_shared<data::Session>(krave::dictionary(), settings);
    ASSERT_TRUE(session->connect());
    errors = std::make_unique<ui::ErrorManager>();
    state = std::make_unique<ui::AppState>();
    state->setProgramName(QStringLiteral("Krave"));
    ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Krave.INI")));
    // "No" to every question: nothing is deleted or sent while windows are looked at.
    messages = std::make_unique<ui::MessageRecorder>(2);
    ui::ProcedureRegistry mine;
    registerEverything(mine);
    registered = mine.names();
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    for (const QString &n : std::as_const(registered))
        program.remove(n);
    registerEverything(program);
    ASSERT_TRUE(addSampleRows(*session));
}

void KraveWindows::TearDown()
{
    for (const QString &n : std::as_const(registered))
        ui::ProcedureRegistry::program().remove(n);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages.reset();
    ini.reset();
    state.reset();
    errors.reset();
    session.reset();
}

ui::ResponseCode KraveWindows::callAndVisit(const QString &name, ui::RequestCode request,
                                            const std::function<void(QWidget *)> &act)
{
    QSet<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            before.insert(w);
    }
    QSet<QWidget *> visited;
    QTimer poll;
    poll.setInterval(10);
    bool busy = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (busy)
            return;
        busy = true;
        const QList<QWidget *> open = openWindows(before);
        if (!open.isEmpty()) {
            QPointer<QWidget> top = open.first();
            if (!visited.contains(top)) {
                visited.insert(top);
                if (act)
                    act(top);
            }
            // Looked at: closed, as Esc would.
            if (top && top->isVisible()) {
                if (auto *dialog = qobject_cast<QDialog *>(top.data()))
                    dialog->reject();
                else
                    top->close();
            }
        }
        busy = false;
    });
    poll.start();
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = session;
    const ui::ResponseCode r = ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
    poll.stop();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return r;
}

} // namespace kravetest
