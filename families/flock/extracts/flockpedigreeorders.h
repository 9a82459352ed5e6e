#pragma once
// The small ruminants' pedigree certificate orders over a program's tables:
// the orders' list PedigreNaloziO and its form UpdatePEDO_N (numbering, the
// settings' defaults, the seller's living animals or the marked ones taken as
// items with the order in one transaction), the marking IzaberiStavkePedigrea
// with its row form UpdateT1ped, the items StavkePedigreaO (their count kept
// in the order, "OBRIŠI SVE" and "BREMENITOST" behind Ctrl+D and Ctrl+B) and
// their form UpdatePEDO, an item's sheet IspisMListaStavke, the request print
// IspisPEDO (IspisPEDONS, IspisPEDOBG not written), the hand-over
// IzvozPedigreaDrugojOOO (flockhandover.h), the request as the central
// database holds it, PedigreZahtevGOO, and the owner's animals to pick one
// from, IzaberiOvcuVID.
//
// The windows and the longer fills are defined in the *_p.h files beside this
// one (the marking, the order's form, the items, the request, the fill from
// the register), included at its end.
//
// The program names its records in a traits class T, all of the flock's
// shared layout:
//   using Animals, AnimalsAlias, Owners, Places, Offices, Breeds;   // the register and its code lists
//   using Orders, Items, Marks;                     // the orders, their items, the marking work table
//   using RequestHead, RequestItems;                // the central pedigree requests
//   using Births, Production, PlanEwes, PlanPeriods;                // what goes over with an animal
//   using TransferAnimals, TransferBirths, TransferProduction, TransferPlanEwes, TransferPlanPeriods;
//   static const FlockPedigreeWords &words();
// The hand-over names the organisation by its number in the central registry
// (common/owners/registrylink.h).

#include "flockhandover.h"
#include "common/extracts/extractprofile.h"
#include "flockpedigree.h"
#include "common/extracts/pedigreeorderwindows.h"
#include "common/owners/registrylink.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace flock::extracts {

namespace flockpedigree {

// The marking work table's name, given to the session before each use.
inline const QString &markingTable()
{
    static const QString name = QStringLiteral("#zzz_spar_t1");
    return name;
}

} // namespace flockpedigree

template<class T>
struct FlockPedigreeOrders
{
    using Ovce = typename T::Animals;
    using AOVCE = typename T::AnimalsAlias;
    using VLASNICI = typename T::Owners;
    using MESTA = typename T::Places;
    using Sluzbe = typename T::Offices;
    using Rase = typename T::Breeds;
    using PEDO_N = typename T::Orders;
    using PEDO = typename T::Items;
    using T1 = typename T::Marks;
    using EIPEDN = typename T::RequestHead;
    using EIPEDS = typename T::RequestItems;
    using J = data::View::Join;

    static const FlockPedigreeWords &words() { return T::words(); }

// ---- the items from the register ----

    // The parent's identifier and herd-book number: the animal's own, else the
    // parent's row (by its identifier for the number, by the owner and the
    // parent's tattoo for the identifier).
    static void parent(data::Session &s, const QString &owner, const QString &tattoo, const QString &ownId,
                       const QString &ownHb, bool idByTattoo, QString *id, QString *hb);

    // The item in the Items buffer filled from the animal `acs` of the
    // register (false, nothing changed, when the register lacks it): the buyer
    // and the organisation from `fill`, the owner, place and office of the
    // animal's owner; only an order's batch (`parentIdByTattoo`) looks a
    // parent's identifier missing from the animal's row up by its tattoo and
    // takes the herd-book parts and the registry's keys.
    static bool fillItemFromRegister(data::Session &s, const QString &acs, const FlockPedigreeFill &fill,
                                     bool parentIdByTattoo);

    // Adds an item per living animal of the owner, in tattoo order (or per
    // marked animal still in the register), numbered from 1; `added` how
    // many. The caller holds the transaction.
    static data::Result fillOrderFromHolding(data::Session &s, const FlockPedigreeFill &fill, int *added);

// ---- the marking of the seller's animals ----

    static void nameMarking(data::Session &s)
    {
        s.setName(data::NameVar{T1::def().nameVariable}, flockpedigree::markingTable());
    }

    static data::Result run(data::Session &s, const QString &sql, const QVariantMap &values = {})
    {
        data::Statement st(s, sql);
        for (auto it = values.begin(); it != values.end(); ++it)
            st.bind(it.key(), it.value());
        return st.exec();
    }

    // Names the marking table and empties it: what an order form does when it opens.
    static data::Result resetMarking(data::Session &s)
    {
        nameMarking(s);
        data::TableAccess &work = s.access<T1>();
        work.close();
        (void)work.drop();
        return work.open();
    }

    // The owner's living animals (of `breed` when it is not blank) unmarked,
    // when the table holds no row yet.
    static data::Result fillMarking(data::Session &s, const QString &owner, const QString &breed)
    {
        using namespace Qt::StringLiterals;
        nameMarking(s);
        data::TableAccess &work = s.access<T1>();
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
                          + common::extracts::labelOf(Ovce::def()) + u"} WHERE SH_VLASNIKA = :o AND COALESCE(DATUMIZL, 0) = 0"_s
                          + (ofBreed.isEmpty() ? QString() : u" AND RASA = :r"_s),
                   ofBreed.isEmpty() ? QVariantMap{{u"o"_s, core::clipped(owner)}}
                                     : QVariantMap{{u"o"_s, core::clipped(owner)}, {u"r"_s, ofBreed}});
    }

    // Every row marked (1) or cleared (0).
    static data::Result markAll(data::Session &s, int mark)
    {
        nameMarking(s);
        return run(s, QStringLiteral("UPDATE {T1} SET RB = :m"), {{QStringLiteral("m"), mark}});
    }

    static int markedCount(data::Session &s)
    {
        nameMarking(s);
        data::Statement st(s, QStringLiteral("SELECT COALESCE(SUM(RB), 0) FROM {T1}"));
        return st.exec() && st.next() ? st.value(0).toInt() : 0;
    }

    // The marked animals by identifier.
    static QStringList markedAnimals(data::Session &s)
    {
        nameMarking(s);
        QStringList out;
        data::Statement st(s, QStringLiteral("SELECT ID FROM {T1} WHERE RB = 1 ORDER BY ID"));
        if (st.exec())
            while (st.next())
                out << st.value(0).toString();
        return out;
    }

    class MarkingList;   // flockpedigreemarking_p.h

    // Change turns the highlighted row's mark over; nothing is added by hand.
    static ui::ResponseCode markingForm(const ui::ProcedureCall &call)
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *call.session;
        if (call.request == ui::RequestCode::Change) {
            nameMarking(s);
            const data::Result r = run(s, u"UPDATE {T1} SET RB = 1 - RB WHERE ID = :id"_s, {{u"id"_s, s.record<T1>().ID}});
            return r ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
        }
        const QString refusal = call.request == ui::RequestCode::Delete ? u"This form cannot be used to delete a record"_s
                                                                         : u"This form cannot be used to insert a record"_s;
        ui::MessageBox::show(refusal, u"Invalid Request"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }

// ---- the orders ----

    static ui::ListDeclaration orderList()
    {
        using namespace Qt::StringLiterals;
        using F = typename PEDO_N::Field;
        ui::ListDeclaration d;
        d.title = words().ordersTitle;
        d.table<PEDO_N>();
        d.form = u"UpdatePEDO_N"_s;
        d.order(u"&1) BROJ"_s, PEDO_N::Key::PO_BROJU, ui::LocatorKind::Incremental);
        d.column(u"BROJ"_s, F::BROJ, u"@n06"_s);
        d.column(u"ZAHTEVA"_s, F::DATUM, words().orderDatePicture).group = u"D A T U M"_s;
        d.column(u"PRODAJE"_s, F::DATUM_PRODAJE, words().orderDatePicture).group = u"D A T U M"_s;
        d.column(u"NAZIV"_s, F::NAZIV_PED, u"@s50"_s);
        d.column(u"NOVI VLASNIK"_s, F::NAZIV_V, u"@s30"_s);
        d.column(u"KOD"_s, F::KOD, u"@s15"_s);
        d.column(u"DATUM KODA"_s, F::DATUM_KODA, words().codeDatePicture);
        d.column(u"VREDNOST"_s, F::VREDNOST, u"@n15.2b"_s);
        ui::ListColumn &paid = d.column(u"PL."_s, F::PLACENO, u"@s1"_s);
        paid.icon = [](const QVariant &v) {
            return QApplication::style()->standardIcon(v.toInt() == 1 ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_DialogCancelButton);
        };
        paid.value = [](const ui::RecordListView &list, const data::ViewRow &row) {
            return list.view().value(row, 0, F::PLACENO);
        };
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // A locked order in red, its selection bar too.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::GOTOV).toInt() != 0)
                c.text = c.selectedBackground = QColor(0xFF, 0x00, 0x00);
            return c;
        };
        d.query(u"PedigreNaloziO"_s, {{u"SIFRA STAROG VLASNIKA"_s, u"UPPER(PNO:SH_VLASNIKA)"_s, u"@s4"_s},
                                       {u"NAZIV NOVOG VLASNIKA"_s, u"UPPER(PNO:NAZIV_V)"_s, u"@s30"_s}});
        d.queryButton = u"&UPIT"_s;
        d.action({.name = u"items"_s, .text = u"&STAVKE PEDIGREA"_s, .procedure = u"StavkePedigreaO"_s,
                  .withCurrentRow = true});
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPEDO"_s, .withCurrentRow = true});
        d.action({.name = u"export"_s, .text = u"IZVOZ"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      if (ui::MessageBox::show(u"Izvoz grla sa pedigrea u drugu OOO?"_s, u"IZVOZ GRLA"_s,
                                               ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
                          == 1)
                          w.callProcedure(u"IzvozPedigreaDrugojOOO"_s);
                      w.list()->table()->setFocus();
                  },
                  .withCurrentRow = true});
        d.action({.name = u"central"_s, .text = u"VIDI ZAHTEV U GOO"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      if (readHandedOverRequest(*w.session(), w.window()))
                          w.callProcedure(u"PedigreZahtevGOO"_s);
                      w.list()->table()->setFocus();
                  },
                  .withCurrentRow = true});
        return d;
    }

    class UpdatePEDO_N;   // flockpedigreeorderform_p.h

// ---- the items ----

    class StavkePedigreaO;   // flockpedigreeitems_p.h

    class UpdatePEDO;   // flockpedigreeitems_p.h

    // The sheet of the animal of the item in the Items buffer: the animal,
    // its owner, place and office read into their buffers, then the male's or
    // the female's sheet of the office's main organisation. An animal gone
    // from the register is told when the words name the message.
    static ui::ResponseCode printItemSheet(const ui::ProcedureCall &call)
    {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        data::Session &s = *call.session;
        // Each read by its key; a row not found leaves its buffer as it was.
        Ovce &animal = s.record<Ovce>();
        VLASNICI &owner = s.record<VLASNICI>();
        MESTA &place = s.record<MESTA>();
        Sluzbe &office = s.record<Sluzbe>();
        const auto read = [&s](const data::TableDef &table, int key) {
            data::TableAccess &a = s.access(table);
            bool found = false;
            if (a.open()) {
                found = bool(a.fetch(key));
                a.close();
            }
            return found;
        };
        animal.ACS = s.record<PEDO>().ID;
        if (!read(Ovce::def(), Ovce::Key::PO_ACS) && !words().goneFromRegister.isEmpty()) {
            ui::MessageBox::show(words().goneFromRegister.arg(core::clipped(s.record<PEDO>().ID)), QString(),
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        owner.SH_VLASNIKA = animal.SH_VLASNIKA;
        read(VLASNICI::def(), VLASNICI::Key::PO_SHVLASNIKA);
        place.SH_MESTA = owner.SH_MESTA;
        read(MESTA::def(), MESTA::Key::PO_SIFRI);
        office.SH_SLUZBE = place.SH_SLUZBE;
        read(Sluzbe::def(), Sluzbe::Key::PO_SHSLUZBE);
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::forCall(call);
        const QString sheet = words().sheetDispatcher.isEmpty() ? flockpedigree::itemSheet(words(), animal.POL, office.NS_BG)
                                                                : words().sheetDispatcher;
        return registry.call(sheet, ui::RequestCode::None, call, call.caller, call.handed);
    }

// ---- the request print ----

    // The request of the order in the session's Orders buffer, its items in
    // the chosen order (one of flockpedigree::requestOrders(), compared upper-cased).
    static std::unique_ptr<report::ViewReport> pedigreeRequest(data::Session &session, const QString &order)
    {
        using namespace Qt::StringLiterals;
        using F = typename PEDO::Field;
        const PEDO_N &head = session.record<PEDO_N>();
        FlockPedigreeLetter letter{.count = quint32(head.BROJGRLA), .breed = head.RASA, .day = head.DATUM,
                                   .invoiceName = head.NAZIV_FAK, .invoiceAddress = head.ADRESA_FAK,
                                   .invoiceTaxNumber = head.PIB_FAK, .deliveryName = head.NAZIV_PED,
                                   .deliveryAddress = head.ADRESA_PED};
        auto print = std::make_unique<report::ViewReport>(session, PEDO::def(),
                                                          flockpedigree::requestDefinition(words(), letter));
        const QString chosen = order.trimmed().toUpper();
        if (chosen == u"PO REDOSLEDU UNOSA"_s)
            print->view().orderBy({{0, F::RB}});
        else if (chosen == u"PO TETOVIRU"_s)
            print->view().orderBy({{0, F::TETOVIR}});
        else if (chosen == u"PO ID BROJU"_s)
            print->view().orderBy({{0, F::ID}});
        else
            print->view().orderBy({{0, F::DATUMR, words().youngestFirst}, {0, F::TETOVIR}});
        print->setBaseFilter(data::Condition::compare(0, F::BROJ, data::Condition::Op::Equal, head.BROJ));
        const QString buyer = flockpedigree::namePlace(head.NAZIV_V, head.MESTO_V);
        print->onRecord([buyer](report::ReportEngine &e, const report::Row &row) {
            e.setValue(u"STARIVLASNIK"_s, flockpedigree::namePlace(row.value(u"PO:NAZIV_V"_s).toString(),
                                                                   row.value(u"PO:MESTO_V"_s).toString()));
            e.setValue(u"NOVIVLASNIK"_s, buyer);
        });
        return print;
    }

    static ui::ResponseCode printRequest(const ui::ProcedureCall &call)
    {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::forCall(call);
        return registry.call(flockpedigree::requestProcedure(call.session->record<PEDO_N>().NS_BG), ui::RequestCode::None,
                             call, call.caller, call.handed);
    }

    static ui::ResponseCode printNoviSadRequest(const ui::ProcedureCall &call)
    {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const std::optional<QString> order = reportui::chooseOrder(flockpedigree::requestOrders(), call.caller);
        if (!order)
            return ui::ResponseCode::Cancelled;
        const std::unique_ptr<report::ViewReport> print = pedigreeRequest(*call.session, *order);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    }

// ---- the hand-over and the central request ----

    static const FlockHandOverTables &handOverTables()
    {
        static const FlockHandOverTables tables = [] {
            FlockHandOverTables t;
            t.animals = common::extracts::labelOf(Ovce::def());
            t.births = common::extracts::labelOf(T::Births::def());
            t.production = common::extracts::labelOf(T::Production::def());
            t.planEwes = common::extracts::labelOf(T::PlanEwes::def());
            t.planPeriods = common::extracts::labelOf(T::PlanPeriods::def());
            t.breeds = common::extracts::labelOf(Rase::def());
            t.owners = common::extracts::labelOf(VLASNICI::def());
            t.places = common::extracts::labelOf(MESTA::def());
            t.orders = common::extracts::labelOf(PEDO_N::def());
            t.items = common::extracts::labelOf(PEDO::def());
            t.transferAnimals = common::extracts::labelOf(T::TransferAnimals::def());
            t.transferBirths = common::extracts::labelOf(T::TransferBirths::def());
            t.transferProduction = common::extracts::labelOf(T::TransferProduction::def());
            t.transferPlanEwes = common::extracts::labelOf(T::TransferPlanEwes::def());
            t.transferPlanPeriods = common::extracts::labelOf(T::TransferPlanPeriods::def());
            t.requestHead = common::extracts::labelOf(EIPEDN::def());
            t.requestItems = common::extracts::labelOf(EIPEDS::def());
            t.male = words().male;
            t.offspringMark = QStringLiteral("...");
            return t;
        }();
        return tables;
    }

    // The order in the caller's Orders buffer handed over; the code told, then
    // the sold animals culled on request and counted.
    static ui::ResponseCode handOver(const ui::ProcedureCall &call);

    class PedigreZahtevGOO;   // flockpedigreerequest_p.h

    // The request head of the order in the Orders buffer, read into the
    // RequestHead buffer by the organisation's registration number; without
    // one (the order was never handed over) a beep and "Ovaj pedigre nije
    // izvezen, nije evidentiran u GOO!", and false.
    static bool readHandedOverRequest(data::Session &session, QWidget *parent);

// ---- the owner's animals to pick one from ----

    // "IZABERI GRLO": the animals of `owner`, culled ones too, by identifier
    // and by tattoo, each with a locator that finds its text anywhere in the
    // field; young animals green, culled ones grey, a culled young one green.
    static ui::ListDeclaration ownersAnimalPicker(const QString &owner)
    {
        using namespace Qt::StringLiterals;
        using F = typename Ovce::Field;
        ui::ListDeclaration d;
        d.title = u"IZABERI GRLO"_s;
        d.table<Ovce>();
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
        d.order(u"&1) ACS"_s, Ovce::Key::PO_VL_ACS, ui::LocatorKind::Contains).locatorField = F::ACS;
        d.order(u"2) TETOVIR"_s, Ovce::Key::PO_VL_TET, ui::LocatorKind::Contains).locatorField = F::TETOVIR;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::SILJEZE).toInt() != 0)
                c.text = c.selectedBackground = QColor(0x00, 0x80, 0x00);
            else if (list.view().value(row, 0, F::DATUMIZL).toInt() != 0)
                c.text = c.selectedBackground = QColor(0x80, 0x80, 0x80);
            return c;
        };
        return d;
    }

// ---- the registration ----

    static void registerProcedures(ui::ProcedureRegistry &registry)
    {
        using namespace Qt::StringLiterals;
        using K = ui::ProcedureKind;
        const auto callers = ui::SessionUse::CallersSession;
        registry.add(u"PedigreNaloziO"_s, K::ListWindow, ui::SessionUse::OwnSession,
                     [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, orderList()); });
        registry.add(ui::FormWindow::procedure<UpdatePEDO_N>(u"UpdatePEDO_N"_s));
        // The order (its owner and breed) stands in the caller's Orders buffer.
        registry.add(u"IzaberiStavkePedigrea"_s, K::ListWindow, callers,
                     [](const ui::ProcedureCall &call) { return ui::ListWindow::run<MarkingList>(call); });
        registry.add(u"UpdateT1ped"_s, K::Form, callers, &markingForm);
        registry.add(u"StavkePedigreaO"_s, K::ListWindow, callers, &ui::ListWindow::run<StavkePedigreaO>);
        registry.add(ui::FormWindow::procedure<UpdatePEDO>(u"UpdatePEDO"_s));
        // The item stands in the caller's Items buffer.
        registry.add(u"IspisMListaStavke"_s, K::Report, callers, &printItemSheet);
        registry.add(u"IspisPEDO"_s, K::Report, callers, &printRequest);
        registry.add(u"IspisPEDONS"_s, K::Report, callers, &printNoviSadRequest);
        registry.add(u"IspisPEDOBG"_s, K::Report, callers,
                     [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisPEDOBG"_s); });
        registry.add(u"IzvozPedigreaDrugojOOO"_s, K::Process, callers, &handOver);
        // The request head stands in the caller's RequestHead buffer.
        registry.add(u"PedigreZahtevGOO"_s, K::ListWindow, callers, &ui::ListWindow::run<PedigreZahtevGOO>);
        // The owner is the one in the caller's Owners buffer.
        registry.add(u"IzaberiOvcuVID"_s, K::ListWindow, callers, [](const ui::ProcedureCall &call) {
            return ui::ListWindow::run(call, ownersAnimalPicker(call.session->record<VLASNICI>().SH_VLASNIKA));
        });
    }
};

} // namespace flock::extracts

#include "flockpedigreemarking_p.h"
#include "flockpedigreeorderform_p.h"
#include "flockpedigreeitems_p.h"
#include "flockpedigreerequest_p.h"
#include "flockpedigreefill_p.h"
