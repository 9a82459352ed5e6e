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
