#pragma once
// The end of the desktop session (log-off, shut-down): the program never
// asks to stay; its windows close in their order, each as its own close
// does (keeping its place), and then the frame.

namespace ui { class Frame; }

namespace rudiv {

// Closes the frame's windows in their order, then the frame.
void closeWindowsForSessionEnd(ui::Frame &frame);

// Runs closeWindowsForSessionEnd() when the desktop session asks the program
// whether it may end; the answer is always yes.
void closeWindowsAtSessionEnd(ui::Frame &frame);

} // namespace rudiv
