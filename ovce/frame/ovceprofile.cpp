/*
 * Assembles the profile that makes the shell run as the sheep program. profile() first has
 * readVersionSettings() merge the installation's ini file with the built-in constants, then hands
 * the result, the frame functions, the menu keys and the schema steps to the flock shell's
 * template. The ini file is read again on each call and nothing is kept between calls.
 */
#include "ovceprofile.h"

#include "ovcemenu.h"
#include "ovceschemasteps.h"
#include "ovceshellrecords.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/GOOLOG.h"
#include "ovce_dict/tables/OOOSIFRE.h"
#include "ovce_dict/tables/pkpo.h"

#include "families/flock/frame/flockshellprofile.h"

#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/ui/menudeclaration.h"

namespace ovce {

namespace {

// The version settings: the installation's where it names them, the
// program's own otherwise (a row outside 1-255 is none named).
struct VersionSettings
{
    QString version;
    QString programCode;
    // 0 is outside the valid rows; readVersionSettings() replaces it with a row from 1 to 255.
    int checkRow = 0;
};

VersionSettings readVersionSettings()
{
    core::InstallationSettings installationFile;
    core::IniFile ini(installationFile.path(), core::CodePage::Utf8);
    ini.load();
    const QString section = QString::fromLatin1(installation::kSection);
    // The installation:: names are the ini keys, the bare ones the program's own values. Trimming
    // comes before the test, so a value of blanks alone counts as missing.
    const auto named = [&](const char *key, const char *own) {
        const QString value = ini.value(section, QString::fromLatin1(key)).trimmed();
        return value.isEmpty() ? QString::fromLatin1(own) : value;
    };
    VersionSettings v;
    v.version = named(installation::kVersion, kVersion);
    v.programCode = named(installation::kProgramCode, kProgramCode);
    bool number = false;
    // toInt() clears number on empty or non-numeric text, so "", "abc", "0" and "256" all give row
    // 7, while " 12 " gives 12.
    const int row = ini.value(section, QString::fromLatin1(installation::kCheckRow)).trimmed().toInt(&number);
    v.checkRow = number && row >= 1 && row <= 255 ? row : kCheckRow;
    return v;
}

} // namespace

common::Profile profile()
{
    const VersionSettings versions = readVersionSettings();
    // The named fields must keep the order in which their struct declares them, as C++ requires.
    common::Profile p = flock::flockShellProfile<ShellRecords, GOOLOG, pkpo, OOOSIFRE, &OOOSIFRE::DOZVOLI_O>(
        {.programName = kProgramName,
         .version = versions.version,
         .programCode = versions.programCode,
         .startLogCode = kStartLogCode,
         .label = "OVCE",
         .splashTitle = QString::fromUtf8(kFrameTitle),
         .mlistFolders = {QStringLiteral("OVCE")},
         .iconButtons = {QStringLiteral("BrowseOvce"), QStringLiteral("BrowseVLASNICI")},
         .frame = &frameDeclaration,
         .prepareFrame = &prepareFrame,
         .registryMenu = menus::kGoo,
         .viewAllowedSetting = settings::kViewAllowed,
         .helpUnlockKey = settings::kHelpUnlockKey,
         .helpItem = menus::kHelpOvce,
         .linkUnlockKey = settings::kLinkUnlockKey,
         .linkItem = kLinkWithCorrectionItem,
         .highestRegisteredNumber = kHighestRegisteredNumber,
         .schemaSteps = schemaSteps()},
        dictionary(), versions.checkRow);
    // A print written as a PDF file names its procedure and the program.
    p.reportDocumentsCreator = p.programName;
    return p;
}

} // namespace ovce
