#pragma once
// Ovce's culled sheep of a period (SpisakIzlucenih) and the yearlings'
// tattoos put right from the lambing register (SetUpisiTetovir,
// KorekcijaTetovirBrojeva).

#include <QtCore/QString>

#include <memory>

namespace common::flock {
struct CulledFlockDeclaration;
}
namespace data {
class Session;
}
namespace report {
class ViewReport;
}
namespace ui {
class ProcedureRegistry;
}

namespace ovce {

const common::flock::CulledFlockDeclaration &culledSheep();

// IspisIzlucenih over the session's culled list, narrowed by the list's `query`.
std::unique_ptr<report::ViewReport> culledSheepPrint(data::Session &session, const QString &query);
void registerCulledPrint(ui::ProcedureRegistry &registry);

void registerCulledProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
