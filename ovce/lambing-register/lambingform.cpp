/*
 * Enters and changes lambing rows, either with a free choice of dam or for the one dam that is
 * current in the Ovce buffer. Accepted fields fill in dependent ones: the lambing day proposes a
 * service day and ram, and the sire's tattoo finds his identifier and key. On OK the derived
 * values are set, then validate runs the profile's checks and save writes the row through the
 * birth service. The record buffers of Ovce and AOVCE are shared state: the kinship check compares
 * whatever they hold, so the sire must be read before it. For one dam, save can keep the window
 * open for the next lamb.
 */
#include "lambingform.h"

#include "lambingprofile.h"

#include "common/calvings/kinship.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/OvceAlias.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using P = PJAG::Field;
using O = Ovce::Field;

// Drops trailing white space only, so "AB  " gives "AB" and a field of blanks gives an empty
// string. Emptiness tests and identifier comparisons go through it so that padding does not count
// as content.
QString clip(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

void tell(const QString &text, bool beep, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::None, u"&OK"_s, 1, beep, parent);
}

// The pairs in copies are source field first, target field second: on a pick, the looked-up row's
// values go into the lambing row along with the code.
ui::FieldLookup lookupInto(ui::FieldRef code, int key, const QString &picker, QList<QPair<int, int>> copies)
{
    ui::FieldLookup l;
    l.code = code;
    l.key = key;
    l.picker = picker;
    l.alsoCopy = std::move(copies);
    return l;
}

} // namespace

LambingForm::LambingForm(const ui::ProcedureCall &call, Mode mode) : FormOf(call), m_mode(mode) {}

void LambingForm::declare()
{
    setTable(u"Form PJAG"_s);
    const bool dam = damMode();
    ui::FormField &owner = entry(u"VLASNIK:"_s, F::SH_VLASNIKA, u"@s4"_s);
    // For one dam the owner keeps its lookup by code but loses the picker name; afterOpen hides
    // the button that goes with it.
    if (dam) {
        ui::FieldLookup l = lookupOf(F::SH_VLASNIKA);
        l.picker.clear();
        owner.lookup(l);
    }
    owner.show(ui::fieldOf<VLASNICI>(VLASNICI::F::IME), u"@s25"_s).show(ui::fieldOf<PJAG>(P::REGVLASNIK), u"@s4"_s);
    owner.onAccepted([this](ui::FormField &f) { return ownerAccepted(f); });
    entry(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
    entry(u"ACS"_s, F::ACS, u"@s20"_s).onAccepted([this](ui::FormField &f) { return youngAccepted(f); });
    if (dam) {
        entry(u"TETOVIR M"_s, F::TETOVIR_M, u"@s12"_s).readOnly();
        entry(u"ID MAJKE:"_s, F::IDM, u"@s20"_s).readOnly();
    } else {
        // Choosing a dam also brings her tattoo, breed and key into the row. onLookupCancelled
        // empties the same three, so the two lists have to be kept in step.
        entry(u"ID MAJKE:"_s, F::IDM, u"@s20"_s)
            .lookup(lookupInto(ui::fieldOf<Ovce>(O::ACS), Ovce::Key::PO_ACS, u"IzaberiOvcuVID"_s,
                               {{O::TETOVIR, P::TETOVIR_M}, {O::RASA, P::RASA}, {O::KLJUC, P::MKLJUC}}));
    }
    date(u"DATUM"_s, F::DATUM, u"@d5"_s).onAccepted([this](ui::FormField &f) { return birthDayAccepted(f); });
    date(u"DATUM OPL."_s, F::DATUM_O, u"@D5B"_s);
    entry(u"KLASA"_s, F::KLASA, u"@s3"_s);
    ui::FormField &breed = entry(u"RASA"_s, F::RASA, u"@s25"_s);
    if (!dam)
        breed.lookup(ui::fieldOf<Rase>(Rase::F::RASA), Rase::Key::PO_RASI, u"BrowseRase"_s);
    entry(u"TETOVIR O"_s, F::TETOVIR_O, u"@s12"_s).onAccepted([this](ui::FormField &f) { return sireTattooAccepted(f); });
    {
        auto *ram = new QPushButton(u"..."_s);
        ram->setObjectName(u"pickRamByTattoo"_s);
        ram->setToolTip(u"SelektOvanTet"_s);
        addControl(ram);
        connect(ram, &QPushButton::clicked, this, [this] { pickSireByTattoo(); });
    }
    // The sire's tattoo and key come along with his identifier, and a cancelled lookup clears them
    // again in onLookupCancelled.
    entry(u"IDO:"_s, F::IDO, u"@s20"_s)
        .lookup(lookupInto(ui::fieldOf<AOVCE>(AOVCE::F::ACS), AOVCE::Key::PO_ACS, u"SelektOvan"_s,
                           {{AOVCE::Field::TETOVIR, P::TETOVIR_O}, {AOVCE::Field::KLJUC, P::OKLJUC}}));
    optionGroup(F::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}, u"POL"_s);
    entry(u"BROJ REG."_s, F::BROJ_REGISTRA, u"@n6"_s);
    entry(u"OOO:"_s, F::MATBROJ_OOO, u"@s9"_s);
    entry(u"GODINA REG."_s, F::GODREG, u"@n04"_s);
    entry(u"UPOTREBA"_s, F::UPOTREBA, u"@s1"_s);
    addControl(new QLabel(u"P-PRIPLOD\nT-TOV\nZ-ZAKLANO\nU-UGINULO\nI-IZLUCENO"_s));
    optionGroup(F::TIP, {{u"J"_s, u"J"_s}, {u"B"_s, u"B"_s}, {u"T"_s, u"T"_s}, {u"4"_s, u"4"_s}}, u"TIP"_s);
    optionGroup(F::OPIS1, {{u"bez mane"_s, u"bez mane"_s}, {u"sa manom"_s, u"sa manom"_s}}, u"OPIS"_s);
    entry(u"Napomena"_s, F::MANA, u"@s15"_s);
    addControl(new QLabel(u"X - iz druge OOO, izbaci iz registra"_s));
    entry(u"INT OZNAKA:"_s, F::INT_OZNAKA, u"@s20"_s);
    entry(u"TEZINA"_s, F::TEZINA, u"@n5.2"_s);
    entry(u"OPIS JAGNJENJA"_s, F::OPIS2, u"@s15"_s);
    entry(u"TEZINA 1.mes:"_s, F::TEZINA30, u"@n5.2"_s);
    entry(u"OCENA"_s, F::OCENAJAG, u"@n1B"_s);
    date(u"DATUM ZALUČENJA:"_s, F::DATUMZ, u"@d5B"_s);
    entry(u"TEŽINA PRI ZALUČENJU:"_s, F::TEZINAZ, u"@n5.2B"_s);
    entry(u"OCENA"_s, F::OCENAZAL, u"@n1B"_s);
    if (dam)
        entry(u"PRIMEDBA"_s, F::PRIMEDBA, u"@s20"_s);
    entry(u"KLJUČ MAJKE:"_s, F::MKLJUC, u"@n7B"_s);
    entry(u"KLJUČ OCA:"_s, F::OKLJUC, u"@n7B"_s);
    // This box belongs to no field of the row; save reads its state directly, and yearlingRule
    // decides whether it is visible.
    m_yearling = new QCheckBox(u"KREIRAJ ŠILJEŽE"_s);
    m_yearling->setObjectName(u"createYearling"_s);
    m_yearlingField = &addControl(m_yearling);
    // The litter label exists only in the form of one dam, so code that touches it tests
    // m_litterField first, as onRefresh does.
    if (dam) {
        m_litterLabel = new QLabel;
        m_litterLabel->setObjectName(u"lambOfLitter"_s);
        m_litterField = &addControl(m_litterLabel);
    }
}

// Later assignments win here: the defaults come first, then the dam's data, then what a litter
// shares. A second twin therefore keeps the lambing day, service day, litter type and sire of the
// first, while its sex starts again at the default.
void LambingForm::primeRecord()
{
    PJAG &r = record();
    r.POL = u"Ž"_s;
    r.OPIS2 = u"normalno"_s;
    r.OPIS1 = u"bez mane"_s;
    r.TIP = common::singleLitter(lambingProfile());
    if (!damMode())
        return;
    primeFromDam();
    if (m_litterPending) {
        r.DATUM = m_previousLamb.DATUM;
        r.DATUM_O = m_previousLamb.DATUM_O;
        r.TIP = m_previousLamb.TIP;
        r.TETOVIR_O = m_previousLamb.TETOVIR_O;
        r.IDO = m_previousLamb.IDO;
        r.OKLJUC = m_previousLamb.OKLJUC;
    }
}

// Copies from the Ovce buffer, which must already hold the dam. Her key is not copied here;
// okPressed sets MKLJUC.
void LambingForm::primeFromDam()
{
    PJAG &r = record();
    const Ovce &dam = record<Ovce>();
    r.UPOTREBA = u"P"_s;
    r.RASA = dam.RASA;
    r.REGVLASNIK = dam.SH_VLASNIKA;
    r.SH_VLASNIKA = dam.SH_VLASNIKA;
    r.IDM = dam.ACS;
    r.TETOVIR_M = dam.TETOVIR;
}

// The owner and the dam follow the fields whenever the window shows them
// again; the dam of the form of one dam is the caller's sheep.
void LambingForm::onRefresh()
{
    // While the fields are being accepted in turn, the dam's buffer and the label are left alone.
    if (isAcceptingAll())
        return;
    if (!damMode()) {
        Ovce &dam = record<Ovce>();
        const QString id = clip(record().IDM);
        // The dam is read again only when the identifier differs from the one in the buffer. A
        // failed fetch blanks the buffer, so the searched identifier is not mistaken for a sheep
        // that was found.
        if (!id.isEmpty() && clip(dam.ACS) != id) {
            data::TableAccess &t = session()->access<Ovce>();
            if (t.open()) {
                dam.ACS = id;
                if (!t.fetch(Ovce::Key::PO_ACS))
                    dam = Ovce();
            }
        }
    }
    if (m_litterField) {
        m_litterLabel->setText(u"%1"_s.arg(lambOfLitter()));
        m_litterField->setVisible(m_litterPending);
    }
    if (QWidget *ooo = FormWindow::field(P::MATBROJ_OOO)->widget())
        ooo->setToolTip(u"MATICNI BROJ OOO u ciji je broj registra"_s);
}

void LambingForm::afterOpen()
{
    FormOf::afterOpen();
    // The owner of one dam's lambings is checked, not picked.
    if (damMode())
        if (QAbstractButton *pick = FormWindow::field(P::SH_VLASNIKA)->lookupButton())
            pick->hide();
    yearlingRule();
}

// Cancelling the dam or sire lookup clears the values that had been copied with it, so that no
// tattoo or key of a previously chosen parent stays in the row. The fields are reloaded because
// the record was changed behind them.
void LambingForm::onLookupCancelled(ui::FormField &field)
{
    PJAG &r = record();
    if (field.fieldIndex() == P::IDM) {
        r.TETOVIR_M.clear();
        r.RASA.clear();
        r.MKLJUC = 0;
        for (int f : {int(P::TETOVIR_M), int(P::RASA), int(P::MKLJUC)})
            if (ui::FormField *ff = FormWindow::field(f))
                ff->reload();
    } else if (field.fieldIndex() == P::IDO) {
        r.TETOVIR_O.clear();
        r.OKLJUC = 0;
        for (int f : {int(P::TETOVIR_O), int(P::OKLJUC)})
            if (ui::FormField *ff = FormWindow::field(f))
                ff->reload();
    }
}

bool LambingForm::ownerAccepted(ui::FormField &)
{
    // The owner's activity matters only when a new row is entered with a free choice of dam. An
    // inactive owner brings a message but does not block the entry, since the method returns true
    // in either case.
    if (damMode() || formRequest() != ui::RequestCode::Insert)
        return true;
    VLASNICI &owner = record<VLASNICI>();
    data::TableAccess &t = session()->access<VLASNICI>();
    owner.SH_VLASNIKA = record().SH_VLASNIKA;
    if (t.open() && t.fetch(VLASNICI::Key::PO_SHVLASNIKA) && owner.NEAKTIVAN != 0)
        tell(u"Vlasnik nije aktivan!"_s, true, window());
    return true;
}

bool LambingForm::youngAccepted(ui::FormField &)
{
    // The box depends on the lamb's identifier, so an edit of that field decides its visibility
    // anew; the pass that accepts all fields is left out.
    if (formRequest() == ui::RequestCode::Change && !isAcceptingAll())
        yearlingRule();
    return true;
}

// The check box shows on a change of a living lamb with its tattoo and
// identifier that is no sheep of the register yet.
void LambingForm::yearlingRule()
{
    const PJAG &r = record();
    bool show = formRequest() == ui::RequestCode::Change && !clip(r.ACS).isEmpty() && !clip(r.TETOVIR).isEmpty()
                && !QStringList{u"U"_s, u"I"_s, u"Z"_s}.contains(clip(r.UPOTREBA));
    // The lookup runs only when the row itself qualifies, and a table that does not open hides the
    // box. It reads through OvceAlias, which keeps the dam in the Ovce buffer untouched.
    if (show) {
        data::TableAccess &t = session()->access<OvceAlias>();
        OvceAlias &lamb = record<OvceAlias>();
        lamb.ACS = clip(r.ACS);
        show = t.open() && !t.fetch(OvceAlias::Key::PO_ACS);
    }
    // Kept for save, which demands both a ticked and a shown box: a tick made before the box was
    // hidden must not create a yearling.
    m_yearlingShown = show;
    m_yearlingField->setVisible(show);
}

// The register year follows the lambing day each time it is accepted. The proposal of a service
// day is made only for a new row that has a lambing day and no service day yet, so a day already
// entered is not overwritten.
bool LambingForm::birthDayAccepted(ui::FormField &)
{
    PJAG &r = record();
    r.GODREG = qint16(common::flockRegisterYear(lambingProfile(), r.DATUM));
    FormWindow::field(P::GODREG)->reload();
    if (formRequest() != ui::RequestCode::Insert || r.DATUM_O != 0 || r.DATUM == 0)
        return true;
    const common::FlockBirthProfile &p = lambingProfile();
    // The two forms have their own proposal rules in the profile, and the rule chosen here serves
    // both the search for mating periods and the proposal.
    const common::ProposalRule &rule = damMode() ? p.damForm : p.entryForm;
    common::FlockBirthSave service(*session(), lambingTables(), p);
    const QString dam = damMode() ? record<Ovce>().ACS : r.IDM;
    const common::ServiceProposal s =
        common::proposeServiceDay(rule, r.DATUM, service.matingPeriods(dam, r.DATUM, rule), common::flockStartupShift());
    r.DATUM_O = s.serviceDay;
    // The service day is taken over with or without a mating plan; only a plan names a ram. If
    // that ram cannot be read, his identifier still stands in the row, but the tattoo and key are
    // not filled from him.
    if (s.plan) {
        r.IDO = s.plan->ram;
        AOVCE &ram = record<AOVCE>();
        ram.ACS = s.plan->ram;
        data::TableAccess &t = session()->access<AOVCE>();
        if (t.open() && t.fetch(AOVCE::Key::PO_ACS)) {
            r.TETOVIR_O = ram.TETOVIR;
            r.OKLJUC = ram.KLJUC;
        }
        const core::Picture &d5 = core::Picture::cached(u"@D5"_s);
        tell(u"OVAN:"_s + clip(s.plan->ram) + u" SPARENA:"_s + d5.format(s.plan->fromDay) + u"-"_s
                 + d5.format(s.plan->toDay),
             false, window());
        ui::MessageBox::beep();
    }
    // The values were written straight into the record, so the fields must be reloaded to show
    // them.
    for (int f : {int(P::DATUM_O), int(P::IDO), int(P::TETOVIR_O), int(P::OKLJUC)})
        FormWindow::field(f)->reload();
    return true;
}

// Looks for the ram by owner and tattoo together and leaves him in the AOVCE buffer. Unlike
// readSireById it does not blank the buffer on a miss, so callers have to go by the result.
bool LambingForm::readSireByTattoo(const QString &owner)
{
    AOVCE &ram = record<AOVCE>();
    data::TableAccess &t = session()->access<AOVCE>();
    ram.SH_VLASNIKA = owner;
    ram.TETOVIR = record().TETOVIR_O;
    return t.open() && t.fetch(AOVCE::Key::PO_VL_TET);
}

// Leaves the ram in the AOVCE buffer, or a blank record if he is not found, so later comparisons
// cannot use a ram from an earlier read.
bool LambingForm::readSireById()
{
    AOVCE &ram = record<AOVCE>();
    data::TableAccess &t = session()->access<AOVCE>();
    ram.ACS = record().IDO;
    const bool found = t.open() && t.fetch(AOVCE::Key::PO_ACS);
    if (!found)
        ram = AOVCE();
    return found;
}

// Compares the pedigrees in the AOVCE and Ovce buffers, so both parents must be loaded beforehand.
// Each match gives a message of its own; nothing is returned, and kinship alone never stops a
// save.
void LambingForm::checkKinship()
{
    for (const common::KinshipMatch &m : common::kinshipMatches(
             common::KinshipForm::Warning, record().TETOVIR_O, sheepPedigree(record<AOVCE>()), sheepPedigree(record<Ovce>())))
        ui::MessageBox::show(m.text + m.tattoo, u"PROVERA SRODSTVA"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true,
                             window());
}

bool LambingForm::sireTattooAccepted(ui::FormField &field)
{
    // The ram is searched for only when the user leaves the field itself; during the pass over all
    // fields the sire already in the row stays as he is.
    const bool focused = field.widget() && field.widget()->hasFocus() && !isAcceptingAll();
    if (focused) {
        PJAG &r = record();
        const QString before = clip(r.IDO);
        if (readSireByTattoo(r.SH_VLASNIKA)) {
            r.IDO = record<AOVCE>().ACS;
            r.OKLJUC = record<AOVCE>().KLJUC;
        } else {
            // With no ram under this owner and tattoo, both values go into the buffer before the
            // picker is called with it.
            record<AOVCE>().SH_VLASNIKA = r.SH_VLASNIKA;
            record<AOVCE>().TETOVIR = r.TETOVIR_O;
            if (callProcedure(u"SelektOvanTet"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed) {
                r.TETOVIR_O = record<AOVCE>().TETOVIR;
                r.IDO = record<AOVCE>().ACS;
                r.OKLJUC = record<AOVCE>().KLJUC;
            } else {
                // A cancelled picker refuses the tattoo and removes the sire's identifier; the
                // message comes only if there was one to lose.
                r.IDO.clear();
                FormWindow::field(P::IDO)->reload();
                if (!before.isEmpty())
                    tell(u"Obratite paznju na ID ovna."_s, false, window());
                return false;
            }
        }
        for (int f : {int(P::TETOVIR_O), int(P::IDO), int(P::OKLJUC)})
            FormWindow::field(f)->reload();
        // The tattoo may have led to another ram than the identifier entered before, so the user
        // is told when the identifier changed.
        if (!before.isEmpty() && before != clip(r.IDO))
            tell(u"Obratite paznju na ID ovna."_s, false, window());
    }
    // The form of one dam makes this check in save, once the sire has been read by his identifier.
    if (!damMode())
        checkKinship();
    return true;
}

// The screen is taken first because the owner and tattoo for the picker come from the record. A
// cancelled picker leaves the row's sire unchanged.
void LambingForm::pickSireByTattoo()
{
    takeScreen();
    record<AOVCE>().SH_VLASNIKA = record().SH_VLASNIKA;
    record<AOVCE>().TETOVIR = record().TETOVIR_O;
    if (callProcedure(u"SelektOvanTet"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return;
    PJAG &r = record();
    r.TETOVIR_O = record<AOVCE>().TETOVIR;
    r.IDO = record<AOVCE>().ACS;
    r.OKLJUC = record<AOVCE>().KLJUC;
    refresh();
}

// The litter type's service day and the register year are set before the
// fields are taken in turn, so the lambing day's proposal does not run again.
void LambingForm::okPressed()
{
    if (isViewMode())
        return;
    PJAG &r = record();
    // Without both parents nothing is derived here; whether the row may be saved is left to
    // validate.
    if (clip(r.IDM).isEmpty() || clip(r.IDO).isEmpty())
        return;
    // The sire as the checks read him, so that his tattoo's kinship check
    // while the fields are taken compares him.
    if (damMode())
        r.MKLJUC = record<Ovce>().KLJUC;
    else
        readSireById();
    r.GODREG = qint16(common::flockRegisterYear(lambingProfile(), r.DATUM));
    r.DATUM_O = common::serviceDayAtOk(lambingProfile(), r.DATUM, r.DATUM_O, r.TIP, core::Clock::current());
    for (int f : {int(P::GODREG), int(P::DATUM_O), int(P::MKLJUC)})
        FormWindow::field(f)->reload();
}

bool LambingForm::validate()
{
    PJAG &r = record();
    const common::FlockBirthProfile &p = lambingProfile();
    const bool insert = formRequest() == ui::RequestCode::Insert;
    // A new row from the entry form takes its owner as the register owner too; a change leaves
    // REGVLASNIK as stored. For one dam primeFromDam has already set it.
    if (insert && !damMode())
        r.REGVLASNIK = r.SH_VLASNIKA;
    // The breed of one dam's lamb is checked once its parents are there.
    const bool parents = !clip(r.IDM).isEmpty() && !clip(r.IDO).isEmpty();
    if (damMode() && (parents || !p.parentsRequired)) {
        const Ovce &dam = record<Ovce>();
        Rase &breed = record<Rase>();
        data::TableAccess &t = session()->access<Rase>();
        // An empty breed takes the dam's before the lookup. A breed that is not in Rase is
        // replaced by the dam's with a message, and the save goes on.
        if (clip(r.RASA).isEmpty())
            r.RASA = dam.RASA;
        breed.RASA = r.RASA;
        if (!(t.open() && t.fetch(Rase::Key::PO_RASI))) {
            r.RASA = dam.RASA;
            tell(u"Rasa jagnjeta ne postoji, upisana je rasa majke!"_s, true, window());
        }
    }
    common::FlockBirthSave service(*session(), lambingTables(), p);
    const Ovce &dam = record<Ovce>();
    common::FlockBirthFacts facts;
    facts.insert = insert;
    facts.dam = r.IDM;
    facts.sire = r.IDO;
    facts.day = r.DATUM;
    facts.today = core::Clock::current().today();
    facts.damBirth = dam.DATUM;
    facts.previous = service.previousBirth(r.IDM, r.DATUM);
    facts.serviceDay = r.DATUM_O;
    facts.checkSire = !damMode();
    // For one dam the sire counts as found only if the buffer holds the ram named in the row;
    // otherwise his birth day is passed as 0. The entry form reads him afresh.
    if (damMode()) {
        facts.sireFound = !clip(record<AOVCE>().ACS).isEmpty() && clip(record<AOVCE>().ACS) == clip(r.IDO);
        facts.sireBirth = facts.sireFound ? record<AOVCE>().DATUM : 0;
    } else {
        facts.sireFound = readSireById();
        facts.sireBirth = record<AOVCE>().DATUM;
    }
    facts.duplicate = service.duplicateYoung(r.ACS, insert ? QString() : r.RECNO);
    const common::FlockBirthChecks &c = p.checks;
    // The steps are handled in the order given, and a refusal ends the loop, so later messages do
    // not appear.
    for (const common::FlockBirthStep &step : common::flockBirthChecks(p, facts)) {
        switch (step.kind) {
        case common::FlockBirthStep::Refuse:
            tell(step.text, step.beep, window());
            return false;
        case common::FlockBirthStep::Ask:
            // Only the first button goes on with the remaining checks; any other answer gives up
            // the save.
            if (ui::MessageBox::show(step.text, c.previousCaption, ui::MessageIcon::Exclamation, c.previousButtons, 2,
                                     true, window())
                != 1)
                return false;
            break;
        case common::FlockBirthStep::Warn:
            tell(step.text, step.beep, window());
            break;
        case common::FlockBirthStep::Kinship:
            checkKinship();
            break;
        }
    }
    // A new row gets its identifier only after the checks have let it through, and before save
    // passes it on as rowId.
    if (insert)
        r.RECNO = service.newRowId(core::Clock::current());
    return true;
}

// The completion: the parents' keys told of, the dam's last lambing, the
// sire's kinship, the yearling and the row, all in the one save; the form of
// one dam then goes on with the litter's next lamb.
bool LambingForm::save()
{
    PJAG &r = record();
    const common::FlockBirthProfile &p = lambingProfile();
    const bool insert = formRequest() == ui::RequestCode::Insert;
    // A missing key is only reported; the row is still saved.
    if (p.parentKeys && (r.MKLJUC == 0 || r.OKLJUC == 0))
        tell(p.checks.keysMissing, true, window());
    // The sire is read again before the kinship check: by identifier for one dam, by the dam's
    // owner and his tattoo otherwise.
    if (damMode()) {
        if (readSireById())
            checkKinship();
        else
            tell(p.checks.sireMissing, false, window());
    } else if (readSireByTattoo(record<Ovce>().SH_VLASNIKA)) {
        checkKinship();
    }
    common::FlockBirthWrite w;
    w.insert = insert;
    w.rowId = r.RECNO;
    w.young = r.ACS;
    w.dam = r.IDM;
    w.day = r.DATUM;
    // The dam's last lambing is written for new rows and in the form of one dam; a change made in
    // the entry form leaves her alone.
    w.updateDam = insert || damMode();
    common::FlockBirthSave service(*session(), lambingTables(), p);
    if (m_yearling->isChecked() && m_yearlingShown && !clip(r.ACS).isEmpty())
        w.writeYearling = [&service] { return service.writeYearling(); };
    w.writeRow = [this, insert] { return insert ? relations().insert() : relations().update(); };
    const common::FlockBirthResult result = service.save(w);
    if (!result.saved()) {
        if (result.duplicate)
            tell(result.message, true, window());
        else
            showError(QString(), result.message);
        return false;
    }
    if (result.yearlingMade)
        tell(u"Kreirano je šilježe u matičnoj evidenciji!"_s, false, window());
    if (result.yearlingFailed)
        tell(u"Greška prilikom kreiranja, grlo nije kreirano! Pokušajte ponovo."_s, false, window());
    // The dam's buffer is brought up to the saved lambing. Her last day only moves forward: with
    // 100 in JAG_DATUM, a lambing on day 120 sets 120, while one on day 90 changes nothing unless
    // SILJEZE is 1.
    if (w.updateDam) {
        Ovce &dam = record<Ovce>();
        if (dam.SILJEZE == 1 || dam.JAG_DATUM < r.DATUM) {
            dam.SILJEZE = 0;
            dam.JAG_DATUM = r.DATUM;
        }
    }
    if (!damMode())
        return true;
    // The litter: a single closes the form; a larger litter keeps it open
    // until its last lamb is saved.
    const int size = common::litterSize(p, r.TIP);
    // For twins the size is 2: when m_count goes from 0 to 1 another lamb is pending, and at 2 the
    // litter is done. A size below 1 leaves both members as they were.
    if (size == 1) {
        m_litterPending = false;
    } else if (size > 1) {
        ++m_count;
        m_litterPending = m_count < size;
    }
    if (!insert || !m_litterPending)
        return true;
    ui::MessageBox::beep();
    ui::MessageBox::beep();
    // The saved lamb has to be set aside before the record is emptied, because primeRecord takes
    // the litter's shared values from m_previousLamb.
    m_previousLamb = r;
    r = PJAG();
    primeRecord();
    m_yearling->setChecked(false);
    refresh();
    FormWindow::field(P::POL)->setFocus();
    // The row is saved at this point; false only keeps the window open for the next lamb.
    return false;
}

} // namespace ovce
