#include "pedigreeorderprocedures.h"

#include "ordersheets.h"
#include "sheeppedigree.h"

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedureregistry.h"

namespace ovce {

ui::ListDeclaration ownersSheepPicker(const QString &owner)
{
    return SheepOrders::ownersAnimalPicker(owner);
}

void registerPedigreeOrderProcedures(ui::ProcedureRegistry &registry)
{
    SheepOrders::registerProcedures(registry);
    registerOrderSheetProcedures(registry);
}

} // namespace ovce
