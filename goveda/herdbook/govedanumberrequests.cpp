/*
 * Runs the herd-book number requests on a shared list window over the work table ZAHB: fills the
 * table, shows it, and prints the request letter from it. The dialog leaves its switch in the
 * application state, and each fill reads the switch and the period back from there. A profile
 * gives the shared window its pictures, the table name and the fill callback, which goes to one of
 * the two fills at the end. Both fills add the rule against males and leave the statement itself
 * to the cattle family's code. The letter takes its order from a dialog first and then runs as a
 * report over the list's query.
 */
#include "govedanumberrequests.h"

#include "families/cattle/requests/requestfills.h"
#include "families/cattle/requests/numberrequests.h"

#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHB.h"

#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/toolbardispatcher.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// Goveda proposes females only.
const QString kNotMale = u"COALESCE(g.POL, '') <> 'M'"_s;

// Called at each fill and not when the window is built, so a period or switch changed in between
// is picked up. The braces fill GovedaNumberRequest by position: `from` and `to` are both qint32,
// so swapping them would compile and turn the period round.
GovedaNumberRequest currentNumberRequest(int office)
{
    const ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    return {state.organisationNumber(), p.from, p.to, state.keptSwitch(QLatin1StringView(kFirstCalversOnlySwitch)),
            office};
}

// ---- ZahtevZaHBizPrvo, BrowseHBizGrla ----

cattle::requests::NumberRequestListProfile govedaRequestListProfile()
{
    cattle::requests::NumberRequestListProfile p;
    p.idPicture = u"@s19"_s;
    p.datePicture = u"@D5"_s;
    p.breedPicture = u"@s19"_s;
    p.showPicture = u"@n-7"_s;
    p.officeAlwaysJoined = true;
    p.joinedReadOnly = true;
    p.headerSorting = true;
    p.countPicture = u"@n-7"_s;
    p.queryBreedPicture = u"@s19"_s;
    p.queryShowPicture = u"@n-7"_s;
    p.caselessQuery = true;
    p.fillProgress = true;   // "OBRADA U TOKU..." / "Executing query..." while the statement runs
    // Both fills set this same name again. The three places must agree, or the list would read
    // another table than the one just filled.
    p.nameTable = [](data::Session &s) { s.setName(goveda::names::ZahbName, u"#tmp_hbroo"_s); };
    // `office` matters to the register request alone; the first-calvers fill passes on neither it
    // nor the switch.
    p.fill = [](data::Session &s, bool fromRegister, int office) {
        const GovedaNumberRequest request = currentNumberRequest(office);
        return fromRegister ? fillGovedaFromRegister(s, request) : fillGovedaFromFirstCalvers(s, request);
    };
    return p;
}

// One class serves both requests, and fromRegister() decides what differs: the row writer, the
// extra actions, the switch "A" and the source of the letter's date.
class GovedaNumberRequestList : public cattle::requests::NumberRequestList<ZAHB, VLASNICI, MESTA, Sluzbe>
{
public:
    // The day is taken once, here. A window opened on one day and printed from after midnight
    // still dates its letter with the day it was opened.
    GovedaNumberRequestList(const ui::ProcedureCall &call, bool fromRegister)
        : cattle::requests::NumberRequestList<ZAHB, VLASNICI, MESTA, Sluzbe>(call, fromRegister, govedaRequestListProfile()),
          m_opened(ui::AppState::instance().today())
    {
    }

protected:
    void complete(ui::ListOf<ZAHB> &d) override
    {
        // What is typed narrows the list to the rows whose breed contains it.
        d.orders[0].locator = ui::LocatorKind::Contains;
        // The view row is left unnamed because both writes act on the session's ZAHB access, not
        // on the row passed in.
        if (fromRegister()) {
            // The owner code of a row is corrected and single rows are taken out, in the work table alone.
            d.writeRow = [](ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *) -> data::Result {
                if (write == ui::RowWrite::Change)
                    return list.session().access<ZAHB>().update();
                if (write == ui::RowWrite::Delete)
                    return list.session().access<ZAHB>().remove();
                // What is neither a change nor a delete, such as an insert, comes back as an error
                // carrying the window's title.
                return data::Error(data::BackEndError, u"ZAHTEV ZA IZDAVANJE HB brojeva"_s);
            };
        }
        ui::ListAction &print = d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                                          .run = [this](ui::ListWindow &, const data::FilterExpression &q) {
                                              printLetter(false, q);
                                          }});
        print.needsRows = false;
        // The register's pop-up menu offers its own two outputs alone.
        print.inMenu = !fromRegister();
        if (fromRegister()) {
            d.action({.name = u"printByOwner"_s, .text = u"ISPIS PO &VLASNICIMA"_s,
                      .run = [this](ui::ListWindow &, const data::FilterExpression &q) { printLetter(true, q); }});
            // This form of action() takes only the text and the callback, so the name is set on
            // what it returns. The query travels as text with the call, and the list is read again
            // afterwards to show the table as the procedure left it.
            d.action(u"MATIČNI LISTOVI"_s, [](ui::ListWindow &w, const data::FilterExpression &q) {
                w.callProcedure(u"IspisMLHB_pdf"_s, {.query = q.text()});
                w.list()->refresh();
            }).name = u"certificates"_s;
        }
    }

    // The window has no delete button of its own: a row of the register's
    // request is taken out through the frame's delete button, corrected in
    // place, never added.
    void addWidgets() override
    {
        if (QPushButton *b = button(u"delete"_s))
            b->hide();
        if (fromRegister()) {
            toolbar().setHandler(ui::ToolbarAction::Insert, {});
            // Created for the register's request alone. In the other window the pointer stays
            // null, and printLetter takes that as the switch being off.
            m_autochthonous = new QCheckBox(u"A"_s);
            m_autochthonous->setObjectName(u"IDUOCENE"_s);
            bottomArea()->addWidget(m_autochthonous);
        }
    }

private:
    // The title by this window's switch, the date by this window's caller.
    void printLetter(bool byOwner, const data::FilterExpression &query)
    {
        // Leaving the order dialog without a choice ends here: no report is built and the list is
        // not read again.
        const std::optional<QString> order = reportui::chooseOrder(requestLetterOrders(), window());
        if (!order)
            return;
        RequestLetterOptions o;
        o.byOwner = byOwner;
        o.autochthonous = m_autochthonous && m_autochthonous->isChecked();
        // The setting is kept as text. When it is empty or not a number, toInt() gives 0, and the
        // letter then leaves the date blank.
        o.date = fromRegister() ? m_opened : ui::AppState::instance().setting(u"DATUMSMOTRE"_s).toInt();
        o.order = *order;
        auto print = govedaRequestLetter(*session(), o);
        // The filter has to be on the request before runReport starts, so that the letter covers
        // the rows the list's query selects.
        print->request().pendingFilter = query.text();
        reportui::runReport(print->controller(), print->request(), window());
        if (byOwner)
            list()->refresh();
    }

    qint32 m_opened;
    QCheckBox *m_autochthonous = nullptr;
};

// IspisHBZahteva, IspisHBZahtevaVL started by name: the order asked, the
// beef title and no date, no query.
ui::ResponseCode printLetterByName(const ui::ProcedureCall &call, bool byOwner)
{
    // The order is one of the report's options, so it is asked before the report is built; without
    // one the caller gets Cancelled.
    const std::optional<QString> order = reportui::chooseOrder(requestLetterOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    auto print = govedaRequestLetter(*call.session, {.byOwner = byOwner, .order = *order});
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace


// The switch and the office in `request` are ignored: with the same organisation and period, a
// request with firstCalversOnly on asks for the same rows as one with it off. The table is named
// before the fill that writes to it.
common::requests::StepResult fillGovedaFromFirstCalvers(data::Session &session, const GovedaNumberRequest &request)
{
    session.setName(goveda::names::ZahbName, u"#tmp_hbroo"_s);
    return cattle::requests::fillNumberRequest(session, {.organisation = request.organisation, .from = request.from,
                                                         .to = request.to, .animalCondition = kNotMale,
                                                         .tag = u"#A "_s, .source = &cattle::numberRequestSource()});
}

// Uses the whole request. The tag follows the switch, so a failure names the variant that ran: "#A
// " with first-calvers only, "#A1 " without.
common::requests::StepResult fillGovedaFromRegister(data::Session &session, const GovedaNumberRequest &request)
{
    session.setName(goveda::names::ZahbName, u"#tmp_hbroo"_s);
    return cattle::requests::fillNumberRequest(
        session, {.organisation = request.organisation, .from = request.from, .to = request.to, .fromRegister = true,
                  .office = request.office, .firstCalversOnly = request.firstCalversOnly,
                  .animalCondition = kNotMale, .tag = request.firstCalversOnly ? u"#A "_s : u"#A1 "_s,
                  .source = &cattle::numberRequestSource()});
}

void registerNumberRequests(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(u"SetHBbroja"_s, K::Form, S::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // Only ever called, so its window has ended and left the switch when the call returns.
                     ui::AppState &state = ui::AppState::instance();
                     const QString name = QLatin1StringView(kFirstCalversOnlySwitch);
                     // The dialog works on this local through a pointer, so the local must outlive
                     // the call.
                     bool firstCalversOnly = state.keptSwitch(name);
                     const ui::ResponseCode response =
                         cattle::requests::runNumberRequestDialog(call, {.firstCalversOnly = &firstCalversOnly});
                     // Stored whatever the response was, a cancel included. If the dialog left the
                     // local alone, this writes the old value back.
                     state.setKeptSwitch(name, firstCalversOnly);
                     return response;
                 });
    // The work table's name is set on a session, so the lists and the letters all run on the
    // caller's and not on one of their own.
    registry.add(u"ZahtevZaHBizPrvo"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new GovedaNumberRequestList(call, false))->execute(); });
    registry.add(u"BrowseHBizGrla"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new GovedaNumberRequestList(call, true))->execute(); });
    // `byOwner` is captured by value because the registered callback outlives the loop's turn.
    for (const bool byOwner : {false, true})
        registry.add(byOwner ? u"IspisHBZahtevaVL"_s : u"IspisHBZahteva"_s, K::Report, S::CallersSession,
                     [byOwner](const ui::ProcedureCall &call) { return printLetterByName(call, byOwner); });
}

} // namespace goveda
