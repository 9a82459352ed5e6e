// The commission record prints as text on every engine: a supplement's record
// of 25 items with its category counts, an identification change and the main
// organisation's signature for breed 23; the autochthonous record with its
// holdings filled before it prints, a refused fill told for each item; the
// year's heads by owner's name.

#include "showsfixture.h"

#include "families/flock/tests/shows/flockrecordprintsfixture.h"

#include "ovce/shows/showtraits_p.h"

#include "families/flock/shows/flockrecordwindows.h"

#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Rase.h"

#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include "platform/data/statement.h"

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

using namespace ovce_shows_test;

// Tells the shared prints fixture which tables, firm, year and breeds to build its records from.
struct RecordPrintsTraits
{
    using Heads = KZAPO_N_NS;
    using Items = KZAPO_NS;
    using Owners = VLASNICI;
    using Offices = Sluzbe;
    using Places = MESTA;
    using Breeds = Rase;
    // A QString member cannot be constexpr here as the numbers below are; inline lets it be
    // defined inside the struct.
    static inline const QString firm = u"Savez odgajivača ovaca"_s;
    static constexpr int year = 2023;
    static constexpr int itemWeight = 60;
    // Does nothing, so the sheep items keep just the values the fixture gives them.
    static void fillItem(KZAPO_NS &, int) {}

    // Pairs the breed's name with its number; the supplement test uses Pramenka for the signature
    // that depends on number 23.
    static constexpr flockshowstest::RecordBreed breeds[] = {{"Pramenka", 23}, {"Cigaja", 24}};
};

class OvceRecordPrints : public flockshowstest::RecordPrintsFixture<ShowsTest, RecordPrintsTraits>
{
protected:
    // V1's autochthonous record of `items` ewes, the first of them on holding H1, in the buffers.
    void holdingRecord(int items)
    {
        // The holding reaches the item through the sheep: RS01 carries HID H1, and the fill copies
        // it into the item of that sheep.
        addHolding(u"V1"_s, u"H1"_s, u"Salaš 5"_s);
        addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, [](Ovce &o) { o.HID = u"H1"_s; });
        addHead(0, u"Cigaja"_s, u"V1"_s, 1);
        for (int n = 1; n <= items; ++n)
            addItem(0, u"Cigaja"_s, n, 1, day(2021, 3, 1));
        // commissionRecordPrint is given no key, so the record to print has to be selected before
        // it is called.
        select(0, u"Cigaja"_s);
    }
};

TEST_P(OvceRecordPrints, PrintsASupplementsRecordWithItsCountsAndTheMainOrganisationsSignature)
{
    // Fixes the current time so that the text does not change with the day of the run; the
    // override has to outlive the render call.
    core::FixedClock clock(QDateTime(QDate(2023, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    addHead(2, u"Pramenka"_s, u"V1"_s, 25);
    for (int n = 1; n <= 25; ++n) {
        // Gives 10 items of category 1, 10 of category 2, 3 of category 3, and one each of 4 and
        // 9: 25 in all, with a different count for most groups.
        const int category = n <= 10 ? 1 : n <= 20 ? 2 : n <= 23 ? 3 : n == 24 ? 4 : 9;
        // Items 11 and 12 lie on the two sides of the one-year line, 365 and 366 days before the
        // show.
        const qint32 born = n == 11 ? show - 365 : n == 12 ? show - 366 : day(2021, 3, 1);
        // Only item 3 gets an old identifier, which makes it the one identification change in the
        // record.
        addItem(2, u"Pramenka"_s, n, category, born, n == 3 ? u"OLD03"_s : QString());
    }
    // A note of the field's whole 30 characters stays within its column, over the block's lines.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {KZAPO_NS} SET NAPOMENA = 'GRLO PREGLEDANO BEZ PRIMEDBI 1' WHERE TETOVIR = '01'"_s).exec());
    select(2, u"Pramenka"_s);
    report::testing::expectMatchesGolden(render(flock::shows::commissionRecordPrint<ovce::OvceShows>(*session, false)),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/record.txt"));
}

TEST_P(OvceRecordPrints, PrintsTheAutochthonousRecordWithTheHoldingsFilledFirst)
{
    core::FixedClock clock(QDateTime(QDate(2023, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    holdingRecord(1);
    const QString text = render(flock::shows::commissionRecordPrint<ovce::OvceShows>(*session, true));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/record_autochthonous.txt"));
    // Reads the table itself, since the printed text alone would not prove that the fill was
    // stored. There is one item, so the query needs no condition.
    data::Statement st(*session, u"SELECT HID FROM {KZAPO_NS}"_s);
    ASSERT_TRUE(st.exec() && st.next());
    EXPECT_EQ(st.value(0).toString().trimmed(), u"H1"_s);
}

TEST_P(OvceRecordPrints, TellsARefusedHoldingFillForEachItemAndStillPrintsThem)
{
    core::FixedClock clock(QDateTime(QDate(2023, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    holdingRecord(2);
    // Comes after holdingRecord, so the rows are in place before updates of the item table start
    // to fail.
    refuseStatements(u"KZAPO_NS"_s, u"UPDATE"_s, QString(), u"forced"_s);
    QStringList shown;
    // Answers message boxes without a user and gathers their texts. The responder holds a
    // reference to the local list, so it is removed right after the print.
    ui::MessageBox::setResponder([&shown](const ui::MessageRequest &m) {
        shown << m.text;
        return 1;
    });
    const QString text = render(flock::shows::commissionRecordPrint<ovce::OvceShows>(*session, true));
    ui::MessageBox::setResponder({});
    // Two items give two messages: the first refusal does not end the fill.
    ASSERT_EQ(shown.size(), 2) << shown.join(u'\n').toStdString();
    for (const QString &m : shown)
        EXPECT_TRUE(m.contains(u"# "_s) && m.contains(u"forced"_s)) << m.toStdString();
    EXPECT_TRUE(text.contains(u"RS01"_s) && text.contains(u"RS02"_s));
}

TEST_P(OvceRecordPrints, PrintsTheYearsHeadsByOwnerNameWithTheirTotals)
{
    core::FixedClock clock(QDateTime(QDate(2023, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    // By code V1 comes before V3; the name Zoran lets an order by name differ from that.
    data::Statement names(*session, u"UPDATE {VLASNICI} SET IME = 'Zoran' WHERE SH_VLASNIKA = 'V1'"_s);
    ASSERT_TRUE(names.exec());
    // No items are added; the heads carry their own numbers, 5 and 2 for V1 and 7 for V3, 14
    // together.
    addHead(0, u"Pramenka"_s, u"V1"_s, 5);
    addHead(1, u"Pramenka"_s, u"V1"_s, 2);
    addHead(0, u"Cigaja"_s, u"V3"_s, 7);
    // The year is passed as an argument, so no record is selected first.
    report::testing::expectMatchesGolden(render(flock::shows::yearsRecordsPrint<ovce::OvceShows>(*session, 2023, true)),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/years.txt"));
}

// Runs the prints once for each engine in HB_ENGINES, against the same expected texts.
INSTANTIATE_TEST_SUITE_P(Engines, OvceRecordPrints, HB_ENGINES);

} // namespace
