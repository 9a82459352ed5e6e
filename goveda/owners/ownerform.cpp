#include "ownerform.h"

#include "govedaowners.h"

#include "common/owners/ownerengine.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/METODE.h"
#include "goveda_dict/tables/NACINDRZ.h"
#include "goveda_dict/tables/Ugovori.h"
#include "goveda_dict/tables/VLANAPOM.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using V = VLASNICI::Field;
using ui::codeLookup;

} // namespace

UpdateVLASNICI::UpdateVLASNICI(const ui::ProcedureCall &call, bool full) : FormWindow(call), m_full(full) {}

void UpdateVLASNICI::declare()
{
    setTable<VLASNICI>(u"Form VLASNICI"_s);
    addTab(u"&1) General"_s);
    entry(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s).required();
    if (!m_full) {
        entry(u"ID Kvirn"_s, V::SHKVIRN, u"@n_6"_s);
        entry(u"Sh Kvirn"_s, V::IDPO_G, u"@n_6"_s);
    }
    checkBox(u"NEAKTIVAN"_s, V::NEAKTIVAN);
    entry(u"Prezime i ime"_s, V::IME, u"@s25"_s);
    entry(u"Ime oca"_s, V::IMEOCA, u"@s20"_s);
    entry(u"JMBG"_s, V::JMBG, m_full ? u"@s13"_s : u"@P#############P"_s).digitsOnly();
    entry(u"Dokument LK"_s, V::JMBGFILE, u"@s64"_s);
    documentButton(V::JMBGFILE, u"lk"_s);
    entry(u"Broj LK"_s, V::LK, u"@s10"_s);
    entry(u"MUP:"_s, V::SUP, u"@s25"_s);
    {
        ui::FormField &place = entry(u"Šifra mesta"_s, V::SH_MESTA, u"@s5"_s);
        if (m_full)
            place.lookup(codeLookup<MESTA>(MESTA::Field::SH_MESTA, MESTA::Key::PO_SIFRI, u"BrowseMesta"_s));
        place.show(ui::fieldOf<MESTA>(MESTA::Field::NAZIV), u"@s25"_s);
    }
    entry(u"Adresa"_s, V::ADRESA, u"@s25"_s);
    entry(u"BPG"_s, V::BPG, u"@P############P"_s);
    entry(u"Dokument BPG"_s, V::BPGFILE, u"@s64"_s);
    documentButton(V::BPGFILE, u"bpg"_s);
    entry(u"PIB"_s, V::PIB, u"@s13"_s);
    if (m_full) {
        entry(u"Matični broj"_s, V::MATBROJ, u"@s10"_s);
        entry(u"e Mail"_s, V::EMAIL, u"@s50"_s);
        entry(u"Direkor"_s, V::DIREKTOR, u"@s30"_s);
    }
    entry(u"Banka"_s, V::BANKA, u"@s25"_s);
    entry(u"RAČUN"_s, V::RACUN, u"@s20"_s);
    if (!m_full) {
        entry(u"Dokument računa"_s, V::RACUNFILE, u"@s64"_s);
        documentButton(V::RACUNFILE, u"racun"_s);
    }
    entry(u"Telefoni"_s, V::TELEFON1, u"@s10"_s);
    entry(u"Telefon 2"_s, V::TELEFON2, u"@s10"_s);
    if (m_full)
        date(u"Poslednja kontrola:"_s, V::POSLEDNJAKONTROLA, u"@d5b"_s);
    entry(u"Asistent"_s, V::SHASIST, u"@n03"_s)
        .lookup(codeLookup<Asist>(Asist::Field::SHASIST, Asist::Key::Po_ShAsist, u"BrowseAsist"_s))
        .show(ui::fieldOf<Asist>(Asist::Field::NAZIV), u"@s30"_s);
    if (m_full) {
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
    const QString gap = m_full ? u" "_s : QString();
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

// A document path chosen by a file dialog that starts in the document kind's
// folder under the working folder; a cancelled dialog empties the path.
void UpdateVLASNICI::documentButton(int fieldIndex, const QString &folder)
{
    auto *button = new QPushButton(u"..."_s);
    button->setObjectName(u"file_"_s + folder);
    addControl(button);
    connect(button, &QPushButton::clicked, this, [this, fieldIndex, folder] {
        if (isViewMode())
            return;
        const QString path =
            ui::FileDialogs::openFile(QString(), QDir::current().filePath(folder), u"All Files (*.*)"_s, window());
        if (ui::FormField *f = field(fieldIndex)) {
            f->setEditValue(QDir::toNativeSeparators(path));
            f->commit();
        }
    });
}

// A new owner keeps cattle; one added from the owners of a place is that place's.
void UpdateVLASNICI::primeRecord()
{
    VLASNICI &v = record<VLASNICI>();
    v.GOVEDA = 1;
    if (!m_full)
        v.SH_MESTA = record<MESTA>().SH_MESTA;
}

int UpdateVLASNICI::startup()
{
    m_inactiveAtOpen = record<VLASNICI>().NEAKTIVAN != 0;
    return FormWindow::startup();
}

bool UpdateVLASNICI::askToCull()
{
    if (m_full) {
        ui::MessageBox::beep();
        return ui::MessageBox::show(u"Želite li da izlučite sva grla vlasnika?"_s, u"IZLUČENJE GRLA"_s,
                                    ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, window()) == 1;
    }
    return ui::MessageBox::show(u"Izlucenje-Prekid kontrole za sva grla na gazdinstvu?"_s, u"IZLUCI GRLA"_s,
                                ui::MessageIcon::Question, u"&Yes|&No"_s, 1, false, window()) == 1;
}

bool UpdateVLASNICI::save()
{
    const VLASNICI &v = record<VLASNICI>();
    const common::OwnerProfile &profile = ownerProfile();
    if (!common::OwnerEngine::asksToCull(profile, formRequest() == ui::RequestCode::Change, m_inactiveAtOpen,
                                         v.NEAKTIVAN != 0) ||
        !askToCull())
        return FormWindow::save();
    data::Session &s = *session();
    const data::Result r = common::OwnerEngine(s, profile).saveAndCull([this] { return relations().update(); },
                                                                        v.SH_VLASNIKA, ui::AppState::instance().today());
    if (!r) {
        const data::PlatformMessage m = r.error().message();
        showError(m.title, m.text.isEmpty() ? r.text() : m.text);
        return false;
    }
    return true;
}

void UpdateVLANAPOM::declare()
{
    setTable<VLANAPOM>(u"Form VLANAPOM"_s);
    addTab(u"&1) General"_s);
    date(u"Datum:"_s, VLANAPOM::Field::DATUM, u"@d5"_s).required();
    memo(u"Napomena:"_s, VLANAPOM::Field::NAPOMENA);
}

void UpdateVLANAPOM::primeRecord()
{
    VLANAPOM &n = record<VLANAPOM>();
    n.SH_VLASNIKA = record<VLASNICI>().SH_VLASNIKA;
    n.DATUM = ui::AppState::instance().today();
}

} // namespace goveda
