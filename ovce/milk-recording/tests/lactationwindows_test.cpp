// A ewe's lactations and test days: the test-day sheet and the lactations
// print as text, the recomputation when a test-day list closes (the working
// year only, found by the ewe's ID after an owner change), the lactation
// form's closing, and the test-day form's day milk and its own bar code; how
// a lactation is written, and told when it is not, are the cases of
// families/flock/tests/milkrecording/flocklactationwritecases.h.

#include "milkwindowfixture.h"

#include "families/flock/tests/milkrecording/flocklactationwritecases.h"
#include "families/flock/tests/milkrecording/flockmilkselect.h"
#include "families/flock/tests/milkrecording/flockmilkwindowscases.h"
#include "families/flock/tests/milkrecording/flockprocesswatch.h"

#include "ovce/milk-recording/milkrecording_p.h"

#include "families/flock/lactationlists/seasonwindows.h"
#include "common/frame/workingyear.h"
#include "checkedpages.h"
#include "reportgolden.h"

#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/toolbardispatcher.h"

#include <QtCore/QDateTime>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_milk_test;
using LactTables = ovce::Internal::LactationTables;

class OvceLactationWindows : public MilkWindowTest
{
protected:
    void SetUp() override
    {
        MilkWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"Odgajivačka organizacija"_s);
        state->setSetting(u"GODINA"_s, u"2024"_s);
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        core::Clock::setCurrent(clock.get());
    }

    void TearDown() override
    {
        core::Clock::setCurrent(nullptr);
        MilkWindowTest::TearDown();
    }

    // A test day with its owner, tattoo and per cents.
    void day(const char *barcode, const char *acs, const char *owner, qint32 on, double evening, double morning,
             int year = 2024)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::KMLEKO>(*session, [&](ovce::KMLEKO &k) {
            k.BCODE = QString::fromLatin1(barcode);
            k.ID = QString::fromLatin1(acs);
            k.SH_VLASNIKA = QString::fromLatin1(owner);
            k.TETOVIR = u"E1"_s;
            k.GODINA = qint16(year);
            k.DATUM = on;
            k.VECE = evening;
            k.JUTRO = morning;
            k.SVEGA = evening + morning;
            k.MM_PROC = 5.0;
            k.PROT_PROC = 4.0;
        }));
    }

    // Loads the lactation and its ewe into the windows' buffers.
    void select(const char *acs, int year, int number)
    {
        flockmilktest::selectLactation<ovce::KPROIZ, ovce::Ovce>(*windows, acs, year, number);
    }

    std::unique_ptr<core::FixedClock> clock;
};

TEST_P(OvceLactationWindows, TheTestDaySheetCountsEachPeriodAndClosesWithTheLactationsTotals)
{
    const qint32 l = ovce_milk_test::day(2024, 1, 20);   // E1's lambing
    day("T1", "RS0000000001", "0001", l + 20, 1.0, 2.0);
    day("T2", "RS0000000001", "0001", l + 50, 1.0, 1.0);
    day("T3", "RS0000000001", "0001", l + 80, 0.5, 0.5);
    lactation("RS0000000001", 2024, 1, "A");
    select("RS0000000001", 2024, 1);
    flock::lactation::SeasonSheet sheet;
    ASSERT_TRUE(flock::lactation::seasonSheetOf<LactTables>(*windows, &sheet, {}));
    ASSERT_EQ(sheet.lines.size(), 3);
    // Control periods 60, 60, 30 kg; since lambing 60, 100, 80 kg; the lactation 165 kg.
    EXPECT_DOUBLE_EQ(sheet.lines[0].milk, 60);
    EXPECT_DOUBLE_EQ(sheet.lines[1].milk, 60);
    EXPECT_DOUBLE_EQ(sheet.lines[2].milk, 30);
    EXPECT_DOUBLE_EQ(sheet.lines[1].milkX, 100);
    EXPECT_DOUBLE_EQ(sheet.totals.milk, 165);
    EXPECT_NEAR(sheet.totals.proteinKg, 6.6, 1e-9);
    EXPECT_NEAR(sheet.totals.fatKg, 8.25, 1e-9);
    auto print = flock::lactation::seasonSheetPrint<LactTables>(*windows, {});
    report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/testdaysheet.txt"));
    // The sheet writes nothing.
    EXPECT_EQ(column(u"SELECT MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"0"_s});
}

TEST_P(OvceLactationWindows, ASheetBeforeTheLatestLambingSaysSoAndIsEmpty)
{
    day("T1", "RS0000000001", "0001", ovce_milk_test::day(2024, 1, 10), 1.0, 1.0);
    lactation("RS0000000001", 2024, 1, "A");
    select("RS0000000001", 2024, 1);
    QStringList told;
    flock::lactation::SeasonSheet sheet;
    ASSERT_TRUE(flock::lactation::seasonSheetOf<LactTables>(*windows, &sheet, [&](const QString &t, bool) { told << t; }));
    EXPECT_TRUE(sheet.lines.isEmpty());
    EXPECT_EQ(told, QStringList{u"Datum početka laktacije nije dobar! (Proverite datum jarenja)"_s});
}

TEST_P(OvceLactationWindows, ClosingTheTestDaysRecomputesTheWorkingYearsLactationByTheEwesId)
{
    const qint32 l = ovce_milk_test::day(2024, 1, 20);
    // Last year's lactation with its test day, this year's with one test day
    // booked under the former owner: the ewe now stands under 0002.
    day("T0", "RS0000000001", "0001", ovce_milk_test::day(2023, 5, 1), 1.0, 1.0, 2023);
    day("T1", "RS0000000001", "0001", l + 30, 1.0, 1.0);
    lactation("RS0000000001", 2023, 1, "Z");
    lactation("RS0000000001", 2024, 2, "A");
    data::Statement move(*session, u"UPDATE {Ovce} SET SH_VLASNIKA = '0002' WHERE ACS = 'RS0000000001'"_s);
    ASSERT_TRUE(move.exec());
    flockmilktest::ProcessWatch watch(*messages);
    for (const int year : {2023, 2024}) {
        select("RS0000000001", year, year == 2023 ? 1 : 2);
        callWindow<ui::ListWindow>(u"BrowseKMLEKO"_s, RequestCode::None, [&](ui::ListWindow &list) {
            EXPECT_EQ(list.list()->rowCount(), 1);
            // The print keeps its letter over the insert the keys reach.
            EXPECT_EQ(list.button(u"print"_s)->text(), u"&ISPIS"_s);
        });
    }
    EXPECT_EQ(column(u"SELECT GODINA, DUZINA_LAK, MLEKA_KG, MM_PROC, PROT_PROC FROM {KPROIZ} ORDER BY GODINA"_s),
              (QStringList{u"2023|0|0|0|0"_s, u"2024|30|60|5|4"_s}));
    // Last year's test day lies before the latest lambing: the user is told,
    // over the progress window, and nothing is written.
    EXPECT_EQ(shownMessages(), QStringList{u"Datum početka laktacije nije dobar! (Proverite datum jarenja)"_s});
    EXPECT_EQ(watch.shown,
              (QStringList{u"UPIS LAKTACIJE...|3|100% Completed|Datum početka laktacije nije dobar! (Proverite datum jarenja)"_s,
                           u"UPIS LAKTACIJE...|3|100% Completed"_s}));

    // A frozen remark keeps the row; the read-only view recomputes too.
    data::Statement freeze(*session, u"UPDATE {KPROIZ} SET PRIMEDBA = 'z', MLEKA_KG = 1 WHERE GODINA = 2024"_s);
    ASSERT_TRUE(freeze.exec());
    select("RS0000000001", 2024, 2);
    callWindow<ui::ListWindow>(u"VidiKMLEKO"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled() && list.list()->rowCount() == 0);
    });
    EXPECT_EQ(column(u"SELECT MLEKA_KG FROM {KPROIZ} WHERE GODINA = 2024"_s), QStringList{u"1"_s});
    EXPECT_DOUBLE_EQ(windows->record<ovce::KPROIZ>().MLEKA_KG, 60);   // the buffer holds the figures
}

// The test days recompute only the working year's lactation: in a year that is
// no year it is told, with the row to mend, and no lactation is written.
TEST_P(OvceLactationWindows, InAWorkingYearThatIsNoneNoLactationIsWritten)
{
    day("T1", "RS0000000001", "0001", ovce_milk_test::day(2024, 1, 20) + 30, 1.0, 1.0);
    lactation("RS0000000001", 2024, 2, "A");
    for (const char *setting : {"", "2O25"}) {
        SCOPED_TRACE(setting);
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        answerMessages();
        select("RS0000000001", 2024, 2);
        callWindow<ui::ListWindow>(u"BrowseKMLEKO"_s, RequestCode::None, {});
        EXPECT_EQ(shownWithCaptions(),
                  QStringList{u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromLatin1(setting))});
        EXPECT_EQ(column(u"SELECT GODINA, MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"2024|0"_s});
    }
}

TEST_P(OvceLactationWindows, WithoutALambingTheRecomputationSaysSoAndWritesNothing)
{
    day("T1", "RS0000000003", "0002", ovce_milk_test::day(2024, 3, 1), 1.0, 1.0);
    lactation("RS0000000003", 2024, 1, "A");
    select("RS0000000003", 2024, 1);
    flockmilktest::ProcessWatch watch(*messages);
    callWindow<ui::ListWindow>(u"BrowseKMLEKO"_s, RequestCode::None, {});
    EXPECT_EQ(shownMessages(), QStringList{u"Nema podataka o datumu jarenja!"_s});
    // The progress window stops at its second step, the births read, and says so over it.
    EXPECT_EQ(watch.shown, QStringList{u"UPIS LAKTACIJE...|2|66% Completed|Nema podataka o datumu jarenja!"_s});
    EXPECT_EQ(column(u"SELECT MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"0"_s});
}

TEST_P(OvceLactationWindows, ClosingALactationInTheFormComputesItButARemarkAloneDoesNot)
{
    const qint32 l = ovce_milk_test::day(2024, 1, 20);
    day("T1", "RS0000000001", "0001", l + 20, 1.0, 2.0);
    day("T2", "RS0000000001", "0001", l + 50, 1.0, 1.0);
    lactation("RS0000000001", 2024, 1, "A");
    const auto change = [&](const QString &status, const QString &remark) {
        select("RS0000000001", 2024, 1);
        callWindow<ui::FormWindow>(u"UpdateKPROIZ"_s, RequestCode::Change, [&](ui::FormWindow &form) {
            ui::FormField *r = form.field(ovce::KPROIZ::F::PRIMEDBA.index);
            r->typeText(remark);
            (void)r->accept();
            form.field(ovce::KPROIZ::F::STATUSL.index)->setEditValue(status);
            form.pressOk();
        });
    };
    change(u"A"_s, u"prva"_s);   // open stays open: nothing computed
    EXPECT_EQ(column(u"SELECT STATUSL, PRIMEDBA, DATUMZ, MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"A|prva|0|0"_s});
    change(u"Z"_s, u"prva"_s);   // A to Z: computed (20 x 3 + 30 x 2), closed on the last test day
    EXPECT_EQ(column(u"SELECT STATUSL, DATUMZ, MLEKA_KG FROM {KPROIZ}"_s),
              QStringList{u"Z|%1|120"_s.arg(l + 50)});
    data::Statement reset(*session, u"UPDATE {KPROIZ} SET MLEKA_KG = 7"_s);
    ASSERT_TRUE(reset.exec());
    change(u"Z"_s, u"druga"_s);  // a closed one's remark: nothing computed
    EXPECT_EQ(column(u"SELECT PRIMEDBA, MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"druga|7"_s});
}

// Test days that cannot be read when the form closes a lactation: the row is
// stored closed, and the user is told that it was not computed, with the
// engine's words, in place of a silent closing with the old figures.
TEST_P(OvceLactationWindows, ALactationClosedWhileItsTestDaysCannotBeReadIsToldNotComputed)
{
    const qint32 l = ovce_milk_test::day(2024, 1, 20);
    day("T1", "RS0000000001", "0001", l + 20, 1.0, 2.0);
    lactation("RS0000000001", 2024, 1, "A");
    tableAway(ovce::KMLEKO::def(), true);
    select("RS0000000001", 2024, 1);
    callWindow<ui::FormWindow>(u"UpdateKPROIZ"_s, RequestCode::Change, [&](ui::FormWindow &form) {
        form.field(ovce::KPROIZ::F::STATUSL.index)->setEditValue(u"Z"_s);
        form.pressOk();
    });
    tableAway(ovce::KMLEKO::def(), false);
    ASSERT_EQ(shownMessages().size(), 1) << shownMessages().join(u'|').toStdString();
    EXPECT_TRUE(shownMessages().front().startsWith(
        u"Laktacija je upisana kao zaključena, ali nije izračunata: kontrole ili jarenja grla nisu pročitani. Vratite "
        "laktaciji status „A“ i zaključite je ponovo; ako se greška ponovi, javite je podršci.\n"_s))
        << shownMessages().front().toStdString();
    EXPECT_FALSE(shownMessages().front().section(u'\n', 1).trimmed().isEmpty());
    EXPECT_EQ(column(u"SELECT STATUSL, MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"Z|0"_s});
}

struct LactationWrite
{
    using Lactation = ovce::KPROIZ;
    using Animal = ovce::Ovce;
    using Owner = ovce::VLASNICI;
    using Birth = ovce::PJAG;
    using TestDay = ovce::KMLEKO;
    using LactationTables = LactTables;
    static flock::FlockMilkRuns &runs() { return ovce::milkRuns(); }
};

FLOCK_LACTATION_WRITE_CASES(OvceLactationWindows, LactationWrite);

struct TestDayCase
{
    using TestDays = ovce::KMLEKO;
    static inline const QString tattoo = u"E1"_s;
    static inline const QString morning = u"0.80"_s;
    static inline const QString shownTotal = u"2.00"_s;
    static inline const QString storedTotal = u"2"_s;
    static constexpr bool formHelpShown = false;   // the forms' "&Help" is hidden
};

FLOCK_MILK_TEST_DAY_CASE(OvceLactationWindows, TestDayCase)

FLOCK_MILK_FORMS_HELP_CASE(OvceLactationWindows, TestDayCase)

TEST_P(OvceLactationWindows, TheLactationsOfATattooPrintWithTheirSumsAndAveragesUnderTheEwesOwner)
{
    for (const int year : {2023, 2024}) {
        ASSERT_TRUE(datatest::insertRow<ovce::KPROIZ>(*session, [&](ovce::KPROIZ &k) {
            k.ID = u"RS0000000001"_s;
            k.SH_VLASNIKA = u"0001"_s;
            k.TETOVIR = u"E1"_s;
            k.GODINA = qint16(year);
            k.RBLAKT = qint16(year - 2022);
            k.DUZINA_LAK = qint16(year == 2023 ? 100 : 200);
            k.MLEKA_KG = year == 2023 ? 100 : 300;
            k.PROTKG = year == 2023 ? 4 : 12;
            k.MMKG = year == 2023 ? 5 : 18;
            k.PROT_PROC = 4;
            k.MM_PROC = year == 2023 ? 5 : 6;
            k.STATUSL = u"Z"_s;
        }));
    }
    select("RS0000000001", 2024, 2);
    windows->record<ovce::VLASNICI>().IME = u"stari vlasnik"_s;   // a stale owner buffer is not printed
    auto print = flock::lactation::seasonLactationsPrint<LactTables>(*windows);
    report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/lactations.txt"));
    // The PDF carries the application name, and the subject and program name.
    const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->creator, u"Ovce"_s);
    EXPECT_EQ(info->subject, u"IspisMlekAOVCE"_s);
    EXPECT_EQ(info->producer, u"IspisMlekAOVCE"_s);
}

// The test days and the lactations of a ewe show their own buttons and
// "&Close" alone: View, Insert, Change and Delete stand hidden, and the keys
// and the frame's toolbar reach the form all the same.
TEST_P(OvceLactationWindows, TheTestDayAndLactationListsShowTheirOwnButtonsAndTheKeysReachTheForm)
{
    day("T1", "RS0000000001", "0001", ovce_milk_test::day(2024, 2, 20), 1.0, 1.0);
    lactation("RS0000000001", 2024, 1, "A");
    select("RS0000000001", 2024, 1);
    const auto shown = [](ui::ListWindow &w) {
        QStringList out;
        QWidget *top = w.widget();
        for (QWidget *x = top->nextInFocusChain(); x && x != top; x = x->nextInFocusChain())
            if (auto *b = qobject_cast<QPushButton *>(x); b && top->isAncestorOf(b) && b->isVisibleTo(top))
                out << b->text();
        return out;
    };
    const struct
    {
        const char *list, *form;
        QStringList buttons;
    } lists[] = {
        {"BrowseKMLEKO", "UpdateKMLEKO", {u"&ISPIS"_s, u"&Close"_s}},
        {"BrowseKPROIZ", "UpdateKPROIZ", {u"&ISPIS"_s, u"&KONTROLE"_s, u"&Close"_s}},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list);
        QList<RequestCode> asked;
        registry.remove(QString::fromLatin1(l.form));
        registry.add({QString::fromLatin1(l.form), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                      [&](const ui::ProcedureCall &call) {
                          asked << call.request;
                          return ResponseCode::Cancelled;
                      }});
        callWindow<ui::ListWindow>(QString::fromLatin1(l.list), RequestCode::None, [&](ui::ListWindow &list) {
            ASSERT_EQ(list.list()->rowCount(), 1);
            EXPECT_EQ(shown(list), l.buttons);
            QApplication::setActiveWindow(list.window());
            list.list()->first();
            QTableView *table = list.list()->table();
            table->setFocus();
            QTest::keyClick(table, Qt::Key_Insert);
            QTest::keyClick(table, Qt::Key_Return);
            QTest::keyClick(table, Qt::Key_Delete);
            list.toolbar().dispatch(ui::ToolbarAction::Insert);
        });
        EXPECT_EQ(asked, (QList<RequestCode>{RequestCode::Insert, RequestCode::Change, RequestCode::Delete,
                                             RequestCode::Insert}));
    }
}

TEST_P(OvceLactationWindows, TheLactationListOfAEweWithoutLactationsDisablesItsButtons)
{
    windows->record<ovce::Ovce>().ACS = u"RS0000000002"_s;
    callWindow<ui::ListWindow>(u"BrowseKPROIZ"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->rowCount(), 0);
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
        EXPECT_FALSE(list.button(u"testDays"_s)->isEnabled());
        EXPECT_EQ(list.button(u"print"_s)->text(), u"&ISPIS"_s);
        EXPECT_LE(list.window()->window()->width(), 1366);
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceLactationWindows, HB_ENGINES);

} // namespace
