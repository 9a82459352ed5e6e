// Renaming an animal: its history follows it, the offspring's
// dam references move, the re-tagging is recorded (when the log already
// holds the old identifier, the rename goes through without a row); refusals
// leave every table as it was.

#include "registrytestsupport.h"

#include "families/cattle/tests/registry/identifierchangecases.h"
#include "krave/registry/kraveanimalidchange.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/REMARK.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/tableaccess.h"

namespace {

using registrytest::RegistryEngineTest;
using krave::AnimalIdChange;

// Fixture that gives each test a small herd centred on RS1001 and checks renames by counting rows.
// SetUp seeds one animal with rows in every table the rename has to follow, and snapshot() turns
// the state of those tables into text. A test therefore calls AnimalIdChange::rename on the shared
// session and compares two strings.
class AnimalIdChangeTest : public RegistryEngineTest
{
protected:
    void SetUp() override
    {
        RegistryEngineTest::SetUp();
        // A skip or fatal failure raised inside the base SetUp only leaves that function, so it
        // has to be checked here before the session and herd are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // CS4 starts as the last four characters of RS1001, so a rename that forgets the short
        // identifier shows up as a stale 1001.
        herd.animal(QStringLiteral("RS1001"), {}, [](krave::GRLA &g) { g.CS4 = QStringLiteral("1001"); });
        // A second animal whose identifier is already taken, used as the target of the NewExists
        // refusals.
        herd.animal(QStringLiteral("RS2000"), {});
        // Offspring: dam in both references; dam in IDM2 only.
        herd.animal(QStringLiteral("CALF1"), {}, [](krave::GRLA &g) {
            g.IDM = QStringLiteral("RS1001");
            g.IDM2 = QStringLiteral("RS1001");
        });
        herd.animal(QStringLiteral("CALF2"), {}, [](krave::GRLA &g) { g.IDM2 = QStringLiteral("RS1001"); });
        for (int i = 0; i < 2; ++i) {
            data::TableAccess &events = session->access<krave::Promene>();
            ASSERT_TRUE(events.open());
            krave::Promene &p = session->record<krave::Promene>();
            // The session hands out one record by reference, so it is reset before each insert to
            // keep values of the previous row out of the next one.
            p = krave::Promene();
            // The two events get distinct keys and dates, 10 at 80000 and 11 at 80001, and make up
            // the "pro 2" expected after a rename.
            p.RECID = QString::number(10 + i);
            p.IDG = QStringLiteral("RS1001");
            p.DATUM_T = 80000 + i;
            ASSERT_TRUE(events.insert());
        }
        data::TableAccess &ins = session->access<krave::Osemen>();
        ASSERT_TRUE(ins.open());
        session->record<krave::Osemen>() = krave::Osemen();
        session->record<krave::Osemen>().IDG = QStringLiteral("RS1001");
        session->record<krave::Osemen>().DATUM_O = 80000;
        ASSERT_TRUE(ins.insert());
        data::TableAccess &lact = session->access<krave::ZLaktac>();
        ASSERT_TRUE(lact.open());
        session->record<krave::ZLaktac>() = krave::ZLaktac();
        session->record<krave::ZLaktac>().IDG = QStringLiteral("RS1001");
        session->record<krave::ZLaktac>().RBR = 1;
        ASSERT_TRUE(lact.insert());
        // No row is added, so the log starts empty; the table is opened because a test later
        // fetches from it without opening it.
        ASSERT_TRUE(session->access<krave::REMARK>().open());
    }

    // Where the old and the new identifier stand, table by table.
    QString snapshot()
    {
        QStringList s;
        for (const char *id : {"RS1001", "NEW42"}) {
            const QString i = QString::fromLatin1(id);
            const QVariantMap p{{QStringLiteral("id"), i}};
            // A log row is counted under both of its identifiers: RS1001 to NEW42 gives "rem 1" on
            // each line although only one row exists.
            s << QStringLiteral("%1: grla %2 idm %3 idm2 %4 pro %5 ose %6 zla %7 rem %8")
                     .arg(i)
                     .arg(countRows(QStringLiteral("GRLA"), QStringLiteral("IDG = :id"), p))
                     .arg(countRows(QStringLiteral("GRLA"), QStringLiteral("IDM = :id"), p))
                     .arg(countRows(QStringLiteral("GRLA"), QStringLiteral("IDM2 = :id"), p))
                     .arg(countRows(QStringLiteral("Promene"), QStringLiteral("IDG = :id"), p))
                     .arg(countRows(QStringLiteral("Osemen"), QStringLiteral("IDG = :id"), p))
                     .arg(countRows(QStringLiteral("ZLaktac"), QStringLiteral("IDG = :id"), p))
                     .arg(countRows(QStringLiteral("REMARK"), QStringLiteral("ID1 = :id OR ID2 = :id"), p));
        }
        return s.join(QLatin1Char('\n'));
    }
};

TEST_P(AnimalIdChangeTest, RenamesEverywhereAndRecordsTheRetagging)
{
    const AnimalIdChange::Result r = AnimalIdChange::rename(*session, QStringLiteral("RS1001"), QStringLiteral("NEW42"), 90000);
    ASSERT_EQ(r.outcome, AnimalIdChange::Outcome::Renamed) << r.message.toStdString();
    // The "idm2 1" left on the old identifier is CALF2. CALF1 names the dam in IDM as well, so
    // both of its references move and give "idm 1 idm2 1" on the new one.
    EXPECT_EQ(snapshot().toStdString(),
              "RS1001: grla 0 idm 0 idm2 1 pro 0 ose 0 zla 0 rem 1\n"
              "NEW42: grla 1 idm 1 idm2 1 pro 2 ose 1 zla 1 rem 1");
    // The short identifier is rebuilt from the new one: the last four of the five characters in
    // NEW42.
    EXPECT_EQ(animalValue(QStringLiteral("NEW42"), QStringLiteral("CS4")).toString(), QStringLiteral("EW42"));
    // The offspring with the old identifier in IDM2 alone keeps it.
    EXPECT_EQ(animalValue(QStringLiteral("CALF2"), QStringLiteral("IDM2")).toString(), QStringLiteral("RS1001"));
    // This is a reference to the session's record: ID1 is set as the search key, and the fetch
    // fills the other fields in the same object.
    krave::REMARK &rem = session->record<krave::REMARK>();
    rem = krave::REMARK();
    rem.ID1 = QStringLiteral("RS1001");
    ASSERT_TRUE(session->access<krave::REMARK>().fetch(krave::REMARK::Key::PO_PRVOM));
    EXPECT_EQ(rem.ID2, QStringLiteral("NEW42"));
    EXPECT_EQ(rem.DATUM, 90000);
}

// The cases both cattle programs share: the animal's history follows it,
// what was sent or recorded at a show keeps the old identifier.
TEST_P(AnimalIdChangeTest, MovesTheFamilysTablesAsGovedaDoes)
{
    // The animal must exist first, since renaming an unknown identifier ends in OldMissing.
    herd.animal(QStringLiteral("OLD1"), {});
    cattletest::expectIdentifierCases(*session, [&] {
        const AnimalIdChange::Result r = AnimalIdChange::rename(*session, QStringLiteral("OLD1"), QStringLiteral("NEW12345"), 90000);
        // A failed ASSERT returns from the lambda only; the shared helper still carries on with
        // its own checks.
        ASSERT_EQ(r.outcome, AnimalIdChange::Outcome::Renamed) << r.message.toStdString();
    });
}

// One refused rename with the outcome and the exact message expected; an empty message means that
// none may be given.
struct Refusal
{
    const char *name;
    const char *oldId;
    const char *newId;
    AnimalIdChange::Outcome outcome;
    const char *message;
};

TEST_P(AnimalIdChangeTest, RefusalsLeaveEverythingAsItWas)
{
    // Spaces alone count as blank, while a blank in front of text is Failed. The existing-animal
    // check ignores case, yet its message repeats the identifier as typed.
    const Refusal cases[] = {
        {"blank new", "RS1001", "   ", AnimalIdChange::Outcome::Blank, ""},
        {"blank old", "", "NEW42", AnimalIdChange::Outcome::Blank, ""},
        {"new exists", "RS1001", "RS2000", AnimalIdChange::Outcome::NewExists, "RS2000 CS vec postoji u bazi"},
        {"new exists in other case", "RS1001", "rs2000", AnimalIdChange::Outcome::NewExists, "rs2000 CS vec postoji u bazi"},
        {"old missing", "XX9", "NEW42", AnimalIdChange::Outcome::OldMissing, ""},
        // Refused before anything is written, with the same words on every engine.
        {"longer than its column", "RS1001", "RS123456789012", AnimalIdChange::Outcome::Failed,
         "Nova oznaka „RS123456789012“ je duža nego što polje prima (14 znakova, najviše 13)."},
        {"leading blank", "RS1001", " RS2000", AnimalIdChange::Outcome::Failed, "Nova oznaka „RS2000“ ne sme da počinje razmakom."},
        {"inner blank", "RS1001", "RS 42", AnimalIdChange::Outcome::Failed,
         "Nova oznaka „RS 42“ sadrži znak koji oznaka ne sme da ima (razmak, tabulator, navodnik ili kontrolni znak)."},
        {"tab", "RS1001", "RS\t42", AnimalIdChange::Outcome::Failed,
         "Nova oznaka „RS\t42“ sadrži znak koji oznaka ne sme da ima (razmak, tabulator, navodnik ili kontrolni znak)."},
        {"quote", "RS1001", "RS'42", AnimalIdChange::Outcome::Failed,
         "Nova oznaka „RS'42“ sadrži znak koji oznaka ne sme da ima (razmak, tabulator, navodnik ili kontrolni znak)."},
    };
    // Taken once, before the loop, so all cases share one herd and each is held against the
    // initial state.
    const QString before = snapshot();
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.name);
        const AnimalIdChange::Result r =
            AnimalIdChange::rename(*session, QString::fromUtf8(c.oldId), QString::fromUtf8(c.newId), 90000);
        // EXPECT rather than ASSERT lets the remaining cases run after a mismatch; the trace names
        // the case that failed.
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.message.toStdString(), c.message);
        EXPECT_EQ(snapshot().toStdString(), before.toStdString());
    }
}

// A mistaken re-tagging put right (RS1001 -> WRONG7, back, then -> NEW42):
// the log holds one row per old identifier and refuses the third one; the
// rename goes through without it, and the first two rows stay.
TEST_P(AnimalIdChangeTest, CorrectedRetaggingGoesThroughWhenTheLogRefusesItsRow)
{
    const struct
    {
        // Order matters: each step renames the animal under the identifier the previous step gave
        // it.
        const char *from, *to;
    } steps[] = {{"RS1001", "WRONG7"}, {"WRONG7", "RS1001"}, {"RS1001", "NEW42"}};
    for (const auto &step : steps) {
        const AnimalIdChange::Result r =
            AnimalIdChange::rename(*session, QString::fromLatin1(step.from), QString::fromLatin1(step.to), 90000);
        EXPECT_EQ(r.outcome, AnimalIdChange::Outcome::Renamed) << step.from << " -> " << step.to;
        // The refused log row must stay silent: the third step reports Renamed with an empty
        // message, just like the first two.
        EXPECT_EQ(r.message.toStdString(), "") << step.from << " -> " << step.to;
    }
    // RS1001 has "rem 2" because it is ID1 in the first row and ID2 in the second; NEW42 has "rem
    // 0" because its row was refused.
    EXPECT_EQ(snapshot().toStdString(),
              "RS1001: grla 0 idm 0 idm2 1 pro 0 ose 0 zla 0 rem 2\n"
              "NEW42: grla 1 idm 1 idm2 1 pro 2 ose 1 zla 1 rem 0");
    EXPECT_EQ(animalValue(QStringLiteral("NEW42"), QStringLiteral("CS4")).toString(), QStringLiteral("EW42"));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID1, ID2 FROM {REMARK} ORDER BY ID1")),
              QStringList({QStringLiteral("RS1001|WRONG7"), QStringLiteral("WRONG7|RS1001")}));
}

TEST(AnimalIdChangeShortId, LastFourOfTheClippedIdentifier)
{
    // Trailing blanks go before the cut; otherwise the last four would be "67" and two spaces.
    EXPECT_EQ(AnimalIdChange::shortId(QStringLiteral("RS1234567  ")), QStringLiteral("4567"));
    // An identifier shorter than four characters comes back whole.
    EXPECT_EQ(AnimalIdChange::shortId(QStringLiteral("AB")), QStringLiteral("AB"));
}

// Runs the TEST_P cases once for each engine in REGISTRY_ENGINES; the shortId test is a plain TEST
// and needs no database.
INSTANTIATE_TEST_SUITE_P(Engines, AnimalIdChangeTest, REGISTRY_ENGINES);

} // namespace
