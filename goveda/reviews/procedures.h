#pragma once
// Goveda's reviews and e-reports register their procedures by the names the
// menus call them by.

#include "common/herdcounts/herdcount.h"
#include "common/reproductionreviews/quarterlylists.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

// Goveda's herd counts: their work tables and the calves they count.
common::herdcounts::HerdCountProfile herdCountProfile();

// Goveda's quarterly lists: day numbers end in "CL", the natural matings are
// listed too, and the rows are numbered before the print and the send.
common::reviews::QuarterlyListProfile quarterlyListProfile();

void registerReviewProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
