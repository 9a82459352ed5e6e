#pragma once
// The litters of one boar (the pig in the session's SVINJE buffer) in a
// period that starts, by default, at his birth: OdrediPeriodRodj, the list
// BrowsePrasenjaNer with its totals, and its print IspisPrasenjaNer.

#include <QtCore/QtGlobal>

namespace ui { class ProcedureRegistry; }

namespace svinje {

// The start of the boar's period, kept for the whole program apart from the
// program's period (whose end it shares).
qint32 boarPeriodStart();

void registerBoarLitters(ui::ProcedureRegistry &registry);

} // namespace svinje
