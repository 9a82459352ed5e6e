// Goveda's seven period and choice dialogs as a table of cases: what each
// shows when it opens, what OK and Cancel leave in the program's values.

#include "govedafixture.h"

#include "families/cattle/tests/frame/dialogdriver.h"
#include "goveda_dict/tables/Rase.h"

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/tests/support/programprocedures.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/dateentry.h"
#include "common/frame/perioddialogs.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedure.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <functional>

namespace {

// Periods and date fields hold a day as a number, so the expected dates are converted before they
// are compared.
qint32 dayOf(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// One row of the dialog table. act runs while the dialog is open and must end by closing it; check
// runs after the dialog has returned its response.
struct DialogCase
{
    // Serves as the test's name and as part of the screenshot's file name, so it must be unique
    // and hold only letters, digits and underscores.
    const char *name;
    // The name under which the dialog's procedure is registered.
    const char *dialog;
    const char *title;
    // Works in the open dialog (typing, then a button).
    std::function<void(QWidget *)> act;
    ui::ResponseCode response;
    // Checks what the dialog left behind.
    std::function<void(ui::AppState &)> check;
};

// GoogleTest finds this overload through the namespace of DialogCase, so it must stay beside the
// type. Without it a failed case would be printed as raw bytes.
void PrintTo(const DialogCase &c, std::ostream *os)
{
    *os << c.name;
}

using cattletest::press;
// Short names for the field finders, which return null when the dialog has no such field. The
// IzaberiDan case relies on that.
constexpr auto date = &cattletest::dateIn;
constexpr auto line = &cattletest::lineIn;

class GovedaDialog : public GovedaFixture, public testing::WithParamInterface<DialogCase>
{
protected:
    // The number of copies lives in the program-wide AppState and would otherwise carry over into
    // the next test.
    void TearDown() override
    {
        ui::AppState::instance().setNumberOfCopies(0);
        GovedaFixture::TearDown();
    }
};

// Sets a known period, runs the dialog with the row's actions inside it, then compares the
// response, the title and the values left behind.
TEST_P(GovedaDialog, LeavesItsValues)
{
    const DialogCase &c = GetParam();
    state->resetPeriod();
    ui::Period period = state->period();
    // Deliberately not the 17 December 2026 that the dialogs offer as today. A dialog that failed
    // to store today's date would leave 3 March and be noticed.
    period.reportDate = dayOf(2026, 3, 3);
    state->setPeriod(period);
    // The title is copied out while the dialog is open, as the widget is only at hand inside the
    // callback.
    QString title;
    bool acted = false;
    EXPECT_EQ(cattletest::runDialog(registry, QLatin1String(c.dialog), [&](QWidget *w) {
                  title = w->windowTitle();
                  // Set inside the callback, so that a dialog that never opened cannot pass with
                  // its checks skipped.
                  acted = true;
                  // Whole on a 1366x768 screen.
                  EXPECT_LE(w->frameGeometry().width(), 1366);
                  EXPECT_LE(w->frameGeometry().height(), 768);
                  // The picture is taken before act, so it shows the dialog as it opens, with its
                  // offered values.
                  const QByteArray shots = qgetenv("HERDBOOK_SCREENSHOTS");
                  if (!shots.isEmpty())
                      w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/goveda-") + QLatin1String(c.name)
                                     + QStringLiteral(".png"));
                  c.act(w);
              }),
              c.response);
    ASSERT_TRUE(acted);
    EXPECT_EQ(title, QString::fromUtf8(c.title));
    // Runs after Cancel as well as after OK, since several dialogs keep what was typed even when
    // cancelled.
    c.check(*state);
}

using RC = ui::ResponseCode;

// Ten rows cover the seven dialogs; UnosPerioda and UnosPeriodaIns have more than one because OK
// and Cancel, or valid and refused input, leave different values.
INSTANTIATE_TEST_SUITE_P(Cases, GovedaDialog, testing::Values(
    DialogCase{"CancelAfterTypingKeepsTheStart", "UnosPerioda", "UNESI PERIOD ZA PREGLED",
               [](QWidget *w) {
                   // Cancel does not take the typed start back: the response is Cancelled, yet the
                   // period begins on 1 June.
                   date(w, "ODDATUMA")->setDay(dayOf(2026, 6, 1));
                   press(w, "cancel");
               },
               RC::Cancelled, [](ui::AppState &s) { EXPECT_EQ(s.period().from, dayOf(2026, 6, 1)); }},
    DialogCase{"EndBeforeStartIsTakenAsTyped", "UnosPerioda", "UNESI PERIOD ZA PREGLED",
               [](QWidget *w) {
                   date(w, "ODDATUMA")->setDay(dayOf(2026, 9, 1));
                   // The end lies a month before the start and OK still accepts it. OdrediPeriod
                   // refuses the very same two dates.
                   date(w, "DODATUMA")->setDay(dayOf(2026, 8, 1));
                   press(w, "ok");
               },
               RC::Completed, [](ui::AppState &s) { EXPECT_EQ(s.period().to, dayOf(2026, 8, 1)); }},
    DialogCase{"OdrediPeriodRefusesEndBeforeStartAndOffersToday", "OdrediPeriod", "ODREDI PERIOD ZA PREGLED",
               [](QWidget *w) {
                   EXPECT_EQ(date(w, "DANAS")->day(), dayOf(2026, 12, 17));
                   // Its "&Help" is there, hidden.
                   auto *help = w->findChild<QPushButton *>(QStringLiteral("help"));
                   ASSERT_TRUE(help);
                   EXPECT_TRUE(help->isHidden());
                   date(w, "ODDATUMA")->setDay(dayOf(2026, 9, 1));
                   date(w, "DODATUMA")->setDay(dayOf(2026, 8, 1));
                   press(w, "ok");
                   // OK was refused, so the dialog is still open and needs the Cancel below to
                   // end. The response is therefore Cancelled, although today's date has been
                   // stored as the report date.
                   EXPECT_TRUE(w->isVisible());
                   press(w, "cancel");
               },
               RC::Cancelled, [](ui::AppState &s) { EXPECT_EQ(s.period().reportDate, dayOf(2026, 12, 17)); }},
    DialogCase{"IzaberiDanTakesTheDayAndToday", "IzaberiDan", "ODREDI DATUM",
               [](QWidget *w) {
                   EXPECT_EQ(date(w, "DANAS")->day(), dayOf(2026, 12, 17));
                   // This dialog asks for a single day, so it has no start field; the chosen day
                   // is stored as the period's end.
                   EXPECT_FALSE(date(w, "ODDATUMA"));
                   auto *help = w->findChild<QPushButton *>(QStringLiteral("help"));
                   ASSERT_TRUE(help);
                   EXPECT_TRUE(help->isHidden());
                   date(w, "DODATUMA")->setDay(dayOf(2026, 10, 31));
                   press(w, "ok");
               },
               RC::Completed, [](ui::AppState &s) { EXPECT_EQ(s.period().to, dayOf(2026, 10, 31)); }},
    DialogCase{"SetSPOffersHFAndLeavesHeifersOut", "SetSP", "UNESI PERIOD ZA PREGLED",
               [](QWidget *w) {
                   EXPECT_EQ(line(w, "IzabranaRasa")->text(), QStringLiteral("HF"));
                   // The office in two digits.
                   EXPECT_EQ(line(w, "SH_SLUZBE")->text(), QStringLiteral("00"));
                   EXPECT_FALSE(w->findChild<QCheckBox *>(QStringLiteral("AUTOM"))->isChecked());
                   line(w, "IzabranaRasa")->setText(QStringLiteral("XYZ"));   // taken as typed
                   // A ticked box is stored as the text "1" in the settings, not in the period.
                   w->findChild<QCheckBox *>(QStringLiteral("AUTOM"))->setChecked(true);
                   press(w, "ok");
               },
               RC::Completed,
               [](ui::AppState &s) {
                   EXPECT_EQ(s.period().breed, QStringLiteral("XYZ"));
                   EXPECT_EQ(s.setting(QString::fromLatin1(common::kIncludeHeifers)), QStringLiteral("1"));
               }},
    DialogCase{"UnosPeriodaInsOffersAngusAndSerialZero", "UnosPeriodaIns", "UNESI PERIOD ZA PREGLED",
               [](QWidget *w) {
                   // The same breed field starts with "HF" in SetSP and with "ANGUS" here.
                   EXPECT_EQ(line(w, "IzabranaRasa")->text(), QStringLiteral("ANGUS"));
                   EXPECT_EQ(line(w, "RB_BS")->text(), QStringLiteral("0"));
                   line(w, "RB_BS")->setText(QStringLiteral("41"));
                   press(w, "ok");
               },
               RC::Completed, [](ui::AppState &) { EXPECT_EQ(common::lastSerialNumber(), 41); }},
    DialogCase{"UnosPeriodaInsTakesASerialOfSixDigitsAndNoMore", "UnosPeriodaIns", "UNESI PERIOD ZA PREGLED",
               [](QWidget *w) {
                   // 1000000 has seven digits and is refused with the dialog left open; 999999 is
                   // the largest serial accepted.
                   line(w, "RB_BS")->setText(QStringLiteral("1000000"));
                   press(w, "ok");
                   EXPECT_TRUE(w->isVisible());
                   line(w, "RB_BS")->setText(QStringLiteral("999999"));
                   press(w, "ok");
                   EXPECT_FALSE(w->isVisible());
                   // Reached with the dialog open only if the second OK was refused. Closing it
                   // lets the run end, and the test then fails on its response.
                   if (w->isVisible())
                       press(w, "cancel");
               },
               RC::Completed, [](ui::AppState &) { EXPECT_EQ(common::lastSerialNumber(), 999999); }},
    DialogCase{"UnosPeriodaInsCancelledKeepsNoSerialTooLarge", "UnosPeriodaIns", "UNESI PERIOD ZA PREGLED",
               [](QWidget *w) {
                   // Cancel keeps a typed date or remark, but not a serial beyond six digits. The
                   // check only excludes 1000000 and does not say which number remains.
                   line(w, "RB_BS")->setText(QStringLiteral("1000000"));
                   press(w, "cancel");
               },
               RC::Cancelled, [](ui::AppState &) { EXPECT_NE(common::lastSerialNumber(), 1000000); }},
    DialogCase{"RemarkCancelledIsKept", "UnosNapomene", "UNOS NAPOMENE",
               [](QWidget *w) {
                   line(w, "NAPOMENA")->setText(QStringLiteral("Za sajam"));
                   press(w, "cancel");
               },
               RC::Cancelled,
               [](ui::AppState &s) { EXPECT_EQ(s.setting(QString::fromLatin1(common::kRemark)), QStringLiteral("Za sajam")); }},
    DialogCase{"CopiesCancelledAfterFiveLeaveOne", "IzborBrojaKopija", "IZBOR BROJA KOPIJA",
               [](QWidget *w) {
                   EXPECT_EQ(w->findChild<QSpinBox *>(QStringLiteral("BROJKOPIJA"))->value(), 1);
                   // The 5 is dropped on Cancel and 1 is left, which also differs from the 0 that
                   // TearDown writes.
                   w->findChild<QSpinBox *>(QStringLiteral("BROJKOPIJA"))->setValue(5);
                   press(w, "cancel");
               },
               RC::Cancelled, [](ui::AppState &) { EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 1); }}),
    [](const testing::TestParamInfo<DialogCase> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// Goveda's breed is its whole name: a breed of the list stands as typed (no
// list opens on OK); a name that only begins like one opens the list.
class GovedaPeriodLookups : public govedatest::EngineTest
{
};

TEST_P(GovedaPeriodLookups, UnosPeriodaInsLooksTheBreedUpByItsWholeName)
{
    ui::AppState state;
    // The session is handed over to shared ownership, because the procedure call carries it as a
    // shared pointer.
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const std::shared_ptr<data::Session> &session = shared;
    ASSERT_TRUE(datatest::insertRow<goveda::Rase>(*session, [](goveda::Rase &r) {
        r.RASA = QStringLiteral("ANGUS");
        r.IDRASE = 5;
    }));
    // The breed list answers at once, saying which breed it was opened on.
    QStringList pickedOver;
    const uitest::ProgramProcedures procedures([&pickedOver](ui::ProcedureRegistry &r) {
        goveda::registerProcedures(r);
        // The registered list window is taken out first, so that the name leads only to the
        // recording one added next.
        r.remove(QStringLiteral("BrowseRase"));
        r.add(QStringLiteral("BrowseRase"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
              [&pickedOver](const ui::ProcedureCall &call) {
                  // With the caller's session, the list sees the breed the dialog placed in the
                  // record. Trimming removes any padding before the comparison.
                  pickedOver << call.session->record<goveda::Rase>().RASA.trimmed();
                  return ui::ResponseCode::Cancelled;
              });
    });
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    // The incoming call is constant, so it is copied and given the session; without this step the
    // dialog would not receive the one holding the ANGUS row.
    const auto withSession = [&](const ui::ProcedureCall &caller) {
        ui::ProcedureCall call = caller;
        call.session = session;
        return registry.call(QStringLiteral("UnosPeriodaIns"), ui::RequestCode::None, call, nullptr);
    };
    struct Case
    {
        const char *typed;
        ui::ResponseCode response;
        // The breeds the list is expected to open on, in order; empty when it must not open.
        QStringList picker;
    };
    // "ANGUS" and "angus" both match the stored name, so letter case does not matter. "ANG" is
    // only its beginning: the list opens on it, answers Cancelled, the dialog stays open, and
    // Cancel ends it.
    for (const Case &c : {Case{"ANGUS", ui::ResponseCode::Completed, {}},
                          Case{"angus", ui::ResponseCode::Completed, {}},
                          Case{"ANG", ui::ResponseCode::Cancelled, {QStringLiteral("ANG")}}}) {
        SCOPED_TRACE(c.typed);
        // Emptied for each case, so that an opening in one is not counted in the next.
        pickedOver.clear();
        EXPECT_EQ(cattletest::runDialog(registry, QStringLiteral("UnosPeriodaIns"),
                                        [&](QWidget *w) {
                                            line(w, "IzabranaRasa")->setText(QString::fromLatin1(c.typed));
                                            press(w, "ok");
                                            // A refused breed keeps the dialog open.
                                            if (w->isVisible())
                                                press(w, "cancel");
                                        },
                                        withSession),
                  c.response);
        // The whole list is compared, so opening the breed list twice for "ANG" would fail too.
        EXPECT_EQ(pickedOver, c.picker);
    }
}

// Repeats the test for each engine named by HB_ENGINES, since the lookup goes through the
// database.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaPeriodLookups, HB_ENGINES);

} // namespace
