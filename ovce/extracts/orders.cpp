/*
 * Ties the sheep tables to the shared line-order windows and to the list of one owner's sheep,
 * both templates that take their tables from the types given here.
 */
#include "orders.h"
#include "extractprofile.h"

#include "ovce_dict/tables/Ovce.h"

#include "families/flock/extracts/flockownerlist.h"
#include "common/frame/ruminantsettings.h"

#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce::extracts {

namespace {

// The sheep of an owner line, over the flock's shared layout.
struct OwnerSheep
{
    using Animals = Ovce;
    using OrderLines = IZVSTAV;
};

} // namespace

const common::extracts::ExtractProfile &OvceOrders::profile()
{
    return extractProfile();
}

// Read from the settings at each call, so a changed number counts from the next call on; blanks
// around it are cut off.
QString OvceOrders::organisationId()
{
    return ui::AppState::instance().setting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber)).trimmed();
}

void registerOrders(ui::ProcedureRegistry &registry)
{
    common::extracts::registerLineOrderWindows<OvceOrders>(registry);
    common::extracts::registerFlockOwnerLists<OwnerSheep>(registry);
}

} // namespace ovce::extracts
