#pragma once
// BrowseOdabir, the young animals chosen for the test that were born in the
// program's period (both ends included), of every owner, by owner and
// tattoo; and IspisOdabira, its print with the list's query.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

std::unique_ptr<report::ViewReport> selectionPrint(data::Session &session, qint32 from, qint32 to,
                                                   const QString &query);

void registerSelection(ui::ProcedureRegistry &registry);

} // namespace svinje
