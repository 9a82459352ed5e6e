#include "svinjeprofile.h"

#include "failuretext.h"
#include "pigicon.h"
#include "svinjeschemasteps.h"
#include "svinjeshellrecords.h"
#include "svinjemenu.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/Knjige.h"

#include "common/frame/drawnicons.h"
#include "common/frame/shelltables.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

namespace svinje {

namespace {

// The register book "XX" holds the registers of pigs that came from other
// organisations; every other field of it stays empty. A book that cannot be
// read or added is told, and the start goes on: the program works without
// it, and the next start adds it.
void addOtherOrganisationsBook(data::Session &session, ui::AppState &)
{
    data::TableAccess &table = session.access<Knjige>();
    data::Result r = table.open();
    if (r) {
        Knjige &row = session.record<Knjige>();
        row.KNJIGA = QString::fromLatin1(kOtherOrganisationsBook);
        r = table.fetch(Knjige::Key::PO_KNJ);
        if (!r && r.code() == data::RecordNotFound) {
            table.clearBuffer();
            row.KNJIGA = QString::fromLatin1(kOtherOrganisationsBook);
            row.NAZIV = QString::fromLatin1(kOtherOrganisationsBookName);
            r = table.insert();
        }
        table.close();
    }
    if (r)
        return;
    ui::MessageBox::show(
        failureText(QStringLiteral("Knjiga registra \"%1\" (%2), u koju idu svinje preuzete iz drugih OOO, nije "
                                   "upisana. Program nastavlja rad, a knjigu upisuje pri sledećem pokretanju; ako se "
                                   "poruka ponovi, javite se onome ko održava bazu podataka.")
                        .arg(QString::fromLatin1(kOtherOrganisationsBook), QString::fromLatin1(kOtherOrganisationsBookName)),
                    r),
        QString(), ui::MessageIcon::Exclamation);
}

QIcon toolbarIcon(const QString &procedure)
{
    if (procedure == QLatin1String(kPigsButton))
        return common::icons::recordCard();
    if (procedure == QLatin1String(kOwnersButton))
        return common::icons::member();
    return QIcon();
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
    // A print that names no document of its own names its procedure and the program.
    p.reportDocumentsCreator = p.programName;
    p.version = QString::fromLatin1(kVersion);
    p.programCode = QString::fromLatin1(kProgramCode);
    p.startLogCode = QString::fromLatin1(kStartLogCode);
    p.iniFileName = QStringLiteral("Svinje.INI");
    p.folderBase = core::DataRoot::UserBase::AppData;
    p.folder = QStringLiteral("Tolvenk");
    // A new MLIST gets the folders of every species; an existing one is left alone.
    p.mlistFolders = {QStringLiteral("KRAVE"), QStringLiteral("OVCE"), QStringLiteral("KOZE"), QStringLiteral("TOV"),
                      QStringLiteral("SVINJE")};
    p.mlistFoldersOnlyWithNewMlist = true;

    // No mark follows the organisation's name.
    p.titlePattern = QStringLiteral("SVINE-%1 %2 - %3");
    p.connectionLabel = QStringLiteral("SVINJE");
    p.programIcon = &pigHead;
    // The borderless picture shown while the start opens the check file, the
    // register books and the settings.
    p.openingImage = [] { return pigHead().pixmap(128); };
    p.toolbarIcon = &toolbarIcon;
    p.iconButtons = {QString::fromLatin1(kPigsButton), QString::fromLatin1(kOwnersButton)};
    p.frame = &frameDeclaration;
    p.rights.administratorProcedures = administratorItems();
    p.frameReady = &prepareFrame;

    // The version is current only while the version database lists exactly
    // ("dediro", "2.1.28"); otherwise the notes follow the table's key read
    // (the next version's as text, letter case aside, none when another
    // program's row follows; when nothing follows, empty ones at start and
    // none on File / Update).
    // A current version's notes window opens on File / Update also without
    // notes. Once the user said yes at start the program ends (blocked, or
    // the updater not started, alike); File / Update leaves it running.
    p.versionCheckProcedure = QStringLiteral("AzuriranjePrograma");
    p.versionKeyIgnoresCase = true;
    p.notesWhenNothingFollows = true;
    p.emptyNotesOnDemand = false;
    p.emptyNotesOfCurrent = true;
    p.offerUpdateWhenCurrent = true;
    p.acceptedUpdateEndsStart = true;
    p.afterUpdate = common::AfterUpdate::GoOn;
    p.blockList = true;
    // The block list is the start's: File / Update starts the updater on any computer.
    p.blockListOnDemand = false;
    p.startUpdateExclamation = true;
    p.offlineUpdateCaption = QString::fromUtf8("AŽURIRANJE programa");
    p.updateButtons = QStringLiteral("&Yes|&No");
    p.outdatedUpdateDefault = 2;
    p.upToDateBeforeNotes = true;

    // Everybody works as the administrator: the program has no users' login.
    p.userLogin = false;
    p.splash = false;
    p.hiddenUnlockKey = false;
    p.unlockKeys = {
        {QString::fromLatin1(settings::kOldProgramUnlockKey), QStringLiteral("Ctrl+Alt+P"), {},
         {QString::fromLatin1(kOldProgramItem)}},
    };
    // A cancelled connection window still logs the start of a known organisation.
    p.startLogWhenCancelled = true;

    // The rows read at every start, in this order; the values are taken as
    // typed, cut to the width the program keeps them in.
    p.settingRows = {
        {1, "MATICNI BROJ", settings::kRegistrationNumber, 10, false},
        {2, "Naziv firme", settings::kOrganisationName, 64, false},
        {3, "Adresa", "ADRESA", 64, false},
        {4, "Mesto", "MESTO", 64, false},
        {5, "Iz mesta", "IZMESTA", 64, false},
        {6, "U mestu", "UMESTU", 64, false},
        {7, "Telefoni", "TELEFONI", 64, false},
        {8, "PIB", "PIB", 64, false},
        {9, "EPPDV", "EPPDV", 64, false},
        {10, "TEKUCI RACUN", "TEKUCIRACUN", 64, false},
        {11, "KADAR 1", "KADAR1", 64, false},
        {12, "KADAR 2", "KADAR2", 64, false},
        {13, "KADAR 3", "KADAR3", 64, false},
        {23, "FAX", "FAX", 64, false},
        {24, "EMAIL", "EMAIL", 64, false},
        {25, "Godina", settings::kYear, 4, false},
        {26, "POZICIJA SLOVA", settings::kLetterPosition, 1, false},
    };
    p.organisationNameRow = 2;
    // Row 1's caption is written again at every start; the others are the
    // user's to type over in the settings' form, and a row he adds takes his.
    p.captionKeptRow = 1;
    p.settingsCaptionTyped = true;

    p.tables = shellTables();
    p.afterSettings = &addOtherOrganisationsBook;
    p.schemaSteps = schemaSteps();
    p.schemaUpgrade = common::upgradeAtOpening(p.schemaSteps);
    return p;
}

} // namespace svinje
