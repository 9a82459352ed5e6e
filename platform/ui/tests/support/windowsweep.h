#pragma once
// Every window a program registers, opened as a new user meets it: lists as
// lookups (with Select), forms inserting, reports, processes and plain windows
// as the menu starts them. A program's test names its procedures and a session
// with a few rows; each window that opens is looked at and closed (as Esc
// would), so a window added later is checked without a new test.

#include "platform/ui/procedure.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace uitest {

struct RegisteredWindow
{
    QString name;
    ui::ProcedureKind kind;
};

inline void PrintTo(const RegisteredWindow &w, std::ostream *os) { *os << w.name.toStdString(); }

// The procedures `registerAll` registers, in name order.
std::vector<RegisteredWindow> registeredWindows(const std::function<void(ui::ProcedureRegistry &)> &registerAll);

// The request a new user opens the window with.
ui::RequestCode firstRequest(ui::ProcedureKind kind);

// A test's name for the window: its procedure name, letters and digits kept.
std::string windowTestName(const ::testing::TestParamInfo<RegisteredWindow> &info);

// Calls `name` of the program's registry with `request` as another window on
// `session` would; `act` runs on each window that opens (the newest first),
// once it has drawn its content, which it may leave open: the window is
// closed after it. Answers the procedure's response once it has ended.
ui::ResponseCode callAndVisit(const QString &name, ui::RequestCode request, const std::shared_ptr<data::Session> &session,
                              const std::function<void(QWidget *window)> &act);

// Opens the window and lists what makes it unusable on the screen (windowcheck.h)
// and what a report's pages print wrongly (platform/report/pagecheck.h): a
// report is left to read its rows and its pages are looked at in the preview;
// `opened` tells whether a window opened at all. With HERDBOOK_WINDOW_SHOTS set
// to a folder, each window looked at is saved there as <procedure>-<n>.png.
QStringList sweepWindow(const RegisteredWindow &w, const std::shared_ptr<data::Session> &session, bool *opened);

} // namespace uitest
