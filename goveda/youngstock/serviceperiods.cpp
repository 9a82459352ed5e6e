/*
 * Lists and prints the service periods of pregnant or open cows. A list procedure opens a session
 * of its own, goes through SetSP, writes the cows of the period into that session's SPERIOD table
 * and shows them with a count and an average. Its print action hands over the list's query and
 * starts the report in the same session. The sharing matters, because the report neither names nor
 * fills the table but reads what the list left there. The pregnancy value picks the table name,
 * the columns and the titles, so the fill, the list and the print must get the same one.
 */
#include "serviceperiods.h"

#include "goveda_dict/tables/SPERIOD.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

namespace br = common::breeding;
using report::Item;
using J = data::View::Join;

QString spText(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

QString spSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name));
}

// Serves both lists. The kind is fixed at construction and read by declare() for the columns and
// by fill() for the rows, which keeps the two in step.
class ServicePeriodList : public ui::ListWindow
{
public:
    ServicePeriodList(const ui::ProcedureCall &call, br::Pregnancy which) : ListWindow(call), m_which(which) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = SPERIOD::F;
        const bool pregnant = m_which == br::Pregnancy::Pregnant;
        ui::ListOf<SPERIOD> l;
        l.title = pregnant ? u"SP kod steonih krava"_s : u"SP kod nesteonih krava"_s;
        // Left outer, so a cow whose SH_VLASNIKA has no row in VLASNICI still stands in the list
        // and in its totals.
        l.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        l.headerSorting = true;
        l.order(u"&1) ID"_s, SPERIOD::Key::PO_ID4, ui::LocatorKind::Contains);
        l.column(u"IDG"_s, F::IDG, u"@s13"_s);
        l.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
        l.column(u"IDM"_s, F::IDM, u"@s13"_s);
        l.column(u"HB OTAC"_s, F::HBOTAC, u"@s15"_s);
        // The birth, calving and insemination dates are all headed DATUM; the group heading is
        // what tells the last two apart.
        const QString calving = u"POSLEDNJE TELENJE"_s;
        l.column(u"DATUM"_s, F::DATUMT, u"@D5B"_s).group = calving;
        l.column(u"RBR"_s, F::TEL, u"@n2B"_s).group = calving;
        const QString insemination = u"POSLEDNJE OSEM."_s;
        l.column(u"DATUM"_s, F::DATUMO, u"@D5B"_s).group = insemination;
        l.column(u"OSEM"_s, F::OSEM, u"@n2B"_s).group = insemination;
        // An open cow has no conception to end her period, so the day counted to is shown. Calved
        // on 1 March 2025 and found "-" in a period ending 31 December, she gets 31 December here
        // and 305 in DANA SP.
        if (!pregnant)
            l.column(u"DATUM SP"_s, F::DATUMSP, u"@D5B"_s);
        l.column(u"DANA SP"_s, F::DANASP, u"@n4"_s);
        l.column(u"BIK OSEM."_s, F::HBOSEM, u"@s15"_s);
        l.column(u"VLASNIK"_s, F::VLASNIK, u"@s25"_s);
        l.column(u"MESTO"_s, F::MESTO, u"@s25"_s);
        // Must follow the last column: one added below this loop would keep its default and could
        // be edited, though the rows are computed.
        for (ui::ListColumn &c : l.columns)
            c.editable = false;
        // showTotals() asks for both totals by these names, so a name changed here has to change
        // there too.
        l.total(u"UKGRLA"_s, ui::ListTotal::Count);
        l.total(u"UKUPNO"_s, ui::ListTotal::Sum, u"SPE:DANASP"_s);
        const auto q = [](const char *title, const char *field, const char *picture) {
            return ui::QueryField{QString::fromUtf8(title), QString::fromUtf8(field), QString::fromUtf8(picture)};
        };
        l.query(pregnant ? u"SPSteone"_s : u"SPNesteone"_s,
                {q("IDG", "SPE:IDG", "@s12"), q("IDM", "SPE:IDM", "@s12"), q("DATUM", "SPE:DATUM", "@D5"),
                 q("HB OTAC", "SPE:HBOTAC", "@s15"), q("DATUM T", "SPE:DATUMT", "@D5B"), q("DATUM O", "SPE:DATUMO", "@D5B"),
                 q("DANA SP", "SPE:DANASP", "@n-7B"), q("SH VLASNIKA", "SPE:SH_VLASNIKA", "@s4"),
                 q("SH MESTA", "SPE:SH_MESTA", "@s5"), q("RASA", "SPE:RASA", "@s25"), q("SH SLUZBE", "SPE:SH_SLUZBE", "@n02"),
                 q("VLASNIK", "SPE:VLASNIK", "@s25"), q("MESTO", "SPE:MESTO", "@s25")});
        // SetSP comes before the fill, which therefore works with the period as SetSP left it.
        l.prepare(u"SetSP"_s, [this] { return fill(); }, {&SPERIOD::def()});
        // The name is copied into the action below, which runs long after declare() has returned.
        // It must match a print registered in registerServicePeriods().
        const QString print = pregnant ? u"IspisSPsteone"_s : u"IspisSPNesteone"_s;
        l.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [print](ui::ListWindow &list, const data::FilterExpression &query) {
                      // The query travels through the session: handed over here, taken by
                      // runServicePeriodPrint(). The take after the call drops a query the print
                      // never picked up, which would otherwise narrow a later print.
                      common::handListQuery(*list.session(), query.text());
                      list.callProcedure(print);
                      (void)common::takeListQuery(*list.session());
                  }});
        d = std::move(l);
    }

    // Adds the office line above the list and the totals line below it. The base class starts
    // first, and its nonzero result is passed on with nothing added.
    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        const Sluzbe &office = session()->record<Sluzbe>();
        auto *top = new QLabel(u"%1 %2     %3"_s.arg(spText(u"@n02"_s, office.SH_SLUZBE), spText(u"@s30"_s, office.NAZIV1),
                                                   spText(u"@s25"_s, ui::AppState::instance().period().breed)));
        top->setObjectName(u"office"_s);
        topArea()->addWidget(top);
        auto *row = new QHBoxLayout;
        // Created before the signals are connected, because showTotals() writes to it without a
        // null check.
        m_totals = new QLabel;
        m_totals->setObjectName(u"totals"_s);
        row->addWidget(m_totals);
        row->addStretch();
        bottomArea()->addLayout(row);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showTotals(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showTotals(); });
        // The rows may have been loaded before the connections above existed, so the totals are
        // written once by hand.
        showTotals();
        return 0;
    }

private:
    // The statement in a progress window; a failure is told and the list
    // opens on what the table holds.
    bool fill()
    {
        // Read at the time of the fill and not kept in the window, since SetSP may just have
        // changed it.
        const ui::Period p = ui::AppState::instance().period();
        br::StatementsOutcome out;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
        progress.setProcedureName(procedureName());
        progress.setCancellable(false);
        progress.setRange(1);
        QElapsedTimer clock;
        clock.start();
        // One step covers the whole statement, and false ends the run after it. The outcome leaves
        // through the captured variable, so it can be looked at once the work is done.
        progress.run([&](ui::ProcessWindow &) {
            progress.setText(u"Obrada u toku... "_s + ui::ProcessWindow::formatElapsed(clock.elapsed() / 1000));
            progress.step();
            out = fillServicePeriods(*session(), m_which, p.from, p.to);
            return false;
        });
        if (!out.ok() && !out.message.isEmpty())
            ui::MessageBox::show(out.message);
        // True even after a failure, which is what lets the window open regardless.
        return true;
    }

    // Rewrites the totals line from the list's own totals, so it follows a query that narrows the
    // rows. An empty list gives an average of 0 and avoids dividing by zero. Periods of 30 and 31
    // days sum to 61 and show 30, where the print's average reads 30.50.
    void showTotals()
    {
        const qint64 count = list()->total(u"UKGRLA"_s).toLongLong();
        const qint64 sum = list()->total(u"UKUPNO"_s).toLongLong();
        const qint64 average = count > 0 ? sum / count : 0;   // whole days, truncated
        m_totals->setText(u"Ukupno grla: %1   Prosek: %2   Ukupno: %3"_s.arg(
            spText(u"@n6"_s, count), spText(u"@n6"_s, average), spText(u"@n7"_s, sum)));
    }

    br::Pregnancy m_which;
    QLabel *m_totals = nullptr;
};

// Runs the print on the caller's session, where the filled table and the handed query are; without
// a session there is nothing to print and the call counts as cancelled. The report object is held
// here until runReport() returns, as its controller and request are used throughout.
ui::ResponseCode runServicePeriodPrint(const ui::ProcedureCall &call, br::Pregnancy which)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    auto print = servicePeriodPrint(*call.session, which);
    print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

// Fills the session's work table and must run before servicePeriodPrint() on the same session. A
// table that cannot be opened ends it early, with the reason in the outcome's result.
br::StatementsOutcome fillServicePeriods(data::Session &s, br::Pregnancy which, qint32 from, qint32 to)
{
    // Named before the table is opened, because opening goes by this variable. Each kind has its
    // own name, so pregnant and open cows never share a table.
    s.setName(data::NameVar{SPERIOD::def().nameVariable},
              which == br::Pregnancy::Pregnant ? u"#tmp_speriods"_s : u"#tmp_nesteone"_s);
    if (data::Result r = s.access<SPERIOD>().open(); !r) {
        br::StatementsOutcome out;
        out.result = r;
        return out;
    }
    br::ServicePeriodQuery query;
    query.from = from;
    query.to = to;
    query.which = which;
    // Counted from the calving: a cow served 1501 days after it drops out.
    query.guardDays = 1500;
    query.bullWidth = 20;
    return br::runLabelledStatements(s, {br::servicePeriodStatement(s.dialect(), query)});
}

// Builds the report without running it. Office, breed and settings are formatted into the header
// here, so a later change of those buffers does not reach a report already built.
std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &s, br::Pregnancy which)
{
    const bool pregnant = which == br::Pregnancy::Pregnant;
    const ui::Period period = ui::AppState::instance().period();
    const Sluzbe &office = s.record<Sluzbe>();
    QList<report::Column> cols = {
        {u"Redni\nbroj"_s, u"REDNI"_s, u"@n4"_s, 0},
        {u"ID broj grla"_s, u"IDG"_s, u"@s13"_s, 10},
        {u"Datum\nrodjenja\ngrla"_s, u"DATUM"_s, u"@D6."_s, 36},
        {u"ID broj majke\ngrla"_s, u"IDM"_s, u"@s13"_s, 56},
        {u"Otac grla\n(HB broj)"_s, u"HBOTAC"_s, u"@s15"_s, 82},
        {u"Datum\nposlednjeg\ntelenja"_s, u"DATUMT"_s, u"@D6.b"_s, 110},
        {u"Teljenje\npo redu"_s, u"TEL"_s, u"@n2B"_s, 130},
        {u"Datum\nposlednjeg\nosemenjavanja"_s, u"DATUMO"_s, u"@D6.b"_s, 144},
        {u"Osem.\npo\nredu"_s, u"OSEM"_s, u"@n2B"_s, 166}};
    // Position of the first column that depends on the kind. Pregnant cows have the days at 178;
    // for open cows the DATUMSP column takes 178 and moves the days to 198, with the bull, owner
    // and place following.
    double x = 178;
    if (!pregnant) {
        cols << report::Column{u"Datum\nza SP"_s, u"DATUMSP"_s, u"@D6.b"_s, x};
        x += 20;
    }
    // Kept apart because the closing totals are placed from it and so stay under the days column
    // in both layouts.
    const double days = x;
    cols << report::Column{u"Broj dana\nservis\nperioda"_s, u"DANASP"_s, u"@n6b"_s, x}
         << report::Column{u"HB broj\nbika\nosemenitelja"_s, u"HBOSEM"_s, u"@s15"_s, x + 16}
         << report::Column{u"Vlasnik"_s, u"VLASNIK"_s, u"@s25"_s, x + 44}
         << report::Column{u"Mesto"_s, u"MESTO"_s, u"@s25"_s, x + 88};
    report::ColumnReport columns{
        .name = pregnant ? u"IspisSPsteone"_s : u"IspisSPNesteone"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 40,
        .header = {Item::text(0, 0, spText(u"@s40"_s, spSetting("NAZIVFIRME"))),
                   Item::text(0, 4, spText(u"@s40"_s, spSetting("ADRESA"))),
                   Item::text(0, 8, spText(u"@s40"_s, spSetting("MESTO"))),
                   Item::text(200, 0, spText(u"@s30"_s, office.NAZIV1)),
                   report::titleText(60, 14, pregnant ? u"PREGLED TRAJANJA SERVIS PERIODA (SP) KOD STEONIH KRAVA"_s
                                                      : u"PREGLED TRAJANJA SERVIS PERIODA (SP) KOD NESTEONIH KRAVA"_s),
                   Item::text(60, 20, u"RASA:"_s), Item::text(75, 20, spText(u"@s25"_s, period.breed))},
        .titleY = 26,
        .columns = cols,
        .footer = {}};
    columns.footerHeight = 0;
    report::ReportDefinition def = columns.definition();
    report::Band &end = def.addBand(report::Band::reportFooter(12));
    end.add(Item::text(days - 30, 2, u"Ukupno:"_s));
    end.add(Item::total(days - 4, 2, report::TotalKind::Sum, u"DANASP"_s, u"@n8"_s));
    end.add(Item::text(days - 30, 7, u"Prosek:"_s));
    end.add(Item::total(days - 3, 7, report::TotalKind::Average, u"DANASP"_s, u"@n7.2"_s));
    auto print = std::make_unique<report::ViewReport>(s, SPERIOD::def(), def);
    print->view().join(VLASNICI::def(), J::LeftOuter, {{SPERIOD::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    // The print goes by the key PO_VLASNIKU, unlike the list, which opens by PO_ID4.
    print->view().orderByKey(SPERIOD::Key::PO_VLASNIKU);
    // REDNI is a running number kept in the engine: each record adds one to it, so the first row
    // prints 1.
    print->onRecord([](report::ReportEngine &e, const report::Row &) {
        e.setValue(u"REDNI"_s, e.value(u"REDNI"_s).toInt() + 1);
    });
    return print;
}

// Lists get their own session, which keeps their work tables apart; prints use the caller's,
// because the rows exist only there.
void registerServicePeriods(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"SPSteone"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new ServicePeriodList(call, br::Pregnancy::Pregnant))->execute(); });
    r.add(u"SPNesteone"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new ServicePeriodList(call, br::Pregnancy::NotPregnant))->execute(); });
    r.add(u"IspisSPsteone"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runServicePeriodPrint(call, br::Pregnancy::Pregnant); });
    r.add(u"IspisSPNesteone"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runServicePeriodPrint(call, br::Pregnancy::NotPregnant); });
}

} // namespace goveda
