#pragma once
// The rows of "LAKTACIJE U TOKU" and its totals, apart from the window.

#include "platform/data/error.h"

namespace data { class Session; }

namespace krave {

// Fills the session's work table of lactations in progress ("#tmp_lakt_ut")
// as of `today`.
data::Result fillLactationsInProgress(data::Session &session, qint32 today);

struct InProgressTotals
{
    qint64 rows = 0;
    qint64 days = 0;
    qint64 average = 0;   // days / rows truncated; 0 for no rows
};
InProgressTotals inProgressTotals(qint64 rows, qint64 days);

} // namespace krave
