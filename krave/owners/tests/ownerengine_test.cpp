// The owners engine on Krave's profile: which owners the lists show and in
// what colour, the milking interval, culling exactly the live animals,
// deleting an owner all or nothing, and the change of owner with its refusals.

#include "ownersfixture.h"

#include "common/owners/ownerengine.h"
#include "krave/owners/kraveowners.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLANAPOM.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace krave;
using common::OwnerEngine;

// The inactive flag is tested before the date of the last control, so an inactive owner is silver
// even when controlled today. An empty optional means the row gets no colour of its own.
TEST(OwnerRowColour, InactiveThenOverdueControl)
{
    // The day is passed in as a number, so each case is plain arithmetic on it and the limit sits
    // between 31 and 32 days. A last control of 0 stands for none at all and comes out red, as any
    // very old date would.
    const qint32 today = core::dayNumber(2024, 6, 1);
    const struct { bool inactive; qint32 lastControl; std::optional<quint32> colour; } cases[] = {
        {false, today - 31, std::nullopt},   // 31 days: still in time
        {false, today - 32, 0xFF0000},       // 32 days: red
        {false, 0, 0xFF0000},                // never controlled: red
        {false, today, std::nullopt},
        {true, today - 400, 0xC0C0C0},       // inactive: silver, however old the control
        {true, today, 0xC0C0C0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::ownerRowColour(ownerProfile(), today, c.inactive, c.lastControl), c.colour)
            << c.inactive << " " << today - c.lastControl;
}

TEST(OwnerListFilter, CattleOwnersAndActiveOnes)
{
    // The filter is compared as text, so the order of its conditions and the spacing count, not
    // only their meaning. With active owners asked for, that condition is put before the cattle
    // one.
    EXPECT_EQ(common::ownerListFilter(ownerProfile(), false), QStringLiteral("VLA:GOVEDA <> 0"));
    EXPECT_EQ(common::ownerListFilter(ownerProfile(), true), QStringLiteral("VLA:NEAKTIVAN = 0 AND VLA:GOVEDA <> 0"));
}

TEST(MilkingInterval, EveningAfterMorning)
{
    // The interval does not wrap round midnight: 18:30 to 6:00 gives no value, not 11.5 hours, and
    // equal times give none either. For 5:45 to 17:50 it is 725 minutes, 725 / 60 = 12.083,
    // rounded to 12.08.
    const struct { qint32 morning, evening; std::optional<double> hours; } cases[] = {
        {core::clockValue(6, 0), core::clockValue(18, 30), 12.5},
        {core::clockValue(5, 45), core::clockValue(17, 50), 12.08},   // 12 h 5 min, rounded to 0.01
        {core::clockValue(18, 30), core::clockValue(6, 0), std::nullopt},
        {0, 0, std::nullopt},
        {core::clockValue(6, 0), core::clockValue(6, 0), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::milkingInterval(c.morning, c.evening), c.hours) << c.morning << " " << c.evening;
}

TEST(OwnerQueryHandOff, TakenOnceAndOnlyBySession)
{
    const data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    // Both sessions are built from the same dictionary and settings, so the test can tell whether
    // a handed query belongs to the session object or to the connection it describes.
    const auto one = std::make_shared<data::Session>(krave::dictionary(), settings);
    const auto other = std::make_shared<data::Session>(krave::dictionary(), settings);
    ui::ProcedureRegistry registry;
    QStringList taken;
    // The procedure notes the query it is handed, so the list shows both that it ran and how
    // often: a second run would add a second entry.
    registry.add(QStringLiteral("IspisVlasnikaMesto"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&taken](const ui::ProcedureCall &call) {
                     taken << call.handed.query;
                     return ui::ResponseCode::Completed;
                 });
    ui::ProcedureCall list;
    list.session = one;
    registry.call(QStringLiteral("IspisVlasnikaMesto"), ui::RequestCode::None, list, nullptr,
                  {.query = QStringLiteral("UPPER(MES:NAZIV) = 'NIŠ'")});
    // The call above has already run the procedure. Nothing may be waiting now on either session:
    // the other one was never given a query, and the caller's own was used up by that call.
    EXPECT_TRUE(uitest::handedToNextCall(other).query.isEmpty());
    EXPECT_EQ(taken, QStringList{QStringLiteral("UPPER(MES:NAZIV) = 'NIŠ'")});
    EXPECT_TRUE(uitest::handedToNextCall(one).query.isEmpty());
}

class OwnerEngineTest : public ownerstest::OwnersTest
{
protected:
    void SetUp() override
    {
        OwnersTest::SetUp();
        // A skip or a fatal failure in the base set-up returns only from the base function.
        // Without this check the rows below would be written to a session that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak")).place(QStringLiteral("00002"), QStringLiteral("Niš"));
        herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
            .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00002"));
        // Each animal of owner 0001 differs in one respect: RS01 has a place, RS02 is culled, RS03
        // is marked as kept back, RS04 keeps the live status but has a culling date, RS05 is
        // plain. RS09 belongs to the other owner. The status "Ž" comes from the fixture's
        // defaults.
        herd.animal(QStringLiteral("RS01"), QStringLiteral("0001"), [](GRLA &g) { g.SH_MESTA = QStringLiteral("00001"); })
            .animal(QStringLiteral("RS02"), QStringLiteral("0001"), [](GRLA &g) {
                g.STATUS = QStringLiteral("I");
                g.NACINIZLUCENJA = QStringLiteral("Uginula");
                g.DATIM_IZLUCENJA = core::dayNumber(2020, 3, 3);
            })
            .animal(QStringLiteral("RS03"), QStringLiteral("0001"), [](GRLA &g) { g.FLAG_PROMENA = 1; })
            .animal(QStringLiteral("RS04"), QStringLiteral("0001"), [](GRLA &g) { g.DATIM_IZLUCENJA = core::dayNumber(2023, 1, 1); })
            .animal(QStringLiteral("RS05"), QStringLiteral("0001"))
            .animal(QStringLiteral("RS09"), QStringLiteral("0002"));
        // Four animals get two calvings, one insemination and one closed lactation each, so the
        // tables start with 8, 4 and 4 rows. RS03 and RS04 get none. The rows of RS09 carry owner
        // 0001 on purpose: code that picked rows by their owner code and not by their animal would
        // touch them and fail the tests.
        for (const char *id : {"RS01", "RS02", "RS05", "RS09"}) {
            const QString animal = QString::fromLatin1(id);
            herd.calving(animal, core::dayNumber(2023, 2, 1), 1, [](Promene &p) { p.SH_VLASNIKA = QStringLiteral("0001"); })
                .calving(animal, core::dayNumber(2024, 2, 1), 2, [](Promene &p) { p.SH_VLASNIKA = QStringLiteral("0001"); })
                .insemination(animal, core::dayNumber(2024, 4, 1))
                .lactation(animal, 1, [](ZLaktac &z) { z.SH_VLASNIKA = QStringLiteral("0001"); });
        }
    }

    // Builds a new engine for each call, so nothing kept in an engine object can link two calls;
    // they share only the session.
    OwnerEngine engine() { return OwnerEngine(*session, ownerProfile()); }
};

TEST_P(OwnerEngineTest, CullsExactlyTheLiveAnimals)
{
    // Starts at -1, a count the engine cannot give, so a number that was never filled in shows.
    int culled = -1;
    ASSERT_TRUE(engine().cullLiveAnimals(QStringLiteral("0001"), today(), &culled));
    EXPECT_EQ(culled, 4);   // RS01, RS03, RS04, RS05: status "Ž"
    // The first arg() replaces every %1, so one date fills four rows and the next fills %2. RS02
    // must keep its own reason and date of 2020, and RS09 its status and zero date.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, STATUS, NACINIZLUCENJA, DATIM_IZLUCENJA FROM {GRLA} ORDER BY IDG"))
                  .join(QLatin1Char('\n')),
              QStringLiteral("RS01|I|Prekid kontrole|%1\nRS02|I|Uginula|%2\nRS03|I|Prekid kontrole|%1\n"
                             "RS04|I|Prekid kontrole|%1\nRS05|I|Prekid kontrole|%1\nRS09|Ž||0")
                  .arg(today())
                  .arg(core::dayNumber(2020, 3, 3)));
}

TEST_P(OwnerEngineTest, DeletesOwnerWithAnimalsAndTheirRowsOnly)
{
    // A note under the deleted owner's code must outlive him; the last counts of this test check
    // that it is still there.
    ASSERT_TRUE(datatest::insertRow<VLANAPOM>(*session, [](VLANAPOM &n) {
        n.SH_VLASNIKA = QStringLiteral("0001");
        n.DATUM = today();
        n.NAPOMENA = QStringLiteral("stays");
    }));
    // Another owner's invoice neither holds him back nor goes with him.
    ASSERT_TRUE(datatest::insertRow<Fakture>(*session, [](Fakture &f) {
        f.BROJ = 1;
        f.SH_VLASNIKA = QStringLiteral("0002");
    }));
    OwnerEngine::Deleted done;
    ASSERT_TRUE(engine().deleteOwner(QStringLiteral("0001"), &done));
    // All five animals of the owner go, the culled RS02 among them, unlike in culling and in the
    // change of owner.
    EXPECT_EQ(done.animals, 5);
    EXPECT_EQ(done.rows, (QList<int>{6, 3, 3}));   // calvings, inseminations, closed lactations of RS01, RS02, RS05
    EXPECT_EQ(count(QStringLiteral("VLASNICI")), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG FROM {GRLA}")), QStringList{QStringLiteral("RS09")});
    // The calvings and lactations of RS09 name owner 0001 and must still survive, which shows that
    // rows are deleted by their animal.
    for (const char *table : {"Promene", "Osemen", "ZLaktac"})
        EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT IDG FROM {%1}").arg(QLatin1String(table))),
                  QStringList{QStringLiteral("RS09")})
            << table;
    EXPECT_EQ(count(QStringLiteral("VLANAPOM")), 1);
    EXPECT_EQ(count(QStringLiteral("Fakture")), 1);
}

TEST_P(OwnerEngineTest, FailedDeletionDeletesNothing)
{
    // Only the deletion of animals is refused. Whatever the engine deleted before reaching that
    // step must be back afterwards, so every table is counted and not just the refused one.
    refuseWrites(QStringLiteral("GRLA"), QStringLiteral("DELETE"));
    EXPECT_FALSE(engine().deleteOwner(QStringLiteral("0001")));
    EXPECT_EQ(count(QStringLiteral("VLASNICI")), 2);
    EXPECT_EQ(count(QStringLiteral("GRLA")), 6);
    EXPECT_EQ(count(QStringLiteral("Promene")), 8);
    EXPECT_EQ(count(QStringLiteral("Osemen")), 4);
    EXPECT_EQ(count(QStringLiteral("ZLaktac")), 4);
    // A blank or unknown owner deletes nothing either.
    EXPECT_FALSE(engine().deleteOwner(QString()));
    EXPECT_FALSE(engine().deleteOwner(QStringLiteral("7777")));
}

TEST_P(OwnerEngineTest, ChangeOfOwnerRefusesBlankSameAndUnknownCodes)
{
    // A single space counts as blank, just like the empty code. An unknown code is refused on
    // either side, and the message names the code that was not found.
    const struct { const char *from, *to; QString text; } cases[] = {
        {"", "0002", OwnerEngine::blankOwnerText()},
        {"0001", " ", OwnerEngine::blankOwnerText()},
        {"0001", "0001", OwnerEngine::sameOwnerText()},
        {"0001", "7777", OwnerEngine::unknownOwnerText(QStringLiteral("7777"))},
        {"6666", "0002", OwnerEngine::unknownOwnerText(QStringLiteral("6666"))},
    };
    for (const auto &c : cases) {
        const data::Result r = engine().changeOwner(QString::fromLatin1(c.from), QString::fromLatin1(c.to), true);
        EXPECT_FALSE(r) << c.from << "->" << c.to;
        EXPECT_EQ(r.text(), c.text);
    }
    // After five refusals owner 0002 still has only RS09, the animal he began with.
    EXPECT_EQ(count(QStringLiteral("GRLA"), QStringLiteral("SH_VLASNIKA = '0002'")), 1);
}

TEST_P(OwnerEngineTest, ChangeOfOwnerMovesLiveAnimalsToTheNewPlace)
{
    int moved = 0;
    ASSERT_TRUE(engine().changeOwner(QStringLiteral("0001"), QStringLiteral("0002"), false, &moved));
    EXPECT_EQ(moved, 2);   // RS01 and RS05; RS02 culled, RS03 kept back, RS04 with a culling date
    // The animal takes the new owner's place, not its own old one: RS01 goes from 00001 to 00002,
    // and RS05, which had none, gets 00002 too.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, SH_VLASNIKA, SH_MESTA FROM {GRLA} ORDER BY IDG")).join(QLatin1Char(' ')),
              QStringLiteral("RS01|0002|00002 RS02|0001| RS03|0001| RS04|0001| RS05|0002|00002 RS09|0002|"));
    // "Ne": the calvings stay with the former owner, the closed lactations move.
    EXPECT_EQ(count(QStringLiteral("Promene"), QStringLiteral("SH_VLASNIKA = '0002'")), 0);
    // Closed lactations follow the animals that moved. RS09's lactation names the former owner but
    // keeps his code, because RS09 itself was not among them.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, SH_VLASNIKA, SH_MESTA FROM {ZLaktac} ORDER BY IDG")).join(QLatin1Char(' ')),
              QStringLiteral("RS01|0002|00002 RS02|0001| RS05|0002|00002 RS09|0001|"));
}

// An animal an older program wrote without a status or a keep-back mark is
// alive and not kept back: it moves with the others.
TEST_P(OwnerEngineTest, ChangeOfOwnerMovesAnAnimalWithoutAStatusOrMark)
{
    herd.animal(QStringLiteral("RS06"), QStringLiteral("0001"));
    // The builder gives new animals a status, so the NULLs are written afterwards in plain SQL. In
    // SQL a comparison with NULL is never true, so a condition such as FLAG_PROMENA = 0 alone
    // would silently pass this animal over.
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {GRLA} SET STATUS = NULL, FLAG_PROMENA = NULL WHERE IDG = 'RS06'")));
    int moved = 0;
    ASSERT_TRUE(engine().changeOwner(QStringLiteral("0001"), QStringLiteral("0002"), false, &moved));
    EXPECT_EQ(moved, 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, SH_MESTA FROM {GRLA} WHERE IDG = 'RS06'")),
              QStringList{QStringLiteral("0002|00002")});
}

TEST_P(OwnerEngineTest, ChangeOfOwnerWithCalvingsMovesThemToo)
{
    ASSERT_TRUE(engine().changeOwner(QStringLiteral("0001"), QStringLiteral("0002"), true));
    // RS02 and RS09 have calvings under owner 0001 too, but neither animal moves, so their
    // calvings stay as they are.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT IDG FROM {Promene} WHERE SH_VLASNIKA = '0002' ORDER BY IDG")),
              (QStringList{QStringLiteral("RS01"), QStringLiteral("RS05")}));
    // Two animals with two calvings each make 4 rows, which take the new owner's place as well as
    // his code.
    EXPECT_EQ(count(QStringLiteral("Promene"), QStringLiteral("SH_MESTA = '00002'")), 4);
}

TEST_P(OwnerEngineTest, FailedChangeOfOwnerMovesNothing)
{
    // Refusing the update of animals, with the calvings included in the change, shows that
    // calvings and lactations do not move without their animals.
    refuseWrites(QStringLiteral("GRLA"), QStringLiteral("UPDATE"));
    EXPECT_FALSE(engine().changeOwner(QStringLiteral("0001"), QStringLiteral("0002"), true));
    EXPECT_EQ(count(QStringLiteral("Promene"), QStringLiteral("SH_VLASNIKA = '0002'")), 0);
    EXPECT_EQ(count(QStringLiteral("ZLaktac"), QStringLiteral("SH_VLASNIKA = '0002'")), 0);
    // The one animal counted is RS09, which was his from the start.
    EXPECT_EQ(count(QStringLiteral("GRLA"), QStringLiteral("SH_VLASNIKA = '0002'")), 1);
}

TEST_P(OwnerEngineTest, SpeciesFlagForEveryOwner)
{
    // An owner flagged for sheep and goats is added to show that the cattle flag is set for him as
    // well, so all three owners are counted.
    herd.owner(QStringLiteral("0003"), QStringLiteral("Ceca"), QStringLiteral("00001"), [](VLASNICI &v) { v.OVCEKOZE = 1; });
    int owners = 0;
    ASSERT_TRUE(engine().setSpeciesForAll(&owners));
    EXPECT_EQ(owners, 3);
    EXPECT_EQ(count(QStringLiteral("VLASNICI"), QStringLiteral("GOVEDA = 1")), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerEngineTest, OWNERS_ENGINES);

} // namespace
