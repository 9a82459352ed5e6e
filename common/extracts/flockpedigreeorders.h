/*
 * Supplies the order, marking, item and request windows, the prints and the hand-over as static
 * members and nested classes of one template. These parts pass data mostly through the session's
 * record buffers: the current order, item, owner or request head stands in its buffer, and the
 * procedure called next reads it there, which is why nearly every procedure runs in its caller's
 * session. A new order starts in UpdatePEDO_N, which empties the marking table, lets MarkingList
 * fill and mark it, and on saving writes the order and its items in one transaction through
 * fillOrderFromHolding(). A single item entered by hand goes through fillItemFromRegister() as
 * well, so both ways copy the register's values alike. registerProcedures() must have run before
 * the windows can reach one another by name.
 */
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
// The program names its records in a traits class T, all of the flock's
// shared layout:
//   using Animals, AnimalsAlias, Owners, Places, Offices, Breeds;   // the register and its code lists
//   using Orders, Items, Marks;                     // the orders, their items, the marking work table
//   using RequestHead, RequestItems;                // the central pedigree requests
//   using Births, Production, PlanEwes, PlanPeriods;                // what goes over with an animal
//   using TransferAnimals, TransferBirths, TransferProduction, TransferPlanEwes, TransferPlanPeriods;
//   static const FlockPedigreeWords &words();
//   static int registryOrganisation();              // the organisation's number in the central registry

#include "flockhandover.h"
#include "extractprofile.h"
#include "flockpedigree.h"
#include "pedigreeorderwindows.h"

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

namespace common::extracts {

namespace flockpedigree {

// The marking work table's name, given to the session before each use.
inline const QString &markingTable()
{
    // Built once and handed out by reference, the same name for whatever program instantiates the
    // template below.
    static const QString name = QStringLiteral("#zzz_spar_t1");
    return name;
}

} // namespace flockpedigree

// The aliases below keep the tables' own names, and the code reads in those. AOVCE is a second
// record type over the animals: parents are read through it, so the Ovce buffer keeps the animal
// being worked on.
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
                       const QString &ownHb, bool idByTattoo, QString *id, QString *hb)
    {
        // The caller must have opened this table; fillItemFromRegister() does so before it asks
        // for either parent.
        data::TableAccess &a = s.access<AOVCE>();
        AOVCE &row = s.record<AOVCE>();
        *id = core::clipped(ownId);
        *hb = core::clipped(ownHb);
        // Runs before the search by tattoo, so only an identifier from the animal's own row leads
        // to a herd-book number here. A number the animal's row already holds is kept without a
        // read.
        if (hb->isEmpty() && !id->isEmpty()) {
            // Cleared first, so that nothing of a parent read earlier is left beside the key value
            // set next.
            a.clearBuffer();
            row.ACS = *id;
            if (a.fetch(AOVCE::Key::PO_ACS))
                *hb = core::clipped(row.HB);
        }
        // Needs the caller's consent, no identifier so far and a tattoo that is not blank. A blank
        // tattoo would otherwise match whichever of the owner's animals has none.
        if (idByTattoo && id->isEmpty() && !core::clipped(tattoo).isEmpty()) {
            a.clearBuffer();
            row.SH_VLASNIKA = owner;
            row.TETOVIR = core::clipped(tattoo);
            // The first of the owner's animals under the tattoo (the key may
            // order them on by identifier).
            if (a.first(AOVCE::Key::PO_VL_TET, 2))
                *id = core::clipped(row.ACS);
        }
    }

    // The item in the Items buffer filled from the animal `acs` of the
    // register (false, nothing changed, when the register lacks it): the buyer
    // and the organisation from `fill`, the owner, place and office of the
    // animal's owner; only an order's batch (`parentIdByTattoo`) looks a
    // parent's identifier missing from the animal's row up by its tattoo and
    // takes the herd-book parts and the registry's keys.
    static bool fillItemFromRegister(data::Session &s, const QString &acs, const FlockPedigreeFill &fill,
                                     bool parentIdByTattoo)
    {
        const data::TableDef *tables[] = {&VLASNICI::def(), &MESTA::def(), &Sluzbe::def(), &Ovce::def(), &AOVCE::def()};
        for (const data::TableDef *t : tables)
            if (!s.access(*t).open())
                return false;
        // Closes the five tables on each return from here on, also when the register lacks the
        // animal. It refers to the array declared above it, which is safe in this order because
        // locals are destroyed in reverse.
        struct Closer
        {
            data::Session &s;
            const data::TableDef *const (&tables)[5];
            ~Closer()
            {
                for (const data::TableDef *t : tables)
                    s.access(*t).close();
            }
        } closer{s, tables};
        Ovce &animal = s.record<Ovce>();
        animal.ACS = acs;
        if (!s.access<Ovce>().fetch(Ovce::Key::PO_ACS))
            return false;
        // A copy of the row, so the values used below no longer depend on what happens to the
        // buffer.
        const Ovce o = animal;
        VLASNICI &owner = s.record<VLASNICI>();
        owner.SH_VLASNIKA = o.SH_VLASNIKA;
        const bool ownerFound = bool(s.access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
        MESTA &place = s.record<MESTA>();
        place.SH_MESTA = owner.SH_MESTA;
        // Each flag includes the one before it, and a failed link stops the later reads. With the
        // owner found and the place missing, the item gets the owner's name and address but an
        // empty place, office code 0 and an empty office name.
        const bool placeFound = ownerFound && s.access<MESTA>().fetch(MESTA::Key::PO_SIFRI);
        Sluzbe &office = s.record<Sluzbe>();
        office.SH_SLUZBE = placeFound ? place.SH_SLUZBE : qint16(0);
        const bool officeFound = placeFound && s.access<Sluzbe>().fetch(Sluzbe::Key::PO_SHSLUZBE);

        const FlockPedigreeWords &w = words();
        // The code for a male comes from the program's words; any other value, a blank one
        // included, is treated as female below.
        const bool male = core::clipped(o.POL) == w.male;
        PEDO &item = s.record<PEDO>();
        item.TETOVIR = o.TETOVIR;
        item.HB = o.HB;
        item.ID = o.ACS;
        item.DATUMR = o.DATUM;
        item.POL = o.POL;
        item.RASA = o.RASA;
        item.REGBR = flockpedigree::itemRegister(o.BROJ_REGISTRA, o.GODREG);
        // Youth goes before sex: a young male gets the category for young animals, not the one for
        // males.
        item.KATEGORIJA = o.SILJEZE != 0 ? w.youngCategory : (male ? w.maleCategory : w.femaleCategory);
        item.RBSMOTRA = o.RBNASMOTRI;
        item.GODSMOTRA = flockpedigree::itemShowYear(o.DATUMSMOTRE);
        // The office's code comes from the place row and stands even when the office itself is not
        // found; only the name on the next line needs the office row.
        item.ROO = placeFound ? place.SH_SLUZBE : qint16(0);
        item.NAZIV_ROO = officeFound ? core::clipped(office.NAZIV1) : QString();
        item.NAZIV_OOO = fill.organisationName;
        QString id, hb;
        parent(s, core::clipped(o.SH_VLASNIKA), o.TETOVIR_O, o.O_ID, o.O_HB, parentIdByTattoo, &id, &hb);
        item.TETOVIR_O = o.TETOVIR_O;
        item.ID_O = id;
        item.HB_O = hb;
        // The same two strings serve the second parent. parent() assigns both at its start, so
        // nothing of the father carries over to the mother.
        parent(s, core::clipped(o.SH_VLASNIKA), o.TETOVIR_M, o.M_ID, o.M_HB, parentIdByTattoo, &id, &hb);
        item.TETOVIR_M = o.TETOVIR_M;
        item.ID_M = id;
        item.HB_M = hb;
        item.SH_ODG.clear();
        // The three _O fields take the buyer from the order, while the _V fields further down take
        // the present owner from the register.
        item.NAZIV_O = fill.buyerName;
        item.ADRESA_O = fill.buyerAddress;
        item.MESTO_O = fill.buyerPlace;
        item.SH_VLA = o.SH_VLASNIKA;
        item.NAZIV_V = ownerFound ? core::clipped(owner.IME) : QString();
        item.ADRESA_V = ownerFound ? core::clipped(owner.ADRESA) : QString();
        item.MESTO_V = placeFound ? core::clipped(place.NAZIV) : QString();
        item.DATUM_PROD = fill.sold;
        // A male gets "NE" even when the whole batch is declared pregnant.
        item.BREMENITOST = fill.pregnant && !male ? QStringLiteral("DA") : QStringLiteral("NE");
        // The herd-book parts and the registry's keys come with an order's
        // batch only; an item entered by hand keeps them empty.
        item.DEO = parentIdByTattoo ? o.DEO : QString();
        item.MDEO = parentIdByTattoo ? o.MDEO : QString();
        item.ODEO = parentIdByTattoo ? o.ODEO : QString();
        item.KLJUC = parentIdByTattoo ? o.KLJUC : 0;
        item.MKLJUC = parentIdByTattoo ? o.MKLJUC : 0;
        item.OKLJUC = parentIdByTattoo ? o.OKLJUC : 0;
        return true;
    }

    // Adds an item per living animal of the owner, in tattoo order (or per
    // marked animal still in the register), numbered from 1; `added` how
    // many. The caller holds the transaction.
    static data::Result fillOrderFromHolding(data::Session &s, const FlockPedigreeFill &fill, int *added)
    {
        using namespace Qt::StringLiterals;
        *added = 0;
        // Opened once for the whole batch; the closer below ends it on each way out, the error
        // returns included.
        data::TableAccess &items = s.access<PEDO>();
        if (data::Result opened = items.open(); !opened)
            return opened;
        struct Closer
        {
            data::TableAccess &a;
            ~Closer() { a.close(); }
        } closer{items};
        VLASNICI &owner = s.record<VLASNICI>();
        owner.SH_VLASNIKA = fill.owner;
        {
            // The owner is read and closed again before the loop, because fillItemFromRegister()
            // opens and closes this table itself for each animal.
            data::TableAccess &owners = s.access<VLASNICI>();
            if (data::Result opened = owners.open(); !opened)
                return opened;
            const bool found = bool(owners.fetch(VLASNICI::Key::PO_SHVLASNIKA));
            owners.close();
            // An unknown owner without marked animals is no error: the order simply gets no items.
            // With marked animals the owner's row is not needed here, as the identifiers already
            // say what to add.
            if (!found && fill.marked.isEmpty())
                return {};
        }
        // The owner's living animals in tattoo order.
        QStringList ids = fill.marked;
        // The marks take precedence; the holding is read only when there are none. The identifiers
        // are gathered completely before the first item is written, so the query is finished by
        // then.
        if (ids.isEmpty()) {
            // A culling day of NULL or 0 means the animal is living. The identifier as second sort
            // field settles the order of animals that share a tattoo, so the numbering does not
            // vary between runs.
            data::Statement st(s, u"SELECT ACS FROM {"_s + labelOf(Ovce::def())
                                      + u"} WHERE SH_VLASNIKA = :owner AND COALESCE(DATUMIZL, 0) = 0 ORDER BY TETOVIR, ACS"_s);
            st.bind(u"owner"_s, fill.owner);
            if (data::Result r = st.exec(); !r)
                return r;
            while (st.next())
                ids << st.value(0).toString();
        }
        // The number moves on only after a successful insert, which leaves no gaps. With three
        // animals of which the second is gone from the register, the items get numbers 1 and 2 and
        // `added` ends at 2.
        qint16 number = 1;
        for (const QString &acs : ids) {
            // Fields that the fill does not set start blank this way instead of keeping the
            // previous item's values.
            items.clearBuffer();
            if (!fillItemFromRegister(s, acs, fill, true))
                continue;
            PEDO &item = s.record<PEDO>();
            // The order and the running number are set after the fill, which knows neither of
            // them.
            item.BROJ = fill.order;
            item.RB = number;
            // An item the key refuses is left out and takes no number.
            if (data::Result r = items.insert(); !r) {
                if (r.code() == data::DuplicateKey)
                    continue;
                // Any other failure ends the batch; the caller's transaction then takes back the
                // items written so far, and the new order with them.
                return r;
            }
            ++number;
            ++*added;
        }
        return {};
    }

// ---- the marking of the seller's animals ----

    static void nameMarking(data::Session &s)
    {
        // The table's name is a variable of the session, and both the statements over {T1} and the
        // table access depend on it. The helpers below set it themselves, except run(), whose
        // callers have to do it first.
        s.setName(data::NameVar{T1::def().nameVariable}, flockpedigree::markingTable());
    }

    // Executes one statement with its values bound by name. The result is handed back unreported,
    // since some callers show a message and others pass it on.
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
        // Closed before it is dropped. The drop's result is ignored because there may be no table
        // yet; what counts is whether the table can be opened afterwards.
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
        // The table may still be open from resetMarking() or from an earlier choice, so it is
        // opened only when needed.
        if (!work.isOpen())
            if (data::Result r = work.open(); !r)
                return r;
        // The marks live in these rows. Filling again would lose or duplicate them, so a table
        // that holds something is left alone, and the user finds the earlier marks when opening
        // the list again.
        data::Statement held(s, u"SELECT COUNT(*) FROM {T1}"_s);
        if (data::Result r = held.exec(); !r)
            return r;
        if (held.next() && held.value(0).toInt() > 0)
            return {};
        // A blank breed drops the condition and its value together, so the statement never has a
        // placeholder without a value or the reverse.
        const QString ofBreed = core::clipped(breed);
        // The sex goes into KATEGORIJA, which the marking list shows under the heading POL. RB
        // does not number anything here: it is the mark, and 0 means not marked.
        return run(s, u"INSERT INTO {T1} (RB, ID, TETOVIR, KATEGORIJA, HB, REGBR, SMOTRA, OVAN, DATUM, DATUMPJ)"
                      " SELECT 0, ACS, TETOVIR, POL, '', '', 0, '', DATUM, 0 FROM {"_s
                          + labelOf(Ovce::def()) + u"} WHERE SH_VLASNIKA = :o AND COALESCE(DATUMIZL, 0) = 0"_s
                          + (ofBreed.isEmpty() ? QString() : u" AND RASA = :r"_s),
                   ofBreed.isEmpty() ? QVariantMap{{u"o"_s, core::clipped(owner)}}
                                     : QVariantMap{{u"o"_s, core::clipped(owner)}, {u"r"_s, ofBreed}});
    }

    // Every row marked (1) or cleared (0).
    static data::Result markAll(data::Session &s, int mark)
    {
        nameMarking(s);
        // Touches the whole table without a condition, which is right because it holds just the
        // animals offered for this choice.
        return run(s, QStringLiteral("UPDATE {T1} SET RB = :m"), {{QStringLiteral("m"), mark}});
    }

    static int markedCount(data::Session &s)
    {
        nameMarking(s);
        // The sum serves as a count because the marks are 0 or 1: ten rows with three marked give
        // 3. COALESCE covers the empty table, where SUM yields NULL; a failed read gives 0 too.
        data::Statement st(s, QStringLiteral("SELECT COALESCE(SUM(RB), 0) FROM {T1}"));
        return st.exec() && st.next() ? st.value(0).toInt() : 0;
    }

    // The marked animals by identifier.
    static QStringList markedAnimals(data::Session &s)
    {
        nameMarking(s);
        QStringList out;
        // The order given here becomes the numbering of the items, so marked animals are numbered
        // by identifier, whereas a whole holding is numbered by tattoo. A failed read gives an
        // empty list.
        data::Statement st(s, QStringLiteral("SELECT ID FROM {T1} WHERE RB = 1 ORDER BY ID"));
        if (st.exec())
            while (st.next())
                out << st.value(0).toString();
        return out;
    }

    // Lists the owner's animals with their marks. Its form is not a window: Change calls
    // UpdateT1ped, which is markingForm() and merely flips the mark. Owner and breed come from the
    // order in the caller's buffer.
    class MarkingList : public ui::ListWindow
    {
    public:
        using ListWindow::ListWindow;

    protected:
        void declare(ui::ListDeclaration &d) override
        {
            using namespace Qt::StringLiterals;
            using F = typename T1::Field;
            // The name has to be set before the table is declared and opened by the list.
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
            // Any mark other than 0 shows the tick, and 0 shows the cross; the number itself is
            // not meant to be read by the user.
            mark.icon = [](const QVariant &v) {
                return QApplication::style()->standardIcon(v.toInt() != 0 ? QStyle::SP_DialogApplyButton
                                                                          : QStyle::SP_DialogCancelButton);
            };
            mark.header.clear();
            mark.width = 4;
            for (ui::ListColumn &c : d.columns)
                c.editable = false;
            // The sum over the marks, which equals the number of marked animals; startup() puts it
            // on a label.
            d.total(u"UK"_s, ui::ListTotal::Sum, u"T1:RB"_s);
            // Shared by the two actions below. They keep a copy of it, because this function has
            // returned long before a button is pressed.
            const auto all = [](ui::ListWindow &list, int value) {
                if (const data::Result r = markAll(*list.session(), value); !r)
                    ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, list.widget());
                list.list()->refresh();
                // Gives the keyboard back to the table, so the user can go on marking without the
                // mouse.
                list.list()->table()->setFocus();
            };
            d.action({.name = u"markAll"_s, .text = u"OBELEŽI SVE"_s,
                      .run = [all](ui::ListWindow &l, const data::FilterExpression &) { all(l, 1); }});
            d.action({.name = u"clearAll"_s, .text = u"OBRIŠI SVE"_s,
                      .run = [all](ui::ListWindow &l, const data::FilterExpression &) { all(l, 0); }});
            d.preparation.fill = [this] {
                // A label without a parent is a window of its own, so it is deleted by hand, and
                // that happens before a possible error message appears.
                auto *progress = new QLabel(u"Obrada u toku..."_s);
                progress->setWindowTitle(u"Obrada u toku..."_s);
                progress->show();
                // The owner and breed of the order being entered. The order form puts the owner
                // into this buffer just before it calls the list.
                const PEDO_N &order = session()->record<PEDO_N>();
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
            // The count is added only when the list started with 0; any other level is passed on
            // with nothing built.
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
                // The label is the context of the connection, so the connection ends with it. The
                // direct call that follows shows the first total in case it was computed before
                // the connection existed.
                connect(list(), &ui::RecordListView::totalsChanged, count, show);
                show();
                topArea()->addLayout(row);
            }
            return r;
        }
    };

    // Change turns the highlighted row's mark over; nothing is added by hand.
    static ui::ResponseCode markingForm(const ui::ProcedureCall &call)
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *call.session;
        if (call.request == ui::RequestCode::Change) {
            nameMarking(s);
            // 1 - RB turns 0 into 1 and 1 into 0, which holds as long as no other value is written
            // to the column. The row is the one highlighted in the list, taken from the shared
            // buffer.
            const data::Result r = run(s, u"UPDATE {T1} SET RB = 1 - RB WHERE ID = :id"_s, {{u"id"_s, s.record<T1>().ID}});
            return r ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
        }
        // Delete gets its own wording; whatever else arrives here is answered as an attempted
        // insert.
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
        d.column(u"ZAHTEVA"_s, F::DATUM, u"@d5."_s).group = u"D A T U M"_s;
        d.column(u"PRODAJE"_s, F::DATUM_PRODAJE, u"@d5."_s).group = u"D A T U M"_s;
        d.column(u"NAZIV"_s, F::NAZIV_PED, u"@s50"_s);
        d.column(u"NOVI VLASNIK"_s, F::NAZIV_V, u"@s30"_s);
        d.column(u"KOD"_s, F::KOD, u"@s15"_s);
        d.column(u"DATUM KODA"_s, F::DATUM_KODA, u"@d5.b"_s);
        d.column(u"VREDNOST"_s, F::VREDNOST, u"@n15.2b"_s);
        ui::ListColumn &paid = d.column(u"PL."_s, F::PLACENO, u"@s1"_s);
        // Only the value 1 counts as paid; anything else shows the cross. The cell takes its value
        // straight from the row by the function below.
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
                      // The process starts only on the first answer, "Da"; any other outcome just
                      // returns to the table.
                      if (ui::MessageBox::show(u"Izvoz grla sa pedigrea u drugu OOO?"_s, u"IZVOZ GRLA"_s,
                                               ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
                          == 1)
                          w.callProcedure(u"IzvozPedigreaDrugojOOO"_s);
                      w.list()->table()->setFocus();
                  },
                  .withCurrentRow = true});
        d.action({.name = u"central"_s, .text = u"VIDI ZAHTEV U GOO"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      // The request window reads its head from the session's buffer, so it is
                      // opened only after the head has been found and placed there. If it is not
                      // found, the function has told the user already.
                      if (readHandedOverRequest(*w.session(), w.window()))
                          w.callProcedure(u"PedigreZahtevGOO"_s);
                      w.list()->table()->setFocus();
                  },
                  .withCurrentRow = true});
        return d;
    }

    // Enters, changes and deletes an order. For a new one the steps run in this order: startup()
    // empties the marking table, the owner is entered, the animals may be marked, validate()
    // settles the number, and save() writes the order with its items. An existing order is saved
    // by the base form alone, and its items are edited in their own list.
    class UpdatePEDO_N : public ui::FormOf<PEDO_N>
    {
    public:
        using Base = ui::FormOf<PEDO_N>;
        using Base::Base;
        using F = typename PEDO_N::F;
        using Base::record;
        using Base::field;

    protected:
        using Base::addControl;
        using Base::addTab;
        using Base::checkBox;
        using Base::date;
        using Base::entry;
        using Base::formRequest;
        using Base::optionGroup;
        using Base::refresh;
        using Base::session;
        using Base::setResponse;
        using Base::setTable;
        using Base::window;

        void declare() override
        {
            using namespace Qt::StringLiterals;
            setTable(u"Form PEDO_N"_s);
            addTab(u"&1) General"_s);
            entry(u"BROJ:"_s, F::BROJ, u"@n06"_s);
            auto *owner = new QWidget;
            auto *row = new QHBoxLayout(owner);
            row->setContentsMargins(0, 0, 0, 0);
            // The owner's entry is not bound to a field of the record. Its text is copied into the
            // order when animals are chosen and again on saving a new order, so code in between
            // must read the entry, not the record.
            m_owner = new QLineEdit;
            m_owner->setObjectName(u"owner"_s);
            m_owner->setMaxLength(4);
            auto *pick = new QPushButton(u"..."_s);
            pick->setObjectName(u"ownerPick"_s);
            m_choose = new QPushButton(u"IZABERI GRLA"_s);
            m_choose->setObjectName(u"choose"_s);
            m_chosen = new QLabel;
            m_chosen->setObjectName(u"BROJIZABRANIH"_s);
            row->addWidget(m_owner);
            row->addWidget(pick);
            row->addWidget(m_choose);
            row->addWidget(m_chosen);
            row->addStretch();
            m_ownerField = &addControl(owner, u"VLASNIK:"_s);
            // Leaving the entry checks the code and opens the owners' list only if the code is
            // unknown; the button opens it in any case. Each change of the text also decides
            // whether the button for choosing animals is shown.
            QObject::connect(m_owner, &QLineEdit::editingFinished, this, [this] { ownerAccepted(false); });
            QObject::connect(pick, &QPushButton::clicked, this, [this] { ownerAccepted(true); });
            QObject::connect(m_owner, &QLineEdit::textChanged, this, [this] { showChoice(); });
            QObject::connect(m_choose, &QPushButton::clicked, this, [this] { chooseAnimals(); });
            date(u"DATUM:"_s, F::DATUM, u"@d6."_s);
            date(u"DATUM PRODAJE:"_s, F::DATUM_PRODAJE, u"@d6."_s);
            optionGroup(F::NS_BG, {{u"NS"_s, u"NS"_s}, {u"BG"_s, u"BG"_s}}, u"IZABERI GOO"_s);
            entry(u"RASA:"_s, F::RASA, u"@s25"_s)
                .lookup(ui::codeLookup<Rase>(Rase::Field::RASA, Rase::Key::PO_RASI, u"BrowseRase"_s));
            addControl(new QLabel(u"PEDIGRE DOSTAVITI:"_s));
            entry(u"NAZIV:"_s, F::NAZIV_PED, u"@s50"_s);
            entry(u"ADRESA:"_s, F::ADRESA_PED, u"@s50"_s);
            entry(u"VREDNOST:"_s, F::VREDNOST, u"@n15.2"_s);
            checkBox(F::PLACENO, u"PLAĆENO"_s);
            addControl(new QLabel(u"PEDIGRE FAKTURISATI:"_s));
            entry(u"NAZIV:"_s, F::NAZIV_FAK, u"@s50"_s);
            entry(u"ADRESA:"_s, F::ADRESA_FAK, u"@s50"_s);
            entry(u"PIB:"_s, F::PIB_FAK, u"@s15"_s);
            addControl(new QLabel(u"Opcioni podaci (podaci o novom vlasniku pri unosu grla na zahtevu za pedigre)"_s));
            entry(u"NAZIV:"_s, F::NAZIV_V, u"@s30"_s);
            entry(u"ADRESA:"_s, F::ADRESA_V, u"@s30"_s);
            entry(u"MESTO:"_s, F::MESTO_V, u"@s30"_s);
            checkBox(F::GOTOV, u"ZAKLJUČAN"_s);
        }

        void primeRecord() override
        {
            using namespace Qt::StringLiterals;
            using orderparts::organisationSetting;
            PEDO_N &r = record();
            // The day of sale starts out as the day of the order. It is what the items later carry
            // as DATUM_PROD, so it matters before the items are created.
            r.DATUM = r.DATUM_PRODAJE = ui::AppState::instance().today();
            // This choice is more than a label: printRequest() derives the procedure to call from
            // it.
            r.NS_BG = u"NS"_s;
            // Delivery and invoice start with the same name and address from the organisation's
            // settings; the user may then change either without touching the other.
            r.NAZIV_PED = r.NAZIV_FAK = organisationSetting(u"NAZIVFIRME"_s);
            r.ADRESA_PED = r.ADRESA_FAK = organisationSetting(u"ADRESA"_s) + u", "_s + organisationSetting(u"MESTO"_s);
            r.PIB_FAK = organisationSetting(u"PIB"_s);
        }

        void onRefresh() override
        {
            // The owner serves to gather the animals of a new order, so the field is shown on
            // insert only.
            m_ownerField->setVisible(formRequest() == ui::RequestCode::Insert);
            showChoice();
        }

        // An order with items keeps its number (they stand under it); deleting
        // it asks, and takes its items along in the same transaction.
        int startup() override
        {
            using namespace Qt::StringLiterals;
            // The marking table belongs to this form: filled at the first
            // choice, kept (with its marks) for the next.
            if (formRequest() == ui::RequestCode::Insert)
                (void)resetMarking(*session());
            // A new order has no number yet under which items could stand, so it is not counted.
            const int items = formRequest() == ui::RequestCode::Insert ? 0 : itemCount();
            // Only the deletion of an order that has items leaves the usual path; the base form
            // handles the rest. From here down a return of 1 means the form is not opened, the
            // work being done or declined.
            if (formRequest() != ui::RequestCode::Delete || items == 0) {
                const int level = Base::startup();
                if (level == 0 && items > 0)
                    field(F::BROJ)->readOnly();
                return level;
            }
            // Taken out of the buffer now, so the question and both statements refer to the same
            // order.
            const quint32 order = record().BROJ;
            if (ui::MessageBox::show(u"Nalog %1 ima stavki: %2. Obrisati nalog zajedno sa stavkama?"_s.arg(order).arg(items),
                                     u"BRISANJE NALOGA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, window())
                != 1)
                return 1;
            data::Session &s = *session();
            // Items go first and the order second. A failure at either statement is returned from
            // the function, which makes the transaction undo the other one as well.
            const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
                for (const QString &sql :
                     {u"DELETE FROM {PEDO} WHERE BROJ = :broj"_s, u"DELETE FROM {PEDO_N} WHERE BROJ = :broj"_s})
                    if (data::Result deleted = data::exec(s, sql, {{u"broj"_s, order}}); !deleted)
                        return deleted;
                return {};
            });
            if (!r) {
                ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
                return 1;
            }
            // Announced only after the transaction has succeeded, for both tables, since lists may
            // be showing either of them.
            s.changed({&PEDO::def(), data::Change::Deleted, {}});
            s.changed({&PEDO_N::def(), data::Change::Deleted, {}});
            // The form did not run, so the response has to be set here for the caller to learn
            // that the deletion took place.
            setResponse(ui::ResponseCode::Completed);
            return 1;
        }

        // The highest order number and one, 1 for none; 0 when it cannot be read.
        qint64 nextNumber(data::Result *error)
        {
            // MAX over an empty table still yields one row, holding NULL, which reads as 0 and
            // gives 1. With 41 as the highest number the answer is 42; gaps below it are not
            // reused.
            data::Statement st(*session(), QStringLiteral("SELECT MAX(BROJ) FROM {PEDO_N}"));
            // In spite of its name `error` also receives the successful result: it tests true when
            // the number was read. The callers have to test it, as 0 alone is no usable number.
            if (*error = st.exec(); !*error)
                return 0;
            return st.next() ? st.value(0).toLongLong() + 1 : 1;
        }

        // The next number for 0; a number that is taken stops the save here.
        bool validate() override
        {
            using namespace Qt::StringLiterals;
            data::Session &s = *session();
            // Noted before the number is settled, because afterwards a drawn number looks like a
            // typed one. save() may replace the first kind but not the second.
            m_automatic = formRequest() == ui::RequestCode::Insert && record().BROJ == 0;
            qint64 number = record().BROJ;
            const bool ok = orderparts::numberOnSave(
                *this, number, [this](data::Result *error) { return nextNumber(error); },
                [&s](qint64 n) {
                    // A count that fails answers "not taken". The insert can still refuse the
                    // number as a duplicate, and save() handles that case.
                    data::Statement st(s, u"SELECT COUNT(*) FROM {PEDO_N} WHERE BROJ = :broj"_s);
                    st.bind(u"broj"_s, n);
                    return st.exec() && st.next() && st.value(0).toInt() > 0;
                },
                u"Pedigre sa tim rednim brojem već postoji!"_s);
            // Written back and shown whatever the verdict, so the user sees the number the check
            // was about.
            record().BROJ = quint32(number);
            refresh();
            return ok;
        }

        // A new order and the animals of the seller's holding are written together.
        bool save() override
        {
            using namespace Qt::StringLiterals;
            data::Session &s = *session();
            const bool inserting = formRequest() == ui::RequestCode::Insert;
            const QString owner = m_owner->text().trimmed();
            FlockPedigreeFill fill;
            // Marks are read for a new order with an owner only. startup() emptied the table for
            // this form, so the marks found are those made from it.
            if (inserting && !owner.isEmpty())
                fill.marked = markedAnimals(s);
            bool filling = !fill.marked.isEmpty();
            // Without marks the whole holding is offered. An owner who is not found raises no
            // question, and the order is then saved without items, as it is when the user
            // declines.
            if (inserting && !owner.isEmpty() && fill.marked.isEmpty()) {
                data::TableAccess &owners = s.access<VLASNICI>();
                QString name;
                if (owners.open()) {
                    s.record<VLASNICI>().SH_VLASNIKA = owner;
                    filling = bool(owners.fetch(VLASNICI::Key::PO_SHVLASNIKA));
                    name = core::clipped(s.record<VLASNICI>().IME);
                    owners.close();
                }
                filling = filling
                          && ui::MessageBox::show(u"Sva grla sa gazdinstva: "_s + name + u" staviti na zahtev za pedigre?"_s,
                                                  u"STAVKE PEDIGREA"_s, ui::MessageIcon::Exclamation, u"Da|Ne"_s, 1, false,
                                                  window())
                                 == 1;
                // Asked only when the whole holding is taken. Items from marked animals start with
                // "NE" and are changed in the items' list. Both questions come before the
                // transaction, so none is held open while the user thinks.
                if (filling)
                    fill.pregnant = ui::MessageBox::show(u"Upisi svi grlima bremenitost?"_s, u"BREMENITOST (DA-BE)"_s,
                                                         ui::MessageIcon::Exclamation, u"Da|Ne"_s, 1, false, window())
                                    == 1;
            }
            if (filling) {
                // Gathers what each item copies from the order. The order's number is left out on
                // purpose of this step: it may still change with a retry, and `write` sets it
                // after the head has been inserted.
                const PEDO_N &o = record();
                fill.owner = owner;
                fill.sold = o.DATUM_PRODAJE;
                fill.buyerName = o.NAZIV_V;
                fill.buyerAddress = o.ADRESA_V;
                fill.buyerPlace = o.MESTO_V;
                fill.organisationName = orderparts::organisationSetting(u"NAZIVFIRME"_s);
            }
            if (inserting)
                record().SH_VLASNIKA = owner;
            // Keeps the message of a failure among the items apart from one of the order itself;
            // the two are told in different words below.
            QString failed;
            bool headRefused = false;
            // May run more than once, so it resets its flag at the start and takes the number from
            // the record anew each time.
            const auto write = [&]() -> data::Result {
                headRefused = false;
                if (!inserting) {
                    // The error carries an empty text, and for a changed order nothing further is
                    // shown below, so the base form's own handling of the failure stands alone.
                    if (!Base::save())
                        return data::Error(data::BackEndError, QString());
                } else if (data::Result head = this->relations().insert(); !head) {
                    // Only a duplicate of the order's own number sets the flag. Duplicates among
                    // the items are skipped inside fillOrderFromHolding() and do not lead to
                    // another number being drawn.
                    headRefused = head.code() == data::DuplicateKey;
                    return head;
                }
                if (!filling)
                    return {};
                // The number that was really accepted, which after a retry differs from the one
                // validate() drew.
                fill.order = record().BROJ;
                ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
                progress.setWindowTitle(u"OBRADA U TOKU..."_s);
                // The batch is part of the transaction and either succeeds or fails as a whole, so
                // there is no button to stop it halfway.
                progress.setCancellable(false);
                progress.show();
                int added = 0;
                const data::Result t = fillOrderFromHolding(s, fill, &added);
                progress.close();
                if (!t)
                    failed = t.text();
                return t;
            };
            // A number drawn for 0 that another workstation took meanwhile is
            // drawn again, a few times at the most.
            data::Result r = data::Transaction::run(s, write);
            // Example: the highest number is 41, the form draws 42, another workstation saves 42
            // first, the insert is refused, and the next round draws 43. At most five further
            // rounds follow the first attempt. A number the user typed is not replaced, and any
            // other failure ends the loop at once.
            for (int retry = 0; !r && headRefused && m_automatic && retry < 5; ++retry) {
                data::Result error;
                const qint64 next = nextNumber(&error);
                // If no number can be read, `r` still holds the refusal, which is then what the
                // user is told.
                if (!error)
                    break;
                record().BROJ = quint32(next);
                r = data::Transaction::run(s, write);
            }
            if (!r) {
                // A new order that was refused is reported through the form's own error display. A
                // failure among the items gets the message below, which says that the order was
                // not written either.
                if (failed.isEmpty() && inserting && !r.text().isEmpty())
                    this->showError(r.error().message().title, r.error().message().text);
                if (!failed.isEmpty())
                    ui::MessageBox::show(u"Stavke pedigrea nisu upisane, nalog nije upisan: "_s + failed, QString(),
                                         ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
                return false;
            }
            // Lists of items learn of the new rows here, after the transaction, and only if a
            // batch was asked for.
            if (filling)
                s.changed({&PEDO::def(), data::Change::Inserted, {}});
            return true;
        }

    private:
        int itemCount()
        {
            data::Statement st(*session(), QStringLiteral("SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj"));
            st.bind(QStringLiteral("broj"), record().BROJ);
            return st.exec() && st.next() ? st.value(0).toInt() : 0;
        }

        // A typed owner must be one of the owners; otherwise (and from the
        // button always) the owners' list opens with the typed code; a
        // cancelled choice puts the focus back.
        void ownerAccepted(bool pick)
        {
            // An empty owner is allowed, as an order may be entered without taking animals from a
            // holding; the button still opens the list.
            const QString code = m_owner->text().trimmed();
            if (code.isEmpty() && !pick)
                return;
            data::Session &s = *session();
            data::TableAccess &owners = s.access<VLASNICI>();
            if (!owners.open())
                return;
            s.record<VLASNICI>().SH_VLASNIKA = code;
            const bool found = bool(owners.fetch(VLASNICI::Key::PO_SHVLASNIKA));
            owners.close();
            if (found && !pick)
                return;
            // Set again because the search above used the same buffer; the owners' list starts
            // from this value and leaves its choice in the same place.
            s.record<VLASNICI>().SH_VLASNIKA = code;
            // Setting the text also triggers textChanged, so the button for choosing animals
            // appears for the chosen owner without further code.
            if (this->callProcedure(QStringLiteral("BrowseVLASNICI"), ui::RequestCode::Select) == ui::ResponseCode::Completed)
                m_owner->setText(core::clipped(s.record<VLASNICI>().SH_VLASNIKA));
            else
                m_owner->setFocus();
        }

        // "IZABERI GRLA" only on insert with an owner.
        void showChoice()
        {
            m_choose->setVisible(formRequest() == ui::RequestCode::Insert && !m_owner->text().trimmed().isEmpty());
        }

        // The owner's animals to mark; their count is shown beside.
        void chooseAnimals()
        {
            // Must happen before the call: the marking list takes the owner, and the breed entered
            // above, from this buffer when it fills its table.
            record().SH_VLASNIKA = m_owner->text().trimmed();
            this->callProcedure(QStringLiteral("IzaberiStavkePedigrea"), ui::RequestCode::None);
            // Counted anew from the table, however the list was closed, since marks are stored at
            // once and not on leaving the window.
            m_chosen->setText(core::Picture::cached(QStringLiteral("@n5b")).format(markedCount(*session())).trimmed());
        }

        bool m_automatic = false;   // the number was drawn for a 0
        QLineEdit *m_owner = nullptr;
        QPushButton *m_choose = nullptr;
        QLabel *m_chosen = nullptr;
        ui::FormField *m_ownerField = nullptr;
    };

// ---- the items ----

    class StavkePedigreaO : public ui::ListWindow
    {
    public:
        using ListWindow::ListWindow;

    protected:
        void declare(ui::ListDeclaration &declaration) override
        {
            using namespace Qt::StringLiterals;
            using F = typename PEDO::Field;
            // Built in a local object and assigned at the end, so the finished declaration
            // replaces the one passed in.
            ui::ListDeclaration d;
            d.title = u"ZAHTEV ZA PEDIGRE"_s;
            d.table<PEDO>();
            d.form = u"UpdatePEDO"_s;
            // The outer join keeps an item in the list even if its owner's code is no longer among
            // the owners; the name is then blank.
            const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLA, VLASNICI::Field::SH_VLASNIKA}});
            // The number is captured while the list is being declared, so the filter stays with
            // this order even if the buffer later moves to another.
            d.value(u"NALOG"_s, [order = session()->record<PEDO_N>().BROJ] { return order; });
            d.filter = u"PO:BROJ = NALOG"_s;
            // keepCount() works with the row total asked for here.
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
            for (ui::ListColumn &c : d.columns)
                c.editable = false;
            d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPEDO"_s});
            d.action({.name = u"sheet"_s, .text = u"&MATIČNI LIST"_s, .procedure = u"IspisMListaStavke"_s,
                      .withCurrentRow = true});
            d.action({.name = u"sheets"_s, .text = u"MATIČNI &LISTOVI"_s, .procedure = u"IzborOvce2PDF"_s});
            ui::ListAction clear{.name = u"clear"_s, .text = u"OBRIŠI SVE"_s, .inMenu = false};
            // The flag is raised by Ctrl+D and lowered by batch() whatever the answer was, so the
            // button has to be called up again for each use. The button for pregnancy works the
            // same way with Ctrl+B.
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
            using namespace Qt::StringLiterals;
            // The base must come first: the areas, the list and the widget used below belong to a
            // window that has started, and any level other than 0 is passed on untouched.
            if (const int level = ListWindow::startup(); level != 0)
                return level;
            const PEDO_N &order = session()->record<PEDO_N>();
            auto *head = new QLabel(core::Picture::cached(u"@n06"_s).format(order.BROJ) + u"   "_s
                                    + order.NAZIV_PED.trimmed() + u"   "_s
                                    + core::Picture::cached(u"@d6.b"_s).format(order.DATUM));
            head->setObjectName(u"head"_s);
            topArea()->insertWidget(0, head);
            m_count = new QLabel;
            m_count->setObjectName(u"count"_s);
            bottomArea()->addWidget(m_count);
            // Both signals lead to the same function, and it is called once directly for the first
            // fill. The repetition is harmless because keepCount() writes only when the number
            // differs.
            connect(list(), &ui::RecordListView::totalsChanged, this, [this] { keepCount(); });
            connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { keepCount(); });
            keepCount();
            const struct
            {
                Qt::Key key;
                bool *shown;
            } keys[] = {{Qt::Key_D, &m_clearShown}, {Qt::Key_B, &m_pregnantShown}};
            // One shortcut for each pair. The handler copies the pointer out of the pair, since
            // the array ends with this function while the flag it points to lives as long as the
            // window.
            for (const auto &k : keys) {
                auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | k.key), widget());
                shortcut->setContext(Qt::WindowShortcut);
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
            using namespace Qt::StringLiterals;
            // An empty list counts as 0 without asking for the total. A negative total means there
            // is no count at the moment, and then neither the label nor the order is touched.
            const qint64 counted = list()->isEmpty() ? 0 : list()->totalRows();
            if (counted < 0)
                return;
            m_count->setText(QString::number(counted));
            PEDO_N &o = session()->record<PEDO_N>();
            // The comparison keeps the database quiet: without it each refill would write the
            // order and send a change notice. With 12 stored and 12 counted nothing happens; with
            // 11 counted the order is written once.
            if (qint64(o.BROJGRLA) == counted)
                return;
            if (const data::Result r = data::exec(*session(), u"UPDATE {PEDO_N} SET BROJGRLA = :n WHERE BROJ = :broj"_s,
                                                  {{u"n"_s, counted}, {u"broj"_s, order()}});
                !r) {
                ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
                return;
            }
            // The buffer follows only after the write has succeeded. The request print takes its
            // number of animals from this field, so it must match the list from which the print is
            // started.
            o.BROJGRLA = quint32(counted);
            session()->changed({&PEDO_N::def(), data::Change::Changed, {}});
        }

        // One statement over the order's items after the question; a failure is told.
        // With the words' `outcome` (%1 the rows changed) the user is told what it did.
        void batch(const QString &question, const QString &caption, const QString &sql, const QString &outcome,
                   QVariantMap values = {})
        {
            using namespace Qt::StringLiterals;
            // Added for each statement, so the SQL passed in has to use :broj, and that is what
            // confines it to the current order.
            values.insert(u"broj"_s, order());
            if (ui::MessageBox::show(question, caption, ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, window()) == 1) {
                int changed = 0;
                if (const data::Result r = data::exec(*session(), sql, values, &changed); !r)
                    ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
                else if (!outcome.isEmpty())
                    ui::MessageBox::show(outcome.arg(changed), QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false,
                                         window());
                // Announced once the statement has been tried. After a deletion, the refill that
                // follows brings the order's count down through keepCount().
                session()->changed({&PEDO::def(), data::Change::Changed, {}});
            }
            // Both buttons disappear again after either answer, so a change to all items needs its
            // shortcut each time.
            m_clearShown = m_pregnantShown = false;
            updateButtons();
            list()->table()->setFocus();
        }
        void clearItems()
        {
            using namespace Qt::StringLiterals;
            batch(u"Brisanje svih stavki?"_s, u"BRISANJE STAVKI"_s, u"DELETE FROM {PEDO} WHERE BROJ = :broj"_s,
                  words().itemsDeleted);
        }
        void markPregnant()
        {
            using namespace Qt::StringLiterals;
            batch(u"Upisati bremenitost za sva grla?"_s, u"UPISIVANJE BREMENITOSTI"_s,
                  u"UPDATE {PEDO} SET BREMENITOST = 'DA' WHERE BROJ = :broj AND COALESCE(POL, '') <> :male"_s,
                  words().pregnancyMarked, {{u"male"_s, words().male}});
        }

        QLabel *m_count = nullptr;
        bool m_clearShown = false;
        bool m_pregnantShown = false;
    };

    // Edits one item. The item is a copy: on insert the register's values are taken over once the
    // animal is accepted, and afterwards they can be changed here without touching the register,
    // nor do later changes in the register reach the item.
    class UpdatePEDO : public ui::FormOf<PEDO>
    {
    public:
        using Base = ui::FormOf<PEDO>;
        using Base::Base;
        using F = typename PEDO::F;
        using Base::record;

    protected:
        using Base::addControl;
        using Base::addTab;
        using Base::date;
        using Base::display;
        using Base::entry;
        using Base::formRequest;
        using Base::isAcceptingAll;
        using Base::optionGroup;
        using Base::refresh;
        using Base::session;
        using Base::setTable;
        using Base::window;

        void declare() override
        {
            using namespace Qt::StringLiterals;
            using VF = typename VLASNICI::F;
            setTable(u"Form PEDO"_s);
            addTab(u"&1) General"_s);
            entry(u"Red.br."_s, F::RB, u"@n4"_s);
            entry(u"Vlasnik:"_s, F::SH_VLA, u"@s4"_s)
                .lookup(ui::codeLookup<VLASNICI>(VLASNICI::Field::SH_VLASNIKA, VLASNICI::Key::PO_SHVLASNIKA,
                                                 u"BrowseVLASNICI"_s))
                .show(ui::fieldOf<VLASNICI>(VF::IME), u"@s25"_s);
            entry(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
            entry(u"HB:"_s, F::HB, u"@s15"_s);
            // The picker lists the animals of the owner who stands in the Owners buffer, which is
            // why the owner is entered above this field.
            ui::FieldLookup animal = ui::codeLookup<Ovce>(Ovce::Field::ACS, Ovce::Key::PO_ACS, u"IzaberiOvcuVID"_s);
            animal.alsoCopy = {{Ovce::Field::TETOVIR, PEDO::Field::TETOVIR}};
            // A typed identifier arrives here, and one picked from the list arrives through
            // onLookupPicked(); both end in animalAccepted().
            entry(u"ID:"_s, F::ID, u"@s20"_s).lookup(animal).onAccepted([this](ui::FormField &) { return animalAccepted(); });
            date(u"DATUM:"_s, F::DATUMR, u"@d6.b"_s);
            entry(u"POL:"_s, F::POL, u"@s1"_s);
            entry(u"RASA:"_s, F::RASA, u"@s25"_s);
            entry(u"Broj registra:"_s, F::REGBR, u"@s20"_s);
            entry(u"Kategorija:"_s, F::KATEGORIJA, u"@s20"_s);
            entry(u"Red.br. na smotri:"_s, F::RBSMOTRA, u"@n6"_s);
            entry(u"Godina smotre:"_s, F::GODSMOTRA, u"@n04b"_s);
            optionGroup(F::BREMENITOST, {{u"DA"_s, u"DA"_s}, {u"NE"_s, u"NE"_s}}, u"Bremenitost"_s);
            addTab(u"&2) Poreklo"_s);
            addControl(new QLabel(u"OTAC"_s));
            entry(u"TETOVIR:"_s, F::TETOVIR_O, u"@s15"_s);
            entry(u"HB:"_s, F::HB_O, u"@s15"_s);
            entry(u"ID:"_s, F::ID_O, u"@s20"_s);
            addControl(new QLabel(u"MAJKA"_s));
            entry(u"TETOVIR:"_s, F::TETOVIR_M, u"@s15"_s);
            entry(u"HB:"_s, F::HB_M, u"@s15"_s);
            entry(u"ID:"_s, F::ID_M, u"@s20"_s);
            addTab(u"&3) Adrese"_s);
            addControl(new QLabel(u"ODGAJIVAČ/VLASNIK"_s));
            entry(u"Naziv:"_s, F::NAZIV_O, u"@s30"_s);
            entry(u"Adresa"_s, F::ADRESA_O, u"@s30"_s);
            entry(u"Mesto"_s, F::MESTO_O, u"@s30"_s);
            addControl(new QLabel(u"VLASNIK"_s));
            // Shows the name from the owner's row. The copy of the name that the item keeps in
            // NAZIV_V is not edited on this form.
            display(u"Naziv:"_s, ui::fieldOf<VLASNICI>(VF::IME), u"@s25"_s);
            entry(u"Adresa:"_s, F::ADRESA_V, u"@s30"_s);
            entry(u"Mesto:"_s, F::MESTO_V, u"@s30"_s);
            entry(u"OOO:"_s, F::NAZIV_OOO, u"@s50"_s);
            entry(u"ROO:"_s, F::NAZIV_ROO, u"@s30"_s);
            date(u"Datum prodaje:"_s, F::DATUM_PROD, u"@d6.b"_s);
        }

        void primeRecord() override
        {
            // The order is the one in the session's buffer, left there by the window that opened
            // the form. Its day of sale is only a default here and can be changed for the item.
            const PEDO_N &order = this->template record<PEDO_N>();
            PEDO &r = record();
            r.BROJ = order.BROJ;
            r.BREMENITOST = QStringLiteral("NE");
            r.DATUM_PROD = order.DATUM_PRODAJE;
        }

        // A new item's animal: refused when the order has it already, else
        // the item filled from the register.
        bool animalAccepted()
        {
            // Works on a new item, when the identifier itself is accepted and not blank. While the
            // whole form is being accepted it must stay out, because filling from the register
            // again would overwrite what the user has corrected; validate() repeats the check for
            // duplicates then.
            if (formRequest() != ui::RequestCode::Insert || isAcceptingAll() || core::clipped(record().ID).isEmpty())
                return true;
            if (onOrderAlready())
                return false;
            const PEDO_N &order = this->template record<PEDO_N>();
            FlockPedigreeFill fill;
            fill.sold = order.DATUM_PRODAJE;
            fill.buyerName = order.NAZIV_V;
            fill.buyerAddress = order.ADRESA_V;
            fill.buyerPlace = order.MESTO_V;
            fill.organisationName = orderparts::organisationSetting(QStringLiteral("NAZIVFIRME"));
            // Kept aside and put back after the fill together with the order's number, so taking
            // an animal's data does not disturb the item's place in the order.
            const qint16 number = record().RB;
            // An animal missing from the register is no error: the fill returns false, and the
            // item stays as it was typed, to be completed by hand. The last argument keeps to the
            // parents' identifiers the animal's row holds.
            if (fillItemFromRegister(*session(), core::clipped(record().ID), fill, false)) {
                record().BROJ = order.BROJ;
                record().RB = number;
            }
            refresh();
            return true;
        }

        // The next number for 0; a taken number or an animal the order has stops the save.
        bool validate() override
        {
            using namespace Qt::StringLiterals;
            // A changed item passes without these checks; they concern only the number and the
            // animal of a new one.
            if (formRequest() != ui::RequestCode::Insert)
                return true;
            // Asked again here because the identifier may have been accepted earlier, and another
            // item with the same animal may have been saved since.
            if (onOrderAlready())
                return false;
            data::Session &s = *session();
            const quint32 order = record().BROJ;
            qint64 number = record().RB;
            const bool ok = orderparts::numberOnSave(
                *this, number,
                [&s, order](data::Result *error) -> qint64 {
                    // Counts within this order only, so each order numbers its items from 1. With
                    // items 1, 2 and 4 the next is 5; the gap stays.
                    data::Statement st(s, u"SELECT MAX(RB) FROM {PEDO} WHERE BROJ = :broj"_s);
                    st.bind(u"broj"_s, order);
                    if (*error = st.exec(); !*error)
                        return 0;
                    return st.next() ? st.value(0).toLongLong() + 1 : 1;
                },
                [&s, order](qint64 n) {
                    // The number need only be free within the order, hence both conditions. A
                    // failed count lets the number pass.
                    data::Statement st(s, u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj AND RB = :rb"_s);
                    st.bind(u"broj"_s, order);
                    st.bind(u"rb"_s, n);
                    return st.exec() && st.next() && st.value(0).toInt() > 0;
                },
                u"Stavki sa tim rednim brojem već postoji!"_s);
            record().RB = qint16(number);
            refresh();
            return ok;
        }

        // An animal picked through the identifier's lookup is checked and taken as a typed one.
        void onLookupPicked(ui::FormField &field) override
        {
            if (field.fieldIndex() == F::ID)
                animalAccepted();
        }

    private:
        // "Dupli ID broj !" when the order holds the animal already.
        bool onOrderAlready()
        {
            using namespace Qt::StringLiterals;
            // The identifier is compared in its clipped form, the same in which animalAccepted()
            // hands it to the register. A count that cannot be read does not block the entry.
            data::Statement st(*session(), u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj AND ID = :id"_s);
            st.bind(u"broj"_s, record().BROJ);
            st.bind(u"id"_s, core::clipped(record().ID));
            if (!st.exec() || !st.next() || st.value(0).toInt() == 0)
                return false;
            QApplication::beep();
            ui::MessageBox::show(u"Dupli ID broj !"_s, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
            return true;
        }
    };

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
        // Opens, reads by key and closes one table. The key values have to be in the record's
        // buffer before the call, and the rows stay there for the sheet to use.
        const auto read = [&s](const data::TableDef &table, int key) {
            data::TableAccess &a = s.access(table);
            bool found = false;
            if (a.open()) {
                found = bool(a.fetch(key));
                a.close();
            }
            return found;
        };
        // The item supplies only the identifier; everything the sheet shows of the animal is read
        // from the register as it stands now.
        animal.ACS = s.record<PEDO>().ID;
        // Where the program's words give no message, a missing animal does not stop the sheet, and
        // the buffers go on as they are.
        if (!read(Ovce::def(), Ovce::Key::PO_ACS) && !words().goneFromRegister.isEmpty()) {
            ui::MessageBox::show(words().goneFromRegister.arg(core::clipped(s.record<PEDO>().ID)), QString(),
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        // A chain in which each key comes from the row read before: animal to owner, owner to
        // place, place to office. The steps cannot change places, and the office at the end
        // supplies NS_BG for the choice of the sheet.
        owner.SH_VLASNIKA = animal.SH_VLASNIKA;
        read(VLASNICI::def(), VLASNICI::Key::PO_SHVLASNIKA);
        place.SH_MESTA = owner.SH_MESTA;
        read(MESTA::def(), MESTA::Key::PO_SIFRI);
        office.SH_SLUZBE = place.SH_SLUZBE;
        read(Sluzbe::def(), Sluzbe::Key::PO_SHSLUZBE);
        // A call that comes with a frame uses that frame's procedures, any other the program's
        // own.
        ui::ProcedureRegistry &registry = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
        // A dispatcher named by the program takes over the choice completely; without one, the
        // animal's sex and the office's NS_BG decide.
        const QString sheet = words().sheetDispatcher.isEmpty() ? flockpedigree::itemSheet(words(), animal.POL, office.NS_BG)
                                                                : words().sheetDispatcher;
        // The sheet gets the session and the arguments of this call, so it finds the four rows
        // just read in their buffers.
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
        // The letter takes its values from the order's buffer now, when the report is built. The
        // number of animals is the one the items' list keeps in the order, not a count made here.
        FlockPedigreeLetter letter{.count = quint32(head.BROJGRLA), .breed = head.RASA, .day = head.DATUM,
                                   .invoiceName = head.NAZIV_FAK, .invoiceAddress = head.ADRESA_FAK,
                                   .invoiceTaxNumber = head.PIB_FAK, .deliveryName = head.NAZIV_PED,
                                   .deliveryAddress = head.ADRESA_PED};
        auto print = std::make_unique<report::ViewReport>(session, PEDO::def(),
                                                          flockpedigree::requestDefinition(words(), letter));
        // Upper-casing lets the choice match whatever case it was offered in. Anything not
        // recognised falls through to the birth day and then the tattoo, the direction of the
        // first being set by the program's words.
        const QString chosen = order.trimmed().toUpper();
        if (chosen == u"PO REDOSLEDU UNOSA"_s)
            print->view().orderBy({{0, F::RB}});
        else if (chosen == u"PO TETOVIRU"_s)
            print->view().orderBy({{0, F::TETOVIR}});
        else if (chosen == u"PO ID BROJU"_s)
            print->view().orderBy({{0, F::ID}});
        else
            print->view().orderBy({{0, F::DATUMR, words().youngestFirst}, {0, F::TETOVIR}});
        // Confines the report to the items of this order; the request may add its own conditions
        // but starts from this one.
        print->setBaseFilter(data::Condition::compare(0, F::BROJ, data::Condition::Op::Equal, head.BROJ));
        // The buyer is the same for the whole order and is put together once; it is captured by
        // value because the report runs after this function has returned.
        const QString buyer = flockpedigree::namePlace(head.NAZIV_V, head.MESTO_V);
        print->onRecord([buyer](report::ReportEngine &e, const report::Row &row) {
            // The seller is set anew for each row, since the items of one order may come from
            // different owners. It comes from the copy kept in the item, not from the owners'
            // table.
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
        // Chooses the print by the organisation stored in the order, so the lists can call one
        // procedure whatever the order says.
        ui::ProcedureRegistry &registry = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
        return registry.call(flockpedigree::requestProcedure(call.session->record<PEDO_N>().NS_BG), ui::RequestCode::None,
                             call, call.caller, call.handed);
    }

    static ui::ResponseCode printNoviSadRequest(const ui::ProcedureCall &call)
    {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // Closing the dialog without a choice gives no value, and nothing is printed then.
        const std::optional<QString> order = reportui::chooseOrder(flockpedigree::requestOrders(), call.caller);
        if (!order)
            return ui::ResponseCode::Cancelled;
        // Held here until the run below has ended, because the controller and the request handed
        // to it belong to this object.
        const std::unique_ptr<report::ViewReport> print = pedigreeRequest(*call.session, *order);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    }

// ---- the hand-over and the central request ----

    static const FlockHandOverTables &handOverTables()
    {
        // Filled at the first use and kept, once for each program's instantiation. The hand-over
        // itself is not a template: it receives the tables by label in this structure.
        static const FlockHandOverTables tables = [] {
            FlockHandOverTables t;
            t.animals = labelOf(Ovce::def());
            t.births = labelOf(T::Births::def());
            t.production = labelOf(T::Production::def());
            t.planEwes = labelOf(T::PlanEwes::def());
            t.planPeriods = labelOf(T::PlanPeriods::def());
            t.breeds = labelOf(Rase::def());
            t.owners = labelOf(VLASNICI::def());
            t.places = labelOf(MESTA::def());
            t.orders = labelOf(PEDO_N::def());
            t.items = labelOf(PEDO::def());
            t.transferAnimals = labelOf(T::TransferAnimals::def());
            t.transferBirths = labelOf(T::TransferBirths::def());
            t.transferProduction = labelOf(T::TransferProduction::def());
            t.transferPlanEwes = labelOf(T::TransferPlanEwes::def());
            t.transferPlanPeriods = labelOf(T::TransferPlanPeriods::def());
            t.requestHead = labelOf(EIPEDN::def());
            t.requestItems = labelOf(EIPEDS::def());
            t.male = words().male;
            t.offspringMark = QStringLiteral("...");
            return t;
        }();
        return tables;
    }

    // The order in the caller's Orders buffer handed over; the code told, then
    // the sold animals culled on request and counted.
    static ui::ResponseCode handOver(const ui::ProcedureCall &call)
    {
        using namespace Qt::StringLiterals;
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        data::Session &session = *call.session;
        // Taken from the buffer once, as the culling at the end must concern the same order that
        // was handed over, after several windows in between.
        const quint32 order = session.record<PEDO_N>().BROJ;
        FlockHandOverRequest request;
        request.order = order;
        request.organisation = T::registryOrganisation();
        request.registrationNumber = flockpedigree::registrationNumber();
        request.today = ui::AppState::instance().today();
        FlockHandOverOutcome outcome;
        {
            // The block ends the progress window before the first message box appears.
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
            progress.setWindowTitle(u"PRENOS U TOKU ..."_s);
            progress.setProcedureName(call.name);
            progress.setCancellable(false);
            // The callback returns only a bool, so the outcome leaves it through the variable
            // outside.
            progress.run([&](ui::ProcessWindow &) {
                outcome = handOverFlockOrder(session, handOverTables(), request);
                return false;
            });
        }
        // After a failure there is no code to pass on and nothing to cull, so the function ends
        // before either is offered.
        if (!outcome.result) {
            ui::MessageBox::show(u"Transaction Error - "_s + outcome.result.text(), QString(), ui::MessageIcon::Error,
                                 u"&OK"_s, 1, true, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        // The hand-over changes the order's row, so lists showing orders are told before the code
        // appears.
        session.changed({&PEDO_N::def(), data::Change::Changed, {}});
        ui::MessageBox::show(u"Kod za preuzimanje je: "_s + outcome.code + u" Posaljite ga drugoj OOO."_s, QString(),
                             ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
        // The hand-over is finished at this point. Declining the culling, or a failure in it,
        // therefore still ends as Completed.
        if (ui::MessageBox::show(u"Izluči grla sa pedigrea?"_s, u"IZLUČI GRLA"_s, ui::MessageIcon::Exclamation, u"Da|Ne"_s,
                                 2, false, call.caller)
            != 1)
            return ui::ResponseCode::Completed;
        int culled = 0;
        // `culled` comes back with the number of animals for the closing message, which is shown
        // only when this succeeded.
        if (const data::Result r = cullHandedOver(session, handOverTables(), order, words().takenOverCause, &culled); !r) {
            ui::MessageBox::show(QString::number(r.code()) + u"#A "_s + r.text(), QString(), ui::MessageIcon::Error,
                                 u"&OK"_s, 1, true, call.caller);
            return ui::ResponseCode::Completed;
        }
        ui::MessageBox::show(u"Izlučeno je %1 grla."_s.arg(culled), QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                             false, call.caller);
        return ui::ResponseCode::Completed;
    }

    // Shows the animals of a request that was handed over and compares their number with the one
    // in the head. The head must stand in the caller's buffer, which readHandedOverRequest() sees
    // to.
    class PedigreZahtevGOO : public ui::ListWindow
    {
    public:
        using ListWindow::ListWindow;

    protected:
        void declare(ui::ListDeclaration &declaration) override
        {
            using namespace Qt::StringLiterals;
            using F = typename EIPEDS::Field;
            const EIPEDN &head = session()->record<EIPEDN>();
            ui::ListDeclaration d;
            d.title = u"Zahtev za izdavanje pedigrea"_s;
            d.table<EIPEDS>();
            // Number and organisation are needed together: by number alone, a request of another
            // organisation could be mixed in. Both are captured from the head while the list is
            // declared.
            d.value(u"ZAHTEVOOO"_s, [organisation = head.IDOOO] { return organisation; });
            d.value(u"ZAHTEVBROJ"_s, [order = head.BROJ] { return order; });
            d.filter = u"EIPS:IDOOO = ZAHTEVOOO AND EIPS:BROJ = ZAHTEVBROJ"_s;
            d.countRows = true;
            d.column(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
            d.column(u"ID"_s, F::ID, u"@s20"_s);
            d.column(u"KLJUC"_s, F::KLJUC, u"@n-14b"_s);
            d.column(u"DEO"_s, F::DEO, u"@s1"_s);
            d.column(u"HB"_s, F::HB, u"@s15"_s);
            d.column(u"DATUMR"_s, F::DATUMR, u"@d6.b"_s);
            d.column(u"POL"_s, F::POL, u"@s1"_s);
            d.column(u"RASA"_s, F::RASA, u"@s25"_s);
            for (ui::ListColumn &c : d.columns)
                c.editable = false;
            d.order(u"&1) ID"_s, EIPEDS::Key::PO_ID, ui::LocatorKind::Contains).locatorField = F::ID;
            declaration = d;
        }

        int startup() override
        {
            using namespace Qt::StringLiterals;
            // As in the items' list, the base starts first and a level other than 0 is returned
            // before any widget is built.
            if (const int level = ListWindow::startup(); level != 0)
                return level;
            const EIPEDN &head = session()->record<EIPEDN>();
            // The head's values are written into plain labels once; they do not follow later
            // changes of the buffer.
            auto *box = new QWidget;
            auto *grid = new QGridLayout(box);
            grid->setContentsMargins(0, 0, 0, 0);
            const auto text = [](const QString &value) { return value.trimmed(); };
            grid->addWidget(new QLabel(core::Picture::cached(u"@n06b"_s).format(head.BROJ)), 0, 0);
            grid->addWidget(new QLabel(core::Picture::cached(u"@d6.b"_s).format(head.DATUM)), 0, 1);
            grid->addWidget(new QLabel(u"PRODAVAC:"_s), 1, 0);
            grid->addWidget(new QLabel(text(head.BPG_PRODAVCA)), 1, 1);
            grid->addWidget(new QLabel(text(head.NAZIV_P)), 1, 2);
            grid->addWidget(new QLabel(text(head.MESTO_P)), 1, 3);
            grid->addWidget(new QLabel(u"KUPAC:"_s), 2, 0);
            grid->addWidget(new QLabel(text(head.BPG_KUPCA)), 2, 1);
            grid->addWidget(new QLabel(text(head.NAZIV_K)), 2, 2);
            grid->addWidget(new QLabel(text(head.MESTO_K)), 2, 3);
            grid->addWidget(new QLabel(QString::number(head.UKUPNO_GRLA)), 3, 0);
            grid->setColumnStretch(3, 1);
            topArea()->insertWidget(0, box);
            m_count = new QLabel;
            m_count->setObjectName(u"count"_s);
            bottomArea()->addWidget(m_count);
            // This connection may report the same total repeatedly, which checkCount() answers
            // with a single warning per number.
            connect(list(), &ui::RecordListView::totalsChanged, this, [this] { checkCount(); });
            if (words().warnsAtEveryReload)
                connect(list(), &ui::RecordListView::rowsReloaded, this, [this] {
                    // Forgetting the last number makes the same difference warn again at each
                    // reload; without this branch a given number warns once.
                    m_warned = -1;
                    checkCount();
                });
            checkCount();
            return 0;
        }

    private:
        // The rows counted at the list's last refill against the head's count.
        void checkCount()
        {
            using namespace Qt::StringLiterals;
            // A negative total means the rows have not been counted, so nothing can be compared
            // yet.
            const qint64 counted = list()->totalRows();
            if (counted < 0)
                return;
            m_count->setText(u"Ukupno grla: %1"_s.arg(counted));
            // With 12 in the head and 10 rows counted the warning appears; at the next refill with
            // 10 it stays quiet, with 11 it appears again, and with 12 there is nothing to say.
            if (counted == session()->record<EIPEDN>().UKUPNO_GRLA || counted == m_warned)
                return;
            // Remembered before the box opens, so that a total arriving while the box is shown
            // does not open a second one for the same number.
            m_warned = counted;
            ui::MessageBox::show(u"Izvezite ovaj pedigre ponovo, broj izvezenih grla nije isti kao na zahtevu!"_s,
                                 QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
        }

        QLabel *m_count = nullptr;
        // No real count equals -1, because negative totals are turned away beforehand, so the
        // first difference is reported.
        qint64 m_warned = -1;
    };

    // The request head of the order in the Orders buffer, read into the
    // RequestHead buffer by the organisation's registration number; without
    // one (the order was never handed over) a beep and "Ovaj pedigre nije
    // izvezen, nije evidentiran u GOO!", and false.
    static bool readHandedOverRequest(data::Session &session, QWidget *parent)
    {
        // A table that cannot be opened is answered like a request that was not found, so callers
        // have a single case to handle.
        data::TableAccess &heads = session.access<EIPEDN>();
        bool found = false;
        if (heads.open()) {
            EIPEDN &head = session.record<EIPEDN>();
            // Both parts of the key must be set before the read. The order's number comes from the
            // Orders buffer, so this works for the row the user has selected there.
            head.IDOOO = flockpedigree::registrationNumber();
            head.BROJ = session.record<PEDO_N>().BROJ;
            found = bool(heads.fetch(EIPEDN::Key::PO_BROJU));
            heads.close();
        }
        if (!found)
            ui::MessageBox::show(QStringLiteral("Ovaj pedigre nije izvezen, nije evidentiran u GOO!"), QString(),
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, parent);
        return found;
    }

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
        // The owner is held by value inside the declaration, so the filter does not change when
        // the Owners buffer is used for something else while the list is open.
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
            // The test for young animals stands first and so wins over culling; swapping the two
            // would turn a culled young animal grey.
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
        // The windows hand one another their current rows in the session's buffers. A procedure
        // registered with a session of its own would not find the order, item or owner it was
        // called for.
        const auto callers = ui::SessionUse::CallersSession;
        // The list of orders is the entry point and depends on no caller's buffer, so it has its
        // own session, which the procedures opened from it then share.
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

} // namespace common::extracts
