#pragma once
// The farm's lists: its cows (BrowseKrave) and, for the highlighted cow, her
// test days (Laktacija; LaktacijaZak for a closed lactation), closed
// lactations (BrowseZakLakG), calvings (Telenja), treatments (BrowseLecenje)
// and inseminations (BrowseOsemen). Every list keeps to the farm's owner:
// a cow's rows are read through her row in GRLA, which must be the farm's.

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QVariant>

#include <functional>

namespace ui { class ProcedureRegistry; }

namespace torvik {

// The cows list as data, apart from its window: the farm's cows in GRLA with
// the sire and the dam, its columns, colours, locator and five counts;
// `activeOnly` answers 1 while only the active animals are listed.
ui::ListDeclaration cowsDeclaration(std::function<QVariant()> activeOnly);

void registerLists(ui::ProcedureRegistry &registry);

} // namespace torvik
