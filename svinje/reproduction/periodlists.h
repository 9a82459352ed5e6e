#pragma once
// The organisation's matings, piglets and weanings of a period
// (BrowsePripustiSvi, BrowsePrasadSve, BrowseZalucenjaSve), each with two
// orders (by date, by register) and its print; the matings' print with the
// mating-cycle values of each mating.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

std::unique_ptr<report::ViewReport> allMatingsPrint(data::Session &session, qint32 from, qint32 to, const QString &query);

void registerPeriodLists(ui::ProcedureRegistry &registry);

} // namespace svinje
