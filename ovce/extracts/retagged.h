#pragma once
// IspisRemarkiraniGrla, the list of the sheep re-tagged in a period.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace ovce::extracts {

// The changes from `from` to `to` in the order named "1)PO DATUMU", "2)PO NOVOM ID" or
// "3)PO STAROM ID", with the tattoo and owner of the sheep that carries the new identifier.
std::unique_ptr<report::ViewReport> retaggedPrint(data::Session &session, const QString &order, qint32 from, qint32 to);

void registerRetagged(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
