#pragma once
// The window that sets the supplement mark on the females that gave birth for the first
// time in a period (markFlockFirstBirths of flockextract.h), over the scope the order
// form holds (orderparts::ownerFill: "CELA ROO" with its office first, then "CELA OOO").
// The program names the procedure, its tables and the window's words.

#include "flockextract.h"

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace flock::extracts {

struct FirstBirthWindow
{
    QString procedure;
    const FlockExtractTables *tables = nullptr;
    QString title;                 // the window's title
    QString firstLine, secondLine; // the two lines above the period
};

void registerFirstBirthWindow(ui::ProcedureRegistry &registry, const FirstBirthWindow &window);

} // namespace flock::extracts
