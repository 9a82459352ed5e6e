#pragma once
// The organisation's registration with the main breeding organisation, as the
// small ruminants' programs keep it: row 2 of the local registration file
// (GOOLOG) holds its number in the main organisation's registry and its
// registered name. A number outside 1 to the program's highest counts as none.
// Until it is registered the registry's menu is greyed and the organisation is
// told to register once the frame is on the screen; the frame's title names it.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ui { class Frame; }

namespace flock {

// The application state's names of the registration's values.
namespace registration {
inline constexpr char kNumber[] = "IDOOO";      // "0": not registered
inline constexpr char kName[] = "NAZIVOOO";
} // namespace registration

// Shown at start to an organisation that is not registered.
inline constexpr char kRegisterMessage[] = "Regustrujte se u GOO! U File meniju imate opciju za registraciju. ";

// Reads row 2 of the registration file into the application state.
template<class RegistrationFile>
void readRegistration(data::Session &session, ui::AppState &state, int highestNumber)
{
    int number = 0;
    QString name;
    data::TableAccess &file = session.access<RegistrationFile>();
    if (file.open()) {
        RegistrationFile &row = session.record<RegistrationFile>();
        row.RB = 2;
        if (file.fetch(RegistrationFile::Key::PO_RB) && row.IDOOO >= 1 && row.IDOOO <= highestNumber) {
            number = int(row.IDOOO);
            name = row.NAZIVOOO.trimmed();
        }
        file.close();
    }
    state.setSetting(QString::fromLatin1(registration::kNumber), QString::number(number));
    state.setSetting(QString::fromLatin1(registration::kName), name);
}

bool isRegistered(const ui::AppState &state);

// "<word> <version> - <registered name>", with " ***" while the setting
// `viewAllowedSetting` is "1".
QString registeredTitle(const ui::AppState &state, const QString &word, const QString &viewAllowedSetting);

// Greys `menu` and tells the message once the frame is shown, while the
// organisation is not registered.
void greyWhileUnregistered(ui::Frame &frame, const QString &menu);

// The items (procedure names) shown by their keys go again as soon as they
// have started their procedure (the frame's own answer comes first).
void hideAgainOnceStarted(ui::Frame &frame, const QStringList &procedures);

} // namespace flock
