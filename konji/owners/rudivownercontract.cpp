#include "rudivownercontract.h"

#include "common/letters/ownercontract.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/Ugovori.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/ui/appstate.h"

namespace rudiv {

QByteArray mergeOwnerContract(data::Session &session, const VLASNICI &owner)
{
    ui::AppState &state = ui::AppState::instance();
    common::ContractParties parties = common::contractParties<MESTA, Sluzbe>(session, owner.SH_MESTA);
    parties.organisation = common::untrailed(state.setting(QStringLiteral("NAZIVFIRME")));
    parties.organisationPlace = common::untrailed(state.setting(QStringLiteral("MESTO")));
    parties.organisationAddress = common::untrailed(state.setting(QStringLiteral("ADRESA")));
    parties.organisationRepresentative = common::untrailed(state.setting(QStringLiteral("KADAR1")));
    // Every occurrence, case distinguished, inside words too, in one pass: a
    // marker that begins another ("U.OOO") stands after it, and a value is
    // never searched again.
    return common::mergeOwnerContract<Ugovori>(
        session, owner.SH_UGOVORA, common::contractOwner(owner), parties,
        common::MatchRule{.wholeWords = false, .caseSensitivity = Qt::CaseSensitive, .onePass = true});
}

} // namespace rudiv
