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

namespace {

// Only a login that succeeded (or the program's own user where nobody logs
// in) carries the administrator's flag.
bool isAdministrator(const ui::Login &login)
{
    return login.administrator;
}

} // namespace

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
    if (!profile().hiddenUnlockKey || !isAdministrator(ui::AppState::instance().login()))
        return;
    const FrameRightsKeys &keys = profile().rights;
    for (const QString &item : keys.lockedForOthers)
        frame.setItemEnabled(item, true);
    for (const QString &item : keys.shownByHiddenKey)
        frame.setItemVisible(item, true);
}

bool isAdministratorProcedure(const QString &procedure)
{
    // The forms of the settings, the rights and the locked periods, which
    // only their (administrator's) lists open.
    static const QStringList forms{QStringLiteral("UpdateParamet"), QStringLiteral("UpdatePrava"),
                                   QStringLiteral("UpdateZPER")};
    const QString name = procedure.trimmed();
    if (name.isEmpty())
        return false;
    return forms.contains(name, Qt::CaseInsensitive)
           || profile().rights.administratorProcedures.contains(name, Qt::CaseInsensitive);
}

ui::FormAccess formAccess(const ui::FormAccessQuery &query)
{
    const ui::Login login = ui::AppState::instance().login();
    // "Samo pregled" never locks an administrator out of his own windows.
    if (isAdministratorProcedure(query.procedure))
        return isAdministrator(login) ? ui::FormAccess::Full : ui::FormAccess::Refused;
    if (query.ownerBound && !login.administrator && query.request != ui::RequestCode::Insert
        && query.session) {
        const int assistant = profile().tables.bufferedAssistant(*query.session);
        if (!login.confirmed || QString::number(assistant) != login.user.trimmed())
            return ui::FormAccess::Refused;
    }
    // Without a login nothing is changed.
    const bool nobody = !login.confirmed && !login.administrator;
    return nobody || login.readOnly ? ui::FormAccess::ViewOnly : ui::FormAccess::Full;
}

bool administratorMayProceed()
{
    if (isAdministrator(ui::AppState::instance().login()))
        return true;
    ui::MessageBox::show(QString::fromUtf8("Nemate pravo pristupa podacima!"), QString(),
                         ui::MessageIcon::Exclamation);
    return false;
}

} // namespace common
