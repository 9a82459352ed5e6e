#pragma once
// "Form PEDO" (UpdatePEDO): one item of the order in the PEDO_N buffer. A new
// item's sheep, chosen by its identifier (or picked among its owner's sheep),
// fills the item from the register; the same sheep twice on an order is
// refused, and a new item takes the next number for 0.

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerItemFormProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
