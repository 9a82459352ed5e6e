/*
 * Declares the owner form's four tabs and adds what the plain form lacks: file buttons for the two
 * scanned documents, the central registry's ID and the culling question. The base form loads,
 * shows and saves the VLASNICI record; the overrides here hook into that sequence. startup notes
 * whether the owner was inactive before any editing, and save compares that with the stored flag.
 * The ID is written either by typing, once allowCentralId has opened the entry, or by pickHolding,
 * which sets it in the record directly.
 */
#include "ownerform.h"

#include "ovceowners.h"

#include "common/owners/centralholdings.h"
#include "common/owners/ownerengine.h"
#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/METODE.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/Ugovori.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/pkpo.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using V = VLASNICI::Field;
using ui::codeLookup;

} // namespace

UpdateVLASNICI::UpdateVLASNICI(const ui::ProcedureCall &call) : FormWindow(call) {}

void UpdateVLASNICI::declare()
{
    setTable<VLASNICI>(u"Form VLASNICI"_s);
    addTab(u"&1) General"_s);
    entry(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s).required();
    entry(u"KVIRN:"_s, V::SHKVIRN, u"@n6"_s);
    // Read-only from the start; only allowCentralId lifts this. pickHolding needs no unlocking, as
    // it writes to the record and not through the entry.
    entry(u"ID GOO"_s, V::IDPO_O, u"@n08"_s).readOnly();
    {
        auto *holding = new QPushButton(u"..."_s);
        holding->setObjectName(u"pickHolding"_s);
        holding->setToolTip(u"BrowsePKPOup"_s);
        addControl(holding);
        connect(holding, &QPushButton::clicked, this, [this] { pickHolding(); });
    }
    checkBox(u"NEAKTIVAN"_s, V::NEAKTIVAN);
    entry(u"Prezime i ime"_s, V::IME, u"@s25"_s);
    entry(u"Ime oca"_s, V::IMEOCA, u"@s20"_s);
    entry(u"JMBG"_s, V::JMBG, u"@s13"_s);
    entry(u"Dokument JMBG"_s, V::JMBGFILE, u"@s64"_s);
    // The second argument serves twice: as the folder where the file dialog starts and as part of
    // the button's object name, here "file_lk".
    documentButton(V::JMBGFILE, u"lk"_s);
    entry(u"Broj LK"_s, V::LK, u"@s10"_s);
    entry(u"MUP:"_s, V::SUP, u"@s25"_s);
    // The entry holds only the place's code; the name beside it is shown from the MESTA row the
    // lookup finds and is not a field of the owner.
    entry(u"Šifra mesta"_s, V::SH_MESTA, u"@s5"_s)
        .lookup(codeLookup<MESTA>(MESTA::Field::SH_MESTA, MESTA::Key::PO_SIFRI, u"BrowseMesta"_s))
        .show(ui::fieldOf<MESTA>(MESTA::Field::NAZIV), u"@s25"_s);
    entry(u"Adresa"_s, V::ADRESA, u"@s25"_s);
    entry(u"BPG"_s, V::BPG, u"@P############P"_s);
    entry(u"Dokument BPG"_s, V::BPGFILE, u"@s64"_s);
    documentButton(V::BPGFILE, u"bpg"_s);
    entry(u"PIB"_s, V::PIB, u"@s13"_s);
    entry(u"Matični broj"_s, V::MATBROJ, u"@s10"_s);
    entry(u"e Mail"_s, V::EMAIL, u"@s50"_s);
    entry(u"Direkor"_s, V::DIREKTOR, u"@s30"_s);
    entry(u"Banka"_s, V::BANKA, u"@s25"_s);
    entry(u"RAČUN"_s, V::RACUN, u"@s20"_s);
    entry(u"Telefoni"_s, V::TELEFON1, u"@s10"_s);
    entry(u"Telefon 2"_s, V::TELEFON2, u"@s10"_s);
    date(u"Poslednja kontrola:"_s, V::POSLEDNJAKONTROLA, u"@d5b"_s);
    entry(u"Asistent"_s, V::SHASIST, u"@n03"_s)
        .lookup(codeLookup<Asist>(Asist::Field::SHASIST, Asist::Key::Po_ShAsist, u"BrowseAsist"_s))
        .show(ui::fieldOf<Asist>(Asist::Field::NAZIV), u"@s30"_s);
    // A method of 0 is taken without a lookup.
    entry(u"Metod"_s, V::SHMETODE, u"@n02"_s)
        .lookup(ui::fieldOf<METODE>(METODE::Field::SHMETODE), METODE::Key::PO_METODU, u"BrowseMetode"_s)
        .show(ui::fieldOf<METODE>(METODE::Field::OPISMETODE), u"@s30"_s);
    entry(u"Način držanja"_s, V::NACINDRZANJA, u"@s60"_s);

    addTab(u"2) HID"_s);
    // One row for each holding: its number, address and place. The row index gives the label too,
    // so i = 0 pairs V::HID1 with "HID 1:".
    const int holdings[3][3] = {{V::HID1, V::ADRESA_HID1, V::MESTO_HID1},
                                {V::HID2, V::ADRESA_HID2, V::MESTO_HID2},
                                {V::HID3, V::ADRESA_HID3, V::MESTO_HID3}};
    for (int i = 0; i < 3; ++i) {
        entry(u"HID %1:"_s.arg(i + 1), holdings[i][0], u"@s20"_s);
        entry(u"ADRESA HID %1:"_s.arg(i + 1), holdings[i][1], u"@s50"_s);
        entry(u"MESTO HID %1:"_s.arg(i + 1), holdings[i][2], u"@s50"_s);
    }

    addTab(u"3) RASE"_s);
    const int breeds[] = {V::RASA1, V::RASA2, V::RASA3};
    for (int i = 0; i < 3; ++i)
        entry(u"RASA %1:"_s.arg(i + 1), breeds[i], u"@s25"_s);

    addTab(u"4) UGOVOR"_s);
    entry(u"Vrsta ugovora:"_s, V::SH_UGOVORA, u"@s5"_s)
        .lookup(codeLookup<Ugovori>(Ugovori::Field::SH_UGOVORA, Ugovori::Key::Po_ShUgovora, u"BrowseUgovori"_s))
        .show(ui::fieldOf<Ugovori>(Ugovori::Field::NAZIVUGOVORA), u"@s30"_s);
    entry(u"Broj ugovora:"_s, V::BROJUGOVORA, u"@s8"_s);
    date(u"Datum ugovora"_s, V::DATUMUGOVORA, u"@d5b"_s);
    date(u"Datum raskida ugovora:"_s, V::DATUMRASKIDA, u"@d5b"_s);
    entry(u"Razlog raskida ugovora:"_s, V::RAZLOGRASKIDA, u"@s50"_s);
}

// A document path chosen by a file dialog that starts in the document kind's
// folder under the working folder.
void UpdateVLASNICI::documentButton(int fieldIndex, const QString &folder)
{
    auto *button = new QPushButton(u"..."_s);
    // Each call needs a folder of its own, or two buttons would share an object name.
    button->setObjectName(u"file_"_s + folder);
    addControl(button);
    // Field and folder are captured by value, because the click comes long after this call has
    // returned.
    connect(button, &QPushButton::clicked, this, [this, fieldIndex, folder] {
        if (isViewMode())
            return;
        const QString path =
            ui::FileDialogs::openFile(QString(), QDir::current().filePath(folder), u"All Files (*.*)"_s, window());
        // An empty path means the dialog was cancelled; the path already in the field stays.
        if (path.isEmpty())
            return;
        if (ui::FormField *f = field(fieldIndex)) {
            // The path goes through the field and is committed as if typed, not written straight
            // to the record. On Windows "C:/data/lk/a.pdf" becomes "C:\data\lk\a.pdf".
            f->setEditValue(QDir::toNativeSeparators(path));
            f->commit();
        }
    });
}

void UpdateVLASNICI::primeRecord()
{
    // The same OVCEKOZE column is the species flag of the owner export.
    record<VLASNICI>().OVCEKOZE = 1;
}

int UpdateVLASNICI::startup()
{
    // Must be read before the user can touch the check box: by the time of save the record holds
    // the new value and the old one is gone.
    m_inactiveAtOpen = record<VLASNICI>().NEAKTIVAN != 0;
    return FormWindow::startup();
}

void UpdateVLASNICI::afterOpen()
{
    FormWindow::afterOpen();
    // The shortcut belongs to the window, which deletes it on closing.
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), window());
    connect(key, &QShortcut::activated, this, [this] { allowCentralId(); });
}

void UpdateVLASNICI::allowCentralId()
{
    // Answers count from 1 in the order of the buttons, so 1 is "Da" and 2 is "Ne". Anything but 1
    // leaves the entry locked.
    if (ui::MessageBox::show(u"Omogući unos ID GOO?"_s, u"UNOS ID GOO"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2,
                             false, window()) != 1)
        return;
    if (ui::FormField *f = field(V::IDPO_O)) {
        f->readOnly(false);
        f->setFocus();
    }
}

// The holding picker leaves its choice in the session's pkpo buffer; an
// active owner is linked to it (his office and identifiers written into the
// registry's row) and the form takes its ID. Anything else keeps the ID shown.
void UpdateVLASNICI::pickHolding()
{
    if (isViewMode())
        return;
    // Brings what is typed but not yet saved into the record, since the identifiers handed to the
    // holding are read from there.
    takeScreen();
    if (callProcedure(u"BrowsePKPOup"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return;
    data::Session &s = *session();
    // A reference to the form's record, not a copy.
    const VLASNICI &v = record<VLASNICI>();
    common::HoldingOwner owner{.active = v.NEAKTIVAN == 0, .bpg = v.BPG, .hid = v.HID, .jmbg = v.JMBG};
    // The office is reached in two steps: the owner's place gives the office's code, and the
    // office's row gives its ID in the registry. For example, place 20 with office 2 and IDROO_O
    // 11 gives 11. Each key is put in the buffer before its fetch. If a step fails,
    // regionalOrganisation keeps its initial value and the linking still goes ahead.
    s.record<MESTA>().SH_MESTA = v.SH_MESTA;
    if (s.access<MESTA>().open() && s.access<MESTA>().fetch(MESTA::Key::PO_SIFRI)) {
        s.record<Sluzbe>().SH_SLUZBE = s.record<MESTA>().SH_SLUZBE;
        if (s.access<Sluzbe>().open() && s.access<Sluzbe>().fetch(Sluzbe::Key::PO_SHSLUZBE))
            owner.regionalOrganisation = s.record<Sluzbe>().IDROO_O;
    }
    const qint32 id = common::linkHolding<pkpo>(s, owner, window());
    // Only the form's record changes here; the owner's row gets the ID when the form is saved.
    if (id != 0)
        record<VLASNICI>().IDPO_O = id;
    refresh();
}

bool UpdateVLASNICI::save()
{
    // The base save comes first, so a refused owner never leads to the culling question.
    if (!FormWindow::save())
        return false;
    const VLASNICI &v = record<VLASNICI>();
    // The question depends on three things: the form was opened for a change, the flag as it was
    // at opening and the flag as saved. An owner already inactive at opening is therefore told
    // apart from one made inactive now.
    if (common::OwnerEngine::asksToCull(ownerProfile(), formRequest() == ui::RequestCode::Change, m_inactiveAtOpen,
                                        v.NEAKTIVAN != 0))
        cullSheep();
    // True whatever the culling did, because the owner himself is already stored.
    return true;
}

// Asked after the owner is saved: his sheep still in the flock are culled
// together, all or none; a failure is told and the owner stays as saved.
void UpdateVLASNICI::cullSheep()
{
    if (ui::MessageBox::show(u"Izluči sva grla sa gazdinstva?"_s, u"IZLUČENJE GRLA"_s, ui::MessageIcon::Question,
                             u"Da|Ne"_s, 2, false, window()) != 1)
        return;
    // The animals are found by the owner's code as just saved, and today's date is passed along
    // for the culling.
    const data::Result r = common::OwnerEngine(*session(), ownerProfile())
                               .cullLiveAnimals(record<VLASNICI>().SH_VLASNIKA, ui::AppState::instance().today());
    if (!r)
        ui::MessageBox::show(u"%1 #A %2"_s.arg(r.error().code()).arg(r.text()), u"IZLUČENJE GRLA"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
}

} // namespace ovce
