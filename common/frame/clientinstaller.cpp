#include "clientinstaller.h"

#include "platform/core/installationsettings.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QProcess>

namespace common {

namespace {

InstallerStarter &clientInstallerStarter()
{
    static InstallerStarter starter = [](const QString &command) {
        QStringList parts = QProcess::splitCommand(command.trimmed());
        if (parts.isEmpty())
            return false;
        const QString program = parts.takeFirst();
        return QProcess::startDetached(program, parts);
    };
    return starter;
}

ui::ResponseCode installClient(const ui::ProcedureCall &call, ui::MessageIcon icon)
{
    const QString caption = QStringLiteral("SQL CLIENT");
    if (ui::MessageBox::show(QStringLiteral("Instaliraj MS SQLClient?"), caption, icon,
                             QStringLiteral("Instaliraj|Odustani"), 1, false, call.caller)
        != 1)
        return ui::ResponseCode::Cancelled;
    core::InstallationSettings installation;
    installation.load();
    const QString command = installation.installerCommand(QStringLiteral("SQLClient")).trimmed();
    // What did not happen, and what the user does about it.
    QString refusal;
    if (command.isEmpty())
        refusal = QString::fromUtf8("Instalacija SQL klijenta nije podešena: podešavanje instalacije ne navodi program za "
                                    "instalaciju (Installers, SQLClient). Upišite ga u podešavanje instalacije ili pozovite "
                                    "podršku svoje organizacije.");
    else if (!clientInstallerStarter()(command))
        refusal = QString::fromUtf8("Instalacija SQL klijenta nije pokrenuta. Program za instalaciju mora da bude tamo gde ga "
                                    "navodi podešavanje instalacije (Installers, SQLClient). Proverite instalaciju ili "
                                    "pozovite podršku svoje organizacije.\nProgram: ")
            + command;
    if (refusal.isEmpty())
        return ui::ResponseCode::Completed;
    ui::MessageBox::show(refusal, caption, ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, call.caller);
    return ui::ResponseCode::Cancelled;
}

} // namespace

void setClientInstallerStarter(InstallerStarter starter)
{
    clientInstallerStarter() = std::move(starter);
}

void registerClientInstaller(ui::ProcedureRegistry &registry, const QString &name, ui::MessageIcon icon)
{
    registry.add(name, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [icon](const ui::ProcedureCall &call) { return installClient(call, icon); });
}

} // namespace common
