#pragma once
// The buttons of the posting windows as a program's profile shows them
// (`postingWindowsKeysOnly`): a list without its View, Insert, Change, Delete
// and Help, which its keys, the frame's toolbar and its pop-up menu still
// reach, and a form with OK and Cancel alone.

#include "financeprofile.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QPushButton>

#include <utility>

namespace common {

namespace Internal {

// The pop-up menu's entries of the form's requests, whose buttons the list hides.
inline constexpr std::pair<const char *, ui::RequestCode> kFormMenuEntries[] = {
    {"&Insert", ui::RequestCode::Insert}, {"&Change", ui::RequestCode::Change},
    {"&Delete", ui::RequestCode::Delete}, {"&View", ui::RequestCode::View}};

inline QString formMenuEntryName(ui::RequestCode request) { return QStringLiteral("menu%1").arg(int(request)); }

inline void keysOnlyButtons(ui::ListDeclaration &d, const FinanceProfile &profile)
{
    if (!profile.postingWindowsKeysOnly)
        return;
    d.editButtonsShown = false;
    // The form stays within reach of the mouse too: its requests follow the
    // list's own entries in the pop-up menu.
    for (const auto &[text, request] : kFormMenuEntries)
        // The button (hidden) has no accelerator, so that none of the shown buttons gives up its letter.
        d.action({.name = formMenuEntryName(request), .text = QString::fromLatin1(text).remove(u'&'),
                  .run = [request](ui::ListWindow &list, const data::FilterExpression &) {
                      if (request == ui::RequestCode::Delete)
                          list.deleteCurrent();
                      else
                          (void)list.callUpdate(request);
                  },
                  .needsRows = request != ui::RequestCode::Insert, .rereadAfter = false,
                  .menuText = QString::fromLatin1(text)});
}

inline void hideHelp(ui::ListWindow &list, const FinanceProfile &profile)
{
    if (!profile.postingWindowsKeysOnly)
        return;
    if (QPushButton *help = list.button(QStringLiteral("help")))
        help->hide();
    // The form's menu entries are no buttons.
    for (const auto &entry : kFormMenuEntries)
        if (QPushButton *b = list.button(formMenuEntryName(entry.second)))
            b->hide();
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
