#pragma once
// ZapisnikV: the commission record sheet of the owner in the session's
// owners' buffer, its flock's summary over the drawn summary form.

#include "platform/report/viewreport.h"

#include <memory>

namespace data { class Session; }

namespace ovce {

std::unique_ptr<report::ViewReport> flockSheetPrint(data::Session &session);

} // namespace ovce
