// How a stopped or failed animal export is told: the file the user named not
// made and the earlier one kept, then what happened and what to do, with the
// engine's or the system's words last.

#include "families/cattle/registry/animalexportrun.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Compares whole texts, so any change of wording or punctuation fails here. The failures cover
// three paths: a file error told by its own text alone, a back-end error with no message set,
// which gets general advice, and one whose set message replaces that advice.
TEST(AnimalExportRun, AStopOrAFailureIsToldWithTheEarlierFileKept)
{
    const QString file = u"C:\\Tolvenk\\PSS Mačva_Grla.txt"_s;
    // Opens both back-end texts. The cancelled text is spelled out separately because there
    // "datoteka" follows a colon in lower case.
    const QString notMade =
        u"Datoteka C:\\Tolvenk\\PSS Mačva_Grla.txt nije kreirana; ranija datoteka tog imena, ako postoji, ostala je "
        "nepromenjena."_s;
    EXPECT_EQ(cattle::animalExportCancelledText(file),
              u"Izvoz je prekinut: datoteka C:\\Tolvenk\\PSS Mačva_Grla.txt nije kreirana; ranija datoteka tog imena, "
              "ako postoji, ostala je nepromenjena."_s);

    data::Error diskFull(data::FileCreationError, u"Datoteka C:\\Tolvenk\\PSS Mačva_Grla.txt nije upisana: na disku "
                                                  "nema dovoljno mesta.\n(No space left on device)"_s);
    diskFull.setMessage({u"Datoteka nije upisana"_s, diskFull.text()});
    data::Error locked(data::BackEndError, u"database is locked"_s, u"5"_s);
    // Kept in a variable so that the expected text can use the message's wording instead of the
    // bare "database is locked".
    const data::PlatformMessage lockedSaid = data::messages::engineFailure(
        data::messages::EngineFailure::Locked, u"/podaci/DRVC_001.db"_s, u"database is locked"_s, u"5"_s);
    locked.setMessage(lockedSaid);
    // In the second case the engine's text ends in a blank and its code is "1"; the expected
    // ending "G.DATUM # 1" has a single blank before the sign.
    const struct
    {
        const char *what;
        data::Error error;
        QString told;
    } cases[] = {
        {"a file not written: the writer's words as they stand", diskFull, diskFull.text()},
        {"animals not read: what to do, then the engine's words",
         data::Error(data::BackEndError, u"no such column: G.DATUM "_s, u"1"_s),
         notMade + u" Grla nisu pročitana iz baze. Proverite vezu sa bazom i pokrenite izvoz ponovo; ako se greška "
                   "ponovi, javite je podršci.\nno such column: G.DATUM # 1"_s},
        {"a locked database: the data layer's wording after what was not made", locked,
         notMade + u" Grla nisu pročitana iz baze.\n"_s + lockedSaid.text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cattle::animalExportFailureText(file, c.error), c.told);
    }
}
