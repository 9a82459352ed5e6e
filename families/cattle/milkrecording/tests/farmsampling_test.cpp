// The cattle programs' farm list file and sampling lists over the small
// flock's own tables, on every engine, through the flock's profile alone
// (common/milkrecording/tests/flockmilkrecording.h): the farm list of its
// living sheep by their owners' places, the sampling lists of a place, and the
// refusal of a profile that leaves a needed role empty. SmallFlockMilkRecording
// is instantiated on every engine in smallflock_test.cpp.

#include "families/cattle/milkrecording/farmlistfile.h"
#include "families/cattle/milkrecording/samplinglists.h"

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
using milkrecordingtest::kLambing;

TEST_P(SmallFlockMilkRecording, FarmListHoldsTheLivingSheepByTheirOwnersPlace)
{
    const QString path = folder.filePath(u"farm.txt"_s);
    qint64 lines = 0;
    ASSERT_TRUE(cattle::FarmListExport::write(*session, path, milkrecordingtest::flockProfile(), {}, nullptr, &lines));
    EXPECT_EQ(lines, 4);
    const QString expected = u"007;Petrovic Ana;T-1;RS100;HB-1;;04/03/21;PRAMENKA;RS900;T-0;RS050;00011;Sjenica;01/02/24; 2\r\n"
                             "007;Petrovic Ana;T-9;RS900;;;04/03/21;PRAMENKA;;;;00011;Sjenica;; 0\r\n"
                             "008;Ilic Jovan;T-2;RS200;;;04/03/21;PRAMENKA;;;;00011;Sjenica;11/02/24; 1\r\n"
                             "008;Ilic Jovan;T-4;RS400;;;04/03/21;PRAMENKA;;;;00011;Sjenica;; 0\r\n"_s;
    EXPECT_EQ(fileBytes(path), expected.toLatin1());
}

TEST_P(SmallFlockMilkRecording, SamplingListsOfAPlaceCountTheEwesInRecording)
{
    const MilkRecordingProfile profile = milkrecordingtest::flockProfile();
    ASSERT_TRUE(cattle::fillSamplingSchedule(*session, profile, u"00011"_s));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ, RB, MLEKO FROM {MLW_RASPORED} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"007|1|0|0"_s, u"008|1|0|0"_s}));
    const cattle::SamplingFirm firm{u"Ovčari Sjenice"_s, u"Glavna 1"_s, u"Sjenica"_s};
    const std::unique_ptr<report::ViewReport> schedule = cattle::samplingSchedule(*session, profile, firm, kLambing);
    ASSERT_TRUE(schedule);
    report::TextRenderer text;
    schedule->runTo(text);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_schedule.txt"));
    const std::unique_ptr<report::ViewReport> delivered =
        cattle::deliveredSamples(*session, profile, firm, u"00011"_s, u"Sjenica"_s, kLambing);
    ASSERT_TRUE(delivered);
    report::TextRenderer deliveredText;
    delivered->runTo(deliveredText);
    report::testing::expectMatchesGolden(deliveredText.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_delivered.txt"));
}

// A profile that leaves a role unfilled that the farm list or the sampling
// schedule needs is refused, and no file is written.
TEST_P(SmallFlockMilkRecording, RefusesAFarmListOrSamplingProfileWithoutTheRolesItNeeds)
{
    const struct
    {
        const char *name;
        std::function<void(MilkRecordingProfile &)> clear;
        std::function<data::Result(const MilkRecordingProfile &)> run;
    } cases[] = {
        {"farm list without the owners' place (the sheep keep none)",
         [](MilkRecordingProfile &p) { p.owners.place.clear(); },
         [&](const MilkRecordingProfile &p) { return cattle::FarmListExport::write(*session, folder.filePath(u"f.txt"_s), p); }},
        {"sampling schedule without its count", [](MilkRecordingProfile &p) { p.schedule.count.clear(); },
         [&](const MilkRecordingProfile &p) { return cattle::fillSamplingSchedule(*session, p, u"00011"_s); }},
    };
    for (const auto &c : cases) {
        MilkRecordingProfile profile = milkrecordingtest::flockProfile();
        c.clear(profile);
        EXPECT_EQ(c.run(profile).code(), data::BadDeclaration) << c.name;
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(u"f.txt"_s)));
}

} // namespace
