#pragma once
// The breeding reviews' prints, without widgets, for the lists and the tests.

#include "common/breeding/duerules.h"
#include "common/breeding/serviceperiod.h"
#include "platform/report/viewreport.h"

#include <memory>

namespace krave::breeding {

// The windows of Krave's reviews: 280 days of gestation on the lists and the prints.
common::breeding::DueWindows dueWindows();

// "SPISAK GRLA PRED TELENJE" (rule A of the period) or "SPISAK GRLA PRED
// ZASUŠENJE" (rule C), read in the order named "PO ID", "PO DATUMU" or "PO MESTU".
std::unique_ptr<report::ViewReport> duePrint(data::Session &session, common::breeding::DueRule rule,
                                             const QString &order);
QStringList dueOrders();

// The service-period print over the session's work table.
std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &session, common::breeding::Pregnancy which);

} // namespace krave::breeding
