#pragma once
// The buttons of the posting windows as a program's profile shows them
// (`postingWindowsKeysOnly`): a list without its View, Insert, Change, Delete
// and Help, which its keys and the frame's toolbar still reach, and a form
// with OK and Cancel alone.

#include "financeprofile.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QPushButton>

#include <utility>

namespace common {

namespace Internal {

inline void keysOnlyButtons(ui::ListDeclaration &d, const FinanceProfile &profile)
{
    if (profile.postingWindowsKeysOnly)
        d.editButtonsShown = false;
}

inline void hideHelp(ui::ListWindow &list, const FinanceProfile &profile)
{
    if (QPushButton *help = list.button(QStringLiteral("help")); help && profile.postingWindowsKeysOnly)
        help->hide();
}

inline void hideHelp(ui::FormWindow &form, const FinanceProfile &profile)
{
    if (QPushButton *help = form.helpButton(); help && profile.postingWindowsKeysOnly)
        help->hide();
}

// The list's pop-up menu in the order of `names` (its actions' names); empty: as declared.
inline void orderMenu(ui::ListDeclaration &d, const QStringList &names)
{
    for (ui::ListAction &a : d.actions)
        if (const qsizetype at = names.indexOf(a.name); at >= 0)
            a.menuOrder = int(at) + 1;
}

} // namespace Internal

// A list given by its declaration alone, its Help as the profile shows it.
template<class R>
class DeclaredFinanceList : public ui::ListWindow
{
public:
    DeclaredFinanceList(const ui::ProcedureCall &call, ui::ListDeclaration declaration)
        : ListWindow(call, std::move(declaration))
    {
    }

    static ui::ResponseCode run(const ui::ProcedureCall &call, ui::ListDeclaration declaration)
    {
        return (new DeclaredFinanceList(call, std::move(declaration)))->execute();
    }

protected:
    void afterOpen() override
    {
        ListWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
    }
};

} // namespace common
