#pragma once
// The stored form of the assistants' login passwords (Asist.LOZINKA): a
// salted one-way hash, never the password. Written as
// "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>" (PBKDF2 with
// HMAC-SHA-256, 16 bytes of salt, 32 bytes of hash), at most 128 characters.
// An empty password is stored empty.
#include <QtCore/QString>

namespace krave {

// The stored form of `password` with a fresh random salt.
QString hashPassword(const QString &password);

// Whether `typed` is the password whose stored form is `stored`. An empty
// stored form matches only an empty password.
bool verifyPassword(const QString &typed, const QString &stored);

} // namespace krave
