#pragma once
// "OBRIŠI SVE" of a list of lines (an order's postings, a slip order's
// slips): every row at once, without a question; the button hides until
// Ctrl+D shows it, and hides again after use. A list keeps one as a member.

#include "financeengine.h"
#include "platform/data/error.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QShortcut>

#include <functional>

namespace common::Internal {

class DeleteAll
{
public:
    // Adds the action to `d`: `remove` deletes the rows, `refresh` redraws the
    // list's buttons; a delete that fails is told with `failed` (what stayed
    // and what to do), then the engine's words.
    void declare(ui::ListDeclaration &d, const QString &failed, std::function<data::Result(ui::ListWindow &)> remove,
                 std::function<void()> refresh)
    {
        ui::ListAction &all = d.action(QStringLiteral("OBRIŠI SVE"), [this, failed, remove, refresh](ui::ListWindow &list,
                                                                                                  const data::FilterExpression &) {
            const data::Result r = remove(list);
            if (!r)
                ui::MessageBox::show(financeFailureText(failed, r), QStringLiteral("OBRIŠI SVE"), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                                     true, list.window());
            m_shown = false;
            refresh();
        });
        all.name = QStringLiteral("deleteAll");
        all.inMenu = false;
        all.needsRows = false;
        all.visible = [this] { return m_shown; };
    }

    // Ctrl+D in `window` shows the action.
    void bindKey(QWidget *window, QObject *context, std::function<void()> refresh)
    {
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window);
        key->setObjectName(QStringLiteral("deleteAllKey"));
        key->setContext(Qt::WindowShortcut);
        QObject::connect(key, &QShortcut::activated, context, [this, refresh] {
            m_shown = true;
            refresh();
        });
    }

private:
    bool m_shown = false;
};

} // namespace common::Internal
