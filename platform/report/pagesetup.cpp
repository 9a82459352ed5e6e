/*
 * Works out sheet and content rectangles in millimetres and builds Qt page layouts with zero
 * margins, so a setup's margins shape only contentMm() and describe().
 */
#include "platform/report/pagesetup.h"

namespace report {

QSizeF PageSetup::sheetMm() const
{
    const QSizeF s = QPageSize(size).size(QPageSize::Millimeter);
    // A4 comes as 210 x 297 and is turned to 297 x 210 for landscape.
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

QRectF PageSetup::contentMm() const
{
    const QSizeF s = sheetMm();
    return QRectF(margins.left(), margins.top(), s.width() - margins.left() - margins.right(),
                  s.height() - margins.top() - margins.bottom());
}

QPageLayout PageSetup::pageLayout() const
{
    return QPageLayout(QPageSize(size), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString PageSetup::describe() const
{
    return QStringLiteral("%1 %2, margins %3 %4 %5 %6 mm")
        .arg(QPageSize(size).key(),
             orientation == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                   : QStringLiteral("portrait"))
        .arg(margins.left())
        .arg(margins.top())
        .arg(margins.right())
        .arg(margins.bottom());
}

QPageLayout pageLayoutFor(const QSizeF &sheetMm)
{
    const bool landscape = sheetMm.width() > sheetMm.height();
    // QPageLayout swaps the sides itself for landscape, so it needs the upright size: a 297 x 210
    // sheet goes in as 210 x 297. Passed as it lies, it would be turned back upright.
    const QSizeF portrait = landscape ? sheetMm.transposed() : sheetMm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace report
