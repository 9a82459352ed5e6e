#pragma once
// Koze's mating plans: its declaration to the mating-plan engine
// (families/flock/matingplans) and the procedures registered from it; quarterCheck
// is the plans' quarter rule applied to one day.

#include <QtCore/QtGlobal>

class QWidget;

namespace common::matingplans {
struct MatingPlanProfile;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

const common::matingplans::MatingPlanProfile &matingPlanProfile();

void registerMatingPlanProcedures(ui::ProcedureRegistry &registry);

// Whether `day` lies in quarter 1 to 4 of the plan year `year` (quarter 1:
// October to December of the year before); a day outside it, day 0 and any
// other quarter are told "Datum nije odabranom kvartalu!".
bool quarterCheck(qint32 day, int year, int quarter, QWidget *parent);

} // namespace koze
