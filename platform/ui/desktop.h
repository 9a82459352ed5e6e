#pragma once
// What the desktop session tells a program: who is logged in, on which
// workstation, and where a window may lie so that all of it is visible.

#include <QtCore/QString>

class QWidget;

namespace ui {

// Moves (and when needed shrinks) a window so that all of it lies inside the
// visible desktop: an MDI child inside its MDI area, a top-level window inside
// the available area of its screen.
void moveInsideDesktop(QWidget *window);

// The desktop session's user name (the Windows user on Windows).
QString desktopUserName();
// The workstation's name (the Windows computer name on Windows).
QString workstationName();

} // namespace ui
