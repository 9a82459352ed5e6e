#pragma once
// PreuzmiStariProgram: the goats' data taken over from the previous program
// generation's files (common/admin's old-file migration over Koze's 21
// record layouts), then the identifiers repaired and the owners without goats
// that the run copied removed.

#include "common/admin/migration.h"

#include <QtCore/QList>

namespace ui {
class ProcedureRegistry;
}

namespace koze {

// The old files in the order they are read, each with the layout of its record.
QList<const common::OldFileLayout *> oldFileLayouts();
// The folder the shared code lists lie in, from the goats' folder: the text up
// to its first "OVCE" (case ignored) with "grla" after it ("D:\Dravena\Ovce"
// gives "D:\Dravena\grla"); a folder without "OVCE" keeps them beside it, in
// "grla".
QString codeListFolder(const QString &folder);

common::OldFileMigration oldFileMigration();
void registerMigrationProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
