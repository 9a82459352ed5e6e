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

QMarginsF contractMargins()
{
    // Thousandths of an inch: the body at 385 and 479, the text box at 333 and
    // 219 inside it, 7052 wide, on the A4 sheet of 210 mm.
    constexpr double mm = 25.4 / 1000;
    const double left = (385 + 333) * mm, top = (479 + 219) * mm;
    return QMarginsF(left, top, 210 - left - 7052 * mm, 15);
}

} // namespace rudiv
