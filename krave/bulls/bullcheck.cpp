#include "bullcheck.h"

#include "cowbulls.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/XXB.h"

#include "common/bulls/bullservice.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

const QString kCaption = u"PROVERA BIKOVA"_s;

// A failed statement as the check tells it: the error code, the tag, the driver's text.
QString stepMessage(const QString &tag, const data::Result &failure)
{
    return QString::number(failure.code()) + u' ' + tag + failure.text();
}

} // namespace

void buildSessionBullCheck(data::Session &session, QWidget *parent)
{
    const common::CheckScope scope = ui::MessageBox::ask(u"Provera bikova samo za aktivna grla?"_s, kCaption, u"Da|Ne"_s, 1, parent)
                                         ? common::CheckScope::Live
                                         : common::CheckScope::All;
    const common::BullTables &tables = cowBulls();
    ui::ProcessDeclaration process{.procedure = u"ProveraBikova"_s, .title = u"OBRADA U TOKU..."_s, .cancellable = false,
                                   .caption = kCaption, .doneText = QString()};
    QStringList failures;
    ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(tables.gathered.size() + 4);
        common::buildBullCheck(
            session, tables, scope, ui::AppState::instance().today(),
            [&](const QString &tag, const data::Result &r) { failures << stepMessage(tag, r); },
            [&] {
                run.step();
                run.keepGoing();
            });
        return {};
    }, parent);
    for (const QString &failure : failures)
        ui::MessageBox::show(failure, kCaption, ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
}

BullCheckWindow::BullCheckWindow(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

BullCheckWindow::Rows BullCheckWindow::rowsShown() const
{
    const int tab = list() ? qBound(0, list()->order(), 1) : 0;
    return m_rows[tab];
}

void BullCheckWindow::declare(ui::ListDeclaration &d)
{
    using F = XXB::F;
    d.title = kCaption;
    d.primary = &bullCheckTable();
    const int bull = d.join(BIKOVI::def(), data::View::Join::LeftOuter, {{F::UNETO, BIKOVI::F::HB}});
    d.order(u"&1) UNETO"_s, XXB::Key::PO_UNETO);
    d.order(u"&2) TREBA"_s, XXB::Key::PO_TREBA);
    d.column(u"UNETO"_s, F::UNETO, u"@s15"_s);
    d.column(u"IME BIKA"_s, BIKOVI::F::IME_BIKA, u"@s30"_s, bull);
    d.column(u"RASA"_s, BIKOVI::F::RASA, u"@s25"_s, bull);
    d.column(u"TREBA"_s, F::TREBA, u"@s15"_s);
    d.column(u"KLJUC"_s, F::KLJUC, u"@n-14b"_s);
    d.column(u"UKUPNO"_s, F::BROJ_PONAVLJANJA, u"@n-14"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.form = u"UpdateXXB"_s;
    d.countRows = true;
    d.value(u"REDOVI"_s, [this] { return int(rowsShown()); });
    d.filter = u"REDOVI = 2 OR (REDOVI = 0 AND (BIK:HB = '' OR BIK:KLJUC = 0)) OR (REDOVI = 1 AND XXB:UNETO <> XXB:TREBA)"_s;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, F::UNETO).toString().trimmed() != list.view().value(row, 0, F::TREBA).toString().trimmed())
            c.text = c.selectedBackground = QColor(0xFF, 0, 0);
        return c;
    };
    d.action({.name = u"send"_s, .text = u"POŠALJI"_s, .run = [this](ui::ListWindow &, const data::FilterExpression &) { send(); }});
    d.action({.name = u"replace"_s, .text = u"PROMENI"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { replace(); }, .withCurrentRow = true,
              .visible = [this] {
                  const ui::ListRow *row = list() ? list()->current() : nullptr;
                  return row && !list()->view().value(row->values, 0, F::TREBA).toString().trimmed().isEmpty();
              }});
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisXXBik"_s, .inMenu = false});
    data::Session *s = session();
    QWidget *caller = call().caller;
    d.prepare(QString(), [s, caller] {
        buildSessionBullCheck(*s, caller);
        return true;
    });
}

int BullCheckWindow::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *row = new QHBoxLayout;
    m_total = new QLabel;
    m_total->setObjectName(u"UKUPNOSTAVKI"_s);
    m_all = new QCheckBox(u"SVI BIKOVI"_s);
    row->addWidget(m_total);
    row->addWidget(m_all);
    row->addStretch();
    bottomArea()->addLayout(row);
    auto show = [this] { m_total->setText(QString::number(qMax<qint64>(0, list()->totalRows())).rightJustified(14)); };
    connect(list(), &ui::RecordListView::rowsReloaded, m_total, show);
    connect(m_all, &QCheckBox::toggled, this, &BullCheckWindow::setAllBulls);
    // The filter follows the tab: read the rows again under the new one.
    connect(tabs(), &QTabBar::currentChanged, this, [this] {
        const QSignalBlocker block(m_all);
        m_all->setChecked(rowsShown() == Rows::All);
        list()->refresh();
    });
    show();
    return 0;
}

void BullCheckWindow::setAllBulls(bool all)
{
    const int tab = qBound(0, list()->order(), 1);
    m_rows[tab] = all ? Rows::All : Rows::Differing;
    if (m_all->isChecked() != all) {
        const QSignalBlocker block(m_all);
        m_all->setChecked(all);
    }
    list()->refresh();
    updateButtons();
}

QString BullCheckWindow::totalText() const { return m_total ? m_total->text() : QString(); }

void BullCheckWindow::send()
{
    if (!ui::MessageBox::ask(u"Slanje unetih bikova u GOO?"_s, kCaption, u"Da|Ne"_s, 1, window()))
        return;
    const QString organisation = ui::AppState::instance().setting(u"MaticniBrojOOO"_s);
    data::Result result;
    ui::ProcessDeclaration process{.procedure = u"ProveraBikova"_s, .title = u"OBRADA U TOKU..."_s, .cancellable = false,
                                   .caption = kCaption, .doneText = QString()};
    ui::runProcess(process, [&](ui::ProcessRun &) {
        result = common::sendUnlinkedBulls(*session(), cowBulls(), organisation);
        return data::Result();
    }, window());
    if (result) {
        ui::MessageBox::show(u"Uspešno poslato u GOO."_s, kCaption, ui::MessageIcon::Information, u"&OK"_s, 1, false, window());
    } else {
        ui::MessageBox::show(QString::number(result.code()) + u' ' + result.text(), kCaption, ui::MessageIcon::Error,
                             u"&OK"_s, 1, false, window());
    }
}

void BullCheckWindow::replace()
{
    const XXB &row = bullCheckRow(*session());
    const QString from = row.UNETO.trimmed();
    const QString to = row.TREBA.trimmed();
    if (!ui::MessageBox::ask(u"ZAMENI BIKA "_s + from + u" >>> "_s + to, u"PROMENA BIKA"_s, u"Da|Ne"_s, 1, window()))
        return;
    if (!common::replaceCheckedNumber(*session(), cowBulls(), from, to, row.KLJUC)) {
        ui::MessageBox::show(u"GRESKA PRILIKOM PROMENE BIKA, POKUSAJTE PONOVO !!!"_s, u"PROMENA BIKA"_s,
                             ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
        return;
    }
    list()->refresh();
    ui::MessageBox::show(u"Uspesno je promenjen bik."_s, u"PROMENA BIKA"_s, ui::MessageIcon::Information, u"&OK"_s, 1,
                         false, window());
}

// ---- the print ----

namespace {

report::ColumnReport checkReport()
{
    ui::AppState &state = ui::AppState::instance();
    return {.name = u"IspisXXBik"_s,
            .header = {report::titleText(70, 8, u"Report XXB file"_s)},
            .columns = {{u"UNETO"_s, u"UNETO"_s, u"@s15"_s, 0},
                        {u"IME BIKA"_s, u"BIK:IME_BIKA"_s, u"@s30"_s, 32},
                        {u"ID"_s, u"BIK:ID"_s, u"@s20"_s, 90},
                        {u"RASA"_s, u"BIK:GR1"_s, u"@s25"_s, 130},
                        {u"UKUPNO"_s, u"BROJ_PONAVLJANJA"_s, u"@n-14"_s, 175}},
            .footer = report::dateTimeFooter(state.today(), state.clock().now().time()),
            .orders = {{.key = XXB::Key::PO_UNETO}}};
}

} // namespace

struct BullCheckPrint::Private
{
    explicit Private(data::Session &session)
        : columns(checkReport()), print(session, bullCheckTable(), columns.definition())
    {
    }
    report::ColumnReport columns;
    report::ViewReport print;
};

BullCheckPrint::BullCheckPrint(data::Session &session) : d(std::make_unique<Private>(session))
{
    data::View &view = d->print.view();
    view.join(BIKOVI::def(), data::View::Join::LeftOuter, {{XXB::F::UNETO, BIKOVI::F::HB}});
    view.orderByKey(XXB::Key::PO_UNETO);
    d->print.setBaseFilter(data::Condition::sql(u"COALESCE({t0}.UNETO, '') <> COALESCE({t0}.TREBA, '')"_s));
}

BullCheckPrint::~BullCheckPrint() = default;

report::ReportController &BullCheckPrint::controller() { return d->print.controller(); }

report::ReportRequest &BullCheckPrint::request() { return d->print.request(); }

ui::ResponseCode printBullCheck(data::Session &session, QWidget *parent)
{
    BullCheckPrint print(session);
    return reportui::runReport(print.controller(), print.request(), parent);
}

} // namespace krave
