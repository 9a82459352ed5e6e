// An order's items (StavkePedigreaO), their count kept in the order, and an
// item's form (UpdatePEDO).

#include "flockpedigreeparts.h"
#include "flockfailure.h"

#include "common/extracts/extractprofile.h"
#include "common/extracts/pedigreeorderwindows.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace flock::extracts::flockpedigree {

using namespace Qt::StringLiterals;

namespace {

// The list of the current order's items, the order being the row in the session's orders buffer.
// It keeps the order's stored count in step with the rows it shows, and has two batch actions that
// stay hidden until their shortcut is pressed.
class ItemList : public ui::ListWindow
{
public:
    ItemList(const ui::ProcedureCall &call, const FlockPedigreeTables &t) : ListWindow(call), m_t(t) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const data::TableDef &items = *m_t.items;
        const data::TableDef &owners = *m_t.owners;
        const auto f = [&items](const char *name) { return items.fieldIndex(name); };
        ui::ListDeclaration d;
        d.title = u"ZAHTEV ZA PEDIGRE"_s;
        // One word governs both settings: where headers sort the list, the chosen order is stored
        // as well.
        d.headerSorting = d.storeSortOrder = m_t.words->headerSorting;
        d.primary = &items;
        d.form = u"UpdatePEDO"_s;
        // A left outer join keeps an item in the list when its owner is missing from the owners'
        // table; only the owner's name is then blank.
        const int owner =
            d.join(owners, data::View::Join::LeftOuter, {{f("SH_VLA"), owners.fieldIndex("SH_VLASNIKA")}});
        // The order's number is taken once, here, and captured by value, so the filter stays on
        // this order even if the orders buffer later holds another row.
        d.value(u"NALOG"_s, [order = qint32(number())] { return order; });
        d.filter = u"PO:BROJ = NALOG"_s;
        d.countRows = true;
        d.order(u"&1) Red.br."_s, items.keyIndex("PO_BROJU"), ui::LocatorKind::Incremental).locatorField = f("RB");
        const FlockPedigreeWords &w = *m_t.words;
        d.column(u"Red.br."_s, f("RB"), w.itemNumberPicture);
        d.column(u"TETOVIR"_s, f("TETOVIR"), u"@s15"_s);
        d.column(u"ACS"_s, f("ID"), u"@s20"_s);
        d.column(u"HB"_s, f("HB"), u"@s15"_s);
        if (w.pregnancyBeforeDate)
            d.column(u"BREM."_s, f("BREMENITOST"), u"@s2"_s);
        d.column(u"DATUM"_s, f("DATUMR"), w.itemDatePicture);
        d.column(u"POL"_s, f("POL"), u"@s1"_s);
        if (!w.pregnancyBeforeDate)
            d.column(u"BREM."_s, f("BREMENITOST"), u"@s2"_s);
        d.column(u"VLASNIK"_s, f("SH_VLA"), u"@s4"_s);
        d.column(u"NAZIV VLASNIKA"_s, owners.fieldIndex("IME"), u"@s25"_s, owner);
        // Goes over the columns declared so far, so it has to stay after the last of them; a
        // column added below it would keep its default.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPEDO"_s});
        d.action({.name = u"sheet"_s, .text = u"&MATIČNI LIST"_s, .procedure = u"IspisMListaStavke"_s,
                  .withCurrentRow = true});
        d.action({.name = u"sheets"_s, .text = u"MATIČNI &LISTOVI"_s, .procedure = u"IzborOvce2PDF"_s});
        ui::ListAction clear{.name = u"clear"_s, .text = u"OBRIŠI SVE"_s, .inMenu = false};
        // Visibility is asked for through the flag each time, so a change of m_clearShown shows
        // only after updateButtons().
        clear.visible = [this] { return m_clearShown; };
        clear.run = [this](ui::ListWindow &, const data::FilterExpression &) { clearItems(); };
        d.action(std::move(clear));
        ui::ListAction pregnant{.name = u"pregnant"_s, .text = u"BREMENITOST"_s, .needsRows = false, .inMenu = false,
                                .tooltip = w.pregnancyTip};
        pregnant.visible = [this] { return m_pregnantShown; };
        pregnant.run = [this](ui::ListWindow &, const data::FilterExpression &) { markPregnant(); };
        d.action(std::move(pregnant));
        declaration = d;
    }

    // The base window is started first, and a level other than 0 is passed on before any of this
    // list's own widgets are made.
    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const Record order(*session(), *m_t.orders);
        auto *head = new QLabel(core::Picture::cached(u"@n06"_s).format(order.whole("BROJ")) + u"   "_s
                                + order.text("NAZIV_PED").trimmed() + u"   "_s
                                + core::Picture::cached(u"@d6.b"_s).format(order.whole("DATUM")));
        head->setObjectName(u"head"_s);
        topArea()->insertWidget(0, head);
        // Has to exist before the signals are connected and keepCount() is called, because
        // keepCount() writes to the label without checking it.
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { keepCount(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { keepCount(); });
        // The first count is taken directly, for rows already loaded before the signals were
        // connected.
        keepCount();
        // Pairs each shortcut with the flag it turns on: Ctrl+D shows the deletion of all items,
        // Ctrl+B the marking of pregnancy.
        const struct
        {
            Qt::Key key;
            bool *shown;
        } keys[] = {{Qt::Key_D, &m_clearShown}, {Qt::Key_B, &m_pregnantShown}};
        for (const auto &k : keys) {
            auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | k.key), widget());
            shortcut->setContext(Qt::WindowShortcut);
            // Copies the pointer to the member flag. Capturing k or the array by reference would
            // leave the shortcut with a local that is gone once startup returns.
            connect(shortcut, &QShortcut::activated, this, [this, shown = k.shown] {
                *shown = true;
                updateButtons();
            });
        }
        return 0;
    }

private:
    qint64 number() const { return Record(*session(), *m_t.orders).whole("BROJ"); }

    // The items counted at the last refill, written into the order whenever they change.
    void keepCount()
    {
        // An empty list counts as 0 without asking for the total. A negative total is no count,
        // and then both the label and the order keep what they had.
        const qint64 counted = list()->isEmpty() ? 0 : list()->totalRows();
        if (counted < 0)
            return;
        m_count->setText(QString::number(counted));
        const Record o(*session(), *m_t.orders);
        // Stops the write when nothing changed. With 12 stored and 12 counted, a reload only
        // refreshes the label; after one deletion 11 differs from 12 and the order is updated.
        if (o.whole("BROJGRLA") == counted)
            return;
        if (const data::Result r = data::exec(*session(), u"UPDATE {PEDO_N} SET BROJGRLA = :n WHERE BROJ = :broj"_s,
                                              {{u"n"_s, counted}, {u"broj"_s, number()}});
            !r) {
            tellFlockFailure(u"Broj grla nije upisan u nalog za pedigre, nalog zadržava raniji broj. Zatvorite stavke i "
                             u"otvorite ih ponovo da se broj upiše."_s,
                             r, window());
            return;
        }
        // The statement changed the table, not the buffer. Without this line the comparison above
        // would go on seeing the old number and write again at every reload.
        o.set("BROJGRLA", counted);
        session()->changed({m_t.orders, data::Change::Changed, {}});
    }

    // One statement over the order's items after the question; a failure is told.
    // With the words' `outcome` (%1 the rows changed) the user is told what it did.
    void batch(const QString &question, const QString &caption, ui::MessageIcon icon, const QString &sql,
               const QString &outcome, QVariantMap values = {})
    {
        // Both batch statements name the order as :broj, so the value is added here and the
        // callers pass only what is particular to theirs.
        values.insert(u"broj"_s, number());
        // 1 is the first button, "Da"; any other answer skips the statement and goes straight to
        // hiding the actions.
        if (ui::MessageBox::show(question, caption, icon, u"Da|Ne"_s, 2, false, window()) == 1) {
            int changed = 0;
            if (const data::Result r = data::exec(*session(), sql, values, &changed); !r)
                tellFlockFailure(u"Stavke naloga nisu promenjene. Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s, r,
                                 window());
            else if (!outcome.isEmpty())
                ui::MessageBox::show(outcome.arg(changed), QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false,
                                     window());
            // Sent after a failure too, so whatever the statement did or did not do, the list is
            // told to follow the table.
            session()->changed({m_t.items, data::Change::Changed, {}});
        }
        // Both actions are hidden again whatever the answer was, so each further use needs its
        // shortcut once more. The focus then goes to the rows, as the button just used is no
        // longer there.
        m_clearShown = m_pregnantShown = false;
        updateButtons();
        list()->table()->setFocus();
    }
    // Deletes the items alone; the order's stored count is not touched here but follows through
    // keepCount() when the list reloads.
    void clearItems()
    {
        batch(u"Brisanje svih stavki?"_s, u"BRISANJE STAVKI"_s, m_t.words->askIcon,
              u"DELETE FROM {PEDO} WHERE BROJ = :broj"_s, m_t.words->itemsDeleted);
    }
    // An item without a sex is marked as well: COALESCE turns NULL into an empty text that differs
    // from the male word, whereas NULL compared directly would leave the row out. This matches the
    // filling from the register, where whatever is not male can be "DA".
    void markPregnant()
    {
        batch(u"Upisati bremenitost za sva grla?"_s, u"UPISIVANJE BREMENITOSTI"_s, ui::MessageIcon::Exclamation,
              u"UPDATE {PEDO} SET BREMENITOST = 'DA' WHERE BROJ = :broj AND COALESCE(POL, '') <> :male"_s,
              m_t.words->pregnancyMarked, {{u"male"_s, m_t.words->male}});
    }

    // Held by reference, so the table set and the words it points to must outlive the window.
    const FlockPedigreeTables &m_t;
    QLabel *m_count = nullptr;
    // Both start false, are turned on by the shortcuts and are turned off at the end of batch().
    bool m_clearShown = false;
    bool m_pregnantShown = false;
};

// The form of one item. Only a new item is filled from the register, started by its identifier or
// its tattoo; a saved one can be edited without its other fields being overwritten. The handlers
// share the session's item, order and animal buffers, so the order's row must be current while the
// form is open.
class ItemForm : public ui::FormWindow
{
public:
    ItemForm(const ui::ProcedureCall &call, const FlockPedigreeTables &t) : FormWindow(call), m_t(t) {}

protected:
    // Item and order are looked at through short-lived views of the session's buffers; a change
    // made through one view is seen by the next.
    Record item() const { return Record(*session(), *m_t.items); }
    Record order() const { return Record(*session(), *m_t.orders); }
    int f(const char *name) const { return m_t.items->fieldIndex(name); }

    void declare() override
    {
        const data::TableDef &owners = *m_t.owners;
        const data::TableDef &animals = *m_t.animals;
        const ui::FieldRef ownerName{&owners, owners.fieldIndex("IME")};
        setTable(*m_t.items, u"Form PEDO"_s);
        addTab(u"&1) General"_s);
        const FlockPedigreeWords &w = *m_t.words;
        entry(u"Red.br."_s, f("RB"), w.itemNumberPicture);
        ui::FieldLookup owner;
        owner.code = {&owners, owners.fieldIndex("SH_VLASNIKA")};
        owner.key = owners.keyIndex("PO_SHVLASNIKA");
        owner.picker = u"BrowseVLASNICI"_s;
        entry(u"Vlasnik:"_s, f("SH_VLA"), u"@s4"_s).lookup(owner).show(ownerName, u"@s25"_s);
        // The animal by its identifier, with its picker.
        const auto identifier = [&] {
            // Besides the identifier, the lookup copies the animal's tattoo into the item, which
            // keeps the two fields on the same animal.
            ui::FieldLookup animal;
            animal.code = {&animals, animals.fieldIndex("ACS")};
            animal.key = animals.keyIndex("PO_ACS");
            animal.picker = u"IzaberiOvcuVID"_s;
            animal.alsoCopy = {{animals.fieldIndex("TETOVIR"), f("TETOVIR")}};
            entry(u"ID:"_s, f("ID"), u"@s20"_s).lookup(animal).onAccepted([this](ui::FormField &) {
                return animalAccepted();
            });
        };
        const auto tattoo = [&] {
            entry(u"TETOVIR"_s, f("TETOVIR"), u"@s15"_s).onAccepted([this](ui::FormField &) { return tattooAccepted(); });
        };
        if (w.itemIdFirst) {
            identifier();
            entry(u"HB:"_s, f("HB"), u"@s15"_s);
            tattoo();
        } else {
            tattoo();
            entry(u"HB:"_s, f("HB"), u"@s15"_s);
            identifier();
        }
        date(u"DATUM:"_s, f("DATUMR"), w.itemFormDatePicture);
        entry(u"POL:"_s, f("POL"), u"@s1"_s);
        entry(u"RASA:"_s, f("RASA"), u"@s25"_s);
        entry(u"Broj registra:"_s, f("REGBR"), u"@s20"_s);
        entry(u"Kategorija:"_s, f("KATEGORIJA"), u"@s20"_s);
        entry(u"Red.br. na smotri:"_s, f("RBSMOTRA"), w.showNumberPicture);
        entry(u"Godina smotre:"_s, f("GODSMOTRA"), u"@n04b"_s);
        // The stored values are the texts "DA" and "NE", the same that the filling and the list's
        // batch write.
        optionGroup(u"Bremenitost"_s, f("BREMENITOST"), {{u"DA"_s, u"DA"_s}, {u"NE"_s, u"NE"_s}});
        addTab(u"&2) Poreklo"_s);
        addControl(new QLabel(u"OTAC"_s));
        entry(u"TETOVIR:"_s, f("TETOVIR_O"), u"@s15"_s);
        entry(u"HB:"_s, f("HB_O"), u"@s15"_s);
        entry(u"ID:"_s, f("ID_O"), u"@s20"_s);
        addControl(new QLabel(u"MAJKA"_s));
        entry(u"TETOVIR:"_s, f("TETOVIR_M"), u"@s15"_s);
        entry(u"HB:"_s, f("HB_M"), u"@s15"_s);
        entry(u"ID:"_s, f("ID_M"), u"@s20"_s);
        addTab(u"&3) Adrese"_s);
        addControl(new QLabel(u"ODGAJIVAČ/VLASNIK"_s));
        entry(u"Naziv:"_s, f("NAZIV_O"), u"@s30"_s);
        entry(u"Adresa"_s, f("ADRESA_O"), u"@s30"_s);
        entry(u"Mesto"_s, f("MESTO_O"), u"@s30"_s);
        addControl(new QLabel(u"VLASNIK"_s));
        // Shown from the owners' table by the item's owner and not open to typing, while the
        // address and place below it are the item's own copies and can be edited.
        display(u"Naziv:"_s, ownerName, u"@s25"_s);
        entry(u"Adresa:"_s, f("ADRESA_V"), u"@s30"_s);
        entry(u"Mesto:"_s, f("MESTO_V"), u"@s30"_s);
        entry(u"OOO:"_s, f("NAZIV_OOO"), u"@s50"_s);
        entry(u"ROO:"_s, f("NAZIV_ROO"), u"@s30"_s);
        date(u"Datum prodaje:"_s, f("DATUM_PROD"), w.itemFormDatePicture);
    }

    // The starting values of a new item. The number is not set here: validate() gives one at
    // saving when it is 0.
    void primeRecord() override
    {
        const Record o = order(), r = item();
        r.set("BROJ", o.value("BROJ"));
        r.text("BREMENITOST") = u"NE"_s;
        r.set("DATUM_PROD", o.value("DATUM_PRODAJE"));
    }

    // The item's animal: one of the item's owner's animals (another's opens
    // the owner's picker); a new item's is refused when the order has it
    // already, else the item is filled from the register.
    bool animalAccepted()
    {
        const Record r = item();
        // The owner's check comes first and for saved items too; the steps after it are for new
        // ones only.
        if (!ownersAnimal())
            return false;
        // While the form accepts all its fields at once, filling again would overwrite what the
        // user has changed by hand since the animal was chosen.
        if (formRequest() != ui::RequestCode::Insert || isAcceptingAll() || core::clipped(r.text("ID")).isEmpty())
            return true;
        if (onOrderAlready())
            return false;
        fillFromRegister();
        return true;
    }

    // A new item's tattoo, typed before any identifier, names the first of the
    // item's owner's animals under it where the words say so; the item is filled
    // from that animal as from its identifier. None found changes nothing.
    bool tattooAccepted()
    {
        const Record r = item();
        // Once an identifier is there, it names the animal, and a tattoo typed afterwards is just
        // text in its field.
        if (!m_t.words->tattooFills || formRequest() != ui::RequestCode::Insert || isAcceptingAll()
            || !core::clipped(r.text("ID")).isEmpty())
            return true;
        const QString owner = core::clipped(r.text("SH_VLA"));
        const QString tattoo = core::clipped(r.text("TETOVIR"));
        // A tattoo is looked for only among one owner's animals, so without an owner it is kept as
        // typed.
        if (owner.isEmpty() || tattoo.isEmpty())
            return true;
        // Several animals of the owner may carry the same tattoo; the order by ACS makes the
        // choice repeatable, the first identifier being taken.
        data::Statement st(*session(), u"SELECT ACS FROM {"_s + common::extracts::labelOf(*m_t.animals)
                                           + u"} WHERE SH_VLASNIKA = :o AND TETOVIR = :t ORDER BY ACS"_s);
        st.bind(u"o"_s, owner);
        st.bind(u"t"_s, tattoo);
        if (!st.exec() || !st.next())
            return true;
        // Written into the record before the check because onOrderAlready() reads the identifier
        // from there. It is emptied again on a duplicate, otherwise the next tattoo typed would
        // find an identifier in place and fill nothing.
        r.text("ID") = core::clipped(st.value(0).toString());
        if (onOrderAlready()) {
            r.text("ID").clear();
            refresh();
            return false;
        }
        fillFromRegister();
        return true;
    }

    // The new item from the animal its identifier names, keeping its order and number.
    void fillFromRegister()
    {
        const Record r = item();
        const Record o = order();
        // The members not set below keep their defaults. With pregnant left false the item comes
        // out as "NE", even if "DA" was chosen before the animal was.
        FlockPedigreeFill fill;
        fill.sold = qint32(o.whole("DATUM_PRODAJE"));
        // The names cross over here: the order's _V fields hold the buyer, and the filling puts
        // them into the item's _O fields.
        fill.buyerName = o.text("NAZIV_V");
        fill.buyerAddress = o.text("ADRESA_V");
        fill.buyerPlace = o.text("MESTO_V");
        fill.organisationName = common::extracts::orderparts::organisationSetting(u"NAZIVFIRME"_s);
        const QVariant number = r.value("RB");
        // The last argument marks an item entered by hand: a parent's missing identifier is not
        // looked for by tattoo, and the registry keys come out as 0.
        if (fillItemFromRegister(*session(), m_t, core::clipped(r.text("ID")), fill, false)) {
            r.set("BROJ", o.value("BROJ"));
            r.set("RB", number);
        }
        refresh();
    }

    // The next number for 0; a taken number or an animal the order has stops the save.
    bool validate() override
    {
        // A saved item is passed without checks, since both would find the item's own row and
        // refuse it.
        if (formRequest() != ui::RequestCode::Insert)
            return true;
        // Asked again at saving, because animalAccepted() and tattooAccepted() leave the duplicate
        // check out while all fields are being accepted.
        if (onOrderAlready())
            return false;
        data::Session &s = *session();
        const Record r = item();
        const qint64 order = r.whole("BROJ");
        qint64 number = r.whole("RB");
        // The first function gives the next free number, the second tells whether a number is
        // taken. The number is read back from the variable afterwards, so a number assigned during
        // the call reaches the record.
        const bool ok = common::extracts::orderparts::numberOnSave(
            *this, number,
            [&s, order](data::Result *error) -> qint64 {
                data::Statement st(s, u"SELECT MAX(RB) FROM {PEDO} WHERE BROJ = :broj"_s);
                st.bind(u"broj"_s, order);
                if (*error = st.exec(); !*error)
                    return 0;
                // One past the highest number, so gaps are not filled: with items 1, 2 and 5 the
                // next is 6. An order without items has no maximum, which reads as 0 and gives 1.
                return st.next() ? st.value(0).toLongLong() + 1 : 1;
            },
            [&s, order](qint64 n) {
                data::Statement st(s, u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj AND RB = :rb"_s);
                st.bind(u"broj"_s, order);
                st.bind(u"rb"_s, n);
                return st.exec() && st.next() && st.value(0).toInt() > 0;
            },
            u"Stavki sa tim rednim brojem već postoji!"_s);
        r.set("RB", int(qint16(number)));
        refresh();
        return ok;
    }

    // An animal picked through the identifier's lookup is checked and taken as a typed one.
    void onLookupPicked(ui::FormField &field) override
    {
        // Other fields with a picker, such as the owner, need nothing after the choice.
        if (field.fieldIndex() == f("ID"))
            animalAccepted();
    }

private:
    // The identifier found is the item's owner's animal, or the owner's
    // animal chosen in the picker in its place; a cancelled choice empties
    // the tattoo and keeps the cursor in the identifier. An item without an
    // owner takes the animal found by its identifier.
    bool ownersAnimal()
    {
        // Relies on the lookup having left the found animal in the animals' buffer: the row is
        // compared there and not fetched again.
        const Record r = item();
        const QString owner = core::clipped(r.text("SH_VLA"));
        const QString id = core::clipped(r.text("ID"));
        if (owner.isEmpty() || id.isEmpty())
            return true;
        const Record animal(*session(), *m_t.animals);
        // Both the identifier and the owner must match, without regard to letter case. The
        // identifier is compared too because the buffer may hold another animal than the one
        // typed.
        if (core::clipped(animal.text("ACS")).compare(id, Qt::CaseInsensitive) == 0
            && core::clipped(animal.text("SH_VLASNIKA")).compare(owner, Qt::CaseInsensitive) == 0)
            return true;
        // The picker gets its owner and its starting animal through these two buffers, so they are
        // set before the call.
        Record(*session(), *m_t.owners).text("SH_VLASNIKA") = owner;
        animal.text("ACS") = id;
        ui::FormField *tattoo = field(f("TETOVIR"));
        if (callProcedure(u"IzaberiOvcuVID"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed) {
            r.text("TETOVIR").clear();
            if (tattoo)
                tattoo->setEditValue(QString());
            return false;
        }
        // After a completed choice the animals' buffer holds the picked row. Its identifier and
        // tattoo go into the record and, where the form has the field, into the shown value as
        // well.
        for (const auto &[name, from] : {std::pair{"ID", "ACS"}, std::pair{"TETOVIR", "TETOVIR"}}) {
            const QString value = core::clipped(animal.text(from));
            r.text(name) = value;
            if (ui::FormField *shown = field(f(name))) {
                shown->setEditValue(value);
                shown->commit();
            }
        }
        return true;
    }

    // "Dupli ID broj !" when the order holds the animal already.
    bool onOrderAlready()
    {
        // Counts saved rows only, so a new item does not find itself; that is why the callers ask
        // it just for an insert.
        const Record r = item();
        data::Statement st(*session(), u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj AND ID = :id"_s);
        st.bind(u"broj"_s, r.value("BROJ"));
        st.bind(u"id"_s, core::clipped(r.text("ID")));
        if (!st.exec() || !st.next() || st.value(0).toInt() == 0)
            return false;
        QApplication::beep();
        ui::MessageBox::show(u"Dupli ID broj !"_s, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
        return true;
    }

    const FlockPedigreeTables &m_t;
};

} // namespace

// Opens the items of the order that is in the session's orders buffer, so the caller has to have
// that row read first.
ui::ResponseCode itemList(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    return (new ItemList(call, t))->execute();
}

// The form is told by the call whether it adds or changes an item; it needs the order's row in its
// buffer as well, for the number, the sale day and the buyer.
ui::ResponseCode itemForm(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    return (new ItemForm(call, t))->execute();
}

} // namespace flock::extracts::flockpedigree
