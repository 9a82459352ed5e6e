#pragma once
// A sheep's wool and milk production records: the list "PROIZVODNJA VUNE I
// MLEKA" of the sheep in the Ovce buffer, by year and shearing date, and its
// form.

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerProductionRecords(ui::ProcedureRegistry &registry);

} // namespace ovce
