// What the animal form says to a value it cannot take, per kind of field: the
// message names the field by its prompt and the cursor stays in it; letters
// never get into a number or a date; a required field is not left empty.

#include "kravewindows.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

namespace {

using ui::RequestCode;

class KraveBadInput : public kravetest::KraveWindows
{
protected:
    // Runs `act` on the animal form inserting.
    void onAnimalForm(const std::function<void(ui::FormWindow &)> &act)
    {
        bool reached = false;
        callAndVisit(QStringLiteral("UpdateGRLA"), RequestCode::Insert, [&](QWidget *window) {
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
    const Case cases[] = {
        // an impossible date
        {"Datum smotre:", "31.02.2023", "Datum smotre: „31.02.2023“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        // more digits than the picture shows
        {"GODINA", "20255", "GODINA: „20255“ ne staje u polje (najviše 4 znakova, 0 decimala)."},
        {"%", "12345.5", "%: „12345.5“ ne staje u polje (najviše 6 znakova, 2 decimala)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prompt);
        onAnimalForm([&](ui::FormWindow &form) {
            ui::FormField *field = form.fieldByPrompt(QString::fromUtf8(c.prompt));
            ASSERT_TRUE(field);
            const qsizetype before = messages->messages().size();
            field->typeText(QString::fromUtf8(c.typed));
            EXPECT_FALSE(field->accept());
            ASSERT_GT(messages->messages().size(), before);
            EXPECT_EQ(messages->messages().last().text.toStdString(), std::string(c.message));
            EXPECT_EQ(messages->messages().last().caption, QStringLiteral("Neispravna vrednost"));
            EXPECT_EQ(field->widget()->window()->focusWidget(), field->widget());
        });
    }
}

TEST_F(KraveBadInput, LettersDoNotGetIntoNumbersOrDates)
{
    onAnimalForm([&](ui::FormWindow &form) {
        for (const char *prompt : {"RB na smotri", "GODINA", "DATUM:"}) {
            auto *edit = qobject_cast<QLineEdit *>(form.fieldByPrompt(QString::fromUtf8(prompt))->widget());
            ASSERT_TRUE(edit) << prompt;
            edit->clear();
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("1x2Ab"));
            EXPECT_EQ(edit->text(), QStringLiteral("12")) << prompt;
        }
    });
}

TEST_F(KraveBadInput, ARequiredFieldLeftEmptyStopsOkWithAMessage)
{
    onAnimalForm([&](ui::FormWindow &form) {
        form.fieldByPrompt(QStringLiteral("Šifra vlasnika"))->typeText(QStringLiteral("0001"));
        form.fieldByPrompt(QStringLiteral("Šifra vlasnika"))->accept();
        ui::FormField *id = form.fieldByPrompt(QStringLiteral("IDG:"));
        id->typeText(QString());
        EXPECT_FALSE(form.pressOk());
        QStringList texts;
        for (const ui::MessageRequest &m : messages->messages())
            texts << m.text;
        EXPECT_TRUE(texts.contains(QStringLiteral("Polje IDG mora da se popuni."))) << texts.join(u'\n').toStdString();
        EXPECT_EQ(id->widget()->window()->focusWidget(), id->widget());
    });
}

} // namespace
