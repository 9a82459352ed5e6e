/*
 * Lays out the bull form and the outside-ancestor form, supplies the ancestor prompts of the
 * central bull, and takes a central bull over into the form being edited. The take-over runs
 * through the session's GBIKOVI buffer: the picker leaves its choice there, the row is read again
 * by key, and then it is copied into the form's record. Both editable forms end with the pedigree
 * tab of their shared base.
 */
#include "bullforms.h"

#include "govedabulls.h"


#include "families/cattle/bullregister/centralbullform.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace goveda {

// ---- UpdateBIKOVI ----

void UpdateBIKOVI::declare()
{
    // Controls land on the tab opened last, so the order of these calls is the order on the
    // screen.
    setTable(u"Form BIKOVI"_s);
    addTab(u"&1) General"_s);
    // The part of the herd-book and the number side by side, each under a
    // label of its own: a number typed into the one-character part is
    // refused under the part's name, not under the number's.
    ui::FormField &part = entry(u"Deo:"_s, F::DEO, u"@s1"_s);
    entry(u"HB:"_s, F::HB, u"@s15"_s).inRowOf(part, ui::RowPrompt::With);
    entry(u"GME u GOO"_s, F::HB_GOO, u"@s15"_s);
    entry(u"IME BIKA:"_s, F::IME_BIKA, u"@s30"_s);
    entry(u"ID:"_s, F::ID, u"@s20"_s);
    entry(u"TETOVIR:"_s, F::TETOVIR, u"@s13"_s);
    entry(u"RASA:"_s, F::RASA, u"@s25"_s);
    date(u"DATUM R.:"_s, F::DATUMR, u"@d5"_s);
    entry(u"ODGAJIVAC:"_s, F::ODGAJIVAC, u"@s29"_s);
    entry(u"NAPOMENA:"_s, F::NAPOMENA, u"@s29"_s);
    // The button must exist before the KLJUC entry is declared, because that entry places it
    // beside itself.
    m_pick = cattle::centralBullPickButton();
    connect(m_pick, &QPushButton::clicked, this, &UpdateBIKOVI::pickCentral);
    entry(u"KLJUC:"_s, F::KLJUC, u"@n-14"_s).beside(m_pick);

    addTab(u"2) Testovi"_s);
    addControl(new QLabel(u"PROGENI TEST MESNATOST:"_s));
    entry(u"PDP:"_s, F::PDP, u"@n10.2"_s);
    entry(u"PZP:"_s, F::PZP, u"@n10.2"_s);
    entry(u"RTP:"_s, F::RTP, u"@n10.2"_s);
    entry(u"KONFORMACIJA:"_s, F::KONFORMACIJA, u"@n10.2"_s);
    addControl(new QLabel(u"PROGENI TEST TOVNOST:"_s));
    entry(u"BROJ SINOVA:"_s, F::BROJSIN, u"@n-7"_s);
    entry(u"MASA KLANJE:"_s, F::MASAKLANJE, u"@n10.2"_s);
    entry(u"RANDMAN:"_s, F::RANDMAN, u"@n10.2"_s);
    entry(u"RPV:"_s, F::TOV_RPV, u"@n10.2"_s);

    addTab(u"3) Poreklo"_s);
    pedigree();
}

void UpdateBIKOVI::pickCentral()
{
    // A form opened for viewing must not change its record, so the button does nothing there.
    if (isViewMode())
        return;
    // Typed values go into the record before the picker opens; the HB comparison below reads the
    // record, not the screen.
    takeScreen();
    callProcedure(u"BrowseBikoviGOO"_s, ui::RequestCode::Select);
    refresh();
    GBIKOVI &g = record<GBIKOVI>();
    const QString picked = g.HB.trimmed();
    // A key of 0 is how the picker says that nothing was chosen; the form then stays as it was.
    if (g.KLJUC == 0)
        return;
    const QString hb = record().HB.trimmed();
    // An empty HB in the form accepts the picked bull whatever its number. With "123" in the form
    // and "124" picked, the take-over is refused before the central table is read.
    if (!hb.isEmpty() && hb != picked) {
        ui::MessageBox::show(u"Ovaj kljuc ne mozete preuzeti, HB broj bika nije isti kao u GOO!"_s, u"Form BIKOVI"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
        return;
    }
    // The central row as the list holds it now: a key no longer there changes
    // nothing and says nothing; a list that cannot be read is told, the form
    // keeping what it held.
    data::TableAccess &central = session()->access<GBIKOVI>();
    // The key is kept aside because clearBuffer empties the same buffer that g refers to; without
    // the copy the fetch would look for an empty key.
    const qint32 key = g.KLJUC;
    data::Result read = central.open();
    if (read) {
        central.clearBuffer();
        g.KLJUC = key;
        read = central.fetch(GBIKOVI::Key::PO_KLJUC);
        central.close();
    }
    if (!read) {
        if (read.code() != data::RecordNotFound)
            showError(u"Form BIKOVI"_s,
                      u"Bik nije preuzet iz spiska bikova GOO: centralni spisak se ne može pročitati, pa u formi "
                      u"ništa nije promenjeno. Proverite vezu sa centralnom bazom i pokušajte ponovo.\n"_s
                          + read.error().engineWords());
        return;
    }
    // Reached only with a freshly read central row in g. The refresh after it brings the copied
    // values from the record to the screen.
    takeOverCentralBull(g, record(), TakeOver::Form);
    refresh();
}

// ---- UpdateMAJPOR ----

void UpdateMAJPOR::declare()
{
    setTable(u"Form MAJPOR"_s);
    addTab(u"&1) General"_s);
    entry(u"IDG:"_s, F::IDG, u"@s14"_s);
    entry(u"TETOVIR:"_s, F::TETOVIR, u"@s19"_s);
    entry(u"HB:"_s, F::HB, u"@s15"_s);
    entry(u"IME:"_s, F::IME, u"@s30"_s);
    entry(u"RASA:"_s, F::RASA, u"@s19"_s);
    date(u"DATUM R.:"_s, F::DATUMR, u"@d5b"_s);
    entry(u"BROJ REGISTRA:"_s, F::BROJ_REGISTRA, u"@s30"_s);
    addTab(u"&2) Poreklo"_s);
    pedigree();
}

// ---- UpdateGBIKOVI: the prompts of its ancestors ----

cattle::CentralBullPrompts centralBullPrompts()
{
    // The prompts inside each group are matched by position, and sire and dam are ordered
    // differently: the sire's ID comes last, the dam's first. A prompt moved within its group
    // would label another field.
    return {
        .datePicture = u"@d5b"_s,
        .sire = {u"OTAC DEO:"_s, u"OTAC HB:"_s, u"OTAC IME:"_s, u"OTAC DATUM:"_s, u"OTAC ID:"_s},
        .dam = {u"MAJKA ID:"_s, u"MAJKA DEO:"_s, u"MAJKA HB:"_s, u"MAJKA TETOVIR:"_s, u"MAJKA IME:"_s,
                u"MAJKA DATUM:"_s, u"MAJKA RASA:"_s, u"MAJKA PROC GEN:"_s},
        .keys = {u"OKLJUC:"_s, u"MKLJUC:"_s, u"MOKLJUC:"_s, u"MMKLJUC:"_s, u"OOKLJUC:"_s, u"OMKLJUC:"_s}};
}

} // namespace goveda
