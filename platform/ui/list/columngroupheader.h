#pragma once
// A list's column header with groups: neighbouring columns of one group stand
// under a common caption drawn across them, each column's own title below it.

#include "listheader.h"

namespace ui::Internal {

class ColumnGroupHeader : public ListHeader
{
public:
    // `groups`: the group of each column (logical index); empty: none.
    ColumnGroupHeader(const QStringList &groups, QWidget *parent = nullptr);

    QString groupOf(int logicalIndex) const { return m_groups.value(logicalIndex); }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    // The span, in viewport coordinates, of the visible neighbours of one group.
    QRect groupRect(int section, const QRect &sectionRect) const;

    QStringList m_groups;
};

} // namespace ui::Internal
