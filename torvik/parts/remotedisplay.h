#pragma once
// Whether Torvik's windows are shown on a screen of another computer. The
// frame then runs no version check at start and shows no splash window, the
// menu items that would start the updater and the remote-help tool on this
// computer (where nobody sits) are hidden, the cows list is repainted on a
// timer for the remote screen, and more than one cows list may be open.
//
// The rule, the first that decides:
//   1. TORVIK_REMOTE_DISPLAY is "1" (remote) or "0" (local): the
//      installation's own word, over what follows;
//   2. the Qt platform plugin is "vnc": the program serves its own screen;
//   3. the session is a remote desktop session by its environment:
//      XRDP_SESSION, X2GO_SESSION or VNCDESKTOP is set and not empty;
//   4. on X11 (the "xcb" plugin) DISPLAY names a host before its colon, other
//      than "unix" or a socket's path (an X server reached over the network,
//      as a forwarded "localhost:10.0");
//   otherwise the screen is local.

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>

namespace torvik {

bool remoteDisplayActive(const QString &platformName, const QProcessEnvironment &environment);

// Decides by the running application's platform plugin and this process's
// environment, and tells the program shell (common::services().remoteDisplay).
// Called by main once the QApplication exists, before the start.
void detectRemoteDisplay();

} // namespace torvik
