#include "herdbookprocedures.h"

#include "govedafirstcalvers.h"
#include "govedanumberrequests.h"

#include "families/cattle/requests/firstcalvers.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

void registerHerdBookProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"SpisakPrvotelki"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new cattle::FirstCalverListWindow(call, &declareGovedaFirstCalverList, u"@d5"_s))->execute();
    });
    registerNumberRequests(r);
    for (const bool extract : {false, true}) {
        // Started alone: the prints' own filter.
        r.add(extract ? u"IspisPrvotelki"_s : u"IspisSpiskaPrvotel"_s, K::Report, S::CallersSession,
              [extract](const ui::ProcedureCall &call) {
                  printGovedaFirstCalvers(*call.session, extract, QString(), call.caller);
                  return ui::ResponseCode::Completed;
              });
    }
}

} // namespace goveda
