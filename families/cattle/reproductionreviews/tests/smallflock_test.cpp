// The inseminations added by rule over the small flock, on each engine
// (common/reproductionreviews/tests/reviewsflock.h): a ewe that lambed and was
// not served since gets the lambing's ram in the flock's services.

#include "families/cattle/reproductionreviews/addedinseminations.h"
#include "common/reproductionreviews/reviewstatements.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/REP_GODOBR.h"
#include "smallherd_dict/tables/REP_PRIPUST.h"
#include "smallherd_dict/tables/REP_PSPLOD.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "common/reproductionreviews/tests/reviewsflock.h"

namespace {

using namespace reviewstest;

// The days of the cows' rule, with the flock's own findings.
cattle::reviews::InseminationRule flockRule()
{
    return {.none = 84, .firstFrom = 84, .firstTo = 120, .second = 135, .single = QStringLiteral("P"),
            .first = QStringLiteral("-"), .last = QStringLiteral("P")};
}

// A ewe that lambed and was not served since gets one or two services of the
// lambing's ram in the flock's services; one served since, or without a ram
// on her lambing, gets none. Without the animals' own place the services are
// added for all offices only.
TEST_P(ReviewsOverTheFlock, ServicesAddedByRule)
{
    const qint32 until = dayOf(2025, 6, 30);
    ewe("E1");
    lambing("E1", until - 100, "M", "PRAMENKA", "R1");
    ewe("E2");
    lambing("E2", until - 150, "MZ", "PRAMENKA", "R2");
    ewe("E3");
    lambing("E3", until - 150, "Z", "PRAMENKA", "R1");
    datatest::insertRow<REP_PRIPUST>(*session, [&](REP_PRIPUST &s) {
        s.IDM = QStringLiteral("E3");
        s.IDO = QStringLiteral("R1");
        s.DATUM_P = until - 10;
    });
    ewe("E4");
    lambing("E4", until - 150, "Z");

    core::FixedClock clock(QDateTime(QDate(2025, 7, 1), QTime(8, 0)), 7);
    const cattle::reviews::AddedInseminations out = cattle::reviews::addInseminations(*session, reviewstest::flockTables(), flockRule(), until, cattle::reviews::kAllOffices, clock);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.written, 3);
    EXPECT_EQ(out.cows, 2);
    const QStringList added = rows(QStringLiteral("SELECT IDM, IDO, NALAZ, DATUM_P FROM {REP_PRIPUST} WHERE IDM <> 'E3'"
                                                  " ORDER BY IDM, DATUM_P"));
    ASSERT_EQ(added.size(), 3);
    const struct { const char *ewe, *ram, *finding; int lambed, from, to; } expected[] = {
        {"E1", "R1", "P", 100, 84, 100}, {"E2", "R2", "-", 150, 84, 120}, {"E2", "R2", "P", 150, 135, 150}};
    for (int i = 0; i < 3; ++i) {
        const QStringList f = added.at(i).split(QLatin1Char('|'));
        const auto &e = expected[i];
        EXPECT_EQ(f.mid(0, 3), (QStringList{QString::fromLatin1(e.ewe), QString::fromLatin1(e.ram), QString::fromLatin1(e.finding)}));
        const int after = f.at(3).toInt() - (until - e.lambed);
        EXPECT_GE(after, e.from) << e.ewe;
        EXPECT_LE(after, e.to) << e.ewe;
    }
    EXPECT_EQ(cattle::reviews::addInseminations(*session, reviewstest::flockTables(), flockRule(), until, cattle::reviews::kAllOffices, clock).written, 0);
    EXPECT_FALSE(cattle::reviews::addInseminations(*session, reviewstest::flockTables(), flockRule(), until, 3, clock).result);
}


INSTANTIATE_TEST_SUITE_P(Engines, ReviewsOverTheFlock, HB_ENGINES);

} // namespace
