#pragma once
// The password of a database login: changed on a connection of the data
// layer under the login itself (which verifies the old password), with the
// statement the engine's dialect gives; no password is written into any
// statement's text. The embedded database has no login.

#include "error.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace data {

struct ConnectionSettings;

// Changes the password of `login` on the server of `settings` from
// `oldPassword` to `newPassword` (the settings' own login and password are not
// used). A wrong old password, or the server's refusal, comes back as an
// error with the server's code (SQL state) and text.
Result changeLoginPassword(const ConnectionSettings &settings, const QString &login, const QString &oldPassword,
                           const QString &newPassword);

namespace Internal {
// The SCRAM-SHA-256 verifier a PostgreSQL server keeps for `password`
// ("SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>"), with a fresh
// random salt of 16 bytes unless one is given.
QString scramVerifier(const QString &password, QByteArray salt = {}, int iterations = 4096);
} // namespace Internal

} // namespace data
