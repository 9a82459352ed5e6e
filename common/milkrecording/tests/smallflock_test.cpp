// The milk-recording lists over the small flock's own tables, on every
// engine, through the flock's profile alone: the farm list file of its
// living sheep by their owners' places, the work list of its ewes worked
// out from their test days, lambings and matings (and printed), a ewe
// lamb's sheet with her last mating, the sampling lists of a place, and the
// refusal of a profile that leaves a needed role empty.

#include "common/milkrecording/farmlist.h"
#include "common/milkrecording/heifersheet.h"
#include "common/milkrecording/samplinglists.h"
#include "common/milkrecording/worklistreport.h"

#include "common/smallherd/support/flockmilk.h"
#include "enginetest.h"
#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/MLK_KONTROLE.h"
#include "smallherd_dict/tables/MLK_MUZNE.h"
#include "smallherd_dict/tables/MLW_PRIPUSTI.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;
using common::MilkRecordingProfile;

namespace {

// The flock's fill: the sheep of Ovce (no place of their own: their owner's),
// their recording state in MLK_MUZNE, test days and lambings in
// MLK_KONTROLE, matings in MLW_PRIPUSTI with the rams from Ovce again.
MilkRecordingProfile flockProfile()
{
    MilkRecordingProfile p;
    MilkRecordingProfile::Animals &a = p.animals;
    a.table = "Ovce";
    a.identifier = "ACS";
    a.owner = "SH_VLASNIKA";
    a.tattoo = "TETOVIR";
    a.birth = "DATUM";
    a.breed = "RASA";
    a.herdBook = "HB";
    a.sire = "O_ID";
    a.damTattoo = "TETOVIR_M";
    a.dam = "M_ID";
    a.listed = u"g.DATUMIZL = 0"_s;
    // The ewes in recording: their lambs are not milked yet.
    a.cows = u"g.DATUMIZL = 0 AND g.POL = 'Ž' AND g.ACS IN (SELECT mu.ACS FROM {MLK_MUZNE} mu)"_s;
    p.state = {"MLK_MUZNE", "ACS", "LAKTACIJA", "DATUM_JAG", {}};
    p.owners.table = "VLASNICI";
    p.owners.code = "SH_VLASNIKA";
    p.owners.name = "NAZIV";
    p.owners.place = "SH_MESTA";
    p.owners.personalNumber = "JMBG";
    p.places = {"MESTA", "SH_MESTA", "NAZIV"};
    p.events = smallherd::testing::milkRecordingEvents();
    p.services = {"MLW_PRIPUSTI", "ACS", "DATUM", "OVAN", "NALAZ", "POTVRDA"};
    p.sires = {"Ovce", "ACS", "TETOVIR", "RASA", {}};
    MilkRecordingProfile::Schedule &w = p.schedule;
    w.table = "MLW_RASPORED";
    w.ownerKey = "PO_VLASNIKU";
    w.sequence = "RB";
    w.owner = "SH_VLASNIKA";
    w.count = "BROJ";
    w.zeros = {"MLEKO"};
    w.animals = a.cows;
    return p;
}

const qint32 kLambing = core::dayNumber(2024, 2, 1);

class SmallFlockMilkRecording : public datatest::DatabaseTest
{
protected:
    SmallFlockMilkRecording() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!session)
            return;
        using namespace smallherd;
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00011"_s;
            m.NAZIV = u"Sjenica"_s;
        });
        smallherd::testing::addOwners(*session, {{u"007"_s, u"Petrovic Ana"_s, u"00011"_s}, {u"008"_s, u"Ilic Jovan"_s, u"00011"_s}});
        // Two ewes in milk, a culled one, a ram and a ewe lamb.
        const struct { const char *id, *tattoo, *owner, *sex; qint32 culled; } sheep[] = {
            {"RS100", "T-1", "007", "Ž", 0}, {"RS200", "T-2", "008", "Ž", 0}, {"RS300", "T-3", "007", "Ž", kLambing},
            {"RS900", "T-9", "007", "M", 0}, {"RS400", "T-4", "008", "Ž", 0}};
        for (const auto &s : sheep)
            datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = QString::fromUtf8(s.id);
                o.TETOVIR = QString::fromUtf8(s.tattoo);
                o.SH_VLASNIKA = QString::fromUtf8(s.owner);
                o.POL = QString::fromUtf8(s.sex);
                o.DATUMIZL = s.culled;
                o.DATUM = core::dayNumber(2021, 3, 4);
                o.RASA = u"PRAMENKA"_s;
                if (o.ACS == u"RS100"_s) {
                    o.HB = u"HB-1"_s;
                    o.O_ID = u"RS900"_s;
                    o.TETOVIR_M = u"T-0"_s;
                    o.M_ID = u"RS050"_s;
                }
            });
        for (const auto &[id, number, lambing] : {std::tuple{u"RS100"_s, 2, kLambing}, std::tuple{u"RS200"_s, 1, kLambing + 10}})
            datatest::insertRow<MLK_MUZNE>(*session, [&](MLK_MUZNE &m) {
                m.ACS = id;
                m.SH_VLASNIKA = id == u"RS100"_s ? u"007"_s : u"008"_s;
                m.LAKTACIJA = number;
                m.DATUM_JAG = lambing;
            });
        datatest::insertRow<MLK_KONTROLE>(*session, [](MLK_KONTROLE &k) {
            k.RECNO = u"J1"_s;
            k.ACS = u"RS100"_s;
            k.DATUM_JAG = kLambing;
            k.PARITET = 2;
            k.DATUM_P = kLambing - 150;
            k.OVAN = u"RS900"_s;
        });
        // A test day of the last lactation and two of this one, the last of the evening.
        const struct { const char *recno; qint32 day; int number; const char *milking; double morning, evening; } days[] = {
            {"K0", -100, 1, "Jutro", 0.8, 0.7}, {"K1", 30, 2, "Jutro", 1.2, 1.0}, {"K2", 60, 2, "Veče", 1.1, 0.9}};
        for (const auto &d : days)
            datatest::insertRow<MLK_KONTROLE>(*session, [&](MLK_KONTROLE &k) {
                k.RECNO = QString::fromLatin1(d.recno);
                k.ACS = u"RS100"_s;
                k.DATUM_K = kLambing + d.day;
                k.LAKTACIJA = d.number;
                k.MUZA = QString::fromUtf8(d.milking);
                k.JUTARNJE = d.morning;
                k.VECERNJE = d.evening;
                k.STATUS = u"A"_s;
            });
        // A mating that took and a later one that did not; the ewe lamb's one.
        const struct { const char *recno, *id; qint32 day; const char *finding; } matings[] = {
            {"P1", "RS100", 40, ""}, {"P2", "RS100", 70, "-"}, {"P3", "RS400", 20, ""}};
        for (const auto &m : matings)
            datatest::insertRow<MLW_PRIPUSTI>(*session, [&](MLW_PRIPUSTI &p) {
                p.RECNO = QString::fromLatin1(m.recno);
                p.ACS = QString::fromLatin1(m.id);
                p.DATUM = kLambing + m.day;
                p.OVAN = u"RS900"_s;
                p.NALAZ = QString::fromLatin1(m.finding);
                p.POTVRDA = u"C-"_s + QString::fromLatin1(m.recno);
            });
    }

    QByteArray fileBytes(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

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

TEST_P(SmallFlockMilkRecording, WorkListPrintsEachOwnersEwes)
{
    const common::WorkListVariant variant{
        .procedure = u"RListM"_s,
        .perPlace = true,
        .prints = {u"DANK"_s, u"P"_s, u"DATUMT"_s, u"DANLAKTACIJE"_s, u"BROJKONTROLA"_s, u"LITZ"_s, u"DATUMO"_s, u"BIKOS"_s,
                   u"IMEBIKA"_s, u"OVC:ACS"_s, u"OVC:TETOVIR"_s, u"OVC:RASA"_s, u"OVC:DATUM"_s},
        .rules = {}};
    const common::WorkListRequest request{.firm = u"Ovčari Sjenice"_s, .owner = QString(), .place = u"00011"_s,
                                          .date = kLambing + 100, .today = 0};
    common::WorkListReport print(*session, variant, request, flockProfile());
    ASSERT_TRUE(print.prepare());
    report::TextRenderer text;
    print.runTo(text);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_worklist.txt"));
}

TEST_P(SmallFlockMilkRecording, EweLambsSheetShowsHerLastMating)
{
    const MilkRecordingProfile profile = flockProfile();
    const common::MilkRecordingNames names = common::MilkRecordingNames::of(session->dictionary(), profile);
    EXPECT_EQ(names.identifier, u"OVC:ACS"_s);
    EXPECT_EQ(names.ownerName, u"VLA:NAZIV"_s);
    using namespace smallherd;
    report::ViewReport print(*session, Ovce::def(),
                             common::heiferSheetDefinition({.name = u"RadniList"_s, .firm = u"Ovčari"_s, .remark = QString(), .animalHeading = u"PODACI O OVCI"_s}, names));
    const int owner = print.view().join(VLASNICI::def(), data::View::Join::LeftOuter,
                                        {{Ovce::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    print.view().join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    print.view().orderByKey(Ovce::Key::PO_ACS);
    print.setBaseFilter(data::Condition::compare(0, Ovce::F::ACS, data::Condition::Op::Equal, u"RS400"_s));
    ASSERT_TRUE(common::showCurrentInsemination(print, *session, profile, {.where = u"g.ACS = :v"_s, .value = u"RS400"_s}));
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
        {"heifer sheet without the mating date", [](MilkRecordingProfile &p) { p.services.date.clear(); },
         [&](const MilkRecordingProfile &p) {
             report::ViewReport print(*session, smallherd::Ovce::def(),
                                      common::heiferSheetDefinition({}, common::MilkRecordingNames::of(session->dictionary(), p)));
             return common::showCurrentInsemination(print, *session, p, {.where = u"g.ACS = :v"_s, .value = u"RS400"_s});
         }},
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
