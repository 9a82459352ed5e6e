// The delivered samples by owner: the period's owners with their counts
// (both ends of the period, an owner without a row), the total under a
// query, the prints, one owner's samples and the list of all of them with
// its prints not written yet.

#include "milkwindowfixture.h"

#include "families/flock/tests/milkrecording/flocksamplesfixture.h"

#include "ovce/milk-recording/milkrecording_p.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <span>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_milk_test;
using SampleTables = ovce::Internal::MilkTables;

struct SampleTraits
{
    static std::span<const flockmilktest::SamplePairing> pairings()
    {
        static const flockmilktest::SamplePairing p[] = {
            {"B1", "RS0000000001", "E1", "0001", day(2024, 3, 1), 1.25, 1},    // the first day
            {"B2", "RS0000000002", "E2", "0001", day(2024, 3, 31), 0, 1},      // the last day, no milk
            {"B3", "RS0000000001", "E1", "0001", day(2024, 4, 1), 1.0, 1},     // the day after
            {"B4", "RS0000000003", "E3", "0002", day(2024, 2, 29), 1.0, 1},    // the day before
            {"B5", "RS0000000008", "E8", "0009", day(2024, 3, 10), 0.75, 1},   // an owner without a row
            {"B0", "RS0000000002", "E2", "0001", day(2024, 3, 1), 0.5, 2},
        };
        return p;
    }

    // The period's owners with their counts; the total, and under the query.
    static QStringList owners() { return {u"0001|123|Petrović Petar|3"_s, u"0009|||1"_s}; }
    static inline const QString ownersQuery = u"QSP:SH_VLASNIKA = '0001'"_s;
    static inline const QString total = u"od 01.03.2024 do 31.03.2024      4"_s;
    static inline const QString narrowedTotal = u"od 01.03.2024 do 31.03.2024      3"_s;
    static constexpr const char *countedUnder = "OBRADA U TOKU...";   // the count's window

    // The list of every sample: owner, name and bar code by owner, date and number.
    static QStringList everySample()
    {
        return {u"0001|Petrović Petar|B1"_s, u"0001|Petrović Petar|B0"_s, u"0001|Petrović Petar|B2"_s,
                u"0001|Petrović Petar|B3"_s, u"0002|Jovanović Jovan|B4"_s, u"0009||B5"_s};
    }
};

class OvceSamples : public flockmilktest::SamplesFixture<MilkWindowTest, SampleTraits>
{
protected:
    // The narrowed list is checked by its total only.
    void underQuery(ui::ListWindow &) {}
};

FLOCK_SAMPLES_CASES(OvceSamples, SampleTraits)

TEST_P(OvceSamples, OpenedAgainWithAnotherPeriodTheListHoldsTheNewPeriodOnly)
{
    const auto owners = [&] {
        QStringList rows;
        callWindow<ui::ListWindow>(u"QSpisakUzoraka"_s, RequestCode::None,
                                   [&](ui::ListWindow &list) { rows = cells(list, {0, 4}); });
        return rows;
    };
    EXPECT_EQ(owners(), (QStringList{u"0001|3"_s, u"0009|1"_s}));
    ui::Period p = state->period();
    p.from = day(2024, 2, 1);
    p.to = day(2024, 2, 29);
    state->setPeriod(p);
    EXPECT_EQ(owners(), QStringList{u"0002|1"_s});
    EXPECT_TRUE(shownMessages().isEmpty());
}

TEST_P(OvceSamples, TheOwnersPrintAndAnOwnersSamplesPrintAsTheirListsShowThem)
{
    windows->setName(ovce::names::QspisakName, u"#zzz_uzorakspis"_s);
    ASSERT_TRUE(flock::fillSeasonSamples<SampleTables>(*windows, day(2024, 3, 1), day(2024, 3, 31)));
    auto owners = flock::seasonSamplesPrint<SampleTables>(*windows, QString());
    report::testing::expectMatchesGolden(rendered(*owners), QStringLiteral(HERDBOOK_TEST_DATA "/deliveredsamples.txt"));
    // The owner's window lists what the owner's print prints, by date, tattoo and bar code.
    windows->record<ovce::QSpisak>().SH_VLASNIKA = u"0001"_s;
    QStringList listed;
    callWindow<ui::ListWindow>(u"UzorciVlasnika"_s, RequestCode::None, [&](ui::ListWindow &list) {
        listed = cells(list, {2, 3, 5, 6});
        // Its saved queries are those of the overview of every sample.
        EXPECT_EQ(list.declaration().queryFamily, u"SveKontroleVL"_s);
        EXPECT_LE(list.window()->window()->width(), 1366);
    });
    EXPECT_EQ(listed, (QStringList{u"01/03/24|E1|B1|1.25"_s, u"01/03/24|E2|B0|0.50"_s, u"31/03/24|E2|B2|0.00"_s}));
    auto samples = flock::seasonOwnerSamplesPrint<SampleTables>(*windows, u"0001"_s, QString());
    report::testing::expectMatchesGolden(rendered(*samples), QStringLiteral(HERDBOOK_TEST_DATA "/ownersamples.txt"));
}

// The owners' list, an owner's samples and the list of every sample show no
// "&Select", "&Close" or "&Help": Esc closes each.
TEST_P(OvceSamples, SampleListsShowNoSelectCloseOrHelpAndCloseOnEsc)
{
    windows->record<ovce::QSpisak>().SH_VLASNIKA = u"0001"_s;
    for (const QString &name : {u"QSpisakUzoraka"_s, u"UzorciVlasnika"_s, u"SveKontroleVL"_s}) {
        SCOPED_TRACE(name.toStdString());
        bool opened = false;
        EXPECT_EQ(callWindow<ui::ListWindow>(name, RequestCode::None,
                                             [&](ui::ListWindow &list) {
                                                 opened = true;
                                                 for (const char *b : {"select", "close", "help"})
                                                     EXPECT_FALSE(list.button(QString::fromLatin1(b))->isVisibleTo(list.widget()))
                                                         << b;
                                                 QTest::keyClick(list.list()->table(), Qt::Key_Escape);
                                             }),
                  ui::ResponseCode::Completed);
        EXPECT_TRUE(opened);
    }
}

// A query the list hands over narrows both prints to the rows the list
// shows: the owners' sum covers the owners left, the owner's samples keep
// their order.
TEST_P(OvceSamples, TheHandedQueryNarrowsBothPrintsToTheListsRows)
{
    // The printed texts of each line, the rules left out.
    const auto texts = [](const QString &page) {
        return QString(page).remove(QRegularExpression(u" ?\\| \\[line [^\\]]*\\]|\\[line [^\\]]*\\] \\| ?"_s));
    };
    windows->setName(ovce::names::QspisakName, u"#zzz_uzorakspis"_s);
    ASSERT_TRUE(flock::fillSeasonSamples<SampleTables>(*windows, day(2024, 3, 1), day(2024, 3, 31)));
    auto owners = flock::seasonSamplesPrint<SampleTables>(*windows, SampleTraits::ownersQuery);
    // Each runs under a progress window named after the table it reads.
    EXPECT_EQ(owners->controller().progressTitle(), u"Report QSpisak"_s);
    const QString narrowed = texts(rendered(*owners));
    EXPECT_TRUE(narrowed.contains(u"| 0001 | 123 | Petrović Petar | 3\n"_s)) << narrowed.toStdString();
    EXPECT_FALSE(narrowed.contains(u"0009"_s)) << narrowed.toStdString();
    EXPECT_TRUE(narrowed.contains(QRegularExpression(u"\\n *[0-9.]+ \\| 3\\n"_s))) << narrowed.toStdString();
    auto samples = flock::seasonOwnerSamplesPrint<SampleTables>(*windows, u"0001"_s, u"UPPER(UPA:TETOVIR) = 'E2'"_s);
    EXPECT_EQ(samples->controller().progressTitle(), u"Report UPARENO"_s);
    const QString two = texts(rendered(*samples));
    EXPECT_FALSE(two.contains(u"| E1 |"_s)) << two.toStdString();
    EXPECT_NE(two.indexOf(u"| E2 | B0 | 0.50\n"_s), -1) << two.toStdString();
    EXPECT_LT(two.indexOf(u"| E2 | B0 |"_s), two.indexOf(u"| E2 | B2\n"_s)) << two.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceSamples, HB_ENGINES);

} // namespace
