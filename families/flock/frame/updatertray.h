#pragma once
// The icon in the notification area with which a program offers its updater:
// its menu "Preuzmi" starts the updater (a failure is told and the program
// goes on), "Close" takes the icon away.

#include <QtCore/QString>

namespace ui { class Frame; }

namespace flock {

// The icon's tip of the small ruminants' programs.
inline constexpr char kUpdaterTrayTip[] = "Azuriranje programa";

// Adds the icon (object name "trayIcon") to the frame; it is shown where the
// desktop has a notification area.
void addUpdaterTrayIcon(ui::Frame &frame, const QString &tip);

} // namespace flock
