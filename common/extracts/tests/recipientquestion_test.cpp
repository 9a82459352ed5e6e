// The question before a pedigree order's hand-over: the number of the
// organisation that takes the animals over.

#include "common/extracts/pedigreeorderwindows.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QDialog *shownQuestion()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible()
                                                          && dialog->windowTitle() == u"IZVOZ GRLA"_s)
            return dialog;
    return nullptr;
}

QPushButton *button(QDialog *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// A number that does not read, or no organisation's number, is refused at OK
// naming the field: the question stays with the text as typed and answers
// nothing; OK waits while nothing is typed; a number that reads is the answer.
TEST(PedigreeRecipientQuestion, RefusesANumberThatDoesNotRead)
{
    const struct Case {
        const char *typed, *told;
    } cases[] = {
        {"1x", "BROJ OOO KOJA PREUZIMA GRLA: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"x", "BROJ OOO KOJA PREUZIMA GRLA: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"-5", "BROJ OOO KOJA PREUZIMA GRLA: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"0", "BROJ OOO KOJA PREUZIMA GRLA: „0“ je van opsega polja: polje prima brojeve od 1 do 999."},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ui::MessageRecorder messages;
        bool asked = false, stayed = false, okEnabled = false;
        QString kept;
        QTimer::singleShot(0, [&] {
            QDialog *dialog = shownQuestion();
            ASSERT_TRUE(dialog);
            asked = true;
            auto *number = dialog->findChild<QLineEdit *>(u"PRIMALAC"_s);
            number->setText(QString::fromUtf8(c.typed));
            QPushButton *ok = button(dialog, u"&OK"_s);
            okEnabled = ok->isEnabled();
            ok->click();
            stayed = dialog->isVisible();
            kept = number->text();
            button(dialog, u"&Cancel"_s)->click();
        });
        const std::optional<int> answer = common::extracts::orderparts::recipientQuestion()(nullptr);
        ASSERT_TRUE(asked);
        EXPECT_FALSE(answer.has_value());
        EXPECT_TRUE(stayed);
        EXPECT_EQ(kept, QString::fromUtf8(c.typed));
        QStringList told;
        for (const ui::MessageRequest &m : messages.messages())
            told << m.text;
        EXPECT_EQ(okEnabled, c.told != nullptr);
        EXPECT_EQ(told, c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList());
    }
    QTimer::singleShot(0, [] {
        QDialog *dialog = shownQuestion();
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit *>(u"PRIMALAC"_s)->setText(u"012"_s);
        button(dialog, u"&OK"_s)->click();
    });
    EXPECT_EQ(common::extracts::orderparts::recipientQuestion()(nullptr), std::optional<int>(12));
}

} // namespace
