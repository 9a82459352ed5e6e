#pragma once
// The owner's contract: the template of his contract type merged with the
// owner, the regional organisation of his place and the organisation itself.
// The 17 markers (common/letters/ownercontract.h) are replaced in one pass
// over the template by Goveda's merge rule (goveda/finance: every occurrence,
// letter case distinguished, inside words too; a value is never searched
// again), in their order. The merged document is whole RTF in the list's
// letter queue, printed by `IspisUgovora`.

#include <QtCore/QByteArray>

namespace data { class Session; }
namespace ui { class ListWindow; }

namespace goveda {

struct VLASNICI;

// The owner's contract: his contract type's template (none, or one of at most
// one byte: an empty document) merged with his data, as RTF.
QByteArray mergeOwnerContract(data::Session &session, const VLASNICI &owner);

// "UGOVOR": the highlighted owner's contract added to the list's letter
// queue, printed by `IspisUgovora`, then the queue emptied.
void printOwnerContract(ui::ListWindow &list);

} // namespace goveda
