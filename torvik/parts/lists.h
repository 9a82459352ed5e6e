#pragma once
// The farm's lists: its cows (BrowseKrave) and, for the highlighted cow, her
// test days (Laktacija; LaktacijaZak for a closed lactation), closed
// lactations (BrowseZakLakG), calvings (Telenja), treatments (BrowseLecenje)
// and inseminations (BrowseOsemen). Every list keeps to the farm's owner:
// a cow's rows are read through her row in GRLA, which must be the farm's.

#include "families/cattle/farmviews/animalrows.h"

#include <QtGui/QColor>

namespace ui { class ProcedureRegistry; }

namespace torvik {

// The colour of a cow's row in the cows list (invalid: the list's own), by
// the cattle family's rule for an owner's animals.
QColor cowColour(const QString &status, int heifer, qint32 born, qint32 today, qint32 linearDate, int parity,
                 int lastClosed);

using cattle::damMark;

void registerLists(ui::ProcedureRegistry &registry);

} // namespace torvik
