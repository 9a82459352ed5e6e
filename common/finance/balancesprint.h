#pragma once
// The print of the balances work table of a period (`IspisFStanja`): each
// owner's code, name, place, debit, credit and balance in name order, the
// sums at the end, under the organisation's name and the period. The
// profile's labels are resolved in the session's dictionary; a list's query
// narrows the rows through the report request's pending filter.

#include "financeprofile.h"

#include "platform/report/viewreport.h"

#include <memory>

namespace data {
class Session;
}

namespace common {

class BalancesPrint
{
public:
    BalancesPrint(data::Session &session, const FinanceProfile &profile, const QString &organisationName, qint32 from,
                  qint32 to);
    ~BalancesPrint();

    report::ViewReport &print() { return *m_print; }

private:
    std::unique_ptr<report::ViewReport> m_print;
};

} // namespace common
