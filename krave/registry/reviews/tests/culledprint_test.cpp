/*
 * Fills the list of culled HF cows once per test, prints it into plain text and checks that text.
 * SetUp does the fill, so each print reads rows already stored through the session. What varies
 * between the tests is the send code handed to values() and, in the last one, a query on the
 * print. One test compares the whole text with a golden file; the others look for single
 * fragments.
 */
#include "golden.h"
#include "reviewsfixture.h"

#include "families/cattle/reviews/herdcountfills.h"
#include "krave/registry/reviews/kraveculledlist.h"
#include "krave/registry/reviews/kraveculledprint.h"
#include "krave_dict/tables/SPERIOD.h"
#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"

using namespace krave::reviews;

namespace {

class CulledPrintTest : public reviewstest::HerdTest
{
protected:
    void SetUp() override
    {
        HerdTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp only returns from that function, so without
        // this check the fill would still run, on a session that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The breed and the period stand again in values(), which gives them to the print
        // separately; change both together.
        ASSERT_TRUE(fillCulledList(*session, {core::dayNumber(2024, 10, 1), R, QStringLiteral("HF"), QStringLiteral("DA"), 1}));
    }
    CulledPrintValues values(const QString &code)
    {
        CulledPrintValues v;
        v.organisationName = QStringLiteral("ООО „Мачва“ Богатић");
        v.organisationPlace = QStringLiteral("Богатић");
        v.officeName = QStringLiteral("ПСС Шабац");
        v.officeManager = QStringLiteral("др Милан Ћирић");
        v.breed = QStringLiteral("HF");
        v.from = core::dayNumber(2024, 10, 1);
        v.to = R;
        v.staff = QStringLiteral("Љиљана Ђурђевић");
        // The last number already used: the first printed row gets 40 + 1 = 41.
        v.lastNumber = 40;
        v.sendCode = code;
        return v;
    }
};

} // namespace

REVIEWS_ENGINES(CulledPrintTest);

// The three culled cows of the merged HF list, numbered 41 to 43, with the
// send code in the footer.
TEST_P(CulledPrintTest, CyrillicFormOfTheList)
{
    CulledPrint print(*session, cattle::culledPrintLayout(), values(QStringLiteral("2025-10-15-153012")));
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print.runTo(text, request), report::ReportOutcome::Completed) << print.controller().errorString().toStdString();
    reviewstest::expectGolden(text.text(), QStringLiteral("culled_print.txt"));
}

// A failed send prints "." where the send code stands.
TEST_P(CulledPrintTest, FailedSendShowsItsMark)
{
    CulledPrint print(*session, cattle::culledPrintLayout(), values(QStringLiteral(".")));
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.text().contains(QStringLiteral("Strana | 1 | .")));
}

// The list's query narrows the print (the send takes the whole list).
TEST_P(CulledPrintTest, QueryNarrowsThePrint)
{
    CulledPrint print(*session, cattle::culledPrintLayout(), values(QString()));
    print.setQuery(data::Condition::compare(0, krave::SPERIOD::Field::IDG, data::Condition::Op::Equal,
                                            QStringLiteral("RS0000000007")));
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
    // Numbers go to the printed rows alone, so the one cow that passes the query gets 41 whatever
    // her place in the whole list.
    EXPECT_TRUE(text.text().contains(QStringLiteral("41 | RS0000000007")));
    EXPECT_FALSE(text.text().contains(QStringLiteral("RS0000000002")));
}
