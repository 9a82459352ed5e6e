#pragma once
// A print's closing "Ukupno:" lines read as their reader would: each sum's
// last digit stands under the last digits of its column's counts on the same
// page. Counts and sums are the whole numbers printed right of `fromX` (mm).

#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"

#include <QtCore/QList>

#include <gtest/gtest.h>

#include <cmath>

namespace flocktest {

inline void expectSumsUnderTheirColumns(const QList<report::Page> &pages, double fromX, int sums)
{
    int closings = 0;
    for (const report::Page &page : pages) {
        double sumsAt = -1;
        for (const report::PlacedItem &i : page.items)
            if (i.kind == report::PlacedItem::Kind::Text && i.text.trimmed() == QStringLiteral("Ukupno:"))
                sumsAt = i.rect.y();
        if (sumsAt < 0)
            continue;
        ++closings;
        QList<double> countEdges, sumEdges;
        for (const report::PlacedItem &i : page.items) {
            bool number = false;
            (void)i.text.trimmed().toInt(&number);
            const QRectF ink = report::inkOf(i);
            if (i.kind != report::PlacedItem::Kind::Text || !number || ink.isEmpty() || i.rect.x() < fromX)
                continue;
            (qFuzzyCompare(i.rect.y(), sumsAt) ? sumEdges : countEdges) << std::round(ink.right() * 10) / 10;
        }
        EXPECT_EQ(sumEdges.size(), sums) << "page " << page.index;
        for (double edge : sumEdges)
            EXPECT_TRUE(countEdges.contains(edge)) << "page " << page.index << ": a sum ends at " << edge
                                                   << " mm, under no column";
    }
    EXPECT_GT(closings, 0) << "no closing line";
}

// The text of a print's pages, its pages kept for a look at their items.
class KeptPages : public report::TextRenderer
{
public:
    bool addPage(const report::Page &page) override
    {
        pages << page;
        return TextRenderer::addPage(page);
    }
    QList<report::Page> pages;
};

} // namespace flocktest
