#pragma once
// Goveda's reviews and e-reports register their procedures by the names the
// menus call them by.

#include "common/herdcounts/herdcount.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

// Goveda's herd counts: their work tables and the calves they count.
common::herdcounts::HerdCountProfile herdCountProfile();

void registerReviewProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
