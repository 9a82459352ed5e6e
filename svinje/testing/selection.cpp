// The selection list: the young animals chosen for the test, born in a
// period, of every owner; and its print with the list's query.

#include "selection.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/ODABRANO.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using O = ODABRANO::Field;
using report::Item;

// The list keeps the period answered when it opens: its rows, the period
// above them and its print stay that period's, whatever period another
// window sets meanwhile.
class SelectionList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"Odabir"_s;
        d.table<ODABRANO>();
        // The callback copies the program's period into m_period, and everything else in this
        // class reads that copy. Reading AppState again further on would let the rows, the label
        // and the print drift apart.
        d.prepare(u"OdrediPeriod"_s, [this] {
            m_period = ui::AppState::instance().period();
            return true;
        });
        // Both values are lambdas over this, so they read m_period when called. While declare runs
        // it is still unset, and a plain copy taken here would miss the period answered later.
        d.value(u"ODDATUMA"_s, [this] { return m_period.from; });
        d.value(u"DODATUMA"_s, [this] { return m_period.to; });
        // ODDATUMA and DODATUMA must match the names of the two values above. Both ends count:
        // with a period of days 100 to 130, births on 100 and 130 are listed, one on 131 is not.
        d.filter = u"(ODA:DATUM >= ODDATUMA AND ODA:DATUM <= DODATUMA)"_s;
        d.headerSorting = true;
        d.form = u"UpdateOdabrano"_s;
        d.column(u"Šifra"_s, O::SH_VLAM, u"@s4"_s);
        d.column(u"Tetovir Majke"_s, O::TETOVIRM, u"@s9"_s);
        d.column(u"Tetovir"_s, O::TETOVIR, u"@n_6"_s);
        d.column(u"ID"_s, O::ID, u"@s18"_s);
        d.column(u"Pol"_s, O::POL, u"@s1"_s);
        d.column(u"Početak"_s, O::POCETAKD, u"@D5B"_s);
        d.column(u"Kraj"_s, O::KRAJD, u"@D5B"_s);
        d.column(u"Masa P"_s, O::MASAP, u"@n10.2b"_s);
        d.column(u"Masa K"_s, O::MASAK, u"@n10.2b"_s);
        d.column(u"Datum"_s, O::DATUM, u"@D5"_s);
        notEditedInPlace(d);
        d.order(u"&1) Tetovir"_s, ODABRANO::Key::PO_TET);
        d.storeSortOrder = true;
        d.queryFromColumns(u"BrowseOdabir"_s);
        d.action({.name = u"IspisOdabira"_s, .text = u"&ISPIS"_s,
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &query) {
                      if (list.readCurrent() == ui::CurrentRead::Told)
                          return;
                      // The period travels as a ui::Period, the type the print's procedure asks
                      // for by valueAs; with another type it would fall back to the program's
                      // period.
                      list.callProcedure(u"IspisOdabira"_s, {.query = query.text(), .value = m_period});
                      list.list()->refresh();
                  }});
    }

    int startup() override
    {
        // The base startup comes first because the label below needs m_period filled. Its non-zero
        // level is passed on before the label is made.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const core::Picture &d5 = core::Picture::cached(u"@d5"_s);
        auto *period = new QLabel(u"Od %1   Do %2"_s.arg(d5.format(m_period.from), d5.format(m_period.to)));
        period->setObjectName(u"period"_s);
        topArea()->addWidget(period);
        return 0;
    }

private:
    // Written only by the prepare callback in declare.
    ui::Period m_period;
};

} // namespace

// Builds the report without running it; the caller owns it and starts it.
std::unique_ptr<report::ViewReport> selectionPrint(data::Session &session, qint32 from, qint32 to,
                                                   const QString &query)
{
    const core::Clock &clock = core::Clock::current();
    // Date and time are taken here, so the footer shows when the report was built, not when it is
    // run.
    QList<Item> footer = report::shortDateTimeFooter(clock.today(), clock.now().time());
    // The heading box starts at 12 and is 9 high, so it ends at 21, inside the header height of
    // 22.
    const report::ColumnReport layout{
        .name = u"IspisOdabira"_s,
        .headerHeight = 22,
        .header = {report::titleText(70, 2, u"ISPIS ODABIRA"_s), Item::box(0, 12, 198, 9)},
        .titleY = 15,
        .columns = {{u"Šifra"_s, u"ODA:SH_VLAM"_s, u"@s4"_s, 1},
                    {u"Tetovir M"_s, u"ODA:TETOVIRM"_s, u"@s9"_s, 14},
                    {u"Tetovir"_s, u"ODA:TETOVIR"_s, u"@n_6"_s, 34, 14},
                    {u"ID"_s, u"ODA:ID"_s, u"@s18"_s, 52},
                    {u"Pol"_s, u"ODA:POL"_s, u"@s1"_s, 90},
                    {u"Početak"_s, u"ODA:POCETAKD"_s, u"@d5b"_s, 100},
                    {u"Kraj"_s, u"ODA:KRAJD"_s, u"@d5b"_s, 122},
                    {u"Masa P"_s, u"ODA:MASAP"_s, u"@n10.2b"_s, 144, 24},
                    {u"Masa K"_s, u"ODA:MASAK"_s, u"@n10.2b"_s, 170, 24}},
        .detailHeight = 6,
        .footer = footer};
    report::ReportDefinition def = layout.definition();
    // Rules off each row at 5.5 of the detail height of 6. It is added to the definition before
    // the report is constructed from it.
    bandOf(def, report::BandKind::Detail).add(Item::line(0, 5.5, 198, 5.5));
    auto print = std::make_unique<report::ViewReport>(session, ODABRANO::def(), def);
    print->view().orderByKey(ODABRANO::Key::PO_TET);
    // The period is the base filter and the list's query is set apart from it, so an empty query
    // still leaves the print bound to the period.
    print->setBaseFilter(data::Condition::between(0, O::DATUM, from, to));
    print->request().pendingFilter = query;
    return print;
}

void registerSelection(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseOdabir"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<SelectionList>);
    // The period of the list that starts the print, else the program's.
    addPrint(registry, u"IspisOdabira"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        // Null when the caller handed no period. If a list opened for days 100 to 130 and the
        // program's period is now 200 to 230, its print covers 100 to 130, while a call without a
        // period covers 200 to 230.
        const ui::Period *handed = call.handed.valueAs<ui::Period>();
        const ui::Period period = handed ? *handed : ui::AppState::instance().period();
        return selectionPrint(s, period.from, period.to, call.handed.query);
    });
}

} // namespace svinje
