/*
 * Credits a lactation from its test days. The entry point finds the calving that opens the
 * lactation, fixes start, length and capped duration, and hands these to one of two crediting
 * routines, which fill the intervals, the totals and the standard-length figures. One routine
 * takes the mean of neighbouring test days, the other each day's own yield in whole kilograms. The
 * remaining functions prepare or check such figures: ages, the closing sample, the 24-hour
 * estimate from one milking. Nothing is kept between calls, and test days are walked in list
 * order, so callers must pass them by ascending date.
 */
#include "lactation.h"

#include "platform/core/daynumber.h"

#include <cmath>
#include <cstdlib>

namespace common::lactation {

namespace {

// A per cent of `part` in `whole`; 0 for a lactation without milk.
double percentOf(double part, double whole)
{
    return whole != 0 ? part / whole * 100.0 : 0.0;
}

// Rounds to a whole kilogram, halves away from zero.
double wholeKg(double kg)
{
    return std::round(kg);
}

// Drops the fraction of a sum that is meant to be whole. The test-day yields
// are binary fractions (10.1 kg is not exact), so a product that is a whole
// number on paper may land a hair below it; the tolerance keeps it whole.
double truncated(double value)
{
    // For example 16.99999999 becomes 17, while 16.999 still drops to 16. The tolerance takes the
    // sign of the value, so negative sums behave the same way.
    return std::trunc(value + (value >= 0 ? 1e-7 : -1e-7));
}

// The 305-day figures carried on (or cut back) from one credited test day at
// its daily yield for `days` days.
void extendFrom(const Interval &row, int days, ClosedLactation &l)
{
    // A negative `days` takes yield off. Kilograms times per cent times 10 gives grams, hence the
    // division by 1000. With 298 kg credited and 2 kg a day at 6 %, 156 more days give 312 + 298 =
    // 610 kg of milk and 18.72 kg more fat. Only the added milk is rounded; fat and protein keep
    // their fractions.
    l.milkStd = wholeKg(row.dayMilk * days) + row.cumulativeMilk;
    l.fatKgStd = row.cumulativeFat + row.dayMilk * row.fatCorrected * 10.0 * days / 1000.0;
    l.fatPercentStd = percentOf(l.fatKgStd, l.milkStd);
    l.proteinKgStd = row.cumulativeProtein + row.dayMilk * row.protein * 10.0 * days / 1000.0;
    l.proteinPercentStd = percentOf(l.proteinKgStd, l.milkStd);
}

// Each interval runs from the previous credited test day to this one and is credited at the mean
// of the two daily yields. `l.start` and `l.length` must be set before the call.
void creditIntervals(Rule rule, const LactationInput &input, const Parameters &p, ClosedLactation &l)
{
    const qint32 from = p.integrationStart != 0 ? p.integrationStart : l.start;
    qint32 previous = from;
    double milkTotal = 0, fatTotal = 0, proteinTotal = 0;
    double fatWhole = 0, proteinWhole = 0;      // KgRounding::EachInterval
    const bool eachInterval = p.rounding == KgRounding::EachInterval;
    // Two intervals with 3.48 and 14.4 kg of fat give 3 + 14 = 17 when each interval is made
    // whole, but 17.88 rounded to 18 when only the total is.
    const auto whole = [&](double running, double wholeSum) { return eachInterval ? wholeSum : wholeKg(running); };
    double previousMilk = 0, previousFat = 0, previousProtein = 0;
    int cumulative = 0;
    int nearest = 10000;
    for (const TestDay &t : input.testDays) {
        // A skipped row leaves `previous` as it was, so the next credited interval spans the gap.
        // A day 0 let through would make an interval of a huge negative length.
        if (t.number != input.number || t.date == 0)
            continue;
        if (rule == Rule::Closing && !p.creditBeforeStart && t.date < from)
            continue;
        Interval row;
        row.date = t.date;
        row.days = t.date - previous;
        cumulative += row.days;
        row.cumulativeDays = cumulative;
        if (std::abs(p.standardDays - cumulative) < std::abs(nearest))
            nearest = p.standardDays - cumulative;   // a tie keeps the earlier test day
        row.dayMilk = t.morning + t.evening;           // the noon milking is not counted
        row.fatCorrected = t.fatCorrected;
        row.protein = t.protein;
        row.number = t.number;
        row.milking = t.milking;
        // The first interval has no earlier test day to average with, so it is credited at its own
        // daily yield.
        if (previousMilk == 0)
            previousMilk = row.dayMilk;
        row.meanMilk = (previousMilk + row.dayMilk) / 2.0;
        const double fatGrams = row.dayMilk * t.fatCorrected * 10.0;
        if (previousFat == 0)
            previousFat = fatGrams;
        row.meanFat = (fatGrams + previousFat) / 2.0;
        const double proteinGrams = row.dayMilk * t.protein * 10.0;
        if (previousProtein == 0)
            previousProtein = proteinGrams;
        row.meanProtein = (proteinGrams + previousProtein) / 2.0;
        // Milk is rounded for each interval, so its total is a sum of whole kilograms. Fat and
        // protein stay fractional here and are made whole later by `whole`.
        row.milk = wholeKg(row.meanMilk * row.days);
        row.fatKg = row.meanFat * row.days / 1000.0;
        row.proteinKg = row.meanProtein * row.days / 1000.0;
        milkTotal += row.milk;
        fatTotal += row.fatKg;
        proteinTotal += row.proteinKg;
        fatWhole += truncated(row.fatKg);
        proteinWhole += truncated(row.proteinKg);
        row.cumulativeMilk = milkTotal;
        row.cumulativeFat = fatTotal;
        row.cumulativeProtein = proteinTotal;
        // A test day exactly on the standard day gives the figures directly. `nearest` is then 0,
        // which keeps the branch for long lactations after the loop from replacing them.
        if (cumulative == p.standardDays) {
            l.milkStd = milkTotal;
            l.fatKgStd = whole(fatTotal, fatWhole);
            l.proteinKgStd = whole(proteinTotal, proteinWhole);
            l.fatPercentStd = percentOf(l.fatKgStd, l.milkStd);
            l.proteinPercentStd = percentOf(l.proteinKgStd, l.milkStd);
        }
        l.intervals.append(row);
        previous = t.date;
        previousMilk = row.dayMilk;
        previousFat = fatGrams;
        previousProtein = proteinGrams;
    }

    l.milk = milkTotal;
    l.fatKg = whole(fatTotal, fatWhole);
    l.proteinKg = whole(proteinTotal, proteinWhole);
    l.fatPercent = percentOf(l.fatKg, l.milk);          // from the rounded kilograms
    l.proteinPercent = percentOf(l.proteinKg, l.milk);

    if (l.length < p.standardDays) {
        // Carried on to the standard length at the daily yield of the test day
        // that reached (nearly) the end of the lactation.
        const int reach = rule == Rule::Closing ? l.length - 5 : l.length;
        // The first interval that reaches far enough is used. A closed lactation of 149 days
        // accepts one from day 144 on and adds 305 - 149 = 156 days at its yield.
        for (const Interval &row : std::as_const(l.intervals)) {
            if (row.cumulativeDays >= reach) {
                extendFrom(row, p.standardDays - l.length, l);
                break;
            }
        }
    } else if (nearest != 0) {
        // The test day nearest the standard day adds the days missing before
        // it, or takes off the days it lies past it.
        for (const Interval &row : std::as_const(l.intervals)) {
            // `nearest` is signed, so this finds its test day again. With test days at 290 and 315
            // and a standard of 305, it is -10, the row at 315 matches, and ten days are taken
            // off.
            if (row.cumulativeDays == p.standardDays - nearest) {
                extendFrom(row, nearest, l);
                break;
            }
        }
    }
}

// Here an interval is credited at the yield of the test day that ends it, noon milking included,
// with the fat per cent as measured. The totals in `l` are set only when a closing test day is
// reached.
void creditRebuild(const LactationInput &input, const Parameters &p, ClosedLactation &l)
{
    const qint32 from = p.integrationStart != 0 ? p.integrationStart : l.start;
    qint32 previous = from;
    int cumulative = 0;
    qint64 milk = 0;
    double fat = 0, protein = 0;   // whole kilograms, held as reals for the products
    bool standardSet = false;
    const auto scaleToStandard = [&](qint64 milkSum, double fatSum, double proteinSum, int days) {
        // Multiplying before dividing matters: 6101 kg over 310 days gives 6101 * 305 / 310 =
        // 6002, the fraction dropped by the whole-number division.
        l.milkStd = double(milkSum * p.standardDays / days);   // exact in whole numbers
        l.fatKgStd = fatSum * p.standardDays / days;
        l.proteinKgStd = proteinSum * p.standardDays / days;
        l.fatPercentStd = percentOf(l.fatKgStd, l.milkStd);
        l.proteinPercentStd = percentOf(l.proteinKgStd, l.milkStd);
    };
    for (const TestDay &t : input.testDays) {
        if (t.date == 0 || t.date < from)
            continue;
        Interval row;
        row.date = t.date;
        row.days = t.date - previous;
        row.dayMilk = t.morning + t.noon + t.evening;
        row.fatCorrected = t.fat;
        row.protein = t.protein;
        row.number = t.number;
        row.milking = t.milking;
        const double before = double(milk);
        milk = qint64(truncated(double(milk) + row.days * row.dayMilk));
        const double fatBefore = fat, proteinBefore = protein;
        fat = truncated(fat + row.days * row.dayMilk * t.fat / 100.0);
        protein = truncated(protein + row.days * row.dayMilk * t.protein / 100.0);
        // Taken as the difference of the truncated running totals, so the intervals add up exactly
        // to the total.
        row.milk = double(milk) - before;
        row.fatKg = fat - fatBefore;
        row.proteinKg = protein - proteinBefore;
        row.cumulativeMilk = double(milk);
        row.cumulativeFat = fat;
        row.cumulativeProtein = protein;
        if (!t.isClosing()) {
            cumulative += row.days;
            row.cumulativeDays = cumulative;
            l.intervals.append(row);
            // The first test day at or past the standard length fixes the standard figures; later
            // ones must not scale them again.
            if (cumulative >= p.standardDays && !standardSet) {
                scaleToStandard(milk, fat, protein, cumulative);
                standardSet = true;
            }
            previous = t.date;
            continue;
        }
        row.cumulativeDays = cumulative + row.days;
        l.intervals.append(row);
        l.milk = double(milk);
        l.fatKg = fat;
        l.proteinKg = protein;
        l.fatPercent = percentOf(l.fatKg, l.milk);
        l.proteinPercent = percentOf(l.proteinKg, l.milk);
        // No earlier test day reached the standard length, so the whole lactation is scaled back
        // by its own length. A shorter lactation is not extended: its standard figures equal the
        // actual ones.
        if (l.duration == p.standardDays && !standardSet && l.length > 0) {
            scaleToStandard(milk, fat, protein, l.length);
        } else if (l.duration < p.standardDays) {
            l.milkStd = l.milk;
            l.fatKgStd = l.fatKg;
            l.proteinKgStd = l.proteinKg;
            l.fatPercentStd = percentOf(l.fatKgStd, l.milkStd);
            l.proteinPercentStd = l.proteinPercent;
        }
        break;
    }
}

} // namespace

Age ageAt(qint32 birth, qint32 day)
{
    // Day 0 is no date: an insemination typed without its date, or a cow without a birth date,
    // has no age to count (from day 0 the years would come out as some minus two hundred).
    if (birth == 0 || day == 0)
        return {};
    const int days = day - birth;
    // Years count 365 days and months 30, so 800 days are 2 years and 2 months, and 364 days give
    // 0 and 12. The second modulo keeps the remainder from going negative when the day lies before
    // the birth.
    const int remainder = ((days % 365) + 365) % 365;
    return {days / 365, remainder / 30};
}

std::optional<Calving> calvingOf(const QList<Calving> &calvings, int number)
{
    for (const Calving &c : calvings) {
        if (c.date > 0 && c.parity == number)
            return c;
    }
    return std::nullopt;
}

std::optional<TestDay> closingDay(const QList<TestDay> &testDays, int number, ClosingChoice choice)
{
    std::optional<TestDay> found;
    for (const TestDay &t : testDays) {
        if (t.date == 0 || t.number != number || !t.isClosing())
            continue;
        // Without the early stop each later match replaces the one before, so the last closing day
        // in the list is returned.
        found = t;
        if (choice == ClosingChoice::Earliest)
            break;
    }
    return found;
}

// On a refusal only the number and the closing date are filled in.
Outcome compute(Rule rule, const LactationInput &input, const Parameters &parameters)
{
    Outcome outcome;
    ClosedLactation &l = outcome.lactation;
    l.number = input.number;
    l.closingDate = input.closingDate;
    const std::optional<Calving> calving = calvingOf(input.calvings, input.number);
    if (!calving) {
        outcome.refusal = Refusal::NoCalving;
        return outcome;
    }
    if (parameters.refuseBirthAfterTest && calving->date > input.closingDate) {
        outcome.refusal = Refusal::BirthAfterTest;
        return outcome;
    }
    l.bull = calving->bull;
    l.inseminationDate = calving->inseminationDate;
    l.calvingDate = calving->date;
    l.ageAtInsemination = ageAt(input.birthDate, calving->inseminationDate);
    l.ageAtCalving = ageAt(input.birthDate, calving->date);
    // A calving on day 0 closed on day 150 has length 150 under the rebuild rule and 149
    // otherwise.
    l.start = rule == Rule::Rebuild ? calving->date : calving->date + 1;
    l.length = input.closingDate - l.start;
    l.duration = l.length < parameters.standardDays ? l.length : parameters.standardDays;
    if (rule == Rule::Rebuild)
        creditRebuild(input, parameters, l);
    else
        creditIntervals(rule, input, parameters, l);
    return outcome;
}

Milking milkingOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("Jutro"), Qt::CaseInsensitive) == 0)
        return Milking::Morning;
    // The letter č is outside Latin-1, so this word cannot be compared as a QLatin1String like the
    // other.
    if (t.compare(QString::fromUtf8("Veče"), Qt::CaseInsensitive) == 0)
        return Milking::Evening;
    return Milking::Unknown;
}

QString milkingText(Milking milking)
{
    switch (milking) {
    case Milking::Morning: return QStringLiteral("Jutro");
    case Milking::Evening: return QString::fromUtf8("Veče");
    case Milking::Unknown: break;
    }
    return QString();
}

qint32 singleMilkingCutOff()
{
    return core::dayNumber(2011, 10, 1);
}

double milkingInterval(double ownerInterval, Milking sampled, double zeroAs)
{
    // An interval of 0 counts as unfilled and takes `zeroAs`. An owner interval of 11 hours gives
    // 11 for an evening sample and 13 for any other, an unknown milking included.
    const double interval = ownerInterval == 0 && zeroAs != 0 ? zeroAs : ownerInterval;
    return sampled == Milking::Evening ? interval : 24.0 - interval;
}

// Picks the row with the highest lower bound not above the interval, whatever the list order;
// upper bounds are not tested. With lower bounds 0, 12 and 13, 12.5 hours takes 12. Nothing is
// returned when no bound is low enough.
std::optional<FactorRow> lookupFactor(const QList<FactorRow> &rows, double interval)
{
    std::optional<FactorRow> best;
    for (const FactorRow &r : rows) {
        // A bound is kept in hundredths of an hour; the interval is compared
        // as it is (11.995 h is below the 12.00 band), a hair of rounding
        // left by the arithmetic that made it counting as equal.
        if (double(std::llround(r.lower * 100)) <= interval * 100 + 1e-6 && (!best || r.lower > best->lower))
            best = r;
    }
    return best;
}

Estimate estimate24h(Milking sampled, double morning, double evening, double factor, double covariance,
                     double fatFactor, double fatPercent, int daysInMilk)
{
    Estimate e;
    e.fatCorrected = fatPercent * fatFactor;
    const double sampledMilk = sampled == Milking::Morning ? morning : evening;
    // The covariance term vanishes on day 158. With covariance 0, 1 kg sampled and a factor of 2
    // give 2 kg, and the other milking gets the remaining 1 kg.
    e.milk24 = covariance * (daysInMilk - 158) + sampledMilk * factor;
    e.fat24 = e.milk24 * e.fatCorrected / 100.0;
    e.morning = morning;
    e.evening = evening;
    if (sampled == Milking::Morning)
        e.evening = e.milk24 - morning;
    else
        e.morning = e.milk24 - evening;
    return e;
}

MilkingGuess guessMilking(const QList<TestDay> &testDays, int currentNumber, qint32 date)
{
    const TestDay *last = nullptr;
    for (const TestDay &t : testDays) {
        if (t.date == 0 || t.date > date)
            continue;
        if (t.number == currentNumber)
            last = &t;
    }
    if (!last)
        return {Milking::Morning, false};
    // Milkings are taken to alternate, so the guess is the opposite of the last one. An unreadable
    // last milking gives morning; the flag is false only when no earlier test day was found.
    return {milkingOf(last->milking) == Milking::Morning ? Milking::Evening : Milking::Morning, true};
}

bool hasStandardValues(const StoredFigures &f)
{
    // Written as a negated "less than" so that a NaN is refused too.
    if (!(f.fatPercent < 6.0 && f.fatPercentStd < 6.0))
        return false;
    if (!(f.proteinPercent < 5.0 && f.proteinPercentStd < 5.0))
        return false;
    // Past the standard length the actual milk must exceed the standard milk; otherwise it may
    // not, as 298 against 610 kg for 149 days.
    if (f.length > f.duration)
        return f.milk > f.milkStd;
    return f.milk <= f.milkStd;
}

} // namespace common::lactation
