// The owner's show lists and the sheep not shown on every engine: which sheep
// each rule takes (by identifier or by owner and tattoo, the season's two
// bounds or its start), and the printed show list and blank form whole.

#include "ovce/licensing/licensingprocedures.h"
#include "families/flock/shows/flocklicensing.h"
#include "families/flock/tests/shows/flocklicensingfixture.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"

#include "common/shows/ownershowlists.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;
using common::shows::Matching;
using common::shows::NotShown;

// Checks which sheep the two not-shown rules put into the work table, and how the show list, its
// supplement and the blank form print. The traits give the shared licensing fixture its tables,
// site and owners, while the fixture here adds show items, the fill of the work table and the
// rendering. A test stores sheep and items first, then either fills the table and compares
// identifiers, or makes an owner current and renders. A supplement needs both steps, because it
// prints what the last fill left.
struct LicensingTraits
    : flocklicensingtest::LicensingTables<ovcetest::EngineTest, Ovce, VLASNICI, MESTA, Sluzbe>
{
    static constexpr flocklicensingtest::LicensingSite site{.firm = "Savez odgajivača ovaca",
                                                            .town = "Novi Sad",
                                                            .office = "ROO Novi Sad",
                                                            .place = "Kać",
                                                            .breed = "Pramenka",
                                                            .phones = {"021/111"}};
    // V2 is inactive, so its sheep test the owner's own state. V3 is a second active owner, needed
    // for items and sheep that must not be taken for V1's.
    static constexpr flocklicensingtest::LicensingOwner owners[] = {
        {.code = "V1"}, {.code = "V2", .inactive = 1}, {.code = "V3"}};
};

class OvceShowLists : public flocklicensingtest::LicensingFixture<LicensingTraits>
{
protected:
    // The base gets only a reference; the object stays owned by this class until closeState()
    // drops it.
    ui::AppState &openState() override
    {
        state = std::make_unique<ui::AppState>();
        return *state;
    }
    void closeState() override { state.reset(); }

    void item(const QString &id, const QString &owner, const QString &tattoo, int year)
    {
        // The counter is static and so runs on across tests and engines; the item numbers are
        // distinct but do not start from 1 in each test.
        static int n = 0;
        ASSERT_TRUE(datatest::insertRow<KZAPO_NS>(*session, [&](KZAPO_NS &i) {
            i.GODINA = qint16(year);
            i.SH_VLASNIKA = owner;
            i.RASA = u"Pramenka"_s;
            i.TETOVIR = tattoo;
            i.ID = id;
            i.REDBR = ++n;
        }));
    }
    QStringList listed()
    {
        // Sorted by identifier so that the comparison does not depend on the row order of an
        // engine, and trimmed so that padding of the column does not matter.
        data::Statement st(*session, u"SELECT ID FROM {T1} ORDER BY ID"_s);
        QStringList out;
        if (st.exec())
            while (st.next())
                out << st.value(0).toString().trimmed();
        return out;
    }
    QStringList fill(NotShown rule, Matching matching, const QString &owner = u"V1"_s)
    {
        // The year is fixed at 2024, so items and show dates in the tests are chosen around it. An
        // empty string means success; otherwise the text is the failure and is shown with the
        // test.
        const QString failure = common::shows::fillNotShown(*session, licensingProfiles().shows, owner, 2024, rule, matching);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return listed();
    }
    QString render(std::unique_ptr<report::ViewReport> print, const QString &query = {})
    {
        report::TextRenderer text;
        report::ReportRequest request;
        // The query travels as the request's pending filter; the default empty one leaves the list
        // as the report selects it.
        request.pendingFilter = query;
        EXPECT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
        return text.text();
    }

    // The report date of the working period, which the papers are dated by.
    void datedBy(qint32 day)
    {
        ui::Period p = state->period();
        p.reportDate = day;
        state->setPeriod(p);
    }

    std::unique_ptr<ui::AppState> state;
};

TEST_P(OvceShowLists, TheItemRuleMatchesByIdentifierOrByOwnerAndTattoo)
{
    animal(u"RS001"_s, u"V1"_s);   // an item of 2024 by identifier, under another owner
    item(u"RS001"_s, u"V3"_s, u"T001"_s, 2024);
    animal(u"RS002"_s, u"V1"_s);   // an item of 2024 under its owner and tattoo, another identifier
    item(u"XX002"_s, u"V1"_s, u"T002"_s, 2024);
    animal(u"RS003"_s, u"V1"_s);   // only an item of 2023
    item(u"RS003"_s, u"V1"_s, u"T003"_s, 2023);
    animal(u"RS004"_s, u"V1"_s, [](Ovce &o) { o.IZBACISASMOTRE = 1; });   // excluded: neither rule looks at it
    animal(u"RS005"_s, u"V1"_s, [](Ovce &o) { o.DATUMIZL = core::dayNumber(2023, 5, 1); });   // culled
    animal(u"RS006"_s, u"V2"_s);   // an inactive owner's
    animal(u"RS007"_s, u"V3"_s);   // another owner's
    // A supplement looks for the item by identifier alone. RS001 drops out although its item is
    // under V3, and RS002 stays because its item carries XX002. RS003 stays too, as an item of
    // 2023 does not count for 2024.
    EXPECT_EQ(fill(NotShown::WithoutItem, Matching::Supplement), (QStringList{u"RS002"_s, u"RS003"_s, u"RS004"_s}));
    // The list looks by owner and tattoo instead, so the first two change places: RS001 stays
    // because its item belongs to V3, and RS002 drops out through V1 and T002. RS002 from the fill
    // before is gone, so each fill replaces the work table.
    EXPECT_EQ(fill(NotShown::WithoutItem, Matching::NotShownList), (QStringList{u"RS001"_s, u"RS003"_s, u"RS004"_s}));
    // RS006 has no item at all and would qualify; it is the inactive owner that empties the list.
    EXPECT_TRUE(fill(NotShown::WithoutItem, Matching::NotShownList, u"V2"_s).isEmpty());
}

TEST_P(OvceShowLists, TheSeasonRuleTakesBothBoundsForASupplementAndTheStartForTheList)
{
    const struct
    {
        const char *acs;
        // The dates stand on both sides of each bound of season 2024, which runs from 1 October
        // 2023 to 30 September 2024. The invalid date is stored as 0.
        QDate shown;
    } cases[] = {{"RS001", QDate(2023, 9, 30)}, {"RS002", QDate(2023, 10, 1)}, {"RS003", QDate(2024, 9, 30)},
                 {"RS004", QDate(2024, 10, 1)}, {"RS005", QDate()}};
    for (const auto &c : cases)
        animal(QString::fromLatin1(c.acs), u"V1"_s,
              [&](Ovce &o) { o.DATUMSMOTRE = c.shown.isValid() ? core::dayNumber(c.shown) : 0; });
    // Outside on either side counts here: RS001 is a day too early and RS004 a day too late. RS005
    // with day 0 falls before the start.
    EXPECT_EQ(fill(NotShown::OutOfSeason, Matching::Supplement), (QStringList{u"RS001"_s, u"RS004"_s, u"RS005"_s}));
    // Only the start is tested, so RS004, shown after the season, is no longer taken.
    EXPECT_EQ(fill(NotShown::OutOfSeason, Matching::NotShownList), (QStringList{u"RS001"_s, u"RS005"_s}));
    // A show date left NULL qualifies for neither.
    data::Statement st(*session, u"UPDATE {Ovce} SET DATUMSMOTRE = NULL WHERE ACS = 'RS005'"_s);
    ASSERT_TRUE(st.exec());
    // A comparison with NULL is not true in SQL, so RS005 passes neither bound, unlike the 0 it
    // held before.
    EXPECT_EQ(fill(NotShown::OutOfSeason, Matching::Supplement), (QStringList{u"RS001"_s, u"RS004"_s}));
}

TEST_P(OvceShowLists, TheShowListPrintsTheLastDatedMeasurementsAndTheWholeWeight)
{
    core::FixedClock clock(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
    core::ClockOverride fixed(clock);
    datedBy(core::dayNumber(2024, 5, 2));   // the show's day, chosen in the owner's window
    const auto set = [](Ovce &o, int which, int base, double weight) {
        // Arrays of pointers to the numbered fields let one index reach a whole set: which = 2
        // writes VG3, SIRINAKARLICE3, DATUMM3 and TEZ3, dated 1 June 2023. The width is a quarter
        // of the base, so 72 gives 18.
        qint16 *vg[] = {&o.VG1, &o.VG2, &o.VG3}, *sk[] = {&o.SIRINAKARLICE1, &o.SIRINAKARLICE2, &o.SIRINAKARLICE3};
        qint32 *day[] = {&o.DATUMM1, &o.DATUMM2, &o.DATUMM3};
        double *tez[] = {&o.TEZ1, &o.TEZ2, &o.TEZ3};
        *vg[which] = qint16(base);
        *sk[which] = qint16(base / 4);
        *day[which] = core::dayNumber(2023, 4 + which, 1);
        *tez[which] = weight;
    };
    // The weight 45.9 would print differently when cut and when rounded, so the golden file
    // settles which of the two holds.
    animal(u"RS001"_s, u"V1"_s, [&](Ovce &o) {   // sets 1 and 3: set 3
        set(o, 0, 60, 40);
        set(o, 2, 72, 45.9);
    });
    animal(u"RS002"_s, u"V1"_s, [&](Ovce &o) {   // only set 2
        set(o, 1, 64, 50.2);
        o.POL = u"M"_s;
        o.HB = u"HB-2"_s;
        o.TETOVIR_O = u"O9"_s;
        o.TETOVIR_M = u"M9"_s;
    });
    animal(u"RS003"_s, u"V1"_s, [&](Ovce &o) {   // a measure without its date: empty cells
        o.VG1 = 80;
        o.TEZ1 = 70;
        o.DATUM = core::dayNumber(2019, 2, 1);
    });
    animal(u"RS004"_s, u"V1"_s, [](Ovce &o) { o.IZBACISASMOTRE = 1; });
    animal(u"RS005"_s, u"V1"_s, [](Ovce &o) { o.DATUMIZL = core::dayNumber(2023, 5, 1); });
    animal(u"RS006"_s, u"V3"_s);
    // The show list takes no owner argument, so the owner must be made current before the report
    // is built.
    currentOwner(u"V1"_s);
    const common::shows::OwnerShowListProfile &p = licensingProfiles().shows;
    report::testing::expectMatchesGolden(render(common::shows::ownerShowList(*session, p, u"SmotraV"_s, false)),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/showlist.txt"));
    // The owner's query narrows the list.
    const QString narrowed = render(common::shows::ownerShowList(*session, p, u"SmotraV"_s, false), u"OVC:POL = 'M'"_s);
    EXPECT_TRUE(narrowed.contains(u"RS002"_s));
    EXPECT_FALSE(narrowed.contains(u"RS001"_s));
}

TEST_P(OvceShowLists, ASupplementListsOnlyTheSheepOfItsWorkList)
{
    animal(u"RS001"_s, u"V1"_s);
    animal(u"RS002"_s, u"V1"_s);
    item(u"RS001"_s, u"V1"_s, u"T001"_s, 2024);
    currentOwner(u"V1"_s);
    const common::shows::OwnerShowListProfile &p = licensingProfiles().shows;
    // This has to hold before the print means anything, because the supplement reads the table
    // that this fill leaves behind.
    ASSERT_EQ(fill(NotShown::WithoutItem, Matching::Supplement), QStringList{u"RS002"_s});
    const QString text = render(common::shows::ownerShowList(*session, p, u"SmotraVD"_s, true));
    EXPECT_TRUE(text.contains(u"RS002"_s));
    EXPECT_FALSE(text.contains(u"RS001"_s));
    // Every sheep has its item: no pages.
    item(u"RS002"_s, u"V1"_s, u"T002"_s, 2024);
    ASSERT_TRUE(fill(NotShown::WithoutItem, Matching::Supplement).isEmpty());
    // The column heading serves as the sign of a page: with an empty work table even the heading
    // must be missing.
    EXPECT_FALSE(render(common::shows::ownerShowList(*session, p, u"SmotraVD"_s, true)).contains(u"R.br."_s));
}

TEST_P(OvceShowLists, TheBlankFormNumbersEachOwnersSheepFromOne)
{
    core::FixedClock clock(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
    core::ClockOverride fixed(clock);
    datedBy(core::dayNumber(2024, 5, 2));   // the show's day, chosen in the owner's window
    // Two owners with sheep are needed to see the numbering restart: RS003 is V3's first sheep and
    // gets 1, not 3. No owner is made current, since the form goes through the owners itself.
    animal(u"RS001"_s, u"V1"_s);
    animal(u"RS002"_s, u"V1"_s, [](Ovce &o) { o.POL = u"M"_s; });
    animal(u"RS003"_s, u"V3"_s);
    animal(u"RS004"_s, u"V3"_s, [](Ovce &o) { o.DATUMIZL = 9000; });
    report::testing::expectMatchesGolden(
        render(common::shows::blankShowList(*session, licensingProfiles().shows, u"SmotraBlanko"_s)),
        QStringLiteral(HERDBOOK_TEST_DATA "/blankform.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceShowLists, HB_ENGINES);

} // namespace
