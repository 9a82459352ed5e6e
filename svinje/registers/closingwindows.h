#pragma once
// The windows that work on Svinje's four registers: the books given from the
// sows' owners, the closing per holding and per regional organisation (the
// first number recomputed on every accepted control, the closing on OK) and
// the deletion of a register's numbers for a book and period.

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace svinje {

// The regional organisation last chosen in the closing per organisation or
// in OdrediPeriodROO (0 until one is).
int regionalService();

// What a closing that ran says: how many records it numbered and from which
// number, or that it found none to number and where to look.
QString closingSummary(int numbered, qint32 firstNumber);

// OdrediKnjigeRegistra, SetZakljuciReg, SetZakljuciRegROO, SetBrisiReg, OdrediPeriodROO.
void registerClosingWindows(ui::ProcedureRegistry &registry);

} // namespace svinje
