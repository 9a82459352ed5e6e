/*
 * Builds the entry form for one GRLA animal and keeps its dependent fields in step while it is
 * edited. declare() lays out the tabs and ties accept handlers to some entries; the handlers
 * change the GRLA record and call refresh(), and onRefresh() derives from that record what is
 * visible and enabled. Related rows are read into the session's one record per table, so code here
 * compares or blanks that record before relying on it. On OK, okPressed() fills the derived fields
 * and leaves the outcome of reading the calvings in m_lifetimeRead, which validate() then uses to
 * refuse or allow the save.
 */
#include "animalform.h"

#include "govedaanimalprofile.h"

#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/BOKSOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Ocevi.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/RIZL.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/farmviews/animalformparts.h"
#include "families/cattle/registry/registryform.h"
#include "common/registry/registernumber.h"

#include "platform/core/clippedtext.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using F = GRLA::Field;

// Padding and letter case do not count, so " ab1" equals "AB1 ". Two blank codes are equal as
// well; callers for whom that would be a false match test for blank themselves.
bool sameCode(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

void formWarning(const QString &text, QWidget *parent, const QString &caption = QString())
{
    ui::MessageBox::beep();
    ui::MessageBox::show(text, caption, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, parent);
}

} // namespace

void UpdateGRLA::declare()
{
    setTable<GRLA>(u"Form GRLA"_s);

    declareGeneralTab();
    declareScoresTab();
    declareCulledTab();
    declareOtherTab();
    declareBullTab();
}

// The stored texts of the option groups matter beyond this tab: primeRecord() sets them as
// defaults, and the sex rule and validate() test POL and VRSTA by value.
void UpdateGRLA::declareGeneralTab()
{
    addTab(u"&1) General"_s);
    {
        ui::FormField &owner = entry(u"Šifra vlasnika"_s, F::SH_VLASNIKA, u"@s4"_s);
        // The lookup by owner code is declared either way; when ownerPicker() is not set, the
        // picker name is simply empty.
        owner.lookup(ui::fieldOf<VLASNICI>(VLASNICI::Field::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika,
                     ownerPicker() ? picker(u"BrowseVLASNICI"_s) : QString())
            .show(ui::fieldOf<VLASNICI>(VLASNICI::Field::IME), u"@s25"_s);
    }
    entry(u"TETOVIR GRLA"_s, F::TETOVIR_GR, u"@s13"_s);
    entry(u"IDG:"_s, F::IDG, u"@s14"_s).required().onAccepted([this](ui::FormField &) { return idAccepted(); });
    optionGroup(u"POL"_s, F::POL, {{u"Ž"_s, {}}, {u"M"_s, {}}}).onAccepted([this](ui::FormField &) {
        return sexAccepted();
    });
    date(u"Datum smotre:"_s, F::DATUMSMOTRE, u"@d5"_s);
    entry(u"DEO:"_s, F::DEOGME, u"@s1"_s);
    entry(u"HB:"_s, F::HB, u"@s10"_s);
    entry(u"RB:"_s, F::RB, u"@s10"_s);
    entry(u"IME GRLA:"_s, F::IME_GRLA, u"@s20"_s);
    entry(u"RB na smotri"_s, F::RBNASMOTRI, u"@n6"_s);
    date(u"DATUM:"_s, F::DATUM, u"@D5"_s);
    optionGroup(u"VRSTA"_s, F::VRSTA, {{u"Tovne"_s, {}}, {u"Autohtone"_s, {}}, {u"Dojilje"_s, {}}});
    entry(u"GODINA"_s, F::GODREG, u"@n04b"_s);
    entry(u"BROJ REGISTRA"_s, F::REGBR, u"@n_5b"_s);
    entry(u"KNJIGA"_s, F::KNJIGA, u"@s3"_s)
        .lookup(ui::fieldOf<Knjige>(Knjige::Field::KNJIGA), Knjige::Key::Po_Knjizi, picker(u"BrowseKnjige"_s))
        .show(ui::fieldOf<Knjige>(Knjige::Field::NAZIV1));
    entry(u"REGISTAR 2"_s, F::REGISTAR2, u"@s14"_s);
    entry(u"RASA:"_s, F::RASA, u"@s25"_s)
        .lookup(ui::fieldOf<Rase>(Rase::Field::RASA), Rase::Key::Po_Rasi, picker(u"BrowseRase"_s));
    entry(u"Napomena rase"_s, F::NAPOMRASA, u"@s10"_s);
    cattle::addGeneShareEntries<GRLA>(*this, u"@n6.2B"_s);
    entry(u"OTAC:"_s, F::OTAC, u"@s15"_s)
        .lookup(ui::fieldOf<BIKOVI>(BIKOVI::Field::HB), BIKOVI::Key::PO_HB, picker(u"BrowseBikovi"_s))
        .show(ui::fieldOf<BIKOVI>(BIKOVI::Field::IME_BIKA))
        .onAccepted([this](ui::FormField &) { return sireAccepted(); });
    // Ocevi is addressed with GRLA's index for IDG, so this relies on the two tables numbering
    // that field alike. The ABIKOVI lookup below leans on BIKOVI's indexes, and the Majke displays
    // on GRLA's, in the same way.
    entry(u"ID OTAC:"_s, F::IDOTAC, u"@s14"_s)
        .lookup(ui::fieldOf<Ocevi>(GRLA::Field::IDG), Ocevi::Key::Po_IDG, picker(u"IzborIDotac"_s));
    entry(u"ID OTAC 2"_s, F::IDOTAC2, u"@s14"_s);
    entry(u"ID MAJKE"_s, F::IDM, u"@s14"_s).lookup(damLookup<GRLA, Majke>());
    entry(u"ID MAJKE 2"_s, F::IDM2, u"@s14"_s);
    entry(u"MO HB:"_s, F::MO_HB, u"@s15"_s)
        .lookup(ui::fieldOf<ABIKOVI>(BIKOVI::Field::HB), ABIKOVI::Key::PO_HB, picker(u"IzaberiABIKOVI"_s));
    entry(u"MM ID:"_s, F::MM_ID, u"@s13"_s);
    entry(u"TETOVIR MAJKE"_s, F::TM, u"@s13"_s).onAccepted([this](ui::FormField &) {
        refresh();
        return true;
    });
    entry(u"HB MAJKE"_s, F::HBMAJKE, u"@s10"_s).show(ui::fieldOf<Majke>(F::HB));
    entry(u"DEO MAJKE"_s, F::MDEOGME, u"@s1"_s);
    entry(u"RB MAJKE"_s, F::RBMAJKE, u"@s10"_s).show(ui::fieldOf<Majke>(F::RB));
    entry(u"PARITET:"_s, F::RBR, u"@n2"_s);
    checkBox(u"JUNICA"_s, F::JUNICA);
    checkBox(u"PRIPLOD"_s, F::FLAG_OSEMEN);
    date(u"Datum telenja"_s, F::DATUM_T, u"@d5b"_s);
    date(u"Datum osem."_s, F::DATUM_O, u"@d5b"_s);
    entry(u"Mat. broj"_s, F::MATBR, u"@n06"_s);
    entry(u"M.br."_s, F::MATBR2, u"@s10"_s);
    optionGroup(u"KLASA"_s, F::KLASA,
                {{u"E"_s, {}}, {u"IA"_s, {}}, {u"I"_s, {}}, {u"II"_s, {}}, {u"III"_s, {}}});
    cattle::addClearClassButton<GRLA>(*this)->setObjectName(u"clearclass"_s);
    entry(u"NAPOMENA:"_s, F::NAPOMENA, u"@s50"_s);
    // The culling entries come from a helper shared through templates; statusAccepted() is handed
    // in so that a change of status reaches this form's own rules.
    cattle::declareCullingEntries<GRLA, RIZL>(
        *this, {.dateLabel = u"Datum izlučenja"_s, .datePicture = u"@d5"_s, .reasonPicture = u"@n02"_s},
        [this] { return statusAccepted(); });
    entry(u"Pedigre"_s, F::PEDIGREFILE, u"@s64"_s);
    entry(u"Pasoš"_s, F::BRPASOSA, u"@s12"_s);
    holdingEntry<GRLA, HIDOVI, VLASNICI>();
    entry(u"ŠIFRA BOKSA:"_s, F::SIFRABOKSA, u"@s5"_s)
        .lookup(ui::fieldOf<BOKSOVI>(BOKSOVI::Field::SIFRABOKSA), BOKSOVI::Key::PO_SIFRI, picker(u"BrowseBoksovi"_s))
        .show(ui::fieldOf<BOKSOVI>(BOKSOVI::Field::NAZIV));
}

void UpdateGRLA::declareScoresTab()
{
    addTab(u"Ocene"_s);
    checkBox(u"TRAJNO OCENJENO"_s, F::OCENJENO);
    heading(u"Linearna ocena"_s);
    date(u"Datum ocene"_s, F::DATUMOCENE, u"@d5b"_s);
    // Writing std::pair on the first element fixes the type of the whole braced list, and the
    // other elements convert to it. Labels in these loops are narrow literals, some with letters
    // outside ASCII, hence the conversion with fromUtf8.
    for (const auto &[label, f] : {std::pair{"Okvir", F::OKVIR}, {"Forma", F::FORMA}, {"Muskuloz", F::MUSKULOZ},
                                   {"Vime", F::VIME}, {"TG", F::O1}, {"V", F::O2}})
        entry(QString::fromUtf8(label), f, u"@n3.1b"_s);
    // NOS decides whether O1 and O2 can be edited, so the change has to go through refresh() at
    // once.
    checkBox(u"NOS"_s, F::NOS).onAccepted([this](ui::FormField &) {
        refresh();
        return true;
    });
    heading(u"Telesne mere"_s);
    // The two measurings side by side: a figure's prompt once, the first
    // measuring's value and the second's after it in one row.
    date(u"Datum"_s, F::DATUM1, u"@d5b"_s);
    // field() is dereferenced without a test, so DATUM1 must be declared before this line.
    date(u"Datum"_s, F::DATUM2, u"@d5b"_s).inRowOf(*field(F::DATUM1));
    const struct { const char *label; int one, two; } measures[] = {
        {"Visina grebena", F::VGREBENA1, F::VGREBENA2}, {"Dubina tela", F::DUBTELA1, F::DUBTELA2},
        {"Dužina tela", F::DTELA1, F::DTELA2},          {"Dubina grudi", F::DGRUDI1, F::DGRUDI2},
        {"Obim grudi", F::OGRUDI1, F::OGRUDI2},         {"Širina grudi", F::SIRGRUDI1, F::SIRGRUDI2},
        {"Širina kukova", F::SKARLICE1, F::SKARLICE2},  {"Telesna masa", F::TMASA1, F::TMASA2},
    };
    for (const auto &m : measures) {
        // The reference is still used after the next entry() call, so it has to stay valid while
        // another field is added. For "Visina grebena" the row holds VGREBENA1 and then VGREBENA2.
        ui::FormField &first = entry(QString::fromUtf8(m.label), m.one, u"@n5b"_s);
        entry(QString::fromUtf8(m.label), m.two, u"@n5b"_s).inRowOf(first);
    }
}

void UpdateGRLA::declareCulledTab()
{
    addTab(u"Izl."_s);
    heading(u"Životna proizvodnja"_s);
    heading(u"Plodnost"_s);
    for (const auto &[label, f] : {std::pair{"Ukupno telenja", F::UKTELENJA}, {"Ukupno teladi", F::UKTELADI},
                                   {"Ukupno potomstva za priplod", F::UKPRIPLOD},
                                   {"Ukupno potomstva za tov", F::UKTOV}})
        entry(QString::fromUtf8(label), f, u"@n2b"_s);
}

void UpdateGRLA::declareOtherTab()
{
    // No addTab() call here: the shared helper runs first and the reason entry follows what it has
    // declared.
    cattle::declareListMarksTab<GRLA>(*this);
    entry(u"RAZLOG:"_s, F::NEMAPRAVO, u"@s19"_s);
}

void UpdateGRLA::declareBullTab()
{
    // onRefresh() shows or hides this tab as a whole, so its entries need no sex test of their
    // own.
    addTab(u"Ostalo bik"_s);
    entry(u"BROJ DOZVOLE:"_s, F::BROJDOZVOLE, u"@s30"_s);
    date(u"VAŽI DO:"_s, F::DATUMDOZVOLE, u"@d5b"_s);
    entry(u"KRVNA GRUPA:"_s, F::KRVNAGRUPA, u"@s9"_s);
    heading(u"PERFORMANS TEST:"_s);
    entry(u"GODINA:"_s, F::GODINA, u"@n04"_s);
    for (const auto &[label, f] : {std::pair{"MASA ROĐENJE:", F::MASARODJENJE}, {"MASA 4 mes.:", F::MASA4MES},
                                   {"MASA 12 mes.:", F::MASA12MES}})
        entry(QString::fromUtf8(label), f, u"@n10.2"_s);
    entry(u"DNEVNI PRIRAST (gr)"_s, F::DNEVNIPRIRAST, u"@n5"_s);
    heading(u"PROGENI TEST NA MESNATOST:"_s);
    for (const auto &[label, f] : {std::pair{"PDP:", F::PDP}, {"PZP:", F::PZP}, {"RTP:", F::RTP},
                                   {"KONFORMACIJA:", F::KONFORMACIJA}})
        entry(QString::fromUtf8(label), f, u"@n10.2"_s);
    entry(u"BR. SINOVA:"_s, F::BROJSIN, u"@n-7"_s);
    heading(u"PROGENI TEST NA TOVNOST:"_s);
    for (const auto &[label, f] : {std::pair{"MASA KLANJE:", F::MASAKLANJE}, {"RANDMAN:", F::RANDMAN},
                                   {"RPV:", F::TOV_RPV}})
        entry(QString::fromUtf8(label), f, u"@n10.2"_s);
}

void UpdateGRLA::primeRecord()
{
    // The texts must match what the rest of the form compares with: a status of "Ž" keeps the
    // culling fields hidden, and a filled VRSTA lets validate() pass without a further choice.
    GRLA &g = record<GRLA>();
    g.STATUS = u"Ž"_s;
    g.POL = u"Ž"_s;
    g.VRSTA = u"Tovne"_s;
    g.SIFRABOKSA = u"."_s;
}

// The sex decides what the form offers: a female's heifer mark, a male's
// breeding mark and chest width for the body depth and hip width.
void UpdateGRLA::applySexRule()
{
    GRLA &g = record<GRLA>();
    const bool male = g.POL.trimmed() == "M"_L1;
    // Two separate tests, not an either-or: a POL that is neither "Ž" nor "M" leaves both marks as
    // they are.
    if (g.POL.trimmed() == u"Ž"_s)
        g.FLAG_OSEMEN = 0;
    if (male)
        g.JUNICA = 0;
}

void UpdateGRLA::onRefresh()
{
    // Works from the record alone and changes no data. Hiding a field does not empty it, so a
    // measure entered before the sex was changed is still in the record afterwards.
    const GRLA &g = record<GRLA>();
    const bool male = g.POL.trimmed() == "M"_L1;
    // A field that the form does not have is passed over.
    auto show = [this](int f, bool on) {
        if (ui::FormField *x = field(f))
            x->setVisible(on);
    };
    show(F::JUNICA, !male);
    show(F::FLAG_OSEMEN, male);
    for (int f : {F::DUBTELA1, F::DUBTELA2, F::SKARLICE1, F::SKARLICE2})
        show(f, !male);
    for (int f : {F::SIRGRUDI1, F::SIRGRUDI2})
        show(f, male);
    // The bull's tab: not for a new animal until its sex is chosen.
    const bool insert = formRequest() == ui::RequestCode::Insert;
    // For a new animal "M" in the record is not enough; m_sexChosen, set by sexAccepted(), is
    // needed too. An existing male shows the tab straight away.
    setTabVisible(Bull, male && (!insert || m_sexChosen));

    // The two flags are not opposites. With a status other than "I" and "Ž", SIFRA_RIZL is shown
    // while the culling date and the culled tab stay hidden.
    const bool culled = g.STATUS.trimmed() == "I"_L1;
    const bool living = g.STATUS.trimmed() == u"Ž"_s;
    setTabVisible(Culled, culled);
    // Enabling is combined with the view mode test because this runs on each refresh and would
    // otherwise open the field for editing in a view.
    if (ui::FormField *f = field(F::NACINIZLUCENJA))
        f->setEnabled(culled && !isViewMode());
    show(F::DATIM_IZLUCENJA, culled);
    show(F::SIFRA_RIZL, !living);
    for (int f : {F::O1, F::O2})
        if (ui::FormField *x = field(f))
            x->setEnabled(g.NOS == 0 && !isViewMode());
}

bool UpdateGRLA::sexAccepted()
{
    // Set before refresh(), since onRefresh() reads it to decide on the bull's tab.
    m_sexChosen = true;
    applySexRule();
    refresh();
    return true;
}

bool UpdateGRLA::statusAccepted()
{
    // Only the manner of culling is cleared here. The culling date is merely hidden until
    // okPressed() zeroes it for a living animal, so switching the status back to "I" before OK
    // finds the date still there.
    GRLA &g = record<GRLA>();
    if (g.STATUS.trimmed() != "I"_L1)
        g.NACINIZLUCENJA.clear();
    refresh();
    return true;
}

// A new animal whose identifier is a calf's of a recorded calving takes what
// the calving knows.
bool UpdateGRLA::idAccepted()
{
    GRLA &g = record<GRLA>();
    // m_filledFor remembers the identifier last filled from a calving. Accepting the same one
    // again, even in other letter case, changes nothing, so corrections made to the filled fields
    // are not overwritten.
    if (formRequest() != ui::RequestCode::Insert || g.IDG.trimmed().isEmpty() || sameCode(g.IDG, m_filledFor))
        return true;
    data::Session &s = *session();
    // On success the calving is left in the session's Promene record, which is read just below. A
    // miss returns before m_filledFor is set, so the same identifier is looked up again next time.
    if (!cattle::readCalvingOfCalf<Promene>(s, g.IDG))
        return true;
    m_filledFor = g.IDG;
    const Promene &calving = s.record<Promene>();
    cattle::takeCalvingsCalf(g, calving);
    // The record is blanked before the key is set, so that nothing of a previously read dam
    // remains. In a calving, IDG is the dam's identifier, not the calf's.
    Majke &dam = s.record<Majke>();
    dam = Majke();
    dam.IDG = calving.IDG;
    const bool damFound = s.access<Majke>().open() && s.access<Majke>().fetch(Majke::Key::Po_IDG);
    const QString damKind = damFound ? dam.VRSTA.trimmed() : QString();
    // The calf takes its dam's kind, except that a "Dojilje" dam gives "Tovne". If the dam is not
    // found the kind becomes blank, replacing the default, and validate() asks for one.
    g.VRSTA = damKind == "Dojilje"_L1 ? u"Tovne"_s : damKind;
    g.POL = calving.POL;
    g.IDOTAC = calving.ID_BIKA;
    g.MASARODJENJE = calving.TTT;
    refresh();
    // Comes after refresh(), so the filled values are already in the form when the message opens.
    if (calving.POL.trimmed() == "M"_L1)
        formWarning(u"Muško grlo!"_s, window(), u"POL GRLA"_s);
    return true;
}

bool UpdateGRLA::sireAccepted()
{
    const GRLA &g = record<GRLA>();
    // Without this exit a blank sire would match the blank OTAC of a dam that was not found, and
    // the warning would appear for no reason.
    if (g.OTAC.trimmed().isEmpty())
        return true;
    data::Session &s = *session();
    Majke &dam = s.record<Majke>();
    // A dam already in the session's record is reused if her identifier matches; otherwise she is
    // fetched. With a blank IDM or a failed fetch the record is emptied, so the comparison below
    // cannot hit another animal's sire.
    if (!sameCode(dam.IDG, g.IDM) || g.IDM.trimmed().isEmpty()) {
        dam = Majke();
        dam.IDG = g.IDM;
        if (g.IDM.trimmed().isEmpty() || !s.access<Majke>().open() || !s.access<Majke>().fetch(Majke::Key::Po_IDG))
            dam = Majke();
    }
    if (sameCode(g.OTAC, dam.OTAC))
        formWarning(u"Bik je isti kao kod majke!"_s, window());
    return true;
}

// A sire picked with the button is checked against the dam's as a typed one is.
void UpdateGRLA::onLookupPicked(ui::FormField &f)
{
    if (f.fieldIndex() == F::OTAC)
        (void)sireAccepted();
}

// The dam not found and her picker closed: what the form copied of her goes.
void UpdateGRLA::onLookupCancelled(ui::FormField &f)
{
    if (f.fieldIndex() != F::IDM)
        return;
    // The record and the text in the edit fields are emptied separately, as clearing one is not
    // relied on to clear the other. IDM itself keeps what was typed.
    GRLA &g = record<GRLA>();
    g.HBMAJKE.clear();
    g.TM.clear();
    g.MDEOGME.clear();
    for (int x : {F::HBMAJKE, F::TM, F::MDEOGME})
        if (ui::FormField *shown = field(x))
            shown->setEditValue(QString());
}

// The calvings of the animal (rows with a calving date, in the order of the
// date): their number, and the parity of the last. Calvings that cannot be
// read leave both counts as they were.
data::Result UpdateGRLA::recomputeLifetime()
{
    data::Session &s = *session();
    GRLA &g = record<GRLA>();
    if (data::Result r = s.access<Promene>().open(); !r)
        return r;
    // RECID settles the order of calvings on the same date, so the row that counts as last is
    // always the same one.
    data::Statement calvings(s, u"SELECT PARITET FROM {Promene} WHERE IDG = :id AND DATUM_T <> 0 ORDER BY DATUM_T, RECID"_s);
    calvings.bind(u"id"_s, g.IDG);
    if (data::Result r = calvings.exec(); !r)
        return r;
    int calves = 0;
    int parity = 0;
    while (calvings.next()) {
        ++calves;
        parity = calvings.value(0).toInt();
    }
    // next() also stops when reading fails, so the end of the loop alone does not prove that all
    // rows were seen. This check stands before the assignments to keep a partial count out of the
    // record.
    if (data::Result r = calvings.readResult(); !r)
        return r;
    // UKTELADI is the number of rows, UKTELENJA the last row's parity. Rows with parities 1, 2, 2
    // give 3 and 2; an animal without calvings gets 0 in both.
    g.UKTELADI = decltype(g.UKTELADI)(calves);
    g.UKTELENJA = decltype(g.UKTELENJA)(parity);
    return {};
}

void UpdateGRLA::okPressed()
{
    data::Session &s = *session();
    GRLA &g = record<GRLA>();
    // An identifier ending in 1234567 gives "4567" here.
    g.CS4 = core::clipped(g.IDG).right(4);
    VLASNICI &owner = s.record<VLASNICI>();
    // The owner already in the session's record is used if the code matches. Otherwise a failed
    // fetch leaves a blank owner, so SH_MESTA is blanked too and does not keep the place of the
    // previous owner.
    if (!sameCode(owner.SH_VLASNIKA, g.SH_VLASNIKA)) {
        owner = VLASNICI();
        owner.SH_VLASNIKA = g.SH_VLASNIKA;
        if (!s.access<VLASNICI>().open() || !s.access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika))
            owner = VLASNICI();
    }
    g.SH_MESTA = owner.SH_MESTA;
    // Must run before the next step, which zeroes the date tested here. Without a culling date the
    // member is reset to success, so a failure from an earlier press of OK does not go on blocking
    // the save.
    m_lifetimeRead = g.DATIM_IZLUCENJA != 0 ? recomputeLifetime() : data::Result();
    if (g.STATUS.trimmed() == u"Ž"_s)
        g.DATIM_IZLUCENJA = 0;
    applySexRule();
    // MO_HB is tested for blank first because two blank codes compare as equal. The match is only
    // reported; nothing is stopped here.
    if (!g.MO_HB.trimmed().isEmpty() && sameCode(g.MO_HB, g.OTAC))
        formWarning(u"Bik je isti kao i kod majke! (MO_HB)"_s, window());
    refresh();
}

// Calvings that could not be read refuse the save; a herd kind is required;
// a sire without a central key (also an unknown or blank one) is told, and
// the animal is saved all the same.
bool UpdateGRLA::validate()
{
    const GRLA &g = record<GRLA>();
    // A culled animal is not saved with a lifetime production its calvings
    // did not give.
    if (!m_lifetimeRead && !isViewMode()) {
        formWarning(u"Grlo nije upisano: telenja grla nisu pročitana, pa životna proizvodnja nije izračunata. "
                    "Pokušajte ponovo za koji trenutak; ako se greška ponovi, javite je podršci.\n"_s
                        + m_lifetimeRead.error().engineWords(),
                    window());
        okButton()->setFocus();
        return false;
    }
    if (g.VRSTA.trimmed().isEmpty()) {
        formWarning(u"Grlo nije razvrstano. (Tovne,Autohtone,Dojilje?)"_s, window());
        okButton()->setFocus();
        return false;
    }
    data::Session &s = *session();
    // Reached only when the refusals above did not apply, so the message about the sire is not
    // added to a refused save. The record is emptied first, and KLJUC is looked at only if the
    // fetch succeeded.
    BIKOVI &bull = s.record<BIKOVI>();
    bull = BIKOVI();
    bull.HB = g.OTAC;
    const bool found = !g.OTAC.trimmed().isEmpty() && s.access<BIKOVI>().open() && s.access<BIKOVI>().fetch(BIKOVI::Key::PO_HB);
    if (!found || bull.KLJUC == 0)
        formWarning(u"Biku nije unet kljuc. Povezite bika sa kljucem u GOO!"_s, window());
    return true;
}

// Each label is also kept in m_headings, through which afterOpen() finds it again.
void UpdateGRLA::heading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setObjectName(text);
    addControl(label);
    m_headings << label;
}

void UpdateGRLA::afterOpen()
{
    // The base class goes first, so that the loop below has the last word on whether headings are
    // enabled.
    AnimalRegisterForm::afterOpen();
    // A heading is no control: a view leaves it as it reads.
    for (QWidget *h : std::as_const(m_headings))
        h->setEnabled(true);
    // applySexRule() writes to the record, so a view skips it and shows the row as stored.
    if (!isViewMode()) {
        applySexRule();
        refresh();
    }
}

data::Result UpdateGRLA::insertNewAnimal()
{
    // The insert itself is done by the shared register code, steered by this form's animal
    // profile, and its result is passed back unchanged.
    return common::RegisterNumber::insertAnimal(*session(), animalProfile());
}

} // namespace goveda
