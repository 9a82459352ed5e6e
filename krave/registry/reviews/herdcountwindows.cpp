// PregledBrojnoStanje (counts per breed and office, with the turnover behind
// the feeding days and the printed form) and PregledBrojnoStanjeGaz (counts per
// breed and holding on a chosen day).

#include "reviewwindows.h"

#include "kraveherdcount.h"
#include "kraveherdcountprint.h"

#include "common/frame/workingyear.h"
#include "families/cattle/herdcounts/officewindow.h"

#include "krave_dict/tables/GODOBR.h"
#include "krave_dict/tables/GODOBRG.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/OBRTD.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace krave::reviews {

namespace {

// The count columns, shared by both lists (table 0 is the work table).
template<class Work>
void countColumns(ui::ListDeclaration &d)
{
    d.column(QStringLiteral("Bikova"), Work::Field::BIKOVA, QStringLiteral("@n7"));
    d.column(QStringLiteral("Krava"), Work::Field::KRAVAPOSLE, QStringLiteral("@n7"));
    d.column(QStringLiteral("Pred vo"), Work::Field::JUNICEO, QStringLiteral("@n7")).group = QStringLiteral("Junica");
    d.column(QStringLiteral("Steonih"), Work::Field::JUNICES, QStringLiteral("@n7")).group = QStringLiteral("Junica");
    d.column(QStringLiteral("M"), Work::Field::JUNADM, QStringLiteral("@n7")).group = QStringLiteral("Junad 6-12");
    d.column(QStringLiteral("Z"), Work::Field::JUNADZ, QStringLiteral("@n7")).group = QStringLiteral("Junad 6-12");
    d.column(QStringLiteral("M"), Work::Field::TELADM, QStringLiteral("@n7")).group = QStringLiteral("Telad do 6");
    d.column(QStringLiteral("Z"), Work::Field::TELADZ, QStringLiteral("@n7")).group = QStringLiteral("Telad do 6");
    d.column(QStringLiteral("Tov"), Work::Field::TOV, QStringLiteral("@n7"));
    d.column(QStringLiteral("Ukupno"), Work::Field::UKUPNO, QStringLiteral("@n7")).editable = false;
}

// Runs the count in the "Executing query..." window; each failed step is told.
void runCount(const ui::ProcedureCall &call, const QString &name, const std::function<bool(HerdCount &)> &count)
{
    HerdCount counter(*call.session);
    Internal::runQuery(call.caller, name, 8, [&](ui::ProcessWindow &w) {
        count(counter);
        w.setProgress(8);
    });
    for (const QString &error : counter.errors())
        ui::MessageBox::show(error);
}

HerdCountPrintValues printValues(int year, qint32 reference)
{
    return {Internal::setting("NAZIVFIRME"), Internal::setting("Adresa"), Internal::setting("Mesto"), year, reference};
}

// VidiObrtStadaGO: the turnover of one office and breed, day by day.
class TurnoverWindow : public ui::ListWindow
{
public:
    TurnoverWindow(const ui::ProcedureCall &call, int office, const QString &breed)
        : ListWindow(call), m_office(office), m_breed(breed)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("OBRT STADA");
        d.table<OBRTD>();
        // In the order of office, breed and day, the locator on the day (the
        // office and breed are the list's own).
        d.order(QStringLiteral("&1) DAN"), OBRTD::Key::PO_SLUZBI).locatorField = OBRTD::Field::DAN;
        d.column(OBRTD::Field::DAN).picture = QStringLiteral("@d6.");
        d.column(QStringLiteral("BROJ KRAVA"), OBRTD::Field::STANJE, QStringLiteral("@n7"));
        d.value(QStringLiteral("SLUZBA"), [this] { return QVariant(m_office); });
        d.value(QStringLiteral("RASAGO"), [this] { return QVariant(m_breed); });
        d.filter = QStringLiteral("OBRD:SH_SLUZBE = SLUZBA AND OBRD:RASA = RASAGO");
        d.total(QStringLiteral("UKUPNO"), ui::ListTotal::Sum, QStringLiteral("OBRD:STANJE"));
    }
    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        topArea()->addWidget(new QLabel(QStringLiteral("Služba: %1   Rasa: %2").arg(m_office).arg(m_breed)));
        auto *total = new QLabel;
        bottomArea()->addWidget(total);
        auto show = [this, total] {
            total->setText(QStringLiteral("Ukupno: %1").arg(list()->total(QStringLiteral("UKUPNO")).toLongLong()));
        };
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        show();
        return 0;
    }

private:
    int m_office;
    QString m_breed;
};

// The count per office; the count per holding is its variant (`holding`).
class OfficeCountWindow : public ui::ListWindow
{
public:
    explicit OfficeCountWindow(const ui::ProcedureCall &call, bool holding = false)
        : ListWindow(call), m_holding(holding)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("BROJNO STANJE GOVEDA");
        d.table<GODOBR>();
        d.editInPlace = true;
        d.storeSortOrder = true;
        d.order(QStringLiteral("&1) Rasa"), GODOBR::Key::po_rasi);
        d.order(QStringLiteral("&2) Služba"), GODOBR::Key::po_sluzbi);
        d.column(QStringLiteral("RASA"), GODOBR::Field::RASA, QStringLiteral("@s3")).editable = false;
        d.column(QStringLiteral("Sluzba"), GODOBR::Field::SH_SLUZBE, QStringLiteral("@n2")).editable = false;
        countColumns<GODOBR>(d);
        d.column(QStringLiteral("hr. dana"), GODOBR::Field::HRDANI, QStringLiteral("@n9"));
        d.action({.name = QStringLiteral("turnover"), .text = QStringLiteral("&OBRT STADA"), .run = [this](auto &, auto &) {
            const GODOBR &row = session()->record<GODOBR>();
            (new TurnoverWindow(callFor(QStringLiteral("VidiObrtStadaGO")), row.SH_SLUZBE, row.RASA))->execute();
        }, .withCurrentRow = true});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .run = [this](auto &, auto &) {
            HerdCountPrint print(*session(), printValues(m_year.year, m_year.to), false);
            report::ReportRequest request;
            reportui::runReport(print.controller(), request, widget());
        }, .needsRows = false, .inMenu = false});
        prepareCount(d, {&GODOBR::def(), &OBRTD::def()});
    }
    // The count fills the work tables (in the query window) before the list
    // opens; they are dropped when it closes.
    void prepareCount(ui::ListDeclaration &d, const QList<const data::TableDef *> &tables)
    {
        d.prepare(QString(), [this] {
            // The working year of the count per office, read before the count
            // starts: one left empty is this year's, and so is one that holds
            // no year, told with the row to mend.
            if (!m_holding) {
                const std::optional<int> working = common::workingYearOrToday(call().caller);
                m_year = controlYear(working ? QString::number(*working) : QString(), ui::AppState::instance().today());
            }
            runCount(call(), procedureName(), [this](HerdCount &c) { return count(c); });
            return true;
        }, tables);
    }
    // Fills the work table (in the query window).
    virtual bool count(HerdCount &counter)
    {
        return counter.countByOffice(m_year);
    }
    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        // An edited count changes the row's total at once.
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { keepTotals(); });
        return 0;
    }

    // Sets UKUPNO again where an edit made it stale, then shows the rows anew.
    void keepTotals()
    {
        data::Statement s(*session(), QStringLiteral("UPDATE {%1} SET UKUPNO = BIKOVA + KRAVAPOSLE + JUNICES + JUNICEO"
                                                     " + JUNADM + JUNADZ + TELADM + TELADZ + TOV WHERE UKUPNO <> BIKOVA"
                                                     " + KRAVAPOSLE + JUNICES + JUNICEO + JUNADM + JUNADZ + TELADM + TELADZ + TOV")
                                          .arg(m_holding ? QStringLiteral("GODOBRG") : QStringLiteral("GODOBR")));
        // A total that cannot be set again is told (once, until one is set
        // again): the row would show and print a total that is not its sum.
        const data::Result written = s.exec();
        if (!written) {
            if (!m_totalsTold)
                ui::MessageBox::show(cattle::herdcounts::officeTotalsUnwritten(written), QString(), ui::MessageIcon::Error,
                                     QStringLiteral("&OK"), 1, true, widget());
            m_totalsTold = true;
            return;
        }
        m_totalsTold = false;
        if (s.rowsAffected() > 0)
            list()->refresh();
    }

    ui::ProcedureCall callFor(const QString &name) const
    {
        ui::ProcedureCall c = call();
        c.name = name;
        c.request = ui::RequestCode::None;
        c.caller = widget();
        return c;
    }

    const bool m_holding;
    ControlYear m_year;
    bool m_totalsTold = false;
};

class HoldingCountWindow : public OfficeCountWindow
{
public:
    HoldingCountWindow(const ui::ProcedureCall &call, qint32 day) : OfficeCountWindow(call, true), m_day(day) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("BROJNO STANJE GOVEDA PO GAZDINSTVIMA");
        d.table<GODOBRG>();
        const int owner = d.join(VLASNICI::def(), data::View::Join::LeftOuter,
                                 {{GODOBRG::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
        d.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
        d.editInPlace = true;
        d.order(QStringLiteral("&1) Rasa"), GODOBRG::Key::po_rasi);
        d.order(QStringLiteral("&2) Služba"), GODOBRG::Key::po_sluzbi);
        d.column(QStringLiteral("RASA"), GODOBRG::Field::RASA, QStringLiteral("@s25")).editable = false;
        d.column(QStringLiteral("SIFRA"), GODOBRG::Field::SH_VLASNIKA, QStringLiteral("@s4")).editable = false;
        d.column(QStringLiteral("VLASNIK"), VLASNICI::Field::IME, QStringLiteral("@s25"), owner).editable = false;
        countColumns<GODOBRG>(d);
        d.query(QStringLiteral("PregledBrojnoStanjeGaz"),
                {{QStringLiteral("RASA"), QStringLiteral("GODG:RASA"), QStringLiteral("@s3")},
                 {QStringLiteral("SIFRA MESTA"), QStringLiteral("VLA:SH_MESTA"), QStringLiteral("@s5")},
                 {QStringLiteral("SIFRA ROO"), QStringLiteral("MES:SH_SLUZBE"), QStringLiteral("@n02")}});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .run = [this](auto &, auto &query) {
            HerdCountPrint print(*session(), printValues(0, m_day), true);
            print.setQuery(query.condition(session()->dialect()));
            report::ReportRequest request;
            reportui::runReport(print.controller(), request, widget());
        }, .needsRows = false, .inMenu = false});
        prepareCount(d, {&GODOBRG::def()});
    }
    bool count(HerdCount &counter) override { return counter.countByHolding(m_day); }

private:
    qint32 m_day;
};

} // namespace

ui::ResponseCode herdCountByOffice(const ui::ProcedureCall &call)
{
    return (new OfficeCountWindow(call))->execute();
}

// The day is asked first by "ODREDI DATUM" (IzaberiDan), which leaves its
// "Stanje na dan:" as the period's end; cancelled, no window opens.
ui::ResponseCode herdCountByHolding(const ui::ProcedureCall &call)
{
    if (ui::ProcedureRegistry::forCall(call).call(QStringLiteral("IzaberiDan"), ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    return (new HoldingCountWindow(call, ui::AppState::instance().period().to))->execute();
}

} // namespace krave::reviews
