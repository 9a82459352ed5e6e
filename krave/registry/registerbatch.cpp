/*
 * Hands the shared register changes this program's cow profile and passes the caller's session,
 * row counter and results through as they are. Nothing is queried or kept here, so the rules of
 * each change live in the common functions.
 */
#include "registerbatch.h"

#include "families/cattle/dictionary/cowprofile.h"
#include "families/cattle/registry/holdingfills.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/VLASNICI.h"
#include "common/registry/registerbatches.h"
#include "platform/data/error.h"

namespace krave {

data::Result RegisterBatch::returnCulled(data::Session &session, qint32 day, int *rows)
{
    return common::returnCulled(session, cowProfile(), day, rows);
}

data::Result RegisterBatch::writeHolding(data::Session &session, const QString &owner, const QString &hid,
                                         HoldingTarget target, int *rows)
{
    // The two enums are separate types, so the target is translated by hand: whatever is not
    // AllAnimals becomes AnimalsWithoutOne, the write that touches fewer animals.
    return common::writeHolding(session, cowProfile(), owner, hid,
                                target == HoldingTarget::AllAnimals ? common::HoldingTarget::AllAnimals
                                                                    : common::HoldingTarget::AnimalsWithoutOne,
                                rows);
}

void RegisterBatch::fillMissingHoldings(data::Session &session, data::Result *update, data::Result *insert)
{
    common::fillMissingHoldings(session, cowProfile(), cattle::holdingTables<VLASNICI, HIDOVI>(), update,
                                insert);
}

} // namespace krave
