#pragma once
// OdrediPeriodXML: the period of a register's XML file and whether only the
// records already numbered go into it. OK and Cancel both keep what was
// typed; only OK answers completed, and the file is written only then.

namespace ui { class ProcedureRegistry; }

namespace svinje {

// Only the numbered records (the dialog's check box, as last left).
bool onlyNumberedRecords();
void setOnlyNumberedRecords(bool only);

void registerXmlPeriodDialog(ui::ProcedureRegistry &registry);

} // namespace svinje
