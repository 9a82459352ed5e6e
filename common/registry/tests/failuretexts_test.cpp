// How the registry's batches tell a failed statement: what was and was not
// written and what to do first, then the statement's mark and the engine's
// words (the data layer's wording where it gave one).

#include "common/registry/registrykeys.h"
#include "common/registry/registrywindows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The blank after V.HID is deliberate: the told texts below read "V.HID # 1" with a single blank,
// so the engine's words must be trimmed before " # " and the engine's code are joined to them.
data::Error noColumn()
{
    return data::Error(data::BackEndError, u"no such column: V.HID "_s, u"1"_s);
}

// Unlike noColumn(), this error is given a worded message. The tests expect that message alone
// after the mark, without the engine's own words and " # 5" added behind it.
data::Error lockedDatabase()
{
    data::Error e(data::BackEndError, u"database is locked"_s, u"5"_s);
    e.setMessage(data::messages::engineFailure(data::messages::EngineFailure::Locked, u"/podaci/DRVC_001.db"_s,
                                               u"database is locked"_s, u"5"_s));
    return e;
}

} // namespace

TEST(RegistryFailureTexts, TheHoldingFillTellsNothingWasWrittenThenTheStepAndTheEngine)
{
    const QString nothing = u"HID brojevi nisu upisani: nijedno grlo ni gazdinstvo nije izmenjeno. Pokušajte ponovo za "
                            "koji trenutak; ako se greška ponovi, javite je administratoru.\n"_s;
    // A default data::Result stands for a statement that went through, so the first two rows fail
    // one statement each and pin its mark, #A or #B. In the last row both fail, and the text tells
    // one failure, under #A: the animals' statement goes before the holdings'.
    const struct
    {
        const char *what;
        data::Result update, insert;
        QString told;
    } cases[] = {
        {"the animals' statement", noColumn(), data::Result(), nothing + u"#A no such column: V.HID # 1"_s},
        {"the holdings' statement", data::Result(), noColumn(), nothing + u"#B no such column: V.HID # 1"_s},
        {"a locked database", lockedDatabase(), lockedDatabase(),
         nothing + u"#A "_s + lockedDatabase().message().text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(common::holdingFillFailureText(c.update, c.insert), c.told);
    }
}

TEST(RegistryFailureTexts, TheRegistryKeysTellWhatWasWrittenAndWhatToDo)
{
    // The marks are passed with a blank on either side, yet the told line begins with "#". For #B,
    // `keysTaken` chooses the opening: true says that the keys were written and just the zeros are
    // lacking, false speaks of the zeros alone.
    const struct
    {
        const char *what;
        QString mark;
        bool keysTaken;
        data::Error error;
        QString told;
    } cases[] = {
        {"the take-over", u" #A "_s, false, noColumn(),
         u"Ključevi nisu preuzeti iz baze GOO: nijednom grlu nije upisan ključ. Proverite vezu sa bazom GOO i pokrenite "
         "preuzimanje ponovo; ako se greška ponovi, javite je podršci.\n#A no such column: V.HID # 1"_s},
        {"the keys left NULL after a take-over that went through", u" #B "_s, true, noColumn(),
         u"Ključevi preuzeti iz baze GOO su upisani, ali grlima koja su ostala bez ključa ključ nije postavljen na 0 "
         "(ostao je prazan). Pokrenite preuzimanje ponovo za koji trenutak; ako se greška ponovi, javite je podršci.\n"
         "#B no such column: V.HID # 1"_s},
        {"the keys left NULL after a failed take-over", u" #B "_s, false, lockedDatabase(),
         u"Grlima bez ključa ključ nije postavljen na 0 (ostao je prazan). Pokrenite preuzimanje ponovo za koji trenutak; "
         "ako se greška ponovi, javite je podršci.\n#B "_s + lockedDatabase().message().text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(common::registryKeysFailureText(c.mark, c.error, c.keysTaken), c.told);
    }
    // Here mark, engine words and code arrive already joined in one string; its leading blank is
    // dropped and the rest follows the explanation unchanged.
    EXPECT_EQ(common::nameKeysFailureText(u" #C no such column: NEMA # 1"_s),
              u"Ključevi nisu preuzeti iz baze GOO: nijedan ključ nije izmenjen. Pokušajte ponovo za koji trenutak; ako se "
              "greška ponovi, javite je podršci.\n#C no such column: NEMA # 1"_s);
}
