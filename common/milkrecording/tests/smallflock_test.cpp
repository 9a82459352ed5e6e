// The milk-recording work list over the small flock's own tables, on every
// engine, through the flock's profile alone (flockmilkrecording.h): the work
// list of its ewes worked out from their test days, lambings and matings, and
// the refusal of a profile that leaves a needed role empty.

#include "common/milkrecording/worklist.h"

#include "common/milkrecording/tests/flockmilkrecording.h"
#include "platform/data/session.h"

#include <functional>

using namespace Qt::StringLiterals;
using common::MilkRecordingProfile;

namespace {

using milkrecordingtest::SmallFlockMilkRecording;

TEST_P(SmallFlockMilkRecording, WorkListWorksOutTheEwesFromTheFlocksTables)
{
    common::WorkListData data(*session, milkrecordingtest::flockProfile());
    ASSERT_TRUE(data.loadOwner(u"007"_s, {}, milkrecordingtest::kLambing + 100));
    EXPECT_EQ(data.cow(u"RS200"_s), nullptr);   // another owner's
    const common::CowSheet *ewe = data.cow(u"RS100"_s);
    ASSERT_NE(ewe, nullptr);
    EXPECT_EQ(ewe->parity, 2);
    EXPECT_EQ(ewe->calvingDate, milkrecordingtest::kLambing);
    EXPECT_EQ(ewe->dayOfLactation, 100);
    EXPECT_EQ(ewe->testDayNumber, 3);
    EXPECT_DOUBLE_EQ(ewe->lastSampledMilk, 0.9);
    EXPECT_EQ(ewe->lastInsemination, milkrecordingtest::kLambing + 40);
    EXPECT_EQ(ewe->inseminationBull, u"RS900"_s);
    EXPECT_EQ(ewe->bullName, u"T-9"_s);
    EXPECT_EQ(ewe->bullBreed, u"PRAMENKA"_s);
    EXPECT_EQ(ewe->certificate, u"C-P1"_s);
    EXPECT_EQ(ewe->calvingInsemination, milkrecordingtest::kLambing - 150);
    EXPECT_EQ(ewe->calvingBull, u"RS900"_s);
    EXPECT_EQ(ewe->calvingBullName, u"T-9"_s);

    // The place's ewes through their owners' place.
    common::WorkListData place(*session, milkrecordingtest::flockProfile());
    ASSERT_TRUE(place.loadPlace(u"00011"_s, {}, milkrecordingtest::kLambing + 100));
    ASSERT_NE(place.cow(u"RS200"_s), nullptr);
    EXPECT_EQ(place.cow(u"RS200"_s)->parity, 1);
    EXPECT_NE(place.cow(u"RS100"_s), nullptr);
}

// A profile that leaves a role unfilled that the run needs is refused.
TEST_P(SmallFlockMilkRecording, RefusesAProfileWithoutTheRolesItNeeds)
{
    const struct
    {
        const char *name;
        std::function<void(MilkRecordingProfile &)> clear;
        std::function<data::Result(const MilkRecordingProfile &)> run;
    } cases[] = {
        {"work list without the events' row identifier", [](MilkRecordingProfile &p) { p.events.rowId.clear(); },
         [&](const MilkRecordingProfile &p) { return common::WorkListData(*session, p).loadOwner(u"007"_s, {}, milkrecordingtest::kLambing); }},
        {"work list by place without the owners' place", [](MilkRecordingProfile &p) { p.owners.place.clear(); },
         [&](const MilkRecordingProfile &p) { return common::WorkListData(*session, p).loadPlace(u"00011"_s, {}, milkrecordingtest::kLambing); }},
        {"work list without the recording state's identifier", [](MilkRecordingProfile &p) { p.state.identifier.clear(); },
         [&](const MilkRecordingProfile &p) { return common::WorkListData(*session, p).loadOwner(u"007"_s, {}, milkrecordingtest::kLambing); }},
    };
    for (const auto &c : cases) {
        MilkRecordingProfile profile = milkrecordingtest::flockProfile();
        c.clear(profile);
        EXPECT_EQ(c.run(profile).code(), data::BadDeclaration) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockMilkRecording, HB_ENGINES);

} // namespace
