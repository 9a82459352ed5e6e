/*
 * Registers the order windows and the owners' goat lists, each from its own struct of table names
 * and words.
 */
#include "orders.h"
#include "extractprofile.h"

#include "koze_dict/tables/Ovce.h"

#include "families/flock/extracts/flockownerlist.h"
#include "common/frame/ruminantsettings.h"

#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

namespace koze::extracts {

namespace {

// The owner lists need just these two tables, named by role.
struct OwnerGoats
{
    using Animals = Ovce;
    using OrderLines = IZVSTAV;
};

} // namespace

const common::extracts::ExtractProfile &KozeOrders::profile()
{
    return extractProfile();
}

// The organisation's number in the central registry (`IDOOO` of the central rows).
QString KozeOrders::organisationId()
{
    // Read from the settings on each call, so a changed number takes effect at once.
    return ui::AppState::instance().setting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber)).trimmed();
}

void registerOrders(ui::ProcedureRegistry &registry)
{
    common::extracts::registerLineOrderWindows<KozeOrders>(registry);
    common::extracts::registerFlockOwnerLists<OwnerGoats>(registry);
}

} // namespace koze::extracts
