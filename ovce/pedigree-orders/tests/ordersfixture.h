#pragma once
// Ovce's pedigree orders' windows on each engine
// (families/flock/tests/extracts/flockpedigreeorderfixture.h): its tables and
// its orders' procedures, the state carrying no program name.

#include "ovce/pedigree-orders/pedigreeorderprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"

#include "families/flock/tests/extracts/flockpedigreeorderfixture.h"
#include "ovce_dict/tables/PEDO_N.h"

#include <QtCore/QString>

namespace ovce_orders_test {

using flockpedigreeordertest::lines;

struct OrdersTraits : ovcetest::ProgramTraits
{
    static inline const QString programName;
    static inline const QString ordersTitle = QStringLiteral("IZRADA PEDIGREA - OVCE");
    static void registerOrders(ui::ProcedureRegistry &registry) { ovce::registerPedigreeOrderProcedures(registry); }
};

class OrdersTest : public flockpedigreeordertest::OrdersFixture<OrdersTraits>
{
};

} // namespace ovce_orders_test
