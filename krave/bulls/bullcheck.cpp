/*
 * Fits the shared cattle bull check to this program's tables and adds a print of its own. The
 * window keeps one choice of rows per tab; rowsShown() reads the current one, and the list's
 * filter sees it as the computed value REDOVI, so a change takes effect when the list is read
 * again. The print does not go through the window: it opens its own view on the check table with
 * its own condition, so the tab and the box have no influence on it.
 */
#include "bullcheck.h"

#include "cowbulls.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/XXB.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;

namespace krave {

void buildSessionBullCheck(data::Session &session, QWidget *parent)
{
    const cattle::CheckScope scope = ui::MessageBox::ask(u"Provera bikova samo za aktivna grla?"_s, u"PROVERA BIKOVA"_s,
                                                         u"Da|Ne"_s, 1, parent)
                                         ? cattle::CheckScope::Live
                                         : cattle::CheckScope::All;
    cattle::buildSessionBullCheck(session, cowBulls(), scope, parent);
}

BullCheckWindow::BullCheckWindow(const ui::ProcedureCall &call)
    : cattle::BullCheckWindow(call, {.tables = &cowBulls,
                                    // "&2) TREBA" locates a key at a time on the correct number
                                    .correctLocator = ui::LocatorKind::Step,
                                    .organisationSetting = u"MaticniBrojOOO"_s})
{
}

BullCheckWindow::Rows BullCheckWindow::rowsShown() const
{
    // The list's order doubles as the tab number. Without a list the first tab counts, and the
    // clamp keeps the index inside the two-element m_rows: an order of 3 gives 1.
    const int tab = list() ? qBound(0, list()->order(), 1) : 0;
    return m_rows[tab];
}

void BullCheckWindow::declare(ui::ListDeclaration &d)
{
    declareCheck(d, &krave::buildSessionBullCheck);
    // The filter below compares these numbers, which follow the order of the Rows enum: Unlinked
    // 0, Differing 1, All 2. Reordering the enum changes what the filter lets through.
    d.value(u"REDOVI"_s, [this] { return int(rowsShown()); });
    // For example, a row with UNETO 123, TREBA 124 and a linked bull whose key is not 0 is hidden
    // while REDOVI is 0, and listed when it is 1 or 2.
    d.filter = u"REDOVI = 2 OR (REDOVI = 0 AND (BIK:HB = '' OR BIK:KLJUC = 0)) OR (REDOVI = 1 AND XXB:UNETO <> XXB:TREBA)"_s;
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisXXBik"_s, .inMenu = false});
}

int BullCheckWindow::startup()
{
    if (const int level = cattle::BullCheckWindow::startup(); level != 0)
        return level;
    // The filter follows the tab: read the rows again under the new one.
    connect(tabs(), &QTabBar::currentChanged, this, [this] {
        // The box is set to the new tab's choice with its signals blocked, so that this is not
        // taken for a click by the user. rowsShown() goes by the list's order, which must already
        // be the new tab's here.
        const QSignalBlocker block(allBulls());
        allBulls()->setChecked(rowsShown() == Rows::All);
        list()->refresh();
    });
    return 0;
}

void BullCheckWindow::keepAllBulls(bool all)
{
    const int tab = qBound(0, list()->order(), 1);
    m_rows[tab] = all ? Rows::All : Rows::Differing;
}

cattle::CheckedNumber BullCheckWindow::checkedRow() const
{
    const XXB &row = bullCheckRow(*session());
    return {row.UNETO.trimmed(), row.TREBA.trimmed(), row.KLJUC};
}

// ---- the print ----

namespace {

report::ColumnReport checkReport()
{
    // Date and time are read once, when the report is built, so the footer shows that moment.
    ui::AppState &state = ui::AppState::instance();
    return {.name = u"IspisXXBik"_s,
            .title = u"XXB Report"_s,
            .header = {report::titleText(70, 8, u"Report XXB file"_s)},
            .columns = {{u"UNETO"_s, u"UNETO"_s, u"@s15"_s, 0},
                        {u"IME BIKA"_s, u"BIK:IME_BIKA"_s, u"@s30"_s, 32},
                        {u"ID"_s, u"BIK:ID"_s, u"@s20"_s, 90},
                        {u"RASA"_s, u"BIK:GR1"_s, u"@s25"_s, 130},
                        {u"UKUPNO"_s, u"BROJ_PONAVLJANJA"_s, u"@n-14"_s, 175}},
            // The desktop's short date and time (@D17, @T7) and the page.
            .footer = report::shortDateTimeFooter(state.today(), state.clock().now().time()),
            .orders = {{.key = XXB::Key::PO_UNETO}}};
}

} // namespace

struct BullCheckPrint::Private
{
    explicit Private(data::Session &session)
        : columns(checkReport()), print(session, bullCheckTable(), columns.definition())
    {
    }
    // Has to stay declared before print: members are initialised in declaration order, and print
    // is built from columns.definition().
    report::ColumnReport columns;
    report::ViewReport print;
};

BullCheckPrint::BullCheckPrint(data::Session &session) : d(std::make_unique<Private>(session))
{
    data::View &view = d->print.view();
    // The outer join keeps numbers that have no bull in BIKOVI; an inner join would drop them from
    // the print.
    view.join(BIKOVI::def(), data::View::Join::LeftOuter, {{XXB::F::UNETO, BIKOVI::F::HB}});
    view.orderByKey(XXB::Key::PO_UNETO);
    // In SQL a comparison with NULL is not true, so a row with UNETO 123 and a NULL TREBA would be
    // lost; COALESCE makes it '123' <> '' and the row is printed. Two empty values count as equal.
    d->print.setBaseFilter(data::Condition::sql(u"COALESCE({t0}.UNETO, '') <> COALESCE({t0}.TREBA, '')"_s));
    // What a PDF of the print says about itself.
    d->print.controller().setDocumentInfo({.title = u"ZI Zovoro"_s, .author = u"Krave"_s, .subject = u"IspisXXBik"_s,
                                           .keywords = u"IspisXXBik"_s, .creator = QString(), .producer = QString()});
}

// Defined here because the unique_ptr needs the complete Private to delete it.
BullCheckPrint::~BullCheckPrint() = default;

report::ReportController &BullCheckPrint::controller() { return d->print.controller(); }

report::ReportRequest &BullCheckPrint::request() { return d->print.request(); }

ui::ResponseCode printBullCheck(data::Session &session, QWidget *parent)
{
    // Prints the check table as it stands, without building it again. The local print owns the
    // controller and the request, so it must outlive runReport().
    BullCheckPrint print(session);
    return reportui::runReport(print.controller(), print.request(), parent);
}

} // namespace krave
