#include "inseminations.h"

#include "families/cattle/reproduction/kinshipinput.h"

#include "families/cattle/reproduction/inseminationlist.h"
#include "families/cattle/reproduction/reproductionfills.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/OSEMIZV.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"

#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

QString withoutTrailingBlanks(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

} // namespace

const cattle::CattleBreeding &cattleBreeding()
{
    static const cattle::CattleBreeding profile{.idLength = 15, .breedAs = cattle::BreedForm::Name};
    return profile;
}

// The cattle layout's map; two calving rows may name two bulls on one date.
const cattle::ReproductionProfile &reproductionProfile()
{
    static const cattle::ReproductionProfile profile = [] {
        cattle::ReproductionProfile p = cattle::reproductionProfile(dictionary());
        p.oneBullPerDay = true;
        return p;
    }();
    return profile;
}

const cattle::KinshipRules &cattleKinship()
{
    static const cattle::KinshipRules rules{Qt::CaseSensitive, u"Bik je isti kao kod babe ! (MO_HB)"_s};
    return rules;
}

// ---- BrowseOsemen ----

namespace {

// A list of `Base` with the identifier of the animal in the GRLA buffer
// shown above its rows, `Width` characters wide.
template<class Base, int Width>
class AnimalShownList : public Base
{
public:
    using Base::Base;

protected:
    int startup() override
    {
        if (const int r = Base::startup(); r != 0)
            return r;
        auto *animal = new QLabel(core::Picture::cached(u"@s%1"_s.arg(Width)).format(this->session()->template record<GRLA>().IDG));
        animal->setObjectName(u"animal"_s);
        this->topArea()->addWidget(animal);
        return 0;
    }
};

// The family's inseminations list of the animal, its identifier whole.
using InseminationsOfAnimal = AnimalShownList<cattle::InseminationListWindow<Osemen, BIKOVI, GRLA>, 14>;
// The matings' list of the animal it belongs to (the bull, or the female whose every row names her).
using MatingsList = AnimalShownList<ui::ListWindow, 14>;

} // namespace

// ---- UpdateOsemen ----

void UpdateOsemen::declare()
{
    using O = Osemen::F;
    setTable<Osemen>(u"Form Osemen"_s);
    addTab(u"&1) General"_s);
    // An unknown bull (a blank one too) opens the register's picker; a
    // cancelled pick leaves the field refused.
    ui::FieldLookup bull{ui::fieldOf<BIKOVI>(BIKOVI::F::HB), BIKOVI::Key::PO_HB, u"BrowseBikovi"_s, {}, true};
    entry(u"BIK"_s, O::BIK_OS, u"@s20"_s)
        .lookup(bull)
        .show(ui::fieldOf<BIKOVI>(BIKOVI::F::IME_BIKA), u"@s30"_s)
        .onAccepted([this](ui::FormField &) {
            bullWarnings();
            return true;
        });
    // An insemination is a day's event: without its date it is not one.
    date(u"DATUM O"_s, O::DATUM_O, u"@D5"_s).required();
    date(u"DATUM K"_s, O::DATUM_K, u"@d5"_s);
    entry(u"NALAZ"_s, O::NALAZ, u"@s20"_s);
    entry(u"POTVRDA"_s, O::BRPOTVRDE, u"@s10"_s);
    // The inseminator is found in any letter case (an unknown one opens the
    // register's picker); the person's name is typed on its own.
    entry(u"IZVOĐAČ"_s, O::NAZIVIZVODJACA, u"@s30"_s)
        .lookup(ui::fieldOf<OSEMIZV>(OSEMIZV::F::OSEMENITELJ), OSEMIZV::Key::PO_OSEMENITELJ, u"BrowseOSEMIZV"_s);
    entry(u"IME LICA"_s, O::IMELICA, u"@s30"_s);
}

void UpdateOsemen::primeRecord()
{
    record<Osemen>().IDG = withoutTrailingBlanks(session()->record<GRLA>().IDG);
}

void UpdateOsemen::afterOpen()
{
    FormWindow::afterOpen();
    // A bull picked with the lookup button gets the warnings too.
    if (ui::FormField *f = field(Osemen::F::BIK_OS); f && f->lookupButton())
        connect(f->lookupButton(), &QAbstractButton::clicked, this, [this] {
            if (!isViewMode())
                bullWarnings();
        });
}

// The bull against the animal's sire, the dam's sire from the dam's row and
// the dam's sire kept on the animal; each a warning after two beeps.
void UpdateOsemen::bullWarnings()
{
    const cattle::KinshipInput input =
        cattle::kinshipInputOf(*session(), reproductionProfile().animals, record<Osemen>().BIK_OS);
    for (const QString &text : cattle::kinshipWarnings(input, cattleKinship())) {
        ui::MessageBox::beep();
        ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
    }
}

// ---- natural matings ----

namespace {

ui::ListOf<PRIPUST> matingsOf(bool bull)
{
    using P = PRIPUST::F;
    ui::ListOf<PRIPUST> d;
    if (bull) {
        d.title = u"BIK: PRIPUSTI"_s;
        d.form = u"UpdatePRIPUST"_s;
        d.column(u"IDG"_s, P::ID_KRAVE, u"@s14"_s);
        d.column(u"OD DANA"_s, P::ODDANA, u"@d5b"_s).group = u"P E R I O D"_s;
        d.column(u"DO DANA"_s, P::DODANA, u"@d5b"_s).group = u"P E R I O D"_s;
        d.column(u"DATUM K"_s, P::DATUMK, u"@d5b"_s);
        d.column(u"NALAZ"_s, P::NALAZ, u"@s1"_s);
        d.order(u"&1) ID"_s, PRIPUST::Key::PO_IDG).locatorField = P::DATUM;
        d.filter = u"PRI:IDG = GRLO"_s;
    } else {
        d.title = u"KRAVA/JUNICA: PRIPUSTI"_s;
        d.column(u"IDG"_s, P::IDG, u"@s14"_s);
        d.column(u"SKOK BR."_s, P::REDBR, u"@n3"_s);
        d.column(u"DATUM"_s, P::DATUM, u"@d5"_s);
        d.column(u"DATUM K"_s, P::DATUMK, u"@d5b"_s);
        d.column(u"NALAZ"_s, P::NALAZ, u"@s1"_s);
        d.order(u"&1) ID"_s, PRIPUST::Key::PO_KRAVI).locatorField = P::DATUM;
        d.filter = u"PRI:ID_KRAVE = GRLO"_s;
        // No form of its own: "&View" shows the highlighted row read-only.
        d.action({.name = u"view"_s, .text = u"&View"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                      list.callProcedure(u"UpdatePRIPUST"_s, ui::RequestCode::View);
                  },
                  .inMenu = false, .withCurrentRow = true, .rereadAfter = false});
    }
    d.queryFromColumns(u"PripustM"_s);
    if (bull)
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      runMatingPrint(*list.session(), query.text(), list.widget());
                  }});
    else
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPripustaK"_s});
    return d;
}

ui::ResponseCode runMatings(const ui::ProcedureCall &call, bool bull)
{
    ui::ListOf<PRIPUST> d = matingsOf(bull);
    data::Session *s = call.session.get();
    d.value(u"GRLO"_s, [s] { return withoutTrailingBlanks(s->record<GRLA>().IDG); });
    return (new MatingsList(call, std::move(d)))->execute();
}

} // namespace

void UpdatePRIPUST::declare()
{
    using P = PRIPUST::F;
    setTable<PRIPUST>(u"Form PRIPUST"_s);
    addTab(u"&1) General"_s);
    entry(u"IDG:"_s, P::ID_KRAVE, u"@s14"_s)
        .lookup(ui::fieldOf<Majke>(GRLA::F::IDG), Majke::Key::Po_IDG, u"VidiMajke"_s);
    entry(u"SKOK BR."_s, P::REDBR, u"@n3"_s);
    date(u"DATUM:"_s, P::DATUM, u"@d5"_s);
    date(u"OD DANA"_s, P::ODDANA, u"@d5"_s);
    date(u"DO DANA"_s, P::DODANA, u"@d5"_s);
    date(u"DATUM K:"_s, P::DATUMK, u"@d5"_s);
    entry(u"NALAZ:"_s, P::NALAZ, u"@s1"_s);
}

// A new mating is the bull's in the GRLA buffer, its first service.
void UpdatePRIPUST::primeRecord()
{
    PRIPUST &row = record<PRIPUST>();
    row.IDG = withoutTrailingBlanks(session()->record<GRLA>().IDG);
    row.REDBR = 1;
}

// The mating's date is always the period's first day.
void UpdatePRIPUST::beforeSave()
{
    record<PRIPUST>().DATUM = record<PRIPUST>().ODDANA;
}

void registerInseminationProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"BrowseOsemen"_s, K::ListWindow, S::CallersSession,
          &ui::ListWindow::run<InseminationsOfAnimal>);
    r.add(ui::FormWindow::procedure<UpdateOsemen>(u"UpdateOsemen"_s));

    // The inseminators' names are filtered by the text typed, wherever it stands.
    cattle::registerInseminatorList<OSEMIZV>(r, ui::LocatorKind::Contains);

    r.add(u"PripustPoPolu"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        const bool male = withoutTrailingBlanks(call.session->record<GRLA>().POL) == u"M"_s;
        return runMatings(call, male);
    });
    r.add(u"PripustM"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runMatings(call, true); });
    r.add(u"PripustK"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runMatings(call, false); });
    r.add(ui::FormWindow::procedure<UpdatePRIPUST>(u"UpdatePRIPUST"_s));
    r.add(u"IspisPripustaM"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return runMatingPrint(*call.session, QString(), call.caller);
    });
    r.add(u"SvaOsemen"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, allInseminationsDeclaration()); });
}

} // namespace goveda
