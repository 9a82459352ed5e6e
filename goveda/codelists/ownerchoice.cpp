/*
 * Offers a pick list of owners that leads to an owner's ledger card, and registers it with the
 * place picker it calls. Control runs from the registered procedure, which settles the period and
 * blanks the place buffer, into the window's declaration and startup, and from there to its two
 * buttons. The session's MESTA record is the link between picker and list: the picker runs in the
 * list's own session, and the filter reads the chosen code from there.
 */
#include "ownerchoice.h"

#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/codelists/placelists.h"
#include "common/finance/ledgercardrequest.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using V = VLASNICI::Field;

// The owners with their place; the third tab holds the owners of the place
// chosen last (the place buffer's, blank before any choice).
class OwnerChoice : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.table<VLASNICI>();
        d.title = u"EVIDENCIJA VLASNIKA"_s;
        d.headerSorting = true;
        // The left outer join keeps owners whose place code matches no place; their place name is
        // just empty. The returned index tells the name column below which table to read, while
        // columns without it read the owner.
        const int place = d.join(MESTA::def(), data::View::Join::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
        d.column(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s);
        d.column(u"Prezime i ime"_s, V::IME, u"@s25"_s);
        d.column(u"Mesto"_s, MESTA::Field::NAZIV, u"@s25"_s, place);
        d.column(u"Adresa"_s, V::ADRESA, u"@s25"_s);
        d.column(QString(), V::TELEFON1, u"@s10"_s).group = u"TELEFONI"_s;
        d.column(QString(), V::TELEFON2, u"@s10"_s).group = u"TELEFONI"_s;
        d.column(u"JMBG"_s, V::JMBG, u"@N013"_s);
        d.column(u"BPG"_s, V::BPG, u"@N012"_s);
        d.column(u"PIB"_s, V::PIB, u"@s9"_s);
        d.column(u"RACUN"_s, V::RACUN, u"@s20"_s);
        d.column(u"Banka"_s, V::BANKA, u"@s25"_s);
        d.order(u"&1) Ime"_s, VLASNICI::Key::Po_Imenu);
        d.order(u"&2) Šifra"_s, VLASNICI::Key::Po_ShVlasnika);
        d.order(u"&3) Mesto"_s, VLASNICI::Key::Po_ShMesta);
        // The filter needs the number of the current tab, counted from 0. While there is no list
        // yet, 0 stands in, which leaves the rows unrestricted.
        d.value(u"KARTICA"_s, [this] { return list() ? list()->order() : 0; });
        d.value(u"MESTO"_s, [this] { return session()->record<MESTA>().SH_MESTA; });
        // On tabs 0 and 1 the first half is true, so every owner passes; on tab 2 only owners with
        // the chosen place code do. The 2 is the position of the "Mesto" order above, so
        // reordering the tabs means changing it too.
        d.filter = u"KARTICA <> 2 OR VLA:SH_MESTA = MESTO"_s;
        // Needs no rows, because the third tab can be empty until a place is chosen and the button
        // must still work then.
        d.action({.name = u"place"_s, .text = u"IZABERI MESTO"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                      callProcedure(u"SelectMESTA"_s, ui::RequestCode::Select);
                  },
                  .needsRows = false, .inMenu = false});
        d.action({.name = u"card"_s, .text = u"VIDI KARTICU"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { openCard(); },
                  .needsRows = true, .inMenu = true, .withCurrentRow = true});
    }

    int startup() override
    {
        // A non-zero level from the base ends the startup here, before the label exists.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        m_below = new QLabel;
        m_below->setObjectName(u"owner"_s);
        bottomArea()->insertWidget(0, m_below);
        connect(list(), &ui::RecordListView::currentChanged, this, [this] { showBelow(); });
        // A reload can replace the values of the highlighted row, so the label follows this signal
        // as well as the change of row.
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showBelow(); });
        showBelow();
        return 0;
    }

private:
    void openCard()
    {
        const ui::Period period = ui::AppState::instance().period();
        // Taken from the session's record, not from the list, so the action asks for the current
        // row with withCurrentRow.
        const QString owner = session()->record<VLASNICI>().SH_VLASNIKA.trimmed();
        callProcedure(u"BrowseFKartica"_s, {.value = common::LedgerCardRequest{owner, period.from, period.to}});
        list()->table()->setFocus();
    }

    // The highlighted owner's payment details below the list, each in its
    // picture (the holding number with its leading zeros).
    void showBelow()
    {
        const ui::ListRow *row = list()->current();
        // Without a highlighted row the label is emptied, or it would go on showing the previous
        // owner.
        if (!row) {
            m_below->clear();
            return;
        }
        const data::View &v = list()->view();
        const auto shown = [&](int field, const QString &picture) {
            return core::Picture::cached(picture).format(v.value(row->values(), 0, field)).trimmed();
        };
        // The four texts go in through one arg call, so a "%1" inside a bank name is not taken for
        // a placeholder.
        m_below->setText(u"BPG: %1   PIB: %2   BANKA: %3   RAČUN: %4"_s.arg(
            shown(V::BPG, u"@N012"_s), shown(V::PIB, u"@s9"_s), shown(V::BANKA, u"@s25"_s), shown(V::RACUN, u"@s20"_s)));
    }

    // Null until startup has made it; the layout's widget then owns it.
    QLabel *m_below = nullptr;
};

} // namespace

void registerOwnerChoice(ui::ProcedureRegistry &registry)
{
    registry.add(u"SelectMESTA"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, common::placePicker<MESTA>()); });
    // The period comes first: without one no list opens.
    registry.add(u"IzborVlasnika"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [&registry](const ui::ProcedureCall &call) {
                     // Any answer but Completed cancels the whole call before the window is made.
                     if (registry.call(u"OdrediPeriod"_s, ui::RequestCode::None, call, call.caller)
                         != ui::ResponseCode::Completed)
                         return ui::ResponseCode::Cancelled;
                     // No place is chosen before the user picks one.
                     call.session->access<MESTA>().clearBuffer();
                     return (new OwnerChoice(call))->execute();
                 });
}

} // namespace goveda
