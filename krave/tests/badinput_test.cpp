// What the animal form says to a value it cannot take, per kind of field: the
// message names the field by its prompt and the cursor stays in it; letters
// in a number or a date are refused, never dropped; a required field is not
// left empty.

#include "kravewindows.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

namespace {

using ui::RequestCode;

// Each test opens the animal form through onAnimalForm, puts a value into fields found by their
// prompts, and then has the field or the whole form accept it. What comes back is read from the
// recorded messages, the field's value and the window's focus. The recorded messages pile up
// during a test, so the checks on single fields note the count first and then look at the last
// one.
class KraveBadInput : public kravetest::KraveWindows
{
protected:
    // Runs `act` on the animal form inserting.
    void onAnimalForm(const std::function<void(ui::FormWindow &)> &act)
    {
        // A failed ASSERT inside the lambda leaves only the lambda, and a window that never opens
        // would not run it at all. The flag turns the second case into a failure.
        bool reached = false;
        callAndVisit(QStringLiteral("UpdateGRLA"), RequestCode::Insert, [&](QWidget *window) {
            // The form's controller is reached through a line edit of the window, so the window
            // must hold at least one.
            auto *form = qobject_cast<ui::FormWindow *>(ui::WindowController::of(window->findChild<QLineEdit *>()));
            ASSERT_TRUE(form);
            reached = true;
            act(*form);
        });
        EXPECT_TRUE(reached);
    }
};

TEST_F(KraveBadInput, AValueAFieldCannotHoldIsRefusedWithAMessageNamingTheField)
{
    struct Case {
        const char *prompt;
        const char *typed;
        const char *message;
    };
    // "20255" has five digits where four fit. "12345.5" goes over 999.99, the largest number that
    // six characters with two decimals can show, the point being one of the six.
    const Case cases[] = {
        // an impossible date
        {"Datum smotre:", "31.02.2023", "Datum smotre: „31.02.2023“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        // more digits than the picture shows
        {"GODINA", "20255", "GODINA: „20255“ ne staje u polje (najviše 4 znaka, 0 decimala; najveći broj koji polje prima je 9999)."},
        {"%", "12345.5", "%: „12345.5“ ne staje u polje (najviše 6 znakova, 2 decimale; najveći broj koji polje prima je 999.99)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prompt);
        // The form is opened anew for each case, so a refused value cannot stand in the way of the
        // next field.
        onAnimalForm([&](ui::FormWindow &form) {
            ui::FormField *field = form.fieldByPrompt(QString::fromUtf8(c.prompt));
            ASSERT_TRUE(field);
            const qsizetype before = messages->messages().size();
            field->typeText(QString::fromUtf8(c.typed));
            EXPECT_FALSE(field->accept());
            ASSERT_GT(messages->messages().size(), before);
            EXPECT_EQ(messages->messages().last().text.toStdString(), std::string(c.message));
            EXPECT_EQ(messages->messages().last().caption, QStringLiteral("Neispravna vrednost"));
            // The window is asked for its own focus widget, which it remembers even when it is not
            // the active window.
            EXPECT_EQ(field->widget()->window()->focusWidget(), field->widget());
        });
    }
}

TEST_F(KraveBadInput, LettersInNumbersOrDatesAreRefusedNamingTheField)
{
    // In the number fields "1" passes and "x" is the first character refused, so the message names
    // "x" and not the later "A". The date message names no character.
    const struct { const char *prompt, *message; } cases[] = {
        {"RB na smotri", "RB na smotri: „1x2Ab“ nije ispravan broj: znak „x“ polje ne prima."},
        {"GODINA", "GODINA: „1x2Ab“ nije ispravan broj: znak „x“ polje ne prima."},
        {"DATUM:", "DATUM: „1x2Ab“ nije ispravan datum. Upišite datum kao 15/10/2025."},
    };
    // All the cases share one form here, so each refused text is still in its field while the next
    // one is tried.
    onAnimalForm([&](ui::FormWindow &form) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.prompt);
            ui::FormField *field = form.fieldByPrompt(QString::fromUtf8(c.prompt));
            auto *edit = qobject_cast<QLineEdit *>(field->widget());
            ASSERT_TRUE(edit);
            const QVariant held = field->editValue();
            // Emptied first, so that the keys typed make up the whole text instead of joining the
            // value already shown.
            edit->clear();
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("1x2Ab"));
            // Nothing typed is dropped as it comes in: the whole text is refused, with a word.
            EXPECT_EQ(edit->text(), QStringLiteral("1x2Ab"));
            const qsizetype before = messages->messages().size();
            EXPECT_FALSE(field->accept());
            ASSERT_GT(messages->messages().size(), before);
            EXPECT_EQ(messages->messages().last().text.toStdString(), std::string(c.message));
            // A refusal leaves the field's value as it was before typing, though the edit held
            // other text.
            EXPECT_EQ(field->editValue(), held);
        }
    });
}

TEST_F(KraveBadInput, ARequiredFieldLeftEmptyStopsOkWithAMessage)
{
    onAnimalForm([&](ui::FormWindow &form) {
        // A valid owner's code goes in first, so that the empty IDG is what the test is about.
        form.fieldByPrompt(QStringLiteral("Šifra vlasnika"))->typeText(QStringLiteral("0001"));
        form.fieldByPrompt(QStringLiteral("Šifra vlasnika"))->accept();
        ui::FormField *id = form.fieldByPrompt(QStringLiteral("IDG:"));
        id->typeText(QString());
        EXPECT_FALSE(form.pressOk());
        QStringList texts;
        // All the messages are gathered because the one expected need not be the last. It names
        // the field as "IDG", without the colon of its prompt.
        for (const ui::MessageRequest &m : messages->messages())
            texts << m.text;
        EXPECT_TRUE(texts.contains(QStringLiteral("Polje IDG mora da se popuni."))) << texts.join(u'\n').toStdString();
        EXPECT_EQ(id->widget()->window()->focusWidget(), id->widget());
    });
}

} // namespace
