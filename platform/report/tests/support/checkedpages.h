#pragma once
// The plain-text rendering of a report's pages that also looks at each page
// as the window tests' page check does (report::layoutFaults): a test of a
// print's layout compares the text with its expected file and expects no
// faults.
//
//     report::testing::CheckedPages pages;
//     print.controller().setFixedOutput(&pages);
//     ... run ...
//     EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
//     report::testing::expectMatchesGolden(pages.text(), ...);

#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"

#include <QtCore/QLineF>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <algorithm>

namespace report::testing {

// The upright rules of `page`: its upright lines and its boxes' sides.
inline QList<QLineF> uprightRules(const Page &page)
{
    QList<QLineF> upright;
    for (const PlacedItem &item : page.items) {
        if (item.kind == PlacedItem::Kind::Line && item.line.x1() == item.line.x2())
            upright << item.line;
        else if (item.kind == PlacedItem::Kind::Box)
            upright << QLineF(item.rect.topLeft(), item.rect.bottomLeft()) << QLineF(item.rect.topRight(), item.rect.bottomRight());
    }
    return upright;
}

// The texts of `page` that an upright rule (a line's or a box's side) runs
// through: a caption or a value reading on into the next column of a ruled
// form. Each as "text at x mm".
inline QStringList textsAcrossUprightRules(const Page &page)
{
    const QList<QLineF> upright = uprightRules(page);
    QStringList crossed;
    for (const QLineF &rule : std::as_const(upright)) {
        const double top = std::min(rule.y1(), rule.y2());
        const double bottom = std::max(rule.y1(), rule.y2());
        for (const PlacedItem &text : page.items) {
            const QRectF ink = inkOf(text);
            if (!ink.isEmpty() && rule.x1() > ink.left() && rule.x1() < ink.right() && top < ink.bottom() && bottom > ink.top())
                crossed << QStringLiteral("\"%1\" at %2 mm").arg(text.text).arg(rule.x1());
        }
    }
    return crossed;
}

// The texts of `page` that an upright rule stands against, closer than
// `clearance` mm to the first or the last letter: a caption or a value
// printed on a column's line reads as if it ran into it. Each as "text at x mm".
inline QStringList textsAgainstUprightRules(const Page &page, double clearance = 0.8)
{
    const QList<QLineF> upright = uprightRules(page);
    QStringList against;
    for (const QLineF &rule : std::as_const(upright)) {
        const double top = std::min(rule.y1(), rule.y2());
        const double bottom = std::max(rule.y1(), rule.y2());
        for (const PlacedItem &text : page.items) {
            const QRectF ink = inkOf(text);
            if (ink.isEmpty() || top >= ink.bottom() || bottom <= ink.top())
                continue;
            const double x = rule.x1();
            if ((x <= ink.left() && ink.left() - x < clearance) || (x >= ink.right() && x - ink.right() < clearance))
                against << QStringLiteral("\"%1\" at %2 mm").arg(text.text.trimmed()).arg(x);
        }
    }
    return against;
}

class CheckedPages : public TextRenderer
{
public:
    bool addPage(const Page &page) override
    {
        faults << layoutFaults(page);
        return TextRenderer::addPage(page);
    }

    QStringList faults;   // every page's, in page order
};

} // namespace report::testing
