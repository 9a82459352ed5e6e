#pragma once
// What the desktop session tells a program: who is logged in, on which
// workstation, and where a window may lie so that all of it is visible.

#include <QtCore/QRect>
#include <QtCore/QString>

class QWidget;

namespace ui {

// Moves (and when needed shrinks) a window so that all of it lies inside the
// visible desktop: an MDI child inside its MDI area, a top-level window inside
// the available area of its screen.
void moveInsideDesktop(QWidget *window);
// Where `window` may lie: its MDI area's viewport (in the area's coordinates)
// for an MDI child, else the available area of its screen (or the primary one).
QRect availableArea(const QWidget *window);
// Gives `window` a size that shows its content and fits its available area:
// `wanted` (its size hint when invalid), never below what its layout needs
// nor above the area. Used when a window opens and after its stored placement.
void fitToDesktop(QWidget *window, QSize wanted = QSize());

// The desktop session's user name (the Windows user on Windows).
QString desktopUserName();
// The workstation's name (the Windows computer name on Windows).
QString workstationName();

} // namespace ui
