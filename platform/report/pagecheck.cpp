#include "platform/report/pagecheck.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>

#include <algorithm>

namespace report {
namespace {

// Letters closer than this (mm) to each other or to the sheet's edge are taken
// as touching, not as a fault: a measured width is not the printed one exactly.
constexpr double kSlack = 0.4;
constexpr double kPointMm = 25.4 / 72.0;

// Metrics in points: on a device of 72 dots per inch one point is one dot.
QFontMetricsF metricsOf(const FontSpec &spec)
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(int(72 / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(72 / 0.0254 + 0.5));
        return image;
    }();
    QFont f(spec.family);
    f.setPointSizeF(spec.points);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setStyleHint(QFont::SansSerif);
    return QFontMetricsF(f, &device);
}

QString quoted(const PlacedItem &item)
{
    QString t = item.text.simplified();
    if (t.size() > 40)
        t = t.left(37) + QStringLiteral("...");
    return u'"' + t + u'"';
}

bool outside(const QRectF &r, const QSizeF &sheet)
{
    return r.left() < -kSlack || r.top() < -kSlack || r.right() > sheet.width() + kSlack
           || r.bottom() > sheet.height() + kSlack;
}

// Where an item's marks fall on the sheet, for the margin check; empty for
// what draws nothing.
QRectF marksOf(const PlacedItem &item)
{
    switch (item.kind) {
    case PlacedItem::Kind::Text:
        if (item.rotation == 0) {
            // A number padded to its picture's width leads with blanks,
            // which print nothing.
            QRectF ink = inkOf(item);
            qsizetype blanks = 0;
            while (blanks < item.text.size() && item.text.at(blanks) == u' ')
                ++blanks;
            if (!ink.isEmpty() && blanks > 0)
                ink.setLeft(ink.left() + textWidthMm(item.text.left(blanks), item.font));
            return ink;
        }
        return item.text.trimmed().isEmpty() ? QRectF() : item.rect.normalized();
    case PlacedItem::Kind::Line:
        return QRectF(item.line.p1(), item.line.p2()).normalized();
    default:
        return item.rect.normalized();
    }
}

QString describedMm(double mm)
{
    return QString::number(mm, 'f', 1).replace(u'.', u',');
}

} // namespace

QStringList marginFaults(const Page &page)
{
    QStringList faults;
    const QRectF area = page.printableMm();
    if (area.isEmpty())
        return faults;
    const QString where = QStringLiteral("Strana %1: ").arg(page.index);
    for (const PlacedItem &item : page.items) {
        const QRectF r = marksOf(item);
        if (r.isNull())
            continue;
        // Letters are measured, not printed: they may touch the margin by the
        // check's slack. Rules and frames stand where they are declared, to a
        // hundredth of a millimetre.
        const double slack = item.kind == PlacedItem::Kind::Text && item.rotation == 0 ? kSlack : 0.01;
        QString what;
        switch (item.kind) {
        case PlacedItem::Kind::Text:
        case PlacedItem::Kind::RichText:
            what = quoted(item);
            break;
        case PlacedItem::Kind::Line:
            what = QStringLiteral("linija");
            break;
        case PlacedItem::Kind::Box:
            what = QStringLiteral("okvir");
            break;
        default:
            what = QStringLiteral("slika");
            break;
        }
        auto past = [&](const char *side, double reach, double margin) {
            faults << where
                          + QStringLiteral("%1 prelazi %2 marginu (do %3 mm, margina na %4 mm)")
                                .arg(what, QLatin1String(side), describedMm(reach), describedMm(margin));
        };
        if (r.right() > area.right() + slack)
            past("desnu", r.right(), area.right());
        if (r.left() < area.left() - slack)
            past("levu", r.left(), area.left());
        if (r.bottom() > area.bottom() + slack)
            past("donju", r.bottom(), area.bottom());
        if (r.top() < area.top() - slack)
            past("gornju", r.top(), area.top());
    }
    return faults;
}

double textWidthMm(const QString &text, const FontSpec &font)
{
    return metricsOf(font).boundingRect(QRectF(0, 0, 1e6, 1e6), 0, text).width() * kPointMm;
}

QRectF inkOf(const PlacedItem &item)
{
    if (item.kind != PlacedItem::Kind::Text || item.rotation != 0)
        return {};
    QString text = item.text;
    while (text.endsWith(u' '))
        text.chop(1);
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetricsF m = metricsOf(item.font);
    const QRectF r = item.rect;
    const bool boxed = r.width() > 0 && r.height() > 0;
    // As the painter lays it out: wrapped at word ends inside a box, on one
    // line (or its own line breaks) without one.
    const QRectF laid = boxed ? m.boundingRect(QRectF(0, 0, r.width() / kPointMm, 1e6), Qt::TextWordWrap, text)
                              : m.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, text);
    const double w = laid.width() * kPointMm;
    double x = r.x();
    if (r.width() > 0) {
        if (item.align == Align::Right)
            x = r.right() - w;
        else if (item.align == Align::Center)
            x = r.x() + (r.width() - w) / 2;
    } else if (item.align == Align::Right) {
        x = r.x() - w;
    } else if (item.align == Align::Center) {
        x = r.x() - w / 2;
    }
    // Ink from the capitals' top to half way down the last line's descenders:
    // the room above the capitals and below the letters holds none.
    const double top = r.y() + std::max(0.0, m.ascent() - m.capHeight()) * kPointMm;
    const double bottom = r.y() + (laid.height() - m.descent() / 2) * kPointMm;
    return QRectF(x, top, w, std::max(0.1, bottom - top));
}

QStringList layoutFaults(const Page &page)
{
    QStringList faults;
    const QString where = QStringLiteral("Strana %1: ").arg(page.index);
    struct Inked
    {
        QRectF ink;
        const PlacedItem *item;
    };
    std::vector<Inked> texts;
    for (const PlacedItem &item : page.items) {
        switch (item.kind) {
        case PlacedItem::Kind::Text: {
            const QRectF ink = inkOf(item);
            if (ink.isEmpty())
                break;
            if (outside(ink, page.sheetMm))
                faults << where + QStringLiteral("%1 izlazi van lista").arg(quoted(item));
            texts.push_back({ink, &item});
            break;
        }
        case PlacedItem::Kind::Line:
            if (outside(QRectF(item.line.p1(), item.line.p2()).normalized(), page.sheetMm))
                faults << where + QStringLiteral("linija izlazi van lista");
            break;
        case PlacedItem::Kind::Box:
            if (outside(item.rect.normalized(), page.sheetMm))
                faults << where + QStringLiteral("okvir izlazi van lista");
            break;
        default:
            break;
        }
    }
    // Texts by their top: only those that start above another's bottom can meet it.
    std::sort(texts.begin(), texts.end(), [](const Inked &a, const Inked &b) { return a.ink.top() < b.ink.top(); });
    for (size_t i = 0; i < texts.size(); ++i) {
        const QRectF a = texts[i].ink.adjusted(kSlack, kSlack, -kSlack, -kSlack);
        for (size_t j = i + 1; j < texts.size() && texts[j].ink.top() < texts[i].ink.bottom() - 2 * kSlack; ++j) {
            const QRectF b = texts[j].ink.adjusted(kSlack, kSlack, -kSlack, -kSlack);
            if (a.intersects(b))
                faults << where + QStringLiteral("%1 prelazi preko %2").arg(quoted(*texts[i].item), quoted(*texts[j].item));
        }
    }
    return faults;
}

} // namespace report
