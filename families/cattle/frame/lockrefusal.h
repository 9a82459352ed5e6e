#pragma once
// What the forms of locked records refuse: the organisation closes its
// lactations (locked-period row 1) and its calving register (row 2) up to a
// date, and a record dated on or before it may not be entered or changed.
// The lock dates are the application state's, under the names the program's
// profile gives its rows (a row without a name locks nothing).

#include <QtCore/QString>

namespace cattle {

inline constexpr int kLactationsLockRow = 1;
inline constexpr int kCalvingRegisterLockRow = 2;

// The refusal a form shows when `day` lies on or before the lock date of row
// `row` ("Registar telenja je zaključan do 31/12/26"); empty when the day is
// open or nothing is locked.
QString lockedPeriodRefusal(int row, qint32 day);

} // namespace cattle
