#pragma once
// The organisation's settings (table Paramet: row number, caption, value) and
// its locked periods (table ZPER). At start every known settings row is read,
// or created with its caption and an empty value, and the values go into the
// application state under the names below, where reports, forms and the frame
// read them for the rest of the run. The lock dates go there too, and a change
// made in the locked-periods form applies at once.

#include <QtCore/QList>
#include <QtCore/QString>

namespace data { class Session; }
namespace ui { class AppState; }

namespace krave {

// A settings row the program knows.
struct SettingRow
{
    int number;
    const char *caption;     // written when the row is created
    const char *name;        // the application state's name of its value; null: none
    int width;               // the value is cut to this many characters
    bool upperCase;          // the value is read in capitals
};

// Rows 1 to 32 and 77, in the order of their numbers.
const QList<SettingRow> &settingRows();

// Names of the values the program reads most.
namespace settings {
inline constexpr char kRegistrationNumber[] = "MaticniBrojOOO";   // row 1
inline constexpr char kOrganisationName[] = "NAZIVFIRME";         // row 2
inline constexpr char kLoginRequired[] = "Prijavljivanje";        // row 30: "DA" switches the login on
inline constexpr char kViewAllowed[] = "DozvoljenUvid";           // "1" when the regional and main organisation may view
// Lock dates (application state's lock dates).
inline constexpr char kFinanceDate[] = "DatumFin";                // row 32
inline constexpr char kLactationsLockedTo[] = "LaktacijeZakljucaneDo";  // locked period 1
inline constexpr char kRegisterLockedTo[] = "RegistarZakljucanDo";      // locked period 2
} // namespace settings

// Reads or creates every known row and loads the values into `state`. A row
// that cannot be read or added leaves its value empty; nothing is reported.
void loadSettings(data::Session &session, ui::AppState &state);

// The date of row 32: day, month and two-digit year at characters 1-2, 4-5 and
// 7-8 (any separators); 0 when the value is empty or no valid date.
qint32 settingsDate(const QString &value);

// Reads the locked periods into the lock dates; other rows are skipped.
void loadLockDates(data::Session &session, ui::AppState &state);
// The state's lock-date name of a locked-period row; empty for rows that lock nothing.
QString lockDateName(int row);

} // namespace krave
