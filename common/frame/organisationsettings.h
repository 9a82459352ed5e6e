#pragma once
// The organisation's settings (the settings table: row number, caption,
// value) and its locked periods (the locked-periods table), as the profile
// names them. At start every known settings row is read,
// or created with its caption and an empty value, and the values go into the
// application state under the names below, where reports, forms and the frame
// read them for the rest of the run. The lock dates go there too, and a change
// made in the locked-periods form applies at once.

#include <QtCore/QList>
#include <QtCore/QString>

namespace data { class Session; }
namespace ui { class AppState; }

namespace common {

struct SettingRow;

// The profile's settings rows (the running program's).
const QList<SettingRow> &settingRows();

// Reads or creates every known row and loads the values into `state`. A row
// that cannot be added leaves its value empty. When the table cannot be read
// the values are left as they were and the failure is returned: in Serbian,
// what it means and what to do, the engine's words after.
QString loadSettings(data::Session &session, ui::AppState &state);

// The date of the finance row: day, month and two-digit year at characters 1-2, 4-5 and
// 7-8 (any separators); 0 when the value is empty or no valid date.
qint32 settingsDate(const QString &value);

// Reads the locked periods into the lock dates; rows the profile does not
// know are skipped. A table that cannot be read leaves the dates 0 and is
// returned as loadSettings() returns it.
QString loadLockDates(data::Session &session, ui::AppState &state);
// The state's lock-date name of a locked-period row; empty for rows that lock nothing.
QString lockDateName(int row);

} // namespace common
