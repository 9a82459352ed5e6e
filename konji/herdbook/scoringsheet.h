#pragma once
// IspisOcenjivackogLista: the blank scoring sheet of the caller's current
// horse for the grading commission, the Cyrillic form redrawn with the
// horse's identity filled in and the grade, comment and measure boxes left
// for the hand; to the preview, which offers the printer and a PDF file.

#include "common/certificates/sheetreport.h"

namespace data {
class Result;
class Session;
}

namespace ui {
class ProcedureRegistry;
}

namespace rudiv {

report::ReportDefinition scoringSheetDefinition();
// The horse in the session's KONJI buffer read again with its owner; no band
// when the horse is not in the register, or when it cannot be read (then in `failure`).
common::SheetContent scoringSheetContent(data::Session &session, data::Result *failure = nullptr);

void registerScoringSheet(ui::ProcedureRegistry &registry);

} // namespace rudiv
