#include "ovceprofile.h"

#include "ovcemenu.h"
#include "ovceschemasteps.h"
#include "ovceshellrecords.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/GOOLOG.h"
#include "ovce_dict/tables/OOOSIFRE.h"
#include "ovce_dict/tables/pkpo.h"

#include "common/frame/drawnicons.h"
#include "families/flock/frame/flockshell.h"
#include "common/frame/registration.h"
#include "common/frame/ruminantsettings.h"
#include "common/frame/viewpermission.h"

#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

#include <QtGui/QIcon>

namespace ovce {

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

QIcon toolbarIcon(const QString &procedure)
{
    if (procedure == u"BrowseVLASNICI")
        return common::icons::member();
    if (procedure == u"BrowseOvce")
        return common::icons::recordCard();
    return QIcon();
}

// The version settings: the installation's where it names them, the
// program's own otherwise (a row outside 1-255 is none named).
struct VersionSettings
{
    QString version;
    QString programCode;
    int checkRow = 0;
};

VersionSettings readVersionSettings()
{
    core::InstallationSettings installationFile;
    core::IniFile ini(installationFile.path(), core::CodePage::Utf8);
    ini.load();
    const QString section = QString::fromLatin1(installation::kSection);
    const auto named = [&](const char *key, const char *own) {
        const QString value = ini.value(section, QString::fromLatin1(key)).trimmed();
        return value.isEmpty() ? QString::fromLatin1(own) : value;
    };
    VersionSettings v;
    v.version = named(installation::kVersion, kVersion);
    v.programCode = named(installation::kProgramCode, kProgramCode);
    bool number = false;
    const int row = ini.value(section, QString::fromLatin1(installation::kCheckRow)).trimmed().toInt(&number);
    v.checkRow = number && row >= 1 && row <= 255 ? row : kCheckRow;
    return v;
}

} // namespace

QString frameTitle(const ui::AppState &state)
{
    return common::registeredTitle(state, QStringLiteral("OVCE"), QString::fromLatin1(settings::kViewAllowed));
}

common::ShellTables shellTables(int checkRow)
{
    return common::shellTables<ShellRecords>(dictionary(), checkRow);
}

common::Profile profile()
{
    const VersionSettings versions = readVersionSettings();
    common::Profile p;
    common::declareFlockShell(p);
    p.programName = QString::fromLatin1(kProgramName);
    p.version = versions.version;
    p.programCode = versions.programCode;
    p.startLogCode = QString::fromLatin1(kStartLogCode);
    p.iniFileName = QStringLiteral("Ovce.INI");
    p.folder = QStringLiteral("Tolvenk/Ovce");
    p.mlistFolders = {QStringLiteral("OVCE")};

    p.title = &frameTitle;
    p.connectionLabel = QStringLiteral("OVCE");
    p.splashTitle = utf8(kFrameTitle);
    p.toolbarIcon = &toolbarIcon;
    p.iconButtons = {QStringLiteral("BrowseOvce"), QStringLiteral("BrowseVLASNICI")};
    p.frame = &frameDeclaration;
    p.frameReady = common::flockFrameReady(&prepareFrame, menus::kGoo);

    p.unlockKeys = {
        {QString::fromLatin1(settings::kHelpUnlockKey), QStringLiteral("Ctrl+O"), {}, {utf8(menus::kHelpOvce)}},
        {QString::fromLatin1(settings::kLinkUnlockKey), QStringLiteral("Ctrl+Alt+S"), {},
         {QString::fromLatin1(kLinkWithCorrectionItem)}},
    };

    p.viewAllowedSetting = QString::fromLatin1(settings::kViewAllowed);

    p.tables = shellTables(versions.checkRow);
    p.afterSettings = common::flockAfterSettings<GOOLOG, pkpo>(kHighestRegisteredNumber);
    p.viewAllowed = common::viewAllowedBy(common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_O>());
    p.schemaSteps = schemaSteps();
    p.schemaUpgrade = common::upgradeAtOpening(p.schemaSteps);
    return p;
}

} // namespace ovce
