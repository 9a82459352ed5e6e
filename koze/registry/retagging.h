#pragma once
// Koze's tattoo and identifier changes (families/flock/registry/flockretagging.h):
// the goat list they are chosen from (PromenaTetovira), the tattoo change
// (MenjajTetovir), the identifier change (MenjajID) with the goat's
// catalogue of references, and the re-tag log (BrowseRemark) with the
// repeated change of a logged row and its print (IspisRemarkiraniGrla).

namespace common {
struct AnimalProfile;
}
namespace flock {
struct FlockRetagging;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

// The goat register as the identifier change sees it: every reference of a
// goat's identifier, each with the number a failure names.
const common::AnimalProfile &goatIdProfile();

void registerRetaggingProcedures(ui::ProcedureRegistry &registry);
// The changes as the family's re-tagging runs them; its log's rows of a
// period print in the order named (one of "1)PO DATUMU", "2)PO NOVOM ID",
// "3)PO STAROM ID") by flock::flockRetagLogPrint.
const flock::FlockRetagging &goatRetagging();

} // namespace koze
