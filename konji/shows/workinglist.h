#pragma once
// IspisRadneSmotre: the working list the commission takes to a holding, every
// living horse of the owner in the VLASNICI buffer by name (the owner list's
// query ANDed with it, once) with its last foaling and mating, its last
// measures and scores, and blank cells for class and points.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace rudiv {

// "a, b" of two telephones, the one given alone, or nothing.
QString ownerPhones(const QString &first, const QString &second);

std::unique_ptr<report::ViewReport> workingListPrint(data::Session &session, const QString &query);

void registerWorkingList(ui::ProcedureRegistry &registry);

} // namespace rudiv
