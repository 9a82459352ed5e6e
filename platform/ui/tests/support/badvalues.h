#pragma once
// A table of dates and numbers that do not read, typed into a program's
// windows as a user types them: each is refused in one message naming the
// field, the text stays as typed to be mended, and nothing is stored. A
// form's field is named by its prompt and left as the user leaves it; a
// dialog's entry by its object name, and the dialog's OK ("ok") pressed.
//
//   uitest::expectBadValuesRefused(call, *messages, {
//       {"UpdateGRLA", "Datum smotre:", "31.02.2023", "Datum smotre: „31.02.2023“ nije ispravan datum. ..."},
//       {"UnosPeriodaIns", "ODDATUMA", "15.13.2025", "OD DATUMA: „15.13.2025“ nije ispravan datum. ..."},
//   }, stored);

#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace data {
class Session;
struct Dictionary;
} // namespace data
namespace ui {
class MessageRecorder;
class WindowController;
} // namespace ui

namespace uitest {

struct BadValue
{
    const char *window;     // the procedure whose window opens
    const char *entry;      // a form's field by its prompt, else a dialog's entry by its object name
    const char *typed;
    const char *refusal;    // the whole message
};

// Calls the window `name` as the program calls it (a form inserting) and
// acts on it once it is open; a window left open is cancelled.
using WindowCall =
    std::function<ui::ResponseCode(const QString &name, const std::function<void(ui::WindowController &)> &act)>;

// Calls a window as the frame or another window calls it: over `session`, a
// form inserting, in `parent`'s frame (none: on its own).
WindowCall windowCallOn(const std::shared_ptr<data::Session> &session, QWidget *parent);

// `stored` describes what the windows could have stored (rows counted, the
// period kept): it reads the same after each value. A form's own table is
// counted as well.
void expectBadValuesRefused(const WindowCall &call, const ui::MessageRecorder &messages,
                            const std::vector<BadValue> &cases, const std::function<QString()> &stored);

// The rows of every table of `dictionary` that the database holds, as a text
// to compare: what any window may have stored.
QString rowsOfEveryTable(data::Session &session, const data::Dictionary &dictionary);

} // namespace uitest
