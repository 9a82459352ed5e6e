// The marking of the seller's animals (IzaberiStavkePedigrea) with its row
// form UpdateT1ped, and the marking table's statements.

#include "flockpedigreeparts.h"
#include "flockfailure.h"

#include "common/extracts/extractprofile.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace flock::extracts::flockpedigree {

using namespace Qt::StringLiterals;

void nameMarking(data::Session &s, const FlockPedigreeTables &t)
{
    s.setName(data::NameVar{t.marks->nameVariable}, markingTable());
}

data::Result resetMarking(data::Session &s, const FlockPedigreeTables &t)
{
    nameMarking(s, t);
    data::TableAccess &work = s.access(*t.marks);
    work.close();
    (void)work.drop();
    return work.open();
}

data::Result fillMarking(data::Session &s, const FlockPedigreeTables &t, const QString &owner, const QString &breed)
{
    nameMarking(s, t);
    data::TableAccess &work = s.access(*t.marks);
    if (!work.isOpen())
        if (data::Result r = work.open(); !r)
            return r;
    data::Statement held(s, u"SELECT COUNT(*) FROM {T1}"_s);
    if (data::Result r = held.exec(); !r)
        return r;
    if (held.next() && held.value(0).toInt() > 0)
        return {};
    const QString ofBreed = core::clipped(breed);
    return run(s, u"INSERT INTO {T1} (RB, ID, TETOVIR, KATEGORIJA, HB, REGBR, SMOTRA, OVAN, DATUM, DATUMPJ)"
                  " SELECT 0, ACS, TETOVIR, POL, '', '', 0, '', DATUM, 0 FROM {"_s
                      + common::extracts::labelOf(*t.animals) + u"} WHERE SH_VLASNIKA = :o AND COALESCE(DATUMIZL, 0) = 0"_s
                      + (ofBreed.isEmpty() ? QString() : u" AND RASA = :r"_s),
               ofBreed.isEmpty() ? QVariantMap{{u"o"_s, core::clipped(owner)}}
                                 : QVariantMap{{u"o"_s, core::clipped(owner)}, {u"r"_s, ofBreed}});
}

data::Result markAll(data::Session &s, const FlockPedigreeTables &t, int mark)
{
    nameMarking(s, t);
    return run(s, u"UPDATE {T1} SET RB = :m"_s, {{u"m"_s, mark}});
}

int markedCount(data::Session &s, const FlockPedigreeTables &t)
{
    nameMarking(s, t);
    data::Statement st(s, u"SELECT COALESCE(SUM(RB), 0) FROM {T1}"_s);
    return st.exec() && st.next() ? st.value(0).toInt() : 0;
}

QStringList markedAnimals(data::Session &s, const FlockPedigreeTables &t)
{
    nameMarking(s, t);
    QStringList out;
    data::Statement st(s, u"SELECT ID FROM {T1} WHERE RB = 1 ORDER BY ID"_s);
    if (st.exec())
        while (st.next())
            out << st.value(0).toString();
    return out;
}

bool markingHeld(data::Session &s, const FlockPedigreeTables &t)
{
    nameMarking(s, t);
    data::Statement st(s, u"SELECT COUNT(*) FROM {T1}"_s);
    return st.exec() && st.next() && st.value(0).toInt() > 0;
}

// Change turns the highlighted row's mark over; nothing is added by hand.
ui::ResponseCode markingForm(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    data::Session &s = *call.session;
    if (call.request == ui::RequestCode::Change) {
        nameMarking(s, t);
        const data::Result r =
            run(s, u"UPDATE {T1} SET RB = 1 - RB WHERE ID = :id"_s, {{u"id"_s, Record(s, *t.marks).text("ID")}});
        return r ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
    }
    const QString refusal = call.request == ui::RequestCode::Delete ? u"This form cannot be used to delete a record"_s
                                                                     : u"This form cannot be used to insert a record"_s;
    ui::MessageBox::show(refusal, u"Invalid Request"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Cancelled;
}

namespace {

class MarkingList : public ui::ListWindow
{
public:
    MarkingList(const ui::ProcedureCall &call, const FlockPedigreeTables &t) : ListWindow(call), m_t(t) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &marks = *m_t.marks;
        const auto f = [&marks](const char *name) { return marks.fieldIndex(name); };
        nameMarking(*session(), m_t);
        d.title = u"IZABERI GRLA"_s;
        d.headerSorting = d.storeSortOrder = m_t.words->headerSorting;
        d.primary = &marks;
        d.form = u"UpdateT1ped"_s;
        d.deleteThroughForm = false;
        d.order(u"&1) ID"_s, marks.keyIndex("PO_ID"), ui::LocatorKind::Contains).locatorField = f("ID");
        d.column(u"ID"_s, f("ID"), u"@s20"_s);
        d.column(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s);
        d.column(u"DATUM"_s, f("DATUM"), m_t.words->markingDatePicture);
        d.column(u"POL"_s, f("KATEGORIJA"), u"@s1"_s);
        ui::ListColumn &mark = d.column(QString(), f("RB"), u"@n1"_s);
        mark.icon = [](const QVariant &v) {
            return QApplication::style()->standardIcon(v.toInt() != 0 ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_DialogCancelButton);
        };
        mark.header.clear();
        mark.width = 4;
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.total(u"UK"_s, ui::ListTotal::Sum, u"T1:RB"_s);
        const auto all = [&t = m_t](ui::ListWindow &list, int value) {
            if (const data::Result r = markAll(*list.session(), t, value); !r)
                tellFlockFailure(u"Oznake grla nisu promenjene. Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s, r,
                                 list.widget());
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
            const Record order(*session(), *m_t.orders);
            const data::Result r = fillMarking(*session(), m_t, order.text("SH_VLASNIKA"), order.text("RASA"));
            delete progress;
            if (!r)
                tellFlockFailure(u"Grla vlasnika nisu preuzeta za izbor, lista pokazuje samo ranije preuzeta grla. Zatvorite "
                                 u"izbor i otvorite ga ponovo; ako se greška ponovi, javite je podršci."_s,
                                 r, widget());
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
                count->setText(core::Picture::cached(u"@n-14"_s).format(list()->total(u"UK"_s).toLongLong()));
            };
            connect(list(), &ui::RecordListView::totalsChanged, count, show);
            show();
            // The number marked stands under the list.
            bottomArea()->addLayout(row);
        }
        return r;
    }

private:
    const FlockPedigreeTables &m_t;
};

} // namespace

ui::ResponseCode markingList(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    return (new MarkingList(call, t))->execute();
}

} // namespace flock::extracts::flockpedigree
