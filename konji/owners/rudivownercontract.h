#pragma once
// The owner's contract of Rudiv: his contract type's template merged with
// him, his place's regional organisation and the organisation
// (common/letters/ownercontract.h), whole RTF.

#include <QtCore/QByteArray>

namespace data { class Session; }

namespace rudiv {

struct VLASNICI;

QByteArray mergeOwnerContract(data::Session &session, const VLASNICI &owner);

} // namespace rudiv
