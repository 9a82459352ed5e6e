#pragma once
// The opening numbers of the fertility review: the list "POČETNO STANJE (BROJ
// KRAVA)" (`PSzaPlodnost`) of the opening number of cows per year, regional
// organisation and breed, and its form `UpdatePSPLOD`, over the openings of
// the program's review tables (with their offices for the organisation's
// name beside its code). A new row takes the working year (common::workingYear(); 0,
// told, when the settings row holds no year); the form takes the
// breed through `breedPicture` (a program whose breed is its name wants room for it).

#include "common/reproductionreviews/reviewstatements.h"

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace cattle::reviews {

void registerOpeningNumbers(ui::ProcedureRegistry &registry, const common::reviews::ReviewTables &tables,
                            const QString &breedPicture);

} // namespace cattle::reviews
