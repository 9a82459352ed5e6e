// A register run the database failed says on its first line what failed it
// and what to do before the run is taken again, the engine's words after:
// a full disk is not told as a connection to look at.

#include "common/calvingregister/registerwindows.h"

#include "platform/data/error.h"

#include <gtest/gtest.h>

namespace {

using data::messages::EngineFailure;

// An embedded file's failure as the data layer words it.
data::Error fileFailure(int code, EngineFailure said, const char *engineText)
{
    // The engine's numeric code becomes the error's state as text, 13 as "13". The error has to
    // exist before its message is set, because the message is built from the error's own text and
    // state.
    data::Error e(data::BackEndError, QString::fromUtf8(engineText), QString::number(code));
    e.setMessage(data::messages::engineFailure(said, QStringLiteral("/podaci/DRV_001.db"), e.text(), e.sqlState()));
    // This mark is set by hand here. The cases below that construct data::Error directly go
    // without it, so they are told by their kind or their state alone, as with 53100 for a full
    // server disk.
    e.setDatabaseFailure();
    return e;
}

// The three parts are what failed, what that left behind and what to do again. The second is kept
// in lower case because it has two places: after a known cause it opens a sentence of its own and
// gets a capital, and with no cause it follows the colon as it stands.
const common::RegisterRunFailure kClosing{"Registar nije zaključen",
                                          "nijedno grlo nije numerisano, a knjiga je ostala kakva je bila",
                                          "ponovo zaključite registar"};
// The second part begins with "pa", so it can't stand as a sentence. It is joined by a comma to
// whatever precedes it, the cause when one is known and otherwise the statement of what failed.
const common::RegisterRunFailure kUnread{"Poslednji zaključeni broj u registru nije pročitan", "pa nije predložen",
                                         "ponovo izaberite knjigu"};

// Each case pairs an error with one of the two wordings above and gives the whole first line
// expected. The same locked file (code 5) appears under both wordings, which pins how the cause is
// joined to each. Codes 8 and 14 differ in the engine's text but must read alike, and so must a
// full disk told by an embedded file (13) and by a server (53100).
TEST(RegisterFailureTold, TheFirstLineSaysWhatFailedTheDatabaseAndWhatToDo)
{
    const struct
    {
        const char *name;
        data::Error error;
        // A reference is enough because kClosing and kUnread live at namespace scope and outlast
        // the table.
        const common::RegisterRunFailure &told;
        // UTF-8 text of the complete first line, without its line break.
        const char *first;
    } cases[] = {
        {"a full disk", fileFailure(13, EngineFailure::Full, "database or disk is full"), kClosing,
         "Registar nije zaključen: disk je pun. Nijedno grlo nije numerisano, a knjiga je ostala kakva je bila. "
         "Oslobodite prostor na disku i ponovo zaključite registar."},
        {"a file another program writes", fileFailure(5, EngineFailure::Locked, "database is locked"), kClosing,
         "Registar nije zaključen: baza podataka je zauzeta (drugi program ili druga radna stanica upravo upisuje u "
         "nju). Nijedno grlo nije numerisano, a knjiga je ostala kakva je bila. Sačekajte da završi, pa ponovo "
         "zaključite registar."},
        {"a read-only file", fileFailure(8, EngineFailure::ReadOnly, "attempt to write a readonly database"), kClosing,
         "Registar nije zaključen: u bazu podataka ne može da se upisuje (datoteka ili njen folder su samo za "
         "čitanje). Nijedno grlo nije numerisano, a knjiga je ostala kakva je bila. Proverite prava pristupa "
         "datoteci i njenom folderu, pa ponovo zaključite registar."},
        {"a read-only folder", fileFailure(14, EngineFailure::ReadOnly, "unable to open database file"), kClosing,
         "Registar nije zaključen: u bazu podataka ne može da se upisuje (datoteka ili njen folder su samo za "
         "čitanje). Nijedno grlo nije numerisano, a knjiga je ostala kakva je bila. Proverite prava pristupa "
         "datoteci i njenom folderu, pa ponovo zaključite registar."},
        {"a damaged file", data::Error(data::DatabaseDamaged, QStringLiteral("database disk image is malformed"), QStringLiteral("11")),
         kClosing,
         "Registar nije zaključen: datoteka baze podataka je oštećena. Nijedno grlo nije numerisano, a knjiga je "
         "ostala kakva je bila. Zatvorite program, vratite poslednju rezervnu kopiju te datoteke na njeno mesto, pa "
         "ponovo zaključite registar."},
        {"the server's connection gone", data::Error(data::ConnectionLost, QStringLiteral("server closed"), QStringLiteral("08006")),
         kClosing,
         "Registar nije zaključen: veza sa serverom je prekinuta. Nijedno grlo nije numerisano, a knjiga je ostala "
         "kakva je bila. Proverite vezu sa serverom i ponovo zaključite registar."},
        {"the server's disk full", data::Error(data::BackEndError, QStringLiteral("could not extend file"), QStringLiteral("53100")),
         kClosing,
         "Registar nije zaključen: disk je pun. Nijedno grlo nije numerisano, a knjiga je ostala kakva je bila. "
         "Oslobodite prostor na disku i ponovo zaključite registar."},
        {"a read that waited on a lock", fileFailure(5, EngineFailure::Locked, "database is locked"), kUnread,
         "Poslednji zaključeni broj u registru nije pročitan: baza podataka je zauzeta (drugi program ili druga "
         "radna stanica upravo upisuje u nju), pa nije predložen. Sačekajte da završi, pa ponovo izaberite knjigu."},
        // The engine refusing a statement of its own: the connection looked at first.
        {"a refused statement", data::Error(data::BackEndError, QStringLiteral("#Z refused by the engine"), QStringLiteral("1")),
         kClosing,
         "Registar nije zaključen: nijedno grlo nije numerisano, a knjiga je ostala kakva je bila. Proverite vezu "
         "sa bazom podataka i ponovo zaključite registar."},
        {"a refused read", data::Error(data::BackEndError, QStringLiteral("no such column"), QStringLiteral("42703")), kUnread,
         "Poslednji zaključeni broj u registru nije pročitan, pa nije predložen. Proverite vezu sa bazom podataka "
         "i ponovo izaberite knjigu."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString told = common::registerFailureTold(c.told, data::Result(c.error));
        // Section 0 is the text up to the first line break. Both sides are turned into std::string
        // so that a mismatch prints as readable text.
        EXPECT_EQ(told.section(u'\n', 0, 0).toStdString(), QString::fromUtf8(c.first).toStdString());
        // With no end given, the section runs to the end of the text, so engine words of several
        // lines are compared whole.
        EXPECT_EQ(told.section(u'\n', 1), c.error.engineWords()) << "the engine's words after";
    }
}

} // namespace
