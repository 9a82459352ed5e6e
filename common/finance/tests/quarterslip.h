#pragma once
// The slip order the programs' slip tests make: order 12 of 15 March 2024
// for "I kvartal 2024" to the account 160-1234-60, "Selekcija", payment code
// 189 in RSD under model 97, at `price` a head, the young charged or not.

#include "common/finance/financeengine.h"
#include "common/finance/slips.h"
#include "platform/core/daynumber.h"

#include <QtCore/QString>

namespace financetest {

inline common::SlipOrder quarterSlipOrder(double price, bool chargeYoung)
{
    common::SlipOrder o;
    o.number = 12;
    o.day = core::dayNumber(2024, 3, 15);
    o.period = QStringLiteral("I kvartal 2024");
    o.price = common::money(price, 4);
    o.account = QStringLiteral("160-1234-60");
    o.purpose1 = QStringLiteral("Selekcija");
    o.code = QStringLiteral("189");
    o.currency = QStringLiteral("RSD");
    o.model = QStringLiteral("97");
    o.chargeYoung = chargeYoung;
    return o;
}

} // namespace financetest
