#pragma once
// The milk-control plan of a regional organisation: per owner with cows in
// the herd (no heifers, not culled, owner active and keeping cattle, not the
// owner 999), the number of cows and the control day of the owner's place,
// in a work table; and its export for a spreadsheet: a header line, then per
// owner the serial number in four places, name, place and twelve pairs of the
// number of cows and the control date of each month of the plan's year.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace krave {

// The plan window has no year: the export's dates are of this one.
inline constexpr int kControlPlanYear = 2013;

const QString &controlPlanHeader();
// The control date of a month as dd/mm/yyyy: a day the month lacks gives its
// last day; day 0 (a place without a control day) an empty date.
QString controlPlanDate(int month, int day);
QString controlPlanLine(int serial, const QString &owner, const QString &place, int cows, int controlDay);

// Fills the plan's work table (its run-time name set) for `office`.
data::Result fillControlPlan(data::Session &session, int office);
// Writes the plan in the work table to `path` (replaced), by owner code.
data::Result writeControlPlan(data::Session &session, const QString &path,
                              const std::function<bool(qint64 written, qint64 total)> &progress = {},
                              bool *cancelled = nullptr);

} // namespace krave
