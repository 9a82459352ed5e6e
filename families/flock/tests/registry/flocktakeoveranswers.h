#pragma once
// The dialog of a flock program's take-over by transfer code answered as a
// user answers it: once the dialog of the window named is the active modal
// window, its title and labels are read (the first time), the new owner,
// the breeder (when the answer names one; else what the dialog kept stays)
// and the code are typed and "&OK" clicked; the next answer follows when
// the first was refused. Made before the window is called, it waits for the
// dialog (polling the modal window, never a time) and stops waiting when it
// goes.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <optional>
#include <utility>

namespace flocktakeovertest {

class TakeOverAnswers
{
public:
    struct Answer
    {
        QString owner;
        std::optional<QString> breeder = std::nullopt;   // none: what the dialog kept stays
        QString code;
    };

    TakeOverAnswers(QString window, QList<Answer> answers) : m_window(std::move(window)), m_answers(std::move(answers))
    {
        QTimer::singleShot(0, &m_context, [this] { answerNext(); });
    }

    // How many answers the dialog was given.
    int answered() const { return m_answered; }
    // The dialog's title and its labels that have a text, as first shown.
    const QStringList &texts() const { return m_texts; }

private:
    void answerNext()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != m_window) {
            QTimer::singleShot(10, &m_context, [this] { answerNext(); });
            return;
        }
        if (m_answers.isEmpty())
            return;
        if (m_texts.isEmpty()) {
            m_texts << dialog->windowTitle();
            for (QLabel *l : dialog->findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    m_texts << l->text();
        }
        const Answer a = m_answers.takeFirst();
        ++m_answered;
        dialog->findChild<QLineEdit *>(QStringLiteral("owner"))->setText(a.owner);
        if (a.breeder)
            dialog->findChild<QLineEdit *>(QStringLiteral("breeder"))->setText(*a.breeder);
        dialog->findChild<QLineEdit *>(QStringLiteral("code"))->setText(a.code);
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("&OK"))
                b->click();
        if (!m_answers.isEmpty())
            QTimer::singleShot(0, &m_context, [this] { answerNext(); });
    }

    QString m_window;
    QList<Answer> m_answers;
    int m_answered = 0;
    QStringList m_texts;
    QObject m_context;   // the pending waits go with the answers
};

} // namespace flocktakeovertest
