#include "bullforms.h"

#include "cowbulls.h"


#include "families/cattle/bulls/bullservice.h"
#include "families/cattle/bullregister/centralbullform.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

QLabel *note(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// The central bull the picker left in the session (blank and 0: none).
struct Picked
{
    QString herdBook;
    qint32 key = 0;
};

Picked runCentralPicker(ui::WindowController &form)
{
    form.callProcedure(u"BrowseBikoviGOO"_s, ui::RequestCode::Select);
    const GBIKOVI &g = form.session()->record<GBIKOVI>();
    return {g.HB.trimmed(), g.KLJUC};
}

} // namespace

// ---- UpdateBIKOVI ----

void UpdateBIKOVI::declare()
{
    setTable(u"Form BIKOVI"_s);
    addTab(u"&1) General"_s);
    // The one-character part of the main herd-book has a label of its own,
    // so that "HB u GOO" names the number and a number typed into the part
    // is refused under the part's name.
    entry(u"Deo:"_s, F::DEO, u"@s1"_s);
    entry(u"HB u GOO:"_s, F::HB, u"@s15"_s);
    entry(u"ISPIS HB BROJA:"_s, F::HB_GOO, u"@s15"_s);
    addControl(note(u"Ovaj HB  broj ce biti prikazan\nu svim vasim izvestajima!"_s));
    entry(u"IME BIKA:"_s, F::IME_BIKA, u"@s30"_s);
    entry(u"ID:"_s, F::ID, u"@s20"_s);
    entry(u"TETOVIR:"_s, F::TETOVIR, u"@s13"_s);
    // The gene share, the dam's and the sire's part codes stand in the row of
    // the field they belong to, under prompts of their own.
    ui::FormField &breed = entry(u"RASA:"_s, F::RASA, u"@s25"_s);
    entry(u"%"_s, F::G1PR, u"@n6.2"_s).inRowOf(breed, ui::RowPrompt::With).namedInMessages(u"% GENA"_s);
    date(u"DATUM:"_s, F::DATUM, u"@d6b"_s);
    m_pick = cattle::centralBullPickButton();
    connect(m_pick, &QPushButton::clicked, this, &UpdateBIKOVI::pickCentral);
    entry(u"KLJUC:"_s, F::KLJUC, u"@n-14"_s).beside(m_pick).onAccepted([this](ui::FormField &) {
        // A new bull is linked to the central list or not added; said when
        // the field is left (OK says it its own way).
        if (m_inOk || formRequest() != ui::RequestCode::Insert || record().KLJUC != 0)
            return true;
        ui::MessageBox::beep();
        ui::MessageBox::show(u"Kljuc bika je obavezan podatak! AKO BIK NIJE NA SPISKU KONTAKTIRAJTE GOO."_s,
                             u"Form BIKOVI"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
        return false;
    });
    addControl(note(u"UNOSENJEM KLJUCA ZA BIKA SVI OSTALI PODACI BICE PREUZETI IZ BAZE GOO"_s));

    addTab(u"2) Poreklo"_s);
    entry(u"MAJKA HB:"_s, F::MAJKA_HB, u"@s15"_s);
    ui::FormField &damId = entry(u"MAJKA ID:"_s, F::MAJKA_ID, u"@s20"_s);
    entry(u"MAJKA DEO:"_s, F::MAJKA_DEO, u"@s1"_s).inRowOf(damId, ui::RowPrompt::With);
    entry(u"MAJKA TETOVIR:"_s, F::MAJKA_TETOVIR, u"@s13"_s);
    date(u"MAJKA DATUM:"_s, F::MAJKA_DATUM, u"@d6b"_s);
    ui::FormField &damBreed = entry(u"MAJKA RASA:"_s, F::MAJKA_RASA, u"@s25"_s);
    entry(u"%"_s, F::MAJKA_PROC_GEN, u"@n6.2"_s).inRowOf(damBreed, ui::RowPrompt::With).namedInMessages(u"MAJKA % GENA"_s);
    entry(u"MAJKA IME:"_s, F::MAJKA_IME, u"@s30"_s);
    entry(u"OTAC HB:"_s, F::OTAC_HB, u"@s15"_s);
    ui::FormField &sireId = entry(u"OTAC ID:"_s, F::OTAC_ID, u"@s20"_s);
    entry(u"OTAC DEO:"_s, F::OTAC_DEO, u"@s1"_s).inRowOf(sireId, ui::RowPrompt::With);
    entry(u"OTAC IME:"_s, F::OTAC_IME, u"@s30"_s);
    date(u"OTAC DATUM:"_s, F::OTAC_DATUM, u"@d6b"_s);

    addTab(u"3) Kljucevi"_s);
    display(u"KLJUC:"_s, ui::fieldOf<BIKOVI>(F::KLJUC), u"@n-14"_s);
    entry(u"M:"_s, F::MKLJUC, u"@n-14"_s);
    entry(u"O:"_s, F::OKLJUC, u"@n-14"_s);
    entry(u"MM:"_s, F::MMKLJUC, u"@n-14"_s);
    entry(u"MO:"_s, F::MOKLJUC, u"@n-14"_s);
    entry(u"OM:"_s, F::OMKLJUC, u"@n-14"_s);
    entry(u"OO:"_s, F::OOKLJUC, u"@n-14"_s);
}

int UpdateBIKOVI::startup()
{
    // The number the bull had when the form opened: a changed one is carried
    // into every record that names the bull.
    m_openedHb = record().HB.trimmed();
    return FormOf::startup();
}

void UpdateBIKOVI::pickCentral()
{
    if (isViewMode())
        return;
    takeScreen();
    const Picked picked = runCentralPicker(*this);
    refresh();
    if (picked.key == 0)
        return;
    const QString hb = record().HB.trimmed();
    if (hb != picked.herdBook && !hb.isEmpty()) {
        if (picked.herdBook.isEmpty())
            return;
        if (!ui::MessageBox::ask(u"HB broj bika nije isti kao u GOO! Preuzmi kljuc i promeni bika?"_s, u"PROMENA BIKA"_s,
                                 u"Da|Ne"_s, 1, window()))
            return;
        takeOver(true, picked.key, picked.herdBook);
        return;
    }
    takeOver(false, picked.key, picked.herdBook);
}

bool UpdateBIKOVI::takeOver(bool keepGenes, qint32 key, const QString &herdBook)
{
    data::TableAccess &central = session()->access<GBIKOVI>();
    GBIKOVI &g = record<GBIKOVI>();
    data::Result read = central.open();
    if (read) {
        central.clearBuffer();
        g.KLJUC = key;
        read = central.fetch(GBIKOVI::Key::PO_KLJUC);
        central.close();
    }
    if (!read) {
        // A central bull no longer there takes nothing over; a central list
        // that could not be read is told, the form keeping what it holds.
        if (read.code() != data::RecordNotFound)
            showError(u"Form BIKOVI"_s,
                      u"Podaci bika nisu preuzeti iz GOO: centralni spisak bikova nije pročitan. Proverite vezu sa "
                      "bazom i pokušajte ponovo.\n"_s
                          + read.error().engineWords());
        return false;
    }
    BIKOVI &b = record();
    if (keepGenes || b.HB.trimmed().isEmpty())
        b.HB = herdBook;
    const data::Result taken = cattle::takeOverCentral(GBIKOVI::def(), &g, BIKOVI::def(), &b,
                                                       keepGenes ? cattle::GenePair::Keep : cattle::GenePair::FromCentral);
    b.RASA = cattle::storedBreed(b.RASA);
    refresh();
    if (!taken) {
        // A central value the bull's field cannot hold: that field keeps its value, and the user is told.
        const data::PlatformMessage m = taken.error().message();
        ui::MessageBox::show(m.text, m.title, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
    }
    return true;
}

void UpdateBIKOVI::okPressed()
{
    m_inOk = true;
    QTimer::singleShot(0, this, [this] { m_inOk = false; });
    if (isViewMode() && record().KLJUC == 0) {
        ui::MessageBox::beep();
        ui::MessageBox::show(u"Biku nije unet kljuc. Povezite bika sa kljucem u GOO!"_s, u"Form BIKOVI"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
    }
}

bool UpdateBIKOVI::validate()
{
    m_inOk = false;
    BIKOVI &b = record();
    if (b.KLJUC == 0) {
        ui::MessageBox::beep();
        if (formRequest() == ui::RequestCode::Insert) {
            ui::MessageBox::show(u"Morate uneti kljuc bika i povezati ga sa GOO!"_s, u"Form BIKOVI"_s,
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
            if (ui::FormField *key = field(F::KLJUC))
                key->setFocus();
            return false;
        }
        ui::MessageBox::show(u"Biku nije unet kljuc. Povezite bika sa kljucem u GOO!"_s, u"Form BIKOVI"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
    }
    b.RASA = cattle::storedBreed(b.RASA);
    return true;
}

// A keyed bull whose number changed takes its new number into every record
// that names it, in the transaction that writes the bull: the relation to
// the inseminations refuses the change first (its message, nothing written),
// and a failed statement leaves every row, the bull's too, as it was.
bool UpdateBIKOVI::save()
{
    const QString newHb = record().HB.trimmed();
    if (formRequest() != ui::RequestCode::Change || record().KLJUC == 0 || newHb == m_openedHb)
        return FormOf::save();
    bool saved = false;
    data::Session &s = *session();
    const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
        if (!FormOf::save())
            return data::Error(data::BackEndError, QString());   // the form told why
        saved = true;
        return cattle::replaceBullNumber(s, cowBulls(), m_openedHb, newHb, cattle::NumberMatch::Whole);
    });
    if (!r) {
        if (saved)
            showError(u"Form BIKOVI"_s, r.text());
        return false;
    }
    m_openedHb = newHb;
    ui::MessageBox::show(u"Uspesno su azurirani podaci o biku."_s, u"Form BIKOVI"_s, ui::MessageIcon::Information,
                         u"&OK"_s, 1, false, window());
    return true;
}

// ---- UpdateGBIKOVI: the prompts of its ancestors ----

cattle::CentralBullPrompts centralBullPrompts()
{
    return {
        .datePicture = u"@d6b"_s,
        .sire = {u"DEO:"_s, u"HB:"_s, u"IME:"_s, u"DATUM:"_s, u"ID:"_s},
        .dam = {u"ID:"_s, u"DEO:"_s, u"HB:"_s, u"TETOVIR:"_s, u"IME:"_s, u"DATUM:"_s, u"RASA:"_s, u"PROCENAT GENA:"_s},
        .keys = {u"O:"_s, u"M:"_s, u"MO:"_s, u"MM:"_s, u"OO:"_s, u"OM:"_s}};
}

} // namespace krave
