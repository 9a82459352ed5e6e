#pragma once
// Svinje's animal registry, by the names the menu and the pig forms use:
// BrowseRazlozi_IZL / UpdateRIZL / IspisRazlogaIzlucenja.

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerRegistryProcedures(ui::ProcedureRegistry &registry);

// "RAZLOZI IZLUČENJA": every reason but "no reason" (0), by number, dated
// with the session's today and time.
std::unique_ptr<report::ViewReport> cullingReasonsPrint(data::Session &session);

} // namespace svinje
