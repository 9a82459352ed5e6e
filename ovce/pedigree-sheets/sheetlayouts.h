#pragma once
// The report definitions of Ovce's pedigree sheets, in millimetres on A4.
// The ewe's sheet has three heads: the first layout's (the preview and the
// printer), the same moved a little for its PDF file, and the second
// layout's; the ram's sheet has one. Each names its bands: SHEET (the first
// page), then the lambings' or the offspring's heading and line, the
// production's heading and line, and the closing band.

#include "platform/report/reportdefinition.h"

namespace ovce {

enum class EweHead { First, FirstPdf, Second };

report::ReportDefinition eweSheetDefinition(const QString &name, EweHead head);
report::ReportDefinition ramSheetDefinition(const QString &name);

} // namespace ovce
