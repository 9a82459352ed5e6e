/*
 * Assembles the shell profile of a flock program from its declaration. The shared values of
 * declareFlockShell() go in first, so that what the program declares is laid over them. The tables
 * and the steps after the settings come ready made from the caller and are moved in. The title,
 * the toolbar icons and the frame's preparation are stored as functions, which the shell calls
 * later with its own state or frame.
 */
#include "flockshellprofile.h"

#include "common/frame/drawnicons.h"
#include "families/flock/frame/registration.h"

#include <QtGui/QIcon>

#include <utility>

namespace flock {
using namespace ::common;

namespace {

// The owners' button shows a person, the register's a record card.
QIcon flockToolbarIcon(const QString &procedure)
{
    if (procedure == u"BrowseVLASNICI")
        return icons::member();
    if (procedure == u"BrowseOvce")
        return icons::recordCard();
    // A null icon for every other procedure, so one added to iconButtons needs a branch here too.
    return QIcon();
}

} // namespace

Profile flockShellProfile(const FlockShellProgram &program, ShellTables tables,
                          std::function<void(data::Session &, ui::AppState &)> afterSettings, ViewSwitch viewSwitch)
{
    Profile p;
    declareFlockShell(p);
    p.programName = QString::fromLatin1(program.programName);
    p.version = program.version;
    p.programCode = program.programCode;
    p.startLogCode = QString::fromLatin1(program.startLogCode);
    p.iniFileName = p.programName + QStringLiteral(".INI");
    // Both programs keep their files in the sheep program's folder.
    p.folder = QStringLiteral("Tolvenk/Ovce");
    p.mlistFolders = program.mlistFolders;
    p.mlistFoldersOnlyWithNewMlist = program.mlistFoldersOnlyWithNewMlist;

    const QString label = QString::fromLatin1(program.label);
    const QString viewAllowed = QString::fromLatin1(program.viewAllowedSetting);
    // Label and setting name are captured by value, since the title is asked for long after
    // `program` may have gone.
    p.title = [label, viewAllowed](const ui::AppState &state) { return registeredTitle(state, label, viewAllowed); };
    p.connectionLabel = label;
    p.splashTitle = program.splashTitle;
    p.toolbarIcon = &flockToolbarIcon;
    p.iconButtons = program.iconButtons;
    p.frame = program.frame;
    p.frameReady = flockFrameReady(program.prepareFrame, program.registryMenu);

    // The order is fixed: help, the program's own keys, the link.
    p.unlockKeys = {{QString::fromLatin1(program.helpUnlockKey), QStringLiteral("Ctrl+O"), {},
                     {QString::fromUtf8(program.helpItem)}}};
    p.unlockKeys += program.ownUnlockKeys;
    p.unlockKeys.append({QString::fromLatin1(program.linkUnlockKey), QStringLiteral("Ctrl+Alt+S"), {},
                         {QString::fromLatin1(program.linkItem)}});
    p.viewAllowedSetting = viewAllowed;

    p.tables = std::move(tables);
    p.afterSettings = std::move(afterSettings);
    p.viewAllowed = viewAllowedBy(std::move(viewSwitch));
    p.schemaSteps = program.schemaSteps;
    // Built from p.schemaSteps, so the steps must be assigned before this line.
    p.schemaUpgrade = upgradeAtOpening(p.schemaSteps);
    return p;
}

} // namespace flock
