#pragma once
// A flock program's shell profile, written once over what the program
// declares of it (FlockShellProgram, set by designated initialisers):
//
//     common::Profile p = flock::flockShellProfile<ShellRecords, GOOLOG, pkpo, OOOSIFRE,
//                                                   &OOOSIFRE::DOZVOLI_O>(program, dictionary(), checkRow);
//
// on declareFlockShell()'s values: its files in the sheep program's folder,
// the title "<label> <version> - <registered name>" with " ***" while the
// regional and main organisation may view the sheets, the label in the
// connection window, the owners' and the register's toolbar icons, the help
// item behind Ctrl+O and the link with correction behind Ctrl+Alt+S, the
// start's registration, day shift and registry link, the view switch of the
// organisation's central row, and the schema steps at opening.

#include "families/flock/frame/flockshell.h"

#include "common/frame/profile.h"
#include "common/frame/shelltables.h"
#include "common/frame/viewpermission.h"
#include "common/schema/schemasteps.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGlobal>

#include <functional>

namespace data {
struct Dictionary;
}

namespace flock {

// What a flock program declares of its shell profile.
struct FlockShellProgram
{
    const char *programName = nullptr;   // "Ovce": also its INI file's name, "Ovce.INI"
    QString version{};
    QString programCode{};
    const char *startLogCode = nullptr;
    const char *label = nullptr;         // "OVCE": the frame's title and the connection window
    QString splashTitle{};
    QStringList mlistFolders{};
    bool mlistFoldersOnlyWithNewMlist = false;
    QStringList iconButtons{};           // of BrowseVLASNICI and BrowseOvce, the buttons with their icon
    std::function<ui::FrameDeclaration()> frame{};
    void (*prepareFrame)(ui::Frame &) = nullptr;
    const char *registryMenu = nullptr;  // UTF-8: greyed while the installation is not registered
    const char *viewAllowedSetting = nullptr;
    // The installation settings of the unlock keys: the help item's (UTF-8)
    // behind Ctrl+O, then the program's own keys, then the link with
    // correction's behind Ctrl+Alt+S.
    const char *helpUnlockKey = nullptr;
    const char *helpItem = nullptr;
    QList<common::UnlockKey> ownUnlockKeys{};
    const char *linkUnlockKey = nullptr;
    const char *linkItem = nullptr;
    int highestRegisteredNumber = 0;
    common::SchemaSteps schemaSteps{};
};

// The profile over the start's tables, its steps once the settings are read
// and the central row's switch that allows the view.
common::Profile flockShellProfile(const FlockShellProgram &program, common::ShellTables tables,
                          std::function<void(data::Session &, ui::AppState &)> afterSettings, common::ViewSwitch viewSwitch);

// The same over the program's shell records (on `dictionary`, the check
// file's row `checkRow`, added to a file without it where `addMissingCheckRow`),
// its registration file and holdings, and the byte `viewFlag` of its central row.
template<class ShellRecords, class RegistrationFile, class Holdings, class Central, quint8 Central::*viewFlag>
common::Profile flockShellProfile(const FlockShellProgram &program, const data::Dictionary &dictionary, int checkRow,
                                  bool addMissingCheckRow = false)
{
    return flockShellProfile(program, common::shellTables<ShellRecords>(dictionary, checkRow, addMissingCheckRow),
                             flockAfterSettings<RegistrationFile, Holdings>(program.highestRegisteredNumber),
                             common::viewSwitch<Central, viewFlag>());
}

} // namespace flock
