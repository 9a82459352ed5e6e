#pragma once
// The owner and period a window hands to the ledger card it opens by name
// (BrowseFKartica). A procedure called by name gets no arguments, so the
// caller leaves them with the session it shares with the card, and the card
// takes them once (taking empties them): they never outlive the call and
// windows of other sessions never see them.

#include <QtCore/QString>

#include <optional>

namespace data { class Session; }

namespace common {

struct LedgerCardRequest
{
    QString owner;      // the owner's code
    qint32 from = 0;    // the period, day numbers
    qint32 to = 0;
};

void handLedgerCard(data::Session &session, const LedgerCardRequest &request);
// The request handed to this session, once; nullopt when none was handed.
std::optional<LedgerCardRequest> takeLedgerCard(data::Session &session);

} // namespace common
