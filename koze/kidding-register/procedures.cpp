#include "procedures.h"

#include "kiddingprofile.h"

#include "common/calvings/flockbirthlists.h"

namespace koze {

void registerKiddingRegisterProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFlockBirthWindows<KiddingRecords>(registry);
}

} // namespace koze
