/*
 * Builds the printed cards as lists of report items and gives the points where a report puts its
 * values on them. The drawing and the lookups read the same constant tables of cells and columns,
 * so moving an entry there moves both the printed frame and the value. The insemination card and
 * the single empty block share one table routine, which differs only in its top and its number of
 * blocks. All positions are millimetres from the form's upper left corner, and nothing is kept
 * between calls.
 */
#include "families/cattle/reproduction/cardforms.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace cattle::cards {

namespace {

using report::Item;

// A labelled rectangle of a form; the label is both the text printed in it and the key its value's
// place is looked up by, so changing it also changes what callers must pass.
struct CellPlace
{
    const char *label;
    double x, y, w, h;
};

// The animal data band "PODACI O GRLU": the animal's cells on the left, its
// dam's and sire's in the middle, the remark column on the right.
constexpr double kBandTop = 32;
// The band's title takes the first 5 mm, so cells start at 37; eight rows of 8 mm end at 101,
// which leaves 3 mm before the table at 104.
constexpr double kCellTop = kBandTop + 5;
constexpr double kCellHeight = 8;
constexpr CellPlace kCells[] = {
    {"Ime", 0, kCellTop + 0 * kCellHeight, 64, kCellHeight},
    {"Tetovir broj", 0, kCellTop + 1 * kCellHeight, 64, kCellHeight},
    {"HB", 0, kCellTop + 2 * kCellHeight, 64, kCellHeight},
    {"ID broj", 0, kCellTop + 3 * kCellHeight, 64, kCellHeight},
    {"Rasa", 0, kCellTop + 4 * kCellHeight, 64, kCellHeight},
    {"Broj matičnog lista", 0, kCellTop + 5 * kCellHeight, 64, kCellHeight},
    {"Datum rođenja", 0, kCellTop + 6 * kCellHeight, 64, kCellHeight},
    {"Datum izlučenja", 0, kCellTop + 7 * kCellHeight, 64, kCellHeight},
    {"Ime majke", 64, kCellTop + 0 * kCellHeight, 64, kCellHeight},
    {"TB majke", 64, kCellTop + 1 * kCellHeight, 64, kCellHeight},
    {"HB majke", 64, kCellTop + 2 * kCellHeight, 64, kCellHeight},
    {"ID majke", 64, kCellTop + 3 * kCellHeight, 64, kCellHeight},
    {"Ime oca", 64, kCellTop + 4 * kCellHeight, 64, kCellHeight},
    {"TB oca", 64, kCellTop + 5 * kCellHeight, 64, kCellHeight},
    {"HB oca", 64, kCellTop + 6 * kCellHeight, 64, kCellHeight},
    {"ID broj oca", 64, kCellTop + 7 * kCellHeight, 64, kCellHeight},
    {"Napomena", 128, kCellTop, 64, 8 * kCellHeight},
};

// A table column's left edge and width. The columns adjoin, each starting where the one before
// ends, and the last closes at 172 + 20 = 192, the form's width.
struct Column
{
    BlockColumn column;
    double x, w;
};

constexpr Column kColumns[] = {
    {BlockColumn::Number, 0, 8},       {BlockColumn::Year, 8, 12},         {BlockColumn::DayMonth, 20, 18},
    {BlockColumn::Bull, 38, 62},       {BlockColumn::CheckDate, 100, 20},  {BlockColumn::CheckResult, 120, 10},
    {BlockColumn::CalvingDate, 130, 18}, {BlockColumn::Sex, 148, 7},      {BlockColumn::Register, 155, 17},
    {BlockColumn::CalfId, 172, 20},
};

Item small(double x, double y, const QString &text)
{
    return Item::text(x, y, text).points(6);
}

// The table heading at `top` and `blocks` blocks of four numbered lines under it.
QList<Item> table(double top, int blocks)
{
    QList<Item> out;
    const double h = kTableHeadingHeight;
    out << Item::box(0, top, kWidth, h);
    out << small(30, top + 0.5, QStringLiteral("OSEMENJAVANJE"));
    out << small(101, top + 0.5, QStringLiteral("Rezultati kontrole"));
    out << small(101, top + 3, QStringLiteral("steonosti"));
    out << small(152, top + 0.5, QStringLiteral("TELENJE"));
    out << Item::line(0, top + 5.5, kWidth, top + 5.5, 0.1);
    const struct { double x; const char *text; const char *second; } heads[] = {
        {0.5, "", ""}, {8.5, "Godina", ""}, {20.5, "Dan i", "mesec"}, {39, "Ime i broj bika", ""},
        {100.5, "Datum", ""}, {122.5, "±", ""}, {130.5, "Datum", ""}, {148.5, "Pol", ""},
        {155.5, "Br.reg.", "tel."}, {172.5, "ID broj", "Tetovir broj"},
    };
    for (const auto &c : heads) {
        out << small(c.x, top + 6, QString::fromUtf8(c.text));
        if (*c.second)
            out << small(c.x, top + 8.5, QString::fromUtf8(c.second));
    }
    // With nine blocks from 104 this gives 104 + 12 + 9 * 16 = 260, the card's full height, so
    // another block or a taller heading would run past it.
    const double bottom = top + h + blocks * kBlockHeight;
    // The edges at 100 and 130 separate the three group headings and so start at the very top; the
    // others start under the group line at 5.5. The column at 0 needs no line, as the box already
    // draws that edge.
    for (const Column &c : kColumns)
        if (c.x > 0)
            out << Item::line(c.x, top + (c.x == 100 || c.x == 130 ? 0 : 5.5), c.x, bottom, 0.1);
    static const char *const numerals[] = {"I", "II", "III", "IV"};
    for (int b = 0; b < blocks; ++b) {
        const double y = top + h + b * kBlockHeight;
        out << Item::box(0, y, kWidth, kBlockHeight, 0.3);
        for (int l = 0; l < 4; ++l) {
            // The rules between lines stop at 130, where the calving columns begin: a block has
            // four inseminations but one undivided calving area. The first line has the box's edge
            // above it.
            if (l > 0)
                out << Item::line(0, y + l * kLineHeight, 130, y + l * kLineHeight, 0.1);
            out << small(1, y + l * kLineHeight + 0.5, QString::fromLatin1(numerals[l]));
        }
    }
    return out;
}

} // namespace

// Gives the point inside the cell, below its small printed label: `HB majke` is at 64, 53, so its
// value goes to 65, 56.2. The label must match exactly, accents included; an unknown one gives the
// point 0, 0.
QPointF cell(const QString &label)
{
    for (const CellPlace &c : kCells)
        if (label == QString::fromUtf8(c.label))
            return {c.x + 1, c.y + 3.2};
    return {};
}

QPointF ownerCell() { return {80, 22}; }

double columnX(BlockColumn column)
{
    for (const Column &c : kColumns)
        if (c.column == column)
            return c.x + 0.8;
    return 0;
}

double blockLineY(int block, int line)
{
    return kTableTop + kTableHeadingHeight + block * kBlockHeight + line * kLineHeight + 0.3;
}

QList<report::Item> workingFolderLogo(double x, double y, double w, double h)
{
    // The relative name is resolved against the process's current directory at each call, so a
    // change of directory changes which picture is found.
    const QImage picture(QStringLiteral("logo.jpg"));
    return picture.isNull() ? QList<report::Item>() : QList<report::Item>{Item::image(x, y, w, h, picture)};
}

// The emblem is drawn from the rectangle handed to the drawing function, so pen, ring and ears
// scale with it. The painter's state is saved and restored to keep the green pen from reaching
// items drawn later.
report::Item logo(double x, double y)
{
    return Item::drawing(x, y, kLogoWidth, kLogoHeight, [](QPainter &p, const QRectF &r) {
        // A plain emblem: a ring around three ears of grain.
        p.save();
        QPen pen(Qt::darkGreen);
        pen.setWidthF(r.width() / 60);
        p.setPen(pen);
        const double d = qMin(r.width(), r.height()) * 0.9;
        const QRectF ring(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        p.drawEllipse(ring);
        for (int i = -1; i <= 1; ++i) {
            const double x = r.center().x() + i * d / 5;
            p.drawLine(QPointF(x, ring.bottom() - d / 8), QPointF(x, ring.top() + d / 4));
            // Three pairs of grains per ear, at d/4, 3d/8 and d/2 below the ring's top, each pair
            // rising outwards from the stem.
            for (int k = 0; k < 3; ++k) {
                const double yk = ring.top() + d / 4 + k * d / 8;
                p.drawLine(QPointF(x, yk + d / 16), QPointF(x - d / 16, yk));
                p.drawLine(QPointF(x, yk + d / 16), QPointF(x + d / 16, yk));
            }
        }
        p.restore();
    }, QStringLiteral("logo"));
}

QList<report::Item> inseminationCard()
{
    QList<Item> out;
    out << logo(0, 0);
    out << Item::text(60, 6, QStringLiteral("KARTON OSEMENJAVANJA")).points(14).bold();
    out << Item::text(60, 22, QStringLiteral("VLASNIK:")).points(8).bold();
    out << Item::box(0, kBandTop, kWidth, 5 + 8 * kCellHeight);
    out << Item::text(80, kBandTop + 0.5, QStringLiteral("PODACI O GRLU")).points(8).bold();
    out << Item::line(0, kCellTop, kWidth, kCellTop, 0.1);
    for (const CellPlace &c : kCells) {
        out << Item::box(c.x, c.y, c.w, c.h, 0.1);
        out << small(c.x + 0.5, c.y + 0.3, QString::fromUtf8(c.label));
    }
    out << table(kTableTop, 9);
    return out;
}

QList<report::Item> emptyInseminationBlock()
{
    return table(0, 1);
}

namespace {

constexpr CellPlace kTreatmentCells[] = {
    {"Tetovir broj", 0, 34, 96, 9},
    {"ID broj", 96, 34, 96, 9},
};
constexpr double kTreatmentTableTop = 47;

} // namespace

// The owner's point equals that of the insemination card. For the cells, 25 mm leave room for the
// label printed on the same line: `ID broj` gives 121, 37.
QPointF treatmentCell(const QString &label)
{
    if (label == QLatin1String("VLASNIK:"))
        return {80, 22};
    for (const CellPlace &c : kTreatmentCells)
        if (label == QString::fromUtf8(c.label))
            return {c.x + 25, c.y + 3};
    return {};
}

QList<report::Item> treatmentCard()
{
    QList<Item> out;
    out << logo(0, 0);
    out << Item::text(60, 6, QStringLiteral("KARTON LEČENJA")).points(14).bold();
    out << Item::text(60, 22, QStringLiteral("VLASNIK:")).points(8).bold();
    for (const CellPlace &c : kTreatmentCells) {
        out << Item::box(c.x, c.y, c.w, c.h, 0.2);
        out << Item::text(c.x + 1, c.y + 3, QString::fromUtf8(c.label)).points(8);
    }
    const double top = kTreatmentTableTop;
    const double lines = 36;
    const double h = 5.5;
    out << Item::box(0, top, kWidth, 6 + lines * h, 0.3);
    out << Item::text(6, top + 1.5, QStringLiteral("Datum")).points(8).bold();
    out << Item::text(50, top + 1.5, QStringLiteral("Nalaz")).points(8).bold();
    out << Item::text(130, top + 1.5, QStringLiteral("Lečenje")).points(8).bold();
    out << Item::line(25, top, 25, top + 6 + lines * h, 0.1);
    out << Item::line(105, top, 105, top + 6 + lines * h, 0.1);
    // Draws one rule more than there are lines: the first closes the heading at 53, the last falls
    // on the box's bottom at 53 + 36 * 5.5 = 251.
    for (int i = 0; i <= lines; ++i)
        out << Item::line(0, top + 6 + i * h, kWidth, top + 6 + i * h, 0.1);
    return out;
}

} // namespace cattle::cards
