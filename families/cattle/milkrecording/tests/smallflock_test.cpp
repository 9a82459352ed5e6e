// The cattle programs' milk-recording prints over the small flock's own
// tables, on every engine, through the flock's profile alone
// (common/milkrecording/tests/flockmilkrecording.h): the work list printed for
// each owner's ewes, a ewe lamb's sheet with her last mating, and the sheet's
// refusal of a profile without the mating date.

#include "families/cattle/milkrecording/heifersheet.h"
#include "families/cattle/milkrecording/worklistreport.h"

#include "common/milkrecording/tests/flockmilkrecording.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

using namespace Qt::StringLiterals;
using common::MilkRecordingProfile;

namespace {

using milkrecordingtest::SmallFlockMilkRecording;
using milkrecordingtest::kLambing;

TEST_P(SmallFlockMilkRecording, WorkListPrintsEachOwnersEwes)
{
    const cattle::WorkListVariant variant{
        .procedure = u"RListM"_s,
        .perPlace = true,
        .prints = {u"DANK"_s, u"P"_s, u"DATUMT"_s, u"DANLAKTACIJE"_s, u"BROJKONTROLA"_s, u"LITZ"_s, u"DATUMO"_s, u"BIKOS"_s,
                   u"IMEBIKA"_s, u"OVC:ACS"_s, u"OVC:TETOVIR"_s, u"OVC:RASA"_s, u"OVC:DATUM"_s},
        .rules = {}};
    const cattle::WorkListRequest request{.firm = u"Ovčari Sjenice"_s, .owner = QString(), .place = u"00011"_s,
                                          .date = kLambing + 100, .today = 0};
    cattle::WorkListReport print(*session, variant, request, milkrecordingtest::flockProfile());
    ASSERT_TRUE(print.prepare());
    report::TextRenderer text;
    print.runTo(text);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_worklist.txt"));
}

TEST_P(SmallFlockMilkRecording, EweLambsSheetShowsHerLastMating)
{
    const MilkRecordingProfile profile = milkrecordingtest::flockProfile();
    const common::MilkRecordingNames names = common::MilkRecordingNames::of(session->dictionary(), profile);
    EXPECT_EQ(names.identifier, u"OVC:ACS"_s);
    EXPECT_EQ(names.ownerName, u"VLA:NAZIV"_s);
    using namespace smallherd;
    report::ViewReport print(*session, Ovce::def(),
                             cattle::heiferSheetDefinition({.name = u"RadniList"_s, .firm = u"Ovčari"_s, .remark = QString(), .animalHeading = u"PODACI O OVCI"_s}, names));
    const int owner = print.view().join(VLASNICI::def(), data::View::Join::LeftOuter,
                                        {{Ovce::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    print.view().join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    print.view().orderByKey(Ovce::Key::PO_ACS);
    print.setBaseFilter(data::Condition::compare(0, Ovce::F::ACS, data::Condition::Op::Equal, u"RS400"_s));
    ASSERT_TRUE(cattle::showCurrentInsemination(print, *session, profile, {.where = u"g.ACS = :v"_s, .value = u"RS400"_s}));
    report::TextRenderer text;
    print.runTo(text);
    const QString rendered = text.text();
    EXPECT_TRUE(rendered.contains(u"Ilic Jovan"_s)) << rendered.toStdString();
    EXPECT_TRUE(rendered.contains(u"Sjenica"_s));
    QString line;
    for (const QString &l : rendered.split(u'\n'))
        if (l.contains(u"RS400"_s))
            line = l;
    EXPECT_TRUE(line.contains(u"T-4"_s)) << rendered.toStdString();
    EXPECT_TRUE(line.contains(u"RS900"_s)) << line.toStdString();   // the ram of her mating
    EXPECT_TRUE(line.contains(u"21/02/24"_s)) << line.toStdString();
}

// A heifer sheet over a profile without the mating date is refused.
TEST_P(SmallFlockMilkRecording, RefusesAHeiferSheetProfileWithoutTheMatingDate)
{
    MilkRecordingProfile profile = milkrecordingtest::flockProfile();
    profile.services.date.clear();
    report::ViewReport print(*session, smallherd::Ovce::def(),
                             cattle::heiferSheetDefinition({}, common::MilkRecordingNames::of(session->dictionary(), profile)));
    EXPECT_EQ(cattle::showCurrentInsemination(print, *session, profile, {.where = u"g.ACS = :v"_s, .value = u"RS400"_s}).code(),
              data::BadDeclaration)
        << "heifer sheet without the mating date";
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockMilkRecording, HB_ENGINES);

} // namespace
