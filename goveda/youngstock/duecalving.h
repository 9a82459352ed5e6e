#pragma once
// The cows due to calve of Goveda (breedingreviews.h): the calving 280 days
// after the insemination on the list, 270 on the print, no lactation test; the
// findings beginning with "-" and the finding "NEG" left out.

#include "families/cattle/breeding/breedingreviews.h"

#include <functional>
#include <memory>

namespace goveda {

cattle::breeding::DueWindows dueWindows();
QStringList dueOrders();
// "SPISAK GRLA PRED TELENJE" of the period in the order named.
std::unique_ptr<report::ViewReport> dueCalvingPrint(data::Session &session, const QString &order);
// "GRLA PRED TELENJE"; `order` tells the list's tab.
ui::ListDeclaration dueCalvingList(const std::function<int()> &order);

} // namespace goveda
