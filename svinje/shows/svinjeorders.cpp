// The show orders of a year, their form (with the intake of a new order's
// pigs and the closing of an open one) and their print.

#include "windows.h"

#include "pigshows.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"
#include "common/shows/showyearentry.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using K = KZNAL::Field;
using report::Item;

// The working year the list opens on and a new order takes; 0 (a blank year)
// while the settings hold none: the year is typed then.
int workingYear()
{
    return common::shows::offeredShowYear().value_or(0);
}

// The orders of one year with a year box above them. m_year ties the parts together: the box
// writes it, the filter reads it at each refresh, and a new order takes it.
class OrderList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using J = data::View::Join;
        // Every opening starts from the working year; the year typed serves this window only.
        m_year = workingYear();
        ui::ListOf<KZNAL> d;
        d.title = u"SMOTRE"_s;
        // Must be the name under which OrderForm is registered in registerOrders().
        d.form = u"UpdateKZNAL"_s;
        // Outer joins, so an order whose owner or place is not found still stands in the list. No
        // column shows the place; it is joined for the query fields SIFRA MESTA and SIFRA ROO.
        const auto owner = d.join<VLASNICI>(J::LeftOuter, {{KZNAL::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.order(u"&1) ŠIFRA"_s, KZNAL::Key::PO_VLASNIKU).locatorField = K::SH_VLASNIKA;
        d.column(u"SIFRA"_s, KZNAL::F::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"NAZIV VLASNIKA"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(u"DATUM"_s, KZNAL::F::DATUM, u"@d5"_s);
        d.column(u"O"_s, KZNAL::F::OZNAKA, u"@n1"_s);
        d.column(u"TIP"_s, KZNAL::F::TIP, u"@s20"_s);
        d.column(u"RASA"_s, KZNAL::F::RASA, u"@s20"_s);
        d.column(u"UKUPNO"_s, KZNAL::F::UKUPNO, u"@n7"_s);
        notEditedInPlace(d);
        // Read through the window rather than copied, so after a change of m_year a refresh is
        // enough and the filter's text can stay the same.
        d.value(u"godina"_s, [this] { return m_year; });
        d.filter = u"KZN:GODINA = godina"_s;
        // The label under the list, set up in startup(), asks for this sum by its name.
        d.total(u"UKUPNGRLAS"_s, ui::ListTotal::Sum, u"KZN:UKUPNO"_s);
        d.queryFamily = u"BrowseSmotreNalozi"_s;
        d.queryFields = {{u"OZNAKA"_s, u"UPPER(KZN:OZNAKA)"_s, u"@n1"_s},
                         {u"TIP"_s, u"UPPER(KZN:TIP)"_s, u"@s20"_s},
                         {u"RASA"_s, u"UPPER(KZN:RASA)"_s, u"@s20"_s},
                         {u"SIFRA VLASNIKA"_s, u"UPPER(KZN:SH_VLASNIKA)"_s, u"@s4"_s},
                         {u"SIFRA MESTA"_s, u"UPPER(MES:SH_MESTA)"_s, u"@s5"_s},
                         {u"SIFRA ROO"_s, u"UPPER(MES:SH_SLUZBE)"_s, u"@n02"_s}};
        // A finished order (GOTOV is 1) is written in grey, and its selection is grey as well.
        // Other rows get an empty RowColours, which changes nothing.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, K::GOTOV).toInt() == 1) {
                c.text = QColor(128, 128, 128);
                c.selectedBackground = QColor(128, 128, 128);
            }
            return c;
        };
        d.action(common::startWithListQuery(u"&ISPIS"_s, u"IspisNalogaSmotre"_s)).name = u"print"_s;
        // actions.last() is the print just added. It needs the current row because the print takes
        // its year from the session's KZNAL record.
        d.actions.last().withCurrentRow = true;
        d.action({.name = u"lines"_s, .text = u"&STAVKE SMOTRE"_s, .procedure = u"StavkeSmotre"_s,
                  .withCurrentRow = true});
        d.action({.name = u"record"_s, .text = u"&KOMISIJSKI ZAPISNIK"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                      // Tested here as well as by the button's visibility, since the pop-up menu
                      // reaches this command for an open order too. Such an order gets a beep and
                      // a message, and the record is not called.
                      if (list.session()->record<KZNAL>().GOTOV != 1) {
                          QApplication::beep();
                          ui::MessageBox::show(u"Komisijski zapisnik nije gotov!"_s, QString(),
                                               ui::MessageIcon::None, u"OK"_s, 1, false, list.window());
                          return;
                      }
                      list.callProcedure(u"IspisKomisijskogZapisnika"_s);
                  },
                  .withCurrentRow = true});
        declaration = std::move(d);
    }

    void primeRecord() override
    {
        // A new order gets the year the list stands on, not the working year: with 2023 typed in
        // the box it starts in 2023. The form fills in the working year only where it finds 0.
        KZNAL &o = session()->record<KZNAL>();
        o.GODINA = qint16(m_year);
    }

    int startup() override
    {
        // The base goes first, since the code below needs the list and the m_year set in
        // declare(). A non-zero answer is a refusal and is passed on before anything is added to
        // the window.
        if (const int refused = ListWindow::startup())
            return refused;
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(u"GODINA:"_s));
        m_yearBox = common::shows::showYearSpinBox(m_year);
        m_yearBox->setObjectName(u"year"_s);
        // The list follows a year once it is entered (Enter, leaving the box or its
        // arrows), not each digit typed: "2024" would list the years 2, 20 and 202 first.
        m_yearBox->setKeyboardTracking(false);
        row->addWidget(m_yearBox);
        row->addStretch();
        // Index 0 puts the year above whatever the top area already holds.
        topArea()->insertLayout(0, row);
        countLabel(
            *this, u"total"_s,
            [this] { return u"UKUPNO GRLA: "_s + QString::number(list()->total(u"UKUPNGRLAS"_s).toLongLong()); }, true);
        // Connected after the box has got its first value, so building it causes no refresh.
        // m_year is set before the refresh, because the filter reads it there.
        connect(m_yearBox, &QSpinBox::valueChanged, this, [this](int year) {
            m_year = year;
            list()->refresh();
        });
        // The record's button stands only on a finished order; the pop-up menu
        // keeps the command, which tells an open order that it is not done.
        connect(list(), &ui::RecordListView::currentChanged, this, [this] {
            // updateButtons() comes first so that the visibility set on the next line has the last
            // word.
            updateButtons();
            button(u"record"_s)->setVisible(currentFinished());
        });
        // Set once by hand for the row that is current at opening, since the connection above acts
        // only on later changes.
        button(u"record"_s)->setVisible(currentFinished());
        return 0;
    }

private:
    // False without a list or a current row, so a year with no orders hides the button. The value
    // is read from the list's row, not from the session's record.
    bool currentFinished() const
    {
        const ui::ListRow *row = list() ? list()->current() : nullptr;
        return row && list()->view().value(row->values(), 0, K::GOTOV).toInt() == 1;
    }

    int m_year = 0;
    QSpinBox *m_yearBox = nullptr;
};

// The order's form: the intake after inserting, the closing after changing.
class OrderForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

    QCheckBox *takeIn() const { return m_takeIn; }
    QCheckBox *close() const { return m_close; }

protected:
    void declare() override
    {
        setTable<KZNAL>(u"Form KZNAL"_s);
        addTab(u"&1) General"_s);
        // The mark stands beside the year: together they tell the order apart.
        ui::FormField &year = entry(u"GODINA:"_s, K::GODINA, u"@n04"_s);
        entry(QString(), K::OZNAKA, u"@n1"_s).inRowOf(year).namedInMessages(u"OZNAKA"_s);
        QList<ui::FieldOption> types;
        // The text shown is also the text stored in TIP, and showCategory() later tells the kind
        // of show from that text. A changed spelling here would have to be known there as well.
        for (const QString &t : {u"Krmače"_s, u"Nazimice"_s, u"Nerastovi"_s, u"Prvopraskinje"_s})
            types.append({t, t});
        optionGroup(u"TIP:"_s, K::TIP, types);
        entry(u"RASA:"_s, K::RASA, u"@s20"_s).lookup(ui::fieldOf<Rase>(Rase::Field::RASA), Rase::Key::Po_Rasi,
                                                    u"BrowseRase"_s);
        ui::FormField &owner = entry(u"VLASNIK:"_s, K::SH_VLASNIKA, u"@s4"_s)
                                   .lookup(ui::fieldOf<VLASNICI>(VLASNICI::Field::SH_VLASNIKA),
                                           VLASNICI::Key::Po_ShVlasnika, u"BrowseVlasnici"_s);
        display(QString(), ui::fieldOf<VLASNICI>(VLASNICI::Field::IME), u"@s25"_s).inRowOf(owner);
        date(u"DATUM:"_s, K::DATUM, u"@d5"_s);
        entry(u"CLAN 1:"_s, K::CLAN1, u"@s29"_s);
        entry(u"CLAN 2:"_s, K::CLAN2, u"@s29"_s);
        entry(u"CLAN 3:"_s, K::CLAN3, u"@s29"_s);
        // Kept in a member because startup() follows this box to show or hide the closing.
        m_finished = &checkBox(u"GOTOV"_s, K::GOTOV);
        // This box and the next belong to no field of the table: they are plain controls that
        // save() reads, and their state is not stored with the order.
        m_takeIn = new QCheckBox(u"PREUZMI GRLA ZA ZAPISNIK"_s);
        m_takeIn->setObjectName(u"PREUZMIGRLA"_s);
        addControl(m_takeIn);
        m_close = new QCheckBox(u"KREIRAJ REDNI BROJ"_s);
        m_close->setObjectName(u"KREIRAJRB"_s);
        addControl(m_close);
    }

    void primeRecord() override
    {
        // The start values of a new order: mark 0 and the sows' type. The year is filled in only
        // when it is 0, so the one handed over by the list stays.
        KZNAL &o = record<KZNAL>();
        o.OZNAKA = 0;
        o.TIP = u"Krmače"_s;
        if (o.GODINA == 0)
            o.GODINA = qint16(workingYear());
    }

    // An order is of a show year: one left blank (no working year in the
    // settings) or mistyped is told, and nothing is stored under it.
    bool validate() override
    {
        return common::shows::showYearAccepted(record<KZNAL>().GODINA, u"GODINA:"_s, window());
    }

    int startup() override
    {
        if (const int refused = FormWindow::startup())
            return refused;
        // The intake is offered for a new order only, the closing for the change of an existing
        // one that is still open. For any other request both boxes are hidden.
        m_takeIn->setVisible(formRequest() == ui::RequestCode::Insert);
        if (auto *box = qobject_cast<QCheckBox *>(m_finished->widget()))
            connect(box, &QCheckBox::toggled, this, [this](bool on) {
                // Ticking GOTOV hides the closing, taking it off brings it back. Hiding does not
                // clear the box: one ticked before GOTOV stays checked, which is why save() tests
                // GOTOV again.
                m_close->setVisible(formRequest() == ui::RequestCode::Change && !on);
            });
        // The signal above comes only when the box changes, so the state at opening is set here
        // from the record.
        m_close->setVisible(formRequest() == ui::RequestCode::Change && record<KZNAL>().GOTOV != 1);
        return 0;
    }

    // Stores the order first and then runs the intake or the closing, so both work on an order
    // already in the table. It returns true even when they fail or are declined, since the order
    // itself is saved; they report their own errors.
    bool save() override
    {
        // Read before the base class saves, so that the choice below goes by the request the form
        // was saved under.
        const ui::RequestCode request = formRequest();
        if (!FormWindow::save())
            return false;
        // An order saved open is closed when asked, also one whose "GOTOV"
        // the user has just taken off.
        const KZNAL order = record<KZNAL>();
        // Both steps get the copy made above, so later changes to the session's KZNAL record do
        // not alter the order they work on.
        if (request == ui::RequestCode::Insert && m_takeIn->isChecked())
            runIntake(order);
        else if (request == ui::RequestCode::Change && m_close->isChecked() && order.GOTOV != 1)
            runClosing(order);
        return true;
    }

private:
    // The intake and the closing run under "PREUZIMANJE U TOKU..." with the
    // count of lines taken or numbered so far.
    ShowOutcome withProgress(const std::function<ShowOutcome(const PigShows::Progress &)> &work)
    {
        // Filled by the function run inside the process window and returned after it. The capture
        // by reference holds because `out` outlives the runProcess() call.
        ShowOutcome out;
        // Five places with leading zeros: 42 gives "PREUZETO: 00042".
        const auto taken = [](int n) { return u"PREUZETO: %1"_s.arg(n, 5, 10, QLatin1Char('0')); };
        const ui::ProcessDeclaration process{.procedure = u"UpdateKZNAL"_s, .title = u"PREUZIMANJE U TOKU..."_s,
                                             .look = ui::ProcessWindow::Look::ExecutingQuery, .text = taken(0),
                                             .cancellable = false, .doneText = QString()};
        (void)ui::runProcess(process, [&](ui::ProcessRun &run) {
            out = work([&run, taken](int n) {
                // Called by the work with its running count. The answer of keepGoing() is dropped
                // because the process is declared as not cancellable.
                run.setText(taken(n));
                (void)run.keepGoing();
            });
            // Empty even when the work failed: the process window is told nothing of it, and the
            // callers look at the returned outcome instead.
            return data::Result();
        }, window());
        return out;
    }

    // Runs after the order is stored, so declining the question or leaving the period dialog keeps
    // the order, just without lines taken in.
    void runIntake(const KZNAL &order)
    {
        if (!ui::MessageBox::ask(u"Želite li preuzeti na zapisnik sva aktivna grla izabrane kategorije i rase?"_s,
                                 u"PREUZIMANJE GRLA"_s, u"Da|Ne"_s, 1, window()))
            return;
        // The current period goes to takeIn() for each kind of show, but only a first-farrowing
        // order asks for it. The dialog leaves its choice in the application state, so the period
        // has to be read again after it.
        ui::Period period = ui::AppState::instance().period();
        if (showCategory(order.TIP) == ShowCategory::FirstFarrowing) {
            if (callProcedure(u"OdrediPeriod"_s) != ui::ResponseCode::Completed)
                return;
            period = ui::AppState::instance().period();
        }
        const ShowOutcome out = withProgress([&](const PigShows::Progress &progress) {
            return PigShows(*session()).takeIn(order, period.from, period.to, progress);
        });
        // The message tells that the order stands without lines and that the pigs can be entered
        // through STAVKE SMOTRE; the order is not removed.
        if (!out.ok())
            showError(u"PREUZIMANJE GRLA"_s, failureText(u"Grla nisu preuzeta na zapisnik: nalog je upisan bez "
                                                         "stavki. Grla unesite na listi naloga (STAVKE SMOTRE)."_s,
                                                         out.result));
    }

    void runClosing(const KZNAL &order)
    {
        // An order whose type is no known kind of show is left open without a question or a
        // message.
        if (showCategory(order.TIP) == ShowCategory::None)
            return;
        if (!ui::MessageBox::ask(u"Želite li kreirate redne brojevi i zaključiti komisijski zapisnik"_s,
                                 u"KREIRAJ REDNE BROJEVE"_s, u"Da|Ne"_s, 1, window()))
            return;
        const ShowOutcome out =
            withProgress([&](const PigShows::Progress &progress) { return PigShows(*session()).close(order, progress); });
        // On a failure the form's record keeps its GOTOV and the user is told to try again; the
        // lines below run only after a successful closing.
        if (!out.ok()) {
            showError(u"KREIRAJ REDNE BROJEVE"_s, failureText(u"Zapisnik nije zaključen: redni brojevi i ocene nisu "
                                                             "upisani. Pokušajte ponovo sa KREIRAJ REDNI BROJ."_s,
                                                             out.result));
            return;
        }
        // Brings the form's record in line with the closed order. It is set in memory only; no
        // save follows here.
        record<KZNAL>().GOTOV = 1;
        // Pigs without a free place do not undo the closing: the order counts as finished, and
        // they are named in one message, separated by commas.
        if (!out.unslotted.isEmpty())
            ui::MessageBox::show(u"Grla kojima su sva mesta za smotre zauzeta drugim godinama:\n"_s
                                     + out.unslotted.join(u", "_s),
                                 u"KREIRAJ REDNE BROJEVE"_s, ui::MessageIcon::Exclamation, u"OK"_s, 1, false, window());
    }

    ui::FormField *m_finished = nullptr;
    QCheckBox *m_takeIn = nullptr;
    QCheckBox *m_close = nullptr;
};

} // namespace

// Builds the print of one year's orders and hands it to the caller, who owns it. It joins the same
// owner and place tables as the list, so a query made there on KZN:, VLA: or MES: fields finds
// them here too.
std::unique_ptr<report::ViewReport> ordersPrint(data::Session &session, int year, const QString &query)
{
    const core::Clock &clock = core::Clock::current();
    const QString organisation = ui::AppState::instance().organisationName();
    const report::ColumnReport layout{
        .name = u"IspisNalogaSmotre"_s,
        .headerHeight = 26,
        .header = {Item::text(1, 2, organisation),
                   report::titleText(40, 9, u"SPISAK SMOTRI SVINJA ZA %1. GODINU"_s.arg(year, 4, 10, QChar(u'0')))},
        .titleY = 19,
        .columns = {{u"ŠIFRA"_s, u"KZN:SH_VLASNIKA"_s, u"@s4"_s, 1},
                    {u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s, 13},
                    {u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 55},
                    {u"ROO"_s, u"MES:SH_SLUZBE"_s, u"@n02"_s, 97},
                    {QString(), u"KZN:OZNAKA"_s, u"@n1"_s, 106},
                    {u"DATUM"_s, u"KZN:DATUM"_s, u"@d5"_s, 111},
                    {u"RASA"_s, u"KZN:RASA"_s, u"@s20"_s, 130},
                    {u"VRSTA"_s, u"KZN:TIP"_s, u"@s20"_s, 155},
                    {u"BROJ GRLA"_s, u"KZN:UKUPNO"_s, u"@n-14"_s, 178, 20}},
        .detailHeight = 6,
        .countText = u"UKUPNO SMOTRI:"_s,
        .countPicture = u"@N6"_s,
        .footer = report::shortDateTimeFooter(clock.today(), clock.now().time())};
    // The layout brings the columns and the count of orders; the sum of the pigs is added to the
    // finished definition.
    report::ReportDefinition def = layout.definition();
    // At 178 mm and in the same picture as the column BROJ GRLA, so the sum stands under its
    // numbers.
    bandOf(def, report::BandKind::ReportFooter)
        .add(Item::total(178, 2, report::TotalKind::Sum, u"KZN:UKUPNO"_s, u"@n-14"_s));
    auto print = std::make_unique<report::ViewReport>(session, KZNAL::def(), def);
    using J = data::View::Join;
    // The join's index is kept because the place hangs on the owner, not on the order; it is
    // passed as the last argument of the next join.
    const int owner = print->view().join(VLASNICI::def(), J::LeftOuter,
                                         {{K::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    print->view().join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    // The same key as the list's order, so the print follows the list's sequence.
    print->view().orderByKey(KZNAL::Key::PO_VLASNIKU);
    // The year is a condition of its own, apart from the user's query, which is passed on as text.
    // The same year stands in the title, so heading and rows agree.
    print->setBaseFilter(data::Condition::compare(0, K::GODINA, data::Condition::Op::Equal, year));
    print->request().pendingFilter = query;
    return print;
}

void registerOrders(ui::ProcedureRegistry &registry)
{
    // The list gets its own session. The form below is registered under the name that
    // OrderList::declare() gives as its form.
    registry.add(u"BrowseSmotreNalozi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<OrderList>);
    registry.add(ui::FormWindow::procedure<OrderForm>(u"UpdateKZNAL"_s));
    // The year comes from the session's KZNAL record, so that record must hold an order of the
    // wanted year before the print is called. The query is the one the caller handed over.
    addPrint(registry, u"IspisNalogaSmotre"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        return ordersPrint(s, s.record<KZNAL>().GODINA, call.handed.query);
    });
}

} // namespace svinje
