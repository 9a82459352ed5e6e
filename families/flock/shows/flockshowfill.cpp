/*
 * Builds the whole set of fill rules as plain constants, afresh on each call, and draws no weight
 * itself. The single bounds are set first; then a table of ten age bands by four breed groups is
 * flattened into 40 weight lines, band by band.
 */
#include "flockshowfill.h"

using namespace Qt::StringLiterals;

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

ShowDataFill flockShowDataFill()
{
    ShowDataFill f;
    f.score = 5;
    f.afterWeaning = 0.2;
    f.weanedLow = -1;
    f.weanedHigh = 2;
    f.fromBirth = 0.3;
    f.bornLow = -1;
    f.bornHigh = 1;
    f.youngCap = 65;
    f.cappedLow = 620;
    f.cappedHigh = 680;
    f.yearOldBelow = 60;
    f.yearOldLow = 600;
    f.yearOldHigh = 650;
    f.twoYearsBelow = 66;
    f.twoYearsLow = 660;
    f.twoYearsHigh = 700;
    // Per age band, for the groups W/V, I/R, C/Č and S: the bounds kept, the
    // draw or the growth from a base (a young animal up to a year).
    struct Cell
    {
        double low, high;
        int drawLow, drawHigh;
        // Cells written with four numbers keep zero here and carry a draw range; the growing ones
        // have a draw of 0, 0 and a base. From day 61 to 90, 0.1 a day adds 2.9 to a base of 22,
        // which stays under the bound of 25.
        double base = 0, perDay = 0;
    };
    struct Band
    {
        QList<int> categories;
        int from, to;
        // Indexed like `groups` below, so the cells of a band must keep that order.
        Cell cells[4];
    };
    // Within a category the bands meet without overlap, 365 then 366. Categories 1 and 3 have no
    // line before day 366, and category 2 none before 31.
    const Band bands[] = {
        {{2}, 31, 60, {{13, 15, 13, 15}, {14, 16, 14, 16}, {13, 15, 13, 15}, {14, 16, 15, 17}}},
        {{2}, 61, 90, {{22, 25, 0, 0, 22, 0.1}, {23, 26, 0, 0, 23, 0.1}, {22, 25, 0, 0, 22, 0.1}, {24, 27, 0, 0, 24, 0.1}}},
        {{2}, 91, 180,
         {{30, 35, 0, 0, 30, 0.05555}, {32, 37, 0, 0, 32, 0.05555}, {25, 30, 0, 0, 25, 0.05555}, {32, 37, 0, 0, 32, 0.05555}}},
        {{2}, 181, 365,
         {{55, 60, 0, 0, 55, 0.02777}, {50, 55, 0, 0, 50, 0.02777}, {45, 50, 0, 0, 45, 0.02777}, {55, 60, 0, 0, 55, 0.02777}}},
        {{1, 2}, 366, 730, {{65, 70, 65, 70}, {60, 65, 60, 65}, {55, 60, 55, 60}, {70, 75, 70, 75}}},
        {{1, 2}, 731, 1095, {{70, 75, 70, 75}, {70, 75, 70, 75}, {60, 70, 60, 70}, {75, 80, 75, 80}}},
        {{1, 2}, 1096, 0, {{75, 90, 75, 90}, {75, 80, 75, 80}, {70, 80, 70, 80}, {80, 100, 80, 100}}},
        {{3}, 366, 730, {{75, 95, 75, 95}, {70, 90, 70, 90}, {80, 100, 80, 100}, {85, 95, 85, 95}}},
        {{3}, 731, 1095, {{125, 140, 125, 140}, {100, 120, 100, 120}, {100, 120, 100, 120}, {100, 130, 100, 130}}},
        {{3}, 1096, 0, {{140, 160, 140, 160}, {120, 140, 120, 140}, {120, 130, 120, 130}, {130, 160, 130, 160}}},
    };
    const QString groups[] = {u"WV"_s, u"IR"_s, u"CČ"_s, u"S"_s};
    for (const Band &band : bands)
        for (int g = 0; g < 4; ++g) {
            const Cell &c = band.cells[g];
            f.weights << WeightLine{groups[g], band.categories, band.from, band.to, c.low, c.high,
                                                   c.drawLow, c.drawHigh, c.base, c.perDay};
        }
    return f;
}

} // namespace flock::shows
