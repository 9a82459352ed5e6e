/*
 * Records progress windows through an event filter on the application, and presses Cancel in
 * report windows from zero timers. The filter notes a window at each Show and Hide, so one shown
 * twice is listed twice. The timers fire inside the event loop that runs during a print:
 * cancelProgressSoon() looks once, FirstProgressCancel at every turn until it has pressed.
 */
#include "progresswindows.h"

#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportprogresswindow.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace uitest {

ProgressWindows::ProgressWindows() { QApplication::instance()->installEventFilter(this); }

ProgressWindows::~ProgressWindows() { QApplication::instance()->removeEventFilter(this); }

QStringList ProgressWindows::lines(const QList<Window> &windows)
{
    QStringList out;
    for (const Window &w : windows)
        out << w.title + QLatin1Char('|') + w.text;
    return out;
}

QStringList ProgressWindows::shownTitles() const
{
    QStringList out;
    for (const Window &w : shown)
        out << w.title;
    return out;
}

bool ProgressWindows::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto *window = qobject_cast<ui::ProcessWindow *>(object);
    if (!window)
        return false;
    const auto *text = window->findChild<QLabel *>(QStringLiteral("textLabel"));
    // isHidden() asks about the label itself; isVisible() would also be false because its window
    // is hidden, losing the last text at a Hide. simplified() folds line breaks into spaces.
    const Window seen{window->windowTitle(), text && !text->isHidden() ? text->text().simplified() : QString(),
                      window->progress()};
    (event->type() == QEvent::Show ? shown : closed) << seen;
    // False passes the event on, so the window shows or hides as usual.
    return false;
}

void cancelProgressSoon(CancelledProgress *seen)
{
    QTimer::singleShot(0, [seen] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<reportui::ReportProgressWindow *>(w)) {
                // Title and button are read before the press, which may change them.
                seen->title = progress->windowTitle();
                if (auto *cancel = progress->findChild<QPushButton *>()) {
                    seen->button = cancel->text();
                    seen->tip = cancel->toolTip();
                }
                progress->pressCancel();
            }
    });
}

FirstProgressCancel::FirstProgressCancel()
{
    m_poll.setInterval(0);
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        // One pass can meet several such windows, and stopping the timer does not end the loop, so
        // m_pressed is tested for each.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<reportui::ReportProgressWindow *>(top); progress && !m_pressed) {
                progress->pressCancel();
                m_pressed = true;
                m_poll.stop();
            }
    });
    m_poll.start();
}

} // namespace uitest
