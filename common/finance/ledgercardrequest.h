#pragma once
// The owner and period a window hands to the ledger card it opens by name
// (BrowseFKartica), as the value of the call's hand-over
// (ui::ProcedureHandover): they go with that one call and no other window
// sees them.

#include <QtCore/QString>

namespace common {

struct LedgerCardRequest
{
    QString owner;      // the owner's code
    qint32 from = 0;    // the period, day numbers
    qint32 to = 0;
};

} // namespace common
