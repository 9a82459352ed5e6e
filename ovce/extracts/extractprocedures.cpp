/*
 * Joins the registrations of the extract procedures into one call for the application, each group
 * registering its own names. The one procedure implemented here clears the supplement marks, as a
 * batch described by data and run by the common engine.
 */
#include "extractprocedures.h"
#include "breeders.h"
#include "extractprint.h"
#include "firstlambings.h"
#include "retagged.h"
#include "sheetsbycode.h"
#include "ovceextractprofile.h"
#include "extractsummaries.h"
#include "ovceorders.h"

#include "families/flock/extracts/flockorders.h"

#include "common/extracts/markbatch.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

namespace ex = common::extracts;

// Every sheep's supplement mark cleared, the culled ones' too.
ui::ResponseCode clearSupplement(const ui::ProcedureCall &call)
{
    // Nothing is cleared by code of this function: the profile tells the batch which tables to use
    // and `mark` which mark to work on. The batch's response goes back unchanged as the
    // procedure's own.
    return ex::runMarkBatch(call, {.profile = &extracts::extractProfile(),
                                   .mark = ex::ExtractMark::Supplement,
                                   .question = u"Ukloni oznaku za dopunu izvoda kod svih grla"_s,
                                   .caption = u"UKLONI OZNAKU DOPUNA IZVODA"_s,
                                   .icon = ui::MessageIcon::Exclamation,
                                   .title = u"PONISTI SPISAK ZA DOPUNU IZVODA"_s,
                                   .doneText = u"Uklonjena je oznaka za dopune izvoda kod svih grla."_s});
}

} // namespace

void registerExtractProcedures(ui::ProcedureRegistry &registry)
{
    // The order windows are a template over `OvceOrders`, so the sheep tables and texts are bound
    // at compile time.
    flock::extracts::registerFlockOrders<extracts::OvceOrders>(registry);
    extracts::registerExtractPrints(registry);
    extracts::registerBreedersProcedures(registry);
    extracts::registerExtractSummaries(registry);
    extracts::registerFirstLambings(registry);
    extracts::registerRetagged(registry);
    extracts::registerSheetsByCode(registry);
    // Registered with its own session, unlike the sheets by code, which must see the caller's line
    // buffer.
    registry.add(u"PonistiSpisakZaDopunu"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, &clearSupplement);
}

} // namespace ovce
