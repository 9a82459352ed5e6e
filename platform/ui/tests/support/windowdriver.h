#pragma once
// Driving a procedure's window from a test: the procedure is called as a list
// or the menu would call it (its window runs modally, so the call returns only
// when the window closes), and the test acts on the window once it is open. A
// window the action leaves open is cancelled, so the call always returns.
//
// What the test does is never timed: it looks again whenever a window is
// shown, drawn, activated, hidden or closed (WindowEvents), so that a loaded
// machine changes only how long it takes, not what is seen.
//
//   const auto r = uitest::callAndAct<ui::FormWindow>(QStringLiteral("UpdateBIKOVI"),
//       [&](ui::FormWindow &form) { ...; form.pressOk(); },
//       [&] { return registry.call(QStringLiteral("UpdateBIKOVI"), ui::RequestCode::Insert, caller, nullptr); });

#include "platform/ui/procedure.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QEvent;

namespace ui {
class Frame;
class ListWindow;
class MessageRecorder;
} // namespace ui

namespace uitest {

// What a procedure that `caller` calls next, handing it nothing, receives:
// nothing, as what a window hands over goes with its one call. A test that a
// list's query or a window's choice did not outlive its call asks it.
ui::ProcedureHandover handedToNextCall(const ui::ProcedureCall &caller);
ui::ProcedureHandover handedToNextCall(const std::shared_ptr<data::Session> &session);
ui::ProcedureHandover handedToNextCall(data::Session &session);

// The top-level widgets on the screen now.
QList<QWidget *> visibleTopLevels();
// Lets the events a closing window posted run.
void settle();

// The texts of the message boxes `recorder` recorded, in order.
QStringList messageTexts(const ui::MessageRecorder &recorder);

// The query of `value` in the query form's field titled `title`, as the
// list's query form makes it: its filter text, empty with `*refusal` set when
// the form refuses the value or has no such field.
QString queryText(const ui::ListWindow &list, const QString &title, const QString &value, QString *refusal);

// The column headings `list` shows, in order.
QStringList listHeadings(const ui::ListWindow &list);

// The list window that `frame` shows last, once the events posted so far have
// run (a procedure started in the frame leaves its window there); null when
// the frame shows none, or another kind of window last.
ui::ListWindow *lastListInFrame(const ui::Frame &frame);

// Calls `look` from the event loop whenever the windows on the screen may
// have changed: a widget shown, drawn, activated, given the focus, hidden or
// closed, and once at the start. It runs after the event that caused it (so
// it may open and close windows itself), never inside another call of its own.
class WindowEvents : public QObject
{
public:
    explicit WindowEvents(std::function<void()> look);
    ~WindowEvents() override;
    WindowEvents(const WindowEvents &) = delete;
    WindowEvents &operator=(const WindowEvents &) = delete;

    // Whether the top-level `window` has drawn its content since it was shown.
    bool drawn(const QWidget *window) const { return m_drawn.contains(window); }
    // No more looks.
    void stop() { m_stopped = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookSoon();
    void lookNow();

    std::function<void()> m_look;
    QSet<const QWidget *> m_drawn;
    bool m_due = false;
    bool m_looking = false;
    bool m_again = false;
    bool m_stopped = false;
};

// Acts once on the open window controller W of procedure `name` while `call`
// runs; the action is skipped when no such window opens.
template<class W>
ui::ResponseCode callAndAct(const QString &name, const std::function<void(W &)> &act,
                            const std::function<ui::ResponseCode()> &call)
{
    bool acted = false;
    WindowEvents events([&] {
        if (acted)
            return;
        for (QWidget *top : visibleTopLevels()) {
            for (W *w : top->findChildren<W *>()) {
                if (w->procedureName() != name || !w->isOpen())
                    continue;
                acted = true;
                QPointer<W> guard(w);
                if (act)
                    act(*w);
                if (guard && guard->isOpen())
                    guard->finish(ui::ResponseCode::Cancelled);
                return;
            }
        }
    });
    const ui::ResponseCode r = call();
    events.stop();
    settle();
    return r;
}

} // namespace uitest
