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
//   d.filter = dueFilter(DueRule::CalvingSoon, windows, program.due, dictionary);
//   d.value(u"OSEM_OD"_s, [&] { return dueBounds(rule, windows, from, to, today).inseminatedFrom; });

#include "families/cattle/breeding/breedingroles.h"

#include "platform/data/error.h"

#include <QtCore/QString>

#include <limits>

namespace data { struct Dictionary; }

namespace cattle::breeding {

enum class DueRule { CalvingInPeriod, CalvingSoon, DryOff };

// The species' days, the program's (Krave's: 280; 255..330; 200..240; 100; the lactation test).
struct DueWindows
{
    int gestation = 0;          // days from the service to the expected birth
    int printedGestation = 0;   // the same on the print of the births due; 0: `gestation`
    int calvingFrom = 0;        // rule B: age of the service, both ends included
    int calvingTo = 0;
    int dryFrom = 0;            // rule C
    int dryTo = 0;
    int sinceCalving = 0;       // B and C: the last birth more than this many days ago
    bool lactationTest = false; // C: not a heifer, and the parity differs from the last closed lactation
};

// What the due lists and prints know of a program's tables: each by its
// dictionary label, each column by the role it plays. Nothing is filled by
// default; each program fills them from its dictionary (Krave's: the
// inseminations Osemen, GRLA keyed on IDG, VLASNICI, MESTA). An optional
// column left empty is one the program does not keep: its test, list column
// or query field is left out. The tables, the columns that join them and the
// service's day and finding are needed (missingDueRole()).
struct DueTables
{
    // The services (inseminations, matings): one row of the lists each.
    struct Services
    {
        QString table = {};
        QString animal = {};
        QString day = {};
        QString finding = {};
        QString byAnimal = {};     // the keys of the lists' two tabs
        QString byDay = {};
    } services = {};
    struct Animals
    {
        QString table = {};
        QString identifier = {};
        QString owner = {};
        QString name = {};
        QString breed = {};
        QString sire = {};
        QString place = {};
        QString status = {};
        QString culledStatus = {};   // the status of a culled animal, left out of the lists
        QString lastBirth = {};      // the day of the last birth, 0 without one
        QString parity = {};
        QString firstBirthMark = {};      // the dry-off test: not 0 for a female that never gave birth
        QString lastClosedLactation = {}; // and the parity of the last closed lactation
    } animals = {};
    cattle::breeding::OwnerRoles owners = {};      // the owners' name; their place
    cattle::breeding::PlaceRoles places = {};
};

// The first needed role the program left empty, as an error naming it
// ("DueTables.services.day ?"); ok when all are filled.
data::Result missingDueRole(const DueTables &tables);

struct DueBounds
{
    qint32 inseminatedFrom = 0;   // OSEM_OD
    qint32 inseminatedTo = 0;     // OSEM_DO
    qint32 calvedBefore = std::numeric_limits<qint32>::max();   // TELENJE_DO: the last calving before this day
};

DueBounds dueBounds(DueRule rule, const DueWindows &windows, qint32 periodFrom, qint32 periodTo, qint32 today);

// The rule's filter text over the named values above, the columns by their
// roles under the prefixes `dictionary` gives the tables.
QString dueFilter(DueRule rule, const DueWindows &windows, const DueTables &tables, const data::Dictionary &dictionary);

// The expected calving day of an insemination.
inline qint32 expectedCalving(qint32 inseminationDay, const DueWindows &windows)
{
    return inseminationDay + windows.gestation;
}

// The expected calving day of an insemination as the print of the births due gives it.
inline qint32 printedCalving(qint32 inseminationDay, const DueWindows &windows)
{
    return inseminationDay + (windows.printedGestation > 0 ? windows.printedGestation : windows.gestation);
}

} // namespace cattle::breeding
