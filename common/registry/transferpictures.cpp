/*
 * Paints two small pictures with QPainter and puts them in a row at the top of a progress window.
 * Each picture starts from a transparent canvas and is built back to front, so a shape covers
 * whatever was drawn before it and the order of the drawing calls decides what is seen. The cows
 * share one routine that is moved and scaled for each animal. addTransferPictures wraps the
 * finished pixmaps in labels and then has the window resize and show itself.
 */
#include "transferpictures.h"

#include "platform/ui/processwindow.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace common {

namespace {

QPixmap canvas(int width, int height)
{
    QPixmap pixmap(width, height);
    // The content of a new QPixmap is undefined until it is filled; transparent lets the window's
    // background show around the notebook.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// One cow seen from the side, facing left, `scale` 1 about 60 pixels long;
// `grazing`: the head down to the grass.
void drawCow(QPainter &p, QPointF at, qreal scale, bool grazing, const QColor &patch)
{
    // The saved state takes in the shift, the scale, the pen and the brush, so each cow starts
    // from the picture's own coordinates; without the restore at the end the next cow would be
    // placed relative to this one.
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    const QPen outline(QColor(50, 40, 30), 1.2);
    p.setPen(outline);
    // Legs, behind the body.
    p.setBrush(QColor(235, 230, 220));
    for (qreal x : {8.0, 14.0, 40.0, 46.0})
        p.drawRect(QRectF(x, 22, 4, 14));
    // The body with its patches.
    p.drawRoundedRect(QRectF(4, 4, 48, 22), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(patch);
    p.drawEllipse(QRectF(14, 6, 14, 11));
    p.drawEllipse(QRectF(34, 12, 12, 9));
    // The tail.
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(52, 9), QPointF(57, 24));
    // Neck and head.
    p.setBrush(QColor(235, 230, 220));
    QPainterPath neck;
    neck.moveTo(8, 8);
    if (grazing) {
        neck.lineTo(-4, 24);
        neck.lineTo(4, 28);
        neck.lineTo(12, 18);
    } else {
        neck.lineTo(-2, 2);
        neck.lineTo(2, 12);
        neck.lineTo(10, 18);
    }
    neck.closeSubpath();
    p.drawPath(neck);
    // The grazing head ends at y = 22 + 14 = 36, the same height as the feet, so it touches the
    // ground the cow stands on. The muzzle and the horn are placed from this rectangle and so
    // follow either pose.
    const QRectF head = grazing ? QRectF(-10, 22, 12, 14) : QRectF(-10, -4, 12, 13);
    p.drawRoundedRect(head, 4, 4);
    p.setBrush(QColor(230, 160, 150));
    p.drawEllipse(QRectF(head.left() - 1, head.bottom() - 6, 7, 6));   // the muzzle
    p.setBrush(QColor(230, 220, 190));
    p.drawLine(QPointF(head.right() - 2, head.top() + 1), QPointF(head.right() + 3, head.top() - 3));   // a horn
    p.restore();
}

} // namespace

QPixmap notebookPicture()
{
    QPixmap pixmap = canvas(64, 64);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The cover behind, the pages on it.
    p.setPen(QPen(QColor(40, 60, 110), 1.5));
    p.setBrush(QColor(60, 100, 170));
    p.drawRoundedRect(QRectF(10, 6, 46, 54), 3, 3);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(252, 250, 240));
    p.drawRect(QRectF(15, 9, 38, 48));
    // Ruled lines and the margin.
    p.setPen(QPen(QColor(120, 160, 210), 1));
    for (int y = 17; y <= 51; y += 6)
        p.drawLine(QPointF(17, y), QPointF(51, y));
    p.setPen(QPen(QColor(220, 90, 90), 1));
    p.drawLine(QPointF(23, 10), QPointF(23, 56));
    // The spiral.
    p.setPen(QPen(QColor(90, 90, 90), 1.6));
    p.setBrush(Qt::NoBrush);
    // Seven rings, at y = 12, 19 and so on to 54. drawArc counts in sixteenths of a degree, hence
    // 360 * 16 for a full turn.
    for (int y = 12; y <= 54; y += 7)
        p.drawArc(QRectF(7, y, 10, 5), 0, 360 * 16);
    // A pencil across the page.
    p.setPen(QPen(QColor(60, 50, 20), 1));
    p.setBrush(QColor(240, 190, 50));
    QPainterPath pencil;
    pencil.moveTo(30, 48);
    pencil.lineTo(56, 22);
    pencil.lineTo(60, 26);
    pencil.lineTo(34, 52);
    pencil.closeSubpath();
    p.drawPath(pencil);
    p.setBrush(QColor(230, 200, 160));
    QPainterPath tip;
    tip.moveTo(30, 48);
    tip.lineTo(34, 52);
    tip.lineTo(27, 55);
    tip.closeSubpath();
    p.drawPath(tip);
    return pixmap;
}

QPixmap cattleGrazingPicture()
{
    QPixmap pixmap = canvas(160, 64);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Sky and a meadow under it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 228, 248));
    p.drawRect(QRectF(0, 0, 160, 64));
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QRectF(128, 5, 14, 14));   // the sun
    p.setBrush(QColor(120, 180, 80));
    QPainterPath hills;
    hills.moveTo(0, 34);
    hills.cubicTo(40, 24, 90, 40, 160, 30);
    hills.lineTo(160, 64);
    hills.lineTo(0, 64);
    hills.closeSubpath();
    p.drawPath(hills);
    p.setBrush(QColor(90, 150, 60));
    p.drawRect(QRectF(0, 54, 160, 10));
    // A tree at the edge of the meadow.
    p.setBrush(QColor(110, 80, 50));
    p.drawRect(QRectF(140, 24, 4, 16));
    p.setBrush(QColor(60, 120, 50));
    p.drawEllipse(QRectF(132, 12, 20, 16));
    // Two cows grazing, a third looking up behind them.
    drawCow(p, QPointF(96, 28), 0.45, false, QColor(140, 90, 50));
    drawCow(p, QPointF(16, 24), 0.6, true, QColor(40, 40, 40));
    drawCow(p, QPointF(66, 30), 0.55, true, QColor(150, 70, 40));
    // Blades of grass in front.
    p.setPen(QPen(QColor(50, 110, 40), 1));
    // Eighteen tufts of two blades, from x = 4 to x = 157; the second blade of the last one starts
    // at 160, just past the edge, and leans further out.
    for (int x = 4; x < 160; x += 9) {
        p.drawLine(QPointF(x, 63), QPointF(x - 2, 57));
        p.drawLine(QPointF(x + 3, 63), QPointF(x + 4, 58));
    }
    return pixmap;
}

void addTransferPictures(ui::ProcessWindow &window)
{
    // The row can only be inserted into a box layout; a window with another layout, or with none,
    // is left as it was.
    auto *layout = qobject_cast<QBoxLayout *>(window.layout());
    if (!layout)
        return;
    auto *row = new QHBoxLayout;
    auto *notebook = new QLabel(&window);
    notebook->setObjectName(QStringLiteral("notebookPicture"));
    notebook->setPixmap(notebookPicture());
    auto *grazing = new QLabel(&window);
    grazing->setObjectName(QStringLiteral("cattleGrazingPicture"));
    grazing->setPixmap(cattleGrazingPicture());
    row->addWidget(notebook);
    row->addStretch();
    row->addWidget(grazing);
    // Index 0 puts the row above everything the window already holds. The labels are children of
    // the window and are deleted with it. The size is adjusted only after the insertion, so that
    // it takes the pictures into account.
    layout->insertLayout(0, row);
    window.adjustSize();
    (void)window.keepGoing();   // shown before the work holds the window
}

} // namespace common
