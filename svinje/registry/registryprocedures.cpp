// The culling reasons: a small code list whose number 0 means "no reason",
// allowed on a pig yet neither listed nor printed; the pigs only look the
// number up, so a reason changed or deleted changes no pig.

#include "registryprocedures.h"

#include "svinje/frame/failuretext.h"

#include "certificates.h"
#include "originlink.h"
#include "piglists.h"
#include "pigform.h"
#include "pigmoves.h"
#include "pigprints.h"
#include "registrytakeover.h"
#include "retags.h"
#include "svinjetable1.h"
#include "transfers.h"

#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/RIZL.h"
#include "svinje_dict/tables/SVINJE.h"

#include "common/codelists/codelistprofile.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// Clears the extract-supplement mark of every pig that is not culled, after
// asking; a pig without a status loses it too.
ui::ResponseCode runClearSupplementMarks(data::Session &session, const ui::ProcedureCall &call)
{
    // Nothing is opened or written until the question is answered with yes.
    if (!ui::MessageBox::ask(u"Ukloni kod svih grla oznaku za dopunu izvoda?"_s, u"DOPUNA IZVODA"_s, u"Da|Ne"_s, 2))
        return ui::ResponseCode::Cancelled;
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
    progress.setWindowTitle(u"UKLONI OZNAKU ZA DOPUNU IZVODA..."_s);
    progress.show();
    const data::Result r = clearSupplementMarks(session);
    // Closed before the result is looked at, so the progress window is gone when a failure is
    // told.
    progress.close();
    if (!r)
        ui::MessageBox::show(failureText(u"Oznake za dopunu izvoda nisu uklonjene, nijedno grlo nije promenjeno. "
                                         "Proverite vezu sa bazom i pokrenite uklanjanje ponovo."_s,
                                         r));
    // A failure has been told by now, so the caller gets Completed for it too; Cancelled means
    // only that the user declined.
    return ui::ResponseCode::Completed;
}

} // namespace

// One UPDATE changes all the pigs, so a failed statement leaves none half done; the message of
// runClearSupplementMarks, that no pig was changed, rests on this. Splitting it into several
// statements would need a transaction around them.
data::Result clearSupplementMarks(data::Session &session)
{
    // A table that cannot be opened returns its own error here, and the statement is not run.
    if (data::Result r = session.access<SVINJE>().open(); !r)
        return r;
    // In SQL a comparison with NULL is not true, so STATUS <> 'I' alone would pass over pigs
    // without a status; the second condition brings them in.
    return data::exec(session, u"UPDATE {SVINJE} SET DOPUNAIZVODA = 0 WHERE STATUS <> 'I' OR STATUS IS NULL"_s);
}

std::unique_ptr<report::ViewReport> cullingReasonsPrint(data::Session &session)
{
    using report::Item;
    // The footer's date and time both come from this one clock, so a clock set for the session
    // dates the print as well.
    const core::Clock &clock = core::Clock::current();
    const report::ColumnReport columns{
        .name = u"IspisRazlogaIzlucenja"_s,
        .title = u"RIZL Report"_s,
        .margins = QMarginsF(15, 10, 10, 10),
        .headerHeight = 24,
        .header = {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).points(9),
                   report::titleText(70, 6, u"RAZLOZI IZLUČENJA"_s), Item::line(0, 22, 185, 22)},
        .titleY = 16,
        .titleFont = {.bold = true},
        .columns = {{u"ŠIFRA"_s, u"RIZ:SH_RAZLOGAI"_s, u"@n3"_s, 0},
                    {u"RAZLOG IZLUČENJA"_s, u"RIZ:RAZLOG"_s, u"@s49"_s, 20}},
        .footer = report::shortDateTimeFooter(clock.today(), clock.now().time()) << Item::text(170, 2, u"Page "_s)};
    auto print = std::make_unique<report::ViewReport>(session, RIZL::def(), columns.definition());
    print->view().orderByKey(RIZL::Key::PO_SIFRI);
    // The same exclusion of number 0 as the filter of the BrowseRazlozi_IZL list; the two have to
    // change together, or the print and the window show different reasons.
    print->setBaseFilter(data::Condition::compare(0, RIZL::F::SH_RAZLOGAI, data::Condition::Op::NotEqual, 0));
    // The header's NAZIVFIRME is not a field of RIZL, so it has to be given as a start value.
    print->setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().organisationName()}});
    return print;
}

void registerRegistryProcedures(ui::ProcedureRegistry &registry)
{
    registerCertificateProcedures(registry);
    registerOriginLinkProcedure(registry);
    common::CodeListProfile<RIZL> reasons;
    reasons.listName = u"BrowseRazlozi_IZL"_s;
    reasons.title = u"RAZLOZI IZLUČENJA"_s;
    reasons.formName = u"UpdateRIZL"_s;
    reasons.orders = {{u"&1) ŠIFRA"_s, RIZL::Key::PO_SIFRI, ui::LocatorKind::Step}};
    ui::CodeList<RIZL> c = common::codeList(reasons);
    c.list.filter = u"RIZ:SH_RAZLOGAI<>0"_s;
    // The pictures of both fields are those of the columns in cullingReasonsPrint, so a reason
    // that fits the form also fits the print.
    c.field(RIZL::F::SH_RAZLOGAI).titled(u"SIFRA"_s).prompted(u"ŠIFRA:"_s).picture(u"@n3"_s);
    c.field(RIZL::F::RAZLOG).titled(u"RAZLOG"_s).prompted(u"RAZLOG:"_s).picture(u"@s49"_s);
    // The print is called by name, which has to match the one registered at the end of this
    // function. The call is made only when the button is pressed, so it does not matter that the
    // print is registered after the list.
    c.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
        common::callOnCurrent(list, u"IspisRazlogaIzlucenja"_s, true);
    }).name = u"print"_s;
    // Comes after the filter, the fields and the action, so that the list is registered with all
    // of them.
    c.add(registry);
    registerPigLists(registry);
    registerPigForms(registry);
    registerPigMoves(registry);
    registerRetags(registry);
    registerPigPrints(registry);
    registerRegistryTakeOver(registry);
    registerTransferProcedures(registry);
    registerTable1Procedure(registry);
    registry.add(u"UkloniOznakuDopuneIzvoda"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 onSession(&runClearSupplementMarks));
    addPrint(registry, u"IspisRazlogaIzlucenja"_s,
             [](data::Session &s, const ui::ProcedureCall &) { return cullingReasonsPrint(s); });
}

} // namespace svinje
