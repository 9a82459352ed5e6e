#pragma once
// The young-stock prints, without widgets: the young stock of the owner in
// the VLASNICI buffer (IspisPodmlatkaV) and the institute's review of the
// calves of the book in the Knjige buffer born in the period
// (IspisProizIns). The list's query comes as the request's pending filter.

#include "platform/report/viewreport.h"

#include <memory>

namespace krave {

std::unique_ptr<report::ViewReport> ownerYoungStockPrint(data::Session &session);

// The institute's letterhead: four lines naming the receiving institute, its
// department, street and town (the installation's setting "Institut", lines
// separated by "|").
std::unique_ptr<report::ViewReport> institutePrint(data::Session &session, const QStringList &letterhead);
QStringList instituteLetterhead();

} // namespace krave
