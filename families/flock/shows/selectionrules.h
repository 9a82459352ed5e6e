#pragma once
// The figures of a male's selection report: the daily gain from birth to
// twelve months and the body measurements of the latest weighed set.

#include <cmath>

namespace flock::shows {

// Grams a day over 365 days, cut toward zero; 0 when the birth weight is not
// below the weight at twelve months.
inline int dailyGain(double birthWeight, double yearWeight)
{
    if (!(birthWeight < yearWeight))
        return 0;
    return int(std::trunc((yearWeight - birthWeight) * 1000.0 / 365.0));
}

// The latest of three measurement sets whose weight is not 0 (2, 1 or 0); -1 when none.
inline int latestWeighedSet(double first, double second, double third)
{
    return third != 0 ? 2 : second != 0 ? 1 : first != 0 ? 0 : -1;
}

} // namespace flock::shows
