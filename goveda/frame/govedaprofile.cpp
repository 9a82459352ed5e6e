#include "govedaprofile.h"

#include "govedaadmin.h"

#include "govedamenu.h"
#include "families/cattle/frame/shellfills.h"
#include "common/frame/drawnicons.h"
#include "common/frame/shelltables.h"
#include "govedashellrecords.h"

#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/BOKSOVI.h"
#include "goveda_dict/tables/OOOSIFRE.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/menudeclaration.h"

#include <QtGui/QIcon>

namespace goveda {

namespace {

// The organisation lets others look into its record sheets of cattle.
bool cattleViewAllowed(data::Session &session, const QString &registrationNumber)
{
    return cattle::viewAllowed<OOOSIFRE>(session, registrationNumber,
                                                  [](const OOOSIFRE &row) { return row.DOZVOLI_G == 1; });
}

} // namespace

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
    p.iniFileName = QStringLiteral("Goveda.INI");
    p.folderBase = core::DataRoot::UserBase::AppData;
    p.folder = QStringLiteral("Tolvenk/Dravena");
    // A new MLIST gets the folders of every species; an existing one is left alone.
    p.mlistFolders = {QStringLiteral("KRAVE"), QStringLiteral("OVCE"), QStringLiteral("KOZE"), QStringLiteral("TOV"),
                      QStringLiteral("SVINJE")};
    p.mlistFoldersOnlyWithNewMlist = true;
    p.xmlFolder = false;

    p.titlePattern = QStringLiteral("GOVEDA-%1 %2 - %3");
    p.viewAllowedMark = QStringLiteral(" ***.");
    p.connectionLabel = QStringLiteral("TOV");
    p.splashTitle = QString::fromUtf8("MATIČNA EVIDENCIJA GOVEDA");
    p.splashTitleFont = QStringLiteral("Bookman Old Style");
    p.splashNameLength = 30;
    // The drawn pictures: the card, the member and the pens.
    p.programIcon = &common::icons::cowHead;
    // The picture that stands on the screen while the start opens its tables.
    p.openingImage = [] { return common::icons::cowHead().pixmap(128); };
    p.toolbarIcon = [](const QString &procedure) {
        if (procedure == u"BrowseGrla")
            return common::icons::recordCard();
        if (procedure == u"BrowseVLASNICI")
            return common::icons::member();
        if (procedure == u"IzborBoksa")
            return common::icons::pens();
        return QIcon();
    };
    p.iconButtons = {QStringLiteral("BrowseGrla"), QStringLiteral("BrowseVLASNICI"), QStringLiteral("IzborBoksa")};
    p.frame = &frameDeclaration;
    p.rights.administratorProcedures = administratorItems();
    p.frameReady = &prepareFrame;
    p.versionCheckProcedure = QStringLiteral("AzuriranjePrograma");
    p.versionKeyIgnoresCase = true;
    p.offerUpdateWhenCurrent = true;
    // File / Update shows a current version's notes window also when it has no notes.
    p.emptyNotesOfCurrent = true;

    // Everybody works as the administrator: the program has no users' login.
    p.userLogin = false;
    p.userWithoutLogin = QStringLiteral("0");   // no assistant: every user is the administrator
    p.hiddenUnlockKey = false;
    p.unlockKeys = {
        {QString::fromLatin1(settings::kFirstUnlockKey), QStringLiteral("Ctrl+Alt+O"),
         {QString::fromUtf8(menus::kOstalo)}, {QString::fromLatin1(kInseminationLettersItem)}},
        {QString::fromLatin1(settings::kSecondUnlockKey), QStringLiteral("Ctrl+Alt+P"), {},
         {QString::fromLatin1(kOldVersionItem)}},
    };
    // A cancelled connection window still logs the start of a known organisation.
    p.startLogWhenCancelled = true;

    p.settingRows = {
        {1, "Maticni broj", settings::kRegistrationNumber, 10, false},
        {2, "Naziv firme", settings::kOrganisationName, 64, false},
        {3, "Adresa", "ADRESA", 64, false},
        {4, "Mesto", "MESTO", 64, false},
        {5, "Iz mesta", "IZMESTA", 64, false},
        {6, "U mestu", nullptr, 0, false},
        {7, "Telefoni", "TELEFONI", 64, false},
        {8, "PIB", "PIB", 9, false},
        {9, "EPPDV", "EPPDV", 20, false},
        {10, "TEKUCI RACUN", "RACUN", 25, false},
        {11, "KADAR 1", "KADAR1", 30, false},
        {12, "KADAR 2", "KADAR2", 30, false},
        {13, "KADAR 3", "KADAR3", 30, false},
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
        {26, "Ispis ocena (DA-NE)", "ISPISOCENA", 2, true},
        {27, "Smotra br. ", nullptr, 0, true},
        {28, "Dvojezicno", "DVOJEZICNO", 2, true},
        {29, "Spoj HF i RHF", "SPOJHFIRHF", 2, true},
        {30, "PRIJAVLJIVANJE", nullptr, 0, true},
        {31, "REGISTAR MELEZA", nullptr, 0, true},
        {32, "FIN. DD/MM/GG", nullptr, 0, false},
        {77, "HELP MENI", nullptr, 0, false},
    };
    // The settings' form: the number in two digits, the caption beside no prompt;
    // the list is worked through the toolbar, the keys and a double click.
    p.settingsNumberPrompt = QStringLiteral("RB");
    p.settingsNumberPicture = QStringLiteral("@n2");
    p.settingsCaptionPrompt.clear();
    p.settingsButtonsHidden = true;
    p.settingsStepLocator = true;
    p.organisationNameRow = 2;
    p.captionKeptRow = 1;
    p.financeDateRow = 0;
    p.viewAllowedSetting = QString::fromLatin1(settings::kViewAllowed);
    p.registrationSetting = QString::fromLatin1(settings::kRegistrationNumber);
    // Both rows are kept; only the calving register's lock is in force.
    p.lockRows = {{1, nullptr, "LAKTACIJE"}, {2, settings::kRegisterLockedTo, "TELENJA"}};

    p.tables = shellTables();
    p.afterSettings = &cattle::addNoPenRow<BOKSOVI>;
    p.viewAllowed = &cattleViewAllowed;
    addAdministration(p);
    return p;
}

} // namespace goveda
