#pragma once
// Changing the password of the database login the program is connected
// under, through the data layer: a connection under the login verifies the
// old password and changes its own; PostgreSQL receives only the SCRAM
// verifier made here, never the password, and no password is written into a
// statement's text. The embedded database has no login: there is nothing to
// change.
#include "platform/data/error.h"

namespace data { struct ConnectionSettings; }

namespace common {

// The login whose password changes, from the connection's login name: the
// characters before the first "@" found in positions 2 to 20, or else the
// first 20 characters; trailing blanks removed.
QString passwordLoginName(const QString &connectionLogin);

// Whether the engine of `settings` has a database login whose password a user can change.
bool hasDatabaseLogin(const data::ConnectionSettings &settings);

// Changes the password of `login` on the server of `settings` from
// `oldPassword` to `newPassword` (the settings' own login and password are not
// used). An error carries the driver's code, the server's code (SQL state)
// and text.
data::Result changeLoginPassword(const data::ConnectionSettings &settings, const QString &login,
                                 const QString &oldPassword, const QString &newPassword);

// The message for a refused change: that the password stays as it was and
// what to check, then the engine's words as "<code>#<server's code> -
// <server's text>" on a line of their own.
QString passwordErrorMessage(const data::Error &error);

} // namespace common
