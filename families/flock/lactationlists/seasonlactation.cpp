/*
 * Computes a season's lactation from plain values, without the database: the season year of a day,
 * the start among the births, the yields from the test days and the next lactation number. The
 * functions keep no state and do not sort, so callers must pass their lists in the order the
 * header names.
 */
#include "seasonlactation.h"

#include "platform/core/daynumber.h"

#include <QtCore/QDate>

#include <algorithm>

namespace flock::lactation {

int seasonYear(qint32 day)
{
    const QDate d = core::dateOf(day);
    if (!d.isValid())
        return 0;
    // 1 October 2023 gives 2024, 30 September 2023 gives 2023.
    return d.month() >= 10 ? d.year() + 1 : d.year();
}

qint32 seasonStart(const QList<qint32> &births, int year)
{
    qint32 start = 0;
    for (const qint32 b : births) {
        // The births are in date order, so all after this one are too late as well.
        if (seasonYear(b) > year)
            break;
        start = b;
    }
    return start;
}

SeasonLactation integrateSeason(qint32 start, const QList<SeasonTestDay> &testDays)
{
    SeasonLactation out;
    out.start = start;
    // The test days credited: in date order, one per date, none before the start.
    QList<SeasonTestDay> days;
    for (const SeasonTestDay &t : testDays) {
        if (t.date < start) {
            out.dateBeforeStart = true;
            break;
        }
        if (!days.isEmpty() && days.constLast().date == t.date)
            continue;
        days.append(t);
    }
    const qsizetype n = days.size();
    qint32 previousDate = start;
    double previousMilk = 0, previousProtein = 0, previousFat = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const SeasonTestDay &t = days.at(k);
        const double d = t.date - previousDate;
        const double m = t.milk;
        const double p = m * t.protein / 100.0;
        const double f = m * t.fat / 100.0;
        // Test days 30, 60 and 90 days after the start with 2, 3 and 1 kg give 30 * 2 + 30 * (3 +
        // 2) / 2 + 30 * 1 = 165 kg. A single test day is first and last at once and counts once.
        if (k == 0 || k == n - 1) {
            out.milk += d * m;
            out.proteinKg += d * p;
            out.fatKg += d * f;
        } else {
            out.milk += d * (m + previousMilk) / 2.0;
            out.proteinKg += d * (p + previousProtein) / 2.0;
            out.fatKg += d * (f + previousFat) / 2.0;
        }
        previousMilk = m;
        previousProtein = p;
        previousFat = f;
        previousDate = t.date;
    }
    out.credited = int(n);
    if (n > 0) {
        out.last = days.constLast().date;
        out.length = out.last - start;
    }
    if (out.milk != 0) {
        out.fatPercent = out.fatKg / out.milk * 100.0;
        out.proteinPercent = out.proteinKg / out.milk * 100.0;
    }
    return out;
}

int nextSeasonNumber(const QList<YearNumber> &lactations, int year)
{
    int last = 0;
    for (const YearNumber &l : lactations) {
        // Rows of the year itself are not counted: (2021, 1), (2022, 2), (2023, 3) give 3 for
        // 2023.
        if (l.year >= year)
            break;
        last = l.number;
    }
    return last + 1;
}

} // namespace flock::lactation
