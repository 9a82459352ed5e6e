#pragma once
// The owner's contract of Rudiv: his contract type's template merged with
// him, his place's regional organisation and the organisation
// (common/owners/ownercontracts.h), whole RTF.

#include <QtCore/QByteArray>
#include <QtCore/QMarginsF>

class QWidget;

namespace data { class Session; }

namespace rudiv {

// The contract of the owner in the session's VLASNICI buffer; null when his
// contract type, place or regional organisation cannot be read, which is
// told over `parent` (what was not read, what to do, the engine's words):
// nothing is then to be printed. A type without a template gives an empty
// contract.
QByteArray mergeOwnerContract(data::Session &session, QWidget *parent = nullptr);

// Where a contract stands on its sheet (IspisUgovora): its text 18.2 mm from
// the left and 17.7 mm from the top, 179.1 mm wide (the body at 9.8 and 12.2
// mm, the text 8.5 and 5.6 mm inside it).
QMarginsF contractMargins();

} // namespace rudiv
