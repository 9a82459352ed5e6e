// The litters of a boar on every engine: the period offered from his birth,
// his litters by his breeder's code (not his owner's), the totals of piglets
// born alive and dead and of litters, the program's period start kept, and
// the record of natural matings, whole and failing on a sow not read.

#include "litterfixture.h"

#include "svinje/reproduction/boarlitters.h"

#include "common/frame/dateentry.h"

#include "platform/core/clock.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/totalsbar.h"
#include "reportgolden.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace svinje_reproduction_test;
using ui::RequestCode;

namespace {

using namespace svinje;

class SvinjeBoarLitters : public LitterFixture
{
};

TEST_P(SvinjeBoarLitters, TheBoarsLittersFromHisBirth)
{
    const qint32 birth = core::dayNumber(2020, 3, 10);
    // Boar 103 of owner 0001, bred by 0003.
    exec(u"UPDATE {SVINJE} SET SH_ODG = '0003', DATUM = :d WHERE TETOVIR = '103'"_s, {{u"d"_s, birth}});
    const struct { int days; const char *recno, *breeder; int alive, dead; } litters[] = {
        {-1, "a", "0003", 9, 9}, {0, "b", "0003", 10, 1}, {400, "c", "0003", 8, 0}, {800, "d", "0003", 12, 2},
        {500, "e", "0001", 7, 7},   // the same tattoo under his owner's code
    };
    for (const auto &l : litters) {
        litter(birth + l.days, QString::fromLatin1(l.recno));
        exec(u"UPDATE {SPRAS} SET SH_VLAO = :b, TETOVIRO = '103', ZIVIH = :z, MRTVIH = :m WHERE RECNO = :n"_s,
             {{u"b"_s, QString::fromLatin1(l.breeder)}, {u"z"_s, l.alive}, {u"m"_s, l.dead},
              {u"n"_s, QString::fromLatin1(l.recno)}});
    }
    ui::Period period = state->period();
    period.from = core::dayNumber(2024, 1, 1);
    period.to = core::dayNumber(2026, 1, 1);
    state->setPeriod(period);
    windows->record<SVINJE>() = SVINJE();
    windows->record<SVINJE>().SH_VLASNIKA = u"0001"_s;
    windows->record<SVINJE>().SH_ODG = u"0003"_s;
    windows->record<SVINJE>().TETOVIR = u"103"_s;
    windows->record<SVINJE>().DATUM = birth;
    QStringList dates;
    QVariantList totals;
    actOn(u"OdrediPeriodRodj.period"_s, [&](ui::WindowController &c) {
        c.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    }, [&] {
        callWindow(u"BrowsePrasenjaNer"_s, RequestCode::None, [&](ui::WindowController &c) {
            dates = column(asList(c), 1);
            totals = asList(c).totalsBar()->shown();
            EXPECT_TRUE(asList(c).totalsBar()->box()->isHidden());   // the totals are always shown
        });
    });
    EXPECT_EQ(dates, (QStringList{u"10/03/20"_s, u"14/04/21"_s, u"19/05/22"_s}));
    EXPECT_EQ(totals, (QVariantList{qint64(30), qint64(3), qint64(3)}));
    EXPECT_EQ(boarPeriodStart(), birth);
    EXPECT_EQ(state->period().from, core::dayNumber(2024, 1, 1));   // the program's own start stays
}

// The boar's start is his own: the windows open beside the dialog read the
// program's start all the while, and a start another window chose meanwhile stays.
TEST_P(SvinjeBoarLitters, TheBoarsPeriodLeavesTheProgramsStartAlone)
{
    const qint32 birth = core::dayNumber(2020, 3, 10);
    const qint32 programStart = core::dayNumber(2024, 1, 1);
    const qint32 chosenBeside = core::dayNumber(2024, 2, 1);
    ui::Period period = state->period();
    period.from = programStart;
    period.to = core::dayNumber(2026, 1, 1);
    state->setPeriod(period);
    windows->record<SVINJE>() = SVINJE();
    windows->record<SVINJE>().DATUM = birth;
    qint32 offered = 0;
    qint32 startWhileOpen = 0;
    ui::ResponseCode answer = ui::ResponseCode::Cancelled;
    actOn(u"OdrediPeriodRodj.period"_s, [&](ui::WindowController &c) {
        offered = c.widget()->findChild<common::DateEntry *>(u"ODDATUMA"_s)->day();
        startWhileOpen = state->period().from;
        ui::Period beside = state->period();
        beside.from = chosenBeside;   // another window's period dialog
        state->setPeriod(beside);
        c.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    }, [&] { answer = callWindow(u"OdrediPeriodRodj"_s, RequestCode::None); });
    EXPECT_EQ(answer, ui::ResponseCode::Completed);
    EXPECT_EQ(offered, birth);
    EXPECT_EQ(startWhileOpen, programStart);
    EXPECT_EQ(state->period().from, chosenBeside);
    EXPECT_EQ(boarPeriodStart(), birth);
}

TEST_P(SvinjeBoarLitters, TheRecordOfNaturalMatings)
{
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    const qint32 day = core::dayNumber(2024, 6, 1);
    // Sow 101's sire is boar 103; sow 104 has no sire.
    exec(u"UPDATE {SVINJE} SET OTAC = '103', ODG_OTAC = '0001', HB = 'HB101' WHERE TETOVIR = '101'"_s);
    exec(u"UPDATE {SVINJE} SET HB = 'HB103' WHERE TETOVIR = '103'"_s);
    exec(u"UPDATE {VLASNICI} SET ADRESA = '' , IME = 'Petrović Marko' WHERE SH_VLASNIKA = '0001'"_s);
    for (auto [sow, days] : {std::pair{"101", 0}, std::pair{"104", -10}, std::pair{"101", -31}, std::pair{"104", 1}})
        exec(u"INSERT INTO {PRIPUST} (SH_V, TETOVIR_K, SH_O, TETOVIR_O, DATUM, BROJ_PRIP) VALUES ('0001', :s, '0001', '103', :d, '5')"_s,
             {{u"s"_s, QString::fromLatin1(sow)}, {u"d"_s, day + days}});
    exec(u"INSERT INTO {PRIPUST} (SH_V, TETOVIR_K, SH_O, TETOVIR_O, DATUM) VALUES ('0001', '104', '0002', '103', :d)"_s,
         {{u"d"_s, day - 5}});   // under another breeder code
    data::Statement st(*windows, u"SELECT * FROM {SVINJE} WHERE TETOVIR = '103'"_s);
    ASSERT_TRUE(st.exec() && st.next());
    ASSERT_TRUE(st.readInto(windows->record<SVINJE>()));
    data::Statement o(*windows, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s);
    ASSERT_TRUE(o.exec() && o.next());
    ASSERT_TRUE(o.readInto(windows->record<VLASNICI>()));
    const auto print = naturalMatingsPrint(*windows, day - 30, day);
    report::TextRenderer text;
    print->runTo(text, print->request());
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/evidencija_pp.txt"));
}

// A sow of the record that cannot be read fails the print there, told which
// sow and what to do with the engine's words after, never with her columns blank.
TEST_P(SvinjeBoarLitters, TheRecordOfNaturalMatingsFailsOnASowNotRead)
{
    const qint32 day = core::dayNumber(2024, 6, 1);
    exec(u"INSERT INTO {PRIPUST} (SH_V, TETOVIR_K, SH_O, TETOVIR_O, DATUM) VALUES ('0001', '101', '0001', '103', :d)"_s,
         {{u"d"_s, day}});
    {
        data::Statement st(*windows, u"SELECT * FROM {SVINJE} WHERE TETOVIR = '103'"_s);
        ASSERT_TRUE(st.exec() && st.next());
        ASSERT_TRUE(st.readInto(windows->record<SVINJE>()));
    }
    exec(u"DROP TABLE {SVINJE}"_s);
    exec(u"CREATE VIEW {SVINJE} AS SELECT '0001' AS SH_VLASNIKA, '101' AS TETOVIR, '0001' AS SH_ODG, '' AS ODG_OTAC, "
         "'' AS OTAC, '' AS HB, '' AS RASA, 0 AS DATUM, "_s
         + (isPostgres() ? u"CAST(1 / (length(current_user) - length(current_user)) AS text) AS ID"_s
                         : u"abs(-9223372036854775807 - 1) AS ID"_s));
    const auto print = naturalMatingsPrint(*windows, day - 30, day);
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed);
    const QStringList told = print->controller().errorString().split(u'\n');
    EXPECT_EQ(told.value(0), u"Krmača 101 vlasnika 0001 nije pročitana, pa izveštaj nije prikazan, odštampan ni "
                             "upisan u datoteku. Proverite vezu sa bazom i pokušajte ponovo."_s);
    EXPECT_FALSE(told.value(1).trimmed().isEmpty());   // the engine's words
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeBoarLitters, HB_ENGINES);

} // namespace
