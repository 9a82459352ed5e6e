#include "fitscrollarea.h"

#include "desktop.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

namespace ui {

FitScrollArea::FitScrollArea(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setWidget(content);
    // The cursor sent to a field below or above the part shown (by Enter, by
    // a refusal, by a click on a tab) brings that field into view; the scroll
    // area itself follows only Tab.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && widget() && widget()->isAncestorOf(now))
            ensureWidgetVisible(now);
    });
    content->installEventFilter(this);
}

bool FitScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    const bool handled = QScrollArea::eventFilter(watched, event);
    // A field shown or hidden asks its layout again; the new height is known
    // once the request has been handled.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, &FitScrollArea::growForContent);
    return handled;
}

void FitScrollArea::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    if (widget())
        m_contentHeight = widget()->sizeHint().height();
}

// Grows the window holding the page by what its content grew, when the page
// does not hold the content any more. Only growth counts: a window the user
// made smaller stays so until a field is shown in it, and one the content
// still fits is left alone. The window (a dialog, or the MDI child in the
// frame) stays inside the desktop.
void FitScrollArea::growForContent()
{
    if (!widget() || !isVisible())
        return;
    const int content = widget()->sizeHint().height();
    const int grown = m_contentHeight < 0 ? 0 : content - m_contentHeight;
    m_contentHeight = content;
    const int missing = content - viewport()->height();
    if (grown <= 0 || missing <= 0)
        return;
    QWidget *holder = window();
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *child = qobject_cast<QMdiSubWindow *>(w)) {
            holder = child;
            break;
        }
    if (holder->isMaximized() || holder->isFullScreen())
        return;
    fitToDesktop(holder, holder->size() + QSize(0, qMin(grown, missing)));
    moveInsideDesktop(holder);
}

QSize FitScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    // QScrollArea caps its hint at a few dozen lines; a page wants all of its fields.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(2 * frameWidth() + bar, 2 * frameWidth());
}

QSize FitScrollArea::minimumSizeHint() const
{
    if (!widget())
        return QScrollArea::minimumSizeHint();
    // As wide as the content needs (fields are not cut sideways), a few lines high.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int lines = 4 * fontMetrics().height();
    const QSize content = widget()->minimumSizeHint();
    return QSize(content.width() + 2 * frameWidth() + bar, qMin(content.height(), lines) + 2 * frameWidth());
}

int fieldColumnsFor(int rows)
{
    if (rows <= 12)
        return 1;
    if (rows <= 30)
        return 2;
    return 3;
}

} // namespace ui
