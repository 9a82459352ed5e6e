#pragma once
// Ovce's tattoo and identifier changes (families/flock/registry/flockretagging.h):
// the sheep list they are chosen from (PromenaTetovira), the tattoo change
// (MenjajTetovir), the identifier change (MenjajID) with the sheep's
// catalogue of references, and the re-tag log (BrowseRemark) with the
// repeated change of a logged row.

namespace common {
struct AnimalProfile;
}
namespace ui {
class ProcedureRegistry;
}

namespace ovce {

// The sheep register as the identifier change sees it: every reference of a
// sheep's identifier, each with the number a failure names.
const common::AnimalProfile &sheepIdProfile();

void registerRetaggingProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
