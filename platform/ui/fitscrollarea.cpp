#include "fitscrollarea.h"

#include <QtWidgets/QApplication>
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
