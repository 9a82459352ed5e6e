#pragma once
// The register take-over window's dialog of both cattle programs answered
// as a user answers it: once the dialog is the active modal window, the
// transfer code, the new owner and the holding are typed and "&OK" clicked;
// the next answer follows when the first was refused. Made before the
// window is called, it waits for the dialog (polling the modal window,
// never a time) and stops waiting when it goes.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <utility>

namespace cattletest {

class TakeOverDialogAnswers
{
public:
    struct Answer
    {
        QString code;
        QString owner;
        QString holding;
    };

    explicit TakeOverDialogAnswers(QList<Answer> answers) : m_answers(std::move(answers))
    {
        QTimer::singleShot(0, &m_context, [this] { answerNext(); });
    }

private:
    void answerNext()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, &m_context, [this] { answerNext(); });
            return;
        }
        if (m_answers.isEmpty())
            return;
        const Answer a = m_answers.takeFirst();
        dialog->findChild<QLineEdit *>(QStringLiteral("code"))->setText(a.code);
        dialog->findChild<QLineEdit *>(QStringLiteral("owner"))->setText(a.owner);
        dialog->findChild<QLineEdit *>(QStringLiteral("holding"))->setText(a.holding);
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("&OK"))
                b->click();
        if (!m_answers.isEmpty())
            QTimer::singleShot(0, &m_context, [this] { answerNext(); });
    }

    QList<Answer> m_answers;
    QObject m_context;   // the pending waits go with the answers
};

} // namespace cattletest
