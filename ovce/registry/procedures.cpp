#include "procedures.h"

#include "browseovce.h"
#include "centralsheep.h"
#include "production.h"
#include "sheepform.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

void registerRegistryProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseOvce"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<BrowseOvce>);
    registry.add(ui::FormWindow::procedure<UpdateOvce>(u"UpdateOvce"_s));
    registerProductionRecords(registry);
    registerCentralSheep(registry);
}

} // namespace ovce
