/*
 * Hands the order in the session's PEDO_N buffer over to another organisation, shows the user the
 * resulting code and, if asked, culls the sheep of that order. The request is built from the order
 * number, the registry link, the settings and today's date, and the work is done by the shared
 * flock hand-over code. That code is told which tables to use through one description, which the
 * culling step uses as well. Culling is offered only after the hand-over has succeeded.
 */
#include "handover.h"

#include "common/extracts/flockhandover.h"
#include "common/frame/ruminantsettings.h"
#include "common/owners/registrylink.h"
#include "ovce_dict/tables/PEDO_N.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

using namespace Qt::StringLiterals;

namespace ovce {

QString organisationRegistrationNumber()
{
    // Blanks around the stored setting are cut off, so a setting of blanks alone gives an empty
    // string.
    return ui::AppState::instance().setting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber)).trimmed();
}

namespace {

ui::ResponseCode handOver(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &session = *call.session;
    // The number is copied out of the buffer, so the hand-over and the later culling work on the
    // same order even if the buffer moves meanwhile.
    const quint32 order = session.record<PEDO_N>().BROJ;
    common::extracts::FlockHandOverRequest request;
    request.order = order;
    request.organisation = int(common::registryLink().organisation);
    request.registrationNumber = organisationRegistrationNumber();
    request.today = ui::AppState::instance().today();
    // Declared outside the block because the lambda fills it by reference and it is read after the
    // progress window has gone.
    common::extracts::FlockHandOverOutcome outcome;
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
        progress.setWindowTitle(u"PRENOS U TOKU ..."_s);
        progress.setProcedureName(call.name);
        progress.setCancellable(false);
        progress.run([&](ui::ProcessWindow &) {
            outcome = common::extracts::handOverFlockOrder(session, sheepHandOverTables(), request);
            return false;
        });
    }
    if (!outcome.result) {
        ui::MessageBox::show(u"Transaction Error - "_s + outcome.result.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1,
                             true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    session.changed({&PEDO_N::def(), data::Change::Changed, {}});
    ui::MessageBox::show(u"Kod za preuzimanje je: "_s + outcome.code + u" Posaljite ga drugoj OOO."_s, QString(),
                         ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    // Any answer but the first button, "Da", ends here with Completed, since the hand-over itself
    // is already done.
    if (ui::MessageBox::show(u"Izluči grla sa pedigrea?"_s, u"IZLUČI GRLA"_s, ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2,
                             false, call.caller)
        != 1)
        return ui::ResponseCode::Completed;
    int culled = 0;
    if (const data::Result r = common::extracts::cullHandedOver(session, sheepHandOverTables(), order,
                                                                u"Prodaja na drzanje"_s, &culled);
        !r) {
        ui::MessageBox::show(QString::number(r.code()) + u"#A "_s + r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s,
                             1, true, call.caller);
        // A failed culling is told to the user but does not turn the result into Cancelled: the
        // code has been issued by then.
        return ui::ResponseCode::Completed;
    }
    ui::MessageBox::show(u"Izlučeno je %1 grla."_s.arg(culled), QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                         false, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

const common::extracts::FlockHandOverTables &sheepHandOverTables()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference.
    static const common::extracts::FlockHandOverTables tables = [] {
        common::extracts::FlockHandOverTables t;
        t.animals = u"Ovce"_s;
        t.births = u"PJAG"_s;
        t.production = u"OPROIZ"_s;
        t.planEwes = u"SPARS"_s;
        t.planPeriods = u"SPARN"_s;
        t.breeds = u"Rase"_s;
        t.owners = u"VLASNICI"_s;
        t.places = u"MESTA"_s;
        t.orders = u"PEDO_N"_s;
        t.items = u"PEDO"_s;
        t.transferAnimals = u"XXOVCE"_s;
        t.transferBirths = u"XXPJAG"_s;
        t.transferProduction = u"XXOPROIZ"_s;
        t.transferPlanEwes = u"XXSPARS"_s;
        t.transferPlanPeriods = u"XXSPARN"_s;
        t.requestHead = u"EIPEDN"_s;
        t.requestItems = u"EIPEDS"_s;
        t.male = u"M"_s;
        t.offspringMark = u"..."_s;
        return t;
    }();
    return tables;
}

void registerHandOverProcedures(ui::ProcedureRegistry &registry)
{
    // Works on the order in the caller's PEDO_N buffer.
    registry.add(u"IzvozPedigreaDrugojOOO"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, &handOver);
}

} // namespace ovce
