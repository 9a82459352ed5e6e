#pragma once
// The lactation engine: test days and calvings in, closed lactations out, on
// plain values and without any window or table. The test-day form, the
// closing, the rebuild and the recomputation of closed lactations, the
// production sheet and the laboratory take-over all compute through it; what
// a caller does with a refusal (a message, a protocol row, a count) is the
// caller's.
//
// Days are day numbers; milk in kilograms; fat and protein as per cent of the
// milk. Inside the crediting a day's fat and protein are grams (kg of milk x
// per cent x 10) and interval amounts kilograms. Sums are held wide: nothing
// here wraps at 65,535 kg or at 16-bit day counts; the 16-bit columns of the
// closed-lactations table are the store's concern.

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace common::lactation {

// One test day (a milk control) of an animal.
struct TestDay
{
    qint32 date = 0;            // control date
    int number = 0;             // lactation number
    double morning = 0;         // kg
    double noon = 0;
    double evening = 0;
    double fat = 0;             // per cent as measured
    double fatCorrected = 0;    // per cent corrected by the fat factor
    double protein = 0;         // per cent
    QString status;             // "A" open, "Z" the closing test day of its lactation
    QString milking;            // the sampled milking: "Jutro" or "Veče"
    QString owner;              // owner, place and tattoo when the test day was recorded
    QString place;
    QString tattoo;

    bool isClosing() const { return status.trimmed() == QLatin1String("Z"); }
};

// One calving: the parity is the number of the lactation it starts.
struct Calving
{
    qint32 date = 0;
    int parity = 0;
    qint32 inseminationDate = 0;
    QString bull;
};

// Whole years and months between two days: years = days / 365, months = the
// remaining days (0..364) / 30, so a remainder of 360 to 364 days gives 12; no age (0 and 0)
// when either day is 0, no date.
struct Age
{
    int years = 0;
    int months = 0;
};
Age ageAt(qint32 birth, qint32 day);

// The calving of lactation `number`: the first in calving-date order whose
// parity equals it.
std::optional<Calving> calvingOf(const QList<Calving> &calvings, int number);

// The closing test day of lactation `number` among test days in date order.
enum class ClosingChoice { Latest, Earliest };
std::optional<TestDay> closingDay(const QList<TestDay> &testDays, int number, ClosingChoice choice);

// ---- the 305-day rules ------------------------------------------------------

// How a lactation's 305-day figures are found; each procedure keeps its own.
enum class Rule {
    // The daily closing: from the day after the calving, morning + evening
    // milk, every interval credited with the mean of its two test days (the
    // first with the first test day's yield), corrected fat; a short lactation
    // carried on from the first test day at or past its length - 5 days,
    // otherwise the test day nearest day 305 adds or takes off the missing
    // days at its daily yield.
    Closing,
    // The recomputation of a period: as Closing, but test days of the
    // lactation dated before its start are credited too (negative intervals),
    // and a short lactation is carried on from the first test day at or past
    // its full length.
    Recompute,
    // The rebuild: from the calving day itself, morning + noon + evening milk
    // credited over the whole interval before each test day, measured fat,
    // every sum truncated at every step, the 305-day figures scaled linearly
    // from the first test day at or past day 305 (or from the whole lactation).
    Rebuild,
};

// How the fat and protein kilograms of Closing and Recompute become whole.
enum class KgRounding {
    // The totals (and the totals at day 305) rounded to a whole kilogram,
    // halves away from zero: 12.6 + 13.7 kg give 26.
    Totals,
    // Each interval's kilograms lose their fraction before they are added,
    // so the totals are whole without rounding: 12.6 + 13.7 kg give 25 (the
    // closing from the laboratory's results).
    EachInterval,
};

// What differs between the species' recordings (the cows' values by default)
// and between the callers of one rule.
struct Parameters
{
    int standardDays = 305;             // the standard lactation (300 for sheep and goats)
    bool refuseBirthAfterTest = false;  // a calving after the closing test day is refused
    qint32 integrationStart = 0;        // credit from this day instead of the lactation start (a season year)
    KgRounding rounding = KgRounding::Totals;
    // Closing: test days of the lactation dated before its start are credited
    // too, with negative intervals (Recompute always credits them).
    bool creditBeforeStart = false;
};

// One credited test day: its interval and the running totals up to it.
struct Interval
{
    qint32 date = 0;
    int days = 0;               // since the previous test day (or the start)
    int cumulativeDays = 0;
    double dayMilk = 0;
    double fatCorrected = 0;
    double protein = 0;
    double meanMilk = 0;        // kg a day over the interval
    double meanFat = 0;         // grams a day
    double meanProtein = 0;
    double milk = 0;            // kg of the interval (whole kg under Closing and Recompute)
    double fatKg = 0;
    double proteinKg = 0;
    double cumulativeMilk = 0;
    double cumulativeFat = 0;
    double cumulativeProtein = 0;
    int number = 0;
    QString milking;
};

// A closed lactation's figures, as the closed-lactations table holds them
// (kilograms of fat and protein unrounded where the rule leaves them so).
struct ClosedLactation
{
    int number = 0;
    QString bull;
    qint32 inseminationDate = 0;
    Age ageAtInsemination;
    qint32 calvingDate = 0;
    Age ageAtCalving;
    qint32 start = 0;           // the day after the calving (Rebuild: the calving day)
    int length = 0;             // closing date - start
    qint32 closingDate = 0;
    int duration = 0;           // the length, at most the standard days
    double milk = 0;
    double fatPercent = 0;
    double fatKg = 0;
    double proteinPercent = 0;
    double proteinKg = 0;
    double milkStd = 0;
    double fatPercentStd = 0;
    double fatKgStd = 0;
    double proteinPercentStd = 0;
    double proteinKgStd = 0;
    QList<Interval> intervals;  // the credited test days, in date order
};

enum class Refusal {
    None,
    NoCalving,          // no calving row with the lactation's number
    BirthAfterTest,     // the calving follows the closing test day (Parameters::refuseBirthAfterTest)
};

struct Outcome
{
    Refusal refusal = Refusal::None;
    ClosedLactation lactation;
    bool ok() const { return refusal == Refusal::None; }
};

// What one lactation is computed from.
struct LactationInput
{
    int number = 0;
    qint32 closingDate = 0;
    qint32 birthDate = 0;
    QList<Calving> calvings;    // the animal's calvings, in calving-date order
    QList<TestDay> testDays;    // the animal's test days, in control-date order (every lactation)
};

// Computes one lactation by `rule`.
Outcome compute(Rule rule, const LactationInput &input, const Parameters &parameters = {});

// ---- the single-milking estimate -----------------------------------------

enum class Milking { Morning, Evening, Unknown };
Milking milkingOf(const QString &text);           // "Jutro", "Veče"
QString milkingText(Milking milking);

// Single-milking recording starts on 1 October 2011: earlier test days carry
// both milkings as measured.
qint32 singleMilkingCutOff();

// Hours from the previous milking to the sampled one: an evening sample the
// owner's morning-to-evening interval, a morning sample the rest of the day.
// `zeroAs` stands for an owner interval of 0 (a recording that assumes twelve
// hours); 0 keeps the interval as it is.
double milkingInterval(double ownerInterval, Milking sampled, double zeroAs = 0);

// A row of a correction-factor table: its lower bound in hours and its values.
struct FactorRow
{
    double lower = 0;
    double upper = 0;
    double morningFactor = 0;       // milk: factor and covariance of a morning sample
    double morningCovariance = 0;
    double eveningFactor = 0;
    double eveningCovariance = 0;
    double fatFactor = 0;           // fat: the one factor
};

// The row with the greatest lower bound not above the interval (the upper
// bounds are not consulted, so the last row serves every longer interval);
// none when every lower bound is above it.
std::optional<FactorRow> lookupFactor(const QList<FactorRow> &rows, double interval);

// The 24-hour figures of a single-milking test day.
struct Estimate
{
    double fatCorrected = 0;    // fat per cent x fat factor
    double milk24 = 0;          // covariance x (days in milk - 158) + sampled milk x factor
    double fat24 = 0;           // kg
    double morning = 0;         // the milkings, the one not sampled filled so that
    double evening = 0;         //   morning + evening is the 24-hour milk
};
Estimate estimate24h(Milking sampled, double morning, double evening, double factor, double covariance,
                     double fatFactor, double fatPercent, int daysInMilk);

// The sampled milking a new test day proposes: the other one than the last
// test day of the current lactation before `date`; `found` false (and a
// morning proposed) when there is none.
struct MilkingGuess
{
    Milking milking = Milking::Morning;
    bool found = false;
};
MilkingGuess guessMilking(const QList<TestDay> &testDays, int currentNumber, qint32 date);

// ---- plausibility --------------------------------------------------------

// The figures a stored closed lactation is checked by.
struct StoredFigures
{
    double fatPercent = 0;
    double fatPercentStd = 0;
    double proteinPercent = 0;
    double proteinPercentStd = 0;
    int length = 0;
    int duration = 0;
    double milk = 0;
    double milkStd = 0;
};
// Fat below 6 %, protein below 5 %, and the whole milk above the 305-day milk
// exactly when the lactation is longer than its 305-day part.
bool hasStandardValues(const StoredFigures &figures);

} // namespace common::lactation
