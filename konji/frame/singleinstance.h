#pragma once
// Lists the frame keeps at one window: a start from the menu or the toolbar
// while the procedure's window is open brings that window to the front and
// starts nothing; once it closes, the next start opens a new one. A menu item
// and a toolbar button that name the same procedure share its window.

#include <QtCore/QStringList>

class QMdiSubWindow;

namespace ui {
class Frame;
class ProcedureRegistry;
} // namespace ui

namespace rudiv {

// The frame's open window of `procedure` started from the frame, if any.
QMdiSubWindow *frameWindowOf(const ui::Frame &frame, const QString &procedure);

// Wraps each named procedure's start so that it keeps one window. Call once
// every procedure is registered; a name not registered yet is left alone (it
// answers the "not defined" message).
void keepSingleInstance(ui::ProcedureRegistry &registry, const QStringList &procedures);

} // namespace rudiv
