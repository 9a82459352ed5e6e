#pragma once
// The services catalogue, the invoices of one owner and of all owners, and
// the lines of one invoice, which write their sums into it when they close:
// the shared finance lists on Krave's tables.

#include "kravefinance.h"

#include "common/finance/invoicewindows.h"

namespace krave {

inline ui::ListDeclaration servicesDeclaration()
{
    return common::servicesDeclaration<KraveFinance>();
}

inline ui::ListDeclaration allInvoicesDeclaration()
{
    return common::allInvoicesDeclaration<KraveFinance>();
}

class InvoiceLines : public common::InvoiceLines<KraveFinance>
{
    Q_OBJECT
public:
    using Lines = common::InvoiceLines<KraveFinance>;
    using Lines::Lines;
};

} // namespace krave
