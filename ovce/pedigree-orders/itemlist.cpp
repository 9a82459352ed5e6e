/*
 * Lists the items of one order and keeps that order's animal count in step with them. Each recount
 * reported by the list view goes through keepCount(), which updates the label, the PEDO_N row and
 * its buffer. Two batch commands stay hidden until their shortcut is pressed; they ask first, run
 * one statement over the order and hide again. The window relies on the PEDO_N buffer holding the
 * same order for as long as it is open.
 */
#include "itemlist.h"

#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PEDO_N.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using J = data::View::Join;

class StavkePedigreaO : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = PEDO::Field;
        ui::ListDeclaration d;
        d.title = u"ZAHTEV ZA PEDIGRE"_s;
        d.table<PEDO>();
        d.form = u"UpdatePEDO"_s;
        // An outer join keeps items whose owner code is empty or unknown in the list; their
        // owner's name is just blank.
        const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLA, VLASNICI::Field::SH_VLASNIKA}});
        // The order number is copied when the list is declared, so the filter stays on that order
        // for the life of the window.
        d.value(u"NALOG"_s, [order = session()->record<PEDO_N>().BROJ] { return order; });
        d.filter = u"PO:BROJ = NALOG"_s;
        d.countRows = true;
        d.order(u"&1) Red.br."_s, PEDO::Key::PO_BROJU, ui::LocatorKind::Incremental).locatorField = F::RB;
        d.column(u"Red.br."_s, F::RB, u"@n4"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
        d.column(u"ACS"_s, F::ID, u"@s20"_s);
        d.column(u"HB"_s, F::HB, u"@s15"_s);
        d.column(u"DATUM"_s, F::DATUMR, u"@d6.b"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"BREM."_s, F::BREMENITOST, u"@s2"_s);
        d.column(u"VLASNIK"_s, F::SH_VLA, u"@s4"_s);
        d.column(u"NAZIV VLASNIKA"_s, VLASNICI::Field::IME, u"@s25"_s, owner);
        // Columns are read-only in the grid, so changes go through the UpdatePEDO form with its
        // duplicate and numbering checks.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPEDO"_s});
        d.action({.name = u"sheet"_s, .text = u"&MATIČNI LIST"_s, .procedure = u"IspisMListaStavke"_s, .withCurrentRow = true});
        d.action({.name = u"sheets"_s, .text = u"MATIČNI &LISTOVI"_s, .procedure = u"IzborOvce2PDF"_s});
        ui::ListAction clear{.name = u"clear"_s, .text = u"OBRIŠI SVE"_s, .inMenu = false};
        // Visibility is asked through the flag, so a change of the flag shows only after
        // updateButtons().
        clear.visible = [this] { return m_clearShown; };
        clear.run = [this](ui::ListWindow &, const data::FilterExpression &) { clearItems(); };
        d.action(std::move(clear));
        ui::ListAction pregnant{.name = u"pregnant"_s, .text = u"BREMENITOST"_s, .needsRows = false, .inMenu = false,
                                .tooltip = u"Unesi bremenitost za sve sa izabranim pedigreom."_s};
        pregnant.visible = [this] { return m_pregnantShown; };
        pregnant.run = [this](ui::ListWindow &, const data::FilterExpression &) { markPregnant(); };
        d.action(std::move(pregnant));
        declaration = d;
    }

    int startup() override
    {
        // A non-zero level means the base window did not start; it is passed on before its areas
        // and list are used.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const PEDO_N &order = session()->record<PEDO_N>();
        auto *head = new QLabel(core::Picture::cached(u"@n06"_s).format(order.BROJ) + u"   "_s + order.NAZIV_PED.trimmed()
                                + u"   "_s + core::Picture::cached(u"@d6.b"_s).format(order.DATUM));
        head->setObjectName(u"head"_s);
        topArea()->insertWidget(0, head);
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { keepCount(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { keepCount(); });
        // The signals report later changes; this call covers rows that were loaded before they
        // were connected.
        keepCount();
        const struct
        {
            Qt::Key key;
            // Points at the flag of this window that the shortcut raises, so one loop serves both
            // keys.
            bool *shown;
        } keys[] = {{Qt::Key_D, &m_clearShown}, {Qt::Key_B, &m_pregnantShown}};
        for (const auto &k : keys) {
            auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | k.key), widget());
            shortcut->setContext(Qt::WindowShortcut);
            // The flag's address is captured by value, because the loop variable is gone by the
            // time the shortcut fires. The address stays valid as it points into this window,
            // which is also the connection's context.
            connect(shortcut, &QShortcut::activated, this, [this, shown = k.shown] {
                *shown = true;
                updateButtons();
            });
        }
        return 0;
    }

private:
    quint32 order() const { return session()->record<PEDO_N>().BROJ; }

    // The items counted at the last refill, written into the order whenever they change.
    void keepCount()
    {
        const qint64 counted = list()->isEmpty() ? 0 : list()->totalRows();
        // A negative total is not a usable count; label and order keep their last values.
        if (counted < 0)
            return;
        m_count->setText(QString::number(counted));
        PEDO_N &o = session()->record<PEDO_N>();
        // Ends the chain of updates. With 5 stored and 6 counted, 6 is written to the table and
        // the buffer and announced; if that leads back here, 6 equals 6 and nothing more is
        // written.
        if (qint64(o.BROJGRLA) == counted)
            return;
        if (const data::Result r = data::exec(*session(), u"UPDATE {PEDO_N} SET BROJGRLA = :n WHERE BROJ = :broj"_s,
                                              {{u"n"_s, counted}, {u"broj"_s, order()}});
            !r) {
            ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            return;
        }
        // The buffer follows only after the statement succeeded, so after a failure the values
        // still differ and the next recount tries again.
        o.BROJGRLA = quint32(counted);
        session()->changed({&PEDO_N::def(), data::Change::Changed, {}});
    }

    // One statement over the order's items after the question; a failure is told.
    void batch(const QString &question, const QString &caption, const QString &sql)
    {
        // Answer 1 is "Da". The SQL passed in must contain :broj, the only value bound, which
        // confines the batch to this order.
        if (ui::MessageBox::show(question, caption, ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, window()) == 1) {
            if (const data::Result r = data::exec(*session(), sql, {{u"broj"_s, order()}}); !r)
                ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            session()->changed({&PEDO::def(), data::Change::Changed, {}});
        }
        // Both flags drop whatever the answer was, so each further batch needs its shortcut again.
        m_clearShown = m_pregnantShown = false;
        updateButtons();
        list()->table()->setFocus();
    }
    void clearItems()
    {
        batch(u"Brisanje svih stavki?"_s, u"BRISANJE STAVKI"_s, u"DELETE FROM {PEDO} WHERE BROJ = :broj"_s);
    }
    void markPregnant()
    {
        // COALESCE makes a missing sex count as not male: a null POL becomes '' and the row is
        // marked, whereas a plain comparison with null would leave it out. Rows with 'M' keep
        // their value.
        batch(u"Upisati bremenitost za sva grla?"_s, u"UPISIVANJE BREMENITOSTI"_s,
              u"UPDATE {PEDO} SET BREMENITOST = 'DA' WHERE BROJ = :broj AND COALESCE(POL, '') <> 'M'"_s);
    }

    QLabel *m_count = nullptr;
    // Start hidden and are raised only by Ctrl+D and Ctrl+B; startup() hands out their addresses.
    bool m_clearShown = false;
    bool m_pregnantShown = false;
};

} // namespace

void registerItemListProcedures(ui::ProcedureRegistry &registry)
{
    // The order stands in the caller's PEDO_N buffer.
    registry.add(u"StavkePedigreaO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<StavkePedigreaO>);
}

} // namespace ovce
