/*
 * Paints small icons with QPainter on transparent pixmaps. Each function stands alone and paints
 * from back to front, because a later shape covers an earlier one. QPixmap needs the running GUI
 * application, so no icon can be made before it exists.
 */
#include "drawnicons.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

namespace common::icons {

namespace {

constexpr int kSize = 32;

QPixmap canvas()
{
    // A new pixmap's pixels are undefined until filled.
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon recordCard()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(250, 240, 200));
    p.drawRoundedRect(QRectF(3, 6, 26, 20), 2, 2);
    p.setPen(QPen(QColor(40, 90, 160), 2));
    for (int y : {12, 17, 22})
        p.drawLine(QPointF(7, y), QPointF(25, y));
    return QIcon(pixmap);
}

QIcon member()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 90), 1.5));
    p.setBrush(QColor(120, 170, 220));
    p.drawEllipse(QRectF(10, 3, 12, 12));
    QPainterPath shoulders;
    shoulders.moveTo(4, 29);
    // With both control points at y 17 the curve peaks at y 20 (29/4 + 17*3/4), below the head,
    // which ends at 15.
    shoulders.cubicTo(4, 17, 28, 17, 28, 29);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    return QIcon(pixmap);
}

QIcon sampleLabel()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 80, 20), 1.5));
    p.setBrush(QColor(250, 210, 110));
    QPainterPath tag;
    tag.moveTo(3, 16);
    tag.lineTo(11, 6);
    tag.lineTo(29, 6);
    tag.lineTo(29, 26);
    tag.lineTo(11, 26);
    tag.closeSubpath();
    p.drawPath(tag);
    // The hole is painted white, not cut out, so the background does not show through.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9, 13, 6, 6));
    return QIcon(pixmap);
}

QIcon pens()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.setBrush(QColor(200, 170, 120));
    // The 2-wide outline reaches one unit beyond each box, 2 to 16 and 16 to 30, so neighbouring
    // walls meet at 16.
    for (int x : {3, 17})
        for (int y : {3, 17})
            p.drawRect(x, y, 12, 12);
    return QIcon(pixmap);
}

QIcon cowHead()
{
    // Coordinates here run up to 60, so the 32-unit canvas() would cut the picture off.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A cow's head: horns, face, muzzle and eyes.
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(235, 225, 205));
    p.drawEllipse(QRectF(4, 8, 16, 10));
    p.drawEllipse(QRectF(44, 8, 16, 10));
    p.setBrush(Qt::white);
    // Painted after the two side ellipses to cover their inner ends.
    p.drawRoundedRect(QRectF(14, 8, 36, 44), 14, 14);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(18, 14, 12, 12));
    p.setBrush(QColor(240, 170, 170));
    p.drawRoundedRect(QRectF(16, 38, 32, 20), 9, 9);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QRectF(22, 24, 5, 5));
    p.drawEllipse(QRectF(37, 24, 5, 5));
    // These two must follow the muzzle, which would hide them; like the pair above, they mirror
    // each other about x 32.
    p.drawEllipse(QRectF(23, 45, 4, 5));
    p.drawEllipse(QRectF(37, 45, 4, 5));
    return QIcon(pixmap);
}

} // namespace common::icons
