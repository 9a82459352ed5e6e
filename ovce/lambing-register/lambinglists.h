#pragma once
// The lists of the lambing register and what they start, over the family's
// birth and register windows (families/flock/calvings/flockbirthlists.h,
// families/flock/calvingregister/flockregister.h): the lambings of the
// organisation and of one dam, a ram's services, the ram pickers, the
// register's book entry with its period dialog, the duplicate lamb
// identifiers and the prints of a ram's services.

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerLambingLists(ui::ProcedureRegistry &registry);

} // namespace ovce
