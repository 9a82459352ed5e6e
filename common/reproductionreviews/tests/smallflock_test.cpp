// The reproduction reviews over the small flock: the fertility review per
// breed and regional service counted from the lambing register (one row per
// lamb) into the flock's own work table, and the services added by rule
// landing in the flock's services, all through the flock's review tables.

#include "common/reproductionreviews/tests/reviewsflock.h"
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

namespace {

using namespace reviewstest;

// Each ewe stands for one case: E1 twins, E2 a single lamb, E3 triplets, E4 two lambings in the
// period, E5 culled after lambing, E6 a lambing outside the period, E7 another breed and service.
TEST_P(ReviewsOverTheFlock, FertilityPerBreedAndService)
{
    const qint32 from = dayOf(2024, 10, 1);
    const qint32 to = dayOf(2025, 9, 30);
    ewe("E1");
    lambing("E1", dayOf(2025, 1, 10), "MZ");
    ewe("E2");
    lambing("E2", dayOf(2025, 1, 20), "Z");
    ewe("E3");
    lambing("E3", dayOf(2025, 2, 1), "MMZ");
    ewe("E4");
    lambing("E4", dayOf(2024, 11, 1), "Z");
    lambing("E4", dayOf(2025, 6, 1), "M");
    ewe("E5", "V1", "PRAMENKA", dayOf(2025, 5, 1));
    lambing("E5", dayOf(2025, 2, 15), "M");
    ewe("E6");
    // A month before the period starts, so these two males and this pair of twins must not show in
    // the figures.
    lambing("E6", dayOf(2024, 9, 1), "MM");
    ewe("E7", "V2", "VIRTEMBERG");
    lambing("E7", dayOf(2025, 3, 1), "Z", "VIRTEMBERG");
    // Year, office and breed must match the review's for the 20 to be picked up; VIRTEMBERG has no
    // such row and opens with 0.
    datatest::insertRow<REP_PSPLOD>(*session, [](REP_PSPLOD &o) {
        o.GODINA = 2025;
        o.SH_SLUZBE = 3;
        o.RASA = QStringLiteral("PRAMENKA");
        o.UKUPNO = 20;
    });
    ASSERT_TRUE(session->access<REP_GODOBR>().open());

    const QStringList failures =
        rv::runEach(*session, rv::fertilityReview(QStringLiteral("REP_GODOBR"), {from, to, 2025}, reviewstest::flockTables()));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    // Percentages are worked out from the counts, so they come after the review has filled them.
    ASSERT_TRUE(rv::fertilityPercentages(*session, QStringLiteral("REP_GODOBR"), reviewstest::flockTables().fertility));
    // PRAMENKA males are 1 + 2 + 1 + 1 = 5 and females 1 + 1 + 1 + 1 = 4, from E1 to E5. Five ewes
    // lambed, leaving 20 - 5 = 15; for VIRTEMBERG, 0 - 1 is expected as 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA, SH_SLUZBE, KRAVAPRE, KRAVEULAZ, BROJKRAVA, TELADIM, TELADIZ, POBACILO,"
                                  " MRTVO, OTELILO2, OTELILO3, DVATELENJA, OTELJENO, NIJEOTELJENO FROM {REP_GODOBR}"
                                  " ORDER BY RASA")),
              (QStringList{QStringLiteral("PRAMENKA|3|20|0|20|5|4|0|0|1|1|1|5|15"),
                           QStringLiteral("VIRTEMBERG|4|0|0|0|0|1|0|0|0|0|0|1|0")}));
    // 9 lambs over 20 ewes give 45, and 5 lambed over 20 give 25.
    EXPECT_EQ(rows(QStringLiteral("SELECT TELADIPROC, OTELJENOPROC FROM {REP_GODOBR} WHERE RASA = 'PRAMENKA'")),
              QStringList{QStringLiteral("45|25")});
}

INSTANTIATE_TEST_SUITE_P(Engines, ReviewsOverTheFlock, HB_ENGINES);

} // namespace
