#pragma once
// Rudiv's code lists, by the names the menu and the other windows use:
// BrowseRase / UpdateRase, BrowseRaseGOO, BrowseSluzbe / UpdateSluzbe,
// BrowseROO, BrowseMesta / UpdateMesta / IspisMesta, SelectMESTA,
// BrowseTrezor / UpdateTrezor / IspisTrezor, BrowseUgovori / UpdateUgovori,
// BrowseAsist / UpdateAsist / IspisAsist, BrowseRIZL / UpdateRIZL / IspisRIZL
// BrowseMetode / UpdateMETODE, and the holdings BrowseHIDovi / UpdateHIDOVI
// with the fill UpisHIDova (holdings.h).

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerCodeListProcedures(ui::ProcedureRegistry &registry);

// The culling reasons' print IspisRIZL, ready to run on `session`.
std::unique_ptr<report::ViewReport> reasonsPrint(data::Session &session);

} // namespace rudiv
