// "PODSTICAJ": what it offers when it opens, what OK takes, the figures it
// refuses (told in the field's name, the window left open with the text as
// typed), the print it starts before it closes, and the copies, the program's
// own number (the one its copies dialog offers), 1 after a Cancel.

#include "common/applications/subsidysettings.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Holds what the window expects around it: the application state, the error manager, the INI file
// and a recorder for the messages. The state lives as long as one test, so the copies carry over
// from one ask to the next within it.
class SubsidySettings : public ::testing::Test
{
protected:
    // The INI file lies in this folder, so nothing can be tested without it.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Runs "PODSTICAJ" over `values` with `animals` and `ask`, `act` working
    // in its window once it is open; what `act` leaves open is cancelled.
    ui::ResponseCode ask(int animals, const common::SubsidySettingsAsk &how, const std::function<void(QWidget &)> &act)
    {
        // The procedure goes through a registry, so that the window gets a real call under its own
        // name. The lambda captures by reference, which holds because the call ends before ask
        // returns.
        ui::ProcedureRegistry registry;
        registry.add(u"PostavkePodsticaj"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [&](const ui::ProcedureCall &call) { return common::subsidySettings(call, values, animals, how); });
        ui::ProcedureCall caller;
        caller.name = u"SpisakVlasnikaIzvod"_s;
        return uitest::callAndAct<ui::WindowController>(u"PostavkePodsticaj"_s,
            [&](ui::WindowController &w) { act(*w.widget()); },
            [&] { return registry.call(u"PostavkePodsticaj"_s, ui::RequestCode::None, caller, nullptr); });
    }

    // Finds the field by its object name; those names are therefore part of what the window must
    // keep.
    static QLineEdit *entry(QWidget &w, const char *name) { return w.findChild<QLineEdit *>(QLatin1String(name)); }
    static void press(QWidget &w, const char *button) { w.findChild<QPushButton *>(QLatin1String(button))->click(); }
    // What the three fields show.
    static QString offered(QWidget &w)
    {
        // Looked up by type as well as by name, since the spin box and the entry share the name;
        // no spin box means that the copies are in the entry.
        const auto *spin = w.findChild<QSpinBox *>(u"brojKopija"_s);
        return entry(w, "brojGrla")->text() + u'/' + entry(w, "iznosPoGrlu")->text() + u'/'
               + (spin ? QString::number(spin->value()) : entry(w, "brojKopija")->text());
    }

    // Declared before ini, whose path is built from it: members are constructed in the order of
    // their declaration.
    QTemporaryDir folder;
    ui::AppState state;
    ui::ErrorManager errors;
    ui::IniManager ini{folder.filePath(u"Test.INI"_s)};
    ui::MessageRecorder messages{1};
    // Starts with figures that no case expects to be offered, so a field that was not primed would
    // show.
    common::SubsidyCalculation values{.animals = 0, .amount = core::Decimal::fromUnits(100, 2), .copies = 0};
};

// Three openings over one state. The copies go from none, offered as 1, to 3 by OK, to 1 by
// Cancel, to 4 set by hand and to 2 by the spin box.
TEST_F(SubsidySettings, OffersTheItemsHeadCountThePrimedAmountAndTheCopiesKept)
{
    const common::SubsidySettingsAsk sheep{.amount = core::Decimal::fromUnits(700000, 2)};
    QString shown;
    EXPECT_EQ(ask(12, sheep, [&](QWidget &w) {
                  shown = w.windowTitle() + u' ' + offered(w);
                  // Typed without separator or decimals, it must still read as 9,000.00, that is
                  // 900000 units at two decimals.
                  entry(w, "iznosPoGrlu")->setText(u"9000"_s);
                  entry(w, "brojKopija")->setText(u"3"_s);
                  press(w, "ok");
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(shown, u"PODSTICAJ 12/7,000.00/1"_s);
    EXPECT_EQ(values.animals, 12);
    EXPECT_EQ(values.amount, core::Decimal::fromUnits(900000, 2));
    EXPECT_EQ(values.copies, 3);
    EXPECT_EQ(state.numberOfCopies(), 3);
    // Opened again: the amount offered afresh, the copies kept; cancelled, one copy is left.
    EXPECT_EQ(ask(7, sheep, [&](QWidget &w) {
                  shown = offered(w);
                  // The 5 is typed but not taken: Cancel leaves 1, neither this nor the 3 from
                  // before.
                  entry(w, "brojKopija")->setText(u"5"_s);
                  press(w, "cancel");
              }),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(shown, u"7/7,000.00/3"_s);
    EXPECT_EQ(values.copies, 1);
    EXPECT_EQ(state.numberOfCopies(), 1);
    // The amount per animal a program primes by default; the copies in a spin
    // box, offered as the copies dialog left them.
    state.setNumberOfCopies(4);
    // The amount is left to the struct's default, 2500000 units at two decimals, shown as
    // 25,000.00. A head count of 0 is accepted, since the window refuses figures below zero.
    EXPECT_EQ(ask(0, {.copiesInSpinBox = true}, [&](QWidget &w) {
                  shown = offered(w);
                  w.findChild<QSpinBox *>(u"brojKopija"_s)->setValue(2);
                  press(w, "ok");
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(shown, u"0/25,000.00/4"_s);
    EXPECT_EQ(values.copies, 2);
    EXPECT_EQ(state.numberOfCopies(), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SubsidySettings, AFigureThatDoesNotReadIsToldAndNothingIsTaken)
{
    // The head count is refused in four ways: not a number, not whole, below zero, and too large
    // for its picture. The amount and the copies follow with one case each, to show that the
    // message names the right field.
    const struct { const char *entry, *typed, *message; } cases[] = {
        {"brojGrla", "12a", "BROJ GRLA: „12a“ nije ispravan broj."},
        {"brojGrla", "2.5", "BROJ GRLA: „2.5“ nije ceo broj: polje prima samo cele brojeve."},
        {"brojGrla", "-3", "BROJ GRLA: „-3“ ne može da bude manje od nule."},
        {"brojGrla", "123456", "BROJ GRLA: „123456“ ne staje u polje (najviše 5 znakova, 0 decimala; najveći broj koji polje prima je 9999)."},
        {"iznosPoGrlu", "sedam", "IZNOS PO GRLU: „sedam“ nije ispravan broj."},
        {"brojKopija", "x", "BROJ KOPIJA: „x“ nije ispravan broj."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " = " + c.typed);
        // The recorder keeps the messages of all the cases, so each one is counted against the
        // number before it.
        const qsizetype said = messages.messages().size();
        bool stayedOpen = false;
        QString kept;
        EXPECT_EQ(ask(12, {}, [&](QWidget &w) {
                      entry(w, c.entry)->setText(QString::fromUtf8(c.typed));
                      press(w, "ok");
                      // Looked at inside the window's run, because after the call it has closed in
                      // any case.
                      stayedOpen = w.isVisible();
                      kept = entry(w, c.entry)->text();
                      // The cursor must be back in the refused field.
                      EXPECT_EQ(w.window()->focusWidget(), entry(w, c.entry));
                      // The refusal left the window open, so it takes a Cancel to end the call.
                      press(w, "cancel");
                  }),
                  ui::ResponseCode::Cancelled);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(kept, QString::fromUtf8(c.typed));
        ASSERT_EQ(messages.messages().size(), said + 1);
        // Both sides are compared as UTF-8, so the Serbian letters and quotation marks must match
        // exactly.
        EXPECT_EQ(messages.messages().last().text.toStdString(), c.message);
        EXPECT_EQ(values.animals, 12);
        EXPECT_EQ(values.amount, core::Decimal::fromUnits(2500000, 2));
    }
}

// The kind chosen picks the print, which runs while the window still stands.
TEST_F(SubsidySettings, TheKindChosenStartsItsPrintBeforeTheWindowCloses)
{
    QStringList printed;
    QWidget *window = nullptr;
    // The callback captures the window pointer by reference; it is set anew at each opening, so
    // the comparison is with the window open at that moment.
    const common::SubsidySettingsAsk cattle{
        .kinds = {u"Tovne"_s, u"Dojilje"_s, u"Autohtone"_s},
        .accepted = [&](const QString &kind, QWidget *over) {
            // Records the head count as well, which shows that the figures were written before the
            // print started.
            printed << kind + u':' + QString::number(values.animals) + (over == window && over->isVisible() ? u" over it"_s : u" elsewhere"_s);
        }};
    for (const char *kind : {"Dojilje", "Autohtone"}) {
        EXPECT_EQ(ask(4, cattle, [&](QWidget &w) {
                      window = w.window();
                      // The first kind is checked at each opening, also after another was chosen
                      // the time before.
                      EXPECT_TRUE(w.findChild<QRadioButton *>(u"Tovne"_s)->isChecked());
                      EXPECT_EQ(w.findChild<QGroupBox *>(u"VRSTA"_s)->title(), u"Tip obrasca"_s);
                      // Checking one button of the group unchecks the first, so a single kind
                      // reaches the callback.
                      w.findChild<QRadioButton *>(QLatin1String(kind))->setChecked(true);
                      press(w, "ok");
                  }),
                  ui::ResponseCode::Completed);
    }
    // A cancelled window must not start a print, so the list below still has two entries.
    EXPECT_EQ(ask(4, cattle, [&](QWidget &w) { press(w, "cancel"); }), ui::ResponseCode::Cancelled);
    EXPECT_EQ(printed, (QStringList{u"Dojilje:4 over it"_s, u"Autohtone:4 over it"_s}));
}

} // namespace
