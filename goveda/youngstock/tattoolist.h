#pragma once
// "SPISAK TELADI ZA TETOVIRANJE": the live female calves of the owner in the
// VLASNICI buffer (his place in the MESTA buffer) born in the program's
// period, from the owner's own calvings, in the order of the calving date.
// SpisakTetoviranja asks the period first (UnosPerioda).

#include "platform/report/viewreport.h"

#include <memory>

namespace ui { class ProcedureRegistry; }

namespace goveda {

std::unique_ptr<report::ViewReport> tattooListPrint(data::Session &session);

void registerTattooList(ui::ProcedureRegistry &registry);

} // namespace goveda
