#pragma once

namespace common { struct AnimalFromBirthRules; }
namespace ui { class ProcedureRegistry; }

namespace krave {

// The transfer's rules of the owner's list (a live or culled calf becomes a
// cow "Ž") and of the dam's list (a culled calf becomes "I").
common::AnimalFromBirthRules ownerTransferRules();
common::AnimalFromBirthRules damTransferRules();

// BrowsePodmladV, VidiJunicePodmladak, BrowseProizvodnja, BrowsePodmladG (the
// young-stock lists), UpdatePodmladV, UpdatePodmladK, UpdatePodmladG (the
// form's variants), IzborKnjigePod (the book picker of the calf review), the
// prints IspisPodmlatkaV and IspisProizIns, and IspisProizvodnje and
// IspisPodmlatkaG, which are not built and say so.
void registerYoungStockProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
