// The calvings of a period that have no complete register number yet
// (TelenjaBez), corrected in place before a closing, and their print
// (IspisTelenjaBez): Krave's profile of the register engine's list.

#include "registerprocedures.h"
#include "reviewprints.h"

#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"

#include "krave/calvings/calvings.h"
#include "families/cattle/calvingregister/calvinglistfills.h"
#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// An edit in place passes the calving checks (the register's lock day, the
// assistant's rights) and writes the calving row alone.
data::Result writeCalving(ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored)
{
    namespace T = cattle::WithoutNumberView;
    data::Session &s = list.session();
    common::CalvingWrite w;
    // Anything that is neither Insert nor Change counts as a delete. The writeRow function below
    // makes the same split and must stay in step with it, or the checks would judge a different
    // operation from the one carried out.
    w.kind = write == ui::RowWrite::Insert   ? common::CalvingWriteKind::Insert
             : write == ui::RowWrite::Change ? common::CalvingWriteKind::Change
                                             : common::CalvingWriteKind::Delete;
    // The day before the edit comes from the list's stored row, the day after it from the
    // session's record, so a calving moved from one date to another is presented with both.
    // Without a stored row the old day is 0.
    w.storedDay = stored ? list.view().value(*stored, T::Calving, Promene::F::DATUM_T).toInt() : 0;
    w.day = s.record<Promene>().DATUM_T;
    // Taken from the owner joined to the stored row; 0 when there is no such row.
    w.ownerAssistant = stored ? list.view().value(*stored, T::Owner, VLASNICI::F::SHASIST).toInt() : 0;
    w.followUps = false;
    data::TableRelations &rows = s.relations<Promene>();
    // The write is handed over as a function instead of being done here, which leaves it to the
    // service to run it. The row relations are captured by reference and belong to the session,
    // which outlives the save call below.
    w.writeRow = [&rows, write] {
        return write == ui::RowWrite::Insert ? rows.insert() : write == ui::RowWrite::Change ? rows.update() : rows.remove();
    };
    common::CalvingSave service(s, calvingTables());
    // A new row needs its identifier before the save, because the insert writes the record as it
    // then stands. An RECID of spaces counts as blank; one already filled in is kept.
    if (write == ui::RowWrite::Insert && s.record<Promene>().RECID.trimmed().isEmpty())
        s.record<Promene>().RECID = service.newRowId(ui::AppState::instance().today());
    const common::CalvingSaveResult r = service.save(w, registerLockDay(), calvingUser());
    // Not saved can mean two things. If the result itself is good, the calving was refused, and
    // the refusal's message becomes an error with code -1 so that the list sees a failure;
    // otherwise the failed result is returned as it is.
    if (!r.saved())
        return r.result ? data::Result(data::Error(-1, r.message)) : r.result;
    return {};
}

// Krave's record types as the register engine reads them.
struct WithoutNumberRecords
{
    using Promene = krave::Promene;
    using GRLA = krave::GRLA;
    using VLASNICI = krave::VLASNICI;
    using Asist = krave::Asist;
    using MESTA = krave::MESTA;
    using Sluzbe = krave::Sluzbe;
    using Trezor = krave::Trezor;
};

// Both the list window and the print take their profile from here, so a change made here reaches
// both.
cattle::WithoutNumberProfile withoutNumberProfile()
{
    cattle::WithoutNumberProfile p;
    p.writeRow = &writeCalving;
    p.fixedColumnsGrey = true;
    return p;
}

} // namespace

namespace registers {

// The caller owns the returned report and must keep it for as long as its controller or request is
// in use.
std::unique_ptr<report::ViewReport> withoutNumberPrint(data::Session &s)
{
    return cattle::withoutNumberPrint<WithoutNumberRecords>(s, withoutNumberProfile());
}

void registerWithoutNumberProcedures(ui::ProcedureRegistry &r)
{
    // The list is built by a function passed to the window, not beforehand, and the window works
    // in a session of its own.
    r.add(QStringLiteral("TelenjaBez"), K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new cattle::WithoutNumberWindow(call, [] {
                    return cattle::withoutNumberList<WithoutNumberRecords>(withoutNumberProfile());
                }))->execute();
    });
    r.add(QStringLiteral("IspisTelenjaBez"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The print runs in the caller's session and opens none itself, so without one it ends as
        // cancelled before any report is built.
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // Held in a local variable until runReport returns, since the controller and the request
        // passed to it both come from this object.
        auto print = withoutNumberPrint(*call.session);
        // The query handed over by the caller is set before the run, so that the report starts
        // with it as its filter.
        print->request().pendingFilter = call.handed.query;
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
}

} // namespace registers

} // namespace krave
