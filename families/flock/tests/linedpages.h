#pragma once
// The page check (report::testing::CheckedPages) and besides it the ruled
// forms' own fault: a text whose letters a line or a box's edge crosses, as a
// reader finds a value struck through by the form's rules. A rule that only
// touches the letters' outer edge (within the page check's slack) is no
// fault.
//
//     flocktest::LinedPages pages;
//     ... render into pages ...
//     EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();

#include "platform/report/pagecheck.h"
#include "platform/report/tests/support/checkedpages.h"

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtCore/QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace flocktest {

class LinedPages : public report::testing::CheckedPages
{
public:
    bool addPage(const report::Page &page) override
    {
        using Kind = report::PlacedItem::Kind;
        std::vector<QLineF> rules;
        for (const report::PlacedItem &item : page.items) {
            if (item.kind == Kind::Line) {
                rules.push_back(item.line);
            } else if (item.kind == Kind::Box) {
                const QRectF r = item.rect.normalized();
                rules.insert(rules.end(), {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                                           QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())});
            }
        }
        for (const report::PlacedItem &item : page.items) {
            const QRectF ink = report::inkOf(item).adjusted(kSlack, kSlack, -kSlack, -kSlack);
            if (ink.isEmpty())
                continue;
            for (const QLineF &rule : rules)
                if (crosses(rule, ink)) {
                    faults << QStringLiteral("Strana %1: linija prelazi preko \"%2\"").arg(page.index).arg(item.text.trimmed());
                    break;
                }
        }
        return report::testing::CheckedPages::addPage(page);
    }

private:
    static constexpr double kSlack = 0.4;

    // Whether the segment passes through the inside of `r` (clipped to it, as
    // Liang and Barsky clip a segment to a rectangle).
    static bool crosses(const QLineF &l, const QRectF &r)
    {
        double t0 = 0, t1 = 1;
        const double dx = l.dx(), dy = l.dy();
        const std::pair<double, double> sides[] = {{-dx, l.x1() - r.left()}, {dx, r.right() - l.x1()},
                                                   {-dy, l.y1() - r.top()}, {dy, r.bottom() - l.y1()}};
        for (const auto &[p, q] : sides) {
            if (p == 0) {
                if (q <= 0)
                    return false;
                continue;
            }
            const double t = q / p;
            if (p < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 >= t1)
                return false;
        }
        return true;
    }
};

} // namespace flocktest
