/*
 * Lets the user mark sheep of an order's owner in a work table and gives the marked identifiers to
 * other code. The list fills the table with unmarked sheep when it is empty, toggles marks through
 * UpdateT1ped or for all rows at once, and shows the number marked. RB holds the mark, 1 or 0, and
 * the toggling, totals and queries depend on that. Marks outlast the list window; resetMarking()
 * is what starts a fresh selection.
 */
#include "marking.h"

#include "ovce_dict/tables/PEDO_N.h"
#include "ovce_dict/tables/T1.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using F = T1::Field;

const QString kMarkingTable = u"#zzz_spar_t1"_s;

// T1 has no fixed table name: it is read from a session variable. The functions here that use T1
// set it first, so they can be called in any sequence.
void nameMarking(data::Session &s)
{
    s.setName(data::NameVar{T1::def().nameVariable}, kMarkingTable);
}

// The keys of the map are the parameter names without the colon; a statement without parameters
// takes the empty default.
data::Result run(data::Session &s, const QString &sql, const QVariantMap &values = {})
{
    data::Statement st(s, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        st.bind(it.key(), it.value());
    return st.exec();
}

class MarkingList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        // Must come before T1 is declared as the list's table, so that the list opens the work
        // table.
        nameMarking(*session());
        d.title = u"IZABERI GRLA"_s;
        d.table<T1>();
        d.form = u"UpdateT1ped"_s;
        d.deleteThroughForm = false;
        d.order(u"&1) ID"_s, T1::Key::PO_ID, ui::LocatorKind::Contains).locatorField = F::ID;
        d.column(u"ID"_s, F::ID, u"@s20"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d6b"_s);
        d.column(u"POL"_s, F::KATEGORIJA, u"@s1"_s);
        ui::ListColumn &mark = d.column(QString(), F::RB, u"@n1"_s);
        // The column shows the mark as an icon instead of a figure: a tick for any non-zero value,
        // a cross for 0.
        mark.icon = [](const QVariant &v) {
            return QApplication::style()->standardIcon(v.toInt() != 0 ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_DialogCancelButton);
        };
        mark.header.clear();
        mark.width = 4;
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // As marks are 0 or 1, their sum is the number of marked sheep: marks 1, 0, 1 give 2.
        d.total(u"UK"_s, ui::ListTotal::Sum, u"T1:RB"_s);
        const auto all = [](ui::ListWindow &list, int value) {
            if (const data::Result r = markAll(*list.session(), value); !r)
                ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, list.widget());
            // The update went straight to the table, so the list must read its rows again to show
            // the new marks.
            list.list()->refresh();
            list.list()->table()->setFocus();
        };
        d.action({.name = u"markAll"_s, .text = u"OBELEŽI SVE"_s,
                  .run = [all](ui::ListWindow &l, const data::FilterExpression &) { all(l, 1); }});
        d.action({.name = u"clearAll"_s, .text = u"OBRIŠI SVE"_s,
                  .run = [all](ui::ListWindow &l, const data::FilterExpression &) { all(l, 0); }});
        d.preparation.fill = [this] {
            auto *progress = new QLabel(u"Obrada u toku..."_s);
            progress->setWindowTitle(u"Obrada u toku..."_s);
            progress->show();
            const PEDO_N &order = session()->record<PEDO_N>();
            const data::Result r = fillMarking(*session(), order.SH_VLASNIKA, order.RASA);
            // The label has no parent to destroy it, and it has to go before an error message is
            // shown.
            delete progress;
            if (!r)
                ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, widget());
            return true;   // the list shows what the table holds
        };
    }

    int startup() override
    {
        const int r = ListWindow::startup();
        if (r == 0) {
            auto *row = new QHBoxLayout;
            row->addStretch();
            auto *count = new QLabel;
            count->setObjectName(u"UK"_s);
            row->addWidget(count);
            const auto show = [this, count] {
                count->setText(core::Picture::cached(u"@n-7"_s).format(list()->total(u"UK"_s).toLongLong()));
            };
            connect(list(), &ui::RecordListView::totalsChanged, count, show);
            // Sets the first figure, since the signal only brings later changes of the total.
            show();
            topArea()->addLayout(row);
        }
        return r;
    }
};

// Change turns the highlighted row's mark over; nothing is added by hand.
ui::ResponseCode markingForm(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    if (call.request == ui::RequestCode::Change) {
        nameMarking(s);
        // Turns 0 into 1 and 1 into 0 in one statement, without reading the row first. The ID
        // comes from the session's T1 buffer, so the highlighted row must be standing there.
        const data::Result r = run(s, u"UPDATE {T1} SET RB = 1 - RB WHERE ID = :id"_s, {{u"id"_s, s.record<T1>().ID}});
        return r ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
    }
    const QString refusal = call.request == ui::RequestCode::Delete ? u"This form cannot be used to delete a record"_s
                                                                     : u"This form cannot be used to insert a record"_s;
    ui::MessageBox::show(refusal, u"Invalid Request"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Cancelled;
}

} // namespace

// Drops the work table with its marks and opens it again. It is closed first so that it is not in
// use when dropped. The drop's result is ignored, as there may be no table yet; the caller learns
// only whether the opening worked.
data::Result resetMarking(data::Session &s)
{
    nameMarking(s);
    data::TableAccess &work = s.access<T1>();
    work.close();
    (void)work.drop();
    return work.open();
}

data::Result fillMarking(data::Session &s, const QString &owner, const QString &breed)
{
    nameMarking(s);
    data::TableAccess &work = s.access<T1>();
    if (!work.isOpen())
        if (data::Result r = work.open(); !r)
            return r;
    data::Statement held(s, u"SELECT COUNT(*) FROM {T1}"_s);
    if (data::Result r = held.exec(); !r)
        return r;
    // A table with rows is left as it is, so earlier marks survive a second opening of the list.
    // After a change of owner or breed, resetMarking() has to come first, or the old sheep stay.
    if (held.next() && held.value(0).toInt() > 0)
        return {};
    const QString ofBreed = core::clipped(breed);
    // Takes the owner's sheep whose DATUMIZL is null or 0, with RB 0 so that none is marked at
    // first. The breed condition and its value are added together: a blank breed leaves out both
    // and brings sheep of every breed.
    return run(s, u"INSERT INTO {T1} (RB, ID, TETOVIR, KATEGORIJA, HB, REGBR, SMOTRA, OVAN, DATUM, DATUMPJ)"
                  " SELECT 0, ACS, TETOVIR, POL, '', '', 0, '', DATUM, 0 FROM {Ovce}"
                  " WHERE SH_VLASNIKA = :o AND COALESCE(DATUMIZL, 0) = 0"_s
                      + (ofBreed.isEmpty() ? QString() : u" AND RASA = :r"_s),
               ofBreed.isEmpty() ? QVariantMap{{u"o"_s, core::clipped(owner)}}
                                 : QVariantMap{{u"o"_s, core::clipped(owner)}, {u"r"_s, ofBreed}});
}

// Has no WHERE, so it sets the rows of the whole table. Pass only 0 or 1, otherwise the sums and
// the toggling stop working.
data::Result markAll(data::Session &s, int mark)
{
    nameMarking(s);
    return run(s, u"UPDATE {T1} SET RB = :m"_s, {{u"m"_s, mark}});
}

int markedCount(data::Session &s)
{
    nameMarking(s);
    data::Statement st(s, u"SELECT COALESCE(SUM(RB), 0) FROM {T1}"_s);
    // SUM over an empty table is null, which COALESCE turns into 0. A failed query also gives 0,
    // so callers cannot tell it from nothing being marked.
    return st.exec() && st.next() ? st.value(0).toInt() : 0;
}

QStringList markedSheep(data::Session &s)
{
    nameMarking(s);
    QStringList out;
    data::Statement st(s, u"SELECT ID FROM {T1} WHERE RB = 1 ORDER BY ID"_s);
    // A query that fails leaves the list empty, the same answer as when no sheep is marked.
    if (st.exec())
        while (st.next())
            out << st.value(0).toString();
    return out;
}

void registerMarkingProcedures(ui::ProcedureRegistry &registry)
{
    // The order (its owner and breed) stands in the caller's PEDO_N buffer.
    registry.add(u"IzaberiStavkePedigrea"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run<MarkingList>(call); });
    // The name must match the form named in MarkingList's declaration, which is how a change of a
    // row reaches markingForm().
    registry.add(u"UpdateT1ped"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, &markingForm);
}

} // namespace ovce
