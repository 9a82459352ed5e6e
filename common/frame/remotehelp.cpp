#include "remotehelp.h"

#include "versioncheck.h"

#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

namespace common {

namespace {

// A start that failed: what to do, then the command that did not start. `where`
// names the setting that gives the program's place.
QString notStartedText(const QString &where, const QString &command)
{
    return QString::fromUtf8("Pomoć na daljinu nije pokrenuta. Program za pomoć na daljinu mora da bude instaliran "
                             "tamo gde ga navodi %1. Proverite instalaciju ili pozovite podršku svoje "
                             "organizacije.\nProgram: %2")
        .arg(where, command);
}

} // namespace

RemoteHelpStarter &remoteHelpStarter()
{
    static RemoteHelpStarter starter = [](const QString &command) { return startUpdater(command); };
    return starter;
}

QString remoteHelpCommand()
{
    // The workstation's own file, never the organisation's settings rows:
    // whoever may write the shared database must not choose what every
    // workstation runs.
    return remoteHelpCommand({QString(), QStringLiteral("PomocNaDaljinu"), QStringLiteral("quickassist.exe")});
}

ui::ResponseCode remoteHelp(const ui::ProcedureCall &call, ui::MessageIcon icon)
{
    const QString caption = QStringLiteral("POMOC NA DALJINU");
    if (ui::MessageBox::show(QString::fromUtf8("Pokreni pomoć na daljinu?"), caption, icon,
                             QStringLiteral("Pokreni|Odustani"), 1, false, call.caller)
        != 1)
        return ui::ResponseCode::Cancelled;
    const QString command = remoteHelpCommand();
    if (!remoteHelpStarter()(command)) {
        ui::MessageBox::show(notStartedText(QString::fromUtf8("podešavanje instalacije (RemoteHelp, PomocNaDaljinu)"), command),
                             caption, ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    return ui::ResponseCode::Completed;
}

QString remoteHelpCommand(const RemoteHelpTool &tool)
{
    const core::InstallationSettings installation;
    core::IniFile ini(installation.path(), core::CodePage::Utf8);
    ini.load();
    const QString command = ini.value(QStringLiteral("RemoteHelp"), tool.setting).trimmed();
    return command.isEmpty() ? tool.defaultCommand : command;
}

void registerRemoteHelpChoice(ui::ProcedureRegistry &registry, const QList<RemoteHelpTool> &tools)
{
    registry.add(QStringLiteral("PomocNaDaljinu"), ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [tools](const ui::ProcedureCall &call) {
                     if (tools.isEmpty())
                         return ui::ResponseCode::Cancelled;
                     const QString caption = QStringLiteral("POMOC NA DALJINU");
                     QStringList buttons;
                     for (const RemoteHelpTool &tool : tools)
                         buttons << tool.button;
                     const int answer =
                         ui::MessageBox::show(QString::fromUtf8("Pokreni pomoć na daljinu?"), caption,
                                              ui::MessageIcon::Question, buttons.join(u'|'), 1, false, call.caller);
                     const RemoteHelpTool &tool = answer >= 1 && answer <= tools.size() ? tools[answer - 1] : tools.last();
                     const QString command = remoteHelpCommand(tool);
                     if (!remoteHelpStarter()(command)) {
                         const QString where = QString::fromUtf8("podešavanje instalacije (RemoteHelp, %1)").arg(tool.setting);
                         ui::MessageBox::show(notStartedText(where, command), caption, ui::MessageIcon::Exclamation,
                                              QStringLiteral("&OK"), 1, false, call.caller);
                         return ui::ResponseCode::Cancelled;
                     }
                     return ui::ResponseCode::Completed;
                 });
}

void registerRemoteHelp(ui::ProcedureRegistry &registry, ui::MessageIcon icon)
{
    registry.add(QStringLiteral("PomocNaDaljinu"), ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [icon](const ui::ProcedureCall &call) { return remoteHelp(call, icon); });
}

} // namespace common
