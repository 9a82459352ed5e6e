#pragma once
// An owner register's contract: the owner in the session's buffer merged into
// his contract type's template with his place's regional organisation and
// the organisation's own settings (NAZIVFIRME, MESTO, ADRESA, KADAR1), by the
// program's match rule; the register puts it on its session's letter queue
// and starts IspisUgovora, which prints the queue (printQueuedLetters).
//
//     s->attachment<common::LetterQueue>().add(common::ownerContract<VLASNICI, MESTA, Sluzbe, Ugovori>(*s, rule));

#include "common/letters/letterqueue.h"
#include "common/letters/ownercontract.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

namespace common {

template<class Owners, class Places, class Offices, class Contracts>
QByteArray ownerContract(data::Session &session, MatchRule rule)
{
    const Owners &owner = session.template record<Owners>();
    ContractParties parties = contractParties<Places, Offices>(session, owner.SH_MESTA);
    ui::AppState &state = ui::AppState::instance();
    parties.organisation = untrailed(state.setting(QStringLiteral("NAZIVFIRME")));
    parties.organisationPlace = untrailed(state.setting(QStringLiteral("MESTO")));
    parties.organisationAddress = untrailed(state.setting(QStringLiteral("ADRESA")));
    parties.organisationRepresentative = untrailed(state.setting(QStringLiteral("KADAR1")));
    return mergeOwnerContract<Contracts>(session, owner.SH_UGOVORA, contractOwner(owner), parties, rule);
}

// The contracts the caller's session queued (IspisUgovora), each whole, in
// the order they were made; nothing when there are none.
ui::ResponseCode printQueuedLetters(const ui::ProcedureCall &call);

} // namespace common
