#include "herdbookprocedures.h"

#include "requesttraits.h"
#include "sheetruns.h"

#include "families/flock/requests/flockwindows.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// Every sheep's special-request mark cleared after "Da".
ui::ResponseCode clearSpecialMarks(const ui::ProcedureCall &call)
{
    if (ui::MessageBox::show(u"Ukloni oznaku poseban zahtev za HB kod svih grla"_s, u"UKLONI OZNAKU"_s,
                             ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, call.caller)
        != 1)
        return ui::ResponseCode::Completed;
    data::Session &s = *call.session;
    data::Result r = s.access<Ovce>().open();
    if (r) {
        data::Statement u(s, u"UPDATE {Ovce} SET FLAG2 = 0"_s);
        r = u.execInTransaction();
    }
    if (r)
        ui::MessageBox::show(u"Uklonjena je oznaka poseban zahtev za HB kod svih grla."_s, QString(),
                             ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    else
        ui::MessageBox::show(QString::number(r.code()) + u" # "_s + r.text(), QString(), ui::MessageIcon::Error,
                             u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

void registerHerdBookProcedures(ui::ProcedureRegistry &registry)
{
    common::requests::registerFlockRequests<herdbook::SheepRequests>(registry);
    registry.add(u"PonistiPosebanHBZahtev"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 &clearSpecialMarks);
    herdbook::registerSheetRuns(registry);
}

} // namespace ovce
