// The breeding reviews' windows: the cows due to calve (two tabs, two rules)
// and due to dry off, the service-period dialog and the two service-period
// lists over their session table.

#include "procedures.h"

#include "breedingprints.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/SPERIOD.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/breeding/labelledstatements.h"
#include "common/frame/dateentry.h"
#include "common/owners/ownerquery.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

namespace br = common::breeding;
using J = data::View::Join;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

QString formatted(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

// ---- cows due to calve, due to dry off ----

} // namespace

namespace breeding {

ui::ListDeclaration dueListDeclaration(bool calving, const std::function<int()> &order)
{
    using O = Osemen::F;
    const br::DueWindows windows = breeding::dueWindows();
    ui::ListOf<Osemen> l;
    l.title = calving ? QStringLiteral("GRLA PRED TELENJE") : QStringLiteral("GRLA PRED ZASUŠENJE");
    const auto cow = l.join<GRLA>(J::LeftOuter, {{O::IDG, GRLA::F::IDG}});
    const auto owner = l.join<VLASNICI>(cow, J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto place = l.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    l.headerSorting = true;
    l.countRows = true;
    l.column(QStringLiteral("IDG"), O::IDG, calving ? QStringLiteral("@s12") : QStringLiteral("@s13"));
    l.column(cow, QStringLiteral("IME GRLA"), GRLA::F::IME_GRLA, QStringLiteral("@s20"));
    l.column(QStringLiteral("OSEMENJENA"), O::DATUM_O, QStringLiteral("@D5"));
    l.column(owner, QStringLiteral("VLASNIK"), VLASNICI::F::IME, QStringLiteral("@s25"));
    l.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QStringLiteral("@s25"));
    if (calving)
        l.computed(QStringLiteral("DATUM TELENJA"), QStringLiteral("OSE:DATUM_O + %1").arg(windows.gestation),
                   QStringLiteral("@d5"));
    else
        l.column(cow, QStringLiteral("LAKTACIJA"), GRLA::F::RBR, QStringLiteral("@n2"));
    for (ui::ListColumn &c : l.columns)
        c.editable = false;
    l.order(QStringLiteral("&1) ID"), Osemen::Key::Po_IDG);
    l.order(QStringLiteral("&2) Datum"), Osemen::Key::Po_DATUMU);
    // The first tab of the calving list takes rule A of the period, the second rule B of today.
    const auto bounds = [order, calving, windows] {
        const ui::Period p = ui::AppState::instance().period();
        const br::DueRule rule = !calving                   ? br::DueRule::DryOff
                                 : (order && order() == 1) ? br::DueRule::CalvingSoon
                                                           : br::DueRule::CalvingInPeriod;
        return br::dueBounds(rule, windows, p.from, p.to, ui::AppState::instance().today());
    };
    l.value(QStringLiteral("OSEM_OD"), [bounds] { return QVariant(bounds().inseminatedFrom); });
    l.value(QStringLiteral("OSEM_DO"), [bounds] { return QVariant(bounds().inseminatedTo); });
    l.value(QStringLiteral("TELENJE_DO"), [bounds] { return QVariant(bounds().calvedBefore); });
    l.filter = br::dueFilter(calving ? br::DueRule::CalvingInPeriod : br::DueRule::DryOff, windows);
    if (calving) {
        l.prepare(QStringLiteral("OdrediPeriod"), nullptr);
        l.query(QStringLiteral("PredTelenje"),
                {{QStringLiteral("RASA"), QStringLiteral("GRL:RASA"), QStringLiteral("@s25")},
                 {QStringLiteral("SIFRA VLASNIKA"), QStringLiteral("GRL:SH_VLASNIKA"), QStringLiteral("@s4")},
                 {QStringLiteral("OTAC"), QStringLiteral("GRL:OTAC"), QStringLiteral("@s15")},
                 {QStringLiteral("SIFRA MESTA"), QStringLiteral("GRL:SH_MESTA"), QStringLiteral("@s5")},
                 {QStringLiteral("SIFRA SLUZBE"), QStringLiteral("MES:SH_SLUZBE"), QStringLiteral("@n02")},
                 {QStringLiteral("PARITET"), QStringLiteral("GRL:RBR"), QStringLiteral("@n2")}});
        // Blue: the cow has calved since the period began.
        const int calved = GRLA::F::DATUM_T;
        l.rowColours = [calved](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 1, calved).toInt() >= ui::AppState::instance().period().from) {
                c.text = QColor(0, 0, 255);
                c.selectedBackground = QColor(0, 0, 255);
            }
            return c;
        };
        l.queryButton = QStringLiteral("&UPIT");
    } else {
        l.queryButton.clear();
    }
    const QString print = calving ? QStringLiteral("IspisPredTelenje") : QStringLiteral("IspisPredZasusenje");
    l.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .run = [print, calving](ui::ListWindow &list, const data::FilterExpression &query) {
                  if (calving)
                      common::handListQuery(*list.session(), query.text());
                  list.callProcedure(print);
                  (void)common::takeListQuery(*list.session());
              },
              .needsRows = false, .rereadAfter = false});
    ui::ListDeclaration d = std::move(l);
    return d;
}

} // namespace breeding

namespace {

class DueList : public ui::ListWindow
{
public:
    DueList(const ui::ProcedureCall &call, bool calving) : ListWindow(call), m_calving(calving) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d = breeding::dueListDeclaration(m_calving, [this] { return list() ? list()->order() : 0; });
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(new QLabel(QStringLiteral("UKUPNO:")));
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        row->addWidget(m_count);
        bottomArea()->addLayout(row);
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    void showCount() { m_count->setText(formatted(QStringLiteral("@n7"), std::max<qint64>(0, list()->totalRows()))); }

    bool m_calving;
    QLabel *m_count = nullptr;
};

ui::ResponseCode runDuePrint(const ui::ProcedureCall &call, br::DueRule rule)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> order = reportui::chooseOrder(breeding::dueOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    auto print = breeding::duePrint(*call.session, rule, *order);
    // The due-to-dry-off print takes no query.
    const QString query = common::takeListQuery(*call.session);
    if (rule != br::DueRule::DryOff)
        print->request().pendingFilter = query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// ---- SetSP ----

// The office code chosen by SetSP, kept in the period's regional office.
int chosenOffice()
{
    return ui::AppState::instance().period().regionalOffice.trimmed().toInt();
}

class SetSP : public ui::WindowController
{
public:
    explicit SetSP(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        if (p.breed.trimmed().isEmpty()) {
            p.breed = QStringLiteral("HF");
            state.setPeriod(p);
        }
        auto *page = new QWidget;
        page->setWindowTitle(QStringLiteral("UNESI PERIOD ZA PREGLED"));
        auto *grid = new QGridLayout;
        auto dateRow = [&](const QString &prompt, const char *name, qint32 day) {
            auto *e = new common::DateEntry(page);
            e->setObjectName(QLatin1String(name));
            e->setDay(day);
            const int r = grid->rowCount();
            grid->addWidget(new QLabel(prompt, page), r, 0);
            grid->addWidget(e, r, 1);
            return e;
        };
        m_report = dateRow(QStringLiteral("DATUM IZVEŠTAJA:"), "report", p.reportDate ? p.reportDate : state.today());
        m_from = dateRow(QStringLiteral("OD DATUMA:"), "from", p.from);
        m_to = dateRow(QStringLiteral("DO DATUMA:"), "to", p.to);
        m_breed = new QLineEdit(p.breed.trimmed(), page);
        m_breed->setObjectName(QStringLiteral("breed"));
        m_breed->setMaxLength(25);
        int r = grid->rowCount();
        grid->addWidget(new QLabel(QStringLiteral("RASA:"), page), r, 0);
        grid->addWidget(m_breed, r, 1);
        m_office = new QLineEdit(QString::number(chosenOffice()), page);
        m_office->setObjectName(QStringLiteral("office"));
        m_office->setMaxLength(2);
        auto *lookup = new QPushButton(QStringLiteral("..."), page);
        lookup->setObjectName(QStringLiteral("officeLookup"));
        lookup->setAutoDefault(false);
        m_officeName = new QLabel(page);
        m_officeName->setObjectName(QStringLiteral("officeName"));
        r = grid->rowCount();
        grid->addWidget(new QLabel(QStringLiteral("STRUČNA SLUŽBA:"), page), r, 0);
        grid->addWidget(m_office, r, 1);
        grid->addWidget(lookup, r, 2);
        grid->addWidget(m_officeName, r, 3);
        m_heifers = new QCheckBox(QStringLiteral("UKLJUCI I JUNICE"), page);
        m_heifers->setObjectName(QStringLiteral("heifers"));
        grid->addWidget(m_heifers, grid->rowCount(), 1);
        auto *ok = new QPushButton(QStringLiteral("&OK"), page);
        ok->setObjectName(QStringLiteral("ok"));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"), page);
        cancel->setObjectName(QStringLiteral("cancel"));
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(page);
        connect(m_office, &QLineEdit::editingFinished, this, [this] { checkOffice(); });
        connect(lookup, &QPushButton::clicked, this, [this] { pickOffice(); });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        readOffice();
        return 0;
    }

private:
    // Reads the office of the code into the Sluzbe buffer; false when there is none.
    bool readOffice()
    {
        Sluzbe &o = session()->record<Sluzbe>();
        const int code = m_office->text().trimmed().toInt();
        o = Sluzbe();
        o.SH_SLUZBE = code;
        bool found = false;
        if (code != 0 && session()->access<Sluzbe>().open())
            found = bool(session()->access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe));
        if (!found) {
            o = Sluzbe();
            o.SH_SLUZBE = code;
        }
        m_officeName->setText(formatted(QStringLiteral("@s30"), o.NAZIV1));
        return found;
    }

    void checkOffice()
    {
        if (m_picking || m_office->text().trimmed().toInt() == 0 || readOffice())
            return;
        pickOffice();
    }

    void pickOffice()
    {
        m_picking = true;
        session()->record<Sluzbe>().SH_SLUZBE = m_office->text().trimmed().toInt();
        const bool chosen = callProcedure(QStringLiteral("BrowseSluzbe"), ui::RequestCode::Select) == ui::ResponseCode::Completed;
        m_picking = false;
        if (chosen)
            m_office->setText(QString::number(session()->record<Sluzbe>().SH_SLUZBE));
        else
            m_office->setFocus(Qt::OtherFocusReason);
        readOffice();
    }

    void accept()
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.reportDate = m_report->day();
        p.from = m_from->day();
        p.to = m_to->day();
        p.breed = m_breed->text().trimmed();
        p.regionalOffice = QString::number(m_office->text().trimmed().toInt());
        state.setPeriod(p);
        readOffice();
        finish(ui::ResponseCode::Completed);
    }

    common::DateEntry *m_report = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    QCheckBox *m_heifers = nullptr;
    bool m_picking = false;
};

// ---- service periods ----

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
        l.title = pregnant ? QStringLiteral("SP kod steonih krava") : QStringLiteral("SP kod nesteonih krava");
        l.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        l.headerSorting = true;
        l.order(QStringLiteral("&1) ID"), SPERIOD::Key::PO_ID4, ui::LocatorKind::Contains);
        l.column(QStringLiteral("IDG"), F::IDG, QStringLiteral("@s13"));
        l.column(QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@D5"));
        l.column(QStringLiteral("IDM"), F::IDM, QStringLiteral("@s13"));
        l.column(QStringLiteral("HB OTAC"), F::HBOTAC, QStringLiteral("@s15"));
        const QString calving = QStringLiteral("POSLEDNJE TELENJE");
        l.column(QStringLiteral("DATUM"), F::DATUMT, QStringLiteral("@D5B")).group = calving;
        l.column(QStringLiteral("RBR"), F::TEL, QStringLiteral("@n2B")).group = calving;
        const QString insemination = QStringLiteral("POSLEDNJE OSEM.");
        l.column(QStringLiteral("DATUM"), F::DATUMO, QStringLiteral("@D5B")).group = insemination;
        l.column(QStringLiteral("OSEM"), F::OSEM, QStringLiteral("@n2B")).group = insemination;
        if (!pregnant)
            l.column(QStringLiteral("DATUM SP"), F::DATUMSP, QStringLiteral("@D5B"));
        l.column(QStringLiteral("DANA SP"), F::DANASP, QStringLiteral("@n4"));
        l.column(QStringLiteral("BIK OSEM."), F::HBOSEM, QStringLiteral("@s15"));
        l.column(QStringLiteral("VLASNIK"), F::VLASNIK, QStringLiteral("@s25"));
        l.column(QStringLiteral("MESTO"), F::MESTO, QStringLiteral("@s25"));
        for (ui::ListColumn &c : l.columns)
            c.editable = false;
        l.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
        l.total(QStringLiteral("UKUPNO"), ui::ListTotal::Sum, QStringLiteral("SPE:DANASP"));
        const auto q = [](const char *title, const char *field, const char *picture) {
            return ui::QueryField{QString::fromUtf8(title), QString::fromUtf8(field), QString::fromUtf8(picture)};
        };
        const ui::QueryField idg = q("IDG", "SPE:IDG", "@s12"), idm = q("IDM", "SPE:IDM", "@s12"),
                             born = q("DATUM", "SPE:DATUM", "@D5"), sire = q("HB OTAC", "SPE:HBOTAC", "@s15"),
                             calved = q("DATUM T", "SPE:DATUMT", "@D5B"), served = q("DATUM O", "SPE:DATUMO", "@D5B"),
                             days = q("DANA SP", "SPE:DANASP", "@n-7B"), owner = q("SH VLASNIKA", "SPE:SH_VLASNIKA", "@s4"),
                             place = q("SH MESTA", "SPE:SH_MESTA", "@s5"), breed = q("RASA", "SPE:RASA", "@s25"),
                             office = q("SH SLUZBE", "SPE:SH_SLUZBE", "@n02"), assistant = q("SIFRA ASISTENTA", "VLA:SHASIST", "@n03");
        if (pregnant)
            l.query(QStringLiteral("SPSteone"), {days, calved, served, born, idg, idm, sire, owner, place, breed, office, assistant});
        else
            l.query(QStringLiteral("SPNesteone"),
                    {idg, idm, born, sire, calved, served, days, owner, place, breed, office,
                     q("VLASNIK", "SPE:VLASNIK", "@s25"), q("MESTO", "SPE:MESTO", "@s25"), assistant});
        l.prepare(QStringLiteral("SetSP"), [this] { return fill(); }, {&SPERIOD::def()});
        const br::Pregnancy which = m_which;
        l.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [which](ui::ListWindow &list, const data::FilterExpression &query) {
                      common::handListQuery(*list.session(), query.text());
                      list.callProcedure(which == br::Pregnancy::Pregnant ? QStringLiteral("IspisSPsteone")
                                                                          : QStringLiteral("IspisSPNesteone"));
                      (void)common::takeListQuery(*list.session());
                  }});
        d = std::move(l);
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *top = new QLabel(QStringLiteral("%1 %2     %3").arg(formatted(QStringLiteral("@n02"), session()->record<Sluzbe>().SH_SLUZBE),
                                                               formatted(QStringLiteral("@s30"), session()->record<Sluzbe>().NAZIV1),
                                                               formatted(QStringLiteral("@s25"), ui::AppState::instance().period().breed)));
        top->setObjectName(QStringLiteral("office"));
        topArea()->addWidget(top);
        auto *row = new QHBoxLayout;
        m_totals = new QLabel;
        m_totals->setObjectName(QStringLiteral("totals"));
        row->addWidget(m_totals);
        row->addStretch();
        bottomArea()->addLayout(row);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showTotals(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showTotals(); });
        showTotals();
        return 0;
    }

private:
    // The work table of this list, filled by the one statement, with the
    // progress window and its time; a failure is told and the list opens on
    // what the table holds.
    bool fill()
    {
        const bool pregnant = m_which == br::Pregnancy::Pregnant;
        data::Session &s = *session();
        s.setName(data::NameVar{SPERIOD::def().nameVariable},
                  pregnant ? QStringLiteral("#tmp_speriods") : QStringLiteral("#tmp_nesteone"));
        const ui::Period p = ui::AppState::instance().period();
        const br::LabelledStatement statement =
            br::servicePeriodStatement(s.dialect(), {.from = p.from, .to = p.to, .which = m_which});
        br::StatementsOutcome out;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
        progress.setProcedureName(procedureName());
        progress.setCancellable(false);
        progress.setRange(2);
        QElapsedTimer clock;
        clock.start();
        const auto status = [&] {
            progress.setText(QStringLiteral("Obrada u toku... ") + ui::ProcessWindow::formatElapsed(clock.elapsed() / 1000));
            progress.step();
        };
        progress.run([&](ui::ProcessWindow &) {
            status();
            if (data::Result r = s.access<SPERIOD>().open(); !r) {
                out.result = r;
                return false;
            }
            out = br::runLabelledStatements(s, {statement}, [&](int, int) { status(); });
            return false;
        });
        if (!out.ok() && !out.message.isEmpty())
            ui::MessageBox::show(out.message);
        return true;
    }

    void showTotals()
    {
        const qint64 count = list()->total(QStringLiteral("UKGRLA")).toLongLong();
        const qint64 sum = list()->total(QStringLiteral("UKUPNO")).toLongLong();
        const qint64 average = count > 0 ? sum / count : 0;   // truncated toward zero
        m_totals->setText(QStringLiteral("Ukupno grla: %1   Prosek: %2   Ukupno: %3")
                              .arg(formatted(QStringLiteral("@n6"), count), formatted(QStringLiteral("@n6"), average),
                                   formatted(QStringLiteral("@n7"), sum)));
    }

    br::Pregnancy m_which;
    QLabel *m_totals = nullptr;
};

ui::ResponseCode runServicePeriodPrint(const ui::ProcedureCall &call, br::Pregnancy which)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    auto print = breeding::servicePeriodPrint(*call.session, which);
    print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerBreedingProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("PredTelenje"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new DueList(call, true))->execute(); });
    r.add(QStringLiteral("PredZasusenje"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new DueList(call, false))->execute(); });
    r.add(QStringLiteral("IspisPredTelenje"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runDuePrint(call, br::DueRule::CalvingInPeriod); });
    r.add(QStringLiteral("IspisPredZasusenje"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runDuePrint(call, br::DueRule::DryOff); });
    r.add(QStringLiteral("SetSP"), K::Form, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new SetSP(call))->execute(); });
    r.add(QStringLiteral("SPSteone"), K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new ServicePeriodList(call, br::Pregnancy::Pregnant))->execute();
    });
    r.add(QStringLiteral("SPNesteone"), K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new ServicePeriodList(call, br::Pregnancy::NotPregnant))->execute();
    });
    r.add(QStringLiteral("IspisSPsteone"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runServicePeriodPrint(call, br::Pregnancy::Pregnant); });
    r.add(QStringLiteral("IspisSPNesteone"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runServicePeriodPrint(call, br::Pregnancy::NotPregnant); });
}

} // namespace krave
