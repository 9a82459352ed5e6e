#pragma once
// The prints of the central registry's shows: the offices of a year
// (`IspisSmotreROO`), the owners of an office's show (`IspisSmotreVLA`) and
// the show rows of an office or of one owner, grouped by owner
// (`IspisSmotraGrlaROO`, `IspisSmotraGrlaVLA`). Each reads the summary or
// owner row in the session's buffers; the rows' print takes the list's query.

#include "platform/report/viewreport.h"

#include <memory>

namespace data { class Session; }

namespace ovce {

std::unique_ptr<report::ViewReport> officeSummaryPrint(data::Session &session);
std::unique_ptr<report::ViewReport> ownerSummaryPrint(data::Session &session);
// `oneOwner`: the rows of the owner in the SMOTRAVLA buffer, else of the office in SMOTRAROO's.
std::unique_ptr<report::ViewReport> showRowsPrint(data::Session &session, bool oneOwner);

} // namespace ovce
