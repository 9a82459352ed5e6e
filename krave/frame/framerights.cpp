#include "framerights.h"

#include "kravemenu.h"

#include "krave_dict/owners.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/procedure.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QAction>

namespace krave {

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

void applyFrameRights(ui::Frame &frame, const FrameRights &rights)
{
    const bool open = rights.loggedIn;
    for (const char *menu : {menus::kMaticniPodaci, menus::kPregledi, menus::kOstalo, menus::kHelp})
        frame.setItemEnabled(s(menu), open);
    frame.setItemEnabled(s(kAnimalsButton), open);
    frame.setItemEnabled(s(kOwnersButton), open);

    const bool administrator = open && rights.administrator;
    frame.setItemVisible(s(menus::kFinansije), administrator);
    if (!administrator)
        frame.setItemEnabled(s(menus::kOstalo), false);
    // The administrator's procedures are reached through no other door.
    for (const QString &procedure : administratorProcedures()) {
        if (frame.action(procedure))
            frame.setItemEnabled(procedure, administrator);
    }
}

void unlockHiddenItems(ui::Frame &frame)
{
    if (!ui::AppState::instance().login().administrator)
        return;
    frame.setItemEnabled(s(menus::kOstalo), true);
    frame.setItemVisible(s(kHiddenHelpItem), true);
}

ui::FormAccess formAccess(const ui::FormAccessQuery &query)
{
    const ui::Login login = ui::AppState::instance().login();
    if (query.ownerBound && !login.administrator && query.request != ui::RequestCode::Insert
        && query.session) {
        const Asist &assistant = query.session->record<Asist>();
        if (!login.confirmed || QString::number(assistant.SHASIST) != login.user.trimmed())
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

} // namespace krave
