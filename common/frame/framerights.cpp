#include "framerights.h"

#include "profile.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/procedure.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QAction>

namespace common {

void applyFrameRights(ui::Frame &frame, const FrameRights &rights)
{
    const FrameRightsKeys &keys = profile().rights;
    const bool open = rights.loggedIn;
    for (const QString &item : keys.closedUntilLogin)
        frame.setItemEnabled(item, open);

    const bool administrator = open && rights.administrator;
    for (const QString &item : keys.hiddenForOthers)
        frame.setItemVisible(item, administrator);
    if (!administrator) {
        for (const QString &item : keys.lockedForOthers)
            frame.setItemEnabled(item, false);
    }
    // The administrator's procedures are reached through no other door.
    for (const QString &procedure : keys.administratorProcedures) {
        if (frame.action(procedure))
            frame.setItemEnabled(procedure, administrator);
    }
}

void unlockHiddenItems(ui::Frame &frame)
{
    if (!profile().hiddenUnlockKey || !ui::AppState::instance().login().administrator)
        return;
    const FrameRightsKeys &keys = profile().rights;
    for (const QString &item : keys.lockedForOthers)
        frame.setItemEnabled(item, true);
    for (const QString &item : keys.shownByHiddenKey)
        frame.setItemVisible(item, true);
}

ui::FormAccess formAccess(const ui::FormAccessQuery &query)
{
    const ui::Login login = ui::AppState::instance().login();
    if (query.ownerBound && !login.administrator && query.request != ui::RequestCode::Insert
        && query.session) {
        const int assistant = profile().tables.bufferedAssistant(*query.session);
        if (!login.confirmed || QString::number(assistant) != login.user.trimmed())
            return ui::FormAccess::Refused;
    }
    return login.readOnly ? ui::FormAccess::ViewOnly : ui::FormAccess::Full;
}

bool administratorMayProceed()
{
    if (ui::AppState::instance().login().administrator)
        return true;
    ui::MessageBox::show(QString::fromUtf8("Nemate pravo pristupa podacima!"), QString(),
                         ui::MessageIcon::Exclamation);
    return false;
}

} // namespace common
