/*
 * Builds the four-tab entry form for one VLASNICI record. declare() ties each control to a column
 * of that table, with a picture such as @s25 for its format, and the constructor only hands the
 * call to FormWindow. Four codes (place, assistant, method, contract type) are looked up in tables
 * of their own, whose descriptions are shown beside them. primeRecord() fills a column of the same
 * record that has no control here.
 */
#include "rudivownerform.h"

#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/METODE.h"
#include "rudiv_dict/tables/Ugovori.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/ui/form/formfield.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using V = VLASNICI::Field;
using ui::codeLookup;

} // namespace

UpdateVLASNICI::UpdateVLASNICI(const ui::ProcedureCall &call) : FormWindow(call) {}

void UpdateVLASNICI::declare()
{
    setTable<VLASNICI>(u"Form VLASNICI"_s);
    addTab(u"&1) General"_s);
    // The one entry marked required; declare() puts no such condition on the others.
    entry(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s).required();
    checkBox(u"NEAKTIVAN"_s, V::NEAKTIVAN);
    entry(u"Prezime i ime"_s, V::IME, u"@s49"_s);
    entry(u"Ime oca"_s, V::IMEOCA, u"@s20"_s);
    entry(u"JMBG"_s, V::JMBG, u"@s13"_s).digitsOnly();
    entry(u"Broj LK"_s, V::LK, u"@s10"_s);
    entry(u"MUP:"_s, V::SUP, u"@s25"_s);
    // The owner's record holds the code; the name shown comes from the MESTA row found through
    // PO_SIFRI, with BrowseMesta named as the list to choose from.
    entry(u"Šifra mesta"_s, V::SH_MESTA, u"@s5"_s)
        .lookup(codeLookup<MESTA>(MESTA::Field::SH_MESTA, MESTA::Key::PO_SIFRI, u"BrowseMesta"_s))
        .show(ui::fieldOf<MESTA>(MESTA::Field::NAZIV), u"@s25"_s);
    entry(u"Adresa"_s, V::ADRESA, u"@s25"_s);
    entry(u"BPG"_s, V::BPG, u"@N012"_s);
    entry(u"PIB"_s, V::PIB, u"@s13"_s);
    entry(u"Matični broj"_s, V::MATBROJ, u"@s10"_s);
    entry(u"Direkor"_s, V::DIREKTOR, u"@s30"_s);
    entry(u"Banka"_s, V::BANKA, u"@s25"_s);
    entry(u"Račun"_s, V::RACUN, u"@s20"_s);
    entry(u"Telefon 1"_s, V::TELEFON1, u"@s10"_s);
    entry(u"Telefon 2"_s, V::TELEFON2, u"@s10"_s);
    // Shown for information: the date cannot be typed on this form.
    date(u"Poslednja kontrola:"_s, V::POSLEDNJAKONTROLA, u"@d5b"_s).readOnly();
    entry(u"eMail"_s, V::EMAIL, u"@s50"_s);

    addTab(u"2) HID"_s);
    // Number and address columns in pairs, listed by hand because the first pair has no digit in
    // its names. With i = 1 the loop makes "HID2:" on HID2 and "Adresa HID2:" on HIDADRESA2.
    const int holdings[3][2] = {{V::HID, V::HIDADRESA}, {V::HID2, V::HIDADRESA2}, {V::HID3, V::HIDADRESA3}};
    for (int i = 0; i < 3; ++i) {
        entry(u"HID%1:"_s.arg(i + 1), holdings[i][0], u"@s12"_s);
        entry(u"Adresa HID%1:"_s.arg(i + 1), holdings[i][1], u"@s50"_s);
    }

    addTab(u"3) Ostali podaci"_s);
    entry(u"Asistent:"_s, V::SHASIST, u"@n03"_s)
        .lookup(codeLookup<Asist>(Asist::Field::SHASIST, Asist::Key::Po_ShAsist, u"BrowseAsist"_s))
        .show(ui::fieldOf<Asist>(Asist::Field::NAZIV), u"@s30"_s);
    // A method of 0 is taken without a lookup.
    entry(u"Šifra metode:"_s, V::SHMETODE, u"@n02"_s)
        .lookup(ui::fieldOf<METODE>(METODE::Field::SHMETODE), METODE::Key::Po_metodu, u"BrowseMetode"_s)
        .show(ui::fieldOf<METODE>(METODE::Field::OPISMETODE), u"@s30"_s);
    entry(u"Konjički klub:"_s, V::KKLUB, u"@s50"_s);
    entry(u"Udruženje:"_s, V::UDRUZENJE, u"@s50"_s);
    entry(u"Nosilac:"_s, V::NOSILAC, u"@s30"_s);
    entry(u"Prethodna OOO:"_s, V::PRETHODNA_OOO, u"@s50"_s);
    entry(u"Način držanja:"_s, V::NACINDRZANJA, u"@s60"_s);
    // Caption and column differ in name: this text is stored in SISTEMMUZE.
    entry(u"Upotreba grla:"_s, V::SISTEMMUZE, u"@s60"_s);

    addTab(u"4) Ugovor"_s);
    entry(u"Vrsta ugovora:"_s, V::SH_UGOVORA, u"@s5"_s)
        .lookup(codeLookup<Ugovori>(Ugovori::Field::SH_UGOVORA, Ugovori::Key::Po_ShUgovora, u"BrowseUgovori"_s))
        .show(ui::fieldOf<Ugovori>(Ugovori::Field::NAZIVUGOVORA), u"@s30"_s);
    entry(u"Broj ugovora:"_s, V::BROJUGOVORA, u"@s8"_s);
    date(u"Datum ugovora:"_s, V::DATUMUGOVORA, u"@d5b"_s);
    date(u"Datum raskida ugovora:"_s, V::DATUMRASKIDA, u"@d5b"_s);
    entry(u"Razlog raskida ugovora:"_s, V::RAZLOGRASKIDA, u"@s50"_s);
}

void UpdateVLASNICI::primeRecord()
{
    // No tab has an entry for OVCEKOZE, so the user neither sees this value nor changes it here.
    record<VLASNICI>().OVCEKOZE = 1;
}

} // namespace rudiv
