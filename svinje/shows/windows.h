#pragma once
// The shows' windows and prints, registered by showprocedures.cpp.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The orders of a year with their owner and place, under the list's query.
std::unique_ptr<report::ViewReport> ordersPrint(data::Session &session, int year, const QString &query);

void registerOrders(ui::ProcedureRegistry &registry);
void registerLines(ui::ProcedureRegistry &registry);
void registerLineForms(ui::ProcedureRegistry &registry);
void registerPigPicker(ui::ProcedureRegistry &registry);

} // namespace svinje
