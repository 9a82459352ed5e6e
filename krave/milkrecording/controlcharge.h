#pragma once
// The owner's charge for a milk control: one debit entry per control date in
// the owner's control order ("<owner>-K", made at the first charge and dated
// 1 January of the control's year), and the owner's cows in the herd that
// have no sample paired on a control date.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>
#include <optional>

namespace data { class Session; }

namespace krave {

struct ControlCharge
{
    QString owner;            // owner code
    QString ownerName;        // the order's description when it is made
    qint32 date = 0;          // the control date
    QString description;      // up to 30 characters
    double amount = 0;        // 0: the date's charge is only removed
};

// "0123" gives "0123-K".
QString controlOrderNumber(const QString &owner);
// "Zaduženje 3/2024" for a control in March 2024.
QString defaultChargeText(qint32 date);
// The charge stored for the owner and date, its description and amount, in
// `charge` (none: empty); a read that failed is the result.
data::Result storedCharge(data::Session &session, const QString &owner, qint32 date,
                          std::optional<std::pair<QString, double>> *charge);

// Writes the charge in one transaction: the order when it is missing, the
// removal of that date's earlier charge, and the new entry unless the amount
// is 0. A failure leaves everything as it was (the earlier charge too). The
// entry's posting number is the clock's day (5 digits), time in hundredths
// (7 digits) and the order number.
data::Result writeControlCharge(data::Session &session, const ControlCharge &charge);

// Fills the check's work table (opened under its run-time name) with the
// owner's cows in the herd (neither culled nor heifers) that have no sample
// paired on `date`; `cows` gets how many cows were looked at, `left` how many
// of them are still without a sample; `shown` is told both counts each time
// they change (once the cows are in, once their samples are out).
data::Result fillCowsWithoutSample(data::Session &session, const QString &owner, qint32 date, int *cows = nullptr,
                                   int *left = nullptr, const std::function<void(int cows, int left)> &shown = {});

} // namespace krave
