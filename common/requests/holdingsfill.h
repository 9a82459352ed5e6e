#pragma once
// The holding of the lines that have none: every line of a request whose
// holding number is empty takes the number, address and place of its
// animal's holding (matched by the holding number alone; of several owners'
// rows of one number, the first owner's).

#include "requestlines.h"

namespace common::requests {

// `holdings` is the label of the holdings' table, whose columns the profile names.
StepResult fillMissingHoldings(data::Session &session, const RequestProfile &profile, qint32 number,
                               const QString &holdings);

} // namespace common::requests
