#pragma once
// Svinje's animal registry, by the names the menu, the owners' list and the
// pig forms use: the register BrowseSvinje and its form UpdateSVINJE, one
// owner's pigs SvinjeVlasnika with UpdateSVINJEV, PripustiGrla, the
// clearing of the extract-supplement marks UkloniOznakuDopuneIzvoda and the
// culling reasons BrowseRazlozi_IZL / UpdateRIZL / IspisRazlogaIzlucenja.

#include <memory>

#include "platform/data/error.h"

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerRegistryProcedures(ui::ProcedureRegistry &registry);

// Every pig that is not culled (a pig without a status too) loses its mark
// for the next extract supplement; one statement.
data::Result clearSupplementMarks(data::Session &session);

// "RAZLOZI IZLUČENJA": every reason but "no reason" (0), by number, dated
// with the session's today and time.
std::unique_ptr<report::ViewReport> cullingReasonsPrint(data::Session &session);

} // namespace svinje
