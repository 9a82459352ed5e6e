/*
 * Brings a whole program up on a scratch folder and takes it down again. openProgram() stops at
 * the first step that fails and leaves what it had made in place; closeProgram() copes with that,
 * as resetting an empty pointer does nothing.
 */
#include "programwindows.h"

#include "platform/data/connectionsettings.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>

namespace uitest {

bool ProgramWindows::openProgram(const data::Dictionary &dictionary, const QString &programName,
                                 const std::function<void(ui::ProcedureRegistry &)> &registerAll,
                                 const std::function<bool(data::Session &)> &addRows)
{
    if (!folder.isValid())
        return false;
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.setOrganisation(1);
    settings.dataFolder = folder.path();
    // Replaces the settings whole, the organisation and data folder set above included.
    if (openOver)
        settings = *openOver;
    session = std::make_shared<data::Session>(dictionary, settings);
    if (!session->connect())
        return false;
    errors = std::make_unique<ui::ErrorManager>();
    state = std::make_unique<ui::AppState>();
    state->setProgramName(programName);
    ini = std::make_unique<ui::IniManager>(folder.filePath(programName + QStringLiteral(".INI")));
    messages = std::make_unique<ui::MessageRecorder>(2);
    // A registry of its own yields the names first, so that entries already under them can be
    // removed before the real registration.
    ui::ProcedureRegistry mine;
    registerAll(mine);
    registered = mine.names();
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    for (const QString &n : std::as_const(registered))
        program.remove(n);
    registerAll(program);
    return !addRows || addRows(*session);
}

void ProgramWindows::closeProgram()
{
    for (const QString &n : std::as_const(registered))
        ui::ProcedureRegistry::program().remove(n);
    QApplication::processEvents();
    // processEvents() may leave objects passed to deleteLater() waiting; they are deleted here,
    // before the managers and the session go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages.reset();
    ini.reset();
    state.reset();
    errors.reset();
    session.reset();
}

} // namespace uitest
