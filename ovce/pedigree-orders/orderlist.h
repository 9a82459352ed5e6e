#pragma once
// "IZRADA PEDIGREA - OVCE" (PedigreNaloziO): the pedigree certificate orders,
// with the buttons to their items, the request print, the hand-over of the
// order's sheep and the request as the central database holds it.

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerOrderListProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
