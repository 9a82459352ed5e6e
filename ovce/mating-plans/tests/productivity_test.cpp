// The productivity control of an owner's ewes: who is counted, the lambings
// by litter type, the lambs' weights, the yield, and the print as text.

#include "planfixture.h"

#include "families/flock/matingplans/flockproductivity.h"
#include "common/frame/workingyear.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "reportgolden.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace ovce_plans_test {
namespace {

using namespace Qt::StringLiterals;
using namespace flock::matingplans;

class Productivity : public PlanTest
{
protected:
    const qint32 from = day(2024, 1, 1), to = day(2024, 12, 31);
    int recno = 0;

    bool birth(const char *dam, const char *tattoo, qint32 born, const char *type, double weight = 0, double weaned = 0,
               const char *note = "")
    {
        return datatest::insertRow<ovce::PJAG>(*windows, [&](ovce::PJAG &p) {
            p.RECNO = u"P%1"_s.arg(++recno);
            p.SH_VLASNIKA = u"0001"_s;
            p.IDM = QString::fromLatin1(dam);
            p.TETOVIR_M = QString::fromLatin1(tattoo);
            p.DATUM = born;
            p.TIP = QString::fromLatin1(type);
            p.TEZINA = weight;
            p.TEZINAZ = weaned;
            p.MANA = QString::fromLatin1(note);
        });
    }

    bool ewe(const char *id, const char *tattoo, qint32 culled = 0, const char *breed = "PRAMENKA",
             const std::function<void(ovce::Ovce &)> &more = {})
    {
        return animal({id, tattoo, "0001", "Ž", day(2019, 2, 1), breed, culled, "OT", "MT"}, more);
    }

    void SetUp() override
    {
        PlanTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // P1: one lamb of a twin litter, weighed at birth and weaning; her mass from TEZ2.
        ASSERT_TRUE(ewe("RS0000000301", "P1", 0, "PRAMENKA", [](ovce::Ovce &o) { o.TEZ2 = 55; o.VUNA = 3.5; }));
        ASSERT_TRUE(birth("RS0000000301", "P1", day(2024, 3, 1), "B", 4.0, 20.0));
        // P2: three triplet rows, two weighed at birth.
        ASSERT_TRUE(ewe("RS0000000302", "P2", 0, "PRAMENKA", [](ovce::Ovce &o) { o.MASA = 60; }));
        for (double w : {3.0, 2.0, 0.0})
            ASSERT_TRUE(birth("RS0000000302", "P2", day(2024, 4, 2), "T", w));
        // P3 culled on the first day: out; P4 a day later: in, her yield from the year's last production row.
        ASSERT_TRUE(ewe("RS0000000303", "P3", from));
        ASSERT_TRUE(birth("RS0000000303", "P3", day(2024, 2, 1), "J"));
        ASSERT_TRUE(ewe("RS0000000304", "P4", from + 1));
        ASSERT_TRUE(birth("RS0000000304", "P4", day(2024, 1, 1), "J"));
        for (const auto &[shorn, wool] : {std::pair{day(2024, 5, 1), 2.0}, std::pair{day(2024, 9, 1), 2.5}, std::pair{day(2025, 5, 1), 9.0}})
            ASSERT_TRUE(datatest::insertRow<ovce::OPROIZ>(*windows, [&](ovce::OPROIZ &r) {
                r.ACS = u"RS0000000304"_s;
                r.GODINA = qint16(core::yearOf(shorn));
                r.DATUM = shorn;
                r.SVEGA = wool;
            }));
        // P5: only an unknown litter type, weaned: no lambing, but her lamb's weaning weight counts for the flock.
        ASSERT_TRUE(ewe("RS0000000305", "P5"));
        ASSERT_TRUE(birth("RS0000000305", "P5", day(2024, 6, 1), "Z", 0, 30.0));
        // P6: an "x" row counts nowhere; P7's tattoo on another dam's row; P8 of another breed; P9 out of the period.
        ASSERT_TRUE(ewe("RS0000000306", "P6"));
        ASSERT_TRUE(birth("RS0000000306", "P6", day(2024, 6, 1), "J", 5, 40, "x tuđe"));
        ASSERT_TRUE(ewe("RS0000000307", "P7"));
        ASSERT_TRUE(birth("RS0000000399", "P7", day(2024, 6, 1), "J", 5, 40));
        ASSERT_TRUE(ewe("RS0000000308", "P8", 0, "ROMANOVSKA"));
        ASSERT_TRUE(birth("RS0000000308", "P8", day(2024, 6, 1), "J"));
        ASSERT_TRUE(ewe("RS0000000309", "P9"));
        ASSERT_TRUE(birth("RS0000000309", "P9", to + 1, "J"));
    }
};

TEST_P(Productivity, CountsTheEwesLambingsByLitterTypeAndTheirLambsWeights)
{
    // The run's window is told the number of sheep read after each.
    QList<int> counted;
    const ProductivityOutcome outcome = fillProductivity(*windows, profile(), {u"0001"_s, u"PRAMENKA"_s, from, to,
                                                                               [&counted](int read) { counted << read; }});
    ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    EXPECT_EQ(counted, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(rows(u"SELECT TETOVIR, TMASA, PRINOS, BROJJ, BROJ_ROD, BROJ_ZAL, MASA_ROD, MASA_ZAL, DATUM_PJ FROM {KPROD}"
                   " ORDER BY TETOVIR"_s),
              (QStringList{u"P1|55|3.5|1|1|1|4|20|%1"_s.arg(day(2024, 3, 1)), u"P2|60|0|1|2|0|2.5|0|%1"_s.arg(day(2024, 4, 2)),
                           u"P4|0|2.5|1|0|0|0|0|%1"_s.arg(from), u"P5|0|0|0|0|1|0|30|%1"_s.arg(day(2024, 6, 1)),
                           u"P6|0|0|0|0|0|0|0|0"_s, u"P7|0|0|0|0|0|0|0|0"_s, u"P9|0|0|0|0|0|0|0|0"_s}));
    // Over every lamb weighed at weaning: P1's 20 and P5's 30.
    EXPECT_DOUBLE_EQ(outcome.meanWeanedMass, 25.0);
}

TEST_P(Productivity, PrintsTheEwesThatLambedWithTotalsAndAverages)
{
    const ProductivityOutcome outcome = fillProductivity(*windows, profile(), {u"0001"_s, u"PRAMENKA"_s, from, to});
    ASSERT_TRUE(outcome.failure.isEmpty());
    auto print = productivityPrint(*windows, profile(), {u"Vlasnik 0001"_s, u"Beograd, Glavna 1"_s, u"PRAMENKA"_s, from, to},
                                   outcome.meanWeanedMass);
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/KontrolaProduktOvce.txt"));
}

// The control is reported for the working year: in one that is no year it is
// told, with the row to mend, and neither its period is asked nor it printed.
TEST_P(Productivity, TheControlWantsAWorkingYear)
{
    for (const char *setting : {"", "2O25"}) {
        SCOPED_TRACE(setting);
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        const qsizetype before = messages->messages().size();
        bool opened = false;
        EXPECT_EQ(callWindow<ui::WindowController>(u"KontrolaProduktOvce"_s, ui::RequestCode::None,
                                                   [&](ui::WindowController &) { opened = true; }),
                  ui::ResponseCode::Cancelled);
        EXPECT_FALSE(opened);
        ASSERT_EQ(messages->messages().size(), before + 1);
        EXPECT_EQ(messages->messages().last().text, common::workingYearRefusal(QString::fromLatin1(setting)));
    }
}

// While the ewes are read, "OBRADA U TOKU.." shows how many were read so far.
TEST_P(Productivity, TheProgressWindowCountsTheEwesRead)
{
    state->setSetting(u"GODINA"_s, u"2024"_s);
    registry.remove(u"OdDoDatumaRasa"_s);
    registry.add(u"OdDoDatumaRasa"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    ui::Period period = state->period();
    period.from = from;
    period.to = to;
    period.breed = u"PRAMENKA"_s;
    state->setPeriod(period);
    windows->record<ovce::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    uitest::ProgressWindows progress;
    // The output is given up once its dialog shows: the count is what is looked at.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *output = dynamic_cast<reportui::OutputTargetDialog *>(top); output && output->isVisible())
                output->reject();
    });
    poll.start();
    (void)registry.call(u"KontrolaProduktOvce"_s, ui::RequestCode::None, caller(), frame.get());
    poll.stop();
    ASSERT_EQ(progress.closed.size(), 1);
    EXPECT_EQ(progress.closed.at(0).title, u"OBRADA U TOKU.."_s);
    // P1, P2, P4 to P7 and P9: not P3, culled on the first day, nor P8 of another breed.
    EXPECT_EQ(progress.closed.at(0).text, u"7"_s);
}

TEST_P(Productivity, AnEmptyBreedTakesTheEwesWithoutABreed)
{
    ASSERT_TRUE(ewe("RS0000000310", "P10", 0, ""));
    ASSERT_TRUE(birth("RS0000000310", "P10", day(2024, 7, 1), "J"));
    ASSERT_TRUE(fillProductivity(*windows, profile(), {u"0001"_s, QString(), from, to}).failure.isEmpty());
    EXPECT_EQ(rows(u"SELECT TETOVIR, BROJJ FROM {KPROD}"_s), QStringList{u"P10|1"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, Productivity, HB_ENGINES);

} // namespace
} // namespace ovce_plans_test
