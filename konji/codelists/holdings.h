#pragma once
// The horses' holdings: BrowseHIDovi / UpdateHIDOVI (an owner's holdings; a
// changed identifier written into his horses when asked) and UpisHIDova (the
// missing identifiers filled from the owners and the holdings they name
// added, per owner and identifier).

namespace ui { class ProcedureRegistry; }

namespace rudiv::Internal {

void registerHoldings(ui::ProcedureRegistry &registry);

} // namespace rudiv::Internal
