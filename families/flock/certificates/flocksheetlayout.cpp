/*
 * Turns a sheet's frame coordinates, words and line lists into report items placed in millimetres
 * within a band. The small helpers return an Item by value, and the larger functions add these to
 * a Band. The inspections, the pedigree and the young's weights draw on a band the caller already
 * owns; the offspring and litter functions add their own bands to the report definition, and the
 * closing band is returned for the caller to add. No state is kept between calls, so fields are
 * tied to places on the page only by name prefix, index suffix and parallel arrays of x positions.
 */
#include "flocksheetlayout.h"

#include "platform/report/pagecheck.h"

#include <QtGui/QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace flock::flocksheet {
using namespace ::common;

using report::Align;

// The text is decoded as UTF-8 because captions carry letters such as "đ" and "č"; field names and
// pictures go through Latin-1 instead, so they have to stay within that set.
Item label(double x, double y, const char *text, FormFont font)
{
    return Item::text(x, y, QString::fromUtf8(text)).font(formFont(font));
}

// A width of 0 or less leaves the item with whatever width Item::field gave it.
Item value(double x, double y, const QString &field, const char *picture, FormFont font, double width)
{
    Item item = Item::field(x, y, field, QString::fromLatin1(picture));
    item.font(formFont(font));
    if (width > 0)
        item.width(width);
    return item;
}

// Only the part after the prefix is passed: "BOJA" becomes OVC:BOJA.
Item animal(double x, double y, const char *field, const char *picture, FormFont font, double width)
{
    return value(x, y, u"OVC:"_s + QString::fromLatin1(field), picture, font, width);
}

// Replaces the item's whole font, so a font set earlier is lost; the item is a copy and the
// caller's own stays as it was.
Item reportBold(Item item)
{
    report::FontSpec f = formFont(FormFont::ReportFont);
    f.bold = true;
    item.font(f);
    return item;
}

// The text is centred between the item's x and x + width, not around x: "P O R E K L O" at 79 with
// width 35 is centred on 96.5, close to the middle of the 194 mm frame.
Item centred(Item item, double width)
{
    item.width(width);
    item.align(Align::Center);
    return item;
}

// One call draws lines of one height; columns that start lower, as under a group heading, take a
// second call with another top.
void verticals(Band &band, std::initializer_list<double> xs, double top, double bottom)
{
    for (double x : xs)
        band.add(Item::line(x, top, x, bottom));
}

void hline(Band &band, double y, double from, double to) { band.add(Item::line(from, y, to, y)); }

void inspections(Band &band, double headingY, double top, double headingX)
{
    band.add(centred(label(headingX, headingY, "OCENA PRI PREGLEDU", FormFont::Arial8Bold), 35));
    band.add(Item::box(0, top, 194, 17));
    hline(band, top + 8);
    // Eight lines make the label column (0 to 22) and eight value columns, the last closed by the
    // box's edge at 194.
    verticals(band, {22, 48, 67, 88, 108, 128, 149, 170}, top, top + 17);
    band.add(label(2, top + 2, "Godina/broj")).add(label(2, top + 10, "Klasa"));
    // The three arrays run parallel to the column lines above, one entry per inspection, so moving
    // a line means moving the same index in each of them.
    const double years[] = {22, 49, 68, 89, 110, 129, 150, 172};
    const double numbers[] = {34, 55, 76, 96, 117, 136, 158, 180};
    const double classes[] = {28, 52, 73, 93, 114, 134, 154, 177};
    // Field suffixes count from 1: i = 0 prints GOD1, RBSMOTRA1 and KL1. The extra 0.5 keeps the
    // first year, at 22, off the line drawn at 22.
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        band.add(value(years[i] + 0.5, top + 2, u"OVC:GOD"_s + n, "@n04b"))
            .add(value(numbers[i], top + 2, u"OVC:RBSMOTRA"_s + n, "@n6b"))
            .add(value(classes[i], top + 10, u"OVC:KL"_s + n, "@s3"));
    }
}

// For example por("DATUM", 3) gives POR_DATUM3; k is the ancestor's number from 1 to 14 and not an
// array index.
QString por(const char *name, int k) { return u"POR_"_s + QString::fromLatin1(name) + QString::number(k); }

// Ancestor k is at index k - 1. Odd k are sires and even k dams, and the parents of k are 2k + 1
// and 2k + 2: M.O. is 5, its parents M.O.O. and M.O.M. are 11 and 12. The order must match the
// numbers in the POR_ fields.
const char *const kBoxNames[] = {"OTAC",   "MAJKA",  "O.O.",   "O.M.",   "M.O.",   "M.M.",   "O.O.O.",
                                 "O.O.M.", "O.M.O.", "O.M.M.", "M.O.O.", "M.O.M.", "M.M.O.", "M.M.M."};

void pedigree(Band &band, const PedigreeFrame &f, const PedigreeLines &lines)
{
    band.add(centred(label(79, f.headingY, "P O R E K L O", FormFont::Arial8Bold), 35));
    band.add(Item::box(0, f.top, 194, f.bottom - f.top));
    // Three columns, one a generation: parents from 0, grandparents from 53, great-grandparents
    // from 107 to 194.
    verticals(band, {53, 107}, f.top, f.bottom);
    // A box that starts less than 2 mm from a wider box's line shares that
    // line rather than drawing a second one just beside it.
    const auto shares = [](double y, double line) { return std::abs(y - line) < 2; };
    // The dam's line crosses all three columns, which is why both later generations are compared
    // with it.
    hline(band, f.damTop);
    // Starts at 1 because the first box's top is the frame itself. With damTop at 150, a box at
    // 151 draws no line of its own, while one at 152 does. A line drawn here runs on to 194,
    // through the great-grandparents' column.
    for (int i = 1; i < 4; ++i)
        if (!shares(f.grand[i], f.damTop))
            hline(band, f.grand[i], 53);
    // These lines begin at 107 and are left out where the dam's line, or that of grand[1] or
    // grand[3], already passes within 2 mm.
    for (int i = 1; i < 8; ++i)
        if (!shares(f.great[i], f.damTop) && !shares(f.great[i], f.grand[1]) && !shares(f.great[i], f.grand[3]))
            hline(band, f.great[i], 107);
    // The parents' five fixed lines end at y + 22.5, which is 24.5 below the box top when the name
    // is at its default place. The frame's `lower` has to exceed that for the second group to
    // start beneath them.
    const double step = 4.5;
    // The values print in 7 points, so that an identifier's 20 characters and
    // a tattoo's 15 end before the box's line; a number (its picture pads it
    // with blanks on the left) begins after the longest label of its block.
    const auto v = [](double x, double y, const QString &field, const char *picture) {
        return value(x, y, field, picture, FormFont::Normal);
    };
    // Lower-cased first so that "@N" counts as well as "@n": "@n10.2b" moves a value to the number
    // column, "@s20" leaves it at the text column.
    const auto isNumber = [](const char *picture) { return QByteArray(picture).toLower().startsWith("@n"); };
    // The parents.
    for (int k = 1; k <= 2; ++k) {
        // A place given by the frame wins; 0 means the default, 2 mm below the box's top.
        const double y = f.parentNames[k - 1] > 0 ? f.parentNames[k - 1] : (k == 1 ? f.top : f.damTop) + 2;
        // Taking the 2 mm off again gives the box's top, so the second group follows a name that
        // was moved. With top 100 and lower 30 it starts at 130; with the name set to 105 it
        // starts at 133.
        const double second = f.parentSecond[k - 1] > 0 ? f.parentSecond[k - 1] : y - 2 + f.lower;
        band.add(label(2, y, kBoxNames[k - 1], FormFont::Arial8Bold));
        const PedigreeLine first[] = {{"Datum rođ.", "DATUM", "@d5b"},
                                      {"Tetovir:", "TETOVIR", "@s20"},
                                      {"ID broj:", "ID", "@s20"},
                                      {"GME broj:", "HB", "@s15"},
                                      {"Pedigre broj:", "PEDIGRE", "@s10"}};
        for (int i = 0; i < 5; ++i)
            band.add(label(2, y + step * (i + 1), first[i].text))
                .add(v(21, y + step * (i + 1), por(first[i].name, k), first[i].picture));
        const QList<PedigreeLine> &lower = k == 1 ? lines.sireSecond : lines.damSecond;
        for (int i = 0; i < lower.size(); ++i)
            band.add(label(2, second + step * i, lower[i].text))
                .add(v(isNumber(lower[i].picture) ? 25 : 21, second + step * i, por(lower[i].name, k),
                       lower[i].picture));
    }
    // The grandparents.
    for (int i = 0; i < 4; ++i) {
        // Index i follows the order of grand[] and grandNames[]: 0 is O.O. (k = 3) and 3 is M.M.
        // (k = 6).
        const int k = 3 + i;
        const double y = f.grandNames[i] > 0 ? f.grandNames[i] : f.grand[i] + 1.5;
        band.add(label(55, y, kBoxNames[k - 1], FormFont::Arial8Bold))
            .add(label(67, y, "Datum rođ."))
            .add(v(83, y, por("DATUM", k), "@d5b"));
        // The sires' list serves O.O. and M.O., the dams' list O.M. and M.M. An empty list leaves
        // just the name and date.
        const QList<PedigreeLine> &own = k % 2 ? lines.grandSire : lines.grandDam;
        for (int l = 0; l < own.size(); ++l)
            band.add(label(55, y + 4 * (l + 1), own[l].text))
                .add(v(isNumber(own[l].picture) ? 78 : 74.5, y + 4 * (l + 1), por(own[l].name, k), own[l].picture));
    }
    // The great-grandparents: a value beside another begins after the first's
    // 20 characters.
    for (int i = 0; i < 8; ++i) {
        // k runs from 7 to 14. Each box fills four rows at y, y + 4, y + 8 and y + 12, so the gaps
        // between great[] have to hold that height.
        const int k = 7 + i;
        const double y = f.greatNames[i] > 0 ? f.greatNames[i] : f.great[i] + 1;
        band.add(label(109, y, kBoxNames[k - 1], FormFont::Arial8Bold))
            .add(label(123, y, "Datum rođ."))
            .add(v(139, y, por("DATUM", k), "@d5b"));
        // Both branches print the same identifier, tattoo and herd-book fields; the herd-book pair
        // moves between the second and the third row.
        if (lines.herdBookBesideId) {
            band.add(label(109, y + 4, "ID broj:"))
                .add(v(120.5, y + 4, por("ID", k), "@s20"))
                .add(label(153, y + 4, "GME broj:"))
                .add(v(167.5, y + 4, por("HB", k), "@s15"))
                .add(label(109, y + 8, "Tetovir:"))
                .add(v(120.5, y + 8, por("TETOVIR", k), "@s20"));
            // Only this layout has room beside the tattoo, and only for dams (even k). A null text
            // switches the pair off; once text is set, name and picture are used too.
            const PedigreeLine &beside = lines.greatDamBesideTattoo;
            if (k % 2 == 0 && beside.text)
                band.add(label(153, y + 8, beside.text)).add(v(167.5, y + 8, por(beside.name, k), beside.picture));
        } else {
            band.add(label(109, y + 4, "ID broj:"))
                .add(v(120.5, y + 4, por("ID", k), "@s20"))
                .add(label(109, y + 8, "Tetovir:"))
                .add(v(120.5, y + 8, por("TETOVIR", k), "@s20"))
                .add(label(153, y + 8, "GME broj:"))
                .add(v(167.5, y + 8, por("HB", k), "@s15"));
        }
        band.add(label(109, y + 12, "Tel. masa (kg):"))
            .add(v(131, y + 12, por("MASA", k), "@n10.2b"))
            .add(label(153, y + 12, "Plodnost:"))
            .add(v(167.5, y + 12, por("PLODNOST", k), "@n10.2b"));
    }
}

Item upright(double x, double bottom, const char *text)
{
    return label(x, bottom, text).rotated(90);
}

// The three frames reach from 1 to 35 mm in the band. `height` has to cover those as well as the
// measures grid, whose depth depends on `testes`.
Band closing(double height, const double frames[3], double frameWidths[3], double marksY, double marksX,
             double colourX, double markX, double gridLeft, double gridRight, double gridTop,
             const double splits[3], const double values[3], const double weights[3], bool testes)
{
    Band band = Band::detail(height, u"CLOSING"_s);
    const char *headings[] = {"Podaci o zdravlju", "Podaci o nagradama", "Ostale primedbe"};
    for (int i = 0; i < 3; ++i)
        band.add(Item::box(frames[i], 1, frameWidths[i], 34)).add(label(frames[i] + 2, 2, headings[i], FormFont::Arial10));
    band.add(label(marksX, marksY, "Boje i oznake:"))
        .add(animal(colourX, marksY, "BOJA", "@s15"))
        .add(animal(markX, marksY, "OZNAKE", "@s30"));
    struct Measure
    {
        const char *text, *field, *picture;
    };
    QList<Measure> rows = {{"Visina grebena (cm)", "VG", "@n3b"},
                           {"Dužina trupa (cm)", "DT", "@n3b"},
                           {"Širina grudi (cm)", "SG", "@n3b"},
                           {"Dubina grudi (cm)", "DG", "@n3b"},
                           {"Obim grudi (cm)", "OBIMGRUDI", "@n3b"},
                           {"Obim pred. cevanice (cm)", "OBIM", "@n3b"},
                           {"Širina karlice (cm)", "SIRINAKARLICE", "@n3b"}};
    if (testes)
        rows.append({"Obim testisa (cm)", "OBIMTESTISA", "@n3b"});
    // Appended after the optional row so that the weight stays last in either case.
    rows.append({"Težina (kg)", "TEZ", "@n6.2b"});
    // Each row is 5 mm, plus one for the heading: 8 rows give a grid 45 mm deep, 9 rows with
    // `testes` give 50.
    const double bottom = gridTop + 5 * (rows.size() + 1);
    band.add(Item::box(gridLeft, gridTop, gridRight - gridLeft, bottom - gridTop));
    verticals(band, {splits[0], splits[1], splits[2]}, gridTop, bottom);
    for (int r = 1; r <= rows.size(); ++r)
        hline(band, gridTop + 5 * r, gridLeft, gridRight);
    band.add(label(gridLeft + 1, gridTop + 1, "Telesne mere"));
    // The Latin-1 temporary lives until the end of the full statement, and animal() makes a
    // QString of it before then, so the pointer stays valid for as long as it is needed.
    for (int m = 0; m < 3; ++m)
        band.add(label(splits[m] + 1, gridTop + 1, "Datum:"))
            .add(animal(values[m], gridTop + 1, QString(u"DATUMM"_s + QString::number(m + 1)).toLatin1().constData(),
                       "@d5b"));
    for (int r = 0; r < rows.size(); ++r) {
        const double y = gridTop + 5 * (r + 1) + 1;
        band.add(label(gridLeft + 1, y, rows[r].text));
        // The weight has a wider picture than the other measures, "@n6.2b" against "@n3b", so it
        // takes its own x positions. Fields join name and measuring number: VG1, VG2, VG3.
        const bool weight = QByteArray(rows[r].field) == "TEZ";
        for (int m = 0; m < 3; ++m)
            band.add(value(weight ? weights[m] : values[m], y,
                           u"OVC:"_s + QString::fromLatin1(rows[r].field) + QString::number(m + 1), rows[r].picture));
    }
    return band;
}

// Side margins of 6 and 10 leave 194 of A4's 210 mm, the width the frames and hline()'s default
// use; top and bottom leave 269 of 297, the limit for a band's height on one page.
report::ReportDefinition sheetPage(const QString &name)
{
    report::ReportDefinition def(name);
    def.page.orientation = QPageLayout::Portrait;
    def.page.margins = QMarginsF(6, 7, 10, 21);
    return def;
}

namespace {

// Only the area's top left corner is used: the head is drawn at a fixed 192 x 34, in painter units
// taken as millimetres, and does not scale with the area.
void drawOffspringHead(QPainter &p, const QRectF &area, const OffspringHeadWords &w)
{
    p.save();
    QPen pen(Qt::black);
    pen.setWidthF(0.25);
    p.setPen(pen);
    p.translate(area.topLeft());
    p.drawRect(QRectF(0, 0, 192, 34));
    const auto line = [&](double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); };
    // Whole-height columns, then the groups' rules and their columns.
    const double *c = w.firstColumns;
    // c[5] is where the young's group begins. The rules and captions inside that group start from
    // a fixed 57, so another c[5] moves this line and the columns to its left, but not those.
    for (double x : {c[0], c[1], c[2], c[5], 123.0, 134.0, 172.0})
        line(x, 0, x, 34);
    line(c[2], 14, c[5], 14);
    line(c[5], 14, 123, 14);
    line(134, 14, 172, 14);
    for (double x : {c[3], c[4]})
        line(x, 14, x, 34);
    for (double x : {93.0, 99.0})
        line(x, 14, x, 34);
    line(75, 14, 75, 20);   // the males and females apart, "Klasa" over both
    line(75, 25, 75, 34);
    line(57, 20, 93, 20);
    line(57, 25, 93, 25);
    line(99, 22, 123, 22);
    for (double x : {62.0, 68.0, 80.0, 86.0})
        line(x, 25, x, 34);
    for (double x : {106.0, 112.0, 118.0})
        line(x, 22, x, 34);
    line(134, 22, 172, 22);
    // 147 and 160 part the three uses and start right under the group heading at 14; the others
    // part male from female and start at 22.
    for (double x : {140.0, 147.0, 153.0, 160.0, 166.0})
        line(x, x == 147.0 || x == 160.0 ? 14 : 22, x, 34);
    // Pixel sizes are whole numbers, so sizes such as 1.7 mm cannot be set directly. The font
    // stays at 10 and the painter is scaled by size / 10 for each caption.
    QFont font(u"Arial"_s);
    font.setPixelSize(10);
    // A caption centred in [x1, x2] with its top at y, `size` mm high.
    const auto text = [&](double x1, double x2, double y, const char *t, double size = 2.0) {
        const QString caption = QString::fromUtf8(t);
        p.save();
        p.setFont(font);
        // The width is measured at 10 pixels and scaled the same way: an advance of 50 at size 2
        // is 10 mm, which in [57, 75] starts at 61. A caption wider than its column is not clipped
        // but sticks out equally on both sides.
        const double width = p.fontMetrics().horizontalAdvance(caption) * size / 10.0;
        // drawText takes the baseline, hence y + size. The translation comes before the scaling so
        // that it is still in millimetres.
        p.translate((x1 + x2 - width) / 2, y + size);
        p.scale(size / 10.0, size / 10.0);
        p.drawText(QPointF(0, 0), caption);
        p.restore();
    };
    text(0, c[0], 15, "Godine", 2.4);
    text(c[0], c[1], 12, w.served[0]);
    text(c[0], c[1], 14.5, w.served[1]);
    text(c[0], c[1], 17, w.served[2]);
    text(c[1], c[2], 12, w.servedTotal[0], 1.7);
    text(c[1], c[2], 14.5, w.servedTotal[1], 1.7);
    text(c[1], c[2], 17, w.servedTotal[2], 1.7);
    text(c[2], c[5], 4, w.fromServed[0]);
    text(c[2], c[5], 7, w.fromServed[1]);
    text(c[2], c[3], 22, w.bred, 1.5);
    text(c[3], c[4], 22, "Jalovo", 1.5);
    text(c[4], c[5], 22, w.aborted, 1.5);
    text(57, 123, 5, w.young, 2.4);
    text(57, 75, 16, "Muških");
    text(75, 93, 16, "Ženskih");
    text(57, 93, 21, "Klasa", 1.8);
    const char *classes[] = {"I", "II", "III"};
    for (int i = 0; i < 3; ++i) {
        // The third column is 1 mm wider, its line being the group's edge: i = 2 centres between
        // 69 and 75 here, and between 87 and 93 for the females.
        text(57 + 6 * i, 62 + 6 * i + (i == 2 ? 1 : 0), 28, classes[i]);
        text(75 + 6 * i, 80 + 6 * i + (i == 2 ? 1 : 0), 28, classes[i]);
    }
    text(93, 99, 22, "Ukupno", 1.4);
    text(99, 123, 17, "Od toga");
    text(99, 106, 27, "Jedinče", 1.4);
    text(106, 112, 27, "Dvojke", 1.4);
    text(112, 118, 27, "Trojke", 1.4);
    text(118, 123, 27, "Četvorke", 1.1);
    text(123, 134, 12, w.averageWeight[0], 1.8);
    text(123, 134, 14.5, w.averageWeight[1], 1.8);
    text(123, 134, 17, w.averageWeight[2], 1.8);
    text(134, 172, 5, w.use, 2.4);
    text(134, 147, 17, "Za priplod", 1.7);
    text(147, 160, 17, "Zaklano", 1.7);
    text(160, 172, 17, "Uginulo", 1.7);
    // Seven edges bound six columns, and they have to agree with the vertical lines drawn above;
    // even indexes are male, odd ones female.
    const double sexes[] = {134, 140, 147, 153, 160, 166, 172};
    for (int i = 0; i < 6; ++i)
        text(sexes[i], sexes[i + 1], 27, i % 2 ? "Žensko" : "Muško", 1.3);
    text(172, 192, 15, "Primedba", 2.2);
    p.restore();
}

} // namespace

// The lambda holds its own copy of the words, so the caller's struct may go away before painting.
// The copy still points to the same characters, so those must outlive the item, as string literals
// do.
Item offspringHead(double x, double y, const OffspringHeadWords &words, const QString &description)
{
    return Item::drawing(
        x, y, 192, 34, [words](QPainter &p, const QRectF &area) { drawOffspringHead(p, area, words); }, description);
}

void offspringBands(report::ReportDefinition &def, const Item &heading, const OffspringHeadWords &words,
                    const QString &description, const OffspringLine &line)
{
    // The heading band is filled before the next band is added, so its reference is not needed
    // after the definition has grown; keep that order.
    Band &head = def.addBand(Band::detail(44, u"OFFHEAD"_s));
    head.add(heading).add(offspringHead(line.headX, line.headY, words, description));
    Band &off = def.addBand(Band::detail(6, u"OFF"_s));
    // The order is tied to line.countX by index: countX[4] places PRI:M1, countX[20] PRI:UZ.
    // Adding or moving a name changes the meaning of the caller's array.
    static const char *const counts[21] = {"UKUPNOP", "UKUPNOOJ", "UKUPNOJA", "UKUPNOPO", "M1", "M2", "M3",
                                           "Z1",      "Z2",       "Z3",       "UJ",       "U1", "U2", "U3",
                                           "U4",      "PM",       "PZ",       "ZM",       "ZZ", "UM", "UZ"};
    off.add(value(line.yearX, 1, u"PRI:GODINA"_s, "@n04")).add(value(line.classX, 1, u"PRI:KLASA"_s, "@s3"));
    for (int i = 0; i < 21; ++i)
        off.add(value(line.countX[i], 1, u"PRI:"_s + QString::fromLatin1(counts[i]), line.countPicture));
    off.add(value(line.weightX, 1, u"PRI:TEZ1"_s, "@n6.2b"));
}


namespace {

// A label and its value on one line: the value at its column, or just past
// the label where the type face prints the label wider than the column
// leaves room for, so that the two never run into each other.
void labelled(Band &band, Item name, Item shown)
{
    // The label is measured in its own font, so that must be set beforehand. A label at 1 that is
    // 33 mm wide ends at 35 with the 1 mm gap, and a value meant for 32 moves to 35; at 25 mm wide
    // it ends at 27 and the value stays.
    const double end = name.rect.x() + report::textWidthMm(name.textOrField, name.font_) + 1;
    if (shown.rect.x() < end)
        shown.rect.moveLeft(end);
    band.add(name).add(shown);
}

} // namespace

// `dx` shifts labels and values together, while the heights from 57 to 79 are fixed, so the band
// must leave that stretch free.
void youngWeights(Band &band, double dx, const YoungWords &words)
{
    labelled(band, label(1 + dx, 57, words.litterType), animal(19 + dx, 57, "BROJJAGNJADI", "@n1b"));
    labelled(band, label(1 + dx, 63, words.birthWeight), animal(32 + dx, 63, "TEZINAJAG", "@n5.2b"));
    labelled(band, label(1 + dx, 68, "Masa sa 30 dana (kg):"), animal(32 + dx, 68, "TEZINA30", "@n5.2b"));
    labelled(band, label(1 + dx, 74, "Masa na zalučenju (kg):"), animal(32 + dx, 74, "TEZINAZALUC", "@n5.2b"));
    labelled(band, label(1 + dx, 79, "Datum zalučenja:"), animal(30 + dx, 79, "DATUMZALUCENJA", "@d5b"));
}

namespace {

// All values sit 1 mm below the top of the 6 mm line band.
Item litter(double x, const char *field, const char *picture)
{
    return value(x, 1, u"PJA:"_s + QString::fromLatin1(field), picture);
}

} // namespace

void litterBands(report::ReportDefinition &def, const LitterWords &w)
{
    Band &head = def.addBand(Band::detail(24, u"LAMBHEAD"_s));
    head.add(label(77, 3, "UPOTREBA U PRIPLODU", FormFont::Arial10Bold));
    hline(head, 11);
    hline(head, 24);
    // These columns are undivided from top to bottom; the next list splits four of them below
    // 17.5, at 26, 64, 115 and 138.
    verticals(head, {0, 11, 49, 70, 87, 105, 124, 151, 158, 194}, 11, 24);
    verticals(head, {26, 64, 115, 138}, 17.5, 24);
    // The middle rule is drawn only under the group headings, 11 to 70 and 105 to 151, leaving
    // single headings such as "God." in one tall cell.
    hline(head, 17.5, 11, 70);
    hline(head, 17.5, 105, 151);
    head.add(label(2, 15, "God."))
        .add(label(20, 12.5, "Oplođena"))
        .add(label(13, 19, "Datum"))
        .add(label(29, 19, w.sire))
        .add(label(52, 12.5, w.bred))
        .add(label(51, 19, "Datum"))
        .add(label(65, 19, "Pol"))
        .add(label(71, 15, "Datum zal."))
        .add(label(89, 15, "Br. reg."))
        .add(label(109, 12.5, "Ocene"))
        .add(label(106, 19, w.atBirth))
        .add(label(116, 19, "Zal."))
        .add(label(132, 12.5, "Težina"))
        .add(label(126, 19, w.atBirth))
        .add(label(140, 19, "Zal."))
        .add(label(152, 15, "Up."))
        .add(label(168, 15, "Primedba"));
    Band &line = def.addBand(Band::detail(6, u"LAMB"_s));
    // Both lists repeat the heading band's x positions and must change along with them. The lines
    // fill the band's whole 6 mm, so that those of successive rows meet.
    verticals(line, {0, 11, 49, 70, 87, 105, 124, 151, 158, 194}, 0, 6);
    verticals(line, {26, 64, 115, 138}, 0, 6);
    // Only the bottom edge is ruled: the heading band's rule at 24, its full height, closes the
    // first row from above.
    hline(line, 6);
    line.add(litter(2, "GODREG", "@n04"))
        .add(litter(13, "DATUM_O", "@d5b"))
        .add(litter(29, "TETOVIR_O", "@s12"))
        .add(litter(51, "DATUM", "@d5"))
        .add(litter(67, "POL", "@s1"))
        .add(litter(74, "DATUMZ", "@d5b"))
        .add(litter(93, "BROJ_REGISTRA", "@n_6b"))
        .add(litter(110, "OCENAJAG", "@n1b"))
        .add(litter(119, "OCENAZAL", "@n1b"))
        .add(litter(128, "TEZINA", "@n5.2b"))
        .add(litter(142, "TEZINAZ", "@n5.2b"))
        .add(litter(154, "UPOTREBA", "@s1"))
        .add(litter(160, "PRIMEDBA", "@s20"));
}

} // namespace flock::flocksheet
