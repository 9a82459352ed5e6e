#pragma once
// The main organisation's registry of animals, read only: BrowseBikovi_GOO
// (the males), BrowseGrla_GOO (the females) and the form UpdateGRLA_GOO.

namespace ui { class ProcedureRegistry; }

namespace krave::herdbook {

void registerRegistryViews(ui::ProcedureRegistry &registry);

} // namespace krave::herdbook
