#include "common/frame/passwordhash.h"

#include <gtest/gtest.h>

namespace {

// Hashes stored by earlier versions and by any other PBKDF2-HMAC-SHA256 of the
// same salt and count keep matching: the published vectors of "password" and
// "salt", and Serbian letters (their UTF-8 bytes are the password).
TEST(PasswordHash, StoredHashesOfKnownDerivationsMatchTheirPasswordOnly)
{
    const struct
    {
        const char *stored;
        const char *password;
    } cases[] = {
        {"pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=", "password"},
        {"pbkdf2-sha256$2$c2FsdA==$rk0Mla9rRtMtCt/5KPBt0CowP47zwlHf1uLYWpVHTEM=", "password"},
        {"pbkdf2-sha256$4096$c2FsdA==$xeR41ZKIyEGqUw22hFxMjZYok6ABzk4RpJY4c6qYE0o=", "password"},
        {"pbkdf2-sha256$3$c29s$4sZF2tXrCrPggLyGbBSfg3e7Bhaj2MCfozGZwP5PgDA=", "Šifra č"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        const QString stored = QString::fromUtf8(c.stored);
        const QString password = QString::fromUtf8(c.password);
        EXPECT_TRUE(common::passwordMatches(stored, password));
        EXPECT_FALSE(common::passwordMatches(stored, password + u'x'));
        EXPECT_FALSE(common::passwordMatches(stored, password.left(password.size() - 1)));
    }
}

} // namespace
