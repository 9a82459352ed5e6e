#pragma once
// Which inseminations the reviews of cows due to calve and due to dry off
// list, as a filter text over a view of the inseminations joined with their
// animals. One row is one insemination: a cow inseminated twice in a window
// is listed twice.
//
//   rule A (CalvingInPeriod): the insemination plus the gestation falls in
//          the period, both ends included;
//   rule B (CalvingSoon):     the insemination is `calvingFrom`..`calvingTo`
//          days old today and the last calving more than `sinceCalving` ago;
//   rule C (DryOff):          `dryFrom`..`dryTo` days old, the last calving as
//          in B and, with the lactation test, a cow (not a heifer) whose
//          current lactation is not closed.
// A and B leave out the findings beginning with "-" and "NEG", C only those
// beginning with "-"; an empty finding passes; culled animals never do. An
// animal without a calving (day 0) passes the calving test.
//
// The day tests are one range on the insemination date and one bound on the
// last calving, read from three named values (OSEM_OD, OSEM_DO, TELENJE_DO)
// that dueBounds() computes: so the tabs of one list change the bounds, not
// the filter, and the engine reads the insemination dates by range.
//
//   d.filter = dueFilter(DueRule::CalvingSoon, windows);
//   d.value(u"OSEM_OD"_s, [&] { return dueBounds(rule, windows, from, to, today).inseminatedFrom; });

#include <QtCore/QString>

#include <limits>

namespace common::breeding {

enum class DueRule { CalvingInPeriod, CalvingSoon, DryOff };

struct DueWindows
{
    int gestation = 280;       // days from the insemination to the expected calving
    int calvingFrom = 255;     // rule B: age of the insemination, both ends included
    int calvingTo = 330;
    int dryFrom = 200;         // rule C
    int dryTo = 240;
    int sinceCalving = 100;    // B and C: the last calving more than this many days ago
    bool lactationTest = true; // C: not a heifer, and the parity differs from the last closed lactation
};

// The prefixes of the inseminations and the animals in the view.
struct DuePrefixes
{
    QString inseminations = QStringLiteral("OSE");
    QString animals = QStringLiteral("GRL");
};

struct DueBounds
{
    qint32 inseminatedFrom = 0;   // OSEM_OD
    qint32 inseminatedTo = 0;     // OSEM_DO
    qint32 calvedBefore = std::numeric_limits<qint32>::max();   // TELENJE_DO: the last calving before this day
};

DueBounds dueBounds(DueRule rule, const DueWindows &windows, qint32 periodFrom, qint32 periodTo, qint32 today);

// The rule's filter text over the named values above.
QString dueFilter(DueRule rule, const DueWindows &windows, const DuePrefixes &prefixes = {});

// The expected calving day of an insemination.
inline qint32 expectedCalving(qint32 inseminationDay, const DueWindows &windows)
{
    return inseminationDay + windows.gestation;
}

} // namespace common::breeding
