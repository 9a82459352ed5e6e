// Svinje's culling reasons on every engine: the list and the print show the
// same rows, every reason but "no reason" (0) by number; a reason is added,
// changed and deleted through the form, a number it has refused; a reason 0
// saved stays hidden; a deleted reason leaves the pigs that carry it; the
// print is disabled while the list is empty; the list picks.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje_dict/tables/RIZL.h"
#include "svinje_dict/tables/SVINJE.h"

#include "svinje/registry/registryprocedures.h"

#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;

// Each test opens the list through the registered procedures and works its buttons and forms as a
// user would, then compares what the list shows with what the tables hold. The tables start
// without reasons, so a test that needs rows calls addReasons first.
class SvinjeCullingReasons : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { registerRegistryProcedures(r); }

    // An ASSERT in here leaves only this helper, so after a failed insert the calling test still
    // runs on.
    void addReasons()
    {
        // Inserted out of order on purpose: the expected 3, 12 differs both from the order of
        // insertion (12, 3) and from a sort of the numbers as text ("12" before "3").
        for (auto [code, reason] : {std::pair{0, "Bez razloga"}, std::pair{12, "Neplodnost"}, std::pair{3, "Bolest nogu"}})
            ASSERT_TRUE(datatest::insertRow<RIZL>(*session, [&](RIZL &r) {
                r.SH_RAZLOGAI = qint16(code);
                r.RAZLOG = QString::fromUtf8(reason);
            }));
    }
};

TEST_P(SvinjeCullingReasons, TheListAndThePrintShowEveryReasonButNoneByNumber)
{
    addReasons();
    callWindow(u"BrowseRazlozi_IZL"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(column(asList(w), 0), (QStringList{u"3"_s, u"12"_s}));
        EXPECT_EQ(column(asList(w), 1), (QStringList{u"Bolest nogu"_s, u"Neplodnost"_s}));
    });
    // A fixed time keeps the print comparable with the stored rendering on any day.
    core::FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    const std::unique_ptr<report::ViewReport> print = cullingReasonsPrint(*windows);
    report::TextRenderer text;
    const report::ReportOutcome outcome = print->runTo(text, print->request());
    // The clock is a local object that the global pointer must not outlive, so it is taken back
    // before the ASSERT below, which may leave the test early.
    core::Clock::setCurrent(nullptr);
    ASSERT_EQ(outcome, report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/reasons.txt"));
}

TEST_P(SvinjeCullingReasons, AReasonIsAddedChangedAndDeletedAndItsNumberIsUnique)
{
    addReasons();
    // This pig carries reason 12 and a text of its own; both must survive the deletion of reason
    // 12 further down.
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [](SVINJE &p) {
        p.SH_VLASNIKA = u"0001"_s;
        p.ID = u"RS100"_s;
        p.TETOVIR = u"100"_s;
        p.SH_RAZLOGAI = 12;
        p.RAZLOG = u"slaba"_s;
    }));
    callWindow(u"BrowseRazlozi_IZL"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        withForm(list, u"insert"_s, u"UpdateRIZL"_s, [&](ui::FormWindow &form) {
            enter(form, RIZL::F::SH_RAZLOGAI, u"5"_s);
            enter(form, RIZL::F::RAZLOG, u"Agresivnost"_s);
            EXPECT_TRUE(form.pressOk());
        });
        // The same number with another text: OK is refused, and the message is looked for once the
        // window has closed.
        withForm(list, u"insert"_s, u"UpdateRIZL"_s, [&](ui::FormWindow &form) {
            enter(form, RIZL::F::SH_RAZLOGAI, u"5"_s);
            enter(form, RIZL::F::RAZLOG, u"Drugo"_s);
            EXPECT_FALSE(form.pressOk());
        });
        // The reason 0 the table has stays out of the list.
        EXPECT_EQ(column(list, 0), (QStringList{u"3"_s, u"5"_s, u"12"_s}));
        // Rows are found by column 1, the reason's text, so after the change the row has to be
        // looked up under its new text.
        ASSERT_TRUE(moveTo(list, u"Neplodnost"_s, 1));
        withForm(list, u"change"_s, u"UpdateRIZL"_s, [&](ui::FormWindow &form) {
            enter(form, RIZL::F::RAZLOG, u"Neplodnost krmače"_s);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"Neplodnost krmače"_s, 1));
        click(list, u"delete"_s);
        EXPECT_EQ(column(list, 0), (QStringList{u"3"_s, u"5"_s}));
    });
    EXPECT_TRUE(shown().join(u'\n').contains(u"duplicate entry"_s, Qt::CaseInsensitive)) << shown().join(u'\n').toStdString();
    // Read past the list's filter: reason 0 is still stored, 5 kept its first text and "Drugo" was
    // never written.
    EXPECT_EQ(rows(u"SELECT SH_RAZLOGAI, RAZLOG FROM {RIZL} ORDER BY SH_RAZLOGAI"_s),
              (QStringList{u"0|Bez razloga"_s, u"3|Bolest nogu"_s, u"5|Agresivnost"_s}));
    EXPECT_EQ(rows(u"SELECT SH_RAZLOGAI, RAZLOG FROM {SVINJE}"_s), QStringList{u"12|slaba"_s});
}

TEST_P(SvinjeCullingReasons, ThePrintWaitsForRowsAndTheListPicks)
{
    // This window must run before addReasons, while the table is still empty.
    callWindow(u"BrowseRazlozi_IZL"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_FALSE(asList(w).button(u"print"_s)->isEnabled());
    });
    addReasons();
    const ResponseCode picked = callWindow(u"BrowseRazlozi_IZL"_s, RequestCode::Select, [&](ui::WindowController &w) {
        ASSERT_TRUE(moveTo(asList(w), u"Neplodnost"_s, 1));
        EXPECT_TRUE(asList(w).button(u"print"_s)->isEnabled());
        click(asList(w), u"select"_s);
    });
    EXPECT_EQ(picked, ResponseCode::Completed);
    // The pick arrives in the session's record; 12 is the list's last row, so a pick of the first
    // row would give 3 and fail here.
    EXPECT_EQ(windows->record<RIZL>().SH_RAZLOGAI, 12);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeCullingReasons, HB_ENGINES);

} // namespace
