#pragma once
// Contracts merged from their templates: the markers an owner's contract
// takes, and the merge of one contract into a list's queue (common/letters).
// Markers match as whole words without regard to case, so "U.OOO" never
// replaces the start of "U.OOOMESTO".

#include "common/letters/letterqueue.h"
#include "common/letters/ownercontract.h"
#include "common/letters/templatemerge.h"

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

const common::TemplateMerge &letterMerge();

} // namespace krave
