#pragma once
// The plans of one quarter made from the births: every birth whose service
// day lies in the quarter puts its dam to its sire for the quarter's first
// day. The rows made are marked "#" (the females' note, the periods'
// description), so that a later run for the quarter replaces them while the
// rows entered by hand stay. And the owner's females without a period in a
// year or quarter, built into a work table.

#include "families/flock/matingplans/matingplanprofile.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data {
class Session;
}

namespace flock::matingplans {

// How a creation ended: empty `failure` when it was committed, else the
// failed step's error code, mark and the engine's words ("<code> #<step>
// <words>"; step 0 when the work table or the transaction failed), nothing
// kept.
struct CreationOutcome
{
    QString failure;
    bool ok() const { return failure.isEmpty(); }
};

// Runs the creation's steps in one transaction (the lock waited for at most
// the profile's time). `beforeStep` runs before the transaction and before
// each statement (the progress); a test may fail a step by its number with
// `failStep`.
CreationOutcome createFromBirths(data::Session &session, const MatingPlanProfile &profile, int year, int quarter,
                                 const std::function<void()> &beforeStep = {}, int failStep = 0);

// The calls of `beforeStep` a creation makes when it runs through: the
// progress's size.
int creationSteps(const MatingPlanProfile &profile);

// Fills the work table (under the profile's unplanned table name, made
// afresh) with the owner's living females that have no period under that
// owner code in the year (quarter 0) or in the quarter of it, in three marked
// statements; the failures, each its statement's mark and the engine's
// words ("#A <words>"), in order.
QStringList fillUnplanned(data::Session &session, const MatingPlanProfile &profile, const QString &owner, int year,
                          int quarter, const std::function<void()> &beforeStep = {});

} // namespace flock::matingplans
