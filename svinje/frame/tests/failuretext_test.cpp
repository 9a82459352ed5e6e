// A failure as Svinje's windows tell it: what happened and what to do, the
// engine's code and text as the program has always named them, and the data
// layer's own wording where it gave one, the engine's words told once.
#include "svinje/frame/failuretext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SvinjeFailureText, CodeAndTextThenTheDataLayersWordingWithoutItsEngineWordsAgain)
{
    const QString what = u"Stavke nisu obrisane. Pokušajte ponovo."_s;
    data::Error locked(data::BackEndError, u"database is locked"_s, u"5"_s);
    locked.setMessage(data::messages::engineFailure(data::messages::EngineFailure::Locked, u"DRVC_001.db"_s,
                                                    u"database is locked"_s, u"5"_s));
    const QString lockedSaid = locked.message().text.section(u'\n', 0, -2);
    data::Error duplicate(data::DuplicateKey, u"UNIQUE constraint failed"_s);
    duplicate.setMessage(data::messages::duplicateKey(u"S_SVINJE"_s, u"SVI:PO_TETOVIRU"_s));
    const struct
    {
        const char *name;
        data::Error error;
        QString told;
    } cases[] = {
        {"the driver's failure alone", data::Error(data::BackEndError, u"no such table: S_SDOZVOLE"_s, u"1"_s),
         what + u"\n90# no such table: S_SDOZVOLE"_s},
        {"a locked file: what to do follows", locked, what + u"\n90# database is locked\n"_s + lockedSaid},
        {"a platform message of one line", duplicate,
         what + u"\n40# UNIQUE constraint failed\n"_s + duplicate.message().text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(svinje::failureText(what, data::Result(c.error)), c.told);
    }
    EXPECT_FALSE(lockedSaid.isEmpty());
    EXPECT_FALSE(lockedSaid.contains(u"database is locked"_s));
}
