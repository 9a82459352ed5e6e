#pragma once
// Pictures of a program as a new user first sees it on a 1366x768 screen, run
// offscreen on a scratch data root with the program's sample rows. Without
// procedure names: the frame (maximised on its first start), the main list in
// it and its form adding a row over the list. With names: each window opened
// from the frame, one picture each (<prefix>-<name>.png); "<name>+N" presses
// the OK of the window in front N times first; "<name>/<button>" then presses
// that button (a list's "insert") and pictures what it opened.
//   <program>_screenshots <folder> [procedure ...]
// On an X display (QT_QPA_PLATFORM=xcb) each picture is the whole screen as
// the display shows it, the window manager's frames and an open menu included;
//   <program>_screenshots --grab <file.png>
// pictures that screen as it shows now.

#include <QtCore/QString>

#include <functional>

class QMdiSubWindow;
class QWidget;

namespace common { struct Profile; }
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace screenshots {

struct Program
{
    QString prefix;                 // "krave": the pictures' names begin with it
    QString mainList;               // the list pictured in the frame: "BrowseGrla"
    QString mainForm;               // the form its Insert opens: "UpdateGRLA"
    std::function<void(ui::ProcedureRegistry &)> registerEverything;
    std::function<bool(data::Session &)> addSampleRows;
    QString menu = {};              // the menu pictured open over the frame: "Matični podaci"
};

// Runs `act` once `ready` answers true (asked every 50 ms), 300 ms later,
// so that what it waited for is laid out and painted.
void whenReady(const std::function<bool()> &ready, const std::function<void()> &act);

// Runs `act` on the window `objectName` once it is open, laid out and
// painted (looked for every 50 ms, then 300 ms given to it).
void whenOpen(const QString &objectName, const std::function<void(QWidget *)> &act);

// Once the connection window opens: its picture (`<prefix>-connection.png` in
// `folder`), then Connect to the embedded database it offers, as a user would.
void connectWhenAsked(const QString &folder, const QString &prefix);

// The frame with the menu bar's menu `title` open over it, saved at `path`;
// false when there is no such menu or the picture could not be written.
bool saveWithMenu(QWidget *frame, const QString &title, const QString &path);

// The frame's active window, or none.
QMdiSubWindow *activeWindow(QWidget *frame);

// The main() of a program's screenshots: answers the process's exit code.
int run(int argc, char **argv, const common::Profile &profile, const Program &pictured);

} // namespace screenshots
