/*
 * Supplies the reproduction reviews with Krave's tables, built once on the first call and then
 * shared by reference, and with the day limits for added inseminations.
 */
#include "reviewtables.h"

#include "families/cattle/reproductionreviews/reproductionreviewfills.h"

using namespace Qt::StringLiterals;

namespace krave::registers {

namespace rv = common::reviews;

const rv::ReviewTables &reviewTables()
{
    static const rv::ReviewTables tables = cattle::reviewTables();
    return tables;
}

cattle::reviews::InseminationRule inseminationRule()
{
    return {.none = 84, .firstFrom = 84, .firstTo = 120, .second = 135, .single = u"."_s, .first = u"-."_s, .last = u"."_s};
}

} // namespace krave::registers
