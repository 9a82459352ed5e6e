// The reporting-date dialog keeps what was typed whichever way it ends and
// offers today as the report date at every opening, and refuses a date that
// does not read; the registry lists show
// the males or the females only, the count only while it is asked for, and
// query their texts in capitals; the application choice prints what it names;
// the show numbering's dialog numbers nothing over a date that does not read,
// nor without an organisation, and says so.

#include "kravetestsupport.h"

#include "common/frame/dateentry.h"
#include "families/cattle/tests/support/standinprocedures.h"
#include "krave/herdbook/herdbookprocedures.h"
#include "krave/herdbook/linearserials.h"
#include "krave/herdbook/registrationoptions.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/GRLA_GOO.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/windowcontroller.h"
#include "windowdriver.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

class HerdBookSmallWindowsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 8, 1), QTime(9, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        shared = std::shared_ptr<data::Session>(newSession().release());
        ASSERT_TRUE(shared->connect());
        krave::registerHerdBookProcedures(registry);
    }
    void TearDown() override
    {
        shared.reset();
        clockGuard.reset();
        clock.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }
    template<class W>
    ui::ResponseCode run(const QString &name, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = shared;
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, ui::RequestCode::None, caller, nullptr); });
    }

    // Organisation 4's place with one HF cow evaluated in May 2025 (her number 9),
    // and May the period kept.
    ui::Period evaluatedCowInMay()
    {
        datatest::insertRow<krave::Sluzbe>(*shared, [](krave::Sluzbe &s) { s.SH_SLUZBE = 4; });
        datatest::insertRow<krave::MESTA>(*shared, [](krave::MESTA &m) {
            m.SH_MESTA = u"00010"_s;
            m.SH_SLUZBE = 4;
        });
        datatest::insertRow<krave::GRLA>(*shared, [](krave::GRLA &g) {
            g.IDG = u"C1"_s;
            g.RASA = u"HF"_s;
            g.SH_MESTA = u"00010"_s;
            g.DATUMLO = core::dayNumber(2025, 5, 3);
            g.DATUMUNOSA = 9;
        });
        ui::Period p = state->period();
        p.from = core::dayNumber(2025, 5, 1);
        p.to = core::dayNumber(2025, 5, 31);
        state->setPeriod(p);
        return p;
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::shared_ptr<data::Session> shared;
    ui::ProcedureRegistry registry;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, HerdBookSmallWindowsTest, KRAVE_ENGINES);

TEST_P(HerdBookSmallWindowsTest, ReportDateKeepsTheTypedDatesEvenAfterCancel)
{
    const qint32 today = core::dayNumber(2025, 8, 1);
    ui::Period p = state->period();
    p.to = core::dayNumber(2025, 6, 30);
    p.reportDate = core::dayNumber(2025, 1, 1);
    state->setPeriod(p);
    const auto cancelled = run<ui::WindowController>(u"IzaberiDan"_s, [&](ui::WindowController &w) {
        auto *stateDay = w.widget()->findChild<common::DateEntry *>(u"DODATUMA"_s);
        auto *report = w.widget()->findChild<common::DateEntry *>(u"DANAS"_s);
        ASSERT_TRUE(stateDay && report);
        EXPECT_EQ(stateDay->day(), core::dayNumber(2025, 6, 30));
        EXPECT_EQ(report->day(), today);
        stateDay->setDay(core::dayNumber(2025, 7, 15));
        report->setDay(core::dayNumber(2025, 7, 20));
        w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    EXPECT_EQ(cancelled, ui::ResponseCode::Cancelled);
    EXPECT_EQ(state->period().to, core::dayNumber(2025, 7, 15));
    EXPECT_EQ(state->period().reportDate, core::dayNumber(2025, 7, 20));
    const auto completed = run<ui::WindowController>(u"IzaberiDan"_s, [&](ui::WindowController &w) {
        EXPECT_EQ(w.widget()->findChild<common::DateEntry *>(u"DANAS"_s)->day(), today);   // today again
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(completed, ui::ResponseCode::Completed);
}

// OK over a date that does not read is refused naming the field, and the
// window stays open to mend it: the report took the period's old day.
TEST_P(HerdBookSmallWindowsTest, ReportDateRefusesADateThatDoesNotRead)
{
    const struct { const char *entry, *typed, *refusal; } cases[] = {
        {"DODATUMA", "31/04/25", "Stanje na dan: „31/04/25“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"DANAS", "x", "Datum izveštaja: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        ui::MessageRecorder messages(1);
        const auto response = run<ui::WindowController>(u"IzaberiDan"_s, [&](ui::WindowController &w) {
            auto *entry = w.widget()->findChild<common::DateEntry *>(QString::fromLatin1(c.entry));
            ASSERT_TRUE(entry);
            entry->setText(QString::fromLatin1(c.typed));
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages().first().text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(entry->text(), QString::fromLatin1(c.typed));
            w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
        EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    }
}

TEST_P(HerdBookSmallWindowsTest, RegistryListsShowOneSexEach)
{
    int key = 0;
    for (int sex : {1, 1, 2, 3}) {
        datatest::insertRow<krave::GRLA_GOO>(*shared, [&](krave::GRLA_GOO &g) {
            g.GRLO = ++key;
            g.POL = sex;
        });
    }
    run<ui::ListWindow>(u"BrowseBikovi_GOO"_s, [](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 2);
        auto *count = w.widget()->findChild<QLabel *>(u"count"_s);
        ASSERT_TRUE(count);
        // Unchecked, the registry is not counted at all.
        EXPECT_TRUE(count->text().isEmpty());
        EXPECT_EQ(w.list()->totalRows(), -1);
        EXPECT_FALSE(w.list()->total(u"UKUPNO"_s).isValid());
        auto *show = w.widget()->findChild<QCheckBox *>(u"showCount"_s);
        show->setChecked(true);
        EXPECT_EQ(count->text().trimmed(), u"2"_s);
        show->setChecked(false);
        EXPECT_TRUE(count->text().isEmpty());
        EXPECT_FALSE(w.list()->total(u"UKUPNO"_s).isValid());
    });
    run<ui::ListWindow>(u"BrowseGrla_GOO"_s, [](ui::ListWindow &w) { EXPECT_EQ(w.list()->rowCount(), 1); });
}

// The registry lists' query compares the texts in capitals: a name or a breed
// typed in capitals finds an animal stored in any letter case.
TEST_P(HerdBookSmallWindowsTest, RegistryQueryComparesTextsInCapitals)
{
    int key = 0;
    for (const char *name : {"Zorka", "Mara"}) {
        datatest::insertRow<krave::GRLA_GOO>(*shared, [&](krave::GRLA_GOO &g) {
            g.GRLO = ++key;
            g.POL = 2;
            g.IME = QString::fromLatin1(name);
            g.RASANAZIV = u"Holstein"_s;
        });
    }
    run<ui::ListWindow>(u"BrowseGrla_GOO"_s, [](ui::ListWindow &w) {
        const QList<ui::QueryField> &fields = w.queryByExample()->fields();
        auto fieldOf = [&](const QString &title) {
            for (int i = 0; i < fields.size(); ++i)
                if (fields[i].title == title)
                    return i;
            return -1;
        };
        const struct { const char *field, *value; int rows; } cases[] = {
            {"Ime", "ZORKA", 1}, {"Rasa", "HOLSTEIN", 2}, {"Ime", "MILKA", 0}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.value);
            ASSERT_GE(fieldOf(QString::fromLatin1(c.field)), 0);
            w.queryByExample()->setEntries({{.field = fieldOf(QString::fromLatin1(c.field)), .value = QString::fromLatin1(c.value)}});
            ASSERT_TRUE(w.setQuery(w.queryByExample()->text()));
            EXPECT_EQ(w.list()->rowCount(), c.rows);
        }
    });
}

// "IZBOR PRIJAVE" as the owners' list opens it: the date of filling in
// becomes the report date and the breed and kind of person name the
// application printed; Cancel prints nothing.
TEST_P(HerdBookSmallWindowsTest, ApplicationChoicePrintsTheChosenBreedAndPerson)
{
    QStringList printed;
    cattletest::StandInProcedures standIns;
    for (const char *breed : {"HF", "SIM", "BS"})
        for (const char *person : {"", "_P"}) {
            const QString name = u"IspisPrijave"_s + QString::fromLatin1(breed) + QString::fromLatin1(person);
            standIns.add(name, [&printed, name](const ui::ProcedureCall &) {
                printed << name + u" "_s + QString::number(ui::AppState::instance().period().reportDate);
                return ui::ResponseCode::Completed;
            });
        }
    shared->record<krave::VLASNICI>().IME = u"Petrović Marko"_s;
    const qint32 today = core::dayNumber(2025, 8, 1);
    const struct
    {
        const char *breed, *person, *typedDay;
        qint32 day;
        const char *expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, today, "IspisPrijaveHF"},   // as it opens: HF, a natural person, today
        {"SIM", "PRAVNO LICE", "15/10/25", core::dayNumber(2025, 10, 15), "IspisPrijaveSIM_P"},
        {"BS", "FIZIČKO LICE", nullptr, today, "IspisPrijaveBS"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        printed.clear();
        const auto r = run<ui::WindowController>(u"IzborPrijave"_s, [&](ui::WindowController &w) {
            QWidget *page = w.widget();
            EXPECT_EQ(page->windowTitle(), u"IZBOR PRIJAVE"_s);
            auto *day = page->findChild<common::DateEntry *>(u"DANAS"_s);
            ASSERT_TRUE(day);
            EXPECT_EQ(day->day(), today);
            QStringList boxes;
            for (QGroupBox *b : page->findChildren<QGroupBox *>())
                boxes << b->title();
            EXPECT_EQ(boxes, (QStringList{u"IZABERI RASU"_s, u"IZABERI..."_s}));
            EXPECT_FALSE(page->findChild<QLineEdit *>(u"RASA"_s));
            EXPECT_TRUE(page->findChild<QPushButton *>(u"help"_s));
            bool named = false;
            for (QLabel *l : page->findChildren<QLabel *>())
                named = named || l->text() == u"Petrović Marko"_s;
            EXPECT_TRUE(named);
            for (QRadioButton *b : page->findChildren<QRadioButton *>())
                if ((c.breed && b->text() == QString::fromUtf8(c.breed)) || (c.person && b->text() == QString::fromUtf8(c.person)))
                    b->setChecked(true);
            if (c.typedDay)
                day->setText(QString::fromLatin1(c.typedDay));
            page->findChild<QPushButton *>(u"ok"_s)->click();
        });
        EXPECT_EQ(r, ui::ResponseCode::Completed);
        EXPECT_EQ(printed, QStringList{QString::fromLatin1(c.expected) + u" "_s + QString::number(c.day)});
        EXPECT_EQ(state->period().reportDate, c.day);
    }
    // Opening the dialog makes today the owners' list's report date, even
    // when it is then cancelled.
    printed.clear();
    ui::Period earlier = state->period();
    earlier.reportDate = core::dayNumber(2024, 3, 3);
    state->setPeriod(earlier);
    const auto cancelled = run<ui::WindowController>(u"IzborPrijave"_s, [](ui::WindowController &w) {
        w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    EXPECT_EQ(cancelled, ui::ResponseCode::Cancelled);
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(state->period().reportDate, today);
}

// A date typed so that it does not read would number the cows of another
// period, or fill the request over the period kept from before: OK refuses it,
// naming what was typed, and the dialog stays open for the date to be mended;
// nothing is numbered, and the period stays.
TEST_P(HerdBookSmallWindowsTest, TheRegistrationDialogsRefuseADateThatDoesNotRead)
{
    const ui::Period p = evaluatedCowInMay();
    const struct { const char *procedure, *field; } cases[] = {
        {"SetUpisBrojevaLO", "ODDATUMA"}, {"SetUpisBrojevaLO", "DODATUMA"},
        {"SetHBbroja", "ODDATUMA"}, {"SetHBbroja", "DODATUMA"},
    };
    for (const auto &c : cases) {
        ui::MessageRecorder messages;
        bool stayedOpen = false;
        const ui::ResponseCode r = run<ui::WindowController>(QString::fromLatin1(c.procedure), [&](ui::WindowController &w) {
            if (auto *office = w.widget()->findChild<QLineEdit *>(u"SLUZBA"_s))
                office->setText(u"04"_s);
            w.widget()->findChild<common::DateEntry *>(QString::fromLatin1(c.field))->setText(u"45/13/25"_s);
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            stayedOpen = w.widget()->isVisible();
        });
        EXPECT_TRUE(stayedOpen) << c.procedure << " " << c.field;
        EXPECT_EQ(r, ui::ResponseCode::Cancelled) << c.procedure << " " << c.field;
        ASSERT_EQ(messages.messages().size(), 1) << c.procedure << " " << c.field;
        EXPECT_TRUE(messages.messages()[0].text.contains(u"45/13/25"_s)) << messages.messages()[0].text.toStdString();
        EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA}"_s), QStringList{u"C1|9"_s}) << c.procedure;
        EXPECT_EQ(state->period().from, p.from) << c.procedure;
        EXPECT_EQ(state->period().to, p.to) << c.procedure;
    }
}

// A number that does not read is refused at OK naming its field, its text
// kept to be mended: nothing is numbered, the dialog stays open and the value
// kept for the next dialog stays as it was; a first number that reads then
// numbers from it.
TEST_P(HerdBookSmallWindowsTest, TheShowNumberingRefusesANumberThatDoesNotRead)
{
    evaluatedCowInMay();
    krave::herdbook::RegistrationOptions &kept = krave::herdbook::registrationOptions();
    kept.office = 4;
    kept.firstSerialBS = 7;
    const struct Case {
        const char *field, *typed, *told;
    } cases[] = {
        {"SLUZBA", "1x", "Šifra stručne službe: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"SLUZBA", "-5", "Šifra stručne službe: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"RB_HF", "1x", "Prvi redni broj HF: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"RB_SIM", "x", "Prvi redni broj SIM: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"RB_BS", "-5", "Prvi redni broj BS: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"RB_BS", "70000", "Prvi redni broj BS: „70000“ je van opsega polja: polje prima brojeve od 0 do 65535."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        ui::MessageRecorder messages;
        bool stayedOpen = false;
        QString shown;
        const ui::ResponseCode r = run<ui::WindowController>(u"SetUpisBrojevaLO"_s, [&](ui::WindowController &w) {
            auto *entry = w.widget()->findChild<QLineEdit *>(QString::fromLatin1(c.field));
            ASSERT_TRUE(entry);
            entry->setText(QString::fromUtf8(c.typed));
            Q_EMIT entry->editingFinished();
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            stayedOpen = w.widget()->isVisible();
            shown = entry->text();
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(r, ui::ResponseCode::Cancelled);
        EXPECT_EQ(shown, QString::fromUtf8(c.typed));
        QStringList told;
        for (const ui::MessageRequest &m : messages.messages())
            told << m.text;
        EXPECT_EQ(told, QStringList{QString::fromUtf8(c.told)});
        EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA}"_s), QStringList{u"C1|9"_s});
        EXPECT_EQ(kept.office, 4);
        EXPECT_EQ(kept.firstSerialBS, 7);
    }
    ui::MessageRecorder messages;
    const ui::ResponseCode r = run<ui::WindowController>(u"SetUpisBrojevaLO"_s, [&](ui::WindowController &w) {
        w.widget()->findChild<QLineEdit *>(u"RB_HF"_s)->setText(u"101"_s);
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA}"_s), QStringList{u"C1|101"_s});
}

// In the request's dialog OK and Cancel keep Enter and the arrows to
// themselves: Enter presses them, the arrows do not move past them.
TEST_P(HerdBookSmallWindowsTest, TheRequestDialogLeavesOkAndCancelOutOfTheEnterKeyNavigation)
{
    QStringList shown;
    run<ui::WindowController>(u"SetHBbroja"_s, [&](ui::WindowController &w) {
        ASSERT_TRUE(w.navigator());
        for (const char *button : {"ok", "cancel"})
            shown << QLatin1String(button)
                         + (w.navigator()->isExcluded(w.widget()->findChild<QPushButton *>(QLatin1String(button)))
                                ? u" excluded"_s
                                : u" navigated"_s);
        w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    EXPECT_EQ(shown, (QStringList{u"ok excluded"_s, u"cancel excluded"_s}));
}

// OK without an organisation numbers nothing: it says what is missing and the
// dialog stays open for it to be typed.
TEST_P(HerdBookSmallWindowsTest, TheShowNumberingTellsThatTheOrganisationIsMissing)
{
    evaluatedCowInMay();
    for (const QString &typed : {QString(), u"0"_s, u"00"_s}) {
        SCOPED_TRACE(typed.toStdString());
        ui::MessageRecorder messages;
        bool stayedOpen = false;
        const ui::ResponseCode r = run<ui::WindowController>(u"SetUpisBrojevaLO"_s, [&](ui::WindowController &w) {
            auto *office = w.widget()->findChild<QLineEdit *>(u"SLUZBA"_s);
            office->setText(typed);
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            stayedOpen = w.widget()->isVisible();
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(r, ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, krave::herdbook::missingOfficeText());
        EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA}"_s), QStringList{u"C1|9"_s});
    }
}
