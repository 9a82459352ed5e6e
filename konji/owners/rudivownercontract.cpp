#include "rudivownercontract.h"

#include "common/owners/ownercontracts.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/Ugovori.h"
#include "rudiv_dict/tables/VLASNICI.h"

namespace rudiv {

QByteArray mergeOwnerContract(data::Session &session, QWidget *parent)
{
    // Every occurrence, case distinguished, inside words too, in one pass: a
    // marker that begins another ("U.OOO") stands after it, and a value is
    // never searched again.
    return common::ownerContract<VLASNICI, MESTA, Sluzbe, Ugovori>(
        session, common::MatchRule{.wholeWords = false, .caseSensitivity = Qt::CaseSensitive, .onePass = true}, parent);
}

} // namespace rudiv
