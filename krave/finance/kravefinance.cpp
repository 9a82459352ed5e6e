#include "kravefinance.h"

#include "platform/core/daynumber.h"

namespace krave {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p;
        p.titleSwitchDay = core::dayNumber(2022, 5, 1);
        p.qrSlip = true;
        p.adultWord = QStringLiteral("krava");
        p.youngWord = QStringLiteral("junica");
        return p;
    }();
    return profile;
}

} // namespace krave
