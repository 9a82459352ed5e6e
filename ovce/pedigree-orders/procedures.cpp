/*
 * Gathers the registrations of the pedigree orders' windows and prints into one call and adds the
 * picker of an owner's sheep. The picker takes its owner from the caller's VLASNICI buffer, which
 * must therefore hold the owner before the call, and ownersSheepPicker turns that code into the
 * list's filter.
 */
#include "procedures.h"

#include "handover.h"
#include "itemform.h"
#include "itemlist.h"
#include "itemsheet.h"
#include "marking.h"
#include "orderform.h"
#include "orderlist.h"
#include "ordersheets.h"
#include "requestprint.h"
#include "requestview.h"

#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

ui::ListDeclaration ownersSheepPicker(const QString &owner)
{
    using F = Ovce::Field;
    ui::ListDeclaration d;
    d.title = u"IZABERI GRLO"_s;
    d.table<Ovce>();
    // The lambda holds its own copy of the code, so the filter stays on this owner even if the
    // VLASNICI buffer changes while the list is open.
    d.value(u"VLASNIKOVACA"_s, [owner] { return owner; });
    d.filter = u"OVC:SH_VLASNIKA = VLASNIKOVACA"_s;
    d.column(u"ACS"_s, F::ACS, u"@s20"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
    d.column(u"HB"_s, F::HB, u"@s13"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(u"POL"_s, F::POL, u"@s1"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"KLJUC"_s, F::KLJUC, u"@n-14"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // Each order names its own search column, ACS or TETOVIR, so that the locator follows the
    // order chosen.
    d.order(u"&1) ACS"_s, Ovce::Key::PO_VL_ACS, ui::LocatorKind::Contains).locatorField = F::ACS;
    d.order(u"2) TETOVIR"_s, Ovce::Key::PO_VL_TET, ui::LocatorKind::Contains).locatorField = F::TETOVIR;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // SILJEZE is tested first, so a sheep with both values set shows green and not grey; with
        // neither set, no colour is given.
        if (list.view().value(row, 0, F::SILJEZE).toInt() != 0)
            c.text = c.selectedBackground = QColor(0x00, 0x80, 0x00);
        else if (list.view().value(row, 0, F::DATUMIZL).toInt() != 0)
            c.text = c.selectedBackground = QColor(0x80, 0x80, 0x80);
        return c;
    };
    return d;
}

void registerPedigreeOrderProcedures(ui::ProcedureRegistry &registry)
{
    registerOrderListProcedures(registry);
    registerOrderFormProcedures(registry);
    registerItemListProcedures(registry);
    registerItemFormProcedures(registry);
    registerItemSheetProcedures(registry);
    registerHandOverProcedures(registry);
    registerRequestViewProcedures(registry);
    registerRequestPrintProcedures(registry);
    registerOrderSheetProcedures(registry);
    registerMarkingProcedures(registry);
    // The owner is the one in the caller's VLASNICI buffer.
    registry.add(u"IzaberiOvcuVID"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // The code is read when the picker is called, not when it is registered.
                     return ui::ListWindow::run(call, ownersSheepPicker(call.session->record<VLASNICI>().SH_VLASNIKA));
                 });
}

} // namespace ovce
