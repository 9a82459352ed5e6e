/*
 * Derives the login name from a connection login, refuses a password change where the engine has
 * no logins, and words a failure for the user.
 */
#include "passwordchange.h"

#include "platform/core/serbiantext.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/loginpassword.h"

namespace common {

QString passwordLoginName(const QString &connectionLogin)
{
    // Searching from index 1 keeps a leading @ in the name; without an @ in the first 20
    // characters, those 20 are taken.
    const int at = connectionLogin.indexOf(QLatin1Char('@'), 1);
    const QString name = at >= 1 && at < 20 ? connectionLogin.left(at) : connectionLogin.left(20);
    return core::rightTrimmed(name);
}

bool hasDatabaseLogin(const data::ConnectionSettings &settings)
{
    return settings.engine != data::Engine::Sqlite;
}

data::Result changeLoginPassword(const data::ConnectionSettings &settings, const QString &login,
                                 const QString &oldPassword, const QString &newPassword)
{
    if (!hasDatabaseLogin(settings))
        return data::Error(data::AccessDenied, QStringLiteral("The embedded database has no login."));
    return data::changeLoginPassword(settings, login, oldPassword, newPassword);
}

QString passwordErrorMessage(const data::Error &error)
{
    // The last arg call fills both texts in one pass, so a %3 inside the first is not replaced.
    return QStringLiteral("Lozinka nije promenjena i ostaje ista. Proverite staru lozinku i da li nova ispunjava "
                          "pravila servera, pa pokušajte ponovo.\n")
           + QStringLiteral("%1#%2 - %3").arg(error.code()).arg(error.sqlState(), error.text());
}

} // namespace common
