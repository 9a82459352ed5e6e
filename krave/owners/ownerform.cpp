/*
 * Lets the user enter an owner, his species flags and the notes on owners and animals, and saves
 * an owner together with the culling of his animals. For the owner form, startup() remembers
 * whether the owner was inactive, and save() compares that with the edited flag before it asks
 * about culling. If the user agrees, the save goes through OwnerEngine; in other cases it is the
 * ordinary one of FormWindow. The note forms take their owner or animal from the buffers of the
 * calling window.
 */
#include "ownerform.h"

#include "kraveowners.h"

#include "common/owners/ownerengine.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/NACINDRZ.h"
#include "krave_dict/tables/RNAP.h"
#include "krave_dict/tables/Ugovori.h"
#include "krave_dict/tables/VLANAPOM.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtWidgets/QPushButton>

namespace krave {

namespace {
using V = VLASNICI::Field;
} // namespace

UpdateVLASNICI::UpdateVLASNICI(const ui::ProcedureCall &call, bool full) : FormWindow(call), m_full(full) {}

// One declaration serves both forms, and m_full selects the differences. They run both ways: the
// full form adds species, company and milking fields, while the account document is on the short
// form alone.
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
    // Digits are enforced in both forms, but the short one uses a pattern picture in place of a
    // plain string of 13.
    entry(QStringLiteral("JMBG"), V::JMBG, m_full ? QStringLiteral("@s13") : QStringLiteral("@P#############P")).digitsOnly();
    entry(QStringLiteral("Dokument LK"), V::JMBGFILE, QStringLiteral("@s64"));
    // The second argument serves twice: as the folder where the dialog starts and as part of the
    // button's object name. It should therefore differ for each button of a form.
    fileButton(V::JMBGFILE, QStringLiteral("lk"));
    entry(QStringLiteral("Broj LK"), V::LK, QStringLiteral("@s10"));
    entry(QStringLiteral("MUP:"), V::SUP, QStringLiteral("@s25"));
    if (m_full) {
        checkBox(QStringLiteral("GOVEDA"), V::GOVEDA);
        checkBox(QStringLiteral("OVCE I KOZE"), V::OVCEKOZE);
        checkBox(QStringLiteral("SVINJE"), V::SVINJE);
        checkBox(QStringLiteral("KONJI"), V::KONJI);
    }
    {
        ui::FormField &place = entry(QStringLiteral("Šifra mesta"), V::SH_MESTA, QStringLiteral("@s5"));
        // In the full form the code is checked against MESTA and can be picked from BrowseMesta.
        // The short form displays the place name but attaches no lookup.
        if (m_full) {
            ui::FieldLookup l;
            l.code = ui::fieldOf<MESTA>(MESTA::Field::SH_MESTA);
            l.key = MESTA::Key::PO_SIFRI;
            l.picker = QStringLiteral("BrowseMesta");
            // A blank code goes through the lookup as well and is not passed over.
            l.blankIsLookedUp = true;
            place.lookup(l);
        }
        place.show(ui::fieldOf<MESTA>(MESTA::Field::NAZIV), QStringLiteral("@s25"));
    }
    entry(QStringLiteral("Adresa"), V::ADRESA, QStringLiteral("@s25"));
    entry(QStringLiteral("BPG"), V::BPG, QStringLiteral("@P############P"));
    entry(QStringLiteral("Dokument BPG"), V::BPGFILE, QStringLiteral("@s64"));
    fileButton(V::BPGFILE, QStringLiteral("bpg"));
    entry(QStringLiteral("PIB"), V::PIB, QStringLiteral("@s13"));
    if (m_full) {
        entry(QStringLiteral("Matični broj"), V::MATBROJ, QStringLiteral("@s10"));
        entry(QStringLiteral("e Mail"), V::EMAIL, QStringLiteral("@s50"));
        entry(QStringLiteral("Direkor"), V::DIREKTOR, QStringLiteral("@s30"));
    }
    entry(QStringLiteral("Banka"), V::BANKA, QStringLiteral("@s25"));
    entry(QStringLiteral("RAČUN"), V::RACUN, QStringLiteral("@s20"));
    if (!m_full) {
        entry(QStringLiteral("Dokument računa"), V::RACUNFILE, QStringLiteral("@s64"));
        fileButton(V::RACUNFILE, QStringLiteral("racun"));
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
    if (m_full) {
        date(QStringLiteral("Poslednja kontrola:"), V::POSLEDNJAKONTROLA, QStringLiteral("@d5b"));
        // The two strings of each choice are the same, so what is displayed is also what is
        // stored.
        optionGroup(QStringLiteral("Poslednja muža"), V::POSLEDNJAMUZA,
                    {{QStringLiteral("Jutro"), QStringLiteral("Jutro")}, {QStringLiteral("Veče"), QStringLiteral("Veče")}});
        entry(QStringLiteral("Metod"), V::SHMETODE, QStringLiteral("@n02"))
            .lookup(ui::fieldOf<METODE>(METODE::Field::SHMETODE), METODE::Key::Po_metodu, QStringLiteral("BrowseMetode"))
            .show(ui::fieldOf<METODE>(METODE::Field::OPISMETODE), QStringLiteral("@s30"));
        // The handler needs both milking times and reads them from the record, so it ignores its
        // argument and can serve either field.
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

// A path button beside a document field: the open-file dialog starts in the
// folder of the document kind; cancelling it empties the path.
void UpdateVLASNICI::fileButton(int fieldIndex, const QString &folder)
{
    auto *button = new QPushButton(QStringLiteral("..."));
    // With the folder "lk" the name becomes "file_lk", by which the button can be found among the
    // form's children.
    button->setObjectName(QStringLiteral("file_") + folder);
    addControl(button);
    // Field index and folder are captured by value because the click comes long after this call
    // has returned. With the form as context object, Qt drops the connection when the form is
    // destroyed.
    connect(button, &QPushButton::clicked, this, [this, fieldIndex, folder] {
        // The button can still be clicked in view mode, so the check is made here, before a dialog
        // could lead to a change.
        if (isViewMode())
            return;
        // The data folder is read at each click. If it is D:/data and the kind is "bpg", the
        // dialog starts in D:/data/bpg.
        const QString start = QDir(session()->settings().dataFolder).filePath(folder);
        const QString path = ui::FileDialogs::openFile(QString(), start, QStringLiteral("All Files (*.*)"), window());
        if (ui::FormField *f = field(fieldIndex)) {
            // The path is set as an edit value and committed through the field, not written to the
            // record behind its back. On Windows the separators become backslashes first.
            f->setEditValue(QDir::toNativeSeparators(path));
            f->commit();
        }
    });
}

// Accepts the time whatever the outcome. If no interval can be worked out from the two times, the
// previous one is left alone, including one typed by hand.
bool UpdateVLASNICI::timeAccepted()
{
    VLASNICI &v = record<VLASNICI>();
    if (const std::optional<double> hours = common::milkingInterval(v.JMUZA, v.VMUZA)) {
        v.INTERVAL = *hours;
        // The record was changed directly. The short form has no interval field, hence the check
        // before the control is reloaded.
        if (ui::FormField *f = field(V::INTERVAL))
            f->load();
    }
    return true;
}

void UpdateVLASNICI::primeRecord()
{
    // Sets the buffer of a new record, nothing in the table yet. The full form has a check box to
    // clear the flag; the short form has none.
    record<VLASNICI>().GOVEDA = 1;
}

int UpdateVLASNICI::startup()
{
    // The flag must be copied before the user can edit the record, because save() finds just the
    // new value there. Reading it later would make the change to inactive invisible.
    m_inactiveAtOpen = record<VLASNICI>().NEAKTIVAN;
    return FormWindow::startup();
}

// A change that makes an owner inactive asks whether to cull his live animals;
// the owner row and the culling are one transaction.
bool UpdateVLASNICI::save()
{
    const VLASNICI &v = record<VLASNICI>();
    const common::OwnerProfile &profile = ownerProfile();
    bool cull = false;
    // The engine decides from three facts: whether this is a change, the flag at opening and the
    // flag now. An owner going from 0 to 1 in a change leads to the question; one who was already
    // inactive when the form opened does not.
    if (common::OwnerEngine::asksToCull(profile, formRequest() == ui::RequestCode::Change, m_inactiveAtOpen != 0,
                                        v.NEAKTIVAN != 0)) {
        if (m_full) {
            ui::MessageBox::beep();
            // The result is the number of the chosen button, counted from 1, so culling needs the
            // first one, "Da". Another answer leaves `cull` false.
            cull = ui::MessageBox::show(QStringLiteral("Želite li da izlučite sva grla vlasnika?"),
                                        QStringLiteral("IZLUČENJE GRLA"), ui::MessageIcon::Exclamation,
                                        QStringLiteral("Da|Ne"), 2, false, window()) == 1;
        } else {
            cull = ui::MessageBox::show(QStringLiteral("Izlucenje-Prekid kontrole za sva grla na gazdinstvu?"),
                                        QStringLiteral("IZLUCI GRLA"), ui::MessageIcon::Exclamation,
                                        QStringLiteral("&Yes|&No"), 1, false, window()) == 1;
        }
    }
    // Covers both the case without a question and the answer no. Declining the culling does not
    // cancel the save: the owner still becomes inactive, and his animals stay as they are.
    if (!cull)
        return FormWindow::save();
    data::Session &s = *session();
    // `v` refers to the live record buffer, so the code is copied out before the update works on
    // that buffer.
    const QString code = v.SH_VLASNIKA;
    // The row update is passed in as a function for the engine to run together with the culling.
    // Calling FormWindow::save() before or after it would take the owner row out of the common
    // transaction.
    const data::Result r = common::OwnerEngine(s, profile).saveAndCull([this] { return relations().update(); }, code,
                                                                        ui::AppState::instance().today());
    if (!r) {
        const data::PlatformMessage m = r.error().message();
        // If the platform message has no text, the error's own text is shown, so that the user
        // does not get an empty box. Returning false reports that nothing was saved.
        showError(m.title, m.text.isEmpty() ? r.text() : m.text);
        return false;
    }
    return true;
}

void UpdatePodesVla::declare()
{
    setTable<VLASNICI>(QStringLiteral("Form VLASNICI"));
    addTab(QStringLiteral("&1) General"));
    entry(QStringLiteral("Šifra"), V::SH_VLASNIKA, QStringLiteral("@s4")).required();
    entry(QStringLiteral("Prezime i ime"), V::IME, QStringLiteral("@s25"));
    // Shows the name belonging to the code; without a lookup there is no picker here.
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

void UpdateVLANAPOM::declare()
{
    setTable<VLANAPOM>(QStringLiteral("Form VLANAPOM"));
    addTab(QStringLiteral("&1) General"));
    date(QStringLiteral("Datum:"), VLANAPOM::Field::DATUM, QStringLiteral("@d5")).required();
    memo(QStringLiteral("Napomena:"), VLANAPOM::Field::NAPOMENA);
}

// The owner's code is not on the form, so this is where the note is tied to its owner. The
// VLASNICI buffer must hold that owner when a note is added. Today's date is a starting value the
// user can change, though not leave blank.
void UpdateVLANAPOM::primeRecord()
{
    VLANAPOM &n = record<VLANAPOM>();
    n.SH_VLASNIKA = record<VLASNICI>().SH_VLASNIKA;
    n.DATUM = ui::AppState::instance().today();
}

void UpdateRNAP::declare()
{
    setTable<RNAP>(QStringLiteral("Form RNAP"));
    addTab(QStringLiteral("&1) General"));
    // A single-line entry limited to 254 characters, unlike the owner's note above, which is a
    // memo.
    entry(QStringLiteral("Napomena"), RNAP::Field::NAPOMENA, QStringLiteral("@s254"));
}

// Links the new note to the animal in the GRLA buffer. The form has no field for IDG, so a wrong
// animal in the buffer could not be noticed or corrected here.
void UpdateRNAP::primeRecord()
{
    record<RNAP>().IDG = record<GRLA>().IDG;
}

} // namespace krave
