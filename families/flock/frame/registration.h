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
// What kept the registration file from being read ("" when it was read or is
// not there yet): told at start in place of the request to register.
inline constexpr char kUnread[] = "GOOLOG_NEPROCITAN";
} // namespace registration

// Shown at start to an organisation that is not registered.
inline constexpr char kRegisterMessage[] = "Regustrujte se u GOO! U File meniju imate opciju za registraciju. ";

// What the user is told when the registration file cannot be read: the
// file, that the program goes on as unregistered, what to do, the engine's words.
QString unreadRegistrationText(const QString &file, const data::Result &failure);

// Reads row 2 of the registration file into the application state. A file
// not made yet or without row 2 is an unregistered installation; one that
// cannot be read (damaged, locked) is one too, but kept apart, so that the
// start tells why instead of asking to register again.
template<class RegistrationFile>
void readRegistration(data::Session &session, ui::AppState &state, int highestNumber)
{
    int number = 0;
    QString name;
    data::Result failure;
    data::TableAccess &file = session.access<RegistrationFile>();
    if (data::Result opened = file.open(); opened) {
        RegistrationFile &row = session.record<RegistrationFile>();
        row.RB = 2;
        if (data::Result read = file.fetch(RegistrationFile::Key::PO_RB); read) {
            if (row.IDOOO >= 1 && row.IDOOO <= highestNumber) {
                number = int(row.IDOOO);
                name = row.NAZIVOOO.trimmed();
            }
        } else if (read.code() != data::RecordNotFound) {
            failure = read;
        }
        file.close();
    } else if (opened.code() != data::TableMissing) {
        failure = opened;
    }
    state.setSetting(QString::fromLatin1(registration::kNumber), QString::number(number));
    state.setSetting(QString::fromLatin1(registration::kName), name);
    state.setSetting(QString::fromLatin1(registration::kUnread),
                     failure ? QString()
                             : unreadRegistrationText(session.localFilePath(QString::fromLatin1(RegistrationFile::def().label)),
                                                      failure));
}

bool isRegistered(const ui::AppState &state);

// "<word> <version> - <registered name>", with " ***" while the setting
// `viewAllowedSetting` is "1".
QString registeredTitle(const ui::AppState &state, const QString &word, const QString &viewAllowedSetting);

// Greys `menu` and tells the message once the frame is shown, while the
// organisation is not registered (or, when the registration file could not be
// read, why it counts as not registered).
void greyWhileUnregistered(ui::Frame &frame, const QString &menu);

// The items (procedure names) shown by their keys go again as soon as they
// have started their procedure (the frame's own answer comes first).
void hideAgainOnceStarted(ui::Frame &frame, const QStringList &procedures);

} // namespace flock
