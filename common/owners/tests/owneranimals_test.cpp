// How the list of one owner's animals tells a refresh of their dates that
// failed: each program's form of the message first, then what to do and the
// engine's words.

#include "common/owners/owneranimalswindow.h"

#include <gtest/gtest.h>

// The expected text has three parts: the program's prefix with the driver's text, the advice, and
// the closing words. The flag refreshFailureCode changes the first part only.
TEST(OwnerAnimals, ARefreshThatFailedIsToldInTheProgramsForm)
{
    // The prefix ends in a hash and the code follows at once, so the first line reads #90# and
    // then the driver's text.
    const QString calving = QStringLiteral("Podaci o datumu poslednjeg telenja nisu azurirani! #");
    // The space at the end is deliberate: the expected texts have none, neither before the line
    // break nor before # 1. The 90 shown in front comes from the error's kind, the 1 from the
    // driver.
    const data::Error noColumn(data::BackEndError, QStringLiteral("no such column: P.DATUM_T "), QStringLiteral("1"));
    data::Error locked(data::BackEndError, QStringLiteral("database is locked"), QStringLiteral("5"));
    const data::PlatformMessage lockedSaid =
        data::messages::engineFailure(data::messages::EngineFailure::Locked, QStringLiteral("/podaci/GOV_001.db"),
                                      QStringLiteral("database is locked"), QStringLiteral("5"));
    // With a message set, the last part becomes that message, while the first line still quotes
    // the driver's bare text.
    locked.setMessage(lockedSaid);
    const QString toDo = QStringLiteral("\nLista se ipak otvara, ali podaci o datumima u njoj možda nisu ažurni. Zatvorite "
                                        "listu i otvorite je ponovo za koji trenutak; ako se poruka ponovi, javite je "
                                        "podršci.\n");
    const struct
    {
        const char *what;
        bool code;
        data::Error error;
        QString shown;
    } cases[] = {
        {"the driver's code, \"# \" and its text", true, noColumn,
         calving + QStringLiteral("90# no such column: P.DATUM_T") + toDo + QStringLiteral("no such column: P.DATUM_T # 1")},
        {"the driver's text alone", false, noColumn,
         calving + QStringLiteral("no such column: P.DATUM_T") + toDo + QStringLiteral("no such column: P.DATUM_T # 1")},
        {"a file another program holds: what to do follows, then the data layer's wording", true, locked,
         calving + QStringLiteral("90# database is locked") + toDo + lockedSaid.text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        common::OwnerAnimalsProfile profile;
        profile.refreshFailure = calving;
        profile.refreshFailureCode = c.code;
        EXPECT_EQ(common::refreshFailureText(profile, c.error), c.shown);
    }
}
