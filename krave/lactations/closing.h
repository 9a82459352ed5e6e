#pragma once
// The closing of one lactation when one of its test days was saved or
// deleted: the lock date, the reopening of a closed lactation by an open test
// day, the crediting of the daily closing's rule and the closed row written.

#include "platform/data/error.h"

#include <QtCore/QString>

namespace data { class Session; }

namespace krave {

struct GRLA;
struct Promene;

enum class ClosingOutcome {
    Locked,         // the test day lies in the locked period: nothing changed
    Reopened,       // an open test day removed the lactation's closed row
    Closed,         // the closed row was written (added or refreshed)
    NotAdded,       // the new closed row could not be added
    NothingToClose, // the lactation has no closing test day
    NoCalving,      // the lactation's calving is missing: left unclosed
    Failed,         // the test days could not be read, or the closed row not removed
};

struct ClosingResult
{
    ClosingOutcome outcome = ClosingOutcome::NothingToClose;
    bool added = false;
    data::Result result;
    // What went wrong when the closing failed (NotAdded, Failed), in Serbian;
    // the caller tells it with what the user is to do (failureMessage()).
    QString failure;
    bool failed() const { return outcome == ClosingOutcome::NotAdded || outcome == ClosingOutcome::Failed; }
};

// The message of a failed closing: what went wrong, `whatToDo`, then the
// engine's words on a line of their own.
QString failureMessage(const ClosingResult &result, const QString &whatToDo);

// Closes the lactation of `testDay` (the row just saved, or just deleted when
// `deleted`) of the cow `cow`, showing the closing's messages; a failure is
// not shown but handed back, for the caller to tell and to undo its save. Runs inside the
// caller's transaction; it changes only the closed-lactations table. A deleted
// lactation's last closing test day takes its closed row with it.
ClosingResult closeLactation(data::Session &session, const Promene &testDay, const GRLA &cow, bool deleted = false);

} // namespace krave
