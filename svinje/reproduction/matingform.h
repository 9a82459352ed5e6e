#pragma once
// The mating form in its two variants: UpdatePripustK, a mating of the
// sow in the session's SVINJE buffer (the boar entered), and UpdatePripustN,
// a mating of the boar there (the sow entered, picked from BrowseKrmace).
// Both warn on a gilt's age, an unweaned sow and related animals, and write
// the mating row alone; its register fields are only shown.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerMatingForms(ui::ProcedureRegistry &registry);

} // namespace svinje
