/*
 * Lists the log of changed animal numbers, repeats a logged change and prints the log for a
 * period. List and report join alike: from the log to the animal by its new number, then from the
 * animal to its owner. The list's print button hands over its query; the print procedure asks for
 * an order and a period and runs the report with all three. The repeat button stays hidden until
 * the profile's key is pressed, and then works on the list's current row through AnimalIdChange.
 */
#include "retaglog.h"

#include "common/frame/ruminantsettings.h"
#include "common/owners/queryaction.h"
#include "common/registry/animalidchange.h"
#include "common/roles/rolemap.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

using J = data::View::Join;
using core::clipped;

class RetagLogList : public ui::ListWindow
{
public:
    RetagLogList(const ui::ProcedureCall &call, const FlockRetagLog &log) : ListWindow(call), m_log(log) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const FlockRetagLog &l = m_log;
        d.title = u"SPISAK REMARKIRANIH GRLA"_s;
        d.primary = l.log;
        // The outer joins keep a log row whose new number matches no animal; its tattoo and owner
        // then stay empty. The owner is joined to the animal, not to the log, hence the `animal`
        // index as last argument.
        const int animal = d.join(*l.animals, J::LeftOuter, {{l.newId, l.animalId}});
        const int owner = d.join(*l.owners, J::LeftOuter, {{l.owner, l.ownerCode}}, animal);
        d.column(u"STARI ID"_s, l.oldId, u"@s20"_s);
        d.column(u"NOVI ID"_s, l.newId, u"@s20"_s);
        d.column(u"DATUM"_s, l.day, u"@d5"_s).alignment = Qt::AlignCenter;
        d.column(u"VREME"_s, l.time, u"@T4"_s).alignment = Qt::AlignCenter;
        d.column(u"KORISNIK"_s, l.user, u"@s50"_s);
        d.column(u"IME RACUNARA"_s, l.workstation, u"@s50"_s);
        // The columns above read the log itself; this one and the next name the join they read
        // from.
        d.column(u"TETOVIR"_s, l.tattoo, u"@s12"_s, animal);
        d.column(u"VLASNIK"_s, l.ownerName, u"@s25"_s, owner);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // The two numbers are found by a part of them, so 123 finds 45123 too, while the date
        // order is searched by position.
        d.order(u"&1) STARI ID"_s, l.byOld, ui::LocatorKind::Contains);
        d.order(u"&2) NOVI ID"_s, l.byNew, ui::LocatorKind::Contains);
        d.order(u"&3) DATUM"_s, l.byDay, ui::LocatorKind::Incremental);
        d.storeSortOrder = true;
        d.headerSorting = l.headerSorting;
        d.queryFromColumns(l.listName);
        // The action sends the list's current query along to the print, and bears the print
        // procedure's name as its own.
        d.action(common::startWithListQuery(u"&ISPIS"_s, l.printName)).name = l.printName;
        ui::ListAction again;
        again.name = u"repeat"_s;
        again.text = u"PONOVO REMARKIRAJ"_s;
        // The button does not depend on rows being there, so repeat() has to test for an empty
        // list itself.
        again.needsRows = false;
        again.inMenu = false;
        // Read through the window's member, so the button can appear after the declaration is
        // finished, once updateButtons() is called.
        again.visible = [this] { return m_revealed; };
        again.run = [this](ui::ListWindow &, const data::FilterExpression &) { repeat(); };
        d.action(std::move(again));
    }

    int startup() override
    {
        // A failed base startup is returned as it is, and no key is set up.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *key = new QShortcut(m_log.repeatKey, widget());
        // The key works wherever the focus is inside the window, not just on the widget that owns
        // the shortcut.
        key->setContext(Qt::WindowShortcut);
        key->setObjectName(u"repeatKey"_s);
        connect(key, &QShortcut::activated, this, [this] {
            // Nothing sets this back, so the button stays until the list is closed.
            m_revealed = true;
            updateButtons();
        });
        return 0;
    }

private:
    void repeat()
    {
        QString oldId, newId;
        // Without a logged change (an empty log) there is nothing to repeat.
        const ui::CurrentRead read = list()->isEmpty() ? ui::CurrentRead::NoRow : readCurrent();
        if (read != ui::CurrentRead::Read)
            return;
        // The row just read stands in the session's log buffer. Both numbers are copied out now,
        // because the repeat works on this same session.
        const void *row = session()->buffer(*m_log.log);
        oldId = clipped(data::fieldValue(*m_log.log, row, m_log.oldId).toString());
        newId = clipped(data::fieldValue(*m_log.log, row, m_log.newId).toString());
        // The preset button is the second, "Ne", so a repeat needs a deliberate "Da", which
        // answers 1.
        if (ui::MessageBox::show(u"Ponovi promenu ID broja "_s + oldId + u" u "_s + newId, u"PROMENA TETOVIRA"_s,
                                 ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, window()) != 1)
            return;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.show();
        // Without this the progress window would stay undrawn, since repeat() holds the thread
        // until it is done.
        QApplication::processEvents();
        const AnimalIdChange::Result r = AnimalIdChange::repeat(*session(), m_log.idProfile(), oldId, newId);
        // Closed before the outcome is looked at, so a failure message does not compete with it.
        progress.close();
        if (r.outcome == AnimalIdChange::Outcome::Failed) {
            // The step is padded to two digits: step 3 gives "Transaction Error - ", the message,
            // " #03 " and the error text.
            ui::MessageBox::show(u"Transaction Error - "_s + r.message + u" #"_s +
                                     u"%1"_s.arg(r.step, 2, 10, QLatin1Char('0')) + u" "_s + r.errorText,
                                 QString(), ui::MessageIcon::None, u"&OK"_s, 1, true, window());
            // A failed repeat closes the list. Other outcomes leave it open and put the focus back
            // on the rows.
            finish(ui::ResponseCode::Cancelled);
            return;
        }
        list()->table()->setFocus();
    }

    // Refers to the description held by the registered closure, which must outlive the window.
    const FlockRetagLog &m_log;
    bool m_revealed = false;
};

QList<report::Item> retagFooter(const FlockRetagLog &l, qint32 today)
{
    QList<report::Item> footer = report::dateTimeFooter(today, core::Clock::current().now().time());
    // The page label is optional: an empty one adds no item to the footer.
    if (!l.pageLabel.isEmpty())
        footer.append(report::Item::text(168, 2, l.pageLabel));
    return footer;
}

// Describes the print without touching data. It is also called with 0 and 0 for the period when
// just the order names are needed, so it must work before a period is known.
report::ColumnReport retagColumns(const FlockRetagLog &l, qint32 from, qint32 to)
{
    using report::Item;
    const ui::AppState &state = ui::AppState::instance();
    const auto setting = [&state](const char *name) { return core::clipped(state.setting(QString::fromLatin1(name))); };
    // One picture serves the period in the header and the day column, so both dates look the same.
    const core::Picture &date = core::Picture::cached(l.printDatePicture);
    return report::ColumnReport{
        .name = l.printName,
        .title = u"REMARK Report"_s,
        .headerHeight = 34,
        .header = {Item::text(0, 0, setting(common::ruminantSettings::kOrganisationName).left(45)),
                   Item::text(0, 4, setting("ADRESA")), Item::text(0, 8, setting("MESTO")),
                   report::titleText(60, 14, u"SPISAK REMARKIRANIH GRLA"_s),
                   Item::text(70, 20, date.format(from) + u" - "_s + date.format(to))},
        .titleY = 28,
        .columns = {{u"STARI ID"_s, filterName(*l.log, l.oldId), u"@s20"_s, 0},
                    {u"NOVI ID"_s, filterName(*l.log, l.newId), u"@s20"_s, 38},
                    {u"DATUM"_s, filterName(*l.log, l.day), l.printDatePicture, 76},
                    {u"VREME"_s, filterName(*l.log, l.time), u"@t4"_s, 98},
                    {u"TETOVIR"_s, filterName(*l.animals, l.tattoo), u"@s12"_s, 116},
                    {u"VLASNIK"_s, filterName(*l.owners, l.ownerName), u"@s25"_s, 140}},
        .countText = u"UKUPNO GRLA:"_s,
        .footer = retagFooter(l, state.today()),
        .orders = {{u"1)PO DATUMU"_s, -1, {{0, l.day}, {0, l.newId}}},
                   {u"2)PO NOVOM ID"_s, -1, {{0, l.newId}}},
                   {u"3)PO STAROM ID"_s, -1, {{0, l.oldId}}}}};
}

} // namespace

void registerFlockRetagLog(ui::ProcedureRegistry &registry, const FlockRetagLog &log)
{
    // The closure keeps its own copy of the description, and the window's reference points to that
    // copy. The caller's object may go after registration, but the tables it points to must
    // remain.
    registry.add(log.listName, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [log](const ui::ProcedureCall &call) { return (new RetagLogList(call, log))->execute(); });
}

std::unique_ptr<report::ViewReport> flockRetagLogPrint(data::Session &session, const FlockRetagLog &log,
                                                       const QString &order, qint32 from, qint32 to)
{
    const report::ColumnReport columns = retagColumns(log, from, to);
    auto print = std::make_unique<report::ViewReport>(session, *log.log, columns.definition());
    data::View &v = print->view();
    v.join(*log.animals, data::View::Join::LeftOuter, {{log.newId, log.animalId}});
    // The last argument is the index of the table joined from: 0 is the log, 1 the animals.
    // Swapping the two joins would tie the owner to the wrong table.
    v.join(*log.owners, data::View::Join::LeftOuter, {{log.owner, log.ownerCode}}, 1);
    columns.applyOrder(v, order);
    // The period is set as the base filter, apart from the query that the caller may place in the
    // request's pendingFilter.
    print->setBaseFilter(data::Condition::between(0, log.day, from, to));
    print->controller().setProgressTitle(u"Report "_s + QString::fromLatin1(log.log->label));
    const report::PdfDocumentInfo &d = log.printDocument;
    // A description with all six texts empty is not passed on; a single filled one is enough to
    // hand over the whole.
    if (!(d.title.isEmpty() && d.author.isEmpty() && d.subject.isEmpty() && d.keywords.isEmpty() && d.creator.isEmpty()
          && d.producer.isEmpty()))
        print->controller().setDocumentInfo(d);
    return print;
}

void registerFlockRetagLogPrint(ui::ProcedureRegistry &registry, const FlockRetagLog &log)
{
    registry.add(log.printName, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [log](const ui::ProcedureCall &call) {
                     // Tested before the dialogs, so the user is not asked for an order and a
                     // period that could not be used.
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     const std::optional<QString> order =
                         reportui::chooseOrder(retagColumns(log, 0, 0).orderNames(), call.caller);
                     if (!order)
                         return ui::ResponseCode::Cancelled;
                     ui::ProcedureRegistry &procedures =
                         ui::ProcedureRegistry::forCall(call);
                     // The period dialog leaves its answer in the application state, so period()
                     // is read after it has completed. Any other response ends the print.
                     if (procedures.call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller) !=
                         ui::ResponseCode::Completed)
                         return ui::ResponseCode::Cancelled;
                     const ui::Period period = ui::AppState::instance().period();
                     auto print = flockRetagLogPrint(*call.session, log, *order, period.from, period.to);
                     // The query handed over by the list is set before the run, so the print is
                     // narrowed as the list was.
                     print->request().pendingFilter = call.handed.query;
                     return reportui::runReport(print->controller(), print->request(), call.caller);
                 });
}

} // namespace flock
