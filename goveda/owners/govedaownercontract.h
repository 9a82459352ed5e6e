#pragma once
// The owner's contract: the template of his contract type merged with the
// owner, the regional organisation of his place and the organisation itself.
// The 17 markers (common/letters/ownercontract.h) are replaced in one pass
// over the template by Goveda's merge rule (goveda/finance: every occurrence,
// letter case distinguished, inside words too; a value is never searched
// again), in their order. The merged document is whole RTF in the list's
// letter queue, printed by `IspisUgovora`.

#include <QtCore/QByteArray>

class QWidget;

namespace data { class Session; }
namespace ui { class ListWindow; }

namespace goveda {

// The contract of the owner in the session's VLASNICI buffer: his contract
// type's template (none, or one of at most one byte: an empty document)
// merged with his data, as RTF. Null when his contract type, place or
// regional organisation cannot be read: that is told over `parent` (what
// was not read, what to do, the engine's words) and nothing is to be printed.
QByteArray mergeOwnerContract(data::Session &session, QWidget *parent = nullptr);

// "UGOVOR": the highlighted owner's contract added to the list's letter
// queue, printed by `IspisUgovora`, then the queue emptied; a contract that
// could not be read is told and nothing is printed.
void printOwnerContract(ui::ListWindow &list);

} // namespace goveda
