#include "procedures.h"

#include "common/matingplans/quarterchoice.h"

using namespace Qt::StringLiterals;

namespace koze {

void registerMatingPlanProcedures(ui::ProcedureRegistry &registry)
{
    // The year shown first is the organisation's working year.
    common::matingplans::registerYearQuarterChoice(registry, u"OdaberiKvartal"_s, u"GODINA"_s);
}

bool quarterCheck(qint32 day, int year, int quarter, QWidget *parent)
{
    return common::matingplans::checkQuarterDay(day, year, quarter, parent);
}

} // namespace koze
