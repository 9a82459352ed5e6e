#include "kraveownerform.h"

#include "kraveowners.h"

#include "common/owners/ownerengine.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/NACINDRZ.h"
#include "krave_dict/tables/RNAP.h"
#include "krave_dict/tables/Ugovori.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/ui/form/formfield.h"

namespace krave {

namespace {
using V = VLASNICI::Field;
} // namespace

UpdateVLASNICI::UpdateVLASNICI(const ui::ProcedureCall &call, bool full)
    : OwnerForm(call, full, {&ownerProfile, ui::MessageIcon::Exclamation, common::cattle::DocumentsUnder::DataFolder})
{
}

void UpdateVLASNICI::declare()
{
    setTable<VLASNICI>(QStringLiteral("Form VLASNICI"));
    addTab(QStringLiteral("&1) General"));
    entry(QStringLiteral("Šifra"), V::SH_VLASNIKA, QStringLiteral("@s4")).required();
    entry(QStringLiteral("ID Kvirn"), V::SHKVIRN, QStringLiteral("@n6b"));
    entry(QStringLiteral("Sh Kvirn"), V::IDPO_G, QStringLiteral("@n6b"));
    checkBox(QStringLiteral("NEAKTIVAN"), V::NEAKTIVAN);
    entry(QStringLiteral("Prezime i ime"), V::IME, QStringLiteral("@s25"));
    entry(QStringLiteral("Ime oca"), V::IMEOCA, QStringLiteral("@s20"));
    entry(QStringLiteral("JMBG"), V::JMBG, isFull() ? QStringLiteral("@s13") : QStringLiteral("@P#############P")).digitsOnly();
    entry(QStringLiteral("Dokument LK"), V::JMBGFILE, QStringLiteral("@s64"));
    documentButton(V::JMBGFILE, QStringLiteral("lk"));
    entry(QStringLiteral("Broj LK"), V::LK, QStringLiteral("@s10"));
    entry(QStringLiteral("MUP:"), V::SUP, QStringLiteral("@s25"));
    if (isFull()) {
        checkBox(QStringLiteral("GOVEDA"), V::GOVEDA);
        checkBox(QStringLiteral("OVCE I KOZE"), V::OVCEKOZE);
        checkBox(QStringLiteral("SVINJE"), V::SVINJE);
        checkBox(QStringLiteral("KONJI"), V::KONJI);
    }
    {
        ui::FormField &place = entry(QStringLiteral("Šifra mesta"), V::SH_MESTA, QStringLiteral("@s5"));
        if (isFull()) {
            ui::FieldLookup l;
            l.code = ui::fieldOf<MESTA>(MESTA::Field::SH_MESTA);
            l.key = MESTA::Key::PO_SIFRI;
            l.picker = QStringLiteral("BrowseMesta");
            l.blankIsLookedUp = true;
            place.lookup(l);
        }
        place.show(ui::fieldOf<MESTA>(MESTA::Field::NAZIV), QStringLiteral("@s25"));
    }
    entry(QStringLiteral("Adresa"), V::ADRESA, QStringLiteral("@s25"));
    entry(QStringLiteral("BPG"), V::BPG, QStringLiteral("@P############P"));
    entry(QStringLiteral("Dokument BPG"), V::BPGFILE, QStringLiteral("@s64"));
    documentButton(V::BPGFILE, QStringLiteral("bpg"));
    entry(QStringLiteral("PIB"), V::PIB, QStringLiteral("@s13"));
    if (isFull()) {
        entry(QStringLiteral("Matični broj"), V::MATBROJ, QStringLiteral("@s10"));
        entry(QStringLiteral("e Mail"), V::EMAIL, QStringLiteral("@s50"));
        entry(QStringLiteral("Direkor"), V::DIREKTOR, QStringLiteral("@s30"));
    }
    entry(QStringLiteral("Banka"), V::BANKA, QStringLiteral("@s25"));
    entry(QStringLiteral("RAČUN"), V::RACUN, QStringLiteral("@s20"));
    if (!isFull()) {
        entry(QStringLiteral("Dokument računa"), V::RACUNFILE, QStringLiteral("@s64"));
        documentButton(V::RACUNFILE, QStringLiteral("racun"));
    }
    entry(QStringLiteral("Telefoni"), V::TELEFON1, QStringLiteral("@s10"));
    entry(QStringLiteral("Telefon 2"), V::TELEFON2, QStringLiteral("@s10"));
    {
        ui::FieldLookup l;
        l.code = ui::fieldOf<Asist>(Asist::Field::SHASIST);
        l.key = Asist::Key::Po_ShAsist;
        l.picker = QStringLiteral("BrowseAsist");
        l.blankIsLookedUp = true;
        entry(QStringLiteral("Asistent"), V::SHASIST, QStringLiteral("@n03"))
            .lookup(l)
            .show(ui::fieldOf<Asist>(Asist::Field::NAZIV), QStringLiteral("@s30"));
    }
    if (isFull()) {
        date(QStringLiteral("Poslednja kontrola:"), V::POSLEDNJAKONTROLA, QStringLiteral("@d5b"));
        optionGroup(QStringLiteral("Poslednja muža"), V::POSLEDNJAMUZA,
                    {{QStringLiteral("Jutro"), QStringLiteral("Jutro")}, {QStringLiteral("Veče"), QStringLiteral("Veče")}});
        entry(QStringLiteral("Metod"), V::SHMETODE, QStringLiteral("@n02"))
            .lookup(ui::fieldOf<METODE>(METODE::Field::SHMETODE), METODE::Key::Po_metodu, QStringLiteral("BrowseMetode"))
            .show(ui::fieldOf<METODE>(METODE::Field::OPISMETODE), QStringLiteral("@s30"));
        entry(QStringLiteral("J. muža:"), V::JMUZA, QStringLiteral("@t1b")).onAccepted([this](ui::FormField &) {
            return timeAccepted();
        });
        entry(QStringLiteral("V. muža:"), V::VMUZA, QStringLiteral("@t1b")).onAccepted([this](ui::FormField &) {
            return timeAccepted();
        });
        entry(QStringLiteral("Interval:"), V::INTERVAL, QStringLiteral("@n6.2b"));
        entry(QStringLiteral("Način držanja"), V::NACINDRZANJA, QStringLiteral("@s60"))
            .lookup(ui::fieldOf<NACINDRZ>(NACINDRZ::Field::NACINDRZANJA), NACINDRZ::Key::PO_NACINU,
                    QStringLiteral("BrowseNaciniDrzanja"));
        entry(QStringLiteral("Sistem muže"), V::SISTEMMUZE, QStringLiteral("@s60"));
    }

    addTab(QStringLiteral("2) HID"));
    entry(QStringLiteral("HID1:"), V::HID, QStringLiteral("@s12"));
    entry(QStringLiteral("ADRESA1:"), V::HIDADRESA, QStringLiteral("@s50"));
    entry(QStringLiteral("HID2:"), V::HID2, QStringLiteral("@s12"));
    entry(QStringLiteral("ADRESA2:"), V::HIDADRESA2, QStringLiteral("@s50"));
    entry(QStringLiteral("HID3:"), V::HID3, QStringLiteral("@s12"));
    entry(QStringLiteral("ADRESA3:"), V::HIDADRESA3, QStringLiteral("@s50"));

    addTab(QStringLiteral("3) UGOVOR"));
    {
        ui::FieldLookup l;
        l.code = ui::fieldOf<Ugovori>(Ugovori::Field::SH_UGOVORA);
        l.key = Ugovori::Key::Po_ShUgovora;
        l.picker = QStringLiteral("BrowseUgovori");
        l.blankIsLookedUp = true;
        entry(QStringLiteral("Vrsta ugovora"), V::SH_UGOVORA, QStringLiteral("@s5"))
            .lookup(l)
            .show(ui::fieldOf<Ugovori>(Ugovori::Field::NAZIVUGOVORA), QStringLiteral("@s30"));
    }
    entry(QStringLiteral("Broj ugovora"), V::BROJUGOVORA, QStringLiteral("@s8"));
    date(QStringLiteral("Datum ugovora"), V::DATUMUGOVORA, QStringLiteral("@d5b"));
    date(QStringLiteral("Datum raskida ugovora:"), V::DATUMRASKIDA, QStringLiteral("@d5b"));
    entry(QStringLiteral("Razlog raskida ugovora:"), V::RAZLOGRASKIDA, QStringLiteral("@s50"));
}

bool UpdateVLASNICI::timeAccepted()
{
    VLASNICI &v = record<VLASNICI>();
    if (const std::optional<double> hours = common::milkingInterval(v.JMUZA, v.VMUZA)) {
        v.INTERVAL = *hours;
        if (ui::FormField *f = field(V::INTERVAL))
            f->load();
    }
    return true;
}

void UpdateVLASNICI::primeRecord()
{
    record<VLASNICI>().GOVEDA = 1;
}

void UpdatePodesVla::declare()
{
    setTable<VLASNICI>(QStringLiteral("Form VLASNICI"));
    addTab(QStringLiteral("&1) General"));
    entry(QStringLiteral("Šifra"), V::SH_VLASNIKA, QStringLiteral("@s4")).required();
    entry(QStringLiteral("Prezime i ime"), V::IME, QStringLiteral("@s25"));
    entry(QStringLiteral("Šifra mesta"), V::SH_MESTA, QStringLiteral("@s5"))
        .show(ui::fieldOf<MESTA>(MESTA::Field::NAZIV), QStringLiteral("@s25"));
    entry(QStringLiteral("Adresa"), V::ADRESA, QStringLiteral("@s25"));
    checkBox(QStringLiteral("GOVEDA"), V::GOVEDA);
    checkBox(QStringLiteral("SVINJE"), V::SVINJE);
    checkBox(QStringLiteral("OVCE I KOZE"), V::OVCEKOZE);
    checkBox(QStringLiteral("KONJI"), V::KONJI);
}

// Krave's owners are owners of cattle: a new owner is primed with GOVEDA, as
// in the owner form (OVCE I KOZE alone would hide him from every list here).
void UpdatePodesVla::primeRecord()
{
    record<VLASNICI>().GOVEDA = 1;
}

void UpdateRNAP::declare()
{
    setTable<RNAP>(QStringLiteral("Form RNAP"));
    addTab(QStringLiteral("&1) General"));
    entry(QStringLiteral("Napomena"), RNAP::Field::NAPOMENA, QStringLiteral("@s254"));
}

void UpdateRNAP::primeRecord()
{
    record<RNAP>().IDG = record<GRLA>().IDG;
}

} // namespace krave
