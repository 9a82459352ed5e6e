#pragma once
// The birth form of a small ruminant's register (a lamb, a kid), in two modes:
// Register, one row of the register with its dam, sire and owner looked up
// and picked; Dam, the same form for one dam (the caller's animal), which
// enters a litter young after young. Both check an OK through the birth-row
// rules (flockbirthrules.h) and save through FlockBirthSave.
//
// A program declares it over its record types by a traits struct `R`:
//
//     struct BirthRecords {
//         using Births = PJAG; using Dams = Ovce; using Sires = AOVCE; using Young = OvceAlias;
//         using Breeds = Rase; using Owners = VLASNICI;
//         static const flock::FlockBirthProfile &profile();
//         static flock::FlockBirthTables tables();
//         static const flock::FlockBirthWords &words();
//     };
//     using BirthForm = flock::FlockBirthForm<BirthRecords>;
//
// The record types are the small ruminants' register layout, whose field
// names both the births and the animals keep in every program.

#include "flockbirthsave.h"
#include "flockbirthwords.h"
#include "common/calvings/kinship.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace flock {

// An animal's pedigree tattoos as the kinship check compares them.
template<class Animal>
common::KinshipPedigree flockPedigree(const Animal &r)
{
    return {r.TETOVIR_O, r.TETOVIR_M, r.OO, r.OM, r.MO, r.MM, r.OOO, r.OOM, r.OMO, r.OMM, r.MOO, r.MOM, r.MMO, r.MMM};
}

namespace Internal {
QString clipRight(const QString &text);
// A message with the single OK button, after a beep when asked.
void tellBirth(const QString &text, bool beep, QWidget *parent);
// Each match as a warning under `caption`.
void warnKinship(const QList<common::KinshipMatch> &matches, const QString &caption, QWidget *parent);
// A young gone from the flock (died, culled, slaughtered).
bool outOfFlock(const QString &use);
void beepTwice();
// The first animal of the owner and tattoo in the buffer, by a key that
// begins with them (a program's key may go on with the identifier).
bool firstOfOwnerTattoo(data::TableAccess &animals, int key);
// The run's shift of the service proposals: the profile's setting, or flockStartupShift().
int runShift(const FlockBirthProfile &profile);
} // namespace Internal

template<class R>
class FlockBirthForm : public ui::FormOf<typename R::Births>
{
public:
    using Births = typename R::Births;
    using Dams = typename R::Dams;
    using Sires = typename R::Sires;
    using Young = typename R::Young;
    using Breeds = typename R::Breeds;
    using Owners = typename R::Owners;
    using Base = ui::FormOf<Births>;
    using F = typename Births::F;
    using P = typename Births::Field;

    enum class Mode { Register, Dam };
    FlockBirthForm(const ui::ProcedureCall &call, Mode mode) : Base(call), m_mode(mode) {}

    QCheckBox *yearlingBox() const { return m_yearling; }
    bool yearlingShown() const { return m_yearlingShown; }
    // The ordinal of the young being entered while a litter is entered, else 0.
    int lambOfLitter() const { return m_litterPending ? m_count + 1 : 0; }

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void afterOpen() override;
    void onLookupCancelled(ui::FormField &field) override;
    void okPressed() override;
    bool validate() override;
    bool save() override;

private:
    static const FlockBirthProfile &profile() { return R::profile(); }
    static const FlockBirthWords &words() { return R::words(); }
    Births &row() const { return Base::record(); }
    Dams &dam() const { return *static_cast<Dams *>(this->buffer(Dams::def())); }
    Sires &sire() const { return *static_cast<Sires *>(this->buffer(Sires::def())); }
    ui::FormField *at(int f) const { return ui::FormWindow::field(f); }
    void reload(std::initializer_list<int> fields) const
    {
        for (int f : fields)
            if (ui::FormField *ff = at(f))
                ff->reload();
    }
    bool damMode() const { return m_mode == Mode::Dam; }
    bool keys() const { return profile().parentKeys; }
    bool ownerAccepted();
    bool birthDayAccepted();
    bool sireTattooAccepted(ui::FormField &field);
    void pickSireByTattoo();
    void yearlingRule();
    void checkKinship();
    void showKinship();
    bool readSireById();
    bool readSireByTattoo(const QString &owner);
    void primeFromDam();
    void takeSire()
    {
        row().TETOVIR_O = sire().TETOVIR;
        row().IDO = sire().ACS;
        if (keys())
            row().OKLJUC = sire().KLJUC;
    }

    Mode m_mode;
    QCheckBox *m_yearling = nullptr;
    ui::FormField *m_yearlingField = nullptr;
    QLabel *m_litterLabel = nullptr;
    ui::FormField *m_litterField = nullptr;
    int m_count = 0;
    bool m_litterPending = false;
    bool m_yearlingShown = false;
    bool m_kinshipShown = false;
    Births m_previousLamb;
};

template<class R>
void FlockBirthForm<R>::declare()
{
    using namespace Qt::StringLiterals;
    const FlockBirthWords &w = words();
    this->setTable(damMode() ? w.damFormTitle : w.registerFormTitle);
    const bool dam = damMode();
    ui::FormField &owner = this->entry(u"VLASNIK:"_s, F::SH_VLASNIKA, u"@s4"_s);
    if (dam) {
        ui::FieldLookup l = this->lookupOf(F::SH_VLASNIKA);
        l.picker.clear();
        owner.lookup(l);
    }
    owner.show(ui::fieldOf<Owners>(Owners::F::IME), u"@s25"_s).show(ui::fieldOf<Births>(F::REGVLASNIK), u"@s4"_s);
    owner.onAccepted([this](ui::FormField &) { return ownerAccepted(); });
    this->entry(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
    this->entry(u"ACS"_s, F::ACS, u"@s20"_s).onAccepted([this](ui::FormField &) {
        if (this->formRequest() == ui::RequestCode::Change && !this->isAcceptingAll())
            yearlingRule();
        return true;
    });
    if (dam) {
        this->entry(u"TETOVIR M"_s, F::TETOVIR_M, u"@s12"_s).readOnly();
        this->entry(w.damIdPrompt, F::IDM, u"@s20"_s).readOnly();
    } else {
        ui::FieldLookup l;
        l.code = ui::fieldOf<Dams>(Dams::F::ACS);
        l.key = Dams::Key::PO_ACS;
        l.picker = u"IzaberiOvcuVID"_s;
        l.alsoCopy = {{Dams::Field::TETOVIR, P::TETOVIR_M}, {Dams::Field::RASA, P::RASA}};
        if (keys())
            l.alsoCopy.append({Dams::Field::KLJUC, P::MKLJUC});
        this->entry(u"ID MAJKE:"_s, F::IDM, u"@s20"_s).lookup(l);
    }
    this->date(u"DATUM"_s, F::DATUM, u"@d5"_s).onAccepted([this](ui::FormField &) { return birthDayAccepted(); });
    this->date(u"DATUM OPL."_s, F::DATUM_O, u"@D5B"_s);
    this->entry(u"KLASA"_s, F::KLASA, u"@s3"_s);
    ui::FormField &breed = this->entry(u"RASA"_s, F::RASA, u"@s25"_s);
    if (!dam)
        breed.lookup(ui::fieldOf<Breeds>(Breeds::F::RASA), Breeds::Key::PO_RASI, u"BrowseRase"_s);
    this->entry(u"TETOVIR O"_s, F::TETOVIR_O, u"@s12"_s).onAccepted([this](ui::FormField &f) {
        return sireTattooAccepted(f);
    });
    {
        auto *pick = new QPushButton(u"..."_s);
        pick->setObjectName(u"pickRamByTattoo"_s);
        pick->setToolTip(u"SelektOvanTet"_s);
        this->addControl(pick);
        QObject::connect(pick, &QPushButton::clicked, this, [this] { pickSireByTattoo(); });
    }
    {
        ui::FieldLookup l;
        l.code = ui::fieldOf<Sires>(Sires::F::ACS);
        l.key = Sires::Key::PO_ACS;
        l.picker = u"SelektOvan"_s;
        l.alsoCopy = {{Sires::Field::TETOVIR, P::TETOVIR_O}};
        if (keys())
            l.alsoCopy.append({Sires::Field::KLJUC, P::OKLJUC});
        this->entry(u"IDO:"_s, F::IDO, u"@s20"_s).lookup(l);
    }
    this->optionGroup(F::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}, u"POL"_s);
    this->entry(u"BROJ REG."_s, F::BROJ_REGISTRA, u"@n6"_s);
    this->entry(u"OOO:"_s, F::MATBROJ_OOO, u"@s9"_s);
    this->entry(u"GODINA REG."_s, F::GODREG, u"@n04"_s);
    this->entry(u"UPOTREBA"_s, F::UPOTREBA, u"@s1"_s);
    this->addControl(new QLabel(u"P-PRIPLOD\nT-TOV\nZ-ZAKLANO\nU-UGINULO\nI-IZLUCENO"_s));
    QList<ui::FieldOption> types;
    for (const LitterType &t : profile().litters)
        types.append({t.code, t.code});
    this->optionGroup(F::TIP, types, u"TIP"_s);
    this->optionGroup(F::OPIS1, {{u"bez mane"_s, u"bez mane"_s}, {u"sa manom"_s, u"sa manom"_s}}, u"OPIS"_s);
    this->entry(u"Napomena"_s, F::MANA, u"@s15"_s);
    this->addControl(new QLabel(u"X - iz druge OOO, izbaci iz registra"_s));
    this->entry(u"INT OZNAKA:"_s, F::INT_OZNAKA, u"@s20"_s);
    this->entry(u"TEZINA"_s, F::TEZINA, u"@n5.2"_s);
    this->entry(w.birthDescription, F::OPIS2, u"@s15"_s);
    this->entry(dam ? w.damWeight30 : w.registerWeight30, F::TEZINA30, u"@n5.2"_s);
    this->entry(u"OCENA"_s, F::OCENAJAG, u"@n1B"_s);
    this->date(u"DATUM ZALUČENJA:"_s, F::DATUMZ, u"@d5B"_s);
    this->entry(u"TEŽINA PRI ZALUČENJU:"_s, F::TEZINAZ, u"@n5.2B"_s);
    this->entry(u"OCENA"_s, F::OCENAZAL, u"@n1B"_s);
    if (dam)
        this->entry(w.damNotePrompt, F::PRIMEDBA, u"@s20"_s);
    if (keys()) {
        this->entry(u"KLJUČ MAJKE:"_s, F::MKLJUC, u"@n7B"_s);
        this->entry(u"KLJUČ OCA:"_s, F::OKLJUC, u"@n7B"_s);
    }
    m_yearling = new QCheckBox(w.yearlingBox);
    m_yearling->setObjectName(u"createYearling"_s);
    m_yearlingField = &this->addControl(m_yearling);
    if (dam) {
        m_litterLabel = new QLabel;
        m_litterLabel->setObjectName(u"lambOfLitter"_s);
        m_litterField = &this->addControl(m_litterLabel);
    }
}

template<class R>
void FlockBirthForm<R>::primeRecord()
{
    using namespace Qt::StringLiterals;
    Births &r = row();
    r.POL = u"Ž"_s;
    r.OPIS2 = u"normalno"_s;
    r.OPIS1 = u"bez mane"_s;
    r.TIP = singleLitter(profile());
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

template<class R>
void FlockBirthForm<R>::primeFromDam()
{
    using namespace Qt::StringLiterals;
    Births &r = row();
    const Dams &d = dam();
    r.UPOTREBA = u"P"_s;
    r.RASA = d.RASA;
    r.REGVLASNIK = d.SH_VLASNIKA;
    r.SH_VLASNIKA = d.SH_VLASNIKA;
    r.IDM = d.ACS;
    r.TETOVIR_M = d.TETOVIR;
}

// The owner and the dam follow the fields whenever the window shows them
// again; the dam of the form of one dam is the caller's animal.
template<class R>
void FlockBirthForm<R>::onRefresh()
{
    using namespace Qt::StringLiterals;
    if (this->isAcceptingAll())
        return;
    if (!damMode()) {
        Dams &d = dam();
        const QString id = Internal::clipRight(row().IDM);
        if (!id.isEmpty() && Internal::clipRight(d.ACS) != id) {
            data::TableAccess &t = this->session()->template access<Dams>();
            if (t.open()) {
                d.ACS = id;
                if (!t.fetch(Dams::Key::PO_ACS))
                    d = Dams();
            }
        }
    }
    if (m_litterField) {
        m_litterLabel->setText(u"%1"_s.arg(lambOfLitter()));
        m_litterField->setVisible(m_litterPending);
    }
    if (QWidget *ooo = at(P::MATBROJ_OOO)->widget())
        ooo->setToolTip(damMode() ? words().damOfficeTip : words().registerOfficeTip);
    if (damMode() && !words().registerOwnerTip.isEmpty())
        if (QWidget *owner = at(P::SH_VLASNIKA)->widget())
            owner->setToolTip(words().registerOwnerTip);
}

template<class R>
void FlockBirthForm<R>::afterOpen()
{
    Base::afterOpen();
    // The owner of one dam's births is checked, not picked.
    if (damMode())
        if (QAbstractButton *pick = at(P::SH_VLASNIKA)->lookupButton())
            pick->hide();
    yearlingRule();
}

template<class R>
void FlockBirthForm<R>::onLookupCancelled(ui::FormField &field)
{
    Births &r = row();
    if (field.fieldIndex() == P::IDM) {
        r.TETOVIR_M.clear();
        r.RASA.clear();
        r.MKLJUC = 0;
        reload({P::TETOVIR_M, P::RASA, P::MKLJUC});
    } else if (field.fieldIndex() == P::IDO) {
        r.TETOVIR_O.clear();
        r.OKLJUC = 0;
        reload({P::TETOVIR_O, P::OKLJUC});
    }
}

template<class R>
bool FlockBirthForm<R>::ownerAccepted()
{
    if (damMode() || this->formRequest() != ui::RequestCode::Insert)
        return true;
    Owners &owner = *static_cast<Owners *>(this->buffer(Owners::def()));
    data::TableAccess &t = this->session()->template access<Owners>();
    owner.SH_VLASNIKA = row().SH_VLASNIKA;
    if (t.open() && t.fetch(Owners::Key::PO_SHVLASNIKA) && owner.NEAKTIVAN != 0)
        Internal::tellBirth(words().inactiveOwner, true, this->window());
    return true;
}

// The check box shows on a change of a living young with its tattoo and
// identifier that is no animal of the register yet.
template<class R>
void FlockBirthForm<R>::yearlingRule()
{
    const Births &r = row();
    bool show = this->formRequest() == ui::RequestCode::Change && !Internal::clipRight(r.ACS).isEmpty()
                && !Internal::clipRight(r.TETOVIR).isEmpty() && !Internal::outOfFlock(r.UPOTREBA);
    if (show) {
        data::TableAccess &t = this->session()->template access<Young>();
        Young &young = *static_cast<Young *>(this->buffer(Young::def()));
        young.ACS = Internal::clipRight(r.ACS);
        show = t.open() && !t.fetch(Young::Key::PO_ACS);
    }
    m_yearlingShown = show;
    m_yearlingField->setVisible(show);
}

template<class R>
bool FlockBirthForm<R>::birthDayAccepted()
{
    using namespace Qt::StringLiterals;
    Births &r = row();
    r.GODREG = qint16(flockRegisterYear(profile(), r.DATUM));
    at(P::GODREG)->reload();
    if (this->formRequest() != ui::RequestCode::Insert || r.DATUM_O != 0 || r.DATUM == 0)
        return true;
    const FlockBirthProfile &p = profile();
    const ProposalRule &rule = damMode() ? p.damForm : p.entryForm;
    FlockBirthSave service(*this->session(), R::tables(), p);
    const QString damId = damMode() ? dam().ACS : r.IDM;
    const ServiceProposal s = proposeServiceDay(rule, r.DATUM, service.matingPeriods(damId, r.DATUM, rule),
                                                Internal::runShift(p));
    r.DATUM_O = s.serviceDay;
    if (s.plan) {
        r.IDO = s.plan->ram;
        Sires &ram = sire();
        ram.ACS = s.plan->ram;
        data::TableAccess &t = this->session()->template access<Sires>();
        if (t.open() && t.fetch(Sires::Key::PO_ACS)) {
            r.TETOVIR_O = ram.TETOVIR;
            if (keys())
                r.OKLJUC = ram.KLJUC;
        }
        const core::Picture &d5 = core::Picture::cached(u"@D5"_s);
        Internal::tellBirth((damMode() ? words().damPlanSire : words().registerPlanSire) + Internal::clipRight(s.plan->ram)
                                + words().planMated + d5.format(s.plan->fromDay) + u"-"_s + d5.format(s.plan->toDay),
                            false, this->window());
        ui::MessageBox::beep();
    }
    reload({P::DATUM_O, P::IDO, P::TETOVIR_O, P::OKLJUC});
    return true;
}

} // namespace flock

#include "flockbirthformsteps_p.h"

namespace flock {

} // namespace flock
