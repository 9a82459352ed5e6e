#pragma once
// The items of the order in the PEDO_N buffer (StavkePedigreaO): the sold
// sheep with their owners, counted into the order's number of animals, the
// request print and the sheets, and two hidden batches: "OBRIŠI SVE"
// (Ctrl+D) and "BREMENITOST" (Ctrl+B).

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerItemListProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
