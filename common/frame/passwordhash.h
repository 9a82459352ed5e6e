#pragma once
// Users' passwords as they are stored: a salted PBKDF2-HMAC-SHA256 hash,
// "pbkdf2-sha256$<iterations>$<salt>$<hash>" (salt and hash in Base64). An
// empty stored password means that the user has none and matches an empty
// entry; a stored text without the prefix is a password of older data kept in
// the clear, which matches as such and is then stored hashed.

#include <QtCore/QString>

namespace common {

QString hashPassword(const QString &password);
bool isHashedPassword(const QString &stored);
bool passwordMatches(const QString &stored, const QString &typed);

} // namespace common
