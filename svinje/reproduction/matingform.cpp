/*
 * Runs one mating form for two callers: opened from a sow, the boar is entered; opened from a
 * boar, the sow is. The side fixed at registration chooses the fields, the animal copied in from
 * the SVINJE buffer and the moment of the age warnings. Pickers and checks work on the session's
 * shared buffers: a picked animal is left in ASVINJE and copied from there into the PRIPUST row,
 * which the checks then read. The age and kinship messages only inform; a tattoo is refused when
 * its animal is neither found nor picked.
 */
#include "matingform.h"

#include "boarlookup.h"
#include "matingrules.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QToolButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using MF = PRIPUST::Field;

// The youngest a gilt is mated without a warning, by the form's side.
constexpr int kYoungGiltSowSide = 180;
// The limit itself is old enough. A gilt of 190 days warns on the boar's side (190 < 210) but not
// on the sow's (190 >= 180).
constexpr int kYoungGiltBoarSide = 210;

class MatingForm : public ui::FormWindow
{
public:
    enum class Side { Sow, Boar };
    MatingForm(const ui::ProcedureCall &call, Side side) : ui::FormWindow(call), m_side(side) {}

    // The lookup button beside the other animal's tattoo.
    void pickOther()
    {
        if (isViewMode())
            return;
        // The pickers start from the breeder or owner in the PRIPUST record, so what is typed on
        // the screen has to be in it before they open.
        takeScreen();
        if (m_side == Side::Sow ? pickBoar() : pickSow()) {
            refresh();
            checkKinship();
        }
    }

protected:
    void declare() override
    {
        const bool sowSide = m_side == Side::Sow;
        setTable<PRIPUST>(u"Form PRIPUST"_s);
        addTab(u"&1) General"_s);
        // A mating is not stored without its day.
        date(u"DATUM:"_s, MF::DATUM, u"@D5"_s).required().onAccepted([this](ui::FormField &) { return dateAccepted(); });
        entry(u"KNJIGA:"_s, MF::KNJIGA, u"@s5"_s).readOnly();
        entry(sowSide ? QString() : u"GODINA:"_s, MF::GODINA, u"@n04"_s).readOnly();
        // Kept by reference because the boar's variant puts the breeder field into this field's
        // row further down.
        ui::FormField &number = entry(sowSide ? u"Reg.br."_s : u"REGBR:"_s, MF::REGBR, u"@n6"_s).readOnly();
        // The other animal's picker stands beside its tattoo and is disabled in view mode.
        QToolButton *pick = ui::besideButton(sowSide ? u"pickBoar"_s : u"pickSow"_s,
                                             sowSide ? u"IZABERI NERASTA"_s : u"IZABERI KRMAČU"_s);
        connect(pick, &QToolButton::clicked, this, &MatingForm::pickOther);
        if (sowSide) {
            addControl(groupCaption(u"NERAST"_s));
            entry(u"ODGAJIVAČ"_s, MF::SH_O, u"@s4"_s)
                .lookup(ui::fieldOf(ODGAJIVAC::F::SH_VLASNIKA), ODGAJIVAC::Key::Po_ShVlasnika, u"SelectODGAJIVAC"_s)
                .show(ui::fieldOf(ODGAJIVAC::F::IME), u"@s25"_s);
            entry(u"TETOVIR:"_s, MF::TETOVIR_O, u"@s9"_s)
                .onAccepted([this](ui::FormField &) { return otherAccepted(); })
                .beside(pick);
        } else {
            // The boar's breeder stands after the register number, so that the
            // form keeps as many rows as the sow's and its group "KRMAČA" stays
            // whole in one column on a laptop's screen.
            entry(QString(), MF::SH_O, u"@s4"_s).readOnly().inRowOf(number);
            addControl(groupCaption(u"KRMAČA"_s));
            entry(u"VLASNIK"_s, MF::SH_V, u"@s4"_s)
                .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, u"BrowseVlasnici"_s)
                .show(ui::fieldOf(VLASNICI::F::IME), u"@s25"_s);
            entry(u"TETOVIR:"_s, MF::TETOVIR_K, u"@s9"_s)
                .onAccepted([this](ui::FormField &) { return otherAccepted(); })
                .beside(pick);
        }
        entry(u"KONTROLA:"_s, MF::KONTROLA, u"@s1"_s);
        entry(u"Broj pripusnice"_s, MF::BROJ_PRIP, u"@s9"_s);
        entry(u"Naplaćeno dinara"_s, MF::DINARI, u"@n15.2"_s);
        entry(u"PRIMEDBA:"_s, MF::PRIMEDBA, u"@s19"_s);
        optionGroup(u"VO/PP"_s, MF::VOPP, {{u"VO"_s, u"VO"_s}, {u"PP"_s, u"PP"_s}});

        addTab(sowSide ? u"&2) General"_s : u"&2) Ostalo"_s);
        entry(u"RB PRAŠENJA"_s, MF::RB_PRAS, u"@n2"_s);
        date(u"DATUM PRAŠENJA"_s, MF::DATUM_PRAS, u"@D5B"_s);
        entry(u"PRASADI"_s, MF::PRASADI, u"@n3"_s);
        date(u"DATUM PONAVLJANJA"_s, MF::DATUM_PON, u"@D5B"_s);
        date(u"DATUM POBAČAJA"_s, MF::DATUM_POB, u"@D5B"_s);
        date(u"DATUM JALOVOSTI"_s, MF::DATUM_JAL, u"@d5b"_s);
        date(u"DATUM PRODAJE"_s, MF::DATUM_PRO, u"@d5b"_s);
        date(u"DATUM NEPOZNATO"_s, MF::DATUM_NEP, u"@d5b"_s);
    }

    int startup() override
    {
        if (const int level = FormWindow::startup(); level != 0)
            return level;
        if (ui::FormField *check = field(MF::KONTROLA); check && check->widget())
            check->widget()->setToolTip(u"POZITIVA: OSTAVITE PRAZNO\r\nNEGATIVAN: - ili N ili n"_s);
        return 0;
    }

    // The list's animal: the sow on her side, the boar by his breeder on his.
    void primeRecord() override
    {
        // The list's pig must still stand in the SVINJE buffer when this runs. The pair copied is
        // the one the list filters on, owner and tattoo for a sow, breeder and tattoo for a boar,
        // so a new row belongs to the list it was added from.
        PRIPUST &m = record<PRIPUST>();
        const SVINJE &pig = record<SVINJE>();
        if (m_side == Side::Sow) {
            m.SH_V = pig.SH_VLASNIKA;
            m.TETOVIR_K = pig.TETOVIR;
        } else {
            m.SH_O = pig.SH_ODG;
            m.TETOVIR_O = pig.TETOVIR;
        }
    }

    void okPressed() override
    {
        // On the boar's side the sow is entered after the date, so her age is judged only when the
        // form is confirmed; the sow's side does it as soon as the date is accepted.
        if (m_side == Side::Boar && !isViewMode())
            warnAges();
    }

private:
    bool dateAccepted()
    {
        // A date of 0 would make the age a large negative number and tell of a too young gilt, so
        // an empty date is passed over.
        if (m_side == Side::Sow && record<PRIPUST>().DATUM != 0)
            warnAges();
        return true;
    }

    // The other animal's tattoo: taken when that animal is there, else chosen
    // from the list; the kinship is checked either way.
    bool otherAccepted()
    {
        const PRIPUST &m = record<PRIPUST>();
        const bool sowSide = m_side == Side::Sow;
        if ((sowSide ? m.TETOVIR_O : m.TETOVIR_K).trimmed().isEmpty())
            return true;
        const bool found = sowSide ? readBoar(*session(), m.SH_O, m.TETOVIR_O) : readSow(*session(), m.SH_V, m.TETOVIR_K);
        // The list opens only when the typed pair is not found; giving up the list then refuses
        // the field.
        if (!found && !(sowSide ? pickBoar() : pickSow()))
            return false;
        if (!isAcceptingAll())
            refresh();
        checkKinship();
        return true;
    }

    bool pickBoar()
    {
        if (isViewMode() || !pickBoarOf(*this, record<PRIPUST>().SH_O))
            return false;
        const ASVINJE &boar = record<ASVINJE>();
        PRIPUST &m = record<PRIPUST>();
        // Breeder and tattoo are written back together, so the row holds the pair of one boar even
        // when another breeder was typed.
        m.SH_O = boar.SH_ODG;
        m.TETOVIR_O = boar.TETOVIR;
        return true;
    }

    bool pickSow()
    {
        if (isViewMode())
            return false;
        data::Session &s = *session();
        // BrowseKrmace reads the owner whose sows it lists from this buffer, so it is set before
        // the call; afterwards the same buffer holds the chosen sow.
        s.record<ASVINJE>().SH_VLASNIKA = record<PRIPUST>().SH_V;
        if (callProcedure(u"BrowseKrmace"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        // The owner stays as typed; only the tattoo is taken.
        record<PRIPUST>().TETOVIR_K = s.record<ASVINJE>().TETOVIR;
        return true;
    }

    void warnAges()
    {
        const bool sowSide = m_side == Side::Sow;
        // Only an insert asks for the weaning and the 300 day checks; changing a stored mating can
        // warn of a too young gilt alone.
        const QStringList warnings = ageAndWeaningWarnings(*session(), pigs(), record<PRIPUST>().DATUM,
                                                           sowSide ? kYoungGiltSowSide : kYoungGiltBoarSide,
                                                           formRequest() == ui::RequestCode::Insert);
        for (const QString &w : warnings)
            ui::MessageBox::show(w, QString(), ui::MessageIcon::None, u"&OK"_s, 1, true, widget());
    }

    void checkKinship()
    {
        for (const QString &m : kinshipMessages(*session(), pigs()))
            ui::MessageBox::show(m, kKinshipCaption, ui::MessageIcon::Information, u"&OK"_s, 1, true, widget());
    }

    MatingPigs pigs() const
    {
        // The pigs come from the mating row and not from the SVINJE buffer, so one order serves
        // both sides: owner and tattoo of the sow, then breeder and tattoo of the boar. The braces
        // fill by position, so this order must follow the struct's.
        const PRIPUST &m = record<PRIPUST>();
        return {m.SH_V, m.TETOVIR_K, m.SH_O, m.TETOVIR_O};
    }

    Side m_side;
};

} // namespace

void registerMatingForms(ui::ProcedureRegistry &registry)
{
    using Side = MatingForm::Side;
    // Each lambda keeps its own copy of the side, as the loop's variables are gone when the form
    // is opened.
    for (auto [name, side] : {std::pair{"UpdatePripustK", Side::Sow}, std::pair{"UpdatePripustN", Side::Boar}})
        registry.add({QString::fromLatin1(name), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                      [side](const ui::ProcedureCall &call) { return (new MatingForm(call, side))->execute(); }});
}

} // namespace svinje
