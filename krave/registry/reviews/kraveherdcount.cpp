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
    // Not yet inseminated: no row in Osemen at all (an undated one makes her
    // neither pregnant nor open).
    p.openHeifersHaveNoService = true;
    return p;
}

cattle::herdcounts::OfficeCountOptions officeCountOptions()
{
    return {.profile = herdCountProfile(),
            .names = cattle::countNames(),
            .yearSetting = QStringLiteral("Godina"),
            .look = {.breed = QStringLiteral("@s3"), .feedingDays = QStringLiteral("@n9"), .turnoverDay = QStringLiteral("@d6.")}};
}

cattle::herdcounts::HoldingCountOptions holdingCountOptions()
{
    // The count per holding adds no days to the calendar: no working year.
    return {.profile = herdCountProfile(), .names = cattle::countNames(), .dayDialog = QStringLiteral("IzaberiDan"),
            .yearSetting = QString()};
}

} // namespace krave::reviews
