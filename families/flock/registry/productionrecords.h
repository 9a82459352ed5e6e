#pragma once
// An animal's production records: the program's code list of its production
// table (its columns and words), ranged on the animal in the caller's animal
// buffer by the profile's fields; a new row is that animal's.

#include "platform/ui/form/codelist.h"

namespace flock {

struct FlockProfile;

// Ranges `spec` on the caller's animal and registers it (on the caller's
// session, no picker); `adjust` finishes the list's declaration (its column groups).
void registerProductionRecords(ui::ProcedureRegistry &registry, const FlockProfile &profile, ui::CodeListSpec spec,
                               std::function<void(ui::ListDeclaration &)> adjust = {});

} // namespace flock
