// The prints of a place and an owner over a small herd, on each engine: the
// sampling schedule and the delivered-samples record of a place.

#include "milkrecordingfixture.h"

#include "krave/milkrecording/samplinglists.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace krave;

namespace {

class PlacePrintsTest : public milkrecordingtest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.place(u"00001"_s, u"Čačak"_s).place(u"00002"_s, u"Ub"_s);
        const auto cattle = [](VLASNICI &v) { v.GOVEDA = 1; };
        herd.owner(u"0007"_s, u"Isti Isto"_s, u"00001"_s, [&](VLASNICI &v) {
            cattle(v);
            v.ADRESA = u"Prva 1"_s;
            v.SHKVIRN = 77;
        });
        herd.owner(u"0003"_s, u"Isti Isto"_s, u"00001"_s, cattle);
        herd.owner(u"0002"_s, u"Bez goveda"_s, u"00001"_s);
        herd.owner(u"0004"_s, u"Samo junice"_s, u"00001"_s, cattle);
        herd.owner(u"0005"_s, u"Neaktivan"_s, u"00001"_s, [&](VLASNICI &v) {
            cattle(v);
            v.NEAKTIVAN = 1;
        });
        herd.owner(u"0006"_s, u"Drugo mesto"_s, u"00002"_s, cattle);
        int n = 0;
        const auto cow = [&](const QString &owner, const kravetest::Herd::More<GRLA> &more = {}) {
            herd.animal(u"RS%1"_s.arg(++n, 10, 10, QLatin1Char('0')), owner, [&](GRLA &g) {
                g.STATUS = u"Ž"_s;
                if (more)
                    more(g);
            });
        };
        cow(u"0007"_s);
        cow(u"0007"_s);
        cow(u"0007"_s, [](GRLA &g) { g.JUNICA = 1; });
        cow(u"0003"_s);
        cow(u"0002"_s);
        cow(u"0004"_s, [](GRLA &g) { g.JUNICA = 1; });
        cow(u"0004"_s, [](GRLA &g) { g.STATUS = u"I"_s; });
        cow(u"0005"_s);
        cow(u"0006"_s);
    }
};

TEST_P(PlacePrintsTest, SamplingScheduleCountsTheCowsOfActiveOwners)
{
    session->setName(names::QspisakName, u"#zzz_spis_uzor"_s);
    ASSERT_TRUE(fillSamplingSchedule(*session, u"00001"_s));
    std::unique_ptr<report::ViewReport> print = samplingSchedule(*session, core::dayNumber(2024, 6, 3));
    const QString text = rendered([&](report::PageSink &sink) { print->runTo(sink); });
    EXPECT_TRUE(text.contains(u"RASPORED UZORKOVANJA MLEKA"_s));
    // By owner code, numbered line by line; the owner without cattle has cows all the same.
    const QStringList lines = text.split(u'\n');
    QStringList owners;
    for (const QString &line : lines)
        if (line.contains(u"03/06/24"_s))
            owners << line.section(u" | "_s, 1, 2) + u" | "_s + line.section(u" | "_s, -1);
    EXPECT_EQ(owners, (QStringList{u"1 | Bez goveda | 1"_s, u"2 | Isti Isto | 1"_s, u"3 | Isti Isto | 2"_s}))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"Samo junice"_s));
    EXPECT_FALSE(text.contains(u"Neaktivan"_s));
    EXPECT_FALSE(text.contains(u"Drugo mesto"_s));
    // The total is the sum of the printed counts.
    EXPECT_TRUE(lines.filter(u"| 4"_s).size() >= 1);
    EXPECT_TRUE(text.trimmed().section(u'\n', -2).contains(u"4"_s)) << text.toStdString();
}

TEST_P(PlacePrintsTest, DeliveredSamplesListTheActiveOwnersKeepingCattle)
{
    std::unique_ptr<report::ViewReport> print = deliveredSamples(*session, u"00001"_s, u"Čačak"_s, 0);
    const QString text = rendered([&](report::PageSink &sink) { print->runTo(sink); });
    EXPECT_TRUE(text.contains(u"EVIDENCIJA PREDATIH UZORAKA"_s));
    EXPECT_TRUE(text.contains(u"Čačak"_s));
    QStringList owners;
    for (const QString &line : text.split(u'\n'))
        if (line.contains(u"Isti Isto"_s) || line.contains(u"Samo junice"_s))
            owners << line.section(u" | "_s, 1);
    // By name, then code; the laboratory number blank when there is none.
    EXPECT_EQ(owners, (QStringList{u"3 | Isti Isto"_s, u"7 | Isti Isto | 77"_s, u"4 | Samo junice"_s})) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Bez goveda"_s));
    EXPECT_FALSE(text.contains(u"Neaktivan"_s));
    EXPECT_TRUE(text.contains(u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA:"_s));
    // No date: the date line is empty.
    EXPECT_FALSE(text.contains(u"00.00"_s));
}

INSTANTIATE_TEST_SUITE_P(Engines, PlacePrintsTest, KRAVE_ENGINES);

} // namespace
