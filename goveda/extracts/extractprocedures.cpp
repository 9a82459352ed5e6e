/*
 * Binds the procedure names of the extracts to the functions that run them. The sibling groups add
 * their own names first; the mark batches, the Sarole rename and the register-book procedures are
 * added directly. The two batches here differ just in the mark and the words they pass to one
 * shared runner, which gets the tables and columns from the cattle profile.
 */
#include "extractprocedures.h"
#include "govedaextractprofile.h"

#include "bookrename.h"
#include "govedafirstcalvers.h"
#include "organisation.h"
#include "govedaextract300.h"
#include "bycode.h"
#include "govedaorders.h"
#include "ownerextract.h"
#include "govedaregisterbooks.h"
#include "govedasentsummaries.h"

#include "common/extracts/markbatch.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

namespace ex = common::extracts;

// The profile is handed on by address, which holds because extractProfile() returns one static
// object. No owner or period goes with it, in keeping with the question, which speaks of all
// animals.
ui::ResponseCode clearLeftOff(const ui::ProcedureCall &call)
{
    return ex::runMarkBatch(call, {&goveda::extracts::extractProfile(), ex::ExtractMark::LeftOff, u"Ukloni oznaku izbaci sa izvoda za sva grla?"_s,
                                   u"IZBACI SA IZVODA"_s, ui::MessageIcon::Question});
}

ui::ResponseCode clearSupplement(const ui::ProcedureCall &call)
{
    return ex::runMarkBatch(call, {&goveda::extracts::extractProfile(), ex::ExtractMark::Supplement, u"Ukloni oznaku dopuna izvoda za sva grla?"_s,
                                   u"DOPUNA IZVODA"_s, ui::MessageIcon::Exclamation});
}

} // namespace

void registerExtractProcedures(ui::ProcedureRegistry &registry)
{
    extracts::registerOwnerExtracts(registry);
    extracts::registerFirstCalverExtracts(registry);
    extracts::registerOrganisationExtract(registry);
    extracts::registerExtract300(registry);
    extracts::registerOrders(registry);
    extracts::registerByCode(registry);
    extracts::registerSentSummaries(registry);
    // The procedures added here run on a session of their own, while the 300 extract needs its
    // caller's, where its work table lives.
    registry.add(u"UkloniOznakuIzbaci"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, &clearLeftOff);
    // The menu names the supplement's batch "UkloniOznakuDopuna".
    for (const QString &name : {u"UkloniOznakuDopune"_s, u"UkloniOznakuDopuna"_s})
        registry.add(name, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, &clearSupplement);
    registry.add(u"PromenaKnjigeSarole"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 &extracts::saroleBooksProcedure);
    registry.add(u"OdrediKnjigeRegistra"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 &extracts::assignBooksProcedure);
    // The copy of the register numbers and tattoos answers to the menu's name and to its own.
    for (const QString &name : {u"UpisRegBrojeva"_s, u"UpisRegBrojevaITetovira"_s})
        registry.add(name, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, &extracts::copyRegisterProcedure);
}

} // namespace goveda
