#pragma once
// The two landscape lists of one owner's pigs (the owner in the session's
// VLASNICI buffer): the work sheet "RADNI LIST", a block per sow or gilt
// that is not culled with her last mating, her last litter and her number
// of litters (IspisRadnogLista); and "SPISAK GRLA", a line per pig that is
// not culled with its pedigree and number of litters, narrowed by the query
// of the list that started it (IspisSvinje).

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

std::unique_ptr<report::ViewReport> workSheetPrint(data::Session &session, const QString &owner);
std::unique_ptr<report::ViewReport> pigListPrint(data::Session &session, const QString &owner, const QString &query);

void registerPigPrints(ui::ProcedureRegistry &registry);

} // namespace svinje
