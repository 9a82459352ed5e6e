#pragma once
// The cows due to calve of Goveda over common/breeding: one gestation of 280
// days on the list and the print, no lactation test; the findings beginning
// with "-" and "NEG" left out. The list "GRLA PRED TELENJE" asks the period
// first: tab "&1) ID" lists the inseminations whose calving falls in the
// period, tab "&2) Datum" those 255 to 330 days old today of cows that have
// not calved in the last 100 days; blue rows for cows that calved since the
// period began. The print "SPISAK GRLA PRED TELENJE" always takes the
// period's rule, in the order chosen, narrowed by the list's query.

#include "common/breeding/duerules.h"

#include "platform/report/viewreport.h"
#include "platform/ui/list/listdeclaration.h"

#include <functional>
#include <memory>

namespace ui { class ProcedureRegistry; }

namespace goveda {

common::breeding::DueWindows dueWindows();
QStringList dueOrders();
std::unique_ptr<report::ViewReport> dueCalvingPrint(data::Session &session, const QString &order);
// `order` tells the list's tab.
ui::ListDeclaration dueCalvingList(const std::function<int()> &order);

// PredTelenje, IspisPredTelenje.
void registerDueCalving(ui::ProcedureRegistry &registry);

} // namespace goveda
