#pragma once
// Driving a procedure's window from a test: the procedure is called as a list
// or the menu would call it (its window runs modally, so the call returns only
// when the window closes), and a poll acts on the window once it is open. A
// window the action leaves open is cancelled, so the call always returns.
//
//   const auto r = uitest::callAndAct<ui::FormWindow>(QStringLiteral("UpdateBIKOVI"),
//       [&](ui::FormWindow &form) { ...; form.pressOk(); },
//       [&] { return registry.call(QStringLiteral("UpdateBIKOVI"), ui::RequestCode::Insert, caller, nullptr); });

#include "platform/ui/procedure.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <functional>

namespace uitest {

// The top-level widgets on the screen now.
QList<QWidget *> visibleTopLevels();
// Lets the events a closing window posted run.
void settle();

// Acts once on the open window controller W of procedure `name` while `call`
// runs; the action is skipped when no such window opens.
template<class W>
ui::ResponseCode callAndAct(const QString &name, const std::function<void(W &)> &act,
                            const std::function<ui::ResponseCode()> &call)
{
    QTimer poll;
    poll.setInterval(5);
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (acted)
            return;
        for (QWidget *top : visibleTopLevels()) {
            for (W *w : top->findChildren<W *>()) {
                if (w->procedureName() != name || !w->isOpen())
                    continue;
                acted = true;
                poll.stop();
                QPointer<W> guard(w);
                if (act)
                    act(*w);
                if (guard && guard->isOpen())
                    guard->finish(ui::ResponseCode::Cancelled);
                return;
            }
        }
    });
    poll.start();
    const ui::ResponseCode r = call();
    poll.stop();
    settle();
    return r;
}

} // namespace uitest
