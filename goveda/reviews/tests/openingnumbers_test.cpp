// The fertility review's opening numbers on Goveda's tables: a new row takes
// the working year (0, told, when the row holds no year), a known regional organisation
// shows its name, and a second row of one year, organisation and breed is refused.

#include "reviewcalls.h"
#include "windowdriver.h"

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/reviews/reviewprocedures.h"
#include "goveda_dict/tables/PSPLOD.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

namespace {

using goveda::PSPLOD;

// Drives the form UpdatePSPLOD and the list PSzaPlodnost through a registry of the fixture's own.
// The windows work on `shared`, while rows are prepared and checked through the base fixture's
// `session`, so a check sees what was really stored.
class GovedaOpeningNumbersTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Goveda.INI")));
        shared = std::shared_ptr<data::Session>(newSession().release());
        ASSERT_TRUE(shared->connect());
        goveda::registerReviewProcedures(registry);
        // Organisation 1 and breed ANGUS are the codes that `insert` types. They must exist,
        // because OK looks the codes up and an unknown organisation opens a list instead of
        // saving.
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) {
            s.SH_SLUZBE = 1;
            s.NAZIV1 = QStringLiteral("ROO Sombor");
        });
        datatest::insertRow<goveda::Rase>(*session, [](goveda::Rase &r) { r.RASA = QStringLiteral("ANGUS"); });
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, with the session first, and before the base
        // fixture takes down its own part.
        shared.reset();
        ini.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }

    // Inserts through the form; `act` sees it primed and answers what OK gave.
    bool insert(const std::function<void(ui::FormWindow &)> &check, qint32 cows)
    {
        // Stays false if the form never opens, so a test that expects a stored row cannot pass by
        // accident.
        bool saved = false;
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("PSzaPlodnost");
        caller.session = shared;
        uitest::callAndAct<ui::FormWindow>(
            QStringLiteral("UpdatePSPLOD"),
            [&](ui::FormWindow &form) {
                // Runs before any field is filled, so it sees the values the form primed. It may
                // also type the year, which the lines below leave alone.
                check(form);
                form.field(PSPLOD::F::SH_SLUZBE)->setEditValue(1);
                form.field(PSPLOD::F::RASA)->setEditValue(QStringLiteral("ANGUS"));
                form.field(PSPLOD::F::UKUPNO)->setEditValue(cows);
                // The answer of OK is what the tests need; the response code of the whole call is
                // handed to the driver and not looked at here.
                saved = form.pressOk();
            },
            [&] { return registry.call(QStringLiteral("UpdatePSPLOD"), ui::RequestCode::Insert, caller, nullptr); });
        return saved;
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::shared_ptr<data::Session> shared;
    ui::ProcedureRegistry registry;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaOpeningNumbersTest, HB_ENGINES);

TEST_P(GovedaOpeningNumbersTest, ANewRowTakesTheWorkingYearAndOneRowPerKey)
{
    ui::MessageRecorder messages;
    // The form reads the working year when it opens, so the setting has to be written before each
    // insert that depends on it.
    state->setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    EXPECT_TRUE(insert([](ui::FormWindow &form) {
        EXPECT_EQ(form.field(PSPLOD::F::GODINA)->editValue().toInt(), 2025);
        EXPECT_EQ(form.widget()->window()->windowTitle(), QStringLiteral("Record Will Be Added"));
    }, 120));
    // Only the number of cows differs from the first row, 90 against 120. The key 2025, 1, ANGUS
    // is the same, so OK must refuse and a message must say so.
    EXPECT_FALSE(insert([](ui::FormWindow &) {}, 90));   // the same year, organisation and breed
    EXPECT_FALSE(messages.messages().isEmpty());
    // A setting of blanks primes 0, and the row can be stored with it: nothing is typed into the
    // year here, and the table then holds "0|1|ANGUS|7".
    state->setSetting(QStringLiteral("GODINA"), QStringLiteral("  "));
    EXPECT_TRUE(insert([](ui::FormWindow &form) { EXPECT_EQ(form.field(PSPLOD::F::GODINA)->editValue().toInt(), 0); }, 7));
    // The refused 90 must not show up, neither as a third row nor in place of the 120.
    EXPECT_EQ(rows(QStringLiteral("SELECT GODINA, SH_SLUZBE, RASA, UKUPNO FROM {PSPLOD} ORDER BY GODINA")),
              (QStringList{QStringLiteral("0|1|ANGUS|7"), QStringLiteral("2025|1|ANGUS|120")}));
}

TEST_P(GovedaOpeningNumbersTest, TheListShowsTheNumbersByYear)
{
    // The later year goes in first, so finding 2024 on the first line shows that the list sorts by
    // year and does not follow the order of insertion.
    for (int year : {2025, 2024})
        datatest::insertRow<PSPLOD>(*session, [year](PSPLOD &p) {
            p.GODINA = qint16(year);
            p.SH_SLUZBE = 1;
            p.RASA = QStringLiteral("ANGUS");
            p.UKUPNO = year - 2000;
        });
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PSzaPlodnost"),
        [](ui::ListWindow &list) {
            EXPECT_EQ(list.widget()->window()->windowTitle(), QStringLiteral("POČETNO STANJE (BROJ KRAVA)"));
            // Has to be fatal, because the next lines read the current record through a pointer.
            // Inside the lambda it ends the lambda only, and the test still fails.
            ASSERT_EQ(list.list()->rowCount(), 2);
            EXPECT_EQ(list.list()->current()->texts.value(0), QStringLiteral("2024"));
            // The organisation's code 1 is shown with two digits.
            EXPECT_EQ(list.list()->current()->texts.value(1), QStringLiteral("01"));
        },
        [&] { return registry.call(QStringLiteral("PSzaPlodnost"), ui::RequestCode::None, caller, nullptr); });
}

// A settings row that holds no year is told with the row to mend and primes no
// year ("25" primed the year 25): the user types it.
TEST_P(GovedaOpeningNumbersTest, AWorkingYearThatIsNoYearIsToldAndPrimesNone)
{
    // Each pass types another year, 2026 and then 2027. With the same year the second row would
    // have the key of the first and be refused.
    int typed = 2026;
    // "25" is a number but no year; "2O25" has the letter O in place of the zero and is no number
    // at all.
    for (const QString &setting : {QStringLiteral("25"), QStringLiteral("2O25")}) {
        state->setSetting(QStringLiteral("GODINA"), setting);
        // A new recorder for each pass, so the front message belongs to the setting under test.
        ui::MessageRecorder messages;
        EXPECT_TRUE(insert([&](ui::FormWindow &form) {
            EXPECT_EQ(form.field(PSPLOD::F::GODINA)->editValue().toInt(), 0);
            form.field(PSPLOD::F::GODINA)->setEditValue(typed++);
        }, 5)) << setting.toStdString();
        ASSERT_FALSE(messages.messages().isEmpty()) << setting.toStdString();
        // Only the beginning is compared, with the rejected setting quoted in it; the rest of the
        // text is free to change.
        EXPECT_TRUE(messages.messages().front().text.startsWith(QStringLiteral("Radna godina „%1“ nije godina.").arg(setting)))
            << messages.messages().front().text.toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT GODINA, SH_SLUZBE, RASA, UKUPNO FROM {PSPLOD} ORDER BY GODINA")),
              (QStringList{QStringLiteral("2026|1|ANGUS|5"), QStringLiteral("2027|1|ANGUS|5")}));
}

// "ROO:" and "RASA:" pick from their lists by their buttons; a known
// organisation shows its name beside the field, and an unknown one opens the
// organisations' list on OK: cancelled, the form stays open and stores nothing.
TEST_P(GovedaOpeningNumbersTest, TheCodesAreLookedUpInTheirLists)
{
    state->setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    QStringList picked;
    // The form opens its lists through the program's registry.
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    for (const char *name : {"BrowseSluzbe", "BrowseRase"}) {
        const QString picker = QString::fromLatin1(name);
        program.remove(picker);
        program.add(picker, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [&picked, picker](const ui::ProcedureCall &) {
                         picked << picker;
                         return ui::ResponseCode::Cancelled;
                     });
    }
    ui::MessageRecorder messages;
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("PSzaPlodnost");
    caller.session = shared;
    // Starts as true, so the final check for false passes only if OK was really pressed and
    // refused.
    bool saved = true;
    uitest::callAndAct<ui::FormWindow>(
        QStringLiteral("UpdatePSPLOD"),
        [&](ui::FormWindow &form) {
            ui::FormField *office = form.field(PSPLOD::F::SH_SLUZBE);
            ui::FormField *breed = form.field(PSPLOD::F::RASA);
            ASSERT_TRUE(office && breed);
            EXPECT_EQ(office->lookupSpec().picker, QStringLiteral("BrowseSluzbe"));
            EXPECT_EQ(breed->lookupSpec().picker, QStringLiteral("BrowseRase"));
            ASSERT_TRUE(office->lookupButton() && breed->lookupButton());
            EXPECT_TRUE(office->lookupButton()->isVisibleTo(form.widget()->window()));
            EXPECT_TRUE(breed->lookupButton()->isVisibleTo(form.widget()->window()));
            office->setEditValue(1);
            // The name beside the field is read only after the typed code has been taken from the
            // screen and the form refreshed.
            form.takeScreen();
            form.refresh();
            ASSERT_FALSE(office->shownBeside().isEmpty());
            EXPECT_EQ(office->shownBeside().first()->text().trimmed(), QStringLiteral("ROO Sombor"));
            // Code 1 is known, so showing its name must not have opened a list.
            EXPECT_TRUE(picked.isEmpty());
            // No organisation has code 7, while ANGUS is a known breed. OK must therefore open the
            // organisations' list and not the breeds'.
            office->setEditValue(7);
            breed->setEditValue(QStringLiteral("ANGUS"));
            form.field(PSPLOD::F::UKUPNO)->setEditValue(12);
            saved = form.pressOk();
            EXPECT_EQ(picked, QStringList{QStringLiteral("BrowseSluzbe")});
            // The refused OK leaves the form open, and it has to be closed for the call to end.
            form.pressCancel();
        },
        [&] { return registry.call(QStringLiteral("UpdatePSPLOD"), ui::RequestCode::Insert, caller, nullptr); });
    for (const char *name : {"BrowseSluzbe", "BrowseRase"})
        program.remove(QString::fromLatin1(name));
    EXPECT_FALSE(saved);
    EXPECT_EQ(rows(QStringLiteral("SELECT GODINA FROM {PSPLOD}")), QStringList{});
}
