#include "kozeprofile.h"

#include "kozemenu.h"
#include "kozeschemasteps.h"
#include "kozeshellrecords.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/GOOLOG.h"
#include "koze_dict/tables/OOOSIFRE.h"
#include "koze_dict/tables/pkpo.h"

#include "common/frame/drawnicons.h"
#include "families/flock/calvingregister/breedregisterwindows.h"
#include "families/flock/calvingregister/flockregister.h"
#include "families/flock/frame/flockshellprofile.h"

#include "platform/ui/menudeclaration.h"

namespace koze {

common::Profile profile()
{
    common::Profile p = flock::flockShellProfile<ShellRecords, GOOLOG, pkpo, OOOSIFRE, &OOOSIFRE::DOZVOLI_K>(
        {.programName = kProgramName,
         .version = QString::fromLatin1(kVersion),
         .programCode = QString::fromLatin1(kProgramCode),
         .startLogCode = kStartLogCode,
         .label = "KOZE",
         .splashTitle = QString::fromUtf8("MATIČNA EVIDENCIJA KOZA"),
         // A new MLIST gets the folders of every species.
         .mlistFolders = {QStringLiteral("KRAVE"), QStringLiteral("OVCE"), QStringLiteral("KOZE"),
                          QStringLiteral("TOV"), QStringLiteral("SVINJE")},
         .mlistFoldersOnlyWithNewMlist = true,
         .iconButtons = {QStringLiteral("BrowseVLASNICI")},
         .frame = &frameDeclaration,
         .prepareFrame = &prepareFrame,
         .registryMenu = menus::kGoo,
         .viewAllowedSetting = settings::kViewAllowed,
         .helpUnlockKey = settings::kHelpUnlockKey,
         .helpItem = menus::kHelpKoze,
         .ownUnlockKeys = {{QString::fromLatin1(settings::kOldProgramUnlockKey), QStringLiteral("Ctrl+Alt+P"), {},
                            {QString::fromLatin1(kOldProgramItem)}}},
         .linkUnlockKey = settings::kLinkUnlockKey,
         .linkItem = kLinkWithCorrectionItem,
         .highestRegisteredNumber = kHighestRegisteredNumber,
         .schemaSteps = schemaSteps()},
        dictionary(), kCheckRow, /*addMissingCheckRow=*/true);
    // An update accepted at the start ends the program; after the menu's check it goes on.
    p.afterUpdate = common::AfterUpdate::GoOn;
    // The picture that stands on the screen while the start opens its tables.
    p.openingImage = [] { return common::icons::recordCard().pixmap(128); };
    p.rights.administratorProcedures << QString::fromLatin1(kOldProgramItem);
    p.acceptedUpdateEndsStart = true;
    p.updateWaitLabel = QStringLiteral("KOZE");
    // Every start gives the kidding register the region "NS" of its book
    // choice and prints, and the tattoo assignment its five digits.
    p.afterSettings = [read = p.afterSettings](data::Session &session, ui::AppState &state) {
        if (read)
            read(session, state);
        flock::setFlockRegisterOffice(QStringLiteral("NS"));
        flock::breedRegisterValues().digits = QStringLiteral("5");
    };
    return p;
}

} // namespace koze
