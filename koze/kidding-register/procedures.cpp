#include "procedures.h"

#include "kiddingprofile.h"

#include "common/calvings/flockbirthlists.h"

namespace koze {

void registerKiddingRegisterProcedures(ui::ProcedureRegistry &registry)
{
    // The start-up shift of the service proposals is drawn as the program starts.
    common::flockStartupShift();
    common::registerFlockBirthWindows<KiddingRecords>(registry);
}

} // namespace koze
