#include "govedaownerform.h"

#include "govedaowners.h"

#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/METODE.h"
#include "goveda_dict/tables/NACINDRZ.h"
#include "goveda_dict/tables/Ugovori.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/ui/form/formfield.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using V = VLASNICI::Field;
using ui::codeLookup;

} // namespace

UpdateVLASNICI::UpdateVLASNICI(const ui::ProcedureCall &call, bool full)
    : OwnerForm(call, full, {&ownerProfile, ui::MessageIcon::Question, common::cattle::DocumentsUnder::WorkingFolder})
{
}

void UpdateVLASNICI::declare()
{
    setTable<VLASNICI>(u"Form VLASNICI"_s);
    addTab(u"&1) General"_s);
    entry(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s).required();
    if (!isFull()) {
        entry(u"ID Kvirn"_s, V::SHKVIRN, u"@n_6"_s);
        entry(u"Sh Kvirn"_s, V::IDPO_G, u"@n_6"_s);
    }
    checkBox(u"NEAKTIVAN"_s, V::NEAKTIVAN);
    entry(u"Prezime i ime"_s, V::IME, u"@s25"_s);
    entry(u"Ime oca"_s, V::IMEOCA, u"@s20"_s);
    entry(u"JMBG"_s, V::JMBG, isFull() ? u"@s13"_s : u"@P#############P"_s).digitsOnly();
    entry(u"Dokument LK"_s, V::JMBGFILE, u"@s64"_s);
    documentButton(V::JMBGFILE, u"lk"_s);
    entry(u"Broj LK"_s, V::LK, u"@s10"_s);
    entry(u"MUP:"_s, V::SUP, u"@s25"_s);
    {
        ui::FormField &place = entry(u"Šifra mesta"_s, V::SH_MESTA, u"@s5"_s);
        if (isFull())
            place.lookup(codeLookup<MESTA>(MESTA::Field::SH_MESTA, MESTA::Key::PO_SIFRI, u"BrowseMesta"_s));
        place.show(ui::fieldOf<MESTA>(MESTA::Field::NAZIV), u"@s25"_s);
    }
    entry(u"Adresa"_s, V::ADRESA, u"@s25"_s);
    entry(u"BPG"_s, V::BPG, u"@P############P"_s);
    entry(u"Dokument BPG"_s, V::BPGFILE, u"@s64"_s);
    documentButton(V::BPGFILE, u"bpg"_s);
    entry(u"PIB"_s, V::PIB, u"@s13"_s);
    if (isFull()) {
        entry(u"Matični broj"_s, V::MATBROJ, u"@s10"_s);
        entry(u"e Mail"_s, V::EMAIL, u"@s50"_s);
        entry(u"Direkor"_s, V::DIREKTOR, u"@s30"_s);
    }
    entry(u"Banka"_s, V::BANKA, u"@s25"_s);
    entry(u"RAČUN"_s, V::RACUN, u"@s20"_s);
    if (!isFull()) {
        entry(u"Dokument računa"_s, V::RACUNFILE, u"@s64"_s);
        documentButton(V::RACUNFILE, u"racun"_s);
    }
    entry(u"Telefoni"_s, V::TELEFON1, u"@s10"_s);
    entry(u"Telefon 2"_s, V::TELEFON2, u"@s10"_s);
    if (isFull())
        date(u"Poslednja kontrola:"_s, V::POSLEDNJAKONTROLA, u"@d5b"_s);
    entry(u"Asistent"_s, V::SHASIST, u"@n03"_s)
        .lookup(codeLookup<Asist>(Asist::Field::SHASIST, Asist::Key::Po_ShAsist, u"BrowseAsist"_s))
        .show(ui::fieldOf<Asist>(Asist::Field::NAZIV), u"@s30"_s);
    if (isFull()) {
        // A method of 0 and an empty housing method are taken without a lookup.
        entry(u"Metod"_s, V::SHMETODE, u"@n02"_s)
            .lookup(ui::fieldOf<METODE>(METODE::Field::SHMETODE), METODE::Key::Po_metodu, u"BrowseMetode"_s)
            .show(ui::fieldOf<METODE>(METODE::Field::OPISMETODE), u"@s30"_s);
        entry(u"Način držanja"_s, V::NACINDRZANJA, u"@s60"_s)
            .lookup(ui::fieldOf<NACINDRZ>(NACINDRZ::Field::NACINDRZANJA), NACINDRZ::Key::PO_NACINU,
                    u"BrowseNaciniDrzanja"_s);
        entry(u"Sistem držanja"_s, V::SISTEMMUZE, u"@s60"_s);
    }

    addTab(u"2) HID"_s);
    const QString gap = isFull() ? u" "_s : QString();
    const int holdings[3][2] = {{V::HID, V::HIDADRESA}, {V::HID2, V::HIDADRESA2}, {V::HID3, V::HIDADRESA3}};
    for (int i = 0; i < 3; ++i) {
        entry(u"HID%1%2:"_s.arg(gap).arg(i + 1), holdings[i][0], u"@s12"_s);
        entry(u"ADRESA%1%2:"_s.arg(gap).arg(i + 1), holdings[i][1], u"@s50"_s);
    }

    addTab(u"3) UGOVOR"_s);
    entry(u"Vrsta ugovora"_s, V::SH_UGOVORA, u"@s5"_s)
        .lookup(codeLookup<Ugovori>(Ugovori::Field::SH_UGOVORA, Ugovori::Key::Po_ShUgovora, u"BrowseUgovori"_s))
        .show(ui::fieldOf<Ugovori>(Ugovori::Field::NAZIVUGOVORA), u"@s30"_s);
    entry(u"Broj ugovora"_s, V::BROJUGOVORA, u"@s8"_s);
    date(u"Datum ugovora"_s, V::DATUMUGOVORA, u"@d5b"_s);
    date(u"Datum raskida ugovora:"_s, V::DATUMRASKIDA, u"@d5b"_s);
    entry(u"Razlog raskida ugovora:"_s, V::RAZLOGRASKIDA, u"@s50"_s);
}

// A new owner keeps cattle; one added from the owners of a place is that place's.
void UpdateVLASNICI::primeRecord()
{
    VLASNICI &v = record<VLASNICI>();
    v.GOVEDA = 1;
    if (!isFull())
        v.SH_MESTA = record<MESTA>().SH_MESTA;
}

} // namespace goveda
