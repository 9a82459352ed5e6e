#pragma once
// What the milk-recording procedures share inside this part: the
// registration of each group and the values of the settings they read.

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace krave::Internal {

void registerWorkLists(ui::ProcedureRegistry &registry);
void registerHeiferSheets(ui::ProcedureRegistry &registry);
void registerControlPlan(ui::ProcedureRegistry &registry);
void registerFarmFiles(ui::ProcedureRegistry &registry);
void registerSamplingLists(ui::ProcedureRegistry &registry);
void registerControlCharges(ui::ProcedureRegistry &registry);
void registerOwnerSamples(ui::ProcedureRegistry &registry);
void registerOwnerAnimals(ui::ProcedureRegistry &registry);

// NAZIVFIRME, without trailing blanks.
QString recordingFirm();

} // namespace krave::Internal
