#include "govedafinance.h"

#include "platform/core/daynumber.h"

namespace goveda {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p;
        p.titleSwitchDay = core::dayNumber(2022, 5, 1);
        p.ledgerCard = true;
        p.qrSlip = false;
        p.adultWord = QStringLiteral("krava");
        p.youngWord = QStringLiteral("junica");
        return p;
    }();
    return profile;
}

} // namespace goveda
