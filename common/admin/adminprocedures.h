#pragma once
// Registers the administrative procedures every program shares: PromenaLozinke
// (the password of the database login). The schema conversion and the
// migration from the old program's files are entries a program registers
// under its own names; both take what they run from the program's profile
// (its schema steps, its old-file layouts).

#include "platform/ui/procedure.h"

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace common {

struct OldFileMigration;

// What a program's own windows of these procedures show differently.
struct AdminWindows
{
    // The caption of the password window's OK button; empty: the OK icon alone, with its tip.
    QString passwordOk;
};

void registerAdminProcedures(ui::ProcedureRegistry &registry, const AdminWindows &windows = {});

// The schema upgrade steps applied and pending; runs them (administrators only).
ui::ResponseCode schemaConversion(const ui::ProcedureCall &call);
// Takes the old program's files over into a new organisation database (administrators only).
ui::ResponseCode oldDataMigration(const ui::ProcedureCall &call);
// The same over a declaration the program hands over itself.
ui::ResponseCode oldDataMigrationOf(const ui::ProcedureCall &call, const OldFileMigration &declaration);

} // namespace common
