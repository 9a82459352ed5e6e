#pragma once
// All litters of a period: SvaPrasenja with its count, its print
// IspisSvihPrasenja and its export Prasenja2txt to the file named in
// IzaberiDatoteku; SpisakNerastova, a list not written yet.

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace svinje {

// The export file chosen last in IzaberiDatoteku, for every window of the program.
QString exportFileName();
void setExportFileName(const QString &name);

// The list of all litters of the program's period (or those not weaned yet).
ui::ListDeclaration allLittersList(bool unweanedOnly);

void registerAllLitters(ui::ProcedureRegistry &registry);

} // namespace svinje
