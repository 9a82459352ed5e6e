#pragma once
// An owner's ledger card: his posting lines of the period with their debit
// and credit sums and the balance, lines typed onto the card under the order
// "ZZ", and the card's print.

#include "kravefinance.h"

#include "common/finance/ledgercard.h"

namespace data {
class Session;
}
namespace report {
class PageSink;
}

namespace krave {

class UpdateFKartica : public common::LedgerCardForm<KraveFinance>
{
    Q_OBJECT
public:
    using LedgerCardForm::LedgerCardForm;
};

bool printLedgerCard(data::Session &session, const QString &owner, qint32 from, qint32 to, report::PageSink &output);

} // namespace krave
