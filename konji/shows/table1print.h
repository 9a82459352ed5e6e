#pragma once
// IspisTabela1K: Table 1 of the owner in the VLASNICI buffer (his place in
// MESTA's) on the land form of common/shows: his living horses with their
// chip, herd-book, register and show numbers and the show's category by age
// and breeding; the form's texts and its totals are the form's own (they name
// cattle, so the horses' categories count in none of them).

#include "common/shows/table1.h"

#include <QtCore/QStringList>

namespace data { class Result; class Session; }
namespace report { class PageSink; }
namespace ui { class ProcedureRegistry; }

namespace rudiv {

// The owner's table on `day` and his first five holding identifiers; a read
// that fails gives an empty table and its result in `failure`.
common::shows::Table1 ownerTable1(data::Session &session, const QString &owner, qint32 day, QStringList *holdings = nullptr,
                                  data::Result *failure = nullptr);

// The form onto `sink`; false when nothing printed or the horses were not read.
bool renderOwnerTable1(data::Session &session, report::PageSink &sink);

void registerTable1(ui::ProcedureRegistry &registry);

} // namespace rudiv
