#pragma once
// The two runs of many pedigree sheets, Ovce2PDF over the flock of the owner
// in the session's VLASNICI buffer and OvceSve2PDF over the whole register:
// the small ruminants' run windows (families/flock/certificates/flocksheetruns.h)
// over Ovce's tables.

#include "families/flock/certificates/flocksheetruns.h"

#include "ovce/dictionary/ovcetables.h"

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

using SheetRunTables = OvceTables;

using SheetRun = flock::FlockSheetRun;

class SheetRunWindow : public flock::FlockSheetRunWindow<SheetRunTables>
{
public:
    SheetRunWindow(SheetRun run, data::Session &session, const QString &query, QWidget *parent = nullptr,
                   Writer writer = {});
};

void registerSheetRuns(ui::ProcedureRegistry &registry);

} // namespace ovce
