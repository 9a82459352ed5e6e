#pragma once
// File / "Uvid za ROO i GOO u matične listove" (`DozvoliUvid`): whether the
// regional and the main breeding organisation may look into the organisation's
// sheep record sheets, the byte DOZVOLI_O of its row in the central list of
// organisations (OOOSIFRE, found by the registration number of settings row 1).
// A ticked box stores 1. Without the central row or database the write fails,
// is told, and nothing changes.

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerViewPermission(ui::ProcedureRegistry &registry);

} // namespace ovce
