#pragma once
// The pedigree orders: the list of orders and their form, the items of an
// order and their form, the hand-over of the order's animals (the windows of
// common/extracts/pedigreeorderwindows.h on Krave's tables), and the PDF
// herd-book certificates of an order's animals.

#include "common/extracts/pedigreeorderwindows.h"

namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

using common::extracts::offerCulling;
using common::extracts::takeRegisterValues;

// Krave's hand-over: the cows, their inseminations, calvings and closed lactations.
const common::extracts::PedigreeTransferTables &pedigreeTransferTables();

void registerPedigreeOrders(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
