// KreirajSiljezadOvce: the female kids of the kidding register's period
// entered into the goat register as yearlings (common/youngstock's
// transferYearlings), over the register batches' period window.

#include "kozeyearlings.h"

#include "families/flock/reproductionreviews/registerbatchwindows.h"

using namespace Qt::StringLiterals;

namespace koze {

flock::reviews::RegisterBatchProgram yearlingsProgram()
{
    flock::reviews::RegisterBatchProgram p;
    flock::reviews::addSmallRuminantYearlings(p);
    p.yearlingsTexts = flock::reviews::calendarPeriodTexts(
        u"Kreiraj šilježad - koze"_s, {u"KREIRANJE ŠILJEŽADI U MATIČNOJ EVIDENCIJI IZ REGISTRA JARENJA"_s},
        {u"(samo ženska grla)"_s});
    p.yearlingsDone = u"Kreirano je %1. koza u matičnoj evidenciji"_s;
    // The goats are entered in one transaction: all or none.
    p.yearlingSelection.oneTransaction = true;
    return p;
}

void registerYearlingProcedures(ui::ProcedureRegistry &registry)
{
    static const flock::reviews::RegisterBatchProgram program = yearlingsProgram();
    flock::reviews::registerRegisterBatches(registry, program);
}

} // namespace koze
