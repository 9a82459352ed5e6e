// Goveda's milk-sampling lists of a place: the cows (not culled, not heifers)
// of the place's active owners counted into the work table, the lines
// numbered and totalled; the record of delivered samples lists the active
// owners keeping cattle.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/QSpisak.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/milkrecording/samplinglists.h"
#include "goveda/breeders/govedamilkrecordingprofile.h"
#include "goveda/breeders/govedasamplinglists.h"
#include "platform/data/session.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

class GovedaSamplingTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00001"_s;
            m.NAZIV = u"Preljina"_s;
        });
        const struct { const char *code, *name, *place; int inactive, cattle; } owners[] = {
            {"0001", "Ana", "00001", 0, 1}, {"0002", "Bora", "00001", 0, 1}, {"0003", "Ceca", "00001", 1, 1},
            {"0004", "Dara", "00002", 0, 1}, {"0005", "Eva", "00001", 0, 0}};
        for (const auto &o : owners)
            datatest::insertRow<VLASNICI>(*session, [&o](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(o.code);
                v.IME = QString::fromLatin1(o.name);
                v.SH_MESTA = QString::fromLatin1(o.place);
                v.NEAKTIVAN = quint8(o.inactive);
                v.GOVEDA = quint8(o.cattle);
            });
        const struct { const char *id, *owner; int heifer; const char *status; } animals[] = {
            {"A1", "0001", 0, ""}, {"A2", "0001", 0, "Ž"}, {"A3", "0001", 1, ""}, {"A4", "0001", 0, "I"},
            {"B1", "0002", 1, ""}, {"C1", "0003", 0, ""}, {"D1", "0004", 0, ""}, {"E1", "0005", 0, ""}};
        for (const auto &a : animals)
            datatest::insertRow<GRLA>(*session, [&a](GRLA &g) {
                g.IDG = QString::fromLatin1(a.id);
                g.TETOVIR_GR = g.IDG;
                g.SH_VLASNIKA = QString::fromLatin1(a.owner);
                g.JUNICA = quint8(a.heifer);
                g.STATUS = QString::fromUtf8(a.status);
            });
    }
    QString text(report::ViewReport &print)
    {
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        EXPECT_EQ(print.runTo(text), report::ReportOutcome::Completed);
        return text.text();
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaSamplingTest, HB_ENGINES);

TEST_P(GovedaSamplingTest, CountsTheCowsOfThePlacesActiveOwners)
{
    ASSERT_TRUE(session->access<QSpisak>().open());
    const data::Result filled = cattle::fillSamplingSchedule(*session, milkRecordingProfile(), u"00001"_s);
    ASSERT_TRUE(filled) << qPrintable(filled.text());
    // 0002 has a heifer only, 0003 is inactive, 0004 of another place.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKUPNO, RBR, RASA FROM {QSpisak} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|2|0|"_s, u"0005|1|0|"_s}));
    const cattle::SamplingFirm firm{u"OOO Kraljevo"_s, u"Glavna 1"_s, u"Kraljevo"_s};
    auto schedule = cattle::samplingSchedule(*session, milkRecordingProfile(), firm, 50000);
    // The lines numbered, the report date, the total of the cows.
    report::testing::expectMatchesGolden(text(*schedule), QStringLiteral(HERDBOOK_TEST_DATA "/sampling_schedule.txt"));
    // The active owners of the place who keep cattle (not Ceca, inactive, nor
    // Eva, who keeps none).
    // Goveda's own form: "Potpis" before "Broj uzoraka", no stamp line, no page number.
    auto delivered = cattle::deliveredSamples(*session, milkRecordingProfile(), firm, u"00001"_s, u"Preljina"_s, 50000,
                                              goveda::Internal::deliveredSamplesLook());
    report::testing::expectMatchesGolden(text(*delivered), QStringLiteral(HERDBOOK_TEST_DATA "/delivered_samples.txt"));
}

} // namespace
