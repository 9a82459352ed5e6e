#pragma once
// The breeding reviews' prints and the due list's declaration, for the
// windows, the tests and the benchmark.

#include "common/breeding/duerules.h"
#include "common/breeding/serviceperiod.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listdeclaration.h"

#include <functional>

#include <memory>

namespace krave::breeding {

// The windows of Krave's reviews: 280 days of gestation on the lists and the prints.
common::breeding::DueWindows dueWindows();

// "SPISAK GRLA PRED TELENJE" (rule A of the period) or "SPISAK GRLA PRED
// ZASUŠENJE" (rule C), read in the order named "PO ID", "PO DATUMU" or "PO MESTU".
std::unique_ptr<report::ViewReport> duePrint(data::Session &session, common::breeding::DueRule rule,
                                             const QString &order);
QStringList dueOrders();

// The list of the cows due to calve (`calving`) or to dry off: the
// inseminations in the rule's window with their cows, owners and places;
// `order` tells the list's tab (the second tab of the calving list takes
// rule B of today instead of rule A of the period).
ui::ListDeclaration dueListDeclaration(bool calving, const std::function<int()> &order);

// The service-period print over the session's work table.
std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &session, common::breeding::Pregnancy which);

} // namespace krave::breeding
