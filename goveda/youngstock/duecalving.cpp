/*
 * Lists and prints the inseminations whose calving is expected in the program's period. The list
 * and the print are built separately but join the same four tables in the same order and parse the
 * same filter, which gets its days from OSEM_OD, OSEM_DO and TELENJE_DO. The list works these days
 * out whenever they are asked for; the print fixes them when it is built. The user's query travels
 * from list to print through the session: the list's action hands it over, and the print procedure
 * takes it.
 */
#include "duecalving.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

namespace br = common::breeding;
using report::Item;
using J = data::View::Join;

// Positions of the tables in the print's view: the base table is 0 and the joins count up in the
// order they are added. The join parents, the sort fields and the filter scope all use these
// numbers, so a join added or moved in dueCalvingPrint() needs the same change here.
enum DueTable { DueInsemination = 0, DueAnimal = 1, DueOwner = 2, DuePlace = 3 };

QString dueText(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

br::DueRule ruleOfTab(int tab)
{
    // Anything but tab 1 falls to CalvingInPeriod, including the 0 used when there is no list yet.
    return tab == 1 ? br::DueRule::CalvingSoon : br::DueRule::CalvingInPeriod;
}

br::DueBounds boundsOf(br::DueRule rule)
{
    // Period and today are read on each call, so a caller that needs stable days has to keep the
    // returned copy.
    ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    return br::dueBounds(rule, dueWindows(), p.from, p.to, state.today());
}

class DueCalvingList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        // Captures the window, so the declaration must not be used after it is gone. list() can
        // still be null when the order is asked for, hence the 0.
        d = dueCalvingList([this] { return list() ? list()->order() : 0; });
    }

    int startup() override
    {
        // The base class goes first: the code below uses list() and bottomArea() without a null
        // check. On a nonzero result the count label is never made.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(new QLabel(u"UKUPNO:"_s));
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        row->addWidget(m_count);
        bottomArea()->addLayout(row);
        // With `this` as context the connection ends with the window. The direct call after it
        // covers rows loaded before the connection existed.
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    void showCount() { m_count->setText(dueText(u"@n7"_s, std::max<qint64>(0, list()->totalRows()))); }

    // Null until startup() gets past the base class; showCount() dereferences it unchecked, so it
    // may only run after that. Qt's layout and parent own the label.
    QLabel *m_count = nullptr;
};

} // namespace

br::DueWindows dueWindows()
{
    br::DueWindows w;
    // Feeds the list's date column, the filter and the print alike. An insemination on 1 January
    // of a non-leap year gives 8 October.
    w.gestation = 280;
    w.calvingFrom = 255;
    w.calvingTo = 330;
    w.sinceCalving = 100;
    w.lactationTest = false;
    return w;
}

QStringList dueOrders()
{
    // The chosen text is what dueCalvingPrint() looks its order up by, so these must match the
    // names in its `orders` word for word.
    return {u"PO ID"_s, u"PO DATUMU"_s, u"PO MESTU"_s};
}

ui::ListDeclaration dueCalvingList(const std::function<int()> &order)
{
    using O = Osemen::F;
    const br::DueWindows windows = dueWindows();
    ui::ListOf<Osemen> l;
    l.title = u"GRLA PRED TELENJE"_s;
    // Outer joins, so a missing cow, owner or place doesn't by itself drop the insemination. The
    // place shown is the owner's, while the query's SIFRA MESTA asks for the cow's own place code.
    const auto cow = l.join<GRLA>(J::LeftOuter, {{O::IDG, GRLA::F::IDG}});
    const auto owner = l.join<VLASNICI>(cow, J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto place = l.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    l.headerSorting = true;
    l.countRows = true;
    l.column(u"IDG"_s, O::IDG, u"@s12"_s);
    l.column(cow, u"IME GRLA"_s, GRLA::F::IME_GRLA, u"@s20"_s);
    l.column(u"OSEMENJENA"_s, O::DATUM_O, u"@D5"_s);
    l.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
    l.column(place, u"MESTO"_s, MESTA::F::NAZIV, u"@s25"_s);
    l.computed(u"DATUM TELENJA"_s, u"OSE:DATUM_O + %1"_s.arg(windows.gestation), u"@d5"_s);
    // Has to follow the last column, as it only reaches those already added.
    for (ui::ListColumn &c : l.columns)
        c.editable = false;
    l.order(u"&1) ID"_s, Osemen::Key::Po_IDG);
    l.order(u"&2) Datum"_s, Osemen::Key::Po_DATUMU);
    // Holds its own copy of `order`, which may be empty and then counts as tab 0. The tab changes
    // the three day values, not the filter's text.
    const auto bounds = [order] { return boundsOf(ruleOfTab(order ? order() : 0)); };
    l.value(u"OSEM_OD"_s, [bounds] { return QVariant(bounds().inseminatedFrom); });
    l.value(u"OSEM_DO"_s, [bounds] { return QVariant(bounds().inseminatedTo); });
    l.value(u"TELENJE_DO"_s, [bounds] { return QVariant(bounds().calvedBefore); });
    l.filter = br::dueFilter(br::DueRule::CalvingInPeriod, windows);
    l.prepare(u"OdrediPeriod"_s, nullptr);
    l.query(u"PredTelenje"_s, {{u"RASA"_s, u"GRL:RASA"_s, u"@s25"_s},
                               {u"SIFRA VLASNIKA"_s, u"GRL:SH_VLASNIKA"_s, u"@s4"_s},
                               {u"OTAC"_s, u"GRL:OTAC"_s, u"@s15"_s},
                               {u"SIFRA MESTA"_s, u"GRL:SH_MESTA"_s, u"@s5"_s},
                               {u"SIFRA SLUZBE"_s, u"MES:SH_SLUZBE"_s, u"@n02"_s},
                               {u"PARITET"_s, u"GRL:RBR"_s, u"@n2"_s}});
    // Blue: the cow has calved since the period began.
    const int calved = GRLA::F::DATUM_T;
    // Table 1 is GRLA, the first join. With a period from 1 March, a calving on 1 March turns the
    // row blue and one on 28 February doesn't; an empty day converts to 0.
    l.rowColours = [calved](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 1, calved).toInt() >= ui::AppState::instance().period().from) {
            c.text = QColor(0, 0, 255);
            c.selectedBackground = QColor(0, 0, 255);
        }
        return c;
    };
    l.queryButton = u"&UPIT"_s;
    l.action({.name = u"print"_s, .text = u"&ISPIS"_s,
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  // The query must be in the session before the print starts. Taking it again
                  // afterwards drops one left over when the user cancels the order dialog, so it
                  // can't reach a later print.
                  common::handListQuery(*list.session(), query.text());
                  list.callProcedure(u"IspisPredTelenje"_s);
                  (void)common::takeListQuery(*list.session());
              },
              .needsRows = false, .rereadAfter = false});
    ui::ListDeclaration d = std::move(l);
    return d;
}

std::unique_ptr<report::ViewReport> dueCalvingPrint(data::Session &s, const QString &order)
{
    const br::DueWindows windows = dueWindows();
    ui::AppState &state = ui::AppState::instance();
    // DATUMT is no table column: the onRecord handler below sets it for each row. "PO ID" sorts by
    // a table key; the other two give -1 for the key and list their sort fields, "PO MESTU" by
    // place name and then owner name.
    report::ColumnReport columns{
        .name = u"IspisPredTelenje"_s,
        .header = {Item::text(0, 0, dueText(u"@s45"_s, state.setting(u"NAZIVFIRME"_s))),
                   Item::text(0, 5, dueText(u"@s40"_s, state.setting(u"MESTO"_s))),
                   report::titleText(60, 11, u"SPISAK GRLA PRED TELENJE"_s)},
        .columns = {{u"IDG"_s, u"IDG"_s, u"@s12"_s, 0},
                    {u"IME GRLA"_s, u"GRL:IME_GRLA"_s, u"@s20"_s, 30},
                    {u"OSEMENJENA"_s, u"DATUM_O"_s, u"@D5"_s, 70},
                    {u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s, 88},
                    {u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 138},
                    {u"TELENJE"_s, u"DATUMT"_s, u"@d5"_s, 188}},
        .countText = u"Ukupno:"_s,
        .orders = {{u"PO ID"_s, Osemen::Key::Po_IDG, {}},
                   {u"PO DATUMU"_s, -1, {{DueInsemination, Osemen::F::DATUM_O, false}}},
                   {u"PO MESTU"_s, -1, {{DuePlace, MESTA::F::NAZIV, false}, {DueOwner, VLASNICI::F::IME, false}}}}};
    columns.orientation = QPageLayout::Landscape;
    auto print = std::make_unique<report::ViewReport>(s, Osemen::def(), columns.definition());
    data::View &v = print->view();
    v.join(GRLA::def(), J::LeftOuter, {{Osemen::F::IDG, GRLA::F::IDG}});
    v.join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}}, DueAnimal);
    v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, DueOwner);
    // Comes after the joins, since "PO MESTU" sorts on the joined place and owner tables.
    columns.applyOrder(v, order);
    // Worked out once and copied into the scope's functions, so a later change of period doesn't
    // alter this print.
    const br::DueBounds bounds = boundsOf(br::DueRule::CalvingInPeriod);
    data::FilterScope scope;
    scope.addTable(DueInsemination, Osemen::def());
    scope.addTable(DueAnimal, GRLA::def());
    scope.addTable(DueOwner, VLASNICI::def());
    scope.addTable(DuePlace, MESTA::def());
    scope.addValue(u"OSEM_OD"_s, [bounds] { return QVariant(bounds.inseminatedFrom); });
    scope.addValue(u"OSEM_DO"_s, [bounds] { return QVariant(bounds.inseminatedTo); });
    scope.addValue(u"TELENJE_DO"_s, [bounds] { return QVariant(bounds.calvedBefore); });
    print->setBaseFilter(data::FilterExpression::parse(br::dueFilter(br::DueRule::CalvingInPeriod, windows), scope)
                             .condition(s.dialect()));
    // The same gestation as the list's.
    print->onRecord([windows](report::ReportEngine &e, const report::Row &row) {
        // Runs when the report does, after this function has returned, which is why `windows` is
        // captured by value.
        e.setValue(u"DATUMT"_s, br::expectedCalving(row.value(u"DATUM_O"_s).toInt(), windows));
    });
    return print;
}

void registerDueCalving(ui::ProcedureRegistry &r)
{
    r.add(u"PredTelenje"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) { return (new DueCalvingList(call))->execute(); });
    // Needs the caller's session, because that is where the list left its query.
    r.add(u"IspisPredTelenje"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) {
              if (!call.session)
                  return ui::ResponseCode::Cancelled;
              const std::optional<QString> order = reportui::chooseOrder(dueOrders(), call.caller);
              if (!order)
                  return ui::ResponseCode::Cancelled;
              auto print = dueCalvingPrint(*call.session, *order);
              // Set before the report runs, so that the list's query joins the base filter.
              print->request().pendingFilter = common::takeListQuery(*call.session);
              return reportui::runReport(print->controller(), print->request(), call.caller);
          });
}

} // namespace goveda
