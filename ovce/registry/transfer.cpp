/*
 * Fills the flock family's shared take-over with the sheep tables and registers the two procedures
 * that run it. The take-over declaration is made first, the window declaration is derived from it,
 * and both procedures are handed that same window declaration. Each declaration is a
 * function-local static, built on first use and kept until the program ends, so the returned
 * references stay valid.
 */
#include "transfer.h"

#include "sheepprofile.h"

#include "families/flock/registry/codetakeoverwindow.h"
#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/flocktakeover.h"
#include "common/registry/takeover.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// The sheep register's tables of the flock's shared take-over.
struct SheepTransfer
{
    using Animals = Ovce;
    using Owners = VLASNICI;
    using Places = MESTA;
    using Breeds = Rase;
    using Births = PJAG;
    using Production = OPROIZ;
    using PlanEwes = SPARS;
    using PlanPeriods = SPARN;
    using TransferAnimals = XXOVCE;
    using TransferBirths = XXPJAG;
    using TransferProduction = XXOPROIZ;
    using TransferPlanEwes = XXSPARS;
    using TransferPlanPeriods = XXSPARN;
};

const flock::CodeTakeOverWindowDeclaration &window()
{
    static const flock::CodeTakeOverWindowDeclaration declaration = [] {
        flock::CodeTakeOverWindowDeclaration d =
            flock::flockTakeOverWindow<VLASNICI, AVLASNICI>(sheepTakeOver(), u"UVOZ PODATAKA (ovce)"_s);
        // The shared template sets the window up; these settings replace what it gave, so they
        // must follow the call.
        d.showsRowCounters = true;
        d.countersLook = flock::TakeOverCountersLook::Sheep;
        return d;
    }();
    return declaration;
}

} // namespace

const common::TakeOverDeclaration &sheepTakeOver()
{
    static const common::TakeOverDeclaration declaration =
        flock::flockTakeOver<SheepTransfer>(sheepProfile(), u"M"_s);
    return declaration;
}

void registerTransferProcedures(ui::ProcedureRegistry &registry)
{
    // The window works in a session of its own, while the process below works in its caller's
    // session.
    registry.add(u"UvozOOO"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return flock::runCodeTakeOverWindow(call, window()); });
    registry.add(u"PreuzmiPoKodu"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return flock::runCodeTakeOver(call, window()); });
}

} // namespace ovce
