#pragma once
// What the milk-recording procedures share inside this part: the
// registration of each group and the values of the settings they read.

#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/ui/list/listdeclaration.h"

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

// The per-owner work table's insert, its 26 columns in order, followed by the
// caller's SELECT of their values.
QString perOwnerInsert();

// A per-owner work table's list with each owner and the owner's place joined.
struct PerOwnerTables
{
    ui::ViewTable<VLASNICI> owner;
    ui::ViewTable<MESTA> place;
};
PerOwnerTables joinOwnerAndPlace(ui::ListDeclaration &d, ui::ViewTable<QSpisak> rows);

// NAZIVFIRME, without trailing blanks.
QString recordingFirm();

} // namespace krave::Internal
