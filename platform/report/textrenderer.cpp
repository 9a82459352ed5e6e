/*
 * Turns the placed items of each page into sorted lines of text, gathered in one string. begin
 * starts that string afresh, so a renderer can be used for another report; addPage then adds a
 * heading and the lines from renderPage, which asks describe for the words of each item. An empty
 * description leaves the item out, which is how blank texts and switched-off graphics disappear.
 * Tests compare the result character by character, so a change of format here changes their
 * expected texts.
 */
#include "platform/report/textrenderer.h"

#include <QtCore/QMap>

#include <algorithm>

namespace report {
namespace {

QString mm(double v)
{
    return QString::number(v, 'f', 1);
}

QString describe(const PlacedItem &item, const TextRenderer::Options &options)
{
    const QRectF &r = item.rect;
    const QString at = mm(r.x()) + QLatin1Char(',') + mm(r.y());
    const QString size = mm(r.width()) + QLatin1Char('x') + mm(r.height());
    switch (item.kind) {
    case PlacedItem::Kind::Text: {
        QString t = item.text.trimmed();
        // A line of output stands for one distance from the top, so an item may not break it:
        // "A\nB" becomes "A / B".
        t.replace(QLatin1Char('\n'), QStringLiteral(" / "));
        if (t.isEmpty())
            return QString();
        return item.rotation ? QStringLiteral("↺%1 %2").arg(item.rotation).arg(t) : t;
    }
    case PlacedItem::Kind::RichText:
        return QStringLiteral("[rich %1]").arg(item.text.trimmed().replace(QChar::ParagraphSeparator, QStringLiteral(" / ")).replace(QLatin1Char('\n'), QStringLiteral(" / ")));
    default:
        break;
    }
    // Both kinds of text have returned above, so they are listed even when graphics are off.
    if (!options.graphics)
        return QString();
    switch (item.kind) {
    case PlacedItem::Kind::Line:
        return QStringLiteral("[line %1,%2-%3,%4]")
            .arg(mm(item.line.x1()), mm(item.line.y1()), mm(item.line.x2()), mm(item.line.y2()));
    case PlacedItem::Kind::Box:
        return QStringLiteral("[box %1 %2]").arg(at, size);
    case PlacedItem::Kind::CheckBox:
        return item.checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    case PlacedItem::Kind::Image:
        return QStringLiteral("[image %1 %2]").arg(at, size);
    case PlacedItem::Kind::Drawing:
        return QStringLiteral("[drawing %1 %2 %3]").arg(item.text, at, size);
    case PlacedItem::Kind::Code39:
        return QStringLiteral("[code39 %1 %2 modules %3]").arg(item.text).arg(item.modules.size()).arg(size);
    case PlacedItem::Kind::QrCode:
        // The matrix size fills both %2 places: 21 prints as 21x21.
        return QStringLiteral("[qr %1 %2x%2 modules %3]").arg(item.text).arg(item.matrix.size).arg(size);
    default:
        return QString();
    }
}

} // namespace

TextRenderer::TextRenderer() = default;

TextRenderer::TextRenderer(Options options)
    : m_options(options)
{
}

bool TextRenderer::begin(const QString &reportName, const QSizeF &sheetMm)
{
    m_text = QStringLiteral("report %1, sheet %2 x %3 mm\n")
                 .arg(reportName, mm(sheetMm.width()), mm(sheetMm.height()));
    m_pages = 0;
    return true;
}

bool TextRenderer::addPage(const Page &page)
{
    ++m_pages;
    m_text += QStringLiteral("=== page %1, number %2 ===\n").arg(page.index).arg(page.number);
    m_text += renderPage(page, m_options);
    return true;
}

QString TextRenderer::renderPage(const Page &page, const Options &options)
{
    struct Entry
    {
        qint64 y;
        qint64 x;
        int order;
        QString text;
    };
    std::vector<Entry> entries;
    int order = 0;
    for (const PlacedItem &item : page.items) {
        QString t = describe(item, options);
        if (t.isEmpty())
            continue;
        double top = item.rect.y();
        double left = item.rect.x();
        // A line is placed by its end points and not by rect, whichever way it was drawn: one
        // going up from y 80 to y 20 is listed at 20.
        if (item.kind == PlacedItem::Kind::Line) {
            top = std::min(item.line.y1(), item.line.y2());
            left = std::min(item.line.x1(), item.line.x2());
        }
        entries.push_back({qRound64(top * 10), qRound64(left * 10), order++, t});
    }
    // Items at the same spot keep the order they have on the page.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    QString out;
    for (size_t i = 0; i < entries.size();) {
        const qint64 y = entries[i].y;
        QStringList parts;
        // Moves the outer loop's index past the whole group, which is why that loop has no step of
        // its own.
        for (; i < entries.size() && entries[i].y == y; ++i)
            parts.append(entries[i].text);
        out += QStringLiteral("%1 | %2\n").arg(QString::number(double(y) / 10, 'f', 1), 6).arg(parts.join(QStringLiteral(" | ")));
    }
    return out;
}

} // namespace report
