/*
 * Builds the two printed lists of calvings and registers the procedures that start them. A
 * registered name leads to runCalvingPrint(), which makes a CalvingListPrint and hands its
 * controller and request to the report runner. The constructor picks the report: the shared cattle
 * print for Kind::Calvings, or a column report laid out here for the tattooing list. Owner, place
 * and period are not arguments but come from the session's buffers and from ui::AppState, so they
 * must be set before the print is built.
 */
#include "calvinglistprint.h"

#include "families/cattle/calvings/calvingform.h"
#include "common/calvings/calvingrules.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;
using C = data::Condition;
using P = Promene::Field;


// The header texts are worked out once, when this is called, so the owner and place buffers must
// be filled by then. The column for the dam's name reads GRL:IME_GRLA, which is not a field of
// Promene: the view must have the calving tables joined. The year and number columns have blank
// headings because they stand at 134 and 143, right after the book at 127, and so read as one
// under REGISTAR.
report::ColumnReport tattooReport(const VLASNICI &owner, const MESTA &place)
{
    ui::AppState &state = ui::AppState::instance();
    return report::ColumnReport{
        .name = u"SpisakTetoviranja"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 30,
        .header = {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s)),
                   report::titleText(70, 8, u"SPISAK TELADI ZA TETOVIRANJE"_s),
                   Item::text(200, 0, cattle::calvingFormText(owner.IME)), Item::text(200, 4, cattle::calvingFormText(owner.ADRESA)),
                   Item::text(200, 8, cattle::calvingFormText(place.NAZIV)),
                   Item::text(200, 12, u"Telefon: "_s + cattle::calvingFormText(owner.TELEFON1))},
        .titleY = 22,
        .columns = {{u"ID MAJKE"_s, u"IDG"_s, u"@s12"_s, 0},
                    {u"IME MAJKE"_s, u"GRL:IME_GRLA"_s, u"@s20"_s, 22},
                    {u"OTAC"_s, u"BIK_OS"_s, u"@s20"_s, 56},
                    {u"ID TELETA"_s, u"ID_TELETA"_s, u"@s12"_s, 90},
                    {u"DATUM"_s, u"DATUM_T"_s, u"@d5"_s, 112},
                    {u"REGISTAR"_s, u"KNJIGA"_s, u"@s3"_s, 127},
                    {QString(), u"GODREG"_s, u"@n04B"_s, 134, 8},
                    {QString(), u"REGBR"_s, u"@n_5b"_s, 143, 9},
                    {u"OT"_s, u"OT"_s, u"@n1B"_s, 156, 4},
                    {u"OTT"_s, u"OTT"_s, u"@n1B"_s, 162, 6},
                    {u"TETOVIR"_s, u"TBRT"_s, u"@s5"_s, 171},
                    {QString(), u"OZNAKA"_s, u"@s1"_s, 186}},
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
}

} // namespace

// Both branches of the constructor fill print, and controller() and request() use it without a
// test. A new kind of print has to set it too.
struct CalvingListPrint::Private
{
    std::unique_ptr<report::ViewReport> print;
};

// "SPISAK TELENJA" is the register engine's print of the calvings of a
// period; the tattooing list is Krave's own.
CalvingListPrint::CalvingListPrint(data::Session &session, Kind kind, CalvingScope scope, const QString &query)
    : d(std::make_unique<Private>())
{
    // The calling list's query goes into this kind of print alone; scope and query are not read
    // for the tattooing list.
    if (kind == Kind::Calvings) {
        d->print = cattle::calvingListPrint<CalvingListRecords>(session, calvingListKind(scope), calvingListProfile(),
                                                                query);
        // A PDF of every calving of the period names the print and the program.
        if (scope == CalvingScope::All)
            d->print->controller().setDocumentInfo({.title = QString(), .author = ui::AppState::instance().programName(),
                                                    .subject = u"IspisSvaTelenja"_s, .keywords = QString(),
                                                    .creator = QString(), .producer = QString()});
        return;
    }
    // The layout takes its texts from the buffers at this point, while the rows are chosen by the
    // filter set further down.
    d->print = std::make_unique<report::ViewReport>(
        session, Promene::def(), tattooReport(session.record<VLASNICI>(), session.record<MESTA>()).definition());
    report::ViewReport &print = *d->print;
    joinCalvingTables(print.view(), CalvingScope::Owner);
    // The period is copied into the filter as two plain values. A period entered after this does
    // not change the print.
    const ui::Period period = ui::AppState::instance().period();
    // In the filter below the letter M stands for two things: a stillborn calf in STATUS_T and a
    // male one in POL. The test for a day above 0 keeps out rows without a calving date even when
    // the period starts at 0.
    print.view().orderByKey(Promene::Key::Po_VDT);
    // Live calves that are not male (a blank status or sex passes).
    print.setBaseFilter(C::compare(0, P::SH_VLASNIKA, C::Op::Equal, cattle::calvingFormText(session.record<VLASNICI>().SH_VLASNIKA))
                        && C::compare(0, P::DATUM_T, C::Op::Greater, 0) && C::between(0, P::DATUM_T, period.from, period.to)
                        && !C::compare(0, P::STATUS_T, C::Op::Equal, u"M"_s) && !C::compare(0, P::POL, C::Op::Equal, u"M"_s));
}

// Defined here because the unique_ptr can delete a Private only where that type is complete.
CalvingListPrint::~CalvingListPrint() = default;

report::ReportController &CalvingListPrint::controller() { return d->print->controller(); }

report::ReportRequest &CalvingListPrint::request() { return d->print->request(); }

namespace {

ui::ResponseCode runCalvingPrint(const ui::ProcedureCall &call, CalvingListPrint::Kind kind, CalvingScope scope)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // The owners' list hands its query along; the tattooing list reads none.
    const QString query = call.handed.query;
    // The calvings lists have already asked for their period when they print, so the dialog is
    // called for the tattooing list alone. It must come before the print is built, since the
    // constructor reads the period; any answer but Completed ends the call with nothing printed.
    if (kind == CalvingListPrint::Kind::Tattooing
        && ui::ProcedureRegistry::program().call(u"UnosPerioda"_s, ui::RequestCode::None, call, call.caller)
               != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    // The runner works with references into this object, so it has to live until runReport()
    // returns.
    CalvingListPrint print(*call.session, kind, scope, query);
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

} // namespace

// IspisSvaTelenja and IspisTelenjaVL are also written as text in the print buttons of
// CalvingPeriodList, so a name changed here must be changed there. The caller's session is used
// because the owner and place are read from its buffers.
void registerCalvingPrints(ui::ProcedureRegistry &r)
{
    using K = CalvingListPrint::Kind;
    r.add(u"IspisSvaTelenja"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return runCalvingPrint(call, K::Calvings, CalvingScope::All); });
    r.add(u"IspisTelenjaVL"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return runCalvingPrint(call, K::Calvings, CalvingScope::Owner); });
    r.add(u"SpisakTetoviranja"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return runCalvingPrint(call, K::Tattooing, CalvingScope::Owner); });
}

} // namespace krave
