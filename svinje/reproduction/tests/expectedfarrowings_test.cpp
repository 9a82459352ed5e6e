// The expected farrowings on every engine: the period's edges at 115 days,
// a negative check left out, a litter 80 to 145 days after the mating
// counting as its farrowing, the expected parity after the last litter,
// red from the eighth day overdue, the list over the session's rows, its
// print compared whole, and a fill that fails told in the user's words.

#include "litterfixture.h"

#include "svinje/reproduction/expectedfarrowings.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/OCPRAS.h"

#include "reportgolden.h"
#include "platform/core/clock.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/tests/support/progresswindows.h"

using namespace Qt::StringLiterals;
using namespace svinje_reproduction_test;
using ui::RequestCode;

namespace {

using namespace svinje;

const qint32 kMonthFrom = core::dayNumber(2024, 3, 1);
const qint32 kMonthTo = core::dayNumber(2024, 3, 31);

class SvinjeExpectedFarrowings : public LitterFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        LitterFixture::registerProcedures(r);
        r.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
              [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    }

    // A mating of sow `sow` (owner 0001) on `day`, checked `check`.
    void matingOf(const QString &sow, qint32 day, const QString &check = QString())
    {
        exec(u"INSERT INTO {PRIPUST} (SH_V, TETOVIR_K, SH_O, TETOVIR_O, DATUM, KONTROLA) "
             "VALUES ('0001', :s, '0001', '103', :d, :k)"_s,
             {{u"s"_s, sow}, {u"d"_s, day}, {u"k"_s, check}});
    }

    void litterOf(const QString &sow, qint32 day, int parity)
    {
        exec(u"INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, DATUM, RECNO, LEGLO) VALUES ('0001', :s, :d, :r, :l)"_s,
             {{u"s"_s, sow}, {u"d"_s, day}, {u"r"_s, u"%1-%2"_s.arg(sow).arg(day)}, {u"l"_s, parity}});
    }

    QStringList expected()
    {
        session->setName(names::OcprasName, u"#ZZZ_TMP_OCPRAS"_s);
        EXPECT_TRUE(fillExpectedFarrowings(*session, kMonthFrom, kMonthTo));
        return rows(u"SELECT TETOVIR_K, DATUM_PRAS - DATUM, RB_PRAS FROM {OCPRAS} ORDER BY TETOVIR_K, DATUM"_s);
    }
};

TEST(ExpectedFarrowing, RedFromTheEighthDay)
{
    EXPECT_FALSE(farrowingOverdue(1000, 1007));
    EXPECT_TRUE(farrowingOverdue(1000, 1008));
}

TEST_P(SvinjeExpectedFarrowings, TheWindowChecksAndLitters)
{
    // Sows 11..: the edges of the window.
    matingOf(u"11"_s, kMonthFrom - 115);
    matingOf(u"12"_s, kMonthFrom - 116);
    matingOf(u"13"_s, kMonthTo - 115);
    matingOf(u"14"_s, kMonthTo - 114);
    // Checks: negative "n" out, "x" and blank in.
    matingOf(u"21"_s, kMonthFrom - 110, u"n"_s);
    matingOf(u"22"_s, kMonthFrom - 110, u"x"_s);
    matingOf(u"23"_s, kMonthFrom - 100, u"-"_s);
    // Litters after the mating: 80 and 145 days are its farrowing, 79 and 146 are not.
    const qint32 mated = kMonthFrom - 110;
    for (auto [sow, days] : {std::pair{"31", 80}, std::pair{"32", 79}, std::pair{"33", 145}, std::pair{"34", 146}}) {
        matingOf(QString::fromLatin1(sow), mated);
        litterOf(QString::fromLatin1(sow), mated + days, 3);
    }
    // An earlier litter of parity 3: expected 4.
    matingOf(u"41"_s, mated);
    litterOf(u"41"_s, mated - 200, 2);
    litterOf(u"41"_s, mated - 30, 3);
    EXPECT_EQ(expected(), (QStringList{u"11|115|1"_s, u"13|115|1"_s, u"22|115|1"_s, u"32|115|4"_s, u"34|115|1"_s,
                                       u"41|115|4"_s}));
}

// A mating's sow is found among the litters as their key finds her, letter
// case and trailing blanks aside: her earlier parity counts, and her litter in
// the farrowing window leaves the mating out.
TEST_P(SvinjeExpectedFarrowings, ASowWrittenInOtherLettersHasHerLitters)
{
    const qint32 mated = kMonthFrom - 110;
    matingOf(u"k5 "_s, mated);
    litterOf(u"K5"_s, mated - 30, 3);
    matingOf(u"k6 "_s, mated);
    litterOf(u"K6"_s, mated + 100, 1);
    EXPECT_EQ(expected(), QStringList{u"k5 |115|4"_s});
}

TEST_P(SvinjeExpectedFarrowings, TheListShowsTheSessionsRows)
{
    ui::Period p = state->period();
    p.from = kMonthFrom;
    p.to = kMonthTo;
    state->setPeriod(p);
    matingOf(u"101"_s, kMonthFrom - 100);
    matingOf(u"104"_s, kMonthFrom - 110);
    uitest::ProgressWindows progress;
    callWindow(u"OcekivanaPrasenja"_s, RequestCode::None, [&](ui::WindowController &c) {
        // The expectations were computed under their progress window, closed before the list opened.
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"OBRADA U TOKU...|"_s});
        EXPECT_EQ(column(asList(c), 2), (QStringList{u"104"_s, u"101"_s}));
        EXPECT_EQ(column(asList(c), 8), (QStringList{u"1"_s, u"1"_s}));
    });
}

// The print of the period's expected farrowings by date, with the sows'
// owner and without the sow that has farrowed, compared whole.
TEST_P(SvinjeExpectedFarrowings, ThePrintIsWhole)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 20), QTime(9, 30)));
    const core::ClockOverride fixed(clock);
    matingOf(u"101"_s, kMonthFrom - 100);
    matingOf(u"104"_s, kMonthFrom - 110, u"x"_s);
    litterOf(u"104"_s, kMonthFrom + 3, 2);   // farrowed: left out
    matingOf(u"11"_s, kMonthTo - 115);
    expected();
    const auto print = expectedFarrowingsPrint(*session, kMonthFrom, kMonthTo, QString());
    report::TextRenderer text;
    print->runTo(text, print->request());
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/ocekivana_prasenja.txt"));
}

// A fill the engine refuses is told in the user's words, the engine's
// code and words on the line after; the list opens empty.
TEST_P(SvinjeExpectedFarrowings, AFillThatFailsIsToldInTheUsersWords)
{
    matingOf(u"101"_s, kMonthFrom - 100);
    litterOf(u"104"_s, kMonthFrom - 400, 1);
    // The litters' table a view without its columns: neither opened nor read.
    exec(u"DROP TABLE {SPRAS}"_s);
    exec(u"CREATE VIEW {SPRAS} AS SELECT 1 AS X"_s);
    callWindow(u"OcekivanaPrasenja"_s, RequestCode::None,
               [&](ui::WindowController &c) { EXPECT_EQ(column(asList(c), 2), QStringList()); });
    exec(u"DROP VIEW {SPRAS}"_s);
    ASSERT_EQ(shownMessages().size(), 1);
    const QString told = shownMessages().first();
    EXPECT_TRUE(told.section(u'\n', 0, 0).startsWith(u"Očekivana prašenja nisu izračunata, pa je spisak prazan."_s));
    EXPECT_TRUE(told.section(u'\n', 1).contains(u"# "_s)) << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeExpectedFarrowings, HB_ENGINES);

} // namespace
