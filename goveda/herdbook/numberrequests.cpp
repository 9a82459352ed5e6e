/*
 * Holds the herd-book number requests from the dialog to the printed letter, with the list window
 * and its columns declared here in full. The dialog writes the switch to a static flag and the
 * dates to the application's period. The list's prepare step reads both back, fills the work table
 * ZAHB through one of the two fills, and the list then opens over it. The fills name the table on
 * the session and add the rule against males before handing over to the common code. Printing asks
 * for an order, builds the letter and runs it with the list's query as its filter.
 */
#include "numberrequests.h"

#include "common/frame/dateentry.h"
#include "common/owners/ownerquery.h"
#include "common/requests/numberrequests.h"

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
#include "platform/ui/calendardialog.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// Goveda proposes females only.
const QString kNotMale = u"COALESCE(g.POL, '') <> 'M'"_s;

// ---- SetHBbroja ----

class NumberRequestDialog : public ui::WindowController
{
public:
    explicit NumberRequestDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    // Builds the page, fills it from the values last left, and only then connects the switch.
    // Returning 0 lets the window go on, as the same test in the list's startup shows.
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI PODATKE ZA ISPIS ZAHTEVA ZA HB BROJEVE"_s);
        auto *grid = new QGridLayout;
        m_first = new QCheckBox(u"SAMO PRVOTELKE"_s, page);
        m_first->setObjectName(u"AUTOM"_s);
        // Set before toggled is connected, so this does not reach enableDates; the explicit call
        // further down sets the first state.
        m_first->setChecked(requestFirstCalversOnly());
        grid->addWidget(m_first, 0, 0, 1, 3);
        const ui::Period p = ui::AppState::instance().period();
        m_from = dateRow(page, grid, 1, u"OD DATUMA"_s, u"ODDATUMA"_s, p.from);
        m_to = dateRow(page, grid, 2, u"DO DATUMA"_s, u"DODATUMA"_s, p.to);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(page);
        // toggled is sent only when the state changes, hence the direct call after the connection.
        // Without it the dates would stay enabled when the dialog opens with the switch off.
        connect(m_first, &QCheckBox::toggled, this, [this] { enableDates(); });
        enableDates();
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    // Nothing is checked or primed: what stands in the fields is kept, whichever way it ends.
    void shutdown() override
    {
        // Assigns through the returned reference, so the flag itself changes and the next fill
        // sees it.
        requestFirstCalversOnly() = m_first->isChecked();
        ui::AppState &state = ui::AppState::instance();
        // Starts from the current period so that a field without a usable day keeps its old value.
        // With OD DATUMA unreadable and DO DATUMA valid, only `to` changes. The fields are read
        // even while they are disabled.
        ui::Period p = state.period();
        bool ok = false;
        if (const qint32 d = m_from->day(&ok); ok)
            p.from = d;
        if (const qint32 d = m_to->day(&ok); ok)
            p.to = d;
        state.setPeriod(p);
        // The base class comes last, after the fields have been read.
        WindowController::shutdown();
    }

private:
    // Lays out one prompt, field and calendar button, and returns the field for shutdown to read.
    // The button's object name derives from the field's: ODDATUMA gives ODDATUMACalendar.
    common::DateEntry *dateRow(QWidget *page, QGridLayout *grid, int row, const QString &prompt, const QString &name,
                               qint32 day)
    {
        auto *label = new QLabel(prompt, page);
        auto *entry = new common::DateEntry(page);
        entry->setObjectName(name);
        entry->setDay(day);
        label->setBuddy(entry);
        auto *button = new QPushButton(u"..."_s, page);
        button->setObjectName(name + u"Calendar"_s);
        // Keeps Enter in a dialog from pressing the calendar button as an automatic default.
        button->setAutoDefault(false);
        // The calendar opens on the day now in the field. Closing it without a choice gives no
        // value and leaves the field as it was. With `entry` as context, the connection ends when
        // the field is destroyed.
        connect(button, &QPushButton::clicked, entry, [entry] {
            if (const std::optional<qint32> picked = ui::CalendarDialog::selectDate(entry->day(), entry->window()))
                entry->setDay(*picked);
        });
        grid->addWidget(label, row, 0);
        grid->addWidget(entry, row, 1);
        grid->addWidget(button, row, 2);
        // All three widgets go in the list, so enableDates greys out a whole row; the two rows
        // make six entries.
        m_dates << label << entry << button;
        return entry;
    }
    // The switch only enables the dates.
    void enableDates()
    {
        // as_const keeps the loop from detaching the Qt list, which would copy it if it were
        // shared.
        for (QWidget *w : std::as_const(m_dates))
            w->setEnabled(m_first->isChecked());
    }

    QCheckBox *m_first = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    // Holds the widgets without owning them: they are children of the page.
    QList<QWidget *> m_dates;
};

// Has to be called when the fill is about to run, since the period and the flag can change until
// then. The values go into GovedaNumberRequest by position, so a change in the order of its fields
// must be followed here.
GovedaNumberRequest currentNumberRequest(int office)
{
    const ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    return {state.organisationNumber(), p.from, p.to, requestFirstCalversOnly(), office};
}

// ---- ZahtevZaHBizPrvo, BrowseHBizGrla ----

class GovedaNumberRequestList : public ui::ListWindow
{
public:
    // `m_opened` keeps the day the window was built; the register's letter is dated with it even
    // if printed on a later day.
    GovedaNumberRequestList(const ui::ProcedureCall &call, bool fromRegister)
        : ListWindow(call), m_register(fromRegister), m_opened(ui::AppState::instance().today())
    {
    }

protected:
    // Puts the whole list together in the typed local `d` and assigns it at the end. The joins
    // come first because the columns of owner and place need the handles they return.
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = ZAHB::F;
        using J = data::View::Join;
        data::Session *s = session();
        // Copied out now and captured by value below, so the fill uses this office whatever Sluzbe
        // record is current by then.
        const int office = s->record<Sluzbe>().SH_SLUZBE;
        s->setName(goveda::names::ZahbName, u"#tmp_hbroo"_s);
        ui::ListOf<ZAHB> d;
        d.title = u"ZAHTEV ZA IZDAVANJE HB brojeva"_s;
        // Outer joins all the way: a row whose owner code matches nobody stays in the list with no
        // name or place, and its code can still be corrected in the register's request.
        const auto owner = d.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        // No column shows this table. The join is needed by the query field SLU:SH_SLUZBE of the
        // first-calvers' request.
        d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
        d.order(u"&1) ID4"_s, ZAHB::Key::PO_ID);
        d.column(u"ID 4"_s, F::ID4, u"@s4"_s).editable = false;
        d.column(u"ID"_s, F::ID, u"@s19"_s).editable = false;
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s19"_s).editable = false;
        d.column(u"DATUM"_s, F::DATUM, u"@D5"_s).editable = false;
        d.column(u"RASA"_s, F::RASA, u"@s19"_s).editable = false;
        d.column(u"Rb.smotra"_s, F::RBSMOTRA, u"@n-7"_s).editable = false;
        // The one column not marked read-only. It can be edited only in the register's request,
        // where editInPlace is set.
        d.column(u"SIFRA"_s, F::SH_VLASNIKA, u"@s4"_s).group = u"VLASNIK"_s;
        d.column(owner, u"PREZIME I IME"_s, VLASNICI::F::IME, u"@s25"_s).group = u"VLASNIK"_s;
        // The statement before used the returned column to set its group, so the same column is
        // reached again as the last one. This line has to follow it directly.
        d.columns.last().editable = false;
        d.column(place, u"MESTO"_s, MESTA::F::NAZIV, u"@s25"_s).editable = false;
        d.countRows = true;
        if (m_register) {
            // The owner code of a row is corrected and single rows are taken out, in the work table alone.
            d.editInPlace = true;
            // Changes and deletes go through the session's ZAHB access; the view row passed in is
            // not used.
            d.writeRow = [](ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *) -> data::Result {
                if (write == ui::RowWrite::Change)
                    return list.session().access<ZAHB>().update();
                if (write == ui::RowWrite::Delete)
                    return list.session().access<ZAHB>().remove();
                // Other kinds of write are refused with an error, so an insert cannot pass for a
                // success.
                return data::Error(data::BackEndError, u"ZAHTEV ZA IZDAVANJE HB brojeva"_s);
            };
            // The text fields are compared through UPPER, while RBSMOTRA and SHASIST go in as they
            // are. The VLA fields depend on the owner join above.
            d.query(u"BrowseHBizGrla"_s, {{u"RASA"_s, u"UPPER(ZHB:RASA)"_s, u"@s19"_s},
                                         {u"SIFRA VLASNIKA"_s, u"UPPER(ZHB:SH_VLASNIKA)"_s, u"@s4"_s},
                                         {u"RB. SMOTRA"_s, u"ZHB:RBSMOTRA"_s, u"@n-7"_s},
                                         {u"SIFRA MESTA"_s, u"UPPER(VLA:SH_MESTA)"_s, u"@s5"_s},
                                         {u"VLASNIK"_s, u"UPPER(VLA:IME)"_s, u"@s25"_s},
                                         {u"ID4"_s, u"UPPER(ZHB:ID4)"_s, u"@s4"_s},
                                         {u"TETOVIR"_s, u"UPPER(ZHB:TETOVIR)"_s, u"@s19"_s},
                                         {u"SIFRA ASISTENTA"_s, u"VLA:SHASIST"_s, u"@n03"_s}});
        } else {
            d.query(u"ZahtevZaHBizPrvo"_s, {{u"SIFRA SLUZBE"_s, u"SLU:SH_SLUZBE"_s, u"@n02"_s},
                                           {u"RASA"_s, u"UPPER(ZHB:RASA)"_s, u"@s19"_s},
                                           {u"SIFRA VLASNIKA"_s, u"UPPER(ZHB:SH_VLASNIKA)"_s, u"@s4"_s}});
        }
        ui::ListAction &print = d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                                          .run = [this](ui::ListWindow &, const data::FilterExpression &q) {
                                              printLetter(false, q);
                                          }});
        print.needsRows = false;
        if (m_register) {
            // Same letter with the grouping by owner switched on; unlike the plain one, it makes
            // the list read its rows again afterwards.
            d.action({.name = u"printByOwner"_s, .text = u"ISPIS PO &VLASNICIMA"_s,
                      .run = [this](ui::ListWindow &, const data::FilterExpression &q) { printLetter(true, q); }});
            d.action(u"MATIČNI LISTOVI"_s, [this](ui::ListWindow &w, const data::FilterExpression &q) {
                // The call below carries no query, so the query must be left on the session before
                // it. The other way round, the procedure would start without this list's query.
                handQuery(q);
                w.callProcedure(u"IspisMLHB_pdf"_s);
                w.list()->refresh();
            }).name = u"certificates"_s;
        }
        const bool fromRegister = m_register;
        // The request is built inside the callback and not while the list is declared, so it takes
        // the period and the switch as they stand when the fill runs.
        d.prepare(u"SetHBbroja"_s, [this, s, office, fromRegister] {
            const GovedaNumberRequest request = currentNumberRequest(office);
            const common::requests::StepResult r = fromRegister ? fillGovedaFromRegister(*s, request)
                                                                : fillGovedaFromFirstCalvers(*s, request);
            // A failed fill is reported with the text of the step that failed.
            if (!r.ok())
                ui::MessageBox::show(r.message(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            return true;   // the list opens over whatever the table holds
        }, {&ZAHB::def()});
        // This is a copy: anything added to `d` after this line would not reach the caller.
        declaration = d;
    }

    int startup() override
    {
        // The base startup comes first, and a level other than 0 is passed on at once, before any
        // button or the list is touched.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        // Hidden in both requests: rows are not added by hand, and the register's are corrected in
        // place. A button that is absent is skipped.
        for (const char *name : {"insert", "change"}) {
            if (QPushButton *b = button(QString::fromLatin1(name)))
                b->hide();
        }
        // Delete stays visible for the register, whose rows may be taken out; the other request
        // has no row writer.
        if (!m_register) {
            if (QPushButton *b = button(u"delete"_s))
                b->hide();
        } else {
            // Created only here, so in the first-calvers' window the pointer stays null and
            // printLetter reads it as off.
            m_autochthonous = new QCheckBox(u"A"_s);
            m_autochthonous->setObjectName(u"IDUOCENE"_s);
            bottomArea()->addWidget(m_autochthonous);
        }
        // The label must exist before showCount is first called, as that function uses it without
        // a test.
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        // Later totals arrive by the signal. The direct call after it shows the total already
        // known, which may have been announced before this connection was made.
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    // A total below zero is shown as 0: totalRows() of -1 gives "Ukupno grla: 0".
    void showCount() { m_count->setText(u"Ukupno grla: %1"_s.arg(qMax<qint64>(0, list()->totalRows()))); }

    // The certificate run takes the query as the lists hand it over.
    void handQuery(const data::FilterExpression &q);

    // The title by this window's switch, the date by this window's caller.
    void printLetter(bool byOwner, const data::FilterExpression &query)
    {
        // No order chosen means no letter, and the list is left as it is.
        const std::optional<QString> order = reportui::chooseOrder(requestLetterOrders(), window());
        if (!order)
            return;
        RequestLetterOptions o;
        o.byOwner = byOwner;
        o.autochthonous = m_autochthonous && m_autochthonous->isChecked();
        // For the first-calvers the setting's text is turned into a day number; empty or
        // unreadable text gives 0, which prints no date.
        o.date = m_register ? m_opened : ui::AppState::instance().setting(u"DATUMSMOTRE"_s).toInt();
        o.order = *order;
        auto print = govedaRequestLetter(*session(), o);
        // Set before the run, so the letter is limited to what the list's query selects.
        print->request().pendingFilter = query.text();
        reportui::runReport(print->controller(), print->request(), window());
        if (byOwner)
            list()->refresh();
    }

    // Fixed at construction. It chooses the query fields, the row writer, the actions, the fill
    // and the letter's date.
    bool m_register;
    qint32 m_opened;
    QCheckBox *m_autochthonous = nullptr;
    QLabel *m_count = nullptr;
};

void GovedaNumberRequestList::handQuery(const data::FilterExpression &q)
{
    common::handListQuery(*session(), q.text());
}

// IspisHBZahteva, IspisHBZahtevaVL started by name: the order asked, the
// beef title and no date, no query.
ui::ResponseCode printLetterByName(const ui::ProcedureCall &call, bool byOwner)
{
    // Asked first because the order is part of the options the report is built from; with none
    // chosen the caller gets Cancelled.
    const std::optional<QString> order = reportui::chooseOrder(requestLetterOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    auto print = govedaRequestLetter(*call.session, {.byOwner = byOwner, .order = *order});
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

// One flag for the whole run of the program, off at first. The dialog writes it through the
// reference and currentNumberRequest reads it, so the choice outlasts the dialog and holds for
// every later request until the dialog changes it.
bool &requestFirstCalversOnly()
{
    static bool on = false;
    return on;
}

// Takes only the organisation and the period from `request`; its switch and office have no effect
// here. Naming the table comes first, since the fill writes under that name.
common::requests::StepResult fillGovedaFromFirstCalvers(data::Session &session, const GovedaNumberRequest &request)
{
    session.setName(goveda::names::ZahbName, u"#tmp_hbroo"_s);
    return common::requests::fillNumberRequest(session, {.organisation = request.organisation, .from = request.from,
                                                         .to = request.to, .animalCondition = kNotMale,
                                                         .tag = u"#A "_s});
}

// Passes the office and the switch on as well. The tag tells the two variants apart in a failure:
// "#A " when only first-calvers are asked for, "#A1 " for the rest.
common::requests::StepResult fillGovedaFromRegister(data::Session &session, const GovedaNumberRequest &request)
{
    session.setName(goveda::names::ZahbName, u"#tmp_hbroo"_s);
    return common::requests::fillNumberRequest(
        session, {.organisation = request.organisation, .from = request.from, .to = request.to, .fromRegister = true,
                  .office = request.office, .firstCalversOnly = request.firstCalversOnly,
                  .animalCondition = kNotMale, .tag = request.firstCalversOnly ? u"#A "_s : u"#A1 "_s});
}

// The dialog, lists and letters share the caller's session, the one on which the work table's name
// is set.
void registerNumberRequests(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(u"SetHBbroja"_s, K::Form, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new NumberRequestDialog(call))->execute(); });
    registry.add(u"ZahtevZaHBizPrvo"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new GovedaNumberRequestList(call, false))->execute(); });
    registry.add(u"BrowseHBizGrla"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new GovedaNumberRequestList(call, true))->execute(); });
    // The two letters differ only in `byOwner`, copied into each callback because it is called
    // long after the loop has ended.
    for (const bool byOwner : {false, true})
        registry.add(byOwner ? u"IspisHBZahtevaVL"_s : u"IspisHBZahteva"_s, K::Report, S::CallersSession,
                     [byOwner](const ui::ProcedureCall &call) { return printLetterByName(call, byOwner); });
}

} // namespace goveda
