#pragma once
// For the tests of Rudiv's prints: the page check of the window tests
// (report::testing::CheckedPages), and a ruled blank that runs across the
// words beside it (a line through a text's letters) as a fault too. A value
// printed on its own blank is such a text as well, so a print is checked
// with it only where no value stands on a line.

#include "checkedpages.h"

#include <QtCore/QLineF>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>

namespace rudivprinttest {

struct LinesClearOfTexts : report::testing::CheckedPages
{
    bool addPage(const report::Page &page) override
    {
        for (const report::PlacedItem &line : page.items) {
            if (line.kind != report::PlacedItem::Kind::Line || line.line.y1() != line.line.y2())
                continue;
            const double left = std::min(line.line.x1(), line.line.x2());
            const double right = std::max(line.line.x1(), line.line.x2());
            for (const report::PlacedItem &text : page.items) {
                const QRectF ink = report::inkOf(text);
                if (!ink.isEmpty() && line.line.y1() >= ink.top() && line.line.y1() <= ink.bottom() + 1.0
                    && left < ink.right() && right > ink.left())
                    faults << QStringLiteral("Strana %1: linija %2-%3 prelazi preko \"%4\"")
                                  .arg(page.index)
                                  .arg(left)
                                  .arg(right)
                                  .arg(text.text);
            }
        }
        return CheckedPages::addPage(page);
    }
};

// The ruled forms' check besides the page check: no text runs across a rule
// standing upright between columns, a line's or a box's side, so that no
// caption or value reads on into the next column.
struct RulesClearOfTexts : report::testing::CheckedPages
{
    bool addPage(const report::Page &page) override
    {
        for (const QString &text : report::testing::textsAcrossUprightRules(page))
            faults << QStringLiteral("Strana %1: uspravna linija prelazi preko %2").arg(page.index).arg(text);
        return CheckedPages::addPage(page);
    }
};

// Two texts of one line of `page` that stand closer than `gap` mm: a caption
// run into its value, or two heads read as one. Each as "left" "right".
inline QStringList wordsRunTogether(const report::Page &page, double gap = 1.0)
{
    QStringList together;
    for (const report::PlacedItem &a : page.items) {
        const QRectF left = report::inkOf(a);
        if (left.isEmpty())
            continue;
        for (const report::PlacedItem &b : page.items) {
            const QRectF right = report::inkOf(b);
            if (right.isEmpty() || &a == &b || right.left() < left.left())
                continue;
            const bool oneLine = right.top() < left.bottom() && right.bottom() > left.top();
            if (oneLine && right.left() - left.right() < gap)
                together << QStringLiteral("\"%1\" \"%2\"").arg(a.text.trimmed(), b.text.trimmed());
        }
    }
    return together;
}

// The pages as laid out, besides the page check's faults.
struct KeptPages : report::testing::CheckedPages
{
    bool addPage(const report::Page &page) override
    {
        pages << page;
        return CheckedPages::addPage(page);
    }
    QList<report::Page> pages;
};

} // namespace rudivprinttest
