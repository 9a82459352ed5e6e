#pragma once
// The farm's lists: its cows (BrowseKrave) and, for the highlighted cow, her
// test days (Laktacija; LaktacijaZak for a closed lactation), closed
// lactations (BrowseZakLakG), calvings (Telenja), treatments (BrowseLecenje)
// and inseminations (BrowseOsemen). Every list keeps to the farm's owner:
// a cow's rows are read through her row in GRLA, which must be the farm's.

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <QtGui/QColor>

namespace ui { class ProcedureRegistry; }

namespace torvik {

// The colour of a cow's row in the cows list (invalid: the list's own), by
// the first rule that holds: culled silver; a heifer older than 730 days
// teal, a younger one blue; a first-calver without a linear evaluation red;
// a cow whose last closed lactation is her last calving's green.
QColor cowColour(const QString &status, int heifer, qint32 born, qint32 today, qint32 linearDate, int parity,
                 int lastClosed);

// The dam's herd-book mark: "HB:" and her HB number, else "RB:" and her
// register number, cut to 13 characters.
QString damMark(const QString &herdBook, const QString &registerNumber);

// The cows list's filter (the farm's range, the active switch, the locator).
inline constexpr char kCowsRange[] = "FARMA_OK = 1 AND GRL:SH_VLASNIKA = FARMA";

// The cows list as data: the farm's cows in GRLA with the sire and the dam,
// its columns, colours, the contains-locator on the ID part and the five
// counts (one query per refill); `activeOnly` answers 1 while only the active
// animals are listed. The window adds its buttons and fields.
ui::ListDeclaration cowsDeclaration(std::function<QVariant()> activeOnly);

void registerLists(ui::ProcedureRegistry &registry);

} // namespace torvik
