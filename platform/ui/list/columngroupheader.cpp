/*
 * Draws a list header in two storeys, with a group caption above and the column's own title below.
 * Qt paints a header one section at a time, so no call ever draws a whole caption: paintSection
 * asks groupRect for the full span of the group, then draws the caption over that span clipped to
 * its own section. The slices join into one caption because neighbours compute the same span.
 */
#include "columngroupheader.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionHeader>

namespace ui::Internal {

ColumnGroupHeader::ColumnGroupHeader(const QStringList &groups, QWidget *parent)
    : ListHeader(parent), m_groups(groups)
{
    setDefaultAlignment(Qt::AlignCenter);
}

QSize ColumnGroupHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Columns without a group get this height too, which keeps the titles of a mixed header in one
    // row.
    size.setHeight(fontMetrics().height() * 2 + 10);   // the group's line and the column's
    return size;
}

QRect ColumnGroupHeader::groupRect(int section, const QRect &sectionRect) const
{
    // Neighbours are taken in visual order, so columns moved to A, B, A give two separate A spans.
    // Hidden ones are passed over and don't split a group.
    const QString group = groupOf(section);
    QRect span = sectionRect;
    // Walk to the left and the right while the visual neighbours share the group.
    for (int v = visualIndex(section) - 1; v >= 0; --v) {
        const int l = logicalIndex(v);
        if (isSectionHidden(l))
            continue;
        if (groupOf(l) != group)
            break;
        span.setLeft(sectionViewportPosition(l));
    }
    for (int v = visualIndex(section) + 1; v < count(); ++v) {
        const int l = logicalIndex(v);
        if (isSectionHidden(l))
            continue;
        if (groupOf(l) != group)
            break;
        // QRect's right edge is inclusive, hence the - 1: a section at 50, 70 wide, ends at 119.
        span.setRight(sectionViewportPosition(l) + sectionSize(l) - 1);
    }
    return span;
}

void ColumnGroupHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const QString group = groupOf(logicalIndex);
    if (group.isEmpty()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int half = rect.height() / 2;
    // The lower part takes the odd pixel: a height of 41 splits into 20 and 21.
    const QRect lower(rect.left(), rect.top() + half, rect.width(), rect.height() - half);
    QRect upper = groupRect(logicalIndex, rect);
    upper.setTop(rect.top());
    upper.setHeight(half);

    painter->save();
    // Without the clip this section would paint the caption over its neighbours' upper halves as
    // well.
    painter->setClipRect(rect);
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = upper;
    option.section = logicalIndex;
    option.text = group;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();

    painter->save();
    QHeaderView::paintSection(painter, lower, logicalIndex);
    painter->restore();
}

} // namespace ui::Internal
