#include "kravewindows.h"
#include "samplerows.h"
#include "windowsweep.h"

#include "krave_dict/dictionary.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>

namespace kravetest {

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
    return uitest::callAndVisit(name, request, session, act);
}

} // namespace kravetest
