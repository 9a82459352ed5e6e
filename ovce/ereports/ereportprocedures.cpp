/*
 * Enters the sheep's request window, then the views, prints and summaries of sent rows, into the
 * one registry the caller passes.
 */
#include "ereportprocedures.h"

#include "builders.h"

#include "families/flock/ereports/flockrequestwindow.h"
#include "ovce_dict/tables/EIZAHTEVOOO.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

void registerEReportProcedures(ui::ProcedureRegistry &registry)
{
    // Code "1" is also the one requestProfile() matches to change the error lead, so a change of
    // code must be made in both places.
    flock::ereports::registerFlockRequestWindow(registry, EIZAHTEVOOO::def(), ereports::requestProfile(),
                                                 {{u"1"_s, u"e-Izvestaj (kontrola produktivnosti ovce)"_s},
                                                  {u"3"_s, u"e-Izvestaj (komisijski zapisnici ovce)"_s},
                                                  {u"2"_s, u"e-Izvestaj (registar jagnjenja)"_s},
                                                  {u"S"_s, u"e-Izvestaj (sparena grla)"_s}});
    registerEReportViews(registry);
    registerEReportPrints(registry);
    registerEReportSummaries(registry);
}

} // namespace ovce
