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

class QWidget;

#include <QtCore/QMarginsF>

namespace common {

// Shows `text` over `parent` with the one button "&OK".
void tellContractNotMade(const QString &text, QWidget *parent);

// A contract that could not be made as the user is told it: what was not
// read, that nothing was printed, what to do, then the engine's words.
QString contractNotReadText(const QString &what, const data::Result &failure);

// The owner's contract of type `type`, its markers made by
// `markers(owner, parties)` from what was read of his place and its regional
// organisation; a null text, told over `parent` in Serbian, when the contract
// type, the place or the regional organisation cannot be read: the caller
// then queues and prints nothing. A type without a template, or a place that
// is not in the list, still gives the contract with those parts empty.
template<class Owners, class Places, class Offices, class Contracts, class Markers>
QByteArray ownerContractOfType(data::Session &session, const QString &type, MatchRule rule, Markers markers,
                               QWidget *parent = nullptr)
{
    const Owners &owner = session.template record<Owners>();
    ContractParties parties;
    if (const data::Result r = readContractParties<Places, Offices>(session, owner.SH_MESTA, &parties); !r) {
        tellContractNotMade(contractNotReadText(QStringLiteral("Mesto vlasnika i njegova regionalna služba nisu pročitani"), r),
                            parent);
        return {};
    }
    QByteArray text;
    if (const data::Result r = readContractTemplate<Contracts>(session, type, &text); !r) {
        tellContractNotMade(contractNotReadText(QStringLiteral("Vrsta ugovora vlasnika nije pročitana"), r), parent);
        return {};
    }
    QByteArray contract = TemplateMerge(rule).mergeRtf(text, markers(owner, parties));
    // An empty contract is a contract all the same (printed blank), never the null of one not made.
    if (contract.isNull())
        contract = QByteArray("", 0);
    return contract;
}

// The owner's contract of his own contract type, with the organisation's
// settings and the shared markers; as ownerContractOfType otherwise.
template<class Owners, class Places, class Offices, class Contracts>
QByteArray ownerContract(data::Session &session, MatchRule rule, QWidget *parent = nullptr)
{
    return ownerContractOfType<Owners, Places, Offices, Contracts>(
        session, session.template record<Owners>().SH_UGOVORA, rule,
        [](const Owners &owner, ContractParties parties) {
            ui::AppState &state = ui::AppState::instance();
            parties.organisation = untrailed(state.setting(QStringLiteral("NAZIVFIRME")));
            parties.organisationPlace = untrailed(state.setting(QStringLiteral("MESTO")));
            parties.organisationAddress = untrailed(state.setting(QStringLiteral("ADRESA")));
            parties.organisationRepresentative = untrailed(state.setting(QStringLiteral("KADAR1")));
            return ownerContractMarkers(contractOwner(owner), parties);
        },
        parent);
}

// The contracts the caller's session queued (IspisUgovora), each whole, in
// the order they were made; nothing when there are none.
ui::ResponseCode printQueuedLetters(const ui::ProcedureCall &call);
// The same, the contracts inside `marginsMm` of the sheet (left, top, right, bottom).
ui::ResponseCode printQueuedLettersIn(const ui::ProcedureCall &call, const QMarginsF &marginsMm);

} // namespace common
