/*
 * Draws a page's items in list order, so a later item covers an earlier one. Text, rich text and
 * images are placed in device pixels by multiplying millimetres by k, while lines, boxes, codes
 * and drawings scale the painter by k and work in millimetres. One TextState spans the page and
 * remembers the font and pen last set, so code that changes them must restore the painter or clear
 * that memory. pageImage() runs the same drawing on a white image.
 */
#include "platform/report/painterrenderer.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>

#include <cmath>

namespace report {
namespace {

QFont fontOf(const FontSpec &spec)
{
    QFont f(spec.family);
    f.setPointSizeF(spec.points);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    // Steers Qt to a sans-serif face when the family is not installed.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

int alignmentOf(Align a)
{
    switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Compares the colour too, because apply() sets the pen along with the font. A field left out here
// would let a text print with its predecessor's look.
bool sameFont(const FontSpec &a, const FontSpec &b)
{
    return a.points == b.points && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline
           && a.color == b.color && a.family == b.family;
}

// The painter's font and pen follow the texts; most neighbours share a font,
// so it is set only when it changes.
struct TextState
{
    // False until the first text, so the painter's own starting font is not mistaken for a match.
    bool set = false;
    FontSpec font;

    void apply(QPainter &p, const FontSpec &spec)
    {
        if (set && sameFont(font, spec))
            return;
        p.setFont(fontOf(spec));
        p.setPen(spec.color);
        font = spec;
        set = true;
    }
};

void paintText(QPainter &p, const PlacedItem &item, double k, TextState &state)
{
    QString text = item.text;
    // A text of spaces alone ends up empty and is skipped before it touches the shared state.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    if (text.isEmpty())
        return;
    state.apply(p, item.font);
    // Stands in for a missing width or height. An A4 sheet at 1200 dpi is about 14,000 pixels
    // high, so this acts as no limit.
    const double big = 100000;
    const QRectF r = item.rect;
    // A text given a box wraps at word ends inside it; one without grows freely.
    const bool boxed = r.width() > 0 && r.height() > 0;
    const int flags = alignmentOf(item.align) | Qt::AlignTop | Qt::TextDontClip | (boxed ? Qt::TextWordWrap : 0);
    if (item.rotation == 0) {
        QRectF box(r.x() * k, r.y() * k, r.width() * k, r.height() > 0 ? r.height() * k : big);
        // Without a width, x is an anchor: the text ends there when right-aligned, straddles it
        // when centred and starts there otherwise. With x = 50 mm and k = 10, a right-aligned box
        // runs from -99500 to 500.
        if (r.width() <= 0) {
            if (item.align == Align::Right)
                box = QRectF(r.x() * k - big, r.y() * k, big, big);
            else if (item.align == Align::Center)
                box = QRectF(r.x() * k - big / 2, r.y() * k, big, big);
            else
                box.setWidth(big);
        }
        p.drawText(box, flags, text);
    } else {
        p.save();
        // The anchor is the bottom-left corner of the turned text: (x, y + h).
        p.translate(r.x() * k, (r.y() + r.height()) * k);
        // QPainter turns clockwise for positive angles, so the minus makes the item's rotation
        // counter-clockwise: at 90 the text runs up the sheet from the anchor.
        p.rotate(-item.rotation);
        // For a quarter turn the line runs along the rectangle's height, so height and width swap
        // roles.
        const double along = r.height() > 0 ? r.height() * k : big;
        const double across = r.width() > 0 ? r.width() * k : big;
        p.drawText(QRectF(0, 0, along, across), flags, text);
        p.restore();
    }
}

// Each character of the module string is one bar position of equal width, black for '1'. A run of
// ones becomes one rectangle, since separate neighbours could show thin seams under antialiasing.
// "110100" across 30 mm has 5 mm modules: a 10 mm bar at 0 and a 5 mm bar at 15.
void paintCode39(QPainter &p, const PlacedItem &item, double k)
{
    const QString &m = item.modules;
    if (m.isEmpty())
        return;
    const double module = item.rect.width() / double(m.size());
    p.save();
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (qsizetype i = 0; i < m.size();) {
        if (m.at(i) != QLatin1Char('1')) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < m.size() && m.at(j) == QLatin1Char('1'))
            ++j;
        p.drawRect(QRectF(item.rect.x() + double(i) * module, item.rect.y(), double(j - i) * module,
                          item.rect.height()));
        i = j;
    }
    p.restore();
}

// Merges dark modules into bars within a row, as paintCode39() does. The module size comes from
// the rectangle's width alone, so the code stays square whatever the height: 21 modules across 42
// mm are 2 mm each.
void paintQr(QPainter &p, const PlacedItem &item, double k)
{
    const BitMatrix &m = item.matrix;
    if (m.size <= 0)
        return;
    const double module = item.rect.width() / double(m.size);
    p.save();
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int row = 0; row < m.size; ++row) {
        for (int col = 0; col < m.size;) {
            if (!m.at(row, col)) {
                ++col;
                continue;
            }
            int end = col;
            while (end < m.size && m.at(row, end))
                ++end;
            p.drawRect(QRectF(item.rect.x() + col * module, item.rect.y() + row * module,
                              (end - col) * module, module));
            col = end;
        }
    }
    p.restore();
}

void paintRichText(QPainter &p, const PlacedItem &item, double k)
{
    if (!item.document)
        return;
    // The layout settings below depend on the device, so they go on a copy and the page's document
    // can be painted again at another resolution.
    std::unique_ptr<QTextDocument> doc(item.document->clone());
    // Makes point sizes follow this device's resolution, to match the text width, which is given
    // in its pixels.
    doc->documentLayout()->setPaintDevice(p.device());
    doc->setDocumentMargin(0);
    doc->setTextWidth(item.rect.width() * k);
    p.save();
    p.translate(item.rect.x() * k, item.rect.y() * k);
    // The rectangle clips: content taller than the item is cut off.
    doc->drawContents(&p, QRectF(0, 0, item.rect.width() * k, item.rect.height() * k));
    p.restore();
}

} // namespace

void paintPage(QPainter &p, const Page &page, double k)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    TextState text;
    for (const PlacedItem &item : page.items) {
        switch (item.kind) {
        case PlacedItem::Kind::Text:
            paintText(p, item, k, text);
            break;
        case PlacedItem::Kind::Line:
        case PlacedItem::Kind::Box: {
            text.set = false;
            p.save();
            p.scale(k, k);
            QPen pen(Qt::black, item.penMm);
            // Square caps reach half a pen width past each end, which closes the corner where two
            // lines meet.
            pen.setCapStyle(Qt::SquareCap);
            // A zero width must become no pen at all, because Qt draws a pen of width 0 as a
            // one-pixel line.
            p.setPen(item.penMm > 0 ? pen : QPen(Qt::NoPen));
            p.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            if (item.kind == PlacedItem::Kind::Line)
                p.drawLine(item.line);
            else
                p.drawRect(item.rect);
            p.restore();
            break;
        }
        case PlacedItem::Kind::CheckBox: {
            // The text state is not cleared here, so restore() must bring back its pen. Otherwise
            // a following text in the same font would print with the check box's pen.
            p.save();
            p.scale(k, k);
            const QRectF &r = item.rect;
            // The outline grows with the box but keeps a minimum: 4 mm wide gives about 0.27 mm, 2
            // mm wide gives 0.15 mm.
            p.setPen(QPen(Qt::black, qMax(0.15, r.width() / 15)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            if (item.checked) {
                // A tick: down from the left third, then up to the top-right corner.
                p.setPen(QPen(Qt::black, qMax(0.25, r.width() / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                const QPointF a(r.left() + r.width() * 0.2, r.top() + r.height() * 0.55);
                const QPointF b(r.left() + r.width() * 0.42, r.top() + r.height() * 0.8);
                const QPointF c(r.left() + r.width() * 0.82, r.top() + r.height() * 0.2);
                p.drawPolyline(QList<QPointF>{a, b, c});
            }
            p.restore();
            break;
        }
        case PlacedItem::Kind::Image:
            // The picture is stretched to the rectangle, whatever its own proportions.
            p.drawImage(QRectF(item.rect.x() * k, item.rect.y() * k, item.rect.width() * k,
                               item.rect.height() * k),
                        item.image);
            break;
        case PlacedItem::Kind::Drawing:
            // The callback may change the painter freely: restore() undoes it, and the next text
            // sets its font and pen afresh.
            text.set = false;
            if (item.draw) {
                p.save();
                p.scale(k, k);
                p.setPen(QPen(Qt::black, 0.2));
                item.draw(p, item.rect);
                p.restore();
            }
            break;
        case PlacedItem::Kind::Code39:
            paintCode39(p, item, k);
            break;
        case PlacedItem::Kind::QrCode:
            paintQr(p, item, k);
            break;
        case PlacedItem::Kind::RichText:
            text.set = false;
            paintRichText(p, item, k);
            break;
        }
    }
}

QImage pageImage(const Page &page, double dpi, QImage::Format format)
{
    // Dots per millimetre: at 200 dpi k is about 7.874, so A4 becomes 1654 x 2339 pixels.
    const double k = dpi / 25.4;
    QImage image(int(std::lround(page.sheetMm.width() * k)), int(std::lround(page.sheetMm.height() * k)),
                 format);
    // Set before painting starts, because point sizes are turned into pixels through the image's
    // resolution. 200 dpi is 7874 dots per metre.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    // A new QImage holds uninitialised pixels, so the background has to be filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, k);
    painter.end();
    return image;
}

} // namespace report
