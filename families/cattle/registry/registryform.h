#pragma once
// What the animal register's form of both cattle programs (UpdateGRLA) does
// alike around its fields: the pickers it calls only when the program has
// them, no lookup button where there is no picker to open, the holding
// identifier taken from the owner's holdings, the culling's fields, the
// class's clearing button, the list marks' tab and a new animal taken from
// the calving that recorded it as a calf.

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <functional>

namespace ui {
class WindowController;
} // namespace ui

namespace cattle {

// `name` when the registry `window` calls through (its frame's, else the
// program's) holds a procedure of that name; an empty text otherwise.
QString registeredPicker(const ui::WindowController &window, const QString &name);

// The animal register's form of both cattle programs ("Form GRLA") as far as
// they write it alike: a lookup's picker only when its list is in the program
// (else the lookup checks the code against its table and opens nothing, and
// shows no "..."), and a new animal inserted with
// the next register serial number in the transaction that adds it (the
// program's insertNewAnimal()), its refusal shown and the form kept open.
class AnimalRegisterForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    bool save() override;
    // The new animal in the form's buffer inserted with its register number.
    virtual data::Result insertNewAnimal() = 0;
    // `name` when the program holds that picker; an empty text otherwise.
    QString picker(const QString &name) const;

    // The dam's lookup of "ID MAJKE": the dams `Majke` by their identifier,
    // picked from "VidiMajke" when the program has it, her herd-book number,
    // tattoo and part of the herd book copied onto the animal.
    template<class GRLA, class Majke>
    ui::FieldLookup damLookup() const
    {
        using F = typename GRLA::Field;
        ui::FieldLookup dam;
        dam.code = ui::fieldOf<Majke>(F::IDG);
        dam.key = Majke::Key::Po_IDG;
        dam.picker = picker(QStringLiteral("VidiMajke"));
        dam.alsoCopy = {{F::HB, F::HBMAJKE}, {F::TETOVIR_GR, F::TM}, {F::DEOGME, F::MDEOGME}};
        return dam;
    }

    // "HID:", the holding looked up by owner and identifier together: typed,
    // a holding of the owner under it is taken, else the owner's holdings of
    // "BrowseHIDovi" are offered; its button opens them at once. Without
    // that list the identifier stays as typed and there is no button.
    template<class GRLA, class HIDOVI, class VLASNICI>
    ui::FormField &holdingEntry();
};

// The owner's holdings offered by the picker `holdings` (it lists the
// holdings of the owner in the VLASNICI buffer, which is set to the
// animal's), the animal's identifier current in it: the one chosen gives the
// animal its owner and identifier. False when the picker was left without a
// choice, the animal then as it was.
template<class GRLA, class HIDOVI, class VLASNICI>
bool pickAnimalHolding(ui::FormWindow &form, const QString &holdings)
{
    data::Session &s = *form.session();
    GRLA &g = form.template record<GRLA>();
    HIDOVI &h = s.template record<HIDOVI>();
    h = HIDOVI();
    h.SH_VLASNIKA = g.SH_VLASNIKA;
    h.HID = g.HID;
    VLASNICI &owner = s.template record<VLASNICI>();
    owner.SH_VLASNIKA = g.SH_VLASNIKA;
    // An owner not on file is no error here: the picker then lists no holdings.
    (void)s.template access<VLASNICI>().open();
    (void)s.template access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika);
    if (form.callProcedure(holdings, ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return false;
    g.SH_VLASNIKA = h.SH_VLASNIKA;
    g.HID = h.HID;
    form.refresh();
    return true;
}

// The holding identifier typed on the animal's form: a holding of the
// animal's owner under that identifier is taken as it is; else the owner's
// holdings are offered by the picker `holdings` (it lists the holdings of the
// owner in the VLASNICI buffer, which is set to the animal's) and the one
// chosen gives the animal its owner and identifier. False when the picker was
// left without a choice; an empty `holdings` keeps the identifier as typed.
template<class GRLA, class HIDOVI, class VLASNICI>
bool acceptAnimalHolding(ui::FormWindow &form, const QString &holdings)
{
    data::Session &s = *form.session();
    GRLA &g = form.template record<GRLA>();
    if (g.HID.trimmed().isEmpty())
        return true;
    HIDOVI &h = s.template record<HIDOVI>();
    h = HIDOVI();
    h.SH_VLASNIKA = g.SH_VLASNIKA;
    h.HID = g.HID;
    if (s.template access<HIDOVI>().open() && s.template access<HIDOVI>().fetch(HIDOVI::Key::PO_HIDU))
        return true;
    if (holdings.isEmpty())
        return true;
    return pickAnimalHolding<GRLA, HIDOVI, VLASNICI>(form, holdings);
}

template<class GRLA, class HIDOVI, class VLASNICI>
ui::FormField &AnimalRegisterForm::holdingEntry()
{
    const QString holdings = picker(QStringLiteral("BrowseHIDovi"));
    ui::FormField &holding =
        entry(QStringLiteral("HID:"), GRLA::Field::HID, QStringLiteral("@s12")).onAccepted([this, holdings](ui::FormField &) {
            return acceptAnimalHolding<GRLA, HIDOVI, VLASNICI>(*this, holdings);
        });
    if (holdings.isEmpty())
        return holding;
    QToolButton *pick = ui::besideButton(QStringLiteral("HIDLookup"), QStringLiteral("Izbor iz liste: HID"));
    connect(pick, &QToolButton::clicked, this, [this, holdings] {
        if (isViewMode())
            return;
        takeScreen();
        pickAnimalHolding<GRLA, HIDOVI, VLASNICI>(*this, holdings);
        if (ui::FormField *f = field(GRLA::Field::HID))
            f->setFocus();
    });
    holding.beside(pick);
    return holding;
}

// The calving whose calf is `calf` into the session's calvings buffer (read by
// the calf's identifier); false when no calving recorded it.
template<class Calving>
bool readCalvingOfCalf(data::Session &s, const QString &calf)
{
    Calving &calving = s.template record<Calving>();
    calving = Calving();
    calving.ID_TELETA = calf;
    return s.template access<Calving>().open() && s.template access<Calving>().fetch(Calving::Key::Po_IDTeleta);
}

// A new animal born in `calving` takes what the calving knows: its calf's
// tattoo, identifier (and the identifier's last four characters), name, birth
// day and breed, the calving's bull as its sire and the cow as its dam, alive,
// a heifer of parity 0, and the calving's register (its book only when the
// register has a year or a number).
template<class GRLA, class Calving>
void takeCalvingsCalf(GRLA &g, const Calving &calving)
{
    g.TETOVIR_GR = calving.TBRT;
    g.IDG = calving.ID_TELETA;
    g.CS4 = core::clipped(g.IDG).right(4);
    g.IME_GRLA = calving.IME_GRLA;
    g.DATUM = calving.DATUM_T;
    g.RASA = calving.RASA;
    g.STATUS = QStringLiteral("Ž");
    g.OTAC = calving.BIK_OS;
    g.IDM = calving.IDG;
    g.RBR = 0;
    g.JUNICA = 1;
    g.GODREG = calving.GODREG;
    g.REGBR = calving.REGBR;
    g.KNJIGA = (calving.GODREG == 0 && calving.REGBR == 0) ? QString() : calving.KNJIGA;
    g.REGISTAR2 = calving.REGISTAR2;
}

// "KLASA", the animal's class as an option: "E", "IA", "I", "II", "III".
template<class GRLA>
ui::FormField &addClassOption(ui::FormWindow &form)
{
    QList<ui::FieldOption> classes;
    for (const char *c : {"E", "IA", "I", "II", "III"})
        classes.append({QString::fromLatin1(c), {}});
    return form.optionGroup(QStringLiteral("KLASA"), GRLA::Field::KLASA, classes);
}

// "IZBRISI UNETU KLASU" on the form: the class typed goes (the screen taken
// first, so what else was typed stays). The program names the button if it will.
template<class GRLA>
QPushButton *addClearClassButton(ui::FormWindow &form)
{
    auto *clearClass = new QPushButton(QStringLiteral("IZBRISI UNETU KLASU"));
    form.addControl(clearClass);
    QObject::connect(clearClass, &QPushButton::clicked, &form, [&form] {
        form.takeScreen();
        form.template record<GRLA>().KLASA.clear();
        form.refresh();
    });
    return clearClass;
}

// What the programs write differently in the culling's fields.
struct CullingLook
{
    QString dateLabel;     // the culling day's prompt
    QString datePicture;   // its picture
    QString reasonPicture; // the culling reason's code
    QString reasonTextPicture = QString();   // the reason beside it; empty: its field's own
};

// The culling's fields: "STATUS" (Ž, I; `statusAccepted`, where a form that
// writes gives one, when it is left), the culling day, "Način izlučenja" (the
// stored value is the option's text, cut to the field: "Prekid kontrole" fits
// whole) and "Razlog izlučenja:", looked up in RIZL (its picker "BrowseRIZL"
// when the program has it) with the reason beside it.
template<class GRLA, class RIZL>
void declareCullingEntries(ui::FormWindow &form, const CullingLook &look, std::function<bool()> statusAccepted = {})
{
    using F = typename GRLA::Field;
    ui::FormField &status =
        form.optionGroup(QStringLiteral("STATUS"), F::STATUS, {{QStringLiteral("Ž"), {}}, {QStringLiteral("I"), {}}});
    if (statusAccepted)
        status.onAccepted([accepted = std::move(statusAccepted)](ui::FormField &) { return accepted(); });
    form.date(look.dateLabel, F::DATIM_IZLUCENJA, look.datePicture);
    form.optionGroup(QStringLiteral("Način izlučenja"), F::NACINIZLUCENJA,
                     {{QStringLiteral("Prodaja za priplod"), {}}, {QStringLiteral("Prodaja škart grla"), {}},
                      {QStringLiteral("Prinudno klanje"), {}}, {QStringLiteral("Ekonomsko klanje"), {}},
                      {QStringLiteral("Uginula"), {}}, {QStringLiteral("Prekid kontrole"), {}}});
    form.entry(QStringLiteral("Razlog izlučenja:"), F::SIFRA_RIZL, look.reasonPicture)
        .lookup(ui::fieldOf<RIZL>(RIZL::Field::SIFRA), RIZL::Key::PO_SIFRI, registeredPicker(form, QStringLiteral("BrowseRIZL")))
        .show(ui::fieldOf<RIZL>(RIZL::Field::RAZLOG), look.reasonTextPicture);
}

// The tab "Ostalo" of the animal's marks: off the list for the herd-book
// number and the extracts (with its reason where `reasonBeside`), the
// extract's supplement, off the list for the change of owner. The program
// adds what else the tab holds.
template<class GRLA>
void declareListMarksTab(ui::FormWindow &form, bool reasonBeside = false)
{
    using F = typename GRLA::Field;
    form.addTab(QStringLiteral("Ostalo"));
    form.checkBox(QStringLiteral("IZBACI SA SPISKA ZA HB BROJ I IZVODA"), F::FLAG2);
    if (reasonBeside)
        form.entry(QStringLiteral("RAZLOG:"), F::NEMAPRAVO, QStringLiteral("@s19"));
    form.checkBox(QStringLiteral("DOPUNA IZVODA"), F::FLAG3);
    form.checkBox(QStringLiteral("IZBACI SA SPISKA ZA PROMENU VLASNIKA"), F::FLAG_PROMENA);
}

} // namespace cattle
