#include "kraveprofile.h"

#include "kravemenu.h"

#include "families/cattle/dictionary/databasefolder.h"
#include "families/cattle/frame/cowsprofile.h"
#include "families/cattle/frame/shellfills.h"
#include "common/frame/drawnicons.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/transfer.h"
#include "krave_dict/versions.h"
#include "krave_dict/worktables.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/menudeclaration.h"

#include <QtGui/QIcon>

namespace krave {

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// The organisation lets others look into its herd-book sheets.
bool viewAllowed(data::Session &session, const QString &registrationNumber)
{
    return cattle::viewAllowed<OOOSIFRE>(session, registrationNumber,
                                                  [](const OOOSIFRE &row) { return row.DOZVOLI_PREGLED != 0; });
}

// The large toolbar buttons' pictures.
QIcon toolbarIcon(const QString &procedure)
{
    if (procedure == u"BrowseGrla")
        return common::icons::recordCard();
    if (procedure == u"BrowseVLASNICI")
        return common::icons::member();
    if (procedure == u"BrowseUpareno")
        return common::icons::sampleLabel();
    if (procedure == u"IzborBoksova")
        return common::icons::pens();
    return QIcon();
}

} // namespace

common::Profile profile()
{
    // The shell's tables, the print setup and the update's rules as the farm program's.
    common::Profile p = cattle::cowsProfile();
    p.programName = QString::fromLatin1(kProgramName);
    p.version = QString::fromLatin1(kVersion);
    p.programCode = QString::fromLatin1(kProgramCode);
    p.iniFileName = QStringLiteral("Krave.INI");
    p.folderBase = kDatabaseFolderBase;
    p.folder = QString::fromLatin1(kDatabaseFolder);
    p.titlePattern = QStringLiteral("KRAVE-%1 %2 - %3");
    p.viewAllowedMark = QStringLiteral(" ***");
    p.connectionLabel = QStringLiteral("KRAVE");
    p.splashTitle = s("MATIČNA EVIDENCIJA GRLA");
    // The picture that stands on the screen while the start opens its tables.
    p.openingImage = [] { return common::icons::cowHead().pixmap(128); };
    p.loginTitle = QStringLiteral("EVIDENCIJA GRLA PRIJAVA");
    p.toolbarIcon = &toolbarIcon;
    p.iconButtons = {QStringLiteral("BrowseGrla"), QStringLiteral("BrowseVLASNICI"), QStringLiteral("BrowseUpareno"),
                     QStringLiteral("IzborBoksova")};

    p.frame = &frameDeclaration;
    p.rights.closedUntilLogin = {s(menus::kMaticniPodaci), s(menus::kPregledi), s(menus::kOstalo), s(menus::kHelp),
                                 s(kAnimalsButton), s(kOwnersButton)};
    p.rights.hiddenForOthers = {s(menus::kFinansije)};
    p.rights.lockedForOthers = {s(menus::kOstalo)};
    p.rights.administratorProcedures = administratorProcedures();
    p.rights.shownByHiddenKey = {s(kHiddenHelpItem)};
    p.hiddenWhenNamed = s(kOldVersionItem);
    // The version is current only while the version database lists exactly
    // ("krave", "3.1.29"); otherwise the notes of the next version in the
    // key's text order (letter case aside) are shown, none when no version of
    // Krave follows. Asked for by hand, a current version opens its notes window
    // also without notes and is still offered the update (cowsProfile()).
    p.versionKeyIgnoresCase = true;

    p.settingRows = {
        {1, "Maticni broj", settings::kRegistrationNumber, 10, false},
        {2, "Naziv firme", settings::kOrganisationName, 64, false},
        {3, "Adresa", "Adresa", 64, false},
        {4, "Mesto", "Mesto", 64, false},
        {5, "Iz mesta", "IzMesta", 64, false},
        {6, "U mestu", "UMestu", 64, false},
        {7, "Telefoni", "Telefoni", 64, false},
        {8, "PIB", "PIB", 9, false},
        {9, "EPPDV", "EPPDV", 20, false},
        {10, "TEKUCI RACUN", "TekuciRacun", 25, false},
        {11, "KADAR 1", "Kadar1", 30, false},
        {12, "KADAR 2", "Kadar2", 30, false},
        {13, "KADAR 3", "Kadar3", 30, false},
        {14, "KADAR 4", "Kadar4", 30, false},
        {15, "KADAR 5", "Kadar5", 30, false},
        {16, "OPREMA 1", "Oprema1", 40, false},
        {17, "OPREMA 2", "Oprema2", 40, false},
        {18, "OPREMA 3", "Oprema3", 40, false},
        {19, "OPREMA 4", "Oprema4", 40, false},
        {20, "METOD 1", "Metod1", 40, false},
        {21, "METOD 2", "Metod2", 40, false},
        {22, "METOD 3", "Metod3", 40, false},
        {23, "FAX", "Fax", 20, false},
        {24, "EMAIL", "Email", 20, false},
        {25, "Godina", "Godina", 4, false},
        {26, "Ispis ocena (DA-NE)", "IspisOcena", 2, true},
        {27, "Smotra br. ", nullptr, 0, false},
        {28, "Dvojezicno", "Dvojezicno", 2, true},
        {29, "Spoj HF i RHF", "SpojHFiRHF", 2, true},
        {30, "PRIJAVLJIVANJE", settings::kLoginRequired, 2, true},
        {31, "REGISTAR MELEZA", "RegistarMeleza", 2, true},
        {32, "FIN. DD/MM/GG", nullptr, 0, true},
        {77, "HELP MENI", nullptr, 0, false},
    };
    p.organisationNameRow = 2;
    p.captionKeptRow = 1;
    p.financeDateRow = 32;
    p.financeLockDate = QString::fromLatin1(settings::kFinanceDate);
    p.loginSetting = QString::fromLatin1(settings::kLoginRequired);
    p.viewAllowedSetting = QString::fromLatin1(settings::kViewAllowed);
    p.registrationSetting = QString::fromLatin1(settings::kRegistrationNumber);
    p.lockRows = {{1, settings::kLactationsLockedTo, "LAKTACIJE"}, {2, settings::kRegisterLockedTo, "TELENJA"}};

    p.afterSettings = &cattle::addNoPenRow<BOKSOVI>;
    p.viewAllowed = &viewAllowed;
    return p;
}

} // namespace krave
