#include "flockshell.h"

#include "flockmenu.h"

#include "common/frame/drawnicons.h"
#include "common/frame/profile.h"
#include "common/frame/ruminantsettings.h"
#include "families/flock/frame/updatertray.h"

namespace flock {
using namespace ::common;

void declareFlockShell(Profile &p)
{
    p.folderBase = core::DataRoot::UserBase::AppData;
    p.programIcon = &icons::recordCard;
    p.offerUpdateWhenCurrent = true;
    p.blockList = false;
    p.offlineUpdateCaption = QString::fromUtf8("AŽURIRANJE programa");
    p.offlineUpdateButtons = QStringLiteral("Da|Ne");
    p.upToDateBeforeNotes = true;
    // File / Update on a current version opens its notes window also when
    // the version database holds no notes for it.
    p.emptyNotesOfCurrent = true;
    // Everybody works as the administrator: the program has no users' login.
    p.userLogin = false;
    p.hiddenUnlockKey = false;
    p.rights.administratorProcedures = flockAdministratorItems();
    p.settingRows = ruminantSettingRows();
    p.organisationNameRow = 2;
    // The rows are shared with the other programs of the organisation: no
    // caption is written over.
    p.captionKeptRow = 0;
    p.registrationSetting = QString::fromLatin1(ruminantSettings::kRegistrationNumber);
}

std::function<void(ui::Frame &)> flockFrameReady(void (*prepare)(ui::Frame &), const char *registryMenu)
{
    const QString menu = QString::fromUtf8(registryMenu);
    return [prepare, menu](ui::Frame &frame) {
        prepare(frame);
        greyWhileUnregistered(frame, menu);
        addUpdaterTrayIcon(frame, QString::fromLatin1(kUpdaterTrayTip));
    };
}

} // namespace flock
