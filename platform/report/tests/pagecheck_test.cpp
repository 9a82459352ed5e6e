// The faults a reader finds on a printed page: texts into each other, texts
// and frames past the sheet's edge; neighbours that only come close are none.

#include "platform/report/pagecheck.h"

#include <gtest/gtest.h>

using namespace report;
using namespace Qt::StringLiterals;

namespace {

PlacedItem text(double x, double y, const QString &t, Align align = Align::Left, double w = 0, double h = 0)
{
    PlacedItem item;
    item.kind = PlacedItem::Kind::Text;
    item.rect = QRectF(x, y, w, h);
    item.text = t;
    item.align = align;
    item.font.points = 10;
    return item;
}

Page pageOf(const QList<PlacedItem> &items)
{
    Page page;
    page.index = 1;
    page.sheetMm = QSizeF(210, 297);
    page.items = items;
    return page;
}

TEST(PageCheck, FindsTextsIntoEachOtherAndPastTheSheet)
{
    PlacedItem box;
    box.kind = PlacedItem::Kind::Box;
    box.rect = QRectF(150, 10, 70, 20);
    PlacedItem line;
    line.kind = PlacedItem::Kind::Line;
    line.line = QLineF(10, 290, 10, 305);
    struct Case
    {
        const char *what;
        QList<PlacedItem> items;
        QStringList faults;
    };
    const Case cases[] = {
        {"a label and its value side by side", {text(10, 10, u"Ime:"_s), text(30, 10, u"Petrović Marko"_s)}, {}},
        {"one line under another", {text(10, 10, u"Mesto"_s), text(10, 15, u"Šabac"_s)}, {}},
        {"a label running into its value",
         {text(10, 10, u"Prezime i ime vlasnika:"_s), text(30, 10, u"Petrović"_s)},
         {u"Strana 1: \"Prezime i ime vlasnika:\" prelazi preko \"Petrović\""_s}},
        {"a number right-aligned into the label before it",
         {text(10, 40, u"UKUPNO TELENJA:"_s), text(45, 40, u"1.234.567,00"_s, Align::Right)},
         {u"Strana 1: \"UKUPNO TELENJA:\" prelazi preko \"1.234.567,00\""_s}},
        {"a footnote past the bottom", {text(10, 294, u"Napomena: izvod važi 30 dana"_s)},
         {u"Strana 1: \"Napomena: izvod važi 30 dana\" izlazi van lista"_s}},
        {"a text past the right edge", {text(190, 100, u"REGISTARSKI BROJ"_s)},
         {u"Strana 1: \"REGISTARSKI BROJ\" izlazi van lista"_s}},
        {"a text wrapped inside its box above the next line",
         {text(10, 50, u"Odgajivački cilj i metode rada"_s, Align::Left, 30, 10), text(10, 60, u"Dalje"_s)}, {}},
        {"a frame and a line past the sheet", {box, line},
         {u"Strana 1: okvir izlazi van lista"_s, u"Strana 1: linija izlazi van lista"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layoutFaults(pageOf(c.items)), c.faults) << c.what;
}

TEST(PageCheck, InkFollowsTheAlignment)
{
    const QRectF left = inkOf(text(50, 10, u"ABC"_s));
    const QRectF right = inkOf(text(50, 10, u"ABC"_s, Align::Right));
    const QRectF centre = inkOf(text(50, 10, u"ABC"_s, Align::Center));
    EXPECT_DOUBLE_EQ(left.left(), 50);
    EXPECT_NEAR(right.right(), 50, 0.01);
    EXPECT_NEAR(centre.center().x(), 50, 0.01);
    EXPECT_GT(left.width(), 5);
    EXPECT_LT(left.width(), 10);
    EXPECT_TRUE(inkOf(text(50, 10, u"   "_s)).isEmpty());
}

} // namespace

// A print's margins: what stands past them is named by the side it crosses,
// what reaches the margin only (or a text touching it by the measuring's
// slack) is none.
TEST(PageCheck, FindsItemsPastTheMargins)
{
    auto rule = [](double x1, double y1, double x2, double y2) {
        PlacedItem item;
        item.kind = PlacedItem::Kind::Line;
        item.line = QLineF(x1, y1, x2, y2);
        return item;
    };
    auto framed = [](PlacedItem::Kind kind, const QRectF &r) {
        PlacedItem item;
        item.kind = kind;
        item.rect = r;
        return item;
    };
    PlacedItem turned = text(5, 100, u"Red. br"_s, Align::Left, 6, 20);
    turned.rotation = 90;
    struct Case
    {
        const char *what;
        QList<PlacedItem> items;
        QStringList faults;
    };
    // A4 upright with margins of 10 mm left and right, 8 top and 12 bottom:
    // the printable area is 10..200 across and 8..285 down.
    const Case cases[] = {
        {"a ruled table reaching both margins", {rule(10, 20, 200, 20), rule(200, 20, 200, 280)}, {}},
        {"a right-aligned number ending at the margin", {text(150, 50, u"1.234,00"_s, Align::Right, 50, 0)}, {}},
        {"a rule on to the sheet's edge",
         {rule(10, 20, 209, 20)},
         {u"Strana 1: linija prelazi desnu marginu (do 209,0 mm, margina na 200,0 mm)"_s}},
        {"a title starting at the sheet's edge",
         {text(2, 10, u"SPISAK"_s)},
         {u"Strana 1: \"SPISAK\" prelazi levu marginu (do 2,0 mm, margina na 10,0 mm)"_s}},
        {"a frame below the bottom margin",
         {framed(PlacedItem::Kind::Box, QRectF(10, 270, 190, 20))},
         {u"Strana 1: okvir prelazi donju marginu (do 290,0 mm, margina na 285,0 mm)"_s}},
        {"a bar code above the top margin",
         {framed(PlacedItem::Kind::Code39, QRectF(20, 2, 60, 10))},
         {u"Strana 1: slika prelazi gornju marginu (do 2,0 mm, margina na 8,0 mm)"_s}},
        {"a turned caption by its box", {turned}, {u"Strana 1: \"Red. br\" prelazi levu marginu (do 5,0 mm, margina na 10,0 mm)"_s}},
        {"a blank text past the margin", {text(205, 50, u"   "_s)}, {}},
    };
    for (const Case &c : cases) {
        Page page = pageOf(c.items);
        page.marginsMm = QMarginsF(10, 8, 10, 12);
        EXPECT_EQ(marginFaults(page), c.faults) << c.what;
    }
    // A text is judged by its letters: one long enough to cross the margin is
    // named, with how far it reaches.
    Page page = pageOf({text(170, 50, u"REGISTARSKI BROJ GRLA"_s)});
    page.marginsMm = QMarginsF(10, 8, 10, 12);
    const QStringList faults = marginFaults(page);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults.first().startsWith(u"Strana 1: \"REGISTARSKI BROJ GRLA\" prelazi desnu marginu (do 2"_s))
        << faults.first().toStdString();
    // A page that declares no margins is judged by its sheet.
    EXPECT_EQ(marginFaults(pageOf({rule(0, 0, 210, 0)})), QStringList());
}
