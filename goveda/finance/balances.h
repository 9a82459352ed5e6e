#pragma once
// Goveda's balances of a period over the finance engine's balances windows
// (common/finance/balanceswindows.h): `BrowseFStanja`, with Goveda's balance
// letters (balanceletters.h).

// QWidget whole before the list window: its moc output is compiled alone.
#include <QtWidgets/QWidget>

#include "balanceletters.h"

namespace goveda {

class BalancesList : public common::BalancesList<GovedaBalances>
{
    Q_OBJECT
public:
    using common::BalancesList<GovedaBalances>::BalancesList;
};

} // namespace goveda
