#pragma once
// The register of a program that keeps no register books: the births of one
// breed and period are numbered ("closed") from a number the user types, the
// numbers of a breed and period are taken out again, and the numbers are
// carried into the newborns' animal records. Tattoo numbers of such a
// register come in the formats of `FlockTattooFormat`.
//
//   flock::birthregister::BreedRegister r{profile, roles};
//   qint32 shown = 0;
//   shownMaximum(session, r, breed, from, &shown);        // the guide beside the typed start
//   BreedClosing c = closeBreedRegister(session, r, {breed, from, to}, typedStart);
//
// A birth whose remark begins with one of the roles' excluded marks (Ovce's
// "X", a lamb of another organisation) is never numbered, cleared, counted
// or tattooed. Every run here is one transaction that keeps the other runs
// on the births waiting, so two workstations never give one number twice
// and a failure leaves every row as it was.

#include "common/birthregister/birthregister.h"

namespace flock::birthregister {

// What such a register reads of the births beside `RegisterTables::births`
// (rowId, birthDay, owner, damTattoo, registerYear, registerNumber, tattoo,
// newborn).
struct BreedRoles
{
    QString breed = QString();
    // The owner a date's rows are numbered by first; empty: births.owner.
    QString orderOwner = QString();
    QString remark = QString();                  // empty: none kept, nothing excluded
    QStringList excludedMarks = QStringList();   // a remark's beginnings that keep a row out
    // The remark's beginnings that still get a tattoo (every other non-empty
    // remark keeps the row untattooed).
    QStringList tattooedMarks = QStringList();
    // The animals' column that is 1 on an animal entered from its birth row
    // (a yearling), the only ones whose tattoos the register puts right.
    QString enteredFromBirth = QString();
};

struct BreedRegister
{
    common::birthregister::RegisterProfile profile;
    BreedRoles roles;
};

struct BreedPeriod
{
    QString breed = QString();
    qint32 from = 0;
    qint32 to = 0;
};

// The highest number given in the register year of `from` to a row of the
// breed, whatever its day (0 without one); a failure is marked "#A ".
data::Result shownMaximum(data::Session &session, const BreedRegister &r, const QString &breed, qint32 from,
                          qint32 *maximum);
// The highest number given in the register years the period touches: the
// number the closing of that period checks its typed start against, so the
// window shows what OK enforces (a period that runs into the next register
// year counts that year's numbers too).
data::Result shownMaximum(data::Session &session, const BreedRegister &r, const BreedPeriod &period,
                          qint32 *maximum);

// The refusal of a start below the highest number given: which register
// years hold that number and what to type; a period that spans two register
// years is told with the days where each of its parts begins and ends, so
// that each can be closed on its own.
QString startBelowMaximumText(const BreedRegister &r, const BreedPeriod &period, qint32 lastNumber, qint32 maximum);

struct BreedClosing
{
    data::Result result;        // the failure, its text starting with "#Z " (or "#A " for the maximum)
    bool belowMaximum = false;  // refused: the typed start would give a number given already
    qint32 maximum = 0;         // the highest number as the closing found it
    int numbered = 0;
    qint32 firstNumber = 0;     // 0: none given
    bool ok() const { return result.ok() && !belowMaximum; }
};

// Numbers the unnumbered rows of the breed and period, by date, then the
// order owner, the dam's tattoo and the row key, from `lastNumber` + 1, in
// one statement. Rows already numbered keep their numbers. A start whose
// numbers the register years of the period hold already (a later part of a
// year closed first), or below the highest number of a row dated before the
// period, is refused: a number is never given twice in a register year.
BreedClosing closeBreedRegister(data::Session &session, const BreedRegister &r, const BreedPeriod &period,
                                qint32 lastNumber);

// Sets the numbers of the breed and period back to 0 (mark "#Z ").
data::Result deleteBreedNumbers(data::Session &session, const BreedRegister &r, const BreedPeriod &period,
                                int *cleared = nullptr);

// Carries the register year and number of every numbered birth of the period
// into the newborn's animal record (mark "# "); only animals without a
// number unless `alsoNumbered`. Where several births name one newborn, its
// latest birth (then the highest row key) gives them.
data::Result copyBreedNumbersIntoAnimals(data::Session &session, const BreedRegister &r, qint32 from, qint32 to,
                                         bool alsoNumbered, int *copied = nullptr);

// The animals entered from their birth rows (roles.enteredFromBirth = 1)
// whose identifier a birth of the period names take that birth's tattoo
// (mark "# "); an animal that births of the period name with different
// tattoos keeps its own and is counted in `left`, an empty tattoo is never
// copied. One statement.
data::Result copyBreedTattoosIntoAnimals(data::Session &session, const BreedRegister &r, qint32 from, qint32 to,
                                         int *copied = nullptr, int *left = nullptr);

// A tattoo number's form: the number without leading zeros or in four or
// five digits, the register year's last two digits after or before it.
struct FlockTattooFormat
{
    bool leadingZeros = true;
    int digits = 5;             // 4 or 5; a number past 9999 takes five
    bool withYear = false;
    bool yearBefore = false;
};

// `number` as the format writes it for a birth on `day`.
QString flockTattooText(quint32 number, const FlockTattooFormat &format, qint32 day,
                        common::birthregister::YearStart start = {});

struct FlockTattooRequest
{
    BreedPeriod period = {};
    QString owner = QString();          // empty: every owner
    quint32 first = 1;
    FlockTattooFormat format = {};
    bool alsoNumbered = false;          // also rows that have a register number
    // Told before each young is written: the number it gets and its owner, for the run's window.
    std::function<void(quint32 number, const QString &owner)> shown = nullptr;
};

struct FlockTattooOutcome
{
    data::Result result;                // the failure ("#T "), nothing written then
    int given = 0;
    quint32 next = 1;                   // the next number after the run
    int digits = 5;                     // the digits the format ended with
};

// Gives the untattooed rows of the breed and period (in register order:
// date, register year, number, row key) consecutive tattoos from `first`;
// rows whose remark is not empty and begins with none of the tattooed marks
// are skipped. One transaction: a failed write is told and undoes the run.
FlockTattooOutcome assignFlockTattoos(data::Session &session, const BreedRegister &r,
                                      const FlockTattooRequest &request,
                                      const std::function<void(int done, int total)> &step = {});

struct FlockTattooClearing
{
    BreedPeriod period = {};            // an empty breed: every breed
    QString owner = QString();          // empty: every owner
    QString firstTattoo = QString();
    QString lastTattoo = QStringLiteral("999999999999");
};

// Empties the tattoos from first to last (as text) of the unnumbered rows of
// the period; mark "#TA " with an owner, "#TB " without.
data::Result clearFlockTattoos(data::Session &session, const BreedRegister &r, const FlockTattooClearing &request,
                               int *cleared = nullptr);

} // namespace flock::birthregister
