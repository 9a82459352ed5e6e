// The raw side of a pedigree sheet: a report definition's bands drawn with
// QPainter on QPdfWriter, every item's text at its place in millimetres on
// A4, a band repeated as many times as the sheet has lines for it, a new page
// when the next band does not fit. The sheet benchmarks compare the report
// engine's file with this.
#pragma once

#include "platform/report/reportdefinition.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

namespace benchsupport {

inline void drawRawSheet(const QString &path, const report::ReportDefinition &def, const QHash<QString, int> &repeats,
                         const QString &creator)
{
    QPdfWriter pdf(path);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setResolution(1200);
    pdf.setTitle(QStringLiteral("MATICNI LIST"));
    pdf.setCreator(creator);
    QPainter p(&pdf);
    p.scale(1200 / 25.4, 1200 / 25.4);   // millimetres
    double top = 7;
    const auto draw = [&](const report::Band &band) {
        if (top + band.height > 276) {
            pdf.newPage();
            top = 7;
        }
        for (const report::Item &item : band.items) {
            QFont font(item.font_.family);
            font.setPixelSize(qMax(1, int(item.font_.points * 0.3528 + 0.5)));
            font.setBold(item.font_.bold);
            p.setFont(font);
            p.drawText(QPointF(6, top) + item.rect.topLeft() + QPointF(0, 3), item.textOrField.left(12));
        }
        top += band.height;
    };
    for (const report::Band &band : def.bands)
        for (int i = 0, n = repeats.value(band.name, 1); i < n; ++i)
            draw(band);
}

} // namespace benchsupport
