#pragma once
// The keyboard focus of a modal window kept in it: a window manager that hands
// the focus to another of the program's windows while the modal one is up (the
// frame, as a progress window closes just before the modal one opens or just
// after it got the focus) leaves the user typing into a window that takes no
// keys. Every called window and every message box keeps its focus this way.

class QWidget;

namespace ui {

// While `dialog` is shown and is the topmost modal window, a window it blocks
// that takes the focus gives it back to `dialog` (to the control that had it),
// also where that window had it as `dialog` opened. Windows that `dialog` opens
// itself (a box it asks, a list it calls) and windows it does not block keep
// the focus they are given. The watch goes with `dialog`.
void keepFocusWhileModal(QWidget *dialog);

} // namespace ui
