// ObeleziPrvoJagZaDopunu, the first-lambing supplement marks of the order form's scope.

#include "firstlambings.h"
#include "extractprint.h"

#include "families/flock/extracts/firstbirthwindow.h"

using namespace Qt::StringLiterals;

namespace ovce::extracts {

void registerFirstLambings(ui::ProcedureRegistry &registry)
{
    // The procedure name is the same text as `OvceOrders::firstLambings`; the two must change
    // together, or the order window would name a procedure that is not registered. `tables` takes
    // an address, which holds because `flockTables()` answers a static.
    flock::extracts::registerFirstBirthWindow(registry, {.procedure = u"ObeleziPrvoJagZaDopunu"_s,
                                                          .tables = &flockTables(),
                                                          .title = u"DOPUNA IZVODA PRVOJAGNJENKE"_s,
                                                          .firstLine = u"POSTAVI OZNAKU ZA DOPUNU IZVODA NA GRLA"_s,
                                                          .secondLine = u"KOJA SU SE PRVI PUT JAGNJILA U ZADATOM PERIODU"_s});
}

} // namespace ovce::extracts
