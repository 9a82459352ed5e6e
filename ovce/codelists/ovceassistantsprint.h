#pragma once
// IspisAsist, the print of the assistants list's "&ISPIS": "Asistenti",
// every assistant by code with the name, "Page" and the page number below.

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace ovce {

std::unique_ptr<report::ViewReport> assistantsPrint(data::Session &session);

} // namespace ovce
