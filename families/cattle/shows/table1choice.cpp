/*
 * Shows a modal choice of two tables and turns the answer into the name of a registered procedure,
 * whose response becomes the result. The caller's `buttons` must add its buttons during the call,
 * before Enter handling is set up.
 */
#include "families/cattle/shows/table1choice.h"

#include "common/owners/queryaction.h"
#include "platform/ui/enterkeynavigator.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

ui::ResponseCode chooseTable1(const ui::ProcedureCall &call,
                              const std::function<void(QDialog &dialog, QVBoxLayout *layout)> &buttons)
{
    QDialog dialog(call.caller);
    dialog.setObjectName(u"IzborTabele1"_s);
    dialog.setWindowTitle(u"IZBOR TABELE 1"_s);
    auto *layout = new QVBoxLayout(&dialog);
    auto *group = new QGroupBox(u"Izbor vrste tabele"_s);
    auto *choices = new QVBoxLayout(group);
    // Both radio buttons end up under the same group box, which makes them exclude each other;
    // testing `land` alone therefore settles the choice.
    auto *land = new QRadioButton(u"Zemljište"_s);
    land->setObjectName(u"land"_s);
    land->setChecked(true);
    auto *change = new QRadioButton(u"Promena vlasnika"_s);
    change->setObjectName(u"change"_s);
    choices->addWidget(land);
    choices->addWidget(change);
    layout->addWidget(group);
    buttons(dialog, layout);
    // Enter moves between the choices; OK and Cancel keep their own keys.
    ui::EnterKeyNavigator navigator(&dialog);
    // Finds only buttons that exist by now, so this has to follow `buttons`. Push buttons in a
    // QDialog are auto-default, and Enter on a radio button would press one instead of moving on.
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        navigator.excludeControl(b);
    }
    navigator.setup();
    if (dialog.exec() != QDialog::Accepted)
        return ui::ResponseCode::Cancelled;
    const QString print = land->isChecked() ? u"IspisTabele1"_s : u"IspisTabele1PV"_s;
    return ui::ProcedureRegistry::program().call(print, ui::RequestCode::None, call, call.caller, call.handed);
}

} // namespace cattle
