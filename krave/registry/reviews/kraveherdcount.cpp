#include "kraveherdcount.h"

#include "families/cattle/reviews/herdcountfills.h"

namespace krave::reviews {

cattle::herdcounts::HerdCountProfile herdCountProfile()
{
    cattle::herdcounts::HerdCountProfile p = cattle::herdCountProfile();
    p.officeTable = QString::fromLatin1(kOfficeCountTable);
    p.turnoverTable = QString::fromLatin1(kTurnoverTable);
    p.holdingTable = QString::fromLatin1(kHoldingCountTable);
    p.holdingMarkOut = QStringLiteral("9");
    return p;
}

} // namespace krave::reviews
