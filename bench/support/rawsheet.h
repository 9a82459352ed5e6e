// The raw side of a pedigree sheet: a report definition's bands drawn with
// QPainter on QPdfWriter, every item's text at its place in millimetres on
// A4, a band repeated as many times as the sheet has lines for it, a new page
// when the next band does not fit. The sheet benchmarks compare the report
// engine's file with this; the certificate benchmarks take its pieces: the
// file's page and names, an item's text, and a key's rows read raw.
#pragma once

#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportdefinition.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlQuery>

namespace benchsupport {

// The names the engine gives a sheet's file ("MATICNI LIST" by Grla).
inline report::PdfDocumentInfo sheetDocumentInfo()
{
    return {.title = QStringLiteral("MATICNI LIST"), .author = {}, .subject = QStringLiteral("MaticniList"),
            .keywords = {}, .creator = QStringLiteral("Grla"), .producer = QStringLiteral("MaticniList")};
}

// A raw sheet's file: an A4 page the way `orientation` turns it, 1200 dots an
// inch, the title "MATICNI LIST" and `creator`.
inline void startRawSheet(QPdfWriter &pdf, QPageLayout::Orientation orientation, const QString &creator)
{
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    pdf.setResolution(1200);
    pdf.setTitle(QStringLiteral("MATICNI LIST"));
    pdf.setCreator(creator);
}

// An item's text, its first `chars` characters, in its font at `at` (millimetres).
inline void drawRawText(QPainter &p, const QPointF &at, const report::Item &item, int chars)
{
    QFont font(item.font_.family);
    font.setPixelSize(qMax(1, int(item.font_.points * 0.3528 + 0.5)));
    font.setBold(item.font_.bold);
    p.setFont(font);
    p.drawText(at + item.rect.topLeft() + QPointF(0, 3), item.textOrField.left(chars));
}

// The rows of the prepared `q` for `key`, read through: the length of their
// first values (for the caller to keep).
inline int readKeyed(QSqlQuery &q, const QString &key)
{
    q.addBindValue(key);
    q.exec();
    int n = 0;
    while (q.next())
        n += q.value(0).toString().size();
    return n;
}

inline void drawRawSheet(const QString &path, const report::ReportDefinition &def, const QHash<QString, int> &repeats,
                         const QString &creator)
{
    QPdfWriter pdf(path);
    startRawSheet(pdf, QPageLayout::Portrait, creator);
    QPainter p(&pdf);
    p.scale(1200 / 25.4, 1200 / 25.4);   // millimetres
    double top = 7;
    const auto draw = [&](const report::Band &band) {
        if (top + band.height > 276) {
            pdf.newPage();
            top = 7;
        }
        for (const report::Item &item : band.items)
            drawRawText(p, QPointF(6, top), item, 12);
        top += band.height;
    };
    for (const report::Band &band : def.bands)
        for (int i = 0, n = repeats.value(band.name, 1); i < n; ++i)
            draw(band);
}

} // namespace benchsupport
