// How the list of one owner's animals tells a refresh of their dates that
// failed, in each program's form of the message.

#include "common/owners/owneranimalswindow.h"

#include <gtest/gtest.h>

TEST(OwnerAnimals, ARefreshThatFailedIsToldInTheProgramsForm)
{
    const QString calving = QStringLiteral("Podaci o datumu poslednjeg telenja nisu azurirani! #");
    const data::Error noColumn(data::BackEndError, QStringLiteral("no such column: P.DATUM_T "), QStringLiteral("1"));
    data::Error locked(data::BackEndError, QStringLiteral("database is locked"), QStringLiteral("5"));
    const data::PlatformMessage lockedSaid =
        data::messages::engineFailure(data::messages::EngineFailure::Locked, QStringLiteral("/podaci/GOV_001.db"),
                                      QStringLiteral("database is locked"), QStringLiteral("5"));
    locked.setMessage(lockedSaid);
    const struct
    {
        const char *what;
        bool code;
        data::Error error;
        QString shown;
    } cases[] = {
        {"the driver's code, \"# \" and its text", true, noColumn, calving + QStringLiteral("90# no such column: P.DATUM_T")},
        {"the driver's text alone", false, noColumn, calving + QStringLiteral("no such column: P.DATUM_T")},
        {"a file another program holds: what to do follows, the engine's words told once", true, locked,
         calving + QStringLiteral("90# database is locked\n") + lockedSaid.text.section(QLatin1Char('\n'), 0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        common::OwnerAnimalsProfile profile;
        profile.refreshFailure = calving;
        profile.refreshFailureCode = c.code;
        EXPECT_EQ(common::refreshFailureText(profile, c.error), c.shown);
    }
}
