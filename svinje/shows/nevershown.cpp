// "PROVERA SMOTRE" of the owner's list: the owner's pigs, not culled, that no
// line of the owner's show orders of a period holds (sows, gilts or boars),
// filled into the session's work table by one statement when the list opens,
// and their print.

#include "nevershown.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/BEZSMOTRE.h"
#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/frame/workingyear.h"
#include "common/owners/queryaction.h"
#include "common/shows/showyearentry.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using B = BEZSMOTRE::Field;
using report::Item;

// A line of `lines` of one of the owner's orders dated in the period holds the pig s.
QString onALine(const char *lines)
{
    // Tests one line table for the pig s of the outer statement. The join uses the order's five
    // key columns, so a line counts only through its own order, and that order must be the
    // owner's. Both dates are included: an order dated exactly on :od or :do counts. The table
    // name goes into the text unescaped, so pass only a fixed name.
    return u"EXISTS (SELECT 1 FROM {%1} k JOIN {KZNAL} n ON n.GODINA = k.GODINA AND n.OZNAKA = k.OZNAKA "
           "AND n.TIP = k.TIP AND n.RASA = k.RASA AND n.SH_VLASNIKA = k.SH_VLASNIKA WHERE k.IDBROJ = s.ID "
           "AND n.SH_VLASNIKA = :vlasnik AND n.DATUM >= :od AND n.DATUM <= :do)"_s.arg(QLatin1String(lines));
}

// Declares the list and sets the period it starts with. The work table isn't filled here but in
// the prepare step, which reads the period back from the application state.
void neverShown(ui::ListWindow &w, ui::ListDeclaration &d)
{
    // The show year of the working year: 1 October before it to 30 September
    // (the procedure starts only with a working year).
    ui::AppState &state = ui::AppState::instance();
    // The year names the end of the period: 2024 gives 1 October 2023 to 30 September 2024. The 0
    // isn't expected, since the registered procedure refuses to start without a working year.
    const int year = common::shows::offeredShowYear().value_or(0);
    ui::Period period = state.period();
    period.from = core::dayNumber(year - 1, 10, 1);
    period.to = core::dayNumber(year, 9, 30);
    // The period is shared application state: the prepare step and the print's heading both read
    // it from there, and it replaces any period set before the list opened.
    state.setPeriod(period);
    d.title = u"Pregled grla koja nisu bila na smotri"_s;
    d.table<BEZSMOTRE>();
    // Copied now and captured by value below, so the check stays with this owner if the session's
    // VLASNICI record changes later.
    const QString owner = w.session()->record<VLASNICI>().SH_VLASNIKA;
    // Reads the period each time it runs, so a period changed since the declaration is the one
    // checked. The last argument names BEZSMOTRE as the table this step fills.
    d.prepare(u"OdrediPeriod"_s, [&w, owner] {
        const ui::Period p = ui::AppState::instance().period();
        // The check is one statement: its window's bar has one step.
        data::Result r;
        (void)ui::runProcess(ui::quietProcess(u"BezSmotre"_s, u"PROVERA U TOKU..."_s, QString(),
                                              ui::ProcessWindow::Look::ProcessingRecords),
                             [&](ui::ProcessRun &run) {
                                 // The range must be set before step: one step of one fills the
                                 // bar when the statement returns.
                                 run.setRange(1);
                                 // The outcome goes out through the captured r, while the process
                                 // itself returns an empty result. That way the failure is told
                                 // once, by the message below, with its code and text.
                                 r = fillNeverShown(*w.session(), owner, p.from, p.to);
                                 run.step();
                                 return data::Result();
                             },
                             w.widget());
        if (!r)
            ui::MessageBox::show(failureText(u"Provera nije završena, pa je spisak prazan. Proverite vezu sa bazom, "
                                             "zatvorite spisak i otvorite ga ponovo."_s,
                                             QString::number(r.code()) + u"#A "_s + r.text()),
                                 u"PROVERA U TOKU..."_s,
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, w.widget());
        // True even after a failure: the list then opens empty, as the message says.
        return true;
    }, {&BEZSMOTRE::def()});
    d.column(u"ID"_s, B::ID, u"@s18"_s);
    d.column(u"TETOVIR"_s, B::TETOVIR, u"@s9"_s);
    d.column(u"POL"_s, B::POL, u"@s1"_s);
    d.column(u"DATUM RODJENJA"_s, B::DATUM, u"@D5"_s);
    d.column(u"DATUM P.P."_s, B::DATUMPP, u"@d5b"_s);
    notEditedInPlace(d);
    // Keeps the list in ID order, the same key the print uses, and lets the locator match a part
    // of the ID.
    d.order(u"&1) ID"_s, BEZSMOTRE::Key::PO_ID, ui::LocatorKind::Contains).locatorField = B::ID;
    // The count label made in neverShownBuilt shows the list's total of rows.
    d.countRows = true;
    d.queryFromColumns(u"BezSmotre"_s);
    // The list's query travels with the call and comes back as call.handed.query in the print's
    // entry, so both show the same pigs.
    d.action(common::startWithListQuery(u"&ISPIS"_s, u"IspisBezSmotre"_s)).name = u"print"_s;
}

// Runs on the built window, unlike neverShown, because the buttons and the label need its widgets.
// The standard buttons go, as these rows are only the result of a check.
void neverShownBuilt(ui::ListWindow &w)
{
    hideStandardButtons(w);
    countLabel(w, u"UKUPNOBEZ"_s, [&w] { return u"UKUPNO: %1"_s.arg(w.list()->totalRows()); });
}

} // namespace

// Works in a fixed order: name the work table, open the tables, then clear and fill inside one
// transaction. The caller gets the first failure.
data::Result fillNeverShown(data::Session &session, const QString &owner, qint32 from, qint32 to)
{
    // The name has to be set before BEZSMOTRE is opened and used in the statements below.
    session.setName(names::BezsmotreName, u"#zzz_bezs"_s);
    // Stops at the first table that doesn't open, before the transaction begins.
    for (data::TableAccess *t : {&session.access<BEZSMOTRE>(), &session.access<SVINJE>(), &session.access<KZNAL>(),
                                 &session.access<KZSTA_K>(), &session.access<KZSTA_N>(), &session.access<KZSTA_NZ>()})
        if (data::Result r = t->open(); !r)
            return r;
    // Removes the rows of an earlier check in the same session, which would otherwise mix with the
    // new ones.
    data::Statement clear(session, u"DELETE FROM {BEZSMOTRE}"_s);
    // COALESCE gives a pig with NULL in STATUS a value to compare: in SQL NULL <> 'I' is unknown
    // and would drop the pig. The three NOT EXISTS tests are joined by AND, so one line in any of
    // the three tables is enough to leave a pig out.
    data::Statement fill(session, u"INSERT INTO {BEZSMOTRE} (ID, TETOVIR, DATUM, POL, DATUMPP) SELECT s.ID, s.TETOVIR, "
                                  "s.DATUM, s.POL, s.DATUMPP FROM {SVINJE} s WHERE s.SH_VLASNIKA = :vlasnik AND "
                                  "COALESCE(s.STATUS, '') <> 'I' AND NOT "_s
                                      + onALine("KZSTA_K") + u" AND NOT "_s + onALine("KZSTA_N") + u" AND NOT "_s
                                      + onALine("KZSTA_NZ"));
    // Bound once by name, though :vlasnik stands in the outer WHERE and in each of the three
    // tests.
    fill.bind({{u"vlasnik"_s, owner}, {u"od"_s, from}, {u"do"_s, to}});
    // All the rows or none: a failed fill leaves the table empty.
    data::Result r = session.begin();
    // Each step runs only if the one before succeeded, and r keeps the first failure: when the
    // fill fails, commit is skipped and r still holds the fill's error.
    if (r && (r = clear.exec()) && (r = fill.exec()) && (r = session.commit()))
        return r;
    (void)session.rollback();
    // The rollback also undoes the DELETE and so brings back the rows of the previous check. This
    // second delete, outside the transaction, removes them, so old results aren't taken for new
    // ones.
    data::Statement empty(session, u"DELETE FROM {BEZSMOTRE}"_s);
    (void)empty.exec();
    // Still the failure that stopped the chain; the results of the rollback and the last delete
    // are dropped so they can't replace it.
    return r;
}

// Prints what BEZSMOTRE holds and doesn't fill it, so the list must have run its check in the same
// session first.
std::unique_ptr<report::ViewReport> neverShownPrint(data::Session &session, const QString &query)
{
    const ui::AppState &state = ui::AppState::instance();
    // The heading's dates come from the application state, not from the rows; they match the rows
    // as long as the period hasn't changed since the fill.
    const ui::Period p = state.period();
    const core::Clock &clock = core::Clock::current();
    const report::ColumnReport layout{
        .name = u"IspisBezSmotre"_s,
        .headerHeight = 30,
        .header = {Item::text(0, 2, state.setting(u"NAZIVFIRME"_s).trimmed()),
                   report::titleText(40, 9, u"SPISAK GRLA KOJA NISU BILA NA SMOTRI"_s),
                   Item::text(60, 16, u"OD %1 DO %2"_s.arg(core::Picture::cached(u"@d5"_s).format(p.from),
                                                          core::Picture::cached(u"@d5"_s).format(p.to))),
                   Item::line(0, 28, 198, 28)},
        .titleY = 23,
        .columns = {{u"ID"_s, u"BS:ID"_s, u"@s18"_s, 0},
                    {u"TETOVIR"_s, u"BS:TETOVIR"_s, u"@s9"_s, 45},
                    {u"POL"_s, u"BS:POL"_s, u"@s1"_s, 70},
                    {u"DATUM RODJENJA"_s, u"BS:DATUM"_s, u"@D5"_s, 85},
                    {u"Datum P.P."_s, u"BS:DATUMPP"_s, u"@d5B"_s, 120}},
        .footer = report::shortDateTimeFooter(clock.today(), clock.now().time())};
    report::ReportDefinition def = layout.definition();
    // The count goes into a band at the end of the report, not into the page footer, so it is
    // printed once. The band is finished before def is passed to the view report.
    report::Band &end = def.addBand(report::Band::reportFooter(8));
    end.add(Item::text(0, 2, u"Ukupno grla:"_s));
    end.add(Item::total(30, 2, report::TotalKind::Count, u"BS:ID"_s, u"@n6"_s));
    auto print = std::make_unique<report::ViewReport>(session, BEZSMOTRE::def(), def);
    print->view().orderByKey(BEZSMOTRE::Key::PO_ID);
    // The list's query becomes the print's filter, so the total counts only the pigs that are
    // printed.
    print->request().pendingFilter = query;
    print->controller().setDocumentInfo({.title = u"IspisBezSmotre"_s, .author = QString(),
                                         .subject = u"IspisBezSmotre"_s, .keywords = QString(),
                                         .creator = QString(), .producer = QString()});
    return print;
}

void registerNeverShown(ui::ProcedureRegistry &registry)
{
    // The period offered is the working year's show year: without a working year nothing is checked (told).
    registry.add(u"BezSmotre"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [list = declaredList(&neverShown, &neverShownBuilt)](const ui::ProcedureCall &call) {
                     // The test comes first, so neverShown can count on a year. Without one the
                     // list isn't built and the call ends as cancelled.
                     return common::workingYear(call.caller) ? list(call) : ui::ResponseCode::Cancelled;
                 });
    // The print takes its session from the call, and it must be the one whose work table the list
    // filled.
    addPrint(registry, u"IspisBezSmotre"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        return neverShownPrint(s, call.handed.query);
    });
}

} // namespace svinje
