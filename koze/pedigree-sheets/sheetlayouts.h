#pragma once
// The report definitions of Koze's pedigree certificates, in millimetres on
// A4: the buck's ("Matični list za jarca": SHEET, the offspring's heading and
// line OFFHEAD/OFF, CLOSING) and the doe's ("Matični list za kozu": SHEET,
// the kiddings LAMBHEAD/LAMB, the lactations PRODHEAD/PROD, CLOSING).

#include "platform/report/reportdefinition.h"

namespace koze {

report::ReportDefinition buckSheetDefinition(const QString &name);
report::ReportDefinition doeSheetDefinition(const QString &name);

} // namespace koze
