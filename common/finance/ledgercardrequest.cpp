#include "ledgercardrequest.h"

#include <QtCore/QHash>

namespace common {

namespace {

// Sessions live on the GUI thread, so one table of hand-offs serves them all.
QHash<const data::Session *, LedgerCardRequest> &handedCards()
{
    static QHash<const data::Session *, LedgerCardRequest> cards;
    return cards;
}

} // namespace

void handLedgerCard(data::Session &session, const LedgerCardRequest &request)
{
    handedCards().insert(&session, request);
}

std::optional<LedgerCardRequest> takeLedgerCard(data::Session &session)
{
    const auto it = handedCards().constFind(&session);
    if (it == handedCards().constEnd())
        return std::nullopt;
    LedgerCardRequest request = *it;
    handedCards().erase(it);
    return request;
}

} // namespace common
