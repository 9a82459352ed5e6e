#pragma once
// The locked periods: the organisation closes its lactations and its calving
// register up to a date (table ZPER, rows 1 "LAKTACIJE" and 2 "TELENJA"), and
// the forms of those records then refuse changes dated on or before it. The
// windows of the rows are the shell's (common/frame/lockedperiods.h).

#include <QtCore/QString>

namespace krave {

enum class LockedPeriod { Lactations = 1, CalvingRegister = 2 };

// The refusal a form shows when `day` lies on or before the lock date of
// `period` ("Registar telenja je zaključan do 31/12/26"); empty when the day
// is open or nothing is locked.
QString lockedPeriodRefusal(LockedPeriod period, qint32 day);

} // namespace krave
