#pragma once
// The prints of posting lines, the profile's labels resolved in the session's
// dictionary: an owner's ledger card (`IspisFKarice`: his lines of a period
// with the debit and credit sums and the balance) and an order's lines
// (`IspisFPromena`: every line of the order with its owner and the sums).

#include "financeprofile.h"
#include "invoiceprint.h"

#include "platform/report/viewreport.h"

#include <memory>

namespace common {

class LedgerCardPrint
{
public:
    LedgerCardPrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                    const QString &owner, qint32 from, qint32 to);
    ~LedgerCardPrint();

    report::ViewReport &print() { return *m_print; }

private:
    std::unique_ptr<report::ViewReport> m_print;
};

class OrderLinesPrint
{
public:
    OrderLinesPrint(data::Session &session, const FinanceProfile &profile, const FinanceOrganisation &organisation,
                    const QString &order);
    ~OrderLinesPrint();

    report::ViewReport &print() { return *m_print; }

private:
    std::unique_ptr<report::ViewReport> m_print;
};

} // namespace common
