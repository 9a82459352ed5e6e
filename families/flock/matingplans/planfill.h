#pragma once
// The females of a new period, in the three ways its form offers: the
// candidates of the selection list (written into the list's work table, the
// marked ones written when the period is stored), every eligible female
// taken at once, and the females of an earlier period of the same male
// copied. Each writer takes the period's male, year, quarter and from-day
// from the period it is given.

#include "families/flock/matingplans/matingplanprofile.h"

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace data {
class Session;
}

namespace flock::matingplans {

// A period as the form holds it.
struct Period
{
    QString male;
    int year = 0;
    int quarter = 0;
    qint32 from = 0;
    qint32 to = 0;
    QString owner;
};

// A female's latest period (the greatest from-day): its male and from-day.
struct LatestPairing
{
    QString male;
    qint32 from = 0;
};
// A read that fails is left in `failed` (the first one kept; none found).
LatestPairing latestPairing(data::Session &session, const MatingPlanProfile &profile, const QString &female,
                            data::Result *failed = nullptr);

// The day of the female's latest birth kept under her owner code and tattoo;
// 0 when none (or when the read fails, left in `failed`).
qint32 latestBirth(data::Session &session, const MatingPlanProfile &profile, const QString &owner,
                   const QString &tattoo, data::Result *failed = nullptr);

// Whether her latest period starts in `period` with another male.
bool pairedElsewhere(const LatestPairing &latest, const Period &period);

// The selection list's rows: the owner's living females of the male's breed
// older than the breed's age limit on the from-day, without a kinship
// finding, not put to another male in the period by their latest pairing;
// each with that pairing and her latest birth, unmarked. Made afresh under
// the profile's selection table name; `found` is told each row's count. A
// read that fails ends the fill with its failure (a female whose pedigree,
// pairings or births were not read is never offered as if she had none).
data::Result fillSelection(data::Session &session, const MatingPlanProfile &profile, const Period &period,
                           const std::function<void(int found)> &found = {});

// The marked rows of the selection table (0 when the read fails, left in `failed`).
int markedCount(data::Session &session, const MatingPlanProfile &profile, data::Result *failed = nullptr);

// Every eligible female (the owner's living females of the male's breed at
// least `age` days old on the from-day) not in an overlapping period of any
// male; a female the keys refuse is passed over. The number written in `rows`.
data::Result takeAll(data::Session &session, const MatingPlanProfile &profile, const Period &period,
                     int *rows = nullptr);

// The marked rows of the selection table, in one statement.
data::Result writeMarked(data::Session &session, const MatingPlanProfile &profile, const Period &period);

// The living females of the male's period (year, quarter, from-day), copied
// to `period` with their notes.
data::Result copyPeriod(data::Session &session, const MatingPlanProfile &profile, const Period &period, int year,
                        int quarter, qint32 from);

} // namespace flock::matingplans
