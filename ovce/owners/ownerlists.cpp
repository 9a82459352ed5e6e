/*
 * Declares three owner pickers from shared templates; only the first adds a filter here, which
 * keeps the active owners of Ovce's profile.
 */
#include "ownerlists.h"

#include "common/owners/ownerengine.h"

namespace ovce {

ui::ListDeclaration activeOwnerPicker()
{
    ui::ListDeclaration d = common::flockOwnerPicker<VLASNICI>();
    d.filter = common::ownerListFilter(ownerProfile(), true);
    return d;
}

ui::ListDeclaration anyOwnerPicker()
{
    return common::flockOwnerPicker<AVLASNICI>();
}

ui::ListDeclaration breederPicker()
{
    return common::flockBreederPicker<OwnerTables>();
}

} // namespace ovce
