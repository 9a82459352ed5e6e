#pragma once
// Payment slip orders and their slips: the orders' list and form (which
// makes the slip rows when saved), the slips of an order with their totals,
// prints and the posting of the charges, and the slip form.

#include "kravefinance.h"

#include "common/finance/slipwindows.h"

namespace krave {

using common::kLockedOrder;

inline ui::ListDeclaration slipOrdersDeclaration()
{
    return common::slipOrdersDeclaration<KraveFinance>();
}

class UpdateNUPLAT : public common::SlipOrderForm<KraveFinance>
{
    Q_OBJECT
public:
    using SlipOrderForm::SlipOrderForm;
};

class SlipsList : public common::SlipsList<KraveFinance>
{
    Q_OBJECT
public:
    using List = common::SlipsList<KraveFinance>;
    using List::List;
};

// `UpdateSTUPLAT`: refused with kLockedOrder while the order is locked.
inline ui::ResponseCode updateSTUPLAT(const ui::ProcedureCall &call)
{
    return common::SlipForm<KraveFinance>::run(call);
}

} // namespace krave
