// The fertility review on Goveda's tables: a hand-counted herd of twins,
// triplets, two calvings, an abortion, a stillborn calf and cows culled before
// and on the first day; a breed without calvings gives zeros (0 over a zero
// divisor); the window presets the current year's fertility year when the
// working year is empty, and the print names that year.

#include "reviewcalls.h"
#include "windowdriver.h"
#include "programprocedures.h"

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/reviews/reviewprocedures.h"
#include "families/cattle/reproductionreviews/reviewworktables.h"
#include "goveda_dict/tables/GODOBR.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PSPLOD.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/reproductionreviews/fertilitywindows.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QPushButton>

#include "reportgolden.h"

namespace {

namespace rv = common::reviews;

// Builds a small herd in the database, runs the fertility review on it and compares the outcome
// with figures counted by hand. SetUp fills the tables through cow() and calf() before a test body
// starts, so the tests share one herd and one period, from and to. The first test calls the
// review's fills and its percentages directly. The others open the list window through the
// program's registry with the period dialog's procedure replaced, act on the window while it is
// open, and take the replacement out again afterwards.
class GovedaFertilityTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends that function alone, so it has to be
        // asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The review reaches a cow's service by way of her owner and the owner's place: owner 0001
        // lives in P1, and P1 belongs to service 1. These three rows make that chain complete.
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) {
            s.SH_SLUZBE = 1;
            s.NAZIV1 = QStringLiteral("ROO Sombor");
        });
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) {
            m.SH_MESTA = QStringLiteral("P1");
            m.SH_SLUZBE = 1;
        });
        datatest::insertRow<goveda::VLASNICI>(*session, [](goveda::VLASNICI &v) {
            v.SH_VLASNIKA = QStringLiteral("0001");
            v.SH_MESTA = QStringLiteral("P1");
        });
        // The opening count of cows: 10 for the breed, service and year. With A3's first calving
        // as the one entry it gives the 11 cows that the percentages divide by.
        datatest::insertRow<goveda::PSPLOD>(*session, [](goveda::PSPLOD &p) {
            p.GODINA = 2025;
            p.SH_SLUZBE = 1;
            p.RASA = QStringLiteral("ANGUS");
            p.UKUPNO = 10;
        });
        // Thirty days into the period, so that these calvings lie well clear of both end days; the
        // edges are tested by A6 and A7.
        const qint32 d = from + 30;
        cow("A1");   // twins
        calf("A1", d, 2, "M");
        calf("A1", d, 2, "Z");
        cow("A2");   // triplets
        calf("A2", d, 3, "M");
        calf("A2", d, 3, "M");
        calf("A2", d, 3, "Z");
        // The second calving, 300 days later, still falls before the period's last day. It makes
        // A3 the one cow with two calvings, while she counts once among the cows that calved.
        cow("A3");   // her first calving, then a second in the year
        calf("A3", d, 1, "Z");
        calf("A3", d + 300, 2, "M");
        // The female calf of the abortion still counts: the 4 females are one each from A1, A2, A3
        // and A4. A4 is also one of the 6 cows that calved.
        cow("A4");   // an abortion
        calf("A4", d, 2, "Z", [](goveda::Promene &p) { p.TOK = QStringLiteral("P"); });
        // The stillborn male stays among the 6 males (A1 one, A2 two, A3, A5 and A7 one each) and
        // is counted once more as dead.
        cow("A5");   // a stillborn calf
        calf("A5", d, 2, "M", [](goveda::Promene &p) { p.STATUS_T = QStringLiteral("M"); });
        // Her calving lies inside the period, so the culling date alone keeps her out. Were she
        // counted, the males would be 7 and the cows that calved 7.
        cow("A6", [this](goveda::GRLA &g) {   // culled the day before: not counted
            g.STATUS = QStringLiteral("I");
            g.DATIM_IZLUCENJA = from - 1;
        });
        calf("A6", d, 2, "M");
        // One day later than A6's culling, which is enough to bring her in; the calving on the
        // same day also shows that the period's first day belongs to it.
        cow("A7", [this](goveda::GRLA &g) {   // culled on the first day: counted
            g.STATUS = QStringLiteral("I");
            g.DATIM_IZLUCENJA = from;
        });
        calf("A7", from, 2, "M");
        // Were this calf counted, the males would rise to 7 and A7 would become a second cow with
        // two calvings.
        calf("A7", to + 1, 3, "M");          // after the period
        // A cow with no calving and no opening count, which still has to give her breed a row of
        // its own.
        cow("H1", [](goveda::GRLA &g) { g.RASA = QStringLiteral("HEREFORD"); });
    }

    // Inserts a cow of owner 0001 and breed ANGUS. The optional function runs last, so it can
    // replace these defaults, as H1 does with her breed, or add a culling.
    void cow(const char *id, const std::function<void(goveda::GRLA &)> &more = {})
    {
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = QString::fromLatin1(id);
            g.SH_VLASNIKA = QStringLiteral("0001");
            g.RASA = QStringLiteral("ANGUS");
            if (more)
                more(g);
        });
    }
    // Inserts one calf, not one calving: twins are two calls with the same cow, day and parity.
    // The optional function runs after the defaults and can mark an abortion or a stillbirth.
    void calf(const char *id, qint32 day, int parity, const char *sex, const std::function<void(goveda::Promene &)> &more = {})
    {
        datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            p.IDG = QString::fromLatin1(id);
            p.DATUM_T = day;
            p.PARITET = qint16(parity);
            p.POL = QString::fromLatin1(sex);
            p.RASA = QStringLiteral("ANGUS");
            // The counter goes up before use, so the rows get R1, R2 and so on and no two calves
            // of a test share a RECID.
            p.RECID = QStringLiteral("R%1").arg(++events);
            if (more)
                more(p);
        });
    }

    int events = 0;
    // The fertility year 2025 runs from October of the year before to the end of September, and
    // both end days belong to it.
    const qint32 from = core::dayNumber(2024, 10, 1);
    const qint32 to = core::dayNumber(2025, 9, 30);
};

} // namespace

// Runs the tests below once for each engine in the list; a test reads its engine through
// GetParam().
INSTANTIATE_TEST_SUITE_P(Engines, GovedaFertilityTest, HB_ENGINES);

TEST_P(GovedaFertilityTest, FiguresAndPercentagesEqualTheHandCount)
{
    // The work table has to be open before the fills write their counts into it.
    ASSERT_TRUE(session->access<goveda::GODOBR>().open());
    // An empty result means that no step reported a failure. The year passed beside the two days
    // is the one stored in the opening count's row.
    EXPECT_TRUE(rv::runEach(*session, rv::fertilityReview(QStringLiteral("GODOBR"), {from, to, 2025}, goveda::reviewTables())).isEmpty());
    ASSERT_TRUE(cattle::reviews::fertilityPercentages(*session, QStringLiteral("GODOBR")));
    // One text per row with the fields joined by a bar; the order by breed puts ANGUS first. For
    // ANGUS 10 opening cows and 1 entry make 11, of which 6 calved and 5 did not.
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA, SH_SLUZBE, KRAVAPRE, KRAVEULAZ, BROJKRAVA, TELADIM, TELADIZ, POBACILO, MRTVO,"
                                  " OTELILO2, OTELILO3, DVATELENJA, OTELJENO, NIJEOTELJENO FROM {GODOBR} ORDER BY RASA")),
              (QStringList{QStringLiteral("ANGUS|1|10|1|11|6|4|1|1|1|1|1|6|5"),
                           QStringLiteral("HEREFORD|1|0|0|0|0|0|0|0|0|0|0|0|0")}));
    const QStringList percents = rows(QStringLiteral("SELECT TELADIPROC, POBACILOPROC, MRTVOPROC, OTELJENOPROC, NIJEOTELJENOPROC"
                                                     " FROM {GODOBR} ORDER BY RASA"));
    ASSERT_EQ(percents.size(), 2);
    // The divisors differ: 10 calves, 1 abortion, 6 calved and 5 not calved are taken over the 11
    // cows, but the 1 dead calf over the 10 calves born. That gives about 90.909, 9.091, 10,
    // 54.545 and 45.455.
    const double expected[] = {1000.0 / 11, 100.0 / 11, 10.0, 600.0 / 11, 500.0 / 11};
    const QStringList angus = percents.at(0).split(QLatin1Char('|'));
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(angus.value(i).toDouble(), expected[i], 0.001) << i;
    for (const QString &p : percents.at(1).split(QLatin1Char('|')))
        EXPECT_EQ(p.toDouble(), 0.0);
}

TEST_P(GovedaFertilityTest, TheWindowPresetsTheCurrentYearWhenNoneIsSet)
{
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    // A day in March lies inside the fertility year that began the October before, so the preset
    // must be that of 2025 whatever day the test runs on. The clock is declared before its
    // override and so outlives it.
    core::FixedClock clock(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    core::ClockOverride useClock(clock);
    // A second session beside the fixture's own, handed over to shared ownership because the
    // caller's record and this test both hold it.
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    // The list asks its period through the program's registry.
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    ui::Period asked;
    // The name is freed first so that the test's own procedure can take it; no dialog then waits
    // for an answer.
    registry.remove(QStringLiteral("OdrediPeriod"));
    registry.add(QStringLiteral("OdrediPeriod"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     // Copies the period as it stands when the dialog would open, which is the
                     // preset itself, before a user could change it. Completed lets the review go
                     // on with it.
                     asked = ui::AppState::instance().period();
                     return ui::ResponseCode::Completed;
                 });
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    QString printed;
    // The last function starts the procedure that opens the window; the one before it acts on the
    // window while it is open. Results needed later are copied to locals outside.
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledPlodnosti"),
        [&](ui::ListWindow &list) {
            EXPECT_EQ(list.list()->rowCount(), 2);
            // No period is handed over here, so the print has to work out the year for itself, as
            // the list did, from the fixed clock.
            auto print = cattle::reviews::fertilityPrint(*list.session(), {.currentWhenEmpty = true}, goveda::reviewTables());
            report::TextRenderer text;
            report::ReportRequest request;
            EXPECT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
            printed = text.text();
        },
        [&] { return registry.call(QStringLiteral("PregledPlodnosti"), ui::RequestCode::None, caller, nullptr); });
    // The registry is program-wide and the procedure refers to a local of this test, so it must go
    // before the test ends.
    registry.remove(QStringLiteral("OdrediPeriod"));
    EXPECT_EQ(asked.from, from);
    EXPECT_EQ(asked.to, to);
    EXPECT_TRUE(printed.contains(QStringLiteral("PREGLED PLODNOSTI KRAVA U 2025 GODINI U KONTROLISANIM ZAPATIMA")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("ROO Sombor")));
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/fertility.txt"));
}

// Another window may move the shared period while the review is open: its
// print still takes the period its rows were built for.
TEST_P(GovedaFertilityTest, ThePrintTakesThePeriodTheReviewWasBuiltFor)
{
    ui::ErrorManager errors;
    ui::AppState state;
    // With the working year set, the period follows from it and not from today's date, so no fixed
    // clock is needed.
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    for (const char *name : {"OdrediPeriod", "IspisPlodnosti"})
        registry.remove(QString::fromLatin1(name));
    registry.add(QStringLiteral("OdrediPeriod"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    std::optional<ui::Period> handed;
    // Puts a recorder in place of the print's procedure. The optional stays empty until that
    // procedure is called, so a value in it shows that the button reached the print.
    goveda_reviews_test::keepHandedPeriod(registry, QStringLiteral("IspisPlodnosti"), handed);
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    QString printed;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledPlodnosti"),
        [&](ui::ListWindow &list) {
            // Changes the two days alone in a copy and stores it back after the rows were built. A
            // print that read the shared period now would show January to March.
            ui::Period other = ui::AppState::instance().period();
            other.from = core::dayNumber(2025, 1, 1);
            other.to = core::dayNumber(2025, 3, 31);
            ui::AppState::instance().setPeriod(other);
            list.button(QStringLiteral("print"))->click();
            // A failed assertion leaves this function but not the test, which is why the same
            // check stands again below before the value is used.
            ASSERT_TRUE(handed);
            auto print = cattle::reviews::fertilityPrint(*list.session(), {.currentWhenEmpty = true},
                                                         goveda::reviewTables(), &*handed);
            report::TextRenderer text;
            report::ReportRequest request;
            EXPECT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
            printed = text.text();
        },
        [&] { return registry.call(QStringLiteral("PregledPlodnosti"), ui::RequestCode::None, caller, nullptr); });
    for (const char *name : {"OdrediPeriod", "IspisPlodnosti"})
        registry.remove(QString::fromLatin1(name));
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->from, from);
    EXPECT_EQ(handed->to, to);
    EXPECT_TRUE(printed.contains(QStringLiteral("od 01.10.2024 do 30.09.2025"))) << printed.toStdString();
}

// The percentages are written after the counts: a write the engine refuses
// is told in Serbian, with what it left wrong and what to do, then the
// engine's words; the counts stay listed.
TEST_P(GovedaFertilityTest, UnwrittenPercentagesAreToldInSerbian)
{
    if (std::string(GetParam()) != "sqlite")
        GTEST_SKIP() << "the refusal is a trigger of the embedded engine";
    ui::ErrorManager errors;
    ui::AppState state;
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.remove(QStringLiteral("OdrediPeriod"));
    // The work table is made here, under the review's name, for the engine
    // to refuse the percentages' write.
    bool refused = false;
    registry.add(QStringLiteral("OdrediPeriod"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     const data::TableDef &godobr = *call.session->dictionary().table("GODOBR");
                     // The name is set before the table is opened, so that the trigger is laid on
                     // the table the review will write to. It must be the caller's session, since
                     // a temporary trigger belongs to one connection.
                     call.session->setName(data::NameVar{godobr.nameVariable}, QStringLiteral("#tmp_go_plodnost"));
                     if (!call.session->access<goveda::GODOBR>().open())
                         return ui::ResponseCode::Cancelled;
                     QString work = call.session->access<goveda::GODOBR>().sqlName();
                     // Keeps what follows the last dot: temp.t becomes t. Without a dot the search
                     // gives -1, the start is 0 and the name stays whole.
                     work = work.mid(work.lastIndexOf(QLatin1Char('.')) + 1);
                     // The trigger fires on an update that names this percentage column, so the
                     // inserted counts pass. ABORT undoes the refused statement and leaves the
                     // work of earlier statements in place.
                     refused = bool(call.session->connection().exec(
                         QStringLiteral("CREATE TEMP TRIGGER refuse_percent BEFORE UPDATE OF POBACILOPROC ON %1"
                                        " BEGIN SELECT RAISE(ABORT, 'percentages refused'); END")
                             .arg(work)));
                     return ui::ResponseCode::Completed;
                 });
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    ui::MessageRecorder messages;
    // No row count can be -1, so the value tells a window that never opened from an empty list.
    int listed = -1;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledPlodnosti"), [&](ui::ListWindow &list) { listed = list.list()->rowCount(); },
        [&] { return registry.call(QStringLiteral("PregledPlodnosti"), ui::RequestCode::None, caller, nullptr); });
    registry.remove(QStringLiteral("OdrediPeriod"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(listed, 2);
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages().front().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Procenti pregleda plodnosti nisu izračunati"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("percentages refused"))) << told.toStdString();
}

// The list's columns in their order with their pictures and groups; its
// headings sort the rows, and the chosen tab is kept.
TEST_P(GovedaFertilityTest, TheListShowsItsColumnsAndSortsByAHeading)
{
    ui::ErrorManager errors;
    ui::AppState state;
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.remove(QStringLiteral("OdrediPeriod"));
    registry.add(QStringLiteral("OdrediPeriod"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    // The checks run inside the window's function; without this flag the test would pass if the
    // window did not open.
    bool opened = false;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledPlodnosti"),
        [&](ui::ListWindow &list) {
            opened = true;
            const ui::ListDeclaration &d = list.declaration();
            QStringList shown;
            // A grouped column reads as group/header picture, such as "Proizvedeno teladi/M @n7",
            // and one without a group as "RASA @s25". Joined into one text, a missing, moved or
            // changed column shows up in a single comparison.
            for (const ui::ListColumn &c : d.columns)
                shown << (c.group.isEmpty() ? QString() : c.group + u'/') + c.header + u' ' + c.picture;
            EXPECT_EQ(shown.join(u'|'),
                      QStringLiteral("RASA @s25|Sl. @n02|Poc. stanje @n-14|Prvotelke @n-14|Ulaz @n-14|Broj krava @n7|"
                                     "Proizvedeno teladi/M @n7|Proizvedeno teladi/Z @n7|Proizvedeno teladi/Ukupno @n7|"
                                     "% d. teladi @n6.2|Pobacilo krava/br @n7|Pobacilo krava/% @n6.2|"
                                     "Oteljeno mrtve teladi/br @n7|Oteljeno mrtve teladi/% @n6.2|"
                                     "Otelilo krava/Dvojke @n7|Otelilo krava/Trojke @n7|2 telenja @n7|"
                                     "Oteljeno krava/br @n7|Oteljeno krava/% @n6.2|"
                                     "Nije se otelilo/br @n7|Nije se otelilo/% @n6.2"));
            QStringList tabs;
            for (const ui::ListSortOrder &o : d.orders)
                tabs << o.tab;
            EXPECT_EQ(tabs, (QStringList{"&1) Rasa", "&2) Služba"}));
            EXPECT_TRUE(d.storeSortOrder);
            EXPECT_TRUE(d.headerSorting);
            // The first tab lists by breed.
            ASSERT_EQ(list.list()->rowCount(), 2);
            // The first text of a row is the breed, the first column; it is trimmed so that
            // padding does not matter.
            EXPECT_EQ(list.list()->row(0)->texts.value(0).trimmed(), QStringLiteral("ANGUS"));
        },
        [&] { return registry.call(QStringLiteral("PregledPlodnosti"), ui::RequestCode::None, caller, nullptr); });
    registry.remove(QStringLiteral("OdrediPeriod"));
    EXPECT_TRUE(opened);
}
