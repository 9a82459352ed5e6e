#include "herdbookprocedures.h"

#include "requesttraits.h"
#include "sheetruns.h"

#include "families/flock/requests/flockwindows.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// Every sheep's special-request mark cleared after "Da", the culled ones' too,
// under the small window "PONISTI POSEBAN HB ZAHTEV" while the statement runs.
ui::ResponseCode clearSpecialMarks(const ui::ProcedureCall &call)
{
    if (ui::MessageBox::show(u"Ukloni oznaku poseban zahtev za HB kod svih grla"_s, u"UKLONI OZNAKU"_s,
                             ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, call.caller)
        != 1)
        return ui::ResponseCode::Completed;
    data::Session &s = *call.session;
    const ui::ProcessDeclaration clearing{
        .procedure = call.name, .title = u"PONISTI POSEBAN HB ZAHTEV"_s, .look = ui::ProcessWindow::Look::ExecutingQuery,
        .cancellable = false, .doneText = u"Uklonjena je oznaka poseban zahtev za HB kod svih grla."_s,
        // What became of the marks and what to do, then the driver's code, " # " and its text.
        .failedMessage = [](const data::Result &r) {
            return u"Oznaka poseban zahtev za HB nije uklonjena, grla su ostala kakva su bila. Proverite vezu sa "
                   "bazom i pokušajte ponovo.\n"_s
                   + QString::number(r.code()) + u" # "_s + r.text();
        }};
    ui::runProcess(clearing, [&](ui::ProcessRun &) -> data::Result {
        if (data::Result r = s.access<Ovce>().open(); !r)
            return r;
        data::Statement u(s, u"UPDATE {Ovce} SET FLAG2 = 0"_s);
        return u.execInTransaction();
    }, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

void registerHerdBookProcedures(ui::ProcedureRegistry &registry)
{
    flock::requests::registerFlockRequests<herdbook::SheepRequests>(registry);
    registry.add(u"PonistiPosebanHBZahtev"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 &clearSpecialMarks);
    herdbook::registerSheetRuns(registry);
}

} // namespace ovce
