#pragma once
// The progress windows a flock program's test sees come and go: each one's
// title, how far its work got when it went (the steps done and the bar's
// per cent) and the messages said while it was on the screen.

#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>

namespace flockmilktest {

class ProcessWatch : public QObject
{
public:
    explicit ProcessWatch(const ui::MessageRecorder &messages) : m_messages(messages)
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~ProcessWatch() override { QApplication::instance()->removeEventFilter(this); }

    // "UPIS LAKTACIJE...|2|66% Completed|Nema podataka ..." for each window gone.
    QStringList shown;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *w = qobject_cast<ui::ProcessWindow *>(object);
        if (!w || !w->isWindow())
            return false;
        if (event->type() == QEvent::Show) {
            m_told = int(m_messages.messages().size());
        } else if (event->type() == QEvent::Hide) {
            QStringList line{w->windowTitle(), QString::number(w->progress()), w->percentText()};
            for (int i = m_told; i < m_messages.messages().size(); ++i)
                line << m_messages.messages().at(i).text;
            shown << line.join(QLatin1Char('|'));
        }
        return false;
    }

private:
    const ui::MessageRecorder &m_messages;
    int m_told = 0;
};

} // namespace flockmilktest
