/*
 * Runs the reviews' menu procedures against a frame with an MDI area and checks the list windows,
 * texts and messages that come out of them. The fixture builds the herd and the frame, then puts
 * stubs in place of the message box and the period dialog, so a test runs without a user. List
 * procedures go through start, which calls the procedure and finds its window; procedures judged
 * by their response code are called directly. The stubs and the tests share the session, the
 * AppState period and the messages list, so what a stub changes in the period is what the
 * procedure goes on to read.
 */
#include "reviewwindowsfixture.h"
#include "platform/ui/tests/support/windowdriver.h"

#include "common/frame/workingyear.h"
#include "krave/registry/reviews/reviewprocedures.h"
#include "krave/registry/reviews/reviewwindows.h"
#include "krave_dict/tables/LECENJE.h"
#include "platform/data/tableaccess.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

using namespace krave::reviews;

namespace {

// The reviews' windows in a frame of their own, over the standard herd; every
// message box is answered "1" and recorded; the period dialog is a stub that
// chooses HF of organisation 1.
class ReviewWindowsTest : public reviewstest::HerdWindowsTest
{
protected:
    // The order counts: the herd comes first, then the managers, the stubs, the reviews' own
    // procedures and last the frame. HerdTest::SetUp is named outright, so no SetUp of the class
    // between runs here.
    void SetUp() override
    {
        HerdTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, not this one.
        // Without this check the windows would be opened over a herd that was not built.
        if (IsSkipped() || HasFatalFailure())
            return;
        openManagers();
        // The answer is given at once, so a procedure that shows a message goes on without waiting
        // for a click. The texts are kept in the order shown, so messages.value(0) is the first
        // one.
        ui::MessageBox::setResponder([this](const ui::MessageRequest &r) {
            messages << r.text;
            return 1;
        });
        registry.add(QStringLiteral("UnosPeriodaIns"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &) {
                         // The range is noted before the period is changed, so a test can see what
                         // the procedure itself offered. Both days are kept as offered; only the
                         // breed and the office are replaced, and the answer is that of a user who
                         // confirmed.
                         ui::Period p = state->period();
                         periodOffered = {p.from, p.to};
                         p.breed = QStringLiteral("HF");
                         p.regionalOffice = QStringLiteral("1");
                         state->setPeriod(p);
                         return ui::ResponseCode::Completed;
                     });
        krave::registerReviewProcedures(registry);
        openFrame();
    }
    void TearDown() override
    {
        // Goes the opposite way to SetUp: the windows are closed first, and only then is the herd
        // they show taken down.
        closeWindows();
        HerdTest::TearDown();
    }
    // Calls the procedure directly with the shared session and the frame, and gives back the list
    // window it left open. The procedure's response code is dropped. The result is null when there
    // is no subwindow or when the one found is not a list; a window left open by an earlier call
    // in the same test would be found as well.
    ui::ListWindow *start(ui::ResponseCode (*procedure)(const ui::ProcedureCall &), const QString &name)
    {
        ui::ProcedureCall c;
        c.name = name;
        c.session = shared;
        c.frame = frame.get();
        procedure(c);
        // Lets pending events run, so that the window is shown and its rows are filled before a
        // test looks at them.
        QApplication::processEvents();
        QMdiSubWindow *sub = frame->mdiArea()->activeSubWindow();
        // A subwindow may be open without being active, for example when the frame itself has no
        // focus. The subwindows are listed in the order of their creation, so the last is the
        // newest.
        if (!sub && !frame->mdiArea()->subWindowList().isEmpty())
            sub = frame->mdiArea()->subWindowList().last();
        return sub ? dynamic_cast<ui::ListWindow *>(ui::WindowController::of(sub->widget())) : nullptr;
    }

    QStringList messages;
    // The first and last day, as day numbers, that stood in the period when the period dialog was
    // asked. Stays 0 and 0 while the stub has not been called.
    QPair<qint32, qint32> periodOffered;
};

} // namespace

REVIEWS_ENGINES(ReviewWindowsTest);

TEST_P(ReviewWindowsTest, EveryMenuNameIsRegistered)
{
    // The names must match letter for letter. Each is a separate EXPECT that prints its name, so
    // one run shows every name that is absent.
    for (const char *name : {"PregledBrojnoStanje", "PregledBrojnoStanjeGaz", "SpisakIzlucenih", "PregledZdrStanja",
                             "SvePromene", "KorekcijaMesta", "ProveraIncesta", "UvozGrlaizOOO"})
        EXPECT_TRUE(registry.contains(QString::fromLatin1(name))) << name;
}

TEST_P(ReviewWindowsTest, CulledListShowsItsRowsAndTotals)
{
    ui::ListWindow *w = start(&culledList, QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    // The period offered begins on 1 October 2024 and ends on the day R, before the stub adds its
    // breed and office.
    EXPECT_EQ(periodOffered, qMakePair(core::dayNumber(2024, 10, 1), R));
    ASSERT_EQ(w->list()->rowCount(), 2);
    EXPECT_EQ(w->list()->row(0)->texts.value(1), QStringLiteral("RS0000000002"));
    // Numbers come out of their picture padded with blanks, hence trimmed here and simplified for
    // the totals.
    EXPECT_EQ(w->list()->row(0)->texts.value(4).trimmed(), QStringLiteral("2000"));
    QLabel *totals = w->widget()->findChild<QLabel *>(QStringLiteral("count"));
    ASSERT_TRUE(totals);
    // The mean is shown without a fraction: 2000 days for the first cow and 1201 for the second
    // make 3201, and half of that, 1600.5, reads 1600.
    EXPECT_EQ(totals->text().simplified(), QStringLiteral("Ukupno grla: 2 Prosek dana: 1600"));
    // A query leaves one cow; the totals follow it.
    ASSERT_TRUE(w->setQuery(QStringLiteral("SPE:IDG = 'RS0000000007'")));
    // The totals are read only after the pending events have run, since they follow the query.
    QApplication::processEvents();
    EXPECT_EQ(w->list()->rowCount(), 1);
    EXPECT_EQ(totals->text().simplified(), QStringLiteral("Ukupno grla: 1 Prosek dana: 1201"));
    EXPECT_TRUE(w->button(QStringLiteral("print"))->isEnabled());
}

TEST_P(ReviewWindowsTest, EmptyCulledListDisablesPrintAndExport)
{
    // The stub asks for the breed HF, so once every animal is SIM no culled cow can fit and the
    // list opens empty.
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {GRLA} SET RASA = 'SIM'")).exec());
    ui::ListWindow *w = start(&culledList, QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->list()->rowCount(), 0);
    EXPECT_FALSE(w->button(QStringLiteral("print"))->isEnabled());
    EXPECT_FALSE(w->button(QStringLiteral("export"))->isEnabled());
    // With no rows there is no mean to show: the count reads 0 and the place of the average stays
    // blank, not 0.
    EXPECT_EQ(w->widget()->findChild<QLabel *>(QStringLiteral("count"))->text().simplified(),
              QStringLiteral("Ukupno grla: 0 Prosek dana:"));
}

TEST_P(ReviewWindowsTest, AllEventsListsEveryEventRow)
{
    ui::ListWindow *w = start(&allEvents, QStringLiteral("SvePromene"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("PROMENE"));
    // Counts every event of the standard herd, so an event added to or taken from that herd
    // changes this number.
    EXPECT_EQ(w->list()->rowCount(), 12);
    EXPECT_EQ(w->list()->row(0)->texts.value(0), QStringLiteral("RS0000000001"));
}

TEST_P(ReviewWindowsTest, HerdCountListRecomputesTheTotalAfterAnEdit)
{
    ui::ListWindow *w = start(&herdCountByOffice, QStringLiteral("PregledBrojnoStanje"));
    ASSERT_TRUE(w);
    // The turnover is also an item of the pop-up menu; the print is a button only.
    const QList<int> menu = w->menuActions();
    // The menu holds indexes into the declaration's actions, not the actions themselves, so the
    // text is looked up through the declaration.
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(w->declaration().actions[menu.first()].text, QStringLiteral("&OBRT STADA"));
    ASSERT_EQ(w->list()->rowCount(), 3);
    EXPECT_EQ(w->list()->row(0)->texts.value(11).trimmed(), QStringLiteral("7"));
    w->list()->setCurrentIndex(0);
    // The edit has two steps: the text is put in the cell, then commitEdit accepts it. The total
    // in column 11, counted from zero, is read after the events have run and must have risen by
    // the 2 typed, from 7 to 9.
    ASSERT_TRUE(w->list()->setCellText(0, 2, QStringLiteral("2")));
    ASSERT_TRUE(w->list()->commitEdit());
    QApplication::processEvents();
    EXPECT_EQ(w->list()->row(0)->texts.value(11).trimmed(), QStringLiteral("9"));
}

// The day of the state is asked by "ODREDI DATUM" first: cancelled, nothing
// opens; chosen, the holdings are counted on it.
TEST_P(ReviewWindowsTest, HoldingCountAsksItsDayFirstAndCountsOnIt)
{
    // The stub holds this by reference, so changing it between the two starts turns the same
    // dialog from a cancel into a choice.
    ui::ResponseCode answer = ui::ResponseCode::Cancelled;
    int asked = 0;
    registry.add(QStringLiteral("IzaberiDan"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ++asked;
                     ui::Period p = state->period();
                     p.to = R;
                     // The day is set even when the answer is a cancel. That no window opens then
                     // shows that the procedure goes by the response code and not by the day it
                     // finds in the period.
                     state->setPeriod(p);
                     return answer;
                 });
    EXPECT_EQ(start(&herdCountByHolding, QStringLiteral("PregledBrojnoStanjeGaz")), nullptr);
    EXPECT_EQ(asked, 1);
    // A null from start could also mean a window that is not a list, so the frame is checked to be
    // empty too.
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());

    answer = ui::ResponseCode::Completed;
    ui::ListWindow *w = start(&herdCountByHolding, QStringLiteral("PregledBrojnoStanjeGaz"));
    ASSERT_TRUE(w);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("BROJNO STANJE GOVEDA PO GAZDINSTVIMA"));
    EXPECT_GT(w->list()->rowCount(), 0);
}

// The holding count's tabs, columns with their groups and pictures, and its
// query: the breed and the owner's place compared in capitals (a breed typed
// "hf" finds the HF rows), the regional organisation as a number.
TEST_P(ReviewWindowsTest, HoldingCountDeclaresItsTabsColumnsAndQuery)
{
    // The window does not open until its day is chosen, so this dialog confirms R at once; the
    // declaration is what is tested here.
    registry.add(QStringLiteral("IzaberiDan"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ui::Period p = state->period();
                     p.to = R;
                     state->setPeriod(p);
                     return ui::ResponseCode::Completed;
                 });
    ui::ListWindow *w = start(&herdCountByHolding, QStringLiteral("PregledBrojnoStanjeGaz"));
    ASSERT_TRUE(w);
    const ui::ListDeclaration &d = w->declaration();
    QStringList tabs;
    // Each tab is written as its caption and the label of its key, such as "&1)
    // Rasa/GODG:po_rasi", so a tab tied to the wrong key shows up as well as a wrong caption.
    for (const ui::ListSortOrder &o : d.orders)
        tabs << o.tab + u'/' + QString::fromLatin1(d.primary->keys[o.key].label);
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("&1) Rasa/GODG:po_rasi"), QStringLiteral("&2) Služba/GODG:po_sluzbi")}));
    QStringList columns;
    for (const ui::ListColumn &c : d.columns) {
        // Table 0 is the primary table and table n is the join n - 1, so a column with table 1
        // takes its definition from joins.at(0).
        const data::TableDef *t = c.table == 0 ? d.primary : d.joins.at(c.table - 1).table;
        // One line per column: group, header, table prefix and field, picture. A column without a
        // group begins with a slash, as in "/RASA/GODG:RASA/@s25".
        columns << QStringLiteral("%1/%2/%3:%4/%5")
                       .arg(c.group, c.header, QString::fromLatin1(t->prefix), QString::fromLatin1(t->fields[c.field].name), c.picture);
    }
    // The lists are compared whole, so the order of the columns counts too. On a failure the real
    // columns are printed one to a line, ready to compare with these.
    EXPECT_EQ(columns, (QStringList{
                           QStringLiteral("/RASA/GODG:RASA/@s25"), QStringLiteral("/SIFRA/GODG:SH_VLASNIKA/@s4"),
                           QStringLiteral("/VLASNIK/VLA:IME/@s25"), QStringLiteral("/Bikova/GODG:BIKOVA/@n7"),
                           QStringLiteral("/Krava/GODG:KRAVAPOSLE/@n7"), QStringLiteral("Junica/Pred vo/GODG:JUNICEO/@n7"),
                           QStringLiteral("Junica/Steonih/GODG:JUNICES/@n7"), QStringLiteral("Junad 6-12/M/GODG:JUNADM/@n7"),
                           QStringLiteral("Junad 6-12/Z/GODG:JUNADZ/@n7"), QStringLiteral("Telad do 6/M/GODG:TELADM/@n7"),
                           QStringLiteral("Telad do 6/Z/GODG:TELADZ/@n7"), QStringLiteral("/Tov/GODG:TOV/@n7"),
                           QStringLiteral("/Ukupno/GODG:UKUPNO/@n7")}))
        << columns.join(u'\n').toStdString();
    QStringList query;
    for (const ui::QueryField &q : d.queryFields)
        query << QStringLiteral("%1/%2/%3").arg(q.title, q.field, q.picture);
    EXPECT_EQ(query, (QStringList{QStringLiteral("RASA/UPPER(GODG:RASA)/@s3"),
                                  QStringLiteral("SIFRA MESTA/UPPER(VLA:SH_MESTA)/@s5"),
                                  QStringLiteral("SIFRA ROO/MES:SH_SLUZBE/@n02")}))
        << query.join(u'\n').toStdString();
}

TEST_P(ReviewWindowsTest, KinshipCheckSaysHowManyItMarked)
{
    // Called directly and not by start, because the response code is part of what is tested and no
    // list is expected.
    EXPECT_EQ(kinshipCheck({QStringLiteral("ProveraIncesta"), ui::RequestCode::None, shared, frame.get(), nullptr}),
              ui::ResponseCode::Completed);
    // A run that marks nothing still reports, with 0. Here value(0) gives an empty text when there
    // was no message, so the test fails without reading past the end of the list.
    EXPECT_EQ(messages.value(0), QStringLiteral("Provera je završena. Označeno je 0 grla."));
}

TEST_P(ReviewWindowsTest, PlaceCorrectionSaysItIsDone)
{
    // Here too the response code is checked, so the procedure is called without start.
    EXPECT_EQ(placeCorrection({QStringLiteral("KorekcijaMesta"), ui::RequestCode::None, shared, frame.get(), nullptr}),
              ui::ResponseCode::Completed);
    EXPECT_EQ(messages.value(0), QStringLiteral("Mesta grla su usklađena sa mestima vlasnika."));
}

// A refused step is told in Serbian, that nothing changed and what to do,
// then the database's code, the step's mark and its words.
TEST_P(ReviewWindowsTest, PlaceCorrectionThatFailsSaysNothingChangedAndWhatToDo)
{
    // Gives every animal a place that can be told from any corrected one. It must run before the
    // refusal below, which would turn down this UPDATE of GRLA as well.
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {GRLA} SET SH_MESTA = 'OLD'")).exec());
    refuseStatements(QStringLiteral("GRLA"), QStringLiteral("UPDATE"), QString(), QStringLiteral("odbijeno"));
    EXPECT_EQ(placeCorrection({QStringLiteral("KorekcijaMesta"), ui::RequestCode::None, shared, frame.get(), nullptr}),
              ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages.size(), 1);
    // The first line is the part meant for the user and is compared whole; the lines after it
    // carry the database's words and are only searched for the mark and the reason.
    EXPECT_EQ(messages.at(0).section(u'\n', 0, 0),
              QStringLiteral("Mesta grla nisu usklađena sa mestima vlasnika i nijedan zapis nije promenjen. "
                             "Pokušajte ponovo; ako se greška ponovi, javite je podršci."));
    const QString words = messages.at(0).section(u'\n', 1);
    EXPECT_TRUE(words.contains(QStringLiteral("#A "))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("odbijeno"))) << words.toStdString();
    // Not one animal may have left 'OLD': a single row changed before the refusal would make this
    // count more than 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {GRLA} WHERE SH_MESTA <> 'OLD'")).value(0).toInt(), 0);
}

TEST_P(ReviewWindowsTest, HealthReviewListsThePeriodsTreatmentsOfTheBreedAndOrganisation)
{
    auto &t = session->record<krave::LECENJE>();
    // Each row but the second fails one condition: R - 400 lies before the period that starts at R
    // - 200, and the last two are in the period but fall out by breed or by office.
    const struct { const char *id; int rb; qint32 day; } treatments[] = {
        {"RS0000000001", 1, R - 400}, {"RS0000000001", 2, R - 100}, {"RS0000000009", 1, R - 100}, {"RS0000000005", 1, R - 100}};
    for (const auto &x : treatments) {
        // The session has one LECENJE buffer, and t refers to it. Clearing it keeps the fields of
        // the treatment before from going into the next insert.
        t = krave::LECENJE();
        t.IDG = QString::fromLatin1(x.id);
        t.RB = quint16(x.rb);
        t.DATUM = x.day;
        ASSERT_TRUE(session->access<krave::LECENJE>().insert());
    }
    // The period dialog's stub keeps these two days and adds HF and office 1, which gives the
    // whole condition of the review.
    ui::Period p = state->period();
    p.from = R - 200;
    p.to = R;
    state->setPeriod(p);
    ui::ListWindow *w = start(&healthReview, QStringLiteral("PregledZdrStanja"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 1);   // C1's second treatment; C9 is RHF, C5 of office 2
    EXPECT_EQ(w->list()->row(0)->texts.value(0), QStringLiteral("RS0000000001"));
    EXPECT_EQ(w->list()->row(0)->texts.value(1).trimmed(), QStringLiteral("2"));
}

// A working year that holds no year is told with the row to mend before the
// count per office runs; the count is then this year's, and the list opens.
TEST_P(ReviewWindowsTest, HerdCountTellsAWorkingYearThatHoldsNoYear)
{
    // The third character is the letter O, not a zero, so the setting looks like a year but cannot
    // be read as one.
    state->setSetting(QStringLiteral("Godina"), QStringLiteral("2O25"));
    ui::ListWindow *w = start(&herdCountByOffice, QStringLiteral("PregledBrojnoStanje"));
    ASSERT_TRUE(w);
    // Exactly one message is expected, and its text is taken from workingYearRefusal itself, so
    // its wording can change without touching this test.
    EXPECT_EQ(messages, QStringList{common::workingYearRefusal(QStringLiteral("2O25"))});
}

// "&OBRT STADA" lists the current row's days; its locator is on the day.
TEST_P(ReviewWindowsTest, TurnoverLocatesADay)
{
    ui::ListWindow *w = start(&herdCountByOffice, QStringLiteral("PregledBrojnoStanje"));
    ASSERT_TRUE(w);
    ASSERT_GT(w->list()->rowCount(), 0);
    // The turnover belongs to the current row, so one must be chosen before the button is clicked.
    w->list()->setCurrentIndex(0);
    QString located;
    // The last function clicks the button that opens the turnover; the one before it acts on that
    // window while it is open.
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("VidiObrtStadaGO"),
        [&](ui::ListWindow &turnover) {
            // When the day is not found, located stays empty and the check at the end fails.
            if (turnover.list()->locate(QStringLiteral("15.03.2025")))
                located = turnover.list()->current()->texts.value(0).trimmed();
        },
        [&] {
            w->button(QStringLiteral("turnover"))->click();
            return ui::ResponseCode::Completed;
        });
    EXPECT_EQ(located, QStringLiteral("15.03.2025"));
}
