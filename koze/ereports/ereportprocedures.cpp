/*
 * Registers the goats' e-report procedures: first the request window, built from the period table,
 * the request profile and a title for kinds 1, 3, 2, S and L, then the views, prints, summaries
 * and registry goats. Everything goes into the one registry handed in, so a caller needs a single
 * call.
 */
#include "ereportprocedures.h"

#include "builders.h"

#include "families/flock/ereports/flockrequestwindow.h"
#include "koze_dict/tables/EIZAHTEVOOO.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

void registerEReportProcedures(ui::ProcedureRegistry &registry)
{
    flock::ereports::registerFlockRequestWindow(registry, EIZAHTEVOOO::def(), ereports::requestProfile(),
                                                 {{u"1"_s, u"e-Izvestaj (kontrola produktivnosti koze)"_s},
                                                  {u"3"_s, u"e-Izvestaj (komisijski zapisnici koze)"_s},
                                                  {u"2"_s, u"e-Izvestaj (registar jarenja)"_s},
                                                  {u"S"_s, u"e-Izvestaj (sparena grla)"_s},
                                                  {u"L"_s, u"e-Izvestaj (laktacije koze)"_s}});
    ereports::registerViews(registry);
    ereports::registerPrints(registry);
    ereports::registerSummaries(registry);
    ereports::registerRegistryGoats(registry);
}

} // namespace koze
