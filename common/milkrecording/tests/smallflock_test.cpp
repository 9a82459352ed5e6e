// The milk-recording lists over the small flock's own tables, on every
// engine, through the flock's profile alone (flockmilkrecording.h): the farm
// list file of its living sheep by their owners' places, the work list of its
// ewes worked out from their test days, lambings and matings, the sampling
// lists of a place, and the refusal of a profile that leaves a needed role
// empty.

#include "common/milkrecording/farmlist.h"
#include "common/milkrecording/samplinglists.h"
#include "common/milkrecording/worklist.h"

#include "common/milkrecording/tests/flockmilkrecording.h"
#include "platform/data/session.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <QtCore/QFile>

#include <functional>

using namespace Qt::StringLiterals;
using common::MilkRecordingProfile;

namespace {

using milkrecordingtest::SmallFlockMilkRecording;
using milkrecordingtest::flockProfile;
using milkrecordingtest::kLambing;

TEST_P(SmallFlockMilkRecording, FarmListHoldsTheLivingSheepByTheirOwnersPlace)
{
    const QString path = folder.filePath(u"farm.txt"_s);
    qint64 lines = 0;
    ASSERT_TRUE(common::FarmListExport::write(*session, path, flockProfile(), {}, nullptr, &lines));
    EXPECT_EQ(lines, 4);
    const QString expected = u"007;Petrovic Ana;T-1;RS100;HB-1;;04/03/21;PRAMENKA;RS900;T-0;RS050;00011;Sjenica;01/02/24; 2\r\n"
                             "007;Petrovic Ana;T-9;RS900;;;04/03/21;PRAMENKA;;;;00011;Sjenica;; 0\r\n"
                             "008;Ilic Jovan;T-2;RS200;;;04/03/21;PRAMENKA;;;;00011;Sjenica;11/02/24; 1\r\n"
                             "008;Ilic Jovan;T-4;RS400;;;04/03/21;PRAMENKA;;;;00011;Sjenica;; 0\r\n"_s;
    EXPECT_EQ(fileBytes(path), expected.toLatin1());
}

TEST_P(SmallFlockMilkRecording, WorkListWorksOutTheEwesFromTheFlocksTables)
{
    common::WorkListData data(*session, flockProfile());
    ASSERT_TRUE(data.loadOwner(u"007"_s, {}, kLambing + 100));
    EXPECT_EQ(data.cow(u"RS200"_s), nullptr);   // another owner's
    const common::CowSheet *ewe = data.cow(u"RS100"_s);
    ASSERT_NE(ewe, nullptr);
    EXPECT_EQ(ewe->parity, 2);
    EXPECT_EQ(ewe->calvingDate, kLambing);
    EXPECT_EQ(ewe->dayOfLactation, 100);
    EXPECT_EQ(ewe->testDayNumber, 3);
    EXPECT_DOUBLE_EQ(ewe->lastSampledMilk, 0.9);
    EXPECT_EQ(ewe->lastInsemination, kLambing + 40);
    EXPECT_EQ(ewe->inseminationBull, u"RS900"_s);
    EXPECT_EQ(ewe->bullName, u"T-9"_s);
    EXPECT_EQ(ewe->bullBreed, u"PRAMENKA"_s);
    EXPECT_EQ(ewe->certificate, u"C-P1"_s);
    EXPECT_EQ(ewe->calvingInsemination, kLambing - 150);
    EXPECT_EQ(ewe->calvingBull, u"RS900"_s);
    EXPECT_EQ(ewe->calvingBullName, u"T-9"_s);

    // The place's ewes through their owners' place.
    common::WorkListData place(*session, flockProfile());
    ASSERT_TRUE(place.loadPlace(u"00011"_s, {}, kLambing + 100));
    ASSERT_NE(place.cow(u"RS200"_s), nullptr);
    EXPECT_EQ(place.cow(u"RS200"_s)->parity, 1);
    EXPECT_NE(place.cow(u"RS100"_s), nullptr);
}

TEST_P(SmallFlockMilkRecording, SamplingListsOfAPlaceCountTheEwesInRecording)
{
    const MilkRecordingProfile profile = flockProfile();
    ASSERT_TRUE(common::fillSamplingSchedule(*session, profile, u"00011"_s));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ, RB, MLEKO FROM {MLW_RASPORED} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"007|1|0|0"_s, u"008|1|0|0"_s}));
    const common::SamplingFirm firm{u"Ovčari Sjenice"_s, u"Glavna 1"_s, u"Sjenica"_s};
    const std::unique_ptr<report::ViewReport> schedule = common::samplingSchedule(*session, profile, firm, kLambing);
    ASSERT_TRUE(schedule);
    report::TextRenderer text;
    schedule->runTo(text);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_schedule.txt"));
    const std::unique_ptr<report::ViewReport> delivered =
        common::deliveredSamples(*session, profile, firm, u"00011"_s, u"Sjenica"_s, kLambing);
    ASSERT_TRUE(delivered);
    report::TextRenderer deliveredText;
    delivered->runTo(deliveredText);
    report::testing::expectMatchesGolden(deliveredText.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_delivered.txt"));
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
        {"farm list without the owners' place (the sheep keep none)",
         [](MilkRecordingProfile &p) { p.owners.place.clear(); },
         [&](const MilkRecordingProfile &p) { return common::FarmListExport::write(*session, folder.filePath(u"f.txt"_s), p); }},
        {"work list without the events' row identifier", [](MilkRecordingProfile &p) { p.events.rowId.clear(); },
         [&](const MilkRecordingProfile &p) { return common::WorkListData(*session, p).loadOwner(u"007"_s, {}, kLambing); }},
        {"work list by place without the owners' place", [](MilkRecordingProfile &p) { p.owners.place.clear(); },
         [&](const MilkRecordingProfile &p) { return common::WorkListData(*session, p).loadPlace(u"00011"_s, {}, kLambing); }},
        {"work list without the recording state's identifier", [](MilkRecordingProfile &p) { p.state.identifier.clear(); },
         [&](const MilkRecordingProfile &p) { return common::WorkListData(*session, p).loadOwner(u"007"_s, {}, kLambing); }},
        {"sampling schedule without its count", [](MilkRecordingProfile &p) { p.schedule.count.clear(); },
         [&](const MilkRecordingProfile &p) { return common::fillSamplingSchedule(*session, p, u"00011"_s); }},
    };
    for (const auto &c : cases) {
        MilkRecordingProfile profile = flockProfile();
        c.clear(profile);
        EXPECT_EQ(c.run(profile).code(), data::BadDeclaration) << c.name;
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(u"f.txt"_s)));
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockMilkRecording, HB_ENGINES);

} // namespace
