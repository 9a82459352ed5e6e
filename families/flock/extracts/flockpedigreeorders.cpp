/*
 * Declares the orders' list and the animal picker, prints an item's sheet and an order's request,
 * and registers the procedures that open them under their names. Windows and reports pass records
 * to one another through the session's table buffers: a caller leaves the order, item or owner in
 * its buffer, and the called procedure reads it through Record. That is why only the orders' list
 * gets a session of its own and the rest run on the caller's. The registered entries all work over
 * one table set, which is held by address and must outlive them.
 */
#include "flockpedigreeorders.h"

#include "flockpedigreeparts.h"

#include "common/extracts/extractprofile.h"

#include "platform/core/clippedtext.h"
#include "platform/data/condition.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

namespace flock::extracts::flockpedigree {

using namespace Qt::StringLiterals;
using common::extracts::labelOf;

const QString &markingTable()
{
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // returned reference.
    static const QString name = QStringLiteral("#zzz_spar_t1");
    return name;
}

// Works on its own copy, so the caller's set stays as it was. Each table labelled here and the
// words are dereferenced without a test, so they must be set before the call; animalsAlias,
// offices and marks are not read.
FlockPedigreeTables withHandOver(FlockPedigreeTables t)
{
    FlockHandOverTables &h = t.handOver;
    h.animals = labelOf(*t.animals);
    h.births = labelOf(*t.births);
    h.production = labelOf(*t.production);
    h.planEwes = labelOf(*t.planEwes);
    h.planPeriods = labelOf(*t.planPeriods);
    h.breeds = labelOf(*t.breeds);
    h.owners = labelOf(*t.owners);
    h.places = labelOf(*t.places);
    h.orders = labelOf(*t.orders);
    h.items = labelOf(*t.items);
    h.transferAnimals = labelOf(*t.transferAnimals);
    h.transferBirths = labelOf(*t.transferBirths);
    h.transferProduction = labelOf(*t.transferProduction);
    h.transferPlanEwes = labelOf(*t.transferPlanEwes);
    h.transferPlanPeriods = labelOf(*t.transferPlanPeriods);
    h.requestHead = labelOf(*t.requestHead);
    h.requestItems = labelOf(*t.requestItems);
    // The words are copied into the hand-over's part, so handOverFlockOrder can be given
    // t.handOver alone, without the rest of the table set.
    h.male = t.words->male;
    h.offspringMark = u"..."_s;
    return t;
}

// The keys of the map are the names of the placeholders in the statement. An empty map binds
// nothing and the text runs as it stands. The Result of exec goes back unexamined, so the caller
// has to test it.
data::Result run(data::Session &s, const QString &sql, const QVariantMap &values)
{
    data::Statement st(s, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        st.bind(it.key(), it.value());
    return st.exec();
}

// Returns a reference into the record buffer itself: assigning to it changes the record that a
// later fetch or another Record over the same table sees. The data layer writes the address of
// each field into a scratch array, and the one at the field's index is picked out.
QString &Record::text(const char *name) const
{
    const int f = field(name);
    // The cast below is right only for a field held as a QString, and the index only for a name
    // the table has. The assertion checks both in debug builds alone, so a caller must pass the
    // name of an existing text field; numbers and dates go through value, whole and set.
    Q_ASSERT(f >= 0 && data::Internal::isTextField(m_table->fields[f]));
    // One slot per field of the table, since bindBuffer fills them all, not just the one asked
    // for. The array may go at the end of the call because the addresses point into the buffer,
    // not into the array.
    std::vector<void *> addresses(size_t(m_table->fieldCount));
    m_table->bindBuffer(m_buffer, addresses.data());
    return *static_cast<QString *>(addresses[size_t(f)]);
}

namespace {

// The orders' list.
ui::ListDeclaration orderList(const FlockPedigreeTables &t)
{
    // The declaration is returned and used after this function has ended, so the lambdas stored in
    // it copy field numbers and the icon. Only the table set is captured by reference, and that
    // one lives as long as the registry.
    const data::TableDef &orders = *t.orders;
    const auto f = [&orders](const char *name) { return orders.fieldIndex(name); };
    const FlockPedigreeWords &w = *t.words;
    ui::ListDeclaration d;
    d.title = w.ordersTitle;
    d.headerSorting = d.storeSortOrder = w.headerSorting;
    d.primary = &orders;
    d.form = u"UpdatePEDO_N"_s;
    d.order(u"&1) BROJ"_s, orders.keyIndex("PO_BROJU"), ui::LocatorKind::Incremental);
    d.column(u"BROJ"_s, f("BROJ"), u"@n06"_s);
    // This column and the next carry the same group text, which puts the two dates under one
    // heading.
    d.column(u"ZAHTEVA"_s, f("DATUM"), w.orderDatePicture).group = u"D A T U M"_s;
    d.column(u"PRODAJE"_s, f("DATUM_PRODAJE"), w.orderDatePicture).group = u"D A T U M"_s;
    d.column(u"NAZIV"_s, f("NAZIV_PED"), u"@s50"_s);
    d.column(u"NOVI VLASNIK"_s, f("NAZIV_V"), u"@s30"_s);
    d.column(u"KOD"_s, f("KOD"), u"@s15"_s);
    d.column(u"DATUM KODA"_s, f("DATUM_KODA"), w.codeDatePicture);
    d.column(u"VREDNOST"_s, f("VREDNOST"), u"@n15.2b"_s);
    const int paidField = f("PLACENO");
    ui::ListColumn &paid = d.column(u"PL."_s, paidField, u"@s1"_s);
    // PLACENO equal to 1 shows the tick; any other value, an empty one included, shows the cross.
    paid.icon = [](const QVariant &v) {
        return QApplication::style()->standardIcon(v.toInt() == 1 ? QStyle::SP_DialogApplyButton
                                                                  : QStyle::SP_DialogCancelButton);
    };
    // Hands the icon function the stored field value of the row, so its comparison with 1 works on
    // the number and not on text shaped by the column's picture.
    paid.value = [paidField](const ui::RecordListView &list, const data::ViewRow &row) {
        return list.view().value(row, 0, paidField);
    };
    // Has to come after the last column call, as it reaches only the columns already declared.
    // Orders are changed through the form UpdatePEDO_N, not in the cells.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // A locked order in red, its selection bar too.
    d.rowColours = [locked = f("GOTOV")](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, locked).toInt() != 0)
            c.text = c.selectedBackground = QColor(0xFF, 0x00, 0x00);
        return c;
    };
    // The two conditions a user can fill in: the seller's code, up to 4 characters, and the
    // buyer's name, up to 30. Both expressions upper-case the field.
    d.query(u"PedigreNaloziO"_s, {{u"SIFRA STAROG VLASNIKA"_s, u"UPPER(PNO:SH_VLASNIKA)"_s, u"@s4"_s},
                                   {u"NAZIV NOVOG VLASNIKA"_s, u"UPPER(PNO:NAZIV_V)"_s, u"@s30"_s}});
    d.queryButton = u"&UPIT"_s;
    d.action({.name = u"items"_s, .text = u"&STAVKE PEDIGREA"_s, .procedure = u"StavkePedigreaO"_s,
              .withCurrentRow = true});
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPEDO"_s, .withCurrentRow = true});
    d.action({.name = u"export"_s, .text = u"IZVOZ"_s,
              .run = [icon = w.askIcon](ui::ListWindow &lw, const data::FilterExpression &) {
                  // The answer is the number of the button, counted from 1: "Da" gives 1 and "Ne"
                  // gives 2, so only "Da" starts the hand-over.
                  if (ui::MessageBox::show(u"Izvoz grla sa pedigrea u drugu OOO?"_s, u"IZVOZ GRLA"_s, icon, u"Da|Ne"_s, 2,
                                           false, lw.window())
                      == 1)
                      lw.callProcedure(u"IzvozPedigreaDrugojOOO"_s);
                  // Focus goes back to the rows whichever answer was given, so the keyboard keeps
                  // working in the list.
                  lw.list()->table()->setFocus();
              },
              .withCurrentRow = true});
    d.action({.name = u"central"_s, .text = u"VIDI ZAHTEV U GOO"_s,
              .run = [&t](ui::ListWindow &lw, const data::FilterExpression &) {
                  // The order of the two steps matters: the read leaves the request's head in the
                  // RequestHead buffer, and PedigreZahtevGOO builds its filter and heading from
                  // that buffer. When there is no such head the user has been told already and the
                  // list is not opened.
                  if (readHandedOverRequest(*lw.session(), t, lw.window()))
                      lw.callProcedure(u"PedigreZahtevGOO"_s);
                  lw.list()->table()->setFocus();
              },
              .withCurrentRow = true});
    return d;
}

// The orders' list, with the highlighted order's seller under it.
class OrderList : public ui::ListWindow
{
public:
    OrderList(const ui::ProcedureCall &call, const FlockPedigreeTables &t) : ListWindow(call, orderList(t)), m_t(t) {}

protected:
    int startup() override
    {
        // A level other than 0 means the base window did not start, so nothing is added to it and
        // the level is passed on.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *seller = new QLabel;
        seller->setObjectName(u"seller"_s);
        bottomArea()->addWidget(seller);
        // Reads the highlighted row and not the Orders buffer. With no current row, as in an empty
        // list, the label is cleared; otherwise it shows the first four characters of the seller's
        // code after clipping.
        const auto show = [this, seller, field = m_t.orders->fieldIndex("SH_VLASNIKA")] {
            const ui::ListRow *row = list()->current();
            seller->setText(row ? core::clipped(list()->view().value(row->values(), 0, field).toString()).left(4) : QString());
        };
        // Both signals are needed: a reload can change the values of the row that stays
        // highlighted. The label is the context object, so Qt drops the connections when it is
        // destroyed.
        connect(list(), &ui::RecordListView::currentChanged, seller, show);
        connect(list(), &ui::RecordListView::rowsReloaded, seller, show);
        // Fills the label at once, whether or not a signal comes after the connections are made.
        show();
        return 0;
    }

private:
    // A reference to the registered set, not a copy, so the set must outlive the window.
    const FlockPedigreeTables &m_t;
};

// The sheet of the animal of the item in the Items buffer: the animal,
// its owner, place and office read into their buffers, then the male's or
// the female's sheet of the office's main organisation. An animal gone
// from the register is told when the words name the message.
ui::ResponseCode printItemSheet(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    const FlockPedigreeWords &w = *t.words;
    // Each read by its key; a row not found leaves its buffer as it was.
    const Record animal(s, *t.animals), owner(s, *t.owners), place(s, *t.places), office(s, *t.offices);
    const Record item(s, *t.items);
    // Looks up the row whose key fields already stand in the buffer, and closes the table again
    // once it was opened. A table that does not open counts as a row not found.
    const auto read = [&s](const Record &r, const char *key) {
        data::TableAccess &a = s.access(r.table());
        bool found = false;
        if (a.open()) {
            found = bool(a.fetch(r.key(key)));
            a.close();
        }
        return found;
    };
    animal.text("ACS") = item.text("ID");
    // The read comes first in the condition, so it takes place even when the words give no
    // message. With an empty message a missing animal does not stop the print.
    if (!read(animal, "PO_ACS") && !w.goneFromRegister.isEmpty()) {
        ui::MessageBox::show(w.goneFromRegister.arg(core::clipped(item.text("ID"))), QString(),
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    owner.text("SH_VLASNIKA") = animal.text("SH_VLASNIKA");
    read(owner, "PO_SHVLASNIKA");
    place.text("SH_MESTA") = owner.text("SH_MESTA");
    read(place, "PO_SIFRI");
    // Goes through set and value, not text, so the code is converted by the data layer instead of
    // being taken as a string.
    office.set("SH_SLUZBE", place.value("SH_SLUZBE"));
    read(office, "PO_SHSLUZBE");
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::forCall(call);
    // A program may name one dispatcher procedure that gets every item. Without it the sheet is
    // chosen here from the animal's sex and the office's NS_BG, which is why the office had to be
    // read before this point.
    const QString sheet = w.sheetDispatcher.isEmpty()
                              ? itemSheet(w, animal.text("POL"), office.text("NS_BG"))
                              : w.sheetDispatcher;
    // Runs on the same call, so the sheet finds the buffers filled above.
    return registry.call(sheet, ui::RequestCode::None, call, call.caller, call.handed);
}

// Prints nothing itself: the NS_BG field of the order in the Orders buffer decides which
// registered procedure is called, and its response is returned as it is.
ui::ResponseCode printRequest(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::forCall(call);
    return registry.call(requestProcedure(Record(*call.session, *t.orders).text("NS_BG")), ui::RequestCode::None,
                         call, call.caller, call.handed);
}

ui::ResponseCode printNoviSadRequest(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // No value means the user left the choice without picking an order of items, which ends the
    // print before any report is built.
    const std::optional<QString> order = reportui::chooseOrder(requestOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    // The report is held here until runReport returns, because the controller and the request
    // passed to it belong to the report.
    const std::unique_ptr<report::ViewReport> print = pedigreeRequest(*call.session, t, *order);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// "IZABERI GRLO": the animals of `owner`, culled ones too, by identifier
// and by tattoo, each with a locator that moves to the text typed, or that
// keeps the rows holding it anywhere where the program says so; young
// animals green, culled ones grey, a culled young one green.
ui::ListDeclaration ownersAnimalPicker(const FlockPedigreeTables &t, const QString &owner)
{
    const data::TableDef &animals = *t.animals;
    const auto f = [&animals](const char *name) { return animals.fieldIndex(name); };
    ui::ListDeclaration d;
    d.title = u"IZABERI GRLO"_s;
    d.headerSorting = t.words->headerSorting;
    // The tab chosen last is the one the picker opens on, as in the program's other lists.
    d.storeSortOrder = true;
    d.primary = &animals;
    // Gives the filter below its value under the name VLASNIKOVACA. The owner is captured by copy,
    // so the picker stays with the same owner even if the Owners buffer changes while it is open.
    d.value(u"VLASNIKOVACA"_s, [owner] { return owner; });
    d.filter = u"OVC:SH_VLASNIKA = VLASNIKOVACA"_s;
    d.column(u"ACS"_s, f("ACS"), u"@s20"_s);
    d.column(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s);
    d.column(u"HB"_s, f("HB"), u"@s13"_s);
    d.column(u"DATUM"_s, f("DATUM"), u"@d5"_s);
    d.column(u"POL"_s, f("POL"), u"@s1"_s);
    d.column(u"RASA"_s, f("RASA"), u"@s25"_s);
    if (t.words->pickerKeyColumn)
        d.column(u"KLJUC"_s, f("KLJUC"), u"@n-14"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    const ui::LocatorKind locator = t.words->pickerFiltersByText ? ui::LocatorKind::Contains : ui::LocatorKind::Incremental;
    // Both orders use keys of the owner's animals, and each locator searches the field its own tab
    // sorts by: ACS on the first, TETOVIR on the second.
    d.order(u"&1) ACS"_s, animals.keyIndex("PO_VL_ACS"), locator).locatorField = f("ACS");
    d.order(u"2) TETOVIR"_s, animals.keyIndex("PO_VL_TET"), locator).locatorField = f("TETOVIR");
    d.rowColours = [young = f("SILJEZE"), culled = f("DATUMIZL")](const ui::RecordListView &list,
                                                                   const data::ViewRow &row) {
        ui::RowColours c;
        // The young test stands first and ends the choice, so DATUMIZL is looked at only for
        // animals whose SILJEZE is 0.
        if (list.view().value(row, 0, young).toInt() != 0)
            c.text = c.selectedBackground = QColor(0x00, 0x80, 0x00);
        else if (list.view().value(row, 0, culled).toInt() != 0)
            c.text = c.selectedBackground = QColor(0x80, 0x80, 0x80);
        return c;
    };
    return d;
}

} // namespace

std::unique_ptr<report::ViewReport> pedigreeRequest(data::Session &session, const FlockPedigreeTables &t,
                                                    const QString &order)
{
    const data::TableDef &items = *t.items;
    const auto f = [&items](const char *name) { return items.fieldIndex(name); };
    const Record head(session, *t.orders);
    // The letter takes its values from the Orders buffer now, before the report runs, so the order
    // must already be there. Its text fields come from the buffer as they are, untrimmed.
    FlockPedigreeLetter letter{.count = quint32(head.whole("BROJGRLA")), .breed = head.text("RASA"),
                               .day = qint32(head.whole("DATUM")), .invoiceName = head.text("NAZIV_FAK"),
                               .invoiceAddress = head.text("ADRESA_FAK"), .invoiceTaxNumber = head.text("PIB_FAK"),
                               .deliveryName = head.text("NAZIV_PED"), .deliveryAddress = head.text("ADRESA_PED")};
    auto print = std::make_unique<report::ViewReport>(session, items, requestDefinition(*t.words, letter));
    // A PDF file of the request carries the print's name as its title and subject.
    print->controller().setDocumentInfo({.title = u"IspisPEDONS"_s, .subject = u"IspisPEDONS"_s});
    // Spaces around the choice and its letter case do not matter: " po tetoviru " becomes "PO
    // TETOVIRU" and sorts by TETOVIR. A blank or unknown choice is no error; it falls to the last
    // branch, by DATUMR in the direction the words set, then by TETOVIR among equal dates.
    const QString chosen = order.trimmed().toUpper();
    if (chosen == u"PO REDOSLEDU UNOSA"_s)
        print->view().orderBy({{0, f("RB")}});
    else if (chosen == u"PO TETOVIRU"_s)
        print->view().orderBy({{0, f("TETOVIR")}});
    else if (chosen == u"PO ID BROJU"_s)
        print->view().orderBy({{0, f("ID")}});
    else
        print->view().orderBy({{0, f("DATUMR"), t.words->youngestFirst}, {0, f("TETOVIR")}});
    // Keeps the print to this order's items. The number is read here, once, from the Orders
    // buffer.
    print->setBaseFilter(data::Condition::compare(0, f("BROJ"), data::Condition::Op::Equal, head.value("BROJ")));
    const QString buyer = namePlace(head.text("NAZIV_V"), head.text("MESTO_V"));
    // Called for the records while the report runs, after this function has returned, so the
    // buyer's text is captured by copy. The old owner is taken from the item's row each time,
    // while the new owner is the same for the whole order.
    print->onRecord([buyer](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"STARIVLASNIK"_s,
                   namePlace(row.value(u"PO:NAZIV_V"_s).toString(), row.value(u"PO:MESTO_V"_s).toString()));
        e.setValue(u"NOVIVLASNIK"_s, buyer);
    });
    return print;
}

void registerOrders(ui::ProcedureRegistry &registry, const FlockPedigreeTables &tables)
{
    using K = ui::ProcedureKind;
    // The lambdas below copy this pointer. They are called long after this function ends, so they
    // must not refer to its local variables.
    const FlockPedigreeTables *t = &tables;
    const auto callers = ui::SessionUse::CallersSession;
    // The entry of a procedure over the program's tables.
    const auto over = [t](ui::ResponseCode (*procedure)(const ui::ProcedureCall &, const FlockPedigreeTables &)) {
        return [t, procedure](const ui::ProcedureCall &call) { return procedure(call, *t); };
    };
    // The window is created on the heap and started with execute, whose response becomes that of
    // the procedure.
    registry.add(u"PedigreNaloziO"_s, K::ListWindow, ui::SessionUse::OwnSession,
                 [t](const ui::ProcedureCall &call) { return (new OrderList(call, *t))->execute(); });
    registry.add(u"UpdatePEDO_N"_s, K::Form, callers, over(&orderForm));
    // The order (its owner and breed) stands in the caller's Orders buffer.
    registry.add(u"IzaberiStavkePedigrea"_s, K::ListWindow, callers, over(&markingList));
    registry.add(u"UpdateT1ped"_s, K::Form, callers, over(&markingForm));
    registry.add(u"StavkePedigreaO"_s, K::ListWindow, callers, over(&itemList));
    registry.add(u"UpdatePEDO"_s, K::Form, callers, over(&itemForm));
    // The item stands in the caller's Items buffer.
    registry.add(u"IspisMListaStavke"_s, K::Report, callers, over(&printItemSheet));
    registry.add(u"IspisPEDO"_s, K::Report, callers, over(&printRequest));
    registry.add(u"IspisPEDONS"_s, K::Report, callers, over(&printNoviSadRequest));
    // The name stays registered, so a call for it gets the answer of notDefined under that name.
    registry.add(u"IspisPEDOBG"_s, K::Report, callers,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisPEDOBG"_s); });
    registry.add(u"IzvozPedigreaDrugojOOO"_s, K::Process, callers, over(&handOver));
    // The request head stands in the caller's RequestHead buffer.
    registry.add(u"PedigreZahtevGOO"_s, K::ListWindow, callers, over(&requestList));
    // The owner is the one in the caller's Owners buffer.
    registry.add(u"IzaberiOvcuVID"_s, K::ListWindow, callers, [t](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, ownersAnimalPicker(*t, Record(*call.session, *t->owners).text("SH_VLASNIKA")));
    });
}

} // namespace flock::extracts::flockpedigree
