/*
 * Registers the procedures of the goats' extracts under the names the program calls them by. The
 * orders, the prints and the breeders list come from their own registration functions, while the
 * first-birth window and the two mark-clearing batches are described here. Both batches go through
 * one helper that differs only in the mark and its wording. The tables and the profile are passed
 * by address, which holds because they are statics that live until the program ends.
 */
#include "extractprocedures.h"
#include "breedersforextracts.h"
#include "extractprints.h"
#include "kozeextractprofile.h"
#include "kozeorders.h"

#include "families/flock/extracts/firstbirthwindow.h"
#include "families/flock/extracts/flockorders.h"
#include "common/extracts/markbatch.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

namespace ex = common::extracts;

// Every goat's mark cleared, the culled ones' too: the supplement's or the special
// herd-book request's.
ui::ResponseCode clearMarks(const ui::ProcedureCall &call, ex::ExtractMark mark)
{
    // Any mark other than Supplement takes the wording of the special request, so a third mark
    // would need its own texts here.
    const bool supplement = mark == ex::ExtractMark::Supplement;
    const QString what = supplement ? u"dopune izvoda"_s : u"poseban HB"_s;
    // The same phrase goes into the question and the closing message: for the supplement they read
    // "Ukloni oznaku dopune izvoda kod svih grla" and "Uklonjena je oznaka dopune izvoda kod svih
    // grla."
    return ex::runMarkBatch(call, {.profile = &extracts::extractProfile(),
                                   .mark = mark,
                                   .question = u"Ukloni oznaku "_s + what + u" kod svih grla"_s,
                                   .caption = u"UKLONI OZNAKU"_s,
                                   .icon = ui::MessageIcon::Exclamation,
                                   .title = supplement ? u"PONISTI SPISAK ZA DOPUNU IZVODA"_s : u"PONISTI POSEBAN HB ZAHTEV"_s,
                                   .doneText = u"Uklonjena je oznaka "_s + what + u" kod svih grla."_s});
}

} // namespace

// The procedure names are what callers look up, so a changed spelling breaks the call at run time
// and not at compile time.
void registerExtractProcedures(ui::ProcedureRegistry &registry)
{
    flock::extracts::registerFlockOrders<extracts::KozeOrders>(registry);
    extracts::registerExtractPrints(registry);
    extracts::registerBreedersForExtracts(registry);
    // The order form's "PRVOJARENKE": the does that kidded first in the period, marked
    // for the supplement.
    flock::extracts::registerFirstBirthWindow(registry, {.procedure = u"ObeleziPrvoJagZaDopunu"_s,
                                            .tables = &extracts::flockTables(),
                                            .title = u"DOPUNA IZVODA PRVOJAGNJENKE"_s,
                                            .firstLine = u"POSTAVI OZNAKU ZA DOPUNU IZVODA NA GRLA"_s,
                                            .secondLine = u"KOJA SU SE PRVI PUT JAGNJILA U ZADATOM PERIODU"_s});
    // Each batch runs on a session of its own, apart from the caller's.
    registry.add(u"PonistiSpisakZaDopunu"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return clearMarks(call, ex::ExtractMark::Supplement); });
    registry.add(u"PonistiPosebanHBZahtev"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return clearMarks(call, ex::ExtractMark::SpecialRequest); });
    // Declared and not written: a buck's certificate of the second layout and the
    // order's extract gathered by regional organisation.
    for (const QString &name : {u"MListJaracBG"_s, u"IspisIzvodZbirniROOkod"_s})
        registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [name](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(name); });
}

} // namespace koze
