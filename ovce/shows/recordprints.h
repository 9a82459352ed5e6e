#pragma once
// The commission record prints: the record of the head in the session's
// `KZAPO_N_NS` buffer in Cyrillic, the usual one with its category totals and
// the commission's signature lines (`IspisZapisnikaO_NS`) or the one for
// autochthonous breeds with the three organisations' signature blocks, its
// items' holdings filled first (`IspisZapisnikaOA_NS`); and the year's heads
// (`SpisakSmotriO`) in the order chosen.

#include "platform/report/viewreport.h"

#include <memory>

namespace data { class Session; }

namespace ovce {

std::unique_ptr<report::ViewReport> commissionRecordPrint(data::Session &session, bool autochthonous);
// `byName`: by the owner's name, else by the owner's code.
std::unique_ptr<report::ViewReport> yearsRecordsPrint(data::Session &session, int year, bool byName);

} // namespace ovce
