/*
 * Fills the organisation's side of an owner's contract from the application settings, then hands
 * it with the owner to the shared merge, instantiated here for this program's own tables.
 */
#include "ownercontract.h"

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
    // Looked up anew for each contract, so nothing is kept here between two merges; KADAR1 goes in
    // as the representative.
    common::ContractParties organisation;
    organisation.organisation = common::untrailedText(state.setting(QStringLiteral("NAZIVFIRME")));
    organisation.organisationPlace = common::untrailedText(state.setting(QStringLiteral("MESTO")));
    organisation.organisationAddress = common::untrailedText(state.setting(QStringLiteral("ADRESA")));
    organisation.organisationRepresentative = common::untrailedText(state.setting(QStringLiteral("KADAR1")));
    return common::mergeOwnerContract<VLASNICI, MESTA, Sluzbe, Ugovori>(session, owner, organisation);
}

} // namespace rudiv
