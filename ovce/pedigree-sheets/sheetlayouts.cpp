#include "sheetlayouts.h"

#include "common/certificates/certificateform.h"

#include <QtGui/QPainter>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using common::FormFont;
using report::Align;
using report::Band;
using report::Item;

Item label(double x, double y, const char *text, FormFont font = FormFont::Arial8)
{
    return Item::text(x, y, QString::fromUtf8(text)).font(common::formFont(font));
}

Item value(double x, double y, const QString &field, const char *picture, FormFont font = FormFont::Arial8,
           double width = 0)
{
    Item item = Item::field(x, y, field, QString::fromLatin1(picture));
    item.font(common::formFont(font));
    if (width > 0)
        item.width(width);
    return item;
}

Item sheep(double x, double y, const char *field, const char *picture, FormFont font = FormFont::Arial8,
           double width = 0)
{
    return value(x, y, u"OVC:"_s + QString::fromLatin1(field), picture, font, width);
}

// Bold in the report's own font (MS Sans Serif 8).
Item reportBold(Item item)
{
    report::FontSpec f = common::formFont(FormFont::ReportFont);
    f.bold = true;
    item.font(f);
    return item;
}

Item centred(Item item, double width)
{
    item.width(width);
    item.align(Align::Center);
    return item;
}

void verticals(Band &band, std::initializer_list<double> xs, double top, double bottom)
{
    for (double x : xs)
        band.add(Item::line(x, top, x, bottom));
}

void hline(Band &band, double y, double from = 0, double to = 194) { band.add(Item::line(from, y, to, y)); }

// The eight inspections: a frame of two rows under its heading at `top`.
void inspections(Band &band, double headingY, double top, double headingX)
{
    band.add(centred(label(headingX, headingY, "OCENA PRI PREGLEDU", FormFont::Arial8Bold), 35));
    band.add(Item::box(0, top, 194, 17));
    hline(band, top + 8);
    verticals(band, {22, 48, 67, 88, 108, 128, 149, 170}, top, top + 17);
    band.add(label(2, top + 2, "Godina/broj")).add(label(2, top + 10, "Klasa"));
    const double years[] = {22, 49, 68, 89, 110, 129, 150, 172};
    const double numbers[] = {34, 55, 76, 96, 117, 136, 158, 180};
    const double classes[] = {28, 52, 73, 93, 114, 134, 154, 177};
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        band.add(value(years[i] + 0.5, top + 2, u"OVC:GOD"_s + n, "@n04b"))
            .add(value(numbers[i], top + 2, u"OVC:RBSMOTRA"_s + n, "@n6b"))
            .add(value(classes[i], top + 10, u"OVC:KL"_s + n, "@s3"));
    }
}

QString por(const char *name, int k) { return u"POR_"_s + QString::fromLatin1(name) + QString::number(k); }

const char *const kBoxNames[] = {"OTAC",   "MAJKA",  "O.O.",   "O.M.",   "M.O.",   "M.M.",   "O.O.O.",
                                 "O.O.M.", "O.M.O.", "O.M.M.", "M.O.O.", "M.O.M.", "M.M.O.", "M.M.M."};

// The pedigree: the fourteen boxes in three columns under "P O R E K L O".
// `top` is the frame's top; `parents` the dam's box top, `lower` where each
// parent's second group of lines starts below its box top; the grandparents'
// and great-grandparents' box tops in order.
struct PedigreeFrame
{
    double headingY, top, bottom, damTop, lower;
    double grand[4];
    double great[8];
};

void pedigree(Band &band, const PedigreeFrame &f)
{
    band.add(centred(label(79, f.headingY, "P O R E K L O", FormFont::Arial8Bold), 35));
    band.add(Item::box(0, f.top, 194, f.bottom - f.top));
    verticals(band, {53, 107}, f.top, f.bottom);
    hline(band, f.damTop);
    for (int i = 1; i < 4; ++i)
        if (f.grand[i] != f.damTop)
            hline(band, f.grand[i], 53);
    for (int i = 1; i < 8; ++i)
        if (f.great[i] != f.damTop && f.great[i] != f.grand[1] && f.great[i] != f.grand[3])
            hline(band, f.great[i], 107);
    const double step = 4.5;
    // The parents.
    for (int k = 1; k <= 2; ++k) {
        const double y = (k == 1 ? f.top : f.damTop) + 2;
        band.add(label(2, y, kBoxNames[k - 1], FormFont::Arial8Bold));
        const struct { const char *text, *name, *picture; } first[] = {{"Datum rođ.", "DATUM", "@d5b"},
                                                                        {"Tetovir:", "TETOVIR", "@s20"},
                                                                        {"ID broj:", "ID", "@s20"},
                                                                        {"GME broj:", "HB", "@s15"},
                                                                        {"Pedigre broj:", "PEDIGRE", "@s10"}};
        for (int i = 0; i < 5; ++i)
            band.add(label(2, y + step * (i + 1), first[i].text))
                .add(value(22, y + step * (i + 1), por(first[i].name, k), first[i].picture));
        const struct { const char *text, *name, *picture; } second[] = {{"Klasa:", "KLASA", "@s3"},
                                                                         {"Tel. masa (kg):", "MASA", "@n10.2b"},
                                                                         {"Plodnost:", "PLODNOST", "@n10.2b"},
                                                                         {"Vuna:", "VUNA", "@n10.2b"}};
        for (int i = 0; i < 4; ++i)
            band.add(label(2, y - 2 + f.lower + step * i, second[i].text))
                .add(value(22, y - 2 + f.lower + step * i, por(second[i].name, k), second[i].picture));
    }
    // The grandparents.
    for (int i = 0; i < 4; ++i) {
        const int k = 3 + i;
        const double y = f.grand[i] + 1.5;
        band.add(label(55, y, kBoxNames[k - 1], FormFont::Arial8Bold))
            .add(label(67, y, "Datum rođ."))
            .add(value(83, y, por("DATUM", k), "@d5b"));
        const struct { const char *text, *name, *picture; } lines[] = {{"Tetovir:", "TETOVIR", "@s20"},
                                                                        {"ID broj:", "ID", "@s20"},
                                                                        {"GME broj:", "HB", "@s15"},
                                                                        {"Klasa:", "KLASA", "@s3"},
                                                                        {"Tel. masa (kg):", "MASA", "@n10.2b"},
                                                                        {"Vuna:", "VUNA", "@n10.2b"},
                                                                        {"Plodnost:", "PLODNOST", "@n10.2b"}};
        for (int l = 0; l < 7; ++l)
            band.add(label(55, y + 4 * (l + 1), lines[l].text))
                .add(value(75, y + 4 * (l + 1), por(lines[l].name, k), lines[l].picture));
    }
    // The great-grandparents.
    for (int i = 0; i < 8; ++i) {
        const int k = 7 + i;
        const double y = f.great[i] + 1;
        band.add(label(109, y, kBoxNames[k - 1], FormFont::Arial8Bold))
            .add(label(123, y, "Datum rođ."))
            .add(value(139, y, por("DATUM", k), "@d5b"))
            .add(label(109, y + 4, "ID broj:"))
            .add(value(122, y + 4, por("ID", k), "@s20"))
            .add(label(109, y + 8, "Tetovir:"))
            .add(value(122, y + 8, por("TETOVIR", k), "@s20"))
            .add(label(152, y + 8, "GME broj:"))
            .add(value(167, y + 8, por("HB", k), "@s15"))
            .add(label(109, y + 12, "Tel. masa (kg):"))
            .add(value(128, y + 12, por("MASA", k), "@n10.2b"))
            .add(label(152, y + 12, "Plodnost:"))
            .add(value(167, y + 12, por("PLODNOST", k), "@n10.2b"));
    }
}

// A heading turned by 90 degrees in the column from `x`, reading upwards from `bottom`.
Item upright(double x, double bottom, const char *text)
{
    return label(x, bottom, text).rotated(90);
}

// The closing band: three empty frames, the colours and marks, the body measures.
Band closing(double height, const double frames[3], double frameWidths[3], double marksY, double marksX,
             double colourX, double markX, double gridLeft, double gridRight, double gridTop,
             const double splits[3], const double values[3], const double weights[3], bool testes)
{
    Band band = Band::detail(height, u"CLOSING"_s);
    const char *headings[] = {"Podaci o zdravlju", "Podaci o nagradama", "Ostale primedbe"};
    for (int i = 0; i < 3; ++i)
        band.add(Item::box(frames[i], 1, frameWidths[i], 34)).add(label(frames[i] + 2, 2, headings[i], FormFont::Arial10));
    band.add(label(marksX, marksY, "Boje i oznake:"))
        .add(sheep(colourX, marksY, "BOJA", "@s15"))
        .add(sheep(markX, marksY, "OZNAKE", "@s30"));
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
    rows.append({"Težina (kg)", "TEZ", "@n6.2b"});
    const double bottom = gridTop + 5 * (rows.size() + 1);
    band.add(Item::box(gridLeft, gridTop, gridRight - gridLeft, bottom - gridTop));
    verticals(band, {splits[0], splits[1], splits[2]}, gridTop, bottom);
    for (int r = 1; r <= rows.size(); ++r)
        hline(band, gridTop + 5 * r, gridLeft, gridRight);
    band.add(label(gridLeft + 1, gridTop + 1, "Telesne mere"));
    for (int m = 0; m < 3; ++m)
        band.add(label(splits[m] + 1, gridTop + 1, "Datum:"))
            .add(sheep(values[m], gridTop + 1, QString(u"DATUMM"_s + QString::number(m + 1)).toLatin1().constData(),
                       "@d5b"));
    for (int r = 0; r < rows.size(); ++r) {
        const double y = gridTop + 5 * (r + 1) + 1;
        band.add(label(gridLeft + 1, y, rows[r].text));
        const bool weight = QByteArray(rows[r].field) == "TEZ";
        for (int m = 0; m < 3; ++m)
            band.add(value(weight ? weights[m] : values[m], y,
                           u"OVC:"_s + QString::fromLatin1(rows[r].field) + QString::number(m + 1), rows[r].picture));
    }
    return band;
}

report::ReportDefinition sheetPage(const QString &name)
{
    report::ReportDefinition def(name);
    def.page.orientation = QPageLayout::Portrait;
    def.page.margins = QMarginsF(6, 7, 10, 21);
    return def;
}

Item pja(double x, const char *field, const char *picture)
{
    return value(x, 1, u"PJA:"_s + QString::fromLatin1(field), picture);
}

Item opr(double x, const char *field, const char *picture)
{
    return value(x, 1, u"OPR:"_s + QString::fromLatin1(field), picture);
}

// The ram's offspring table head ("movan2.JPG"), drawn as vector art over
// 192 x 34 mm: its columns stand over the offspring line's values.
void drawOffspringHead(QPainter &p, const QRectF &area)
{
    p.save();
    QPen pen(Qt::black);
    pen.setWidthF(0.25);
    p.setPen(pen);
    p.translate(area.topLeft());
    p.drawRect(QRectF(0, 0, 192, 34));
    const auto line = [&](double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); };
    // Whole-height columns, then the groups' rules and their columns.
    for (double x : {19.0, 29.0, 37.0, 57.0, 123.0, 134.0, 172.0})
        line(x, 0, x, 34);
    line(37, 14, 57, 14);
    line(57, 14, 123, 14);
    line(134, 14, 172, 14);
    for (double x : {44.0, 51.0})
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
    for (double x : {140.0, 147.0, 153.0, 160.0, 166.0})
        line(x, x == 147.0 || x == 160.0 ? 14 : 22, x, 34);
    QFont font(u"Arial"_s);
    font.setPixelSize(10);
    // A caption centred in [x1, x2] with its top at y, `size` mm high.
    const auto text = [&](double x1, double x2, double y, const char *t, double size = 2.0) {
        const QString caption = QString::fromUtf8(t);
        p.save();
        p.setFont(font);
        const double width = p.fontMetrics().horizontalAdvance(caption) * size / 10.0;
        p.translate((x1 + x2 - width) / 2, y + size);
        p.scale(size / 10.0, size / 10.0);
        p.drawText(QPointF(0, 0), caption);
        p.restore();
    };
    text(0, 19, 15, "Godine", 2.4);
    text(19, 29, 12, "Klasa");
    text(19, 29, 14.5, "pripušt.");
    text(19, 29, 17, "ovaca");
    text(29, 37, 12, "Ukupno", 1.7);
    text(29, 37, 14.5, "pripušt.", 1.7);
    text(29, 37, 17, "ovaca", 1.7);
    text(37, 57, 4, "Od pripuštenih");
    text(37, 57, 7, "ovaca");
    text(37, 44, 22, "Ojagnj.", 1.5);
    text(44, 51, 22, "Jalovo", 1.5);
    text(51, 57, 22, "Pobac.", 1.5);
    text(57, 123, 5, "Proizveo jagnjadi", 2.4);
    text(57, 75, 16, "Muških");
    text(75, 93, 16, "Ženskih");
    text(57, 93, 21, "Klasa", 1.8);
    const char *classes[] = {"I", "II", "III"};
    for (int i = 0; i < 3; ++i) {
        text(57 + 6 * i, 62 + 6 * i + (i == 2 ? 1 : 0), 28, classes[i]);
        text(75 + 6 * i, 80 + 6 * i + (i == 2 ? 1 : 0), 28, classes[i]);
    }
    text(93, 99, 22, "Ukupno", 1.4);
    text(99, 123, 17, "Od toga");
    text(99, 106, 27, "Jedinče", 1.4);
    text(106, 112, 27, "Dvojke", 1.4);
    text(112, 118, 27, "Trojke", 1.4);
    text(118, 123, 27, "Četvorke", 1.1);
    text(123, 134, 12, "Prosečna", 1.8);
    text(123, 134, 14.5, "težina na", 1.8);
    text(123, 134, 17, "jagnjenju", 1.8);
    text(134, 172, 5, "Upotreba jagnjadi", 2.4);
    text(134, 147, 17, "Za priplod", 1.7);
    text(147, 160, 17, "Zaklano", 1.7);
    text(160, 172, 17, "Uginulo", 1.7);
    const double sexes[] = {134, 140, 147, 153, 160, 166, 172};
    for (int i = 0; i < 6; ++i)
        text(sexes[i], sexes[i + 1], 27, i % 2 ? "Žensko" : "Muško", 1.3);
    text(172, 192, 15, "Primedba", 2.2);
    p.restore();
}

// The lamb's own weights, left of the sheet's top block, from x = 1 + `dx`.
void lambWeights(Band &band, double dx)
{
    band.add(label(1 + dx, 57, "Tip jagnjenja:"))
        .add(sheep(19 + dx, 57, "BROJJAGNJADI", "@n1b"))
        .add(label(1 + dx, 63, "Masa na jagnjenju (kg):"))
        .add(sheep(32 + dx, 63, "TEZINAJAG", "@n5.2b"))
        .add(label(1 + dx, 68, "Masa sa 30 dana (kg):"))
        .add(sheep(32 + dx, 68, "TEZINA30", "@n5.2b"))
        .add(label(1 + dx, 74, "Masa na zalučenju (kg):"))
        .add(sheep(32 + dx, 74, "TEZINAZALUC", "@n5.2b"))
        .add(label(1 + dx, 79, "Datum zalučenja:"))
        .add(sheep(30 + dx, 79, "DATUMZALUCENJA", "@d5b"));
}

// The wool columns' heads, as both sheets print them.
void woolHeads(Band &band, double stapleX)
{
    band.add(label(1, 28, "Godina"))
        .add(label(14, 26, "Datum"))
        .add(label(14, 30, "striže"))
        .add(label(32, 19.5, "Neoprane"))
        .add(upright(32, 42, "Postrige"))
        .add(upright(45, 42, "Runske vune"))
        .add(upright(58, 42, "Svega"))
        .add(upright(72, 42, "Oprane na ovci"))
        .add(upright(86, 42, "Finoća"))
        .add(upright(90, 42, "(sortiment)"))
        .add(upright(stapleX, 42, "Dužina pramena"));
}

// One production row: year, shearing date and the three unwashed weights.
void woolLine(Band &band, const char *totals)
{
    hline(band, 6);
    band.add(opr(2, "GODINA", "@n04"))
        .add(opr(13, "DATUM", "@d5"))
        .add(opr(28, "POSTRIGE", "@n7.2b"))
        .add(opr(41, "RUNSKE", totals))
        .add(opr(54, "SVEGA", totals));
}

} // namespace

report::ReportDefinition eweSheetDefinition(const QString &name, EweHead head)
{
    report::ReportDefinition def = sheetPage(name);
    Band &sheet = def.addBand(Band::detail(267, u"SHEET"_s));
    sheet.add(centred(label(75, 11, "Matični list za ovcu", FormFont::Arial10Bold), 44));
    if (head == EweHead::Second) {
        sheet.add(label(2, 1, "List broj:", FormFont::ReportFont))
            .add(label(136, 1, "ID broj:"))
            .add(sheep(148, 1, "ACS", "@s20", FormFont::Arial8, 40))
            .add(label(2, 6, "Vlasnik:"))
            .add(value(15, 6, u"VLA:IME"_s, "@s25", FormFont::Arial8, 46))
            .add(label(136, 6, "Mesto:"))
            .add(value(148, 6, u"MES:NAZIV"_s, "@s25", FormFont::Arial8, 46))
            .add(label(2, 25, "GME broj:"))
            .add(sheep(16, 25, "HB", "@s13"))
            .add(label(2, 30, "Tetovir broj:"))
            .add(sheep(20, 30, "TETOVIR", "@s12"));
    } else {
        const bool pdf = head == EweHead::FirstPdf;
        sheet.add(label(2, 1, "List broj:"))
            .add(label(2, 6, "Vlasnik:"))
            .add(value(15, 6, u"VLA:IME"_s, "@s25"))
            .add(label(2, 12, "Mesto:"))
            .add(value(15, 12, u"MES:NAZIV"_s, "@s25"))
            .add(label(2, 25, "GME broj:"))
            .add(label(2, 30, "Tetovir broj:"));
        if (pdf) {
            sheet.add(reportBold(centred(sheep(77, 18, "ACS", "@s20"), 40)))
                .add(reportBold(sheep(151, 1, "KLJUC", "@n-14B", FormFont::Arial8, 40)).align(Align::Right))
                .add(reportBold(sheep(20, 30, "TETOVIR", "@s12")))
                .add(sheep(16, 25, "DEO", "@s1", FormFont::Arial8, 3))
                .add(sheep(20, 25, "HB", "@s13"));
        } else {
            sheet.add(centred(sheep(74, 18, "ACS", "@s20", FormFont::Arial10Bold), 46))
                .add(sheep(164, 1, "KLJUC", "@n-14B", FormFont::Arial10Bold, 28).align(Align::Right))
                .add(sheep(20, 30, "TETOVIR", "@s12", FormFont::Arial10Bold))
                .add(sheep(17, 25, "DEO", "@s1"))
                .add(sheep(24, 25, "HB", "@s13"));
        }
    }
    sheet.add(label(2, 36, "Broj registra:"))
        .add(sheep(22, 36, "BROJ_REGISTRA", "@s6"))
        .add(label(33, 36, "/"))
        .add(sheep(35, 36, "GODREG", "@n04b"))
        .add(label(2, 41, "Datum izlučenja:"))
        .add(sheep(26, 41, "DATUMIZL", "@d5b"))
        .add(label(2, 47, "Odgajivač:"))
        .add(value(17, 47, u"AVL:IME"_s, "@s25"))
        .add(label(54, 30, "Rasa:"))
        .add(sheep(65, 30, "RASA", "@s25"))
        .add(label(54, 41, "Razlog:"))
        .add(sheep(65, 41, "UZROK", "@s20"))
        .add(label(136, 25, "Pedigre:"))
        .add(sheep(152, 25, "BROJPEDIGREA", "@s10"))
        .add(label(136, 30, "Ojagnjena:"))
        .add(sheep(152, 30, "DATUM", "@d5"))
        .add(label(136, 36, "Prvi pripust:"))
        .add(sheep(152, 36, "DATUMPRIPUSTA", "@d5b"));
    lambWeights(sheet, 1);
    inspections(sheet, 92, 97, 79);
    pedigree(sheet, {.headingY = 121, .top = 126, .bottom = 266, .damTop = 196, .lower = 44,
                     .grand = {126, 161, 196, 230},
                     .great = {126, 144, 161, 179, 196, 213, 230, 247}});

    // The lambings.
    Band &lambHead = def.addBand(Band::detail(24, u"LAMBHEAD"_s));
    lambHead.add(label(77, 3, "UPOTREBA U PRIPLODU", FormFont::Arial10Bold));
    hline(lambHead, 11);
    hline(lambHead, 24);
    verticals(lambHead, {0, 11, 49, 70, 87, 105, 124, 151, 158, 194}, 11, 24);
    verticals(lambHead, {26, 64, 115, 138}, 17.5, 24);
    hline(lambHead, 17.5, 11, 70);
    hline(lambHead, 17.5, 105, 151);
    lambHead.add(label(2, 15, "God."))
        .add(label(20, 12.5, "Oplođena"))
        .add(label(13, 19, "Datum"))
        .add(label(29, 19, "Od ovna"))
        .add(label(52, 12.5, "Ojagnjila"))
        .add(label(51, 19, "Datum"))
        .add(label(65, 19, "Pol"))
        .add(label(71, 15, "Datum zal."))
        .add(label(89, 15, "Br. reg."))
        .add(label(109, 12.5, "Ocene"))
        .add(label(106, 19, "Jag."))
        .add(label(116, 19, "Zal."))
        .add(label(132, 12.5, "Težina"))
        .add(label(126, 19, "Jag."))
        .add(label(140, 19, "Zal."))
        .add(label(152, 15, "Up."))
        .add(label(168, 15, "Primedba"));
    Band &lamb = def.addBand(Band::detail(6, u"LAMB"_s));
    verticals(lamb, {0, 11, 49, 70, 87, 105, 124, 151, 158, 194}, 0, 6);
    verticals(lamb, {26, 64, 115, 138}, 0, 6);
    hline(lamb, 6);
    lamb.add(pja(2, "GODREG", "@n04"))
        .add(pja(13, "DATUM_O", "@d5b"))
        .add(pja(29, "TETOVIR_O", "@s12"))
        .add(pja(51, "DATUM", "@d5"))
        .add(pja(67, "POL", "@s1"))
        .add(pja(74, "DATUMZ", "@d5b"))
        .add(pja(93, "BROJ_REGISTRA", "@s6"))
        .add(pja(110, "OCENAJAG", "@n1b"))
        .add(pja(119, "OCENAZAL", "@n1b"))
        .add(pja(128, "TEZINA", "@n5.2b"))
        .add(pja(142, "TEZINAZ", "@n5.2b"))
        .add(pja(154, "UPOTREBA", "@s1"))
        .add(pja(160, "PRIMEDBA", "@s20"));

    // Wool and milk.
    Band &prodHead = def.addBand(Band::detail(43, u"PRODHEAD"_s));
    prodHead.add(label(72, 5, "PROIZVODNJA VUNE I MLEKA", FormFont::Arial10Bold));
    hline(prodHead, 12);
    hline(prodHead, 18);
    hline(prodHead, 43);
    hline(prodHead, 24, 28, 54);
    verticals(prodHead, {0, 112, 194}, 12, 43);
    verticals(prodHead, {12, 28, 54, 66, 82, 96, 125, 138, 152, 164}, 18, 43);
    verticals(prodHead, {40}, 24, 43);
    woolHeads(prodHead, 102);
    prodHead.add(label(50, 13, "VUNE", FormFont::Arial8Bold))
        .add(label(148, 13, "MLEKA", FormFont::Arial8Bold))
        .add(upright(115, 42, "Dužina laktacije"))
        .add(upright(119, 42, "(dana)"))
        .add(upright(129, 42, "Mleka (kg)"))
        .add(upright(143, 42, "M. masti %"))
        .add(upright(156, 42, "Protein %"))
        .add(label(172, 28, "Primedba"));
    Band &prod = def.addBand(Band::detail(6, u"PROD"_s));
    verticals(prod, {0, 12, 28, 40, 54, 66, 82, 96, 112, 125, 138, 152, 164, 194}, 0, 6);
    woolLine(prod, "@n7.2b");

    const double frames[3] = {2, 66, 133};
    double widths[3] = {59, 62, 59};
    const double splits[3] = {51, 97, 141};
    const double values[3] = {72, 116, 160};
    const double weights[3] = {68, 112, 156};
    def.addBand(closing(91, frames, widths, 36, 5, 26, 52, 8, 187, 43, splits, values, weights, false));
    return def;
}

report::ReportDefinition ramSheetDefinition(const QString &name)
{
    report::ReportDefinition def = sheetPage(name);
    Band &sheet = def.addBand(Band::detail(267, u"SHEET"_s));
    sheet.add(label(1, 1, "List broj:"))
        .add(sheep(163, 1, "KLJUC", "@n-14B", FormFont::Arial10Bold, 28).align(Align::Right))
        .add(label(1, 6, "Vlasnik:"))
        .add(value(14, 6, u"VLA:IME"_s, "@s25"))
        .add(label(1, 11, "Mesto:"))
        .add(value(14, 11, u"MES:NAZIV"_s, "@s25"))
        .add(centred(label(75, 11, "Matični list za ovna", FormFont::Arial10Bold), 43))
        .add(centred(sheep(77, 18, "ACS", "@s20", FormFont::Arial8Bold), 40))
        .add(label(1, 25, "GME broj:"))
        .add(sheep(15, 25, "DEO", "@s1"))
        .add(sheep(19, 25, "HB", "@s13"))
        .add(label(125, 25, "Pedigre:"))
        .add(sheep(141, 25, "BROJPEDIGREA", "@s10"))
        .add(label(1, 30, "Tetovir broj:"))
        .add(sheep(19, 30, "TETOVIR", "@s12", FormFont::Arial10Bold))
        .add(label(53, 30, "Rasa:"))
        .add(sheep(64, 30, "RASA", "@s25"))
        .add(label(125, 30, "Ojagnjen:"))
        .add(sheep(141, 30, "DATUM", "@d5"))
        .add(label(1, 36, "Broj registra:"))
        .add(sheep(21, 36, "BROJ_REGISTRA", "@s6"))
        .add(label(32, 36, "/"))
        .add(sheep(34, 36, "GODREG", "@n04b"))
        .add(label(125, 36, "Prvi pripust:"))
        .add(sheep(141, 36, "DATUMPRIPUSTA", "@d5b"))
        .add(label(1, 41, "Datum izlučenja:"))
        .add(sheep(25, 41, "DATUMIZL", "@d5b"))
        .add(label(53, 41, "Razlog:"))
        .add(sheep(64, 41, "UZROK", "@s20"))
        .add(label(125, 41, "Dozvola br.:"))
        .add(sheep(141, 41, "BROJDOZVOLE", "@s20"))
        .add(label(1, 47, "Odgajivač:"))
        .add(value(16, 47, u"AVL:IME"_s, "@s25"))
        .add(label(141, 47, "od"))
        .add(sheep(146, 47, "DATUMDOZVOLAOD", "@d5b"))
        .add(label(161, 47, "do"))
        .add(sheep(166, 47, "DATUMVAZENJAD", "@d5b"));
    lambWeights(sheet, 0);
    inspections(sheet, 90, 95, 79);
    pedigree(sheet, {.headingY = 117, .top = 123, .bottom = 263, .damTop = 193, .lower = 38,
                     .grand = {123, 158, 193, 226},
                     .great = {123, 140, 158, 176, 193, 210, 226, 244}});

    // The offspring by register year.
    Band &offHead = def.addBand(Band::detail(44, u"OFFHEAD"_s));
    offHead.add(label(75, 2, "UPOTREBA U PRIPLODU", FormFont::Arial10Bold))
        .add(Item::drawing(1, 9, 192, 34, &drawOffspringHead, u"movan2.JPG"_s));
    Band &off = def.addBand(Band::detail(6, u"OFF"_s));
    const struct { const char *field; double x; } counts[] = {
        {"UKUPNOP", 32}, {"UKUPNOOJ", 40}, {"UKUPNOJA", 48}, {"UKUPNOPO", 54}, {"M1", 60}, {"M2", 65},
        {"M3", 71},      {"Z1", 77},       {"Z2", 82},       {"Z3", 89},       {"UJ", 95}, {"U1", 101},
        {"U2", 109},     {"U3", 115},      {"U4", 120},      {"PM", 137},      {"PZ", 143}, {"ZM", 150},
        {"ZZ", 156},     {"UM", 164},      {"UZ", 168}};
    off.add(value(10, 1, u"PRI:GODINA"_s, "@n04")).add(value(22, 1, u"PRI:KLASA"_s, "@s3"));
    for (const auto &c : counts)
        off.add(value(c.x, 1, u"PRI:"_s + QString::fromLatin1(c.field), "@n2B"));
    off.add(value(125, 1, u"PRI:TEZ1"_s, "@n6.2b"));

    // The wool.
    Band &woolHead = def.addBand(Band::detail(43, u"PRODHEAD"_s));
    woolHead.add(label(80, 9, "PROIZVODNJA VUNE", FormFont::Arial10Bold));
    hline(woolHead, 18);
    hline(woolHead, 43);
    hline(woolHead, 24, 28, 54);
    verticals(woolHead, {0, 12, 28, 54, 66, 82, 96, 114, 194}, 18, 43);
    verticals(woolHead, {40}, 24, 43);
    woolHeads(woolHead, 103);
    woolHead.add(label(145, 28, "Primedba"));
    Band &wool = def.addBand(Band::detail(6, u"PROD"_s));
    verticals(wool, {0, 12, 28, 40, 54, 66, 82, 96, 114, 194}, 0, 6);
    woolLine(wool, "@n7.2B");

    const double frames[3] = {2, 67, 131};
    double widths[3] = {59, 59, 59};
    const double splits[3] = {50, 96, 140};
    const double values[3] = {71, 115, 159};
    const double weights[3] = {67, 111, 155};
    def.addBand(closing(96, frames, widths, 37, 5, 25, 51, 7, 186, 44, splits, values, weights, true));
    return def;
}

} // namespace ovce
