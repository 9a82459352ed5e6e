#pragma once
// The litters of one boar (the pig in the session's SVINJE buffer) in a
// period that starts, by default, at his birth: OdrediPeriodRodj, the list
// BrowsePrasenjaNer with its totals, and its print IspisPrasenjaNer; and the
// record of his natural matings of a period, IspisEvidencijePP, asked with
// OdrediPeriodX (the period and the report date).

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The start of the boar's period, kept for the whole program apart from the
// program's period (whose end it shares).
qint32 boarPeriodStart();

// "EVIDENCIJA O PRIRODNOM PARENJU PLOTKINJA" of the boar in SVINJE, his owner in VLASNICI.
std::unique_ptr<report::ViewReport> naturalMatingsPrint(data::Session &session, qint32 from, qint32 to);

void registerBoarLitters(ui::ProcedureRegistry &registry);

} // namespace svinje
