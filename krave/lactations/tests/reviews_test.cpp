// The milk-yield review and the milk production per breeder on each engine:
// the working year's period, long and short lactations apart (305 against
// 304 days), the averages of the print, the lactations behind a review row;
// the per-breeder sums with their exclusions and the delete of a lactation
// within the lock date.

#include "lactationstestsupport.h"

#include "common/frame/organisationsettings.h"
#include "common/frame/workingyear.h"
#include "families/cattle/tests/extracts/printedtext.h"
#include "krave/frame/kravelockedperiods.h"
#include "krave/lactations/breeders.h"
#include "krave/lactations/milkyield.h"
#include "krave_dict/tables/GODOBR.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include "krave_dict/tables/VLASNICI.h"
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;

using lactationstest::LactationsTest;

class LactationReviewsTest : public LactationsTest
{
protected:
    void SetUp() override
    {
        LactationsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *name : {"OdrediPeriod", "OdrediPeriodRas"})
            ui::ProcedureRegistry::program().add(QString::fromLatin1(name), ui::ProcedureKind::Form,
                                                 ui::SessionUse::CallersSession,
                                                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
        herd.office(1, u"Jug"_s);
        herd.office(2, u"Sever"_s);
        herd.place(u"00002"_s, u"Niš"_s, [](MESTA &m) { m.SH_SLUZBE = 1; });
        herd.place(u"00003"_s, u"Subotica"_s, [](MESTA &m) { m.SH_SLUZBE = 2; });
        herd.owner(u"0002"_s, u"Bora"_s, u"00002"_s);
        herd.owner(u"0003"_s, u"Ceca"_s, u"00003"_s);
        herd.owner(u"0004"_s, u"Dule"_s, u"00002"_s, [](VLASNICI &v) { v.NEAKTIVAN = 1; });
    }
    void TearDown() override
    {
        for (const char *name : {"OdrediPeriod", "OdrediPeriodRas"})
            ui::ProcedureRegistry::program().remove(QString::fromLatin1(name));
        LactationsTest::TearDown();
    }
    void closedRow(const QString &id, int number, qint32 closing, int days, int milk, const QString &place,
                   const QString &owner = u"0002"_s, const QString &breed = u"HF"_s)
    {
        herd.lactation(id, number, [&](ZLaktac &z) {
            z.DATUM = closing;
            z.BRDANA = quint16(days);
            z.LIT = quint16(milk);
            z.LIT_S = quint16(milk / 2);
            z.KGMM = 100;
            z.SH_MESTA = place;
            z.SH_VLASNIKA = owner;
            z.RASA = breed;
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, LactationReviewsTest, KRAVE_ENGINES);

TEST_P(LactationReviewsTest, MilkYieldSumsLongAndShortLactationsPerBreedAndOffice)
{
    const MilkYieldPeriod p = milkYieldPeriod(2014);
    EXPECT_EQ(p.from, core::dayNumber(2013, 10, 1));
    EXPECT_EQ(p.to, core::dayNumber(2014, 9, 30));
    closedRow(u"A1"_s, 1, p.from, 305, 6000, u"00002"_s);      // first day, long
    closedRow(u"A2"_s, 1, p.to, 304, 5000, u"00002"_s);        // last day, short
    closedRow(u"A3"_s, 1, p.to, 400, 8000, u"00002"_s);        // long
    closedRow(u"A4"_s, 1, p.to, 200, 3000, u"00002"_s, u"0002"_s, u"SIM"_s);   // short only
    closedRow(u"A5"_s, 1, p.to, 200, 3000, u"00003"_s);        // the other office
    closedRow(u"A6"_s, 1, p.to + 1, 305, 9000, u"00002"_s);    // after the period
    closedRow(u"A7"_s, 1, p.to, 305, 9000, u"99999"_s);        // no such place
    ASSERT_TRUE(fillMilkYieldReview(*session, p.from, p.to));
    const QStringList got = rows(u"SELECT RASA, SH_SLUZBE, BZL, DL, ML, ML305, KZL, KDL, KML, KMM, MMPROC "
                                 "FROM {GODOBR} ORDER BY SH_SLUZBE, RASA"_s);
    EXPECT_EQ(got, (QStringList{u"HF|1|2|705|14000|7000|1|304|5000|100|0"_s, u"SIM|1|0|0|0|0|1|200|3000|100|0"_s,
                                u"HF|2|0|0|0|0|1|200|3000|100|0"_s}));
    // The print: a block of four lines per row, in office and breed order; the averages divide by all lactations.
    state->setSetting(u"NAZIVFIRME"_s, u"PS Niš"_s);
    state->setSetting(u"Adresa"_s, u"Ulica 1"_s);
    state->setSetting(u"Mesto"_s, u"Niš"_s);
    state->setSetting(u"Godina"_s, u"2014"_s);
    ui::Period period = state->period();
    period.from = p.from;
    period.to = p.to;
    state->setPeriod(period);
    auto print = milkYieldReviewPrint(*session);
    cattletest::CheckedText text(report::TextRenderer::Options{.graphics = false});   // and no text runs into another
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.text().contains(u"UKUPNO | HF | 3 | 1009 | 19.000 |"_s)) << qPrintable(text.text());
    EXPECT_TRUE(text.text().contains(u"PROSEK | HF | 336 | 6.333 |"_s)) << qPrintable(text.text());
    EXPECT_TRUE(text.text().contains(u"PROSEK | SIM | 200 | 3.000 |"_s)) << qPrintable(text.text());
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/milkyield.txt"));
}

TEST_P(LactationReviewsTest, ReviewWindowProposesTheWorkingYearAndOpensTheRowsLactations)
{
    state->setSetting(u"Godina"_s, u"2014"_s);
    const MilkYieldPeriod p = milkYieldPeriod(2014);
    herd.animal(u"A1"_s, u"0002"_s, [](GRLA &g) { g.RASA = u"RHF"_s; });
    herd.animal(u"A2"_s, u"0003"_s, [](GRLA &g) { g.RASA = u"HF"_s; });   // now in the other office
    closedRow(u"A1"_s, 1, p.to, 305, 6000, u"00002"_s);
    closedRow(u"A2"_s, 1, p.to, 305, 6000, u"00002"_s);
    int reviewRows = -1, behind = -1;
    bool emptyDisabled = false;
    QStringList buttons;
    run<ui::ListWindow>(u"PregledMlecnosti"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        reviewRows = w.list()->rowCount();
        w.list()->loadCurrent();
        run<ui::ListWindow>(u"LaktacijeUzPregledMlecnosti"_s, ui::RequestCode::None, [&](ui::ListWindow &l) {
            behind = l.list()->rowCount();
            for (const QPushButton *b : l.window()->findChildren<QPushButton *>())
                if (b->isVisibleTo(l.window()))
                    buttons << b->text();
        });
    });
    // The form behind Insert, Change and Delete, without a View of its own.
    EXPECT_EQ(buttons, (QStringList{u"&Insert"_s, u"&Change"_s, u"&Delete"_s, u"PROIZVODNJA MLEKA"_s, u"TELENJA"_s,
                                    u"UPIT"_s, u"C&lose"_s, u"&Help"_s}));
    EXPECT_EQ(state->period().from, p.from);
    EXPECT_EQ(state->period().to, p.to);
    EXPECT_EQ(reviewRows, 1);
    // Counted under the lactation's place's office, listed under the present owner's.
    EXPECT_EQ(behind, 1);
    state->setSetting(u"Godina"_s, u"2000"_s);
    run<ui::ListWindow>(u"PregledMlecnosti"_s, ui::RequestCode::None,
                        [&](ui::ListWindow &w) { emptyDisabled = !w.button(u"lactations"_s)->isEnabled(); });
    EXPECT_TRUE(emptyDisabled);
}

// The review is of the working year: in one that is no year it is told, with
// the row to mend, and neither a period is proposed nor the window opened.
TEST_P(LactationReviewsTest, ReviewWindowWantsAWorkingYear)
{
    ui::Period before = state->period();
    before.from = core::dayNumber(2026, 1, 1);
    before.to = core::dayNumber(2026, 3, 31);
    state->setPeriod(before);
    for (const char *setting : {"", "2O25"}) {
        SCOPED_TRACE(setting);
        state->setSetting(u"Godina"_s, QString::fromLatin1(setting));
        const qsizetype told = messages->messages().size();
        bool opened = false;
        EXPECT_EQ(run<ui::ListWindow>(u"PregledMlecnosti"_s, ui::RequestCode::None, [&](ui::ListWindow &) { opened = true; }),
                  ui::ResponseCode::Cancelled);
        EXPECT_FALSE(opened);
        ASSERT_EQ(messages->messages().size(), told + 1);
        EXPECT_EQ(messages->messages().last().text, common::workingYearRefusal(QString::fromLatin1(setting)));
        EXPECT_EQ(state->period().from, before.from);
        EXPECT_EQ(state->period().to, before.to);
    }
}

TEST_P(LactationReviewsTest, BreederSumsTheLactationsOfHisCowsOfTheBreed)
{
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    for (const char *id : {"B1", "B2", "B3"})
        herd.animal(QString::fromLatin1(id), u"0002"_s, [](GRLA &g) { g.RASA = u"HF"_s; });
    herd.animal(u"B4"_s, u"0002"_s, [](GRLA &g) { g.RASA = u"HF"_s; g.STATUS = u"I"_s; });   // culled
    herd.animal(u"B5"_s, u"0002"_s, [](GRLA &g) { g.RASA = u"HF"_s; g.JUNICA = 1; });        // heifer
    herd.animal(u"C1"_s, u"0003"_s, [](GRLA &g) { g.RASA = u"HF"_s; });                       // no lactation
    herd.animal(u"D1"_s, u"0004"_s, [](GRLA &g) { g.RASA = u"HF"_s; });                       // inactive owner
    closedRow(u"B1"_s, 1, from, 300, 8000, u"00002"_s);
    closedRow(u"B1"_s, 2, to, 300, 9000, u"00002"_s);
    closedRow(u"B2"_s, 1, to, 300, 10000, u"00002"_s);
    closedRow(u"B2"_s, 2, to + 1, 300, 10000, u"00002"_s);
    closedRow(u"B4"_s, 1, to, 300, 7000, u"00002"_s);
    closedRow(u"D1"_s, 1, to, 300, 7000, u"00002"_s, u"0004"_s);
    ASSERT_TRUE(fillBreederProduction(*session, from, to, u"HF"_s));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKUPNO, UKLAKTACIJA, UKMLEKA, UKDANA, UKMM, RBR FROM {QSpisak} "
                   "ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0002|3|3|27000|900|300|1"_s, u"0003|1|0|0|0|0|1"_s}));
    // The printed list, whole, and what a PDF of it says of itself.
    state->setSetting(u"NAZIVFIRME"_s, u"PS Niš"_s);
    ui::Period period = state->period();
    period.from = from;
    period.to = to;
    period.breed = u"HF"_s;
    period.reportDate = to;
    state->setPeriod(period);
    auto print = breederProductionPrint(*session);
    const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->author, u"Grla"_s);
    EXPECT_EQ(info->subject, u"IspisOdgajivaca"_s);
    EXPECT_EQ(info->keywords, u"IspisOdgajivaca"_s);
    cattletest::CheckedText text(report::TextRenderer::Options{.graphics = false});   // and no text runs into another
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/breederproduction.txt"));
}

// Every count of the print, its sums too, has a point between its thousands.
TEST_P(LactationReviewsTest, BreederPrintPointsTheThousandsOfItsCounts)
{
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    ASSERT_TRUE(fillBreederProduction(*session, from, to, u"HF"_s));
    data::TableAccess &work = session->access<QSpisak>();
    ASSERT_TRUE(work.open());
    const struct { const char *owner; quint16 cows; qint32 lactations; } rows[] = {{"0002", 1200, 1100}, {"0003", 900, 950}};
    for (const auto &r : rows) {
        QSpisak &row = session->record<QSpisak>();
        row = QSpisak();
        row.RBR = 1;
        row.SH_VLASNIKA = QString::fromLatin1(r.owner);
        row.UKUPNO = r.cows;
        row.UKLAKTACIJA = r.lactations;
        ASSERT_TRUE(work.insert());
    }
    auto print = breederProductionPrint(*session);
    cattletest::CheckedText text(report::TextRenderer::Options{.graphics = false});
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.text().contains(u"| Bora | Niš | 1.200 | 1.100 | 0 |"_s)) << qPrintable(text.text());
    EXPECT_TRUE(text.text().contains(u"| Ceca | Subotica | 900 | 950 | 0 |"_s)) << qPrintable(text.text());
    EXPECT_TRUE(text.text().contains(u"| 2.100 | 2.050 | 0 |"_s)) << qPrintable(text.text());
}

TEST_P(LactationReviewsTest, BreedersLactationsStandUnderTheirPeriodAndAreDeletedAtOnceUnlessLocked)
{
    ui::Period period = state->period();
    period.from = core::dayNumber(2024, 1, 1);
    period.to = core::dayNumber(2024, 12, 31);
    period.breed = u"HF"_s;
    state->setPeriod(period);
    state->setLockDate(common::lockDateName(int(LockedPeriod::Lactations)), core::dayNumber(2024, 3, 31));
    herd.animal(u"B1"_s, u"0002"_s, [](GRLA &g) { g.RASA = u"HF"_s; });
    closedRow(u"B1"_s, 1, core::dayNumber(2024, 3, 31), 300, 8000, u"00002"_s);
    closedRow(u"B1"_s, 2, core::dayNumber(2024, 6, 1), 300, 8000, u"00002"_s);
    forms->record<QSpisak>().SH_VLASNIKA = u"0002"_s;
    QStringList counts;
    QString heading, query;
    run<ui::ListWindow>(u"QVlasLakt"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        if (const QLabel *label = w.window()->findChild<QLabel *>(u"heading"_s))
            heading = label->text();
        if (const QPushButton *button = w.button(u"query"_s))
            query = button->text();
        counts << w.window()->findChild<QLabel *>(u"count"_s)->text();
        w.runAction(u"delete"_s);   // the first row: locked
        counts << w.window()->findChild<QLabel *>(u"count"_s)->text();
        w.list()->setOrder(1);
        w.list()->refresh();
        w.runAction(u"delete"_s);   // still the locked one: the first by date
        w.list()->last();
        w.runAction(u"delete"_s);
        counts << w.window()->findChild<QLabel *>(u"count"_s)->text();
    });
    // The breeder's period stands above his lactations; the query is "&UPIT", as in the sums' window.
    EXPECT_EQ(heading, u"od 01.01.2024 do 31.12.2024"_s);
    EXPECT_EQ(query, u"&UPIT"_s);
    EXPECT_EQ(counts, (QStringList{u"Ukupno zaključeno: 2"_s, u"Ukupno zaključeno: 2"_s, u"Ukupno zaključeno: 1"_s}));
    EXPECT_EQ(texts().value(0), u"Spisak laktacija je zaključan do 31/03/24"_s);
    EXPECT_TRUE(closed(u"B1"_s, 1, u"RBR"_s).isValid());
    EXPECT_FALSE(closed(u"B1"_s, 2, u"RBR"_s).isValid());
}

} // namespace
