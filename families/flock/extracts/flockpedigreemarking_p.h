/*
 * Lists the seller's animals for an order and lets them be marked, with the number of marks shown
 * above the list. Before the list shows, its preparation step fills T1 from SH_VLASNIKA and RASA
 * of the session's PEDO_N record, so the caller must have put the owner there first. RB carries
 * the mark; the icon, the total and the label in the top area all derive from it.
 */
#pragma once
// The marking of the seller's animals (IzaberiStavkePedigrea) of FlockPedigreeOrders.
// Included by flockpedigreeorders.h.

namespace flock::extracts {

template<class T>
class FlockPedigreeOrders<T>::MarkingList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using F = typename T1::Field;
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
        mark.icon = [](const QVariant &v) {
            return QApplication::style()->standardIcon(v.toInt() != 0 ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_DialogCancelButton);
        };
        mark.header.clear();
        mark.width = 4;
        // Runs after the last column is declared, because it reaches only the columns present by
        // then.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // RB is 1 for a marked row and 0 for a cleared one, so the sum is the number of marks:
        // rows 1, 0, 1 give 2.
        d.total(u"UK"_s, ui::ListTotal::Sum, u"T1:RB"_s);
        // Both actions hold a copy of this lambda, since they run long after declare has returned.
        // The list is refreshed after a failure too, so it shows what was really stored.
        const auto all = [](ui::ListWindow &list, int value) {
            if (const data::Result r = markAll(*list.session(), value); !r)
                ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, list.widget());
            list.list()->refresh();
            list.list()->table()->setFocus();
        };
        d.action({.name = u"markAll"_s, .text = u"OBELEŽI SVE"_s,
                  .run = [all](ui::ListWindow &l, const data::FilterExpression &) { all(l, 1); }});
        d.action({.name = u"clearAll"_s, .text = u"OBRIŠI SVE"_s,
                  .run = [all](ui::ListWindow &l, const data::FilterExpression &) { all(l, 0); }});
        // The notice has no parent, so it is deleted by hand, before an error message can open
        // beside it.
        d.preparation.fill = [this] {
            auto *progress = new QLabel(u"Obrada u toku..."_s);
            progress->setWindowTitle(u"Obrada u toku..."_s);
            progress->show();
            const PEDO_N &order = session()->template record<PEDO_N>();
            const data::Result r = fillMarking(*session(), order.SH_VLASNIKA, order.RASA);
            delete progress;
            if (!r)
                ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, widget());
            return true;   // the list shows what the table holds
        };
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        // The label is built only when the base startup returns 0; any other level is passed on
        // untouched.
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
            // Called once by hand, so the label has a number before the first totalsChanged
            // arrives.
            show();
            topArea()->addLayout(row);
        }
        return r;
    }
};

} // namespace flock::extracts
