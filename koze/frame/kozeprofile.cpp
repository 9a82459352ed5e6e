#include "kozeprofile.h"

#include "kozemenu.h"
#include "kozeschemasteps.h"
#include "kozeshellrecords.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/GOOLOG.h"
#include "koze_dict/tables/OOOSIFRE.h"
#include "koze_dict/tables/pkpo.h"

#include "common/frame/drawnicons.h"
#include "families/flock/frame/flockshell.h"
#include "common/frame/registration.h"
#include "common/frame/ruminantsettings.h"
#include "common/frame/viewpermission.h"

#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

namespace koze {

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

QIcon toolbarIcon(const QString &procedure)
{
    if (procedure == u"BrowseVLASNICI")
        return common::icons::member();
    return QIcon();
}

} // namespace

QString frameTitle(const ui::AppState &state)
{
    return common::registeredTitle(state, QStringLiteral("KOZE"), QString::fromLatin1(settings::kViewAllowed));
}

common::ShellTables shellTables()
{
    return common::shellTables<ShellRecords>(dictionary(), kCheckRow);
}

common::Profile profile()
{
    common::Profile p;
    common::declareFlockShell(p);
    p.programName = QString::fromLatin1(kProgramName);
    p.version = QString::fromLatin1(kVersion);
    p.programCode = QString::fromLatin1(kProgramCode);
    p.startLogCode = QString::fromLatin1(kStartLogCode);
    p.iniFileName = QStringLiteral("Koze.INI");
    // The goats' program keeps its files in the sheep program's folder.
    p.folder = QStringLiteral("Tolvenk/Ovce");
    // A new MLIST gets the folders of every species.
    p.mlistFolders = {QStringLiteral("KRAVE"), QStringLiteral("OVCE"), QStringLiteral("KOZE"), QStringLiteral("TOV"),
                      QStringLiteral("SVINJE")};
    p.mlistFoldersOnlyWithNewMlist = true;

    p.title = &frameTitle;
    p.connectionLabel = QStringLiteral("KOZE");
    p.splashTitle = utf8("MATIČNA EVIDENCIJA KOZA");
    p.toolbarIcon = &toolbarIcon;
    p.iconButtons = {QStringLiteral("BrowseVLASNICI")};
    p.frame = &frameDeclaration;
    p.frameReady = common::flockFrameReady(&prepareFrame, menus::kGoo);
    // An update accepted at the start ends the program; after the menu's check it goes on.
    p.afterUpdate = common::AfterUpdate::GoOn;
    p.acceptedUpdateEndsStart = true;

    p.unlockKeys = {
        {QString::fromLatin1(settings::kHelpUnlockKey), QStringLiteral("Ctrl+O"), {}, {utf8(menus::kHelpKoze)}},
        {QString::fromLatin1(settings::kOldProgramUnlockKey), QStringLiteral("Ctrl+Alt+P"), {},
         {QString::fromLatin1(kOldProgramItem)}},
        {QString::fromLatin1(settings::kLinkUnlockKey), QStringLiteral("Ctrl+Alt+S"), {},
         {QString::fromLatin1(kLinkWithCorrectionItem)}},
    };

    p.viewAllowedSetting = QString::fromLatin1(settings::kViewAllowed);

    p.tables = shellTables();
    p.afterSettings = common::flockAfterSettings<GOOLOG, pkpo>(kHighestRegisteredNumber);
    p.viewAllowed = common::viewAllowedBy(common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_K>());
    p.schemaSteps = schemaSteps();
    p.schemaUpgrade = common::upgradeAtOpening(p.schemaSteps);
    return p;
}

} // namespace koze
