#pragma once
// File / "Uvid za ROO i GOO u matične listove" (`DozvoliUvid`): whether the
// regional and the main breeding organisation may look into the organisation's
// record sheets of cattle, the byte DOZVOLI_G of its row in the central list of
// organisations (OOOSIFRE, found by the registration number of the settings).
// OK writes the box's state (also when unchanged) and tells it; without the
// central row or database the write fails, is told, and nothing changes.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerViewPermission(ui::ProcedureRegistry &registry);

} // namespace goveda
