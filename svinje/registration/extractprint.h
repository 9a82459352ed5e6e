#pragma once
// The extract's print in Cyrillic (the data in the Latin letters) and the
// procedures of the owner's pig list: IzvodGME, IzvodGMEperiod and
// IzvodGMEPrvoPras, each with its file when asked; the file is written only
// once the print has run, so a cancelled print leaves an earlier file alone.

#include "extracts.h"

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The print of the owner's extract; the rows printed are appended to `printed`.
std::unique_ptr<report::ViewReport> extractPrint(data::Session &session, const ExtractSelection &selection,
                                                 const QString &ownerName, const QString &holding,
                                                 const QString &holdingId, const QString &query,
                                                 std::shared_ptr<QList<ExtractRow>> printed);

void registerExtractProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
