/*
 * Ties the owner and breed summaries of the flock family to the sheep's tables and headings. Both
 * declarations are built once, on first use, and are handed out by reference, so repeated runs
 * read the same objects. The breed report looks its declaration up only when it is run.
 */
#include "ereportprocedures.h"

#include "families/flock/ereports/sentprocedures.h"
#include "families/flock/ereports/flocksummaries.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIOKP.h"
#include "ovce_dict/tables/EIREGO.h"
#include "ovce_dict/tables/EISPEC.h"
#include "ovce_dict/tables/T1.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

using flock::ereports::BreedSummary;

const flock::ereports::OwnerSummary &ownerSummary(OwnerSummaryKind kind)
{
    // The set is built on the first call and lives until the program ends, which is what allows a
    // reference to be returned. It takes the tables in the order productivity, culled, work table.
    static const flock::ereports::FlockOwnerSummaries summaries(EIOKP::def(), EIIZLUCEN_O::def(), EISPEC::def(), u"VUNA"_s);
    return summaries.of(kind);
}

const flock::ereports::BreedSummary &lambingRegisterSummary()
{
    // The declaration keeps addresses of the table definitions, so those must outlive it.
    static const BreedSummary summary{.central = &EIREGO::def(), .work = &T1::def(), .sqlName = u"#zzz_regspec"_s,
                                      .breeds = u"Rase"_s, .offices = u"Sluzbe"_s, .title = u"SPECIFIKACIJA REGISTAR JAGNJENJA"_s};
    return summary;
}

void registerEReportSummaries(ui::ProcedureRegistry &registry)
{
    // The function itself is passed, not a summary, so the callee picks the kind it needs.
    flock::ereports::registerFlockOwnerSummaries(registry, &ownerSummary);
    registry.add(u"IspisEI_reg_spec"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return flock::ereports::runBreedSummary(call, lambingRegisterSummary()); });
}

} // namespace ovce
