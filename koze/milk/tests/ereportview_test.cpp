// The lactations an e-report period sent, read only: the organisation's rows
// of the period and no others, their count, a query narrowing both, and an
// empty period counting 0.

#include "milkwindowfixture.h"

#include "families/flock/ereports/requestperiods.h"
#include "common/frame/ruminantsettings.h"
#include "families/flock/ereports/requestwindow.h"
#include "koze_dict/tables/EIKL.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace {

using namespace koze_milk_test;

class KozeLactationEReport : public MilkWindowTest
{
protected:
    void SetUp() override
    {
        MilkWindowTest::SetUp();
        // A skip or fatal failure in the base SetUp() ends only that function, so it is checked
        // here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The organisation's number as the start copies it from its settings row.
        state->setSetting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber), u"M12"_s);
        // Rows 1 to 10 carry 100 to 1000 kg of milk, which the query in the test relies on.
        for (int i = 1; i <= 10; ++i)
            sent("M12", "2024", i);
        sent("M12", "2023", 1);   // another period
        sent("M99", "2024", 1);   // another organisation
    }

    void sent(const char *organisation, const char *mark, int n)
    {
        // The assertion leaves only sent(), not SetUp(); the fatal failure it records still keeps
        // the test body from running.
        ASSERT_TRUE(datatest::insertRow<koze::EIKL>(*session, [&](koze::EIKL &e) {
            e.IDOOO = QString::fromLatin1(organisation);
            e.OZNAKAPERIODA = QString::fromLatin1(mark);
            // The number is padded with zeros to ten digits: 1 gives RS0000000001 and 10 gives
            // RS0000000010.
            e.ID = u"RS%1"_s.arg(n, 10, 10, QLatin1Char('0'));
            e.TETOVIR = u"K%1"_s.arg(n);
            e.GODINA = 2024;
            e.RBLAKT = 1;
            e.DUZINA_LAK = qint16(200 + n);
            e.MLEKA_KG = 100.0 * n;
            e.VLASNIK = u"Petrović Petar"_s;
        }));
    }

    // Opens the view on a period of kind "L".
    void view(const char *mark, const std::function<void(ui::ListWindow &)> &act)
    {
        flock::ereports::RequestPeriod p;
        p.organisationId = u"M12"_s;
        p.kind = u"L"_s;
        p.period.mark = QString::fromLatin1(mark);
        // Has to come before the call, since the window copies the viewed period in its
        // constructor. The kind is set for completeness; the view filters by organisation and mark
        // alone.
        flock::ereports::setViewedPeriod(p);
        callWindow<ui::ListWindow>(u"VidiEILakt"_s, RequestCode::None, act);
    }
};

TEST_P(KozeLactationEReport, ThePeriodsRowsAreCountedAndAQueryNarrowsThem)
{
    view("2024", [](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->totalRows(), 10);
        // Trimmed because the label pads its number to 14 characters.
        EXPECT_EQ(list.widget()->findChild<QLabel *>(u"count"_s)->text().trimmed(), u"10"_s);
        // Passes when there is no insert button at all as well as when it is hidden.
        EXPECT_FALSE(list.button(u"insert"_s) && list.button(u"insert"_s)->isVisibleTo(list.widget()));
        // Above 700 leaves 800, 900 and 1000 kg, so three rows; the row with exactly 700 is out.
        ASSERT_TRUE(list.setQuery(u"EIKL:MLEKA_KG > 700"_s));
        EXPECT_EQ(list.list()->totalRows(), 3);
        // The leading space comes from the padding and tells 3 from a number such as 13.
        EXPECT_TRUE(list.widget()->findChild<QLabel *>(u"count"_s)->text().endsWith(u" 3"_s))
            << list.widget()->findChild<QLabel *>(u"count"_s)->text().toStdString();
        EXPECT_LE(list.window()->window()->width(), 1366);
    });
    // No row was sent for 2022, so the label has to show 0 and not stay blank.
    view("2022", [](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->totalRows(), 0);
        EXPECT_TRUE(list.widget()->findChild<QLabel *>(u"count"_s)->text().endsWith(u" 0"_s));
    });
}

// Runs the test once for each value in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, KozeLactationEReport, HB_ENGINES);

} // namespace
