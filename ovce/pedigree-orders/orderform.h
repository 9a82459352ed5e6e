#pragma once
// "Form PEDO_N" (UpdatePEDO_N): one pedigree certificate order. A new order
// takes the next number for 0 and refuses one that is taken; given the selling
// owner's code it is filled, after two questions, with every living sheep of
// his holding (orderitems.h), in the same transaction.

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerOrderFormProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
