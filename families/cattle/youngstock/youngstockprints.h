#pragma once
// The young-stock prints, without widgets, over the tables by their
// dictionary labels: the young stock of the owner in the owners' buffer (all
// of the owner's calves, transferred, culled and dead-born too, unless the
// list's query leaves them out) and the institute's review of the calves of
// the book in the books' buffer born in the period, two lines a calf with a
// running number. The list's query comes as the request's pending filter.

#include "youngstockform.h"

#include "platform/report/viewreport.h"

#include <memory>

namespace cattle {

std::unique_ptr<report::ViewReport> ownerYoungStockPrint(data::Session &session, const YoungStockTables &tables);

// The institute's letterhead: four lines naming the receiving institute, its
// department, street and town (the installation's settings Institut1..4).
std::unique_ptr<report::ViewReport> institutePrint(data::Session &session, const QStringList &letterhead,
                                                   const YoungStockTables &tables);
QStringList instituteLetterhead();

// A field of a table's record buffer as text without its trailing blanks.
QString bufferText(data::Session &session, const char *label, const char *field);
QString bufferText(data::Session &session, const QString &label, const QString &field);

} // namespace cattle
