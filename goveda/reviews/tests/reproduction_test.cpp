// The reproduction review on Goveda's tables: one row per cow of the service
// and breed ("HF" takes "RHF" along) with her calving interval, days to the
// first insemination after the last calving and the service period, against a
// hand count; the print numbers the rows.

#include "reviewcalls.h"
#include "windowdriver.h"
#include "programprocedures.h"

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/reviews/reviewprocedures.h"
#include "families/cattle/reproductionreviews/reviewworktables.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/SPERIOD.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/reproductionreviews/reproductionwindows.h"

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
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "reportgolden.h"

namespace {

namespace rv = common::reviews;

// A test starts with two places and their owners and adds its own cows through the helpers. Days
// go in as offsets from base, so a test reads in plain numbers such as 380 or 461.
class GovedaReproductionTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that method, so without this
        // check the inserts below would still run on a session that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Place, office and owner go in step: office 1 has place P1 and owner 01, office 2 has P2
        // and 02. A cow's service therefore follows from her owner, through the owner's place.
        for (const auto &[place, office] : {std::pair{"P1", 1}, std::pair{"P2", 2}}) {
            datatest::insertRow<goveda::MESTA>(*session, [&](goveda::MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(place);
                m.NAZIV = QStringLiteral("Mesto");
                m.SH_SLUZBE = qint16(office);
            });
            datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
                v.SH_VLASNIKA = QStringLiteral("0%1").arg(office);
                v.IME = QStringLiteral("Vlasnik %1").arg(office);
                v.SH_MESTA = QString::fromLatin1(place);
            });
        }
    }

    // Only owners 01 and 02 exist, so another code would leave the cow without a place and a
    // service. CS4 takes the last four characters of the identifier: RS0001 gives 0001.
    void cow(const char *id, const char *breed, const char *owner)
    {
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = QString::fromLatin1(id);
            g.CS4 = QString::fromLatin1(id).right(4);
            g.RASA = QString::fromLatin1(breed);
            g.SH_VLASNIKA = QString::fromLatin1(owner);
        });
    }
    // The parity is given by hand and not counted from the earlier rows, so a test has to keep it
    // in step with the order of the calvings it adds.
    void calving(const char *id, int day, int parity)
    {
        datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            p.IDG = QString::fromLatin1(id);
            p.DATUM_T = base + day;
            p.PARITET = qint16(parity);
            // The counter goes up before it is used: the first calving of a test gets R1, the next
            // R2, so no two rows share a RECID, whichever cows they belong to.
            p.RECID = QStringLiteral("R%1").arg(++events);
        });
    }
    // The finding is "+", "-" or blank; the hand count below ends the service period only at a
    // "+".
    void insemination(const char *id, int day, const char *bull, const char *finding)
    {
        datatest::insertRow<goveda::Osemen>(*session, [&](goveda::Osemen &o) {
            o.IDG = QString::fromLatin1(id);
            o.DATUM_O = base + day;
            o.BIK_OS = QString::fromLatin1(bull);
            o.NALAZ = QString::fromLatin1(finding);
        });
    }

    int events = 0;
    // Rows are stored as base plus an offset and the queries subtract base again, so the expected
    // values do not depend on where the day numbers begin.
    const qint32 base = core::dayNumber(2024, 1, 1);
};

} // namespace

// Each TEST_P of this fixture runs once for every engine in HB_ENGINES, the ones further down
// included.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaReproductionTest, HB_ENGINES);

// Five cows go in and two must come out: the other three each miss by one condition alone, the
// breed, the service or the day, so a lost condition shows as one extra row.
TEST_P(GovedaReproductionTest, IntervalsPerCowEqualTheHandCount)
{
    cow("RS0001", "HF", "01");     // two calvings 380 days apart; inseminated 60 and 81 (+) days after
    calving("RS0001", 0, 1);
    calving("RS0001", 380, 2);
    insemination("RS0001", 440, "B2", "-");
    insemination("RS0001", 461, "B3", "+");
    cow("RS0002", "RHF", "01");    // one calving; one insemination without a finding: the period runs to the day
    calving("RS0002", 100, 1);
    insemination("RS0002", 150, "B1", "");
    cow("RS0003", "ANGUS", "01");  // another breed
    calving("RS0003", 100, 1);
    cow("RS0004", "HF", "02");     // another service
    calving("RS0004", 100, 1);
    cow("RS0005", "HF", "01");     // calved after the day
    calving("RS0005", 600, 1);
    // The work table has to open before the statements below fill and read it; ASSERT ends the
    // test here, as nothing after it could hold.
    ASSERT_TRUE(session->access<goveda::SPERIOD>().open());
    // The day of the review lies after both calvings of RS0001 and before the calving of RS0005 at
    // 600.
    const qint32 day = base + 500;
    // The braces hold the day, the office and the breed. An empty result from runEach is what the
    // test takes for success.
    EXPECT_TRUE(rv::runEach(*session, cattle::reviews::reproductionStatus(QStringLiteral("SPERIOD"), {day, 1, QStringLiteral("HF")}, goveda::reviewTables())).isEmpty());
    // RS0001 shows calvings at 380 and 0, 380 days apart, inseminations at 440 (60 days) and 461
    // (81 days), and B2, the bull of the first. RS0002 has no earlier calving and no positive
    // finding: those dates are 0, so they read as minus base, and her period is 500 - 100 = 400
    // days.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, DATUMT - :b, TEL, DATUMI - :b, UKTEL, DATUMO - :b, OSEM, UKZIV, DATUMSP - :b,"
                                  " UKMRT, HBOSEM FROM {SPERIOD} ORDER BY IDG"),
                   {{QStringLiteral("b"), base}}),
              (QStringList{QStringLiteral("RS0001|380|2|0|380|440|2|60|461|81|B2"),
                           QStringLiteral("RS0002|100|1|%1|0|150|1|50|%1|400|B1").arg(-base)}))
        << rows(QStringLiteral("SELECT IDG, UKMRT, DATUMO - :b FROM {SPERIOD}"), {{QStringLiteral("b"), base}}).join(u';').toStdString();

    ui::AppState state;
    state.setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Sombor"));
    // With the clock held still for the rest of the test, whatever the print takes from it is the
    // same on each run and can be compared with a stored file.
    core::FixedClock clock(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    core::ClockOverride useClock(clock);
    // The print reads the SPERIOD rows built above, so it has to come after them and on the same
    // session.
    auto print = cattle::reviews::reproductionPrint(*session, goveda::reviewTables(), nullptr, goveda::reproductionReviewLook());
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
    const QString out = text.text();
    EXPECT_TRUE(out.contains(QStringLiteral("PREGLED REPRODUKTIVNOG STANJA GOVEDA U KONTROLISANIM ZAPATIMA")));
    // The row number is given by the print and is not stored: RS0002 is second in the order and
    // gets 2.
    EXPECT_TRUE(out.contains(QStringLiteral("| 2 | RS0002"))) << out.toStdString();
    // The two checks above point to a likely cause quickly; this one compares the whole text, so a
    // change of layout fails here too.
    report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/reproduction.txt"));
}

// With no breed chosen yet the review opens on the breed the period dialog
// offers first ("ANGUS"), not on the dairy cows' "HF"; a breed chosen before stays.
TEST_P(GovedaReproductionTest, TheReviewOpensOnTheDialogsBreedWhenNoneIsChosen)
{
    ui::ErrorManager errors;
    ui::AppState state;
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    // The caller and the windows it opens share one session, so the unique pointer gives up its
    // ownership to a shared one before anything is called.
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    QString offered;
    // The review procedures are registered first and the dialog's entry is replaced afterwards, so
    // that the review reaches the test's own dialog under the same name.
    registry.remove(QStringLiteral("UnosPeriodaIns"));
    registry.add(QStringLiteral("UnosPeriodaIns"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     // The dialog notes the breed it finds in the shared period, then cancels, so
                     // the review stops before it builds any rows.
                     offered = ui::AppState::instance().period().breed;
                     return ui::ResponseCode::Cancelled;
                 });
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    // The first round has no breed and must offer ANGUS; the second has SIMENTALAC and must keep
    // it.
    for (const QString &chosen : {QString(), QStringLiteral("SIMENTALAC")}) {
        // The period is copied, changed and set back whole, so only the breed differs from what
        // the program held.
        ui::Period p = state.period();
        p.breed = chosen;
        state.setPeriod(p);
        // Cleared on each round, so a dialog that was not called leaves an empty breed and fails,
        // and does not pass on the value of the round before.
        offered.clear();
        EXPECT_EQ(registry.call(QStringLiteral("PregledReprod"), ui::RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Cancelled);
        EXPECT_EQ(offered, chosen.isEmpty() ? QStringLiteral("ANGUS") : chosen) << chosen.toStdString();
    }
    // The entry holds references to locals of this test, so it must leave the program's registry
    // before they go out of scope.
    registry.remove(QStringLiteral("UnosPeriodaIns"));
}

// Another window may move the shared period while the review is open: the
// count's "na dan" and the print keep the day and breed the rows were built for.
TEST_P(GovedaReproductionTest, TheWindowKeepsItsDayAndBreedForThePrint)
{
    // One cow of the breed, calved before the day of the review, so the count must be 1.
    cow("RS0001", "ANGUS", "01");
    calving("RS0001", 100, 1);
    ui::ErrorManager errors;
    ui::AppState state;
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    for (const char *name : {"UnosPeriodaIns", "IspisReprod"})
        registry.remove(QString::fromLatin1(name));
    // 200 days after 1 January 2024 is 19 July 2024, as 2024 is a leap year; the label checked
    // below shows this date.
    const qint32 day = base + 200;
    // This dialog answers as a user would who enters the day, the breed and the office and
    // confirms.
    registry.add(QStringLiteral("UnosPeriodaIns"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ui::Period p = ui::AppState::instance().period();
                     p.to = day;
                     p.breed = QStringLiteral("ANGUS");
                     p.regionalOffice = QStringLiteral("1");
                     ui::AppState::instance().setPeriod(p);
                     return ui::ResponseCode::Completed;
                 });
    // It stays empty until the report is called, which tells a print that never ran from one that
    // was handed the wrong period.
    std::optional<ui::Period> handed;
    goveda_reviews_test::keepHandedPeriod(registry, QStringLiteral("IspisReprod"), handed);
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    QString shown;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledReprod"),
        [&](ui::ListWindow &list) {
            // The shared period moves 30 days on and to a breed that has no cow here. A window
            // that read it again would count 0 on 18.08.2024.
            ui::Period other = ui::AppState::instance().period();
            other.to = day + 30;
            other.breed = QStringLiteral("HEREFORD");
            ui::AppState::instance().setPeriod(other);
            // The refresh comes after the move, so the label is read from a list that had its
            // chance to pick up the wrong period.
            list.list()->refresh();
            shown = list.widget()->window()->findChild<QLabel *>(QStringLiteral("count"))->text();
            list.button(QStringLiteral("print"))->click();
        },
        [&] { return registry.call(QStringLiteral("PregledReprod"), ui::RequestCode::None, caller, nullptr); });
    for (const char *name : {"UnosPeriodaIns", "IspisReprod"})
        registry.remove(QString::fromLatin1(name));
    // The old day and the one ANGUS cow show that the count did not follow the shared period.
    EXPECT_EQ(shown, QStringLiteral("Ukupno grla:      1   na dan 19.07.2024")) << shown.toStdString();
    // ASSERT and not EXPECT, since the lines below dereference the optional.
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->to, day);
    EXPECT_EQ(handed->breed, QStringLiteral("ANGUS"));
}

namespace {

// Goveda's whole identifier (14 characters) on screen and in print; a click
// on a heading sorts; the query asks the way of culling after "DATUM I", and
// "SP" before "SIFRA ASISTENTA".
TEST_P(GovedaReproductionTest, TheWholeIdentifierHeadingSortsAndTheCullingWay)
{
    // The two identifiers differ in length, 14 characters against 6, so a column cut to a shorter
    // width would lose the end of the first.
    cow("RS123456789012", "ANGUS", "01");
    calving("RS123456789012", 100, 1);
    cow("RS0002", "ANGUS", "01");
    calving("RS0002", 50, 1);
    ui::ErrorManager errors;
    ui::AppState state;
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.remove(QStringLiteral("UnosPeriodaIns"));
    registry.add(QStringLiteral("UnosPeriodaIns"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ui::Period p = ui::AppState::instance().period();
                     p.to = base + 200;
                     p.breed = QStringLiteral("ANGUS");
                     p.regionalOffice = QStringLiteral("1");
                     ui::AppState::instance().setPeriod(p);
                     return ui::ResponseCode::Completed;
                 });
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    // The checks sit in a callback; without this flag a window that never opened would let the
    // test pass with none of them run.
    bool opened = false;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledReprod"),
        [&](ui::ListWindow &list) {
            opened = true;
            // In the callback an ASSERT leaves only the callback, and the registry is still put in
            // order after it.
            ASSERT_EQ(list.list()->rowCount(), 2);
            QStringList shown;
            // The identifier is the second text of a row, index 1; it is trimmed, so padding does
            // not matter to the comparison.
            for (int i = 0; i < list.list()->rowCount(); ++i)
                shown << list.list()->row(i)->texts.value(1).trimmed();
            EXPECT_TRUE(shown.contains(QStringLiteral("RS123456789012"))) << shown.join(u'|').toStdString();
            EXPECT_TRUE(list.declaration().headerSorting);
            QStringList titles;
            for (const ui::QueryField &f : list.declaration().queryFields)
                titles << f.title;
            // The order matters as well as the titles: the checks below reach their fields by
            // position, IDG at 2, IDM at 3 and RAZLOG at 10.
            EXPECT_EQ(titles, (QStringList{"DATUM T", "DATUM R", "IDG", "IDM", "HB OTAC", "SH VLASNIKA", "SH MESTA",
                                           "RASA", "SH SLUZBE", "DATUM I", "RAZLOG", "DATUM O", "DATUM POSL. O.",
                                           "RBR", "SP", "SIFRA ASISTENTA"}));
            EXPECT_EQ(list.declaration().queryFields.value(10).field, QStringLiteral("UPPER(SPE:NACINIZLUCENJA)"));
            // The identifiers compare in capitals, as typed in small letters too.
            EXPECT_EQ(list.declaration().queryFields.value(2).field, QStringLiteral("UPPER(SPE:IDG)"));
            EXPECT_EQ(list.declaration().queryFields.value(3).field, QStringLiteral("UPPER(SPE:IDM)"));
            // The print of the same rows.
            auto print = cattle::reviews::reproductionPrint(*list.session(), goveda::reviewTables(), nullptr,
                                                            goveda::reproductionReviewLook());
            report::TextRenderer text;
            report::ReportRequest request;
            ASSERT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
            EXPECT_TRUE(text.text().contains(QStringLiteral("RS123456789012"))) << text.text().toStdString();
        },
        [&] { return registry.call(QStringLiteral("PregledReprod"), ui::RequestCode::None, caller, nullptr); });
    registry.remove(QStringLiteral("UnosPeriodaIns"));
    // This comes after the call has returned, when the callback has had its chance to set the
    // flag.
    EXPECT_TRUE(opened);
}

} // namespace
