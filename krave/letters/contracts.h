#pragma once
// Contracts and balance letters merged from their templates: the markers an
// owner's contract and a balance letter take, and the merge of one document
// into a list's queue (common/letters). Markers match as whole words without
// regard to case, so "U.OOO" never replaces the start of "U.OOOMESTO".

#include "common/letters/letterqueue.h"
#include "common/letters/ownercontract.h"
#include "common/letters/templatemerge.h"
#include "platform/core/decimal.h"

#include "krave_dict/fwd.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QWidget;

namespace data { class Session; }

namespace krave {

// The organisation as contracts name it (settings rows 2, 3, 4 and 11).
struct Organisation
{
    QString name;
    QString address;
    QString place;
    QString representative;

    // From the settings the program read at its start.
    static Organisation fromSettings();
};

// The contract type of the framework contract ("UGOVOR KVIRN").
inline constexpr char kFrameworkContract[] = "UL";

// The markers of an owner's contract, in the order they are replaced: the
// owner's own fields, his place and its regional organisation as `parties`
// holds them, and the organisation.
QList<exchange::TemplateMarker> contractMarkers(const QString &contractCode, const VLASNICI &owner,
                                                const common::ContractParties &parties, const Organisation &organisation);

// The owner in the session's VLASNICI buffer merged into the template of
// contract type `contractCode` (an empty template without such a type) and
// added to `queue`; the caller's buffers of places, offices and contract
// types are left as they were. Returns the document's number; 0, with
// nothing queued, when the contract type, the owner's place or its regional
// organisation cannot be read, which the user is told over `parent`.
quint32 mergeContract(data::Session &session, common::LetterQueue &queue, const QString &contractCode,
                      const Organisation &organisation, QWidget *parent = nullptr);

// What a balance letter says of an owner's account (a row of the balances).
struct BalanceLetterValues
{
    QString name;
    core::Decimal debit;
    core::Decimal credit;
    core::Decimal balance;
};

QList<exchange::TemplateMarker> balanceLetterMarkers(const BalanceLetterValues &values, const VLASNICI &owner,
                                                     const MESTA &place, qint32 documentDate);

// The letter template named `templateName` (an empty letter when there is
// none) merged with `markers` and added to `queue`. Returns the number.
quint32 mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &templateName,
                    const QList<exchange::TemplateMarker> &markers);

const common::TemplateMerge &letterMerge();

} // namespace krave
