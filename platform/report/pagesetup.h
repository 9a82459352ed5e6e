#pragma once
// The paper of a report: size, orientation and margins, all in millimetres.

#include <QtCore/QMarginsF>
#include <QtCore/QRectF>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

namespace report {

struct PageSetup
{
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // left, top, right, bottom

    // The sheet as it lies (width and height swapped for landscape).
    QSizeF sheetMm() const;
    // The part of the sheet inside the margins, in sheet coordinates.
    QRectF contentMm() const;
    QPageLayout pageLayout() const;
    QString describe() const;
};

// The page layout (no margins) of a sheet of that size, lying as it lies:
// a standard paper size where one matches, landscape when wider than high.
QPageLayout pageLayoutFor(const QSizeF &sheetMm);

} // namespace report
