#pragma once
// The lactation of one season year, as the recordings that keep a lactation
// row per animal and year compute it: the start is the latest birth of a
// season not after the year, and the test days credit their intervals with
// no 305-day rule, no rounding and nothing after the last test day.
//
// A season year runs from October to September: a birth in October,
// November or December belongs to the next calendar year's season.

#include <QtCore/QList>

namespace flock::lactation {

// The season year of a birth on `day`.
int seasonYear(qint32 day);

// The start of year `year`'s lactation among births in date order: the latest
// birth whose season year is not after `year` (it need not lie in that very
// season); 0 when there is none.
qint32 seasonStart(const QList<qint32> &births, int year);

// One test day of the year: its date and the whole day's milk with its per cents.
struct SeasonTestDay
{
    qint32 date = 0;
    double milk = 0;        // kg of the whole day
    double protein = 0;     // per cent
    double fat = 0;
};

struct SeasonLactation
{
    qint32 start = 0;
    qint32 last = 0;            // the last test day credited (0: none)
    int length = 0;             // last - start
    double milk = 0;
    double proteinKg = 0;
    double fatKg = 0;
    double proteinPercent = 0;  // of the milk; 0 while the milk is 0
    double fatPercent = 0;
    int credited = 0;           // test days credited
    bool dateBeforeStart = false;   // the reading stopped at a test day dated before the start
};

// Credits `testDays` (in date order) from `start`: each interval counts its
// days since the previous test day (the first since the start); the first
// and the last test day count their own day's yield, every other the mean of
// its own and the previous one's. The reading stops at the first test day
// dated before the start (those read so far are credited). Of two test days
// on one date the first counts and the second is passed over, so that the
// last one read is always the last one credited.
SeasonLactation integrateSeason(qint32 start, const QList<SeasonTestDay> &testDays);

// The number a new lactation of `year` gets: one above the last of the
// earlier years, in (year, number) order; 1 when there is none.
struct YearNumber
{
    int year = 0;
    int number = 0;
};
int nextSeasonNumber(const QList<YearNumber> &lactations, int year);

} // namespace flock::lactation
