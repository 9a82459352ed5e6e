#include "rudivprofile.h"

#include "rudivmenu.h"
#include "rudivschemasteps.h"
#include "rudivshellrecords.h"

#include "rudiv_dict/dictionary.h"

#include "common/frame/drawnicons.h"
#include "common/frame/shelltables.h"

#include "platform/ui/menudeclaration.h"

#include <QtGui/QIcon>

namespace rudiv {

common::ShellTables shellTables()
{
    return common::shellTables<ShellRecords>(dictionary());
}

common::Profile profile()
{
    common::Profile p;
    p.programName = QString::fromLatin1(kProgramName);
    p.version = QString::fromLatin1(kVersion);
    p.programCode = QString::fromLatin1(kProgramCode);
    p.iniFileName = QStringLiteral("Rudiv.INI");
    // The INI file and the local files in a folder of the user's documents.
    p.folderBase = core::DataRoot::UserBase::Documents;
    p.folder = QStringLiteral("Tolvenk");
    // A new MLIST gets the folders of every species; the horses' own folder is
    // made also in an MLIST that exists.
    p.mlistFolders = {QStringLiteral("KRAVE"), QStringLiteral("OVCE"), QStringLiteral("KOZE"), QStringLiteral("TOV"),
                      QStringLiteral("SVINJE"), QStringLiteral("KONJI")};
    p.mlistFoldersOnlyWithNewMlist = true;
    p.ownMlistFolder = QStringLiteral("KONJI");
    p.xmlFolder = true;

    // A report's PDF file names its procedure as producer and subject and the program as creator.
    p.reportDocumentsCreator = p.programName;
    p.titlePattern = QStringLiteral("KONJI-%1 %2 - %3");
    p.connectionLabel = QStringLiteral("KONJI");
    p.programIcon = &common::icons::recordCard;
    p.toolbarIcon = [](const QString &procedure) {
        return procedure == QLatin1String(kOwnerList) ? common::icons::member() : QIcon();
    };
    p.iconButtons = {QString::fromLatin1(kOwnerList)};
    p.frame = &frameDeclaration;
    p.rights.administratorProcedures = administratorItems();
    p.frameReady = &prepareFrame;

    // File / Update; the version is current only while the version database
    // lists exactly ("konji", "1.3.29"). An accepted update ends the program,
    // also on a blocked computer and when the updater did not start.
    p.versionCheckProcedure = QStringLiteral("AzuriranjePrograma");
    p.notesWhenNothingFollows = true;
    p.emptyNotesOfCurrent = true;
    p.offerUpdateWhenCurrent = true;
    p.blockList = true;
    p.afterUpdate = common::AfterUpdate::EndAlways;

    // Nobody logs in to the program: every user works as the administrator.
    p.userLogin = false;
    p.userWithoutLogin = QStringLiteral("0");
    p.hiddenUnlockKey = false;
    p.splash = false;
    // In its place a small picture while the tables of the start open.
    p.openingImage = [] { return common::icons::recordCard().pixmap(128); };
    // A cancelled connection window still logs the start of a known
    // organisation; whether the start log answered is kept for the owners.
    p.startLogWhenCancelled = true;
    p.centralReachedSetting = QString::fromLatin1(settings::kCentralReached);

    p.settingRows = {
        {1, "Maticni broj", settings::kRegistrationNumber, 10, false},
        {2, "Naziv firme", settings::kOrganisationName, 64, false},
        {3, "Adresa", "ADRESA", 64, false},
        {4, "Mesto", "MESTO", 64, false},
        {5, "Iz mesta", nullptr, 0, false},
        {6, "U mestu", nullptr, 0, false},
        {7, "Telefoni", "TELEFONI", 64, false},
        {8, "PIB", "PIB", 20, false},
        {9, "EPPDV", "EPPDV", 20, false},
        {10, "TEKUCI RACUN", "TEKUCIRACUN", 64, false},
        {11, "KADAR 1", "KADAR1", 64, false},
        {12, "KADAR 2", nullptr, 0, false},
        {13, "KADAR 3", nullptr, 0, false},
        {14, "KADAR 4", nullptr, 0, false},
        {15, "KADAR 5", nullptr, 0, false},
        {16, "OPREMA 1", nullptr, 0, false},
        {17, "OPREMA 2", nullptr, 0, false},
        {18, "OPREMA 3", nullptr, 0, false},
        {19, "OPREMA 4", nullptr, 0, false},
        {20, "METOD 1", nullptr, 0, false},
        {21, "METOD 2", nullptr, 0, false},
        {22, "METOD 3", nullptr, 0, false},
        {23, "FAX", nullptr, 0, false},
        {24, "EMAIL", nullptr, 0, false},
        {25, "Godina", "GODINA", 4, false},
        {28, "Dvojezicno", settings::kBilingual, 2, true},
        {31, "REGISTAR MELEZA", settings::kCrossbredRegister, 20, true},
        {32, "FIN. DD/MM/GG", nullptr, 0, false},
    };
    p.organisationNameRow = 2;
    p.captionKeptRow = 1;
    p.financeDateRow = 0;
    // The settings' form: "RB" of two digits and the caption as text.
    p.settingsNumberPrompt = QStringLiteral("RB");
    p.settingsNumberPicture = QStringLiteral("@n2");
    p.settingsCaptionPrompt.clear();
    // The list's row-number locator steps: each digit stands on the first row beginning with it.
    p.settingsStepLocator = true;

    // The columns of the last versions, added at the opening before any window.
    p.schemaSteps = schemaSteps();
    p.schemaUpgrade = common::upgradeAtOpening(p.schemaSteps);

    p.tables = shellTables();
    return p;
}

} // namespace rudiv
