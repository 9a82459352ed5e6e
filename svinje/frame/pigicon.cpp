/*
 * Paints the icon in layers on a 64 by 64 pixmap, each shape over the ones before it, so the
 * drawing order decides what shows.
 */
#include "pigicon.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

namespace svinje {

QIcon pigHead()
{
    QPixmap pixmap(64, 64);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor skin(245, 180, 190);
    const QColor outline(120, 50, 60);
    p.setPen(QPen(outline, 2));
    p.setBrush(skin.darker(110));
    // The ears, pointing up and out.
    for (const bool left : {true, false}) {
        QPainterPath ear;
        // The right ear mirrors the left about x = 32: 8 and 56, 26 and 38, 12 and 52 each add up
        // to 64.
        const qreal x = left ? 8 : 56;
        const qreal inner = left ? 26 : 38;
        ear.moveTo(x, 4);
        ear.lineTo(inner, 14);
        ear.lineTo(left ? 12 : 52, 26);
        ear.closeSubpath();
        p.drawPath(ear);
    }
    p.setBrush(skin);
    // Covers the ears' two lower corners, so they seem to grow from behind the head.
    p.drawEllipse(QRectF(6, 10, 52, 48));
    // The snout with its nostrils.
    p.setBrush(skin.darker(120));
    p.drawEllipse(QRectF(20, 34, 24, 16));
    p.setBrush(outline);
    p.drawEllipse(QRectF(26, 39, 4, 6));
    p.drawEllipse(QRectF(34, 39, 4, 6));
    // The eyes.
    p.setBrush(QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(19, 24, 6, 6));
    p.drawEllipse(QRectF(39, 24, 6, 6));
    return QIcon(pixmap);
}

} // namespace svinje
