#pragma once
// The windows that work on Svinje's four registers: the books given from the
// sows' owners, the closing per holding and per regional organisation (the
// first number recomputed on every accepted control, the closing on OK) and
// the deletion of a register's numbers for a book and period.

namespace ui { class ProcedureRegistry; }

namespace svinje {

// The regional organisation last chosen in the closing per organisation or
// in OdrediPeriodROO (0 until one is).
int regionalService();

// OdrediKnjigeRegistra, SetZakljuciReg, SetZakljuciRegROO, SetBrisiReg, OdrediPeriodROO.
void registerClosingWindows(ui::ProcedureRegistry &registry);

} // namespace svinje
