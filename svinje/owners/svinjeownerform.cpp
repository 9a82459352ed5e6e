/*
 * Builds the form on which one owner is edited, bound column by column to the table VLASNICI. The
 * fields are declared first, with lookups that check codes against places, contract types,
 * assistants and methods; tooltips are added once the window is open, and a working flag is
 * cleared before each save. The lookups open their lists by procedure name, so those names must
 * match the registered ones.
 */
#include "svinjeownerform.h"

#include "svinje_dict/tables/Asist.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/METODE.h"
#include "svinje_dict/tables/Ugovori.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/ui/form/formfield.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using V = VLASNICI::Field;

// Label and stored value are the same text, so the four groups using this list keep the words Da
// or Ne in the record, not a number.
const QList<ui::FieldOption> kYesNo{{u"Da"_s, u"Da"_s}, {u"Ne"_s, u"Ne"_s}};

} // namespace

UpdateVLASNICI::UpdateVLASNICI(const ui::ProcedureCall &call) : FormWindow(call) {}

// The table is set before any field, since the entries name only columns.
void UpdateVLASNICI::declare()
{
    setTable<VLASNICI>(u"Form VLASNICI"_s);
    addTab(u"&1) General"_s);
    entry(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s);
    entry(u"Šifra (registar proizvođača):"_s, V::SIFRA, u"@s4"_s);
    checkBox(u"NEAKTIVAN"_s, V::NEAKTIVAN);
    entry(u"Prezime i ime"_s, V::IME, u"@s50"_s);
    entry(u"Ime oca"_s, V::IMEOCA, u"@s20"_s);
    entry(u"JMBG"_s, V::JMBG, u"@N013b"_s);
    entry(u"Broj LK"_s, V::LK, u"@s10"_s);
    entry(u"MUP:"_s, V::SUP, u"@s25"_s);
    // The code is searched over PO_SIFRI and the place's name is shown beside it; BrowseMesta is
    // the list to pick from.
    entry(u"Šifra mesta"_s, V::SH_MESTA, u"@s5"_s)
        .lookup(ui::fieldOf<MESTA>(MESTA::Field::SH_MESTA), MESTA::Key::PO_SIFRI, u"BrowseMesta"_s)
        .show(ui::fieldOf<MESTA>(MESTA::Field::NAZIV), u"@s25"_s);
    entry(u"Adresa"_s, V::ADRESA, u"@s25"_s);
    entry(u"BPG"_s, V::BPG, u"@s12"_s);
    entry(u"PIB"_s, V::PIB, u"@s13"_s);
    entry(u"M.B."_s, V::MATBROJ, u"@s12"_s);
    entry(u"DIREKTOR"_s, V::DIREKTOR, u"@s30"_s);
    entry(u"Banka"_s, V::BANKA, u"@s25"_s);
    entry(u"RAČUN"_s, V::RACUN, u"@s20"_s);
    optionGroup(u"Poseban objekat:"_s, V::POSEBANOBJEKAT, kYesNo);
    optionGroup(u"Vaga:"_s, V::VAGA, kYesNo);
    optionGroup(u"Smesa:"_s, V::SMESA, kYesNo);
    optionGroup(u"Uslovi:"_s, V::USLOVI, kYesNo);
    entry(u"Telefoni"_s, V::TELEFON1, u"@s10"_s);
    entry(QString(), V::TELEFON2, u"@s10"_s);
    entry(u"email:"_s, V::EMAIL, u"@s30"_s);
    entry(u"HID"_s, V::HID, u"@s12"_s);
    // Second field prompted Adresa: this one belongs to the HID above it and takes 50 characters,
    // the owner's own address 25.
    entry(u"Adresa"_s, V::HIDADRESA, u"@s50"_s);
    entry(u"Vrsta ugovora"_s, V::SH_UGOVORA, u"@s5"_s)
        .lookup(ui::fieldOf<Ugovori>(Ugovori::Field::SH_UGOVORA), Ugovori::Key::Po_ShUgovora, u"BrowseUgovori"_s)
        .show(ui::fieldOf<Ugovori>(Ugovori::Field::NAZIVUGOVORA), u"@s30"_s);
    entry(u"Broj ugovora"_s, V::BROJUGOVORA, u"@s8"_s);
    date(u"Datum ugovora"_s, V::DATUMUGOVORA, u"@d5b"_s);
    // The assistant and the method are numbers: 0 is no code, not looked up.
    entry(u"Asistent"_s, V::SHASIST, u"@n03"_s)
        .lookup(ui::fieldOf<Asist>(Asist::Field::SHASIST), Asist::Key::Po_ShAsist, u"BrowseAsist"_s)
        .show(ui::fieldOf<Asist>(Asist::Field::NAZIV), u"@s30"_s);
    entry(u"Metoda"_s, V::SH_METODE, u"@n02"_s)
        .lookup(ui::fieldOf<METODE>(METODE::Field::SHMETODE), METODE::Key::Po_metodu, u"BrowseMetode"_s);
    checkBox(u"Posebni registri"_s, V::POSEBANREG);
    entry(u"Prethodna OOO:"_s, V::PRETHODNAOOO, u"@s30"_s);
}

void UpdateVLASNICI::afterOpen()
{
    // The base class goes first; the tooltips need the fields' widgets, and a field without one is
    // passed over.
    FormWindow::afterOpen();
    // Both pairs deduce to int and const char*, so texts of different length fit one list.
    // fromLatin1 suits them while they stay plain ASCII; a letter such as Č would come out wrong.
    for (auto [index, tip] : {std::pair{int(V::MATBROJ), "MATICNI BROJ  (SAMO ZA PRAVNA LICA)"},
                              std::pair{int(V::DIREKTOR), "IME DIREKTORA (SAMO ZA PRAVNA LICA)"}})
        if (ui::FormField *f = field(index); f && f->widget())
            f->widget()->setToolTip(QString::fromLatin1(tip));
}

// The mating registers set the flag while they work; every saved owner starts without it.
void UpdateVLASNICI::beforeSave()
{
    // The form has no field for this flag, so a 1 loaded with the owner is silently saved as 0.
    record<VLASNICI>().POSEBANPRIP = 0;
}

} // namespace svinje
