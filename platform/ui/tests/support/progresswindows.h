#pragma once
// The progress windows (ui::ProcessWindow) a test sees come and go while a
// ProgressWindows lives: each one's title and text line as it was shown, and
// its title and the text it showed last as it closed. A text line the window
// does not show reads empty.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

class QEvent;

namespace uitest {

class ProgressWindows : public QObject
{
public:
    struct Window
    {
        QString title;
        QString text;
        qint64 progress = 0;   // how far its bar had gone
    };

    ProgressWindows();
    ~ProgressWindows() override;

    QList<Window> shown;    // in the order they were shown
    QList<Window> closed;   // in the order they closed

    // "title|text" for each window of `windows`.
    static QStringList lines(const QList<Window> &windows);
    QStringList shownTitles() const;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};

// What a report's progress window (reportui::ReportProgressWindow) showed
// when cancelSoon pressed its Cancel: its title, and its button's text and
// tool tip (left as they were when the window has no button).
struct CancelledProgress
{
    QString title;
    QString button;
    QString tip;
};

// Once the event loop runs next (inside the print a test starts right after),
// presses Cancel in every report progress window open then, as a user
// would, and keeps what it showed in `seen` (the last window's, if several).
// `seen` must outlive that print.
void cancelProgressSoon(CancelledProgress *seen);

// While it lives, presses Cancel in the first report progress window that
// opens, as a user would, and in no later one: it looks each time the event
// loop turns (a run opens one window a file, after the first has begun).
class FirstProgressCancel
{
public:
    FirstProgressCancel();
    bool pressed() const { return m_pressed; }

private:
    QTimer m_poll;
    bool m_pressed = false;
};

} // namespace uitest
