/*
 * Edits one PEDO item of the order standing in the PEDO_N buffer. A new record starts with the
 * order's number and sale date; accepting or picking an identifier then checks it against the
 * order and fills the rest from the register. Saving a new item repeats the duplicate check and
 * settles its number within the order. Changing an existing item passes through without these
 * steps, so its stored copy of the sheep's data stays as the user leaves it.
 */
#include "itemform.h"

#include "orderitems.h"

#include "common/extracts/pedigreeorderwindows.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PEDO_N.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using common::extracts::orderparts::organisationSetting;

class UpdatePEDO : public ui::FormOf<PEDO>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form PEDO"_s);
        addTab(u"&1) General"_s);
        entry(u"Red.br."_s, F::RB, u"@n4"_s);
        entry(u"Vlasnik:"_s, F::SH_VLA, u"@s4"_s)
            .lookup(ui::codeLookup<VLASNICI>(VLASNICI::Field::SH_VLASNIKA, VLASNICI::Key::PO_SHVLASNIKA, u"BrowseVLASNICI"_s))
            .show(ui::fieldOf<VLASNICI>(VLASNICI::F::IME), u"@s25"_s);
        entry(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
        entry(u"HB:"_s, F::HB, u"@s15"_s);
        ui::FieldLookup sheep = ui::codeLookup<Ovce>(Ovce::Field::ACS, Ovce::Key::PO_ACS, u"IzaberiOvcuVID"_s);
        // The picked sheep's TETOVIR is copied along with its ACS, so the two fields on the form
        // belong to the same animal.
        sheep.alsoCopy = {{Ovce::Field::TETOVIR, PEDO::Field::TETOVIR}};
        entry(u"ID:"_s, F::ID, u"@s20"_s).lookup(sheep).onAccepted([this](ui::FormField &) { return sheepAccepted(); });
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
        display(u"Naziv:"_s, ui::fieldOf<VLASNICI>(VLASNICI::F::IME), u"@s25"_s);
        entry(u"Adresa:"_s, F::ADRESA_V, u"@s30"_s);
        entry(u"Mesto:"_s, F::MESTO_V, u"@s30"_s);
        entry(u"OOO:"_s, F::NAZIV_OOO, u"@s50"_s);
        entry(u"ROO:"_s, F::NAZIV_ROO, u"@s30"_s);
        date(u"Datum prodaje:"_s, F::DATUM_PROD, u"@d6.b"_s);
    }

    void primeRecord() override
    {
        const PEDO_N &order = record<PEDO_N>();
        PEDO &r = record();
        // The order number has to be in the record from the start, because the duplicate check and
        // the numbering both search by it.
        r.BROJ = order.BROJ;
        r.BREMENITOST = u"NE"_s;
        r.DATUM_PROD = order.DATUM_PRODAJE;
    }

    // A new item's sheep: refused when the order has it already, else the
    // item filled from the register.
    bool sheepAccepted()
    {
        // An empty identifier is let through, as there is nothing to look up. While the form
        // accepts all its fields together the step is skipped too, and validate() makes the
        // duplicate check instead.
        if (formRequest() != ui::RequestCode::Insert || isAcceptingAll() || core::clipped(record().ID).isEmpty())
            return true;
        if (onOrderAlready())
            return false;
        const PEDO_N &order = record<PEDO_N>();
        // The sale date and buyer come from the order and the organisation's name from the
        // settings, as the sheep's register row belongs to the seller's side.
        OrderFill fill;
        fill.sold = order.DATUM_PRODAJE;
        fill.buyerName = order.NAZIV_V;
        fill.buyerAddress = order.ADRESA_V;
        fill.buyerPlace = order.MESTO_V;
        fill.organisationName = organisationSetting(u"NAZIVFIRME"_s);
        // The number the user may already have typed is held across the fill and put back with the
        // order's number, whatever the fill writes into the record. RB 7 before the fill is still
        // 7 after it.
        const qint16 number = record().RB;
        if (fillItemFromRegister(*session(), core::clipped(record().ID), fill, false)) {
            record().BROJ = order.BROJ;
            record().RB = number;
        }
        refresh();
        return true;
    }

    // The next number for 0; a taken number or a sheep the order has stops the save.
    bool validate() override
    {
        if (formRequest() != ui::RequestCode::Insert)
            return true;
        // Checked again here because the identifier can reach the save without having passed
        // sheepAccepted().
        if (onOrderAlready())
            return false;
        data::Session &s = *session();
        const quint32 order = record().BROJ;
        qint64 number = record().RB;
        // The two lambdas give the shared helper its queries: the first finds the next free
        // number, the second tells whether a number is taken. Both are limited to this order, so
        // different orders may use the same numbers.
        const bool ok = common::extracts::orderparts::numberOnSave(
            *this, number,
            [&s, order](data::Result *error) -> qint64 {
                data::Statement st(s, u"SELECT MAX(RB) FROM {PEDO} WHERE BROJ = :broj"_s);
                st.bind(u"broj"_s, order);
                if (*error = st.exec(); !*error)
                    return 0;
                // MAX(RB) over an order without items is null and reads as 0, so the first item
                // gets 1. With items 1, 2 and 5 the next is 6: gaps are not filled.
                return st.next() ? st.value(0).toLongLong() + 1 : 1;
            },
            [&s, order](qint64 n) {
                data::Statement st(s, u"SELECT COUNT(*) FROM {PEDO} WHERE BROJ = :broj AND RB = :rb"_s);
                st.bind(u"broj"_s, order);
                st.bind(u"rb"_s, n);
                return st.exec() && st.next() && st.value(0).toInt() > 0;
            },
            u"Stavki sa tim rednim brojem već postoji!"_s);
        // The helper works on a 64-bit number that it may change, so the result is written back in
        // the field's 16-bit type and shown even when the save is stopped.
        record().RB = qint16(number);
        refresh();
        return ok;
    }

    // A sheep picked through the identifier's lookup is checked and taken as a typed one.
    void onLookupPicked(ui::FormField &field) override
    {
        // Picks in other lookups, such as the owner's, must not start the register fill. The
        // result is not needed here, since a duplicate has been announced already and validate()
        // will stop its save.
        if (field.fieldIndex() == F::ID)
            sheepAccepted();
    }

private:
    // "Dupli ID broj !" when the order holds the sheep already.
    bool onOrderAlready()
    {
        // Counts stored rows only, so the item being entered does not find itself. It is asked for
        // new items alone; an existing one would match its own row.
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

} // namespace

void registerItemFormProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<UpdatePEDO>(u"UpdatePEDO"_s));
}

} // namespace ovce
