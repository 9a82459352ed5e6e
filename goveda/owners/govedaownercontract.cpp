#include "govedaownercontract.h"

#include "goveda/finance/balanceletters.h"

#include "common/letters/letterqueue.h"
#include "common/letters/ownercontract.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Ugovori.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

common::ContractParties contractParties(data::Session &session, const QString &placeCode)
{
    common::ContractParties p = common::contractParties<MESTA, Sluzbe>(session, placeCode);
    ui::AppState &state = ui::AppState::instance();
    p.organisation = common::untrailed(state.setting(u"NAZIVFIRME"_s));
    p.organisationPlace = common::untrailed(state.setting(u"MESTO"_s));
    p.organisationAddress = common::untrailed(state.setting(u"ADRESA"_s));
    p.organisationRepresentative = common::untrailed(state.setting(u"KADAR1"_s));
    return p;
}

} // namespace

QByteArray mergeOwnerContract(data::Session &session, const VLASNICI &owner)
{
    return letterMerge().mergeRtf(common::contractTemplate<Ugovori>(session, owner.SH_UGOVORA),
                                  common::ownerContractMarkers(common::contractOwner(owner),
                                                               contractParties(session, owner.SH_MESTA)));
}

void printOwnerContract(ui::ListWindow &list)
{
    const std::shared_ptr<data::Session> session = list.call().session;
    // No contract type, or one without a text: said, not shown as an empty page.
    if (common::contractTemplate<Ugovori>(*session, session->record<VLASNICI>().SH_UGOVORA).isEmpty()) {
        ui::MessageBox::show(u"Vlasnik nema tip ugovora sa unetim tekstom ugovora."_s, u"UGOVOR"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, list.window());
        return;
    }
    common::LetterQueue &queue = session->attachment<common::LetterQueue>();
    queue.add(mergeOwnerContract(*session, session->record<VLASNICI>()));
    list.callProcedure(u"IspisUgovora"_s);
    queue.clear();
}

} // namespace goveda
