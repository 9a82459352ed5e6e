/*
 * Declares the list of pedigree orders and registers it as PedigreNaloziO. The declaration refers
 * to its form and to the windows behind its buttons by their registered names as text, so a
 * procedure renamed elsewhere must be renamed here too. The items and print buttons name their
 * procedure directly, while the export and central request buttons run a lambda that first asks or
 * reads and calls the procedure only when that succeeds.
 */
#include "orderlist.h"

#include "requestview.h"

#include "ovce_dict/tables/PEDO_N.h"

#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

ui::ListDeclaration orderList()
{
    using F = PEDO_N::Field;
    ui::ListDeclaration d;
    d.title = u"IZRADA PEDIGREA - OVCE"_s;
    d.table<PEDO_N>();
    d.form = u"UpdatePEDO_N"_s;
    d.order(u"&1) BROJ"_s, PEDO_N::Key::PO_BROJU, ui::LocatorKind::Incremental);
    d.column(u"BROJ"_s, F::BROJ, u"@n06"_s);
    d.column(u"ZAHTEVA"_s, F::DATUM, u"@d5."_s).group = u"D A T U M"_s;
    d.column(u"PRODAJE"_s, F::DATUM_PRODAJE, u"@d5."_s).group = u"D A T U M"_s;
    d.column(u"NAZIV"_s, F::NAZIV_PED, u"@s50"_s);
    d.column(u"NOVI VLASNIK"_s, F::NAZIV_V, u"@s30"_s);
    d.column(u"KOD"_s, F::KOD, u"@s15"_s);
    d.column(u"DATUM KODA"_s, F::DATUM_KODA, u"@d5.b"_s);
    d.column(u"VREDNOST"_s, F::VREDNOST, u"@n15.2b"_s);
    // The cell takes PLACENO through paid.value and shows it as an icon: 1 gives the apply icon,
    // any other value the cancel icon.
    ui::ListColumn &paid = d.column(u"PL."_s, F::PLACENO, u"@s1"_s);
    paid.icon = [](const QVariant &v) {
        return QApplication::style()->standardIcon(v.toInt() == 1 ? QStyle::SP_DialogApplyButton
                                                                  : QStyle::SP_DialogCancelButton);
    };
    paid.value = [](const ui::RecordListView &list, const data::ViewRow &row) {
        return list.view().value(row, 0, F::PLACENO);
    };
    // Stands after the last column, since a column declared below it would miss the loop.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // A locked order in red, its selection bar too.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // Both colours are set together so that a locked order still shows red while its row is
        // selected.
        if (list.view().value(row, 0, F::GOTOV).toInt() != 0)
            c.text = c.selectedBackground = QColor(0xFF, 0x00, 0x00);
        return c;
    };
    d.query(u"PedigreNaloziO"_s, {{u"SIFRA STAROG VLASNIKA"_s, u"UPPER(PNO:SH_VLASNIKA)"_s, u"@s4"_s},
                                   {u"NAZIV NOVOG VLASNIKA"_s, u"UPPER(PNO:NAZIV_V)"_s, u"@s30"_s}});
    d.queryButton = u"&UPIT"_s;
    d.action({.name = u"items"_s, .text = u"&STAVKE PEDIGREA"_s, .procedure = u"StavkePedigreaO"_s, .withCurrentRow = true});
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPEDO"_s, .withCurrentRow = true});
    d.action({.name = u"export"_s, .text = u"IZVOZ"_s,
              .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                  // The answers count from 1, so 1 is Da; any other result calls nothing.
                  if (ui::MessageBox::show(u"Izvoz grla sa pedigrea u drugu OOO?"_s, u"IZVOZ GRLA"_s,
                                           ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
                      == 1)
                      w.callProcedure(u"IzvozPedigreaDrugojOOO"_s);
                  // Focus goes back to the rows whatever the answer was.
                  w.list()->table()->setFocus();
              },
              .withCurrentRow = true});
    d.action({.name = u"central"_s, .text = u"VIDI ZAHTEV U GOO"_s,
              .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                  // The request is read first, and its window opens only when that reports
                  // success.
                  if (readHandedOverRequest(*w.session(), w.window()))
                      w.callProcedure(u"PedigreZahtevGOO"_s);
                  w.list()->table()->setFocus();
              },
              .withCurrentRow = true});
    return d;
}

} // namespace

void registerOrderListProcedures(ui::ProcedureRegistry &registry)
{
    // The declaration is built afresh for each call, and the list runs in a session of its own
    // instead of the caller's.
    registry.add(u"PedigreNaloziO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, orderList()); });
}

} // namespace ovce
