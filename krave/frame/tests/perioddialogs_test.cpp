#include "kravefixture.h"

#include "families/cattle/tests/frame/dialogdriver.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/dateentry.h"
#include "krave/frame/kraveperioddialogs.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/owners.h"

#include "platform/core/daynumber.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/procedure.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <functional>

namespace {

qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class PeriodDialogTest : public KraveFixture
{
protected:
    void TearDown() override
    {
        krave::setPeriodLookups({});
        krave::setLastSerialNumber(0);
        KraveFixture::TearDown();
    }

    // Runs the dialog `name` (through `call` when given); `interact` works in it once it is open.
    ui::ResponseCode run(const QString &name, const std::function<void(QWidget *)> &interact,
                         const std::function<ui::ResponseCode(const ui::ProcedureCall &)> &call = {})
    {
        return cattletest::runDialog(registry, name, interact, call);
    }

    static common::DateEntry *date(QWidget *window, const char *name) { return cattletest::dateIn(window, name); }
    static QLineEdit *entry(QWidget *window, const char *name) { return cattletest::lineIn(window, name); }
    static void click(QWidget *window, const char *button) { cattletest::press(window, button); }
};

struct DialogCase
{
    const char *name;
    const char *title;
};

class EveryPeriodDialog : public PeriodDialogTest, public ::testing::WithParamInterface<DialogCase>
{
};

// Start values, Cancel writing nothing, a start after the end refused, OK writing.
TEST_P(EveryPeriodDialog, WritesOnlyOnOkAndRefusesStartAfterEnd)
{
    const QString name = QLatin1String(GetParam().name);
    state->resetPeriod();
    const ui::Period atStart = state->period();
    EXPECT_EQ(atStart.from, day(2026, 1, 1));
    EXPECT_EQ(atStart.to, day(2026, 12, 17));

    QString title, shownFrom, shownTo;
    EXPECT_EQ(run(name,
                  [&](QWidget *w) {
                      title = w->windowTitle();
                      shownFrom = date(w, "ODDATUMA")->text();
                      shownTo = date(w, "DODATUMA")->text();
                      date(w, "ODDATUMA")->setText(QStringLiteral("01/03/26"));
                      click(w, "cancel");
                  }),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(shownFrom, QStringLiteral("01/01/26"));
    EXPECT_EQ(shownTo, QStringLiteral("17/12/26"));
    EXPECT_EQ(state->period().from, atStart.from) << "Cancel wrote the period";

    bool stayedOpen = false;
    EXPECT_EQ(run(name,
                  [&](QWidget *w) {
                      date(w, "ODDATUMA")->setText(QStringLiteral("01/12/26"));
                      date(w, "DODATUMA")->setText(QStringLiteral("30/11/26"));
                      click(w, "ok");
                      stayedOpen = w->isVisible();
                      EXPECT_EQ(state->period().from, atStart.from);
                      date(w, "DODATUMA")->setText(QStringLiteral("31.12.2026"));
                      date(w, "DANAS")->setText(QStringLiteral("15/12/26"));
                      click(w, "ok");
                  }),
              ui::ResponseCode::Completed);
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(messageTexts().isEmpty()) << "the refusal said nothing";
    EXPECT_TRUE(messageTexts().last().contains(QStringLiteral("period ne može da počne posle svog kraja")))
        << messageTexts().last().toStdString();
    const ui::Period written = state->period();
    EXPECT_EQ(written.from, day(2026, 12, 1));
    EXPECT_EQ(written.to, day(2026, 12, 31));
    EXPECT_EQ(written.reportDate, day(2026, 12, 15));

    // A text that is no date keeps the dialog open as well.
    EXPECT_EQ(run(name,
                  [&](QWidget *w) {
                      date(w, "DODATUMA")->setText(QStringLiteral("45/13/26"));
                      click(w, "ok");
                      stayedOpen = w->isVisible();
                      click(w, "cancel");
                  }),
              ui::ResponseCode::Cancelled);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(messageTexts().last().contains(QStringLiteral("„45/13/26“ nije ispravan datum")))
        << messageTexts().last().toStdString();
    EXPECT_EQ(state->period().to, day(2026, 12, 31));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, EveryPeriodDialog,
    ::testing::Values(DialogCase{"UnosPerioda", "UNESI PERIOD ZA PREGLED"},
                      DialogCase{"OdrediPeriod", "ODREDI PERIOD ZA PREGLED"},
                      DialogCase{"UnosPeriodaIns", "UNESI PERIOD ZA PREGLED"},
                      DialogCase{"OdrediPeriodRas", "UNESI PERIOD ZA PREGLED"}),
    [](const ::testing::TestParamInfo<DialogCase> &info) { return std::string(info.param.name); });

TEST_F(PeriodDialogTest, OdrediPeriodOffersTodayAndPicksDatesFromTheCalendar)
{
    ui::Period period = state->period();
    period.from = day(2026, 1, 1);
    period.to = day(2026, 6, 30);
    period.reportDate = day(2025, 5, 5);
    state->setPeriod(period);

    QString report;
    EXPECT_EQ(run(QStringLiteral("OdrediPeriod"),
                  [&](QWidget *w) {
                      report = date(w, "DANAS")->text();
                      // The calendar opens on the field's date; the day chosen goes into the field.
                      QTimer::singleShot(0, [] {
                          auto *calendar = qobject_cast<ui::CalendarDialog *>(
                              QApplication::activeModalWidget());
                          ASSERT_TRUE(calendar);
                          EXPECT_EQ(calendar->windowTitle(), QStringLiteral("Select a Date"));
                          EXPECT_EQ(calendar->selectedDay(), day(2026, 6, 30));
                          calendar->setSelectedDay(day(2026, 7, 31));
                          calendar->accept();
                      });
                      click(w, "DODATUMACalendar");
                      EXPECT_EQ(date(w, "DODATUMA")->text(), QStringLiteral("31/07/26"));
                      click(w, "ok");
                  }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(report, QStringLiteral("17/12/26"));
    EXPECT_EQ(state->period().to, day(2026, 7, 31));
    EXPECT_EQ(state->period().reportDate, day(2026, 12, 17));
}

TEST_F(PeriodDialogTest, BreedAndOrganisationLookupsAndSerialNumber)
{
    QStringList choosers;
    bool cancelChooser = true;
    krave::PeriodLookups lookups;
    lookups.breedExists = [](const QString &breed) { return breed == u"HF" || breed == u"SIM"; };
    lookups.organisationName = [](int code) -> std::optional<QString> {
        if (code == 3)
            return QString::fromUtf8("RC Šabac");
        return std::nullopt;
    };
    lookups.chooseBreed = [&](const QString &current, const ui::ProcedureCall &, QWidget *)
        -> std::optional<QString> {
        choosers << QStringLiteral("breed:") + current;
        if (cancelChooser)
            return std::nullopt;
        return QStringLiteral("SIM");
    };
    lookups.chooseOrganisation = [&](int current, const ui::ProcedureCall &, QWidget *)
        -> std::optional<int> {
        choosers << QStringLiteral("roo:%1").arg(current);
        return 3;
    };
    krave::setPeriodLookups(lookups);
    krave::setLastSerialNumber(41);

    QString breedShown, serialShown, nameShown;
    bool stayedOpen = false;
    EXPECT_EQ(run(QStringLiteral("UnosPeriodaIns"),
                  [&](QWidget *w) {
                      breedShown = entry(w, "IzabranaRasa")->text();
                      serialShown = entry(w, "RB_BS")->text();
                      // An unknown breed opens the list; cancelling it keeps the dialog open.
                      entry(w, "IzabranaRasa")->setText(QStringLiteral("XY"));
                      click(w, "ok");
                      stayedOpen = w->isVisible();
                      // Chosen in the list, it replaces what was typed.
                      cancelChooser = false;
                      click(w, "IzabranaRasaLookup");
                      entry(w, "SH_SLUZBE")->setText(QStringLiteral("9"));
                      entry(w, "RB_BS")->setText(QStringLiteral("120"));
                      click(w, "ok");
                      nameShown = w->findChild<QLabel *>(QStringLiteral("SLU_NAZIV1"))->text();
                  }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(breedShown, QStringLiteral("HF"));
    EXPECT_EQ(serialShown, QStringLiteral("0"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(choosers, (QStringList{QStringLiteral("breed:XY"), QStringLiteral("breed:XY"),
                                     QStringLiteral("roo:9")}));
    EXPECT_EQ(nameShown, QString::fromUtf8("RC Šabac"));
    EXPECT_EQ(state->period().breed, QStringLiteral("SIM"));
    EXPECT_EQ(state->period().regionalOffice, QStringLiteral("3"));
    EXPECT_EQ(krave::lastSerialNumber(), 120);
    EXPECT_EQ(state->setting(QStringLiteral("RB_BS")), QStringLiteral("120"));

    // The breed chosen before is offered again; a blank breed and code 0 need no lookup.
    choosers.clear();
    EXPECT_EQ(run(QStringLiteral("OdrediPeriodRas"),
                  [&](QWidget *w) {
                      breedShown = entry(w, "IzabranaRasa")->text();
                      entry(w, "IzabranaRasa")->clear();
                      click(w, "ok");
                  }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(breedShown, QStringLiteral("SIM"));
    EXPECT_TRUE(choosers.isEmpty());
    EXPECT_EQ(state->period().breed, QString());
}

// Called in a session, the breed is looked up in the breed table and chosen
// in the breed list, which leaves its choice in the session's buffer.
TEST_F(PeriodDialogTest, BreedLookedUpInTheSessionsBreedTable)
{
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.dataFolder = scratch.path();
    settings.setOrganisation(1);
    auto session = std::make_shared<data::Session>(krave::dictionary(), settings);
    data::TableAccess &breeds = session->access<krave::Rase>();
    ASSERT_TRUE(breeds.open());
    for (const char *breed : {"HF", "SIM"}) {
        breeds.clearBuffer();
        session->record<krave::Rase>().RASA = QLatin1String(breed);
        ASSERT_TRUE(breeds.insert());
    }
    breeds.close();
    // Without a frame, called procedures are found in the program's registry.
    int listCalls = 0;
    struct Unregister
    {
        ~Unregister() { ui::ProcedureRegistry::program().remove(QStringLiteral("BrowseRase")); }
    } unregister;
    ui::ProcedureRegistry::program().add(QStringLiteral("BrowseRase"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [&listCalls, session](const ui::ProcedureCall &call) {
                     ++listCalls;
                     EXPECT_EQ(call.request, ui::RequestCode::Select);
                     EXPECT_EQ(call.session, session);
                     session->record<krave::Rase>().RASA = QStringLiteral("SIM");
                     return ui::ResponseCode::Completed;
                 });

    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == u"OdrediPeriodRasWindow") {
                entry(w, "IzabranaRasa")->setText(QStringLiteral("hf"));
                click(w, "ok");
            }
        }
    });
    ui::ProcedureCall caller;
    caller.session = session;
    EXPECT_EQ(registry.call(QStringLiteral("OdrediPeriodRas"), ui::RequestCode::None, caller, nullptr),
              ui::ResponseCode::Completed);
    EXPECT_EQ(listCalls, 0) << "a known breed (any case) needs no list";

    closeWindows();
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == u"OdrediPeriodRasWindow") {
                entry(w, "IzabranaRasa")->setText(QStringLiteral("XY"));
                click(w, "ok");
            }
        }
    });
    EXPECT_EQ(registry.call(QStringLiteral("OdrediPeriodRas"), ui::RequestCode::None, caller, nullptr),
              ui::ResponseCode::Completed);
    EXPECT_EQ(listCalls, 1);
    EXPECT_EQ(state->period().breed, QStringLiteral("SIM"));
}

// The number of copies is offered again at the next print; a cancelled
// dialog leaves 1, and the field takes only 1 to 9.
TEST_F(PeriodDialogTest, CopiesDialogRemembersTheNumberUntilCancelled)
{
    ui::AppState::instance().setNumberOfCopies(0);
    const auto copies = [](QWidget *w) { return w->findChild<QSpinBox *>(QStringLiteral("BROJKOPIJA")); };
    int offered = -1;
    EXPECT_EQ(run(QStringLiteral("IzborBrojaKopija"), [&](QWidget *w) {
        offered = copies(w)->value();
        EXPECT_EQ(copies(w)->minimum(), 1);
        EXPECT_EQ(copies(w)->maximum(), 9);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("IZBOR BROJA KOPIJA"));
        copies(w)->setValue(3);
        click(w, "ok");
    }), ui::ResponseCode::Completed);
    EXPECT_EQ(offered, 1) << "the first print after the start proposes 1";
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 3);

    EXPECT_EQ(run(QStringLiteral("IzborBrojaKopija"), [&](QWidget *w) {
        offered = copies(w)->value();
        copies(w)->setValue(7);
        click(w, "cancel");
    }), ui::ResponseCode::Cancelled);
    EXPECT_EQ(offered, 3);
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 1);

    EXPECT_EQ(run(QStringLiteral("IzborBrojaKopija"), [&](QWidget *w) {
        offered = copies(w)->value();
        w->close();
    }), ui::ResponseCode::Cancelled);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 1);
}

// A print gets the number chosen back through its call, and nothing when the
// dialog was not completed; a procedure in the dialog's place that hands no
// number back leaves the program's last one.
TEST_F(PeriodDialogTest, AskingForCopiesAnswersTheNumberChosen)
{
    ui::AppState::instance().setNumberOfCopies(0);
    std::optional<int> asked;
    const auto ask = [&](const ui::ProcedureCall &caller) {
        asked = common::askCopies(registry, caller, nullptr);
        return asked ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
    };
    const auto type = [](int copies, const char *button) {
        return [copies, button](QWidget *w) {
            w->findChild<QSpinBox *>(QStringLiteral("BROJKOPIJA"))->setValue(copies);
            click(w, button);
        };
    };
    EXPECT_EQ(run(QStringLiteral("IzborBrojaKopija"), type(4, "ok"), ask), ui::ResponseCode::Completed);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(run(QStringLiteral("IzborBrojaKopija"), type(6, "cancel"), ask), ui::ResponseCode::Cancelled);
    EXPECT_EQ(asked, std::nullopt);

    registry.remove(QStringLiteral("IzborBrojaKopija"));
    registry.add(QStringLiteral("IzborBrojaKopija"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    ui::AppState::instance().setNumberOfCopies(5);
    EXPECT_EQ(common::askCopies(registry, ui::ProcedureCall{}, nullptr), 5);
}

} // namespace
