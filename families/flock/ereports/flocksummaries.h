#pragma once
// The per-owner summaries of a flock program's rows sent, made once: the
// productivity control counted ("#zzz_kpspec"), with its sums and averages
// over the breed chosen, and the culled animals counted ("#zzz_izlspec"), in
// the program's work table EISPEC, their procedures "Ispis_EI_KP_Spec",
// "Ispis_EI_KP_SpecDetaljan" and "IspisEI_Izlucen_Spec".

#include "families/flock/ereports/sentsummaries.h"

#include <QtCore/QString>

namespace data {
struct TableDef;
}
namespace ui {
class ProcedureRegistry;
}

namespace flock::ereports {

enum class FlockOwnerSummaryKind { Productivity, ProductivityDetailed, Culled };

class FlockOwnerSummaries
{
public:
    // Over the central tables of the productivity control and the culled
    // animals, the work table, the detailed summary's yield heading, the
    // picture of its period days and whether the culled animals' summary asks
    // for its output (OwnerSummary::asksOutput).
    FlockOwnerSummaries(const data::TableDef &productivity, const data::TableDef &culled, const data::TableDef &work,
                        const QString &yieldHeading, const QString &detailedDays = QStringLiteral("@D6."),
                        bool culledAsksOutput = true);

    const OwnerSummary &of(FlockOwnerSummaryKind kind) const;

private:
    OwnerSummary m_productivity, m_detailed, m_culled;
};

// Registers the three procedures, each running `summary(kind)` of its kind.
void registerFlockOwnerSummaries(ui::ProcedureRegistry &registry, const OwnerSummary &(*summary)(FlockOwnerSummaryKind));

} // namespace flock::ereports
