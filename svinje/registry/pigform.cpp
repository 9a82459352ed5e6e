#include "pigform.h"

#include "pigmoves.h"

#include "svinje/frame/failuretext.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/RIZL.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/SVINJEGOO.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/registry/ancestorpositions.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using PigTableField = SVINJE::Field;
namespace anc = common::ancestry;

const QList<ui::FieldOption> kClasses = {{u"E"_s, u"E"_s},   {u"Ia"_s, u"Ia"_s},   {u"I"_s, u"I"_s},
                                         {u"II"_s, u"II"_s}, {u"III"_s, u"III"_s}, {u"VK"_s, u"VK"_s}};

int fieldNamed(const QString &name)
{
    return SVINJE::def().fieldIndex(name.toLatin1().constData());
}

// The columns of a parent's row that its offspring takes: its herd-book
// number, its breeder and its parents and grandparents (breeder and tattoo).
const QStringList kParentColumns = {u"HB"_s, u"SH_ODG"_s, u"OTAC"_s, u"ODG_OTAC"_s, u"MAJKA"_s, u"ODG_MAJKA"_s,
                                    u"OO"_s, u"ODG_OO"_s, u"OM"_s, u"ODG_OM"_s, u"MO"_s, u"ODG_MO"_s,
                                    u"MM"_s, u"ODG_MM"_s};

// A pig of the register by two of its fields; empty when there is none, and
// when it could not be read (`failed` then holds the engine's answer).
QVariantMap readParent(data::Session &session, const char *first, const QString &a, const char *second,
                       const QString &b, data::Result &failed)
{
    const data::AllRows read = data::allRows(session, u"SELECT %1 FROM {SVINJE} WHERE %2 = :a AND %3 = :b"_s.arg(
                                                          kParentColumns.join(u", "_s), QLatin1String(first),
                                                          QLatin1String(second)),
                                             {{u"a"_s, a.trimmed()}, {u"b"_s, b.trimmed()}});
    QVariantMap row;
    if (!read.result) {
        if (failed)
            failed = read.result;
        return row;
    }
    if (!read.rows.isEmpty())
        for (int i = 0; i < kParentColumns.size(); ++i)
            row.insert(kParentColumns[i], read.rows.first().value(i));
    return row;
}

// Runs `statement` and stands on its first row: false when there is none or
// when it failed (`read` then holds the engine's answer).
bool firstRowOf(data::Statement &statement, data::Result &read)
{
    read = statement.exec();
    const bool found = read && statement.next();
    if (read && !found)
        read = statement.readResult();
    return found;
}

// What the form says when the selected animal's litter, test result or
// parents could not be read: the pig is not filled from it.
QString selectedUnreadText(const data::Result &r)
{
    return failureText(u"Podaci o odabranom grlu nisu pročitani, grlo nije popunjeno iz odabira. Proverite vezu sa "
                       u"bazom i pokušajte ponovo."_s,
                       r.error().engineWords());
}

// The column headings over the ancestors' breeders and tattoos.
QWidget *ancestorHeadings()
{
    auto *headings = new QWidget;
    auto *row = new QHBoxLayout(headings);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *breeder = new QLabel(u"odgajivač"_s);
    breeder->setObjectName(u"breederHeading"_s);
    row->addWidget(breeder);
    row->addWidget(new QLabel(u"tetovir"_s));
    row->addStretch();
    return headings;
}

// Keeps the headings "odgajivač" and "tetovir" over the entries of an
// ancestor's row: each time the row lays its entries out (they move), the
// first heading starts over the breeder's entry and reaches to the tattoo's.
class HeadingAligner : public QObject
{
public:
    HeadingAligner(ui::FormField *breeder, ui::FormField *tattoo, const QList<ui::FormField *> &headings)
        : QObject(breeder->row()), m_breeder(breeder), m_tattoo(tattoo), m_headings(headings)
    {
        breeder->widget()->installEventFilter(this);
        tattoo->widget()->installEventFilter(this);
        tattoo->row()->installEventFilter(this);
        align();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
            align();
        return QObject::eventFilter(watched, event);
    }

private:
    void align()
    {
        QWidget *row = m_breeder->row();
        const int left = m_breeder->widget()->mapTo(row, QPoint(0, 0)).x();
        const int tattoo = m_tattoo->widget()->mapTo(row, QPoint(0, 0)).x();
        if (tattoo <= left)
            return;
        for (ui::FormField *heading : std::as_const(m_headings)) {
            heading->widget()->layout()->setContentsMargins(left, 0, 0, 0);
            heading->widget()->findChild<QLabel *>(u"breederHeading"_s)->setFixedWidth(tattoo - left);
        }
    }

    ui::FormField *m_breeder;
    ui::FormField *m_tattoo;
    QList<ui::FormField *> m_headings;
};

} // namespace

QString ancestorTattooName(const QString &position)
{
    return position == "O"_L1 ? u"OTAC"_s : position == "M"_L1 ? u"MAJKA"_s : position;
}

int ancestorTattooField(const QString &position)
{
    return fieldNamed(ancestorTattooName(position));
}

int ancestorBreederField(const QString &position)
{
    return fieldNamed(u"ODG_"_s + ancestorTattooName(position));
}

PigForm::PigForm(const ui::ProcedureCall &call, Variant variant) : ui::FormWindow(call), m_variant(variant)
{
    // The form empties the buffer of a new row: what the caller primed is kept here.
    if (call.request == ui::RequestCode::Insert && call.session)
        m_primedOwner = call.session->record<SVINJE>().SH_VLASNIKA.trimmed();
}

void PigForm::declare()
{
    const bool owners = m_variant == Variant::OwnersList;
    setTable<SVINJE>(u"Form SVINJE"_s);
    addTab(u"&1) General"_s);
    {
        QToolButton *pick = ui::besideButton(u"pickKey"_s, u"Svinje - GOO"_s);
        connect(pick, &QToolButton::clicked, this, &PigForm::pickRegistryKey);
        entry(u"KLJUČ:"_s, PigTableField::KLJUC, u"@n7b"_s).beside(pick);
    }
    entry(u"MB:"_s, PigTableField::MB, u"@s19"_s);
    for (const QString &hint : {u"XXXX - SIFRA ODGAJIVACA"_s, u"GG-GODINA NIZA"_s})
        addControl(new QLabel(hint));
    {
        ui::FormField &owner = entry(u"Vlasnik"_s, PigTableField::SH_VLASNIKA, u"@s4"_s);
        owner.lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika,
                     owners ? QString() : u"BrowseVlasnici"_s);
        owner.show(ui::fieldOf(VLASNICI::F::IME), u"@s25"_s).onAccepted([this](ui::FormField &) { return ownerAccepted(); });
    }
    entry(u"Odgajivač"_s, PigTableField::SH_ODG, u"@s4"_s)
        .lookup(ui::fieldOf(ODGAJIVAC::F::SH_VLASNIKA), ODGAJIVAC::Key::Po_ShVlasnika, u"SelectODGAJIVAC"_s)
        .show(ui::fieldOf(ODGAJIVAC::F::IME), u"@s25"_s);
    entry(u"ID:"_s, PigTableField::ID, u"@s18"_s).onAccepted([this](ui::FormField &) { return offerSelectedAnimal(true); });
    entry(u"TETOVIR:"_s, PigTableField::TETOVIR, u"@s9"_s).onAccepted([this](ui::FormField &) { return offerSelectedAnimal(false); });
    entry(u"Int. oznaka:"_s, PigTableField::INTOZNAKA, u"@s5"_s);
    optionGroup(u"POL"_s, PigTableField::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}).onAccepted([this](ui::FormField &) {
        showByStatus();
        return true;
    });
    optionGroup(u"STATUS"_s, PigTableField::STATUS, {{u"Ž"_s, u"Ž"_s}, {u"I"_s, u"I"_s}}).onAccepted([this](ui::FormField &) {
        showByStatus();
        return true;
    });
    m_culling = {&date(u"Datum izl."_s, PigTableField::DATUM_I, u"@d5b"_s),
                 &entry(u"Šifra izl."_s, PigTableField::SH_RAZLOGAI, u"@n3b"_s)
                      .lookup(ui::fieldOf(RIZL::F::SH_RAZLOGAI), RIZL::Key::PO_SIFRI, u"BrowseRazlozi_IZL"_s)
                      .show(ui::fieldOf(RIZL::F::RAZLOG), u"@s30"_s),
                 &entry(u"Razlog:"_s, PigTableField::RAZLOG, u"@s19"_s)};
    entry(u"HB:"_s, PigTableField::HB, u"@s10"_s);
    entry(u"RB:"_s, PigTableField::RB, u"@s10"_s);
    date(u"DATUM:"_s, PigTableField::DATUM, u"@D5b"_s);
    entry(u"KNJIGA:"_s, PigTableField::KNJIGA, u"@s5"_s)
        .lookup(ui::fieldOf(Knjige::F::KNJIGA), Knjige::Key::PO_KNJ, u"BrowseKnjige"_s);
    entry(u"GODINA"_s, PigTableField::GODREG, u"@n04B"_s);
    entry(u"REG. BROJ"_s, PigTableField::REGBR, u"@n_6B"_s);
    entry(u"RASA:"_s, PigTableField::RASA, u"@s20"_s).lookup(ui::fieldOf(Rase::F::RASA), Rase::Key::Po_Rasi, u"BrowseRase"_s);
    entry(u"POREKLO REGISTAR:"_s, PigTableField::POREKLO_REG, u"@s20"_s);
    entry(u"TETOVIRI OD-DO:"_s, PigTableField::POREKLO_TET, u"@s25"_s);
    // A class option, with the button that clears it.
    auto classOf = [this](const QString &prompt, int field) -> ui::FormField & {
        auto *clear = new QPushButton(u"X"_s);
        clear->setObjectName(u"clear_"_s + QString::fromLatin1(SVINJE::def().fields[field].name));
        clear->setToolTip(u"BRISANJE KLASE"_s);
        ui::FormField &option = optionGroup(prompt, field, kClasses).beside(clear);
        connect(clear, &QPushButton::clicked, this, [this, field] {
            takeScreen();
            (void)access().setSqlValue(field, QString());
            refresh();
        });
        return option;
    };
    classOf(u"KLASA"_s, PigTableField::KLASA);
    entry(u"SI:"_s, PigTableField::SI, u"@n10.2"_s);
    entry(u"IEP:"_s, PigTableField::IEP, u"@n10.2"_s);
    entry(u"IEO:"_s, PigTableField::IEO, u"@n10.2"_s);
    checkBox(u"IZBACI SA SPISKA ZA REGISTRACIJU"_s, PigTableField::IZBACI);
    checkBox(u"DOPUNA IZVODA"_s, PigTableField::DOPUNAIZVODA);
    checkBox(u"IZBACI SA IZVODA"_s, PigTableField::IZBACI_IZVOD);
    entry(u"Broj Legala:"_s, PigTableField::BROJLEGALA, u"@n-7"_s);
    date(u"Datum prvog pripusta:"_s, PigTableField::DATUMPP, u"@d5b"_s);
    m_licence = {&entry(u"Broj Dozvole:"_s, PigTableField::BROJDOZVOLE, u"@s20"_s),
                 &date(u"Datum Važenja D:"_s, PigTableField::DATUMVAZENJAD, u"@d5b"_s)};
    if (owners) {
        entry(u"Aktuelni red. br. na zapisniku"_s, PigTableField::RBSMOTRA, u"@n6"_s);
        entry(u"Broj sisa:"_s, PigTableField::BROJ_SISA, u"@n2b"_s);
    }

    addTab(u"&2) Poreklo"_s);
    {
        // Each ancestor's breeder and tattoo in one row; the headings "odgajivač"
        // and "tetovir" stand over the breeders and the tattoos of each column
        // (the second over the twelfth, the dam's sire's dam, first of its column).
        const QStringList ancestors = anc::positions(1, 3);
        for (qsizetype i = 0; i < ancestors.size(); ++i) {
            if (i == 0 || i == 11)
                m_headings << &addControl(ancestorHeadings()).noPrompt();
            const QString &p = ancestors[i];
            ui::FormField *breeder = &entry(ancestorTattooName(p) + u':', ancestorBreederField(p), u"@s4"_s);
            ui::FormField *tattoo = &entry(QString(), ancestorTattooField(p), u"@s9"_s).inRowOf(*breeder);
            m_ancestors.append(std::pair{breeder, tattoo});
        }
    }
    entry(u"HB oca:"_s, PigTableField::HBOCA, u"@s20"_s);
    entry(u"HB majke:"_s, PigTableField::HBMAJKE, u"@s20"_s);
    entry(u"OTAC KLJUČ:"_s, PigTableField::OKLJUC, u"@n7b"_s);
    entry(u"OTAC MB:"_s, PigTableField::MB_O, u"@s19"_s);
    entry(u"MAJKA KLJUČ:"_s, PigTableField::MKLJUC, u"@n7b"_s);
    entry(u"MAJKA MB:"_s, PigTableField::MB_M, u"@s19"_s);
    {
        auto *origin = new QPushButton(u"&PREUZMI POREKLO"_s);
        origin->setObjectName(u"takeOrigin"_s);
        addControl(origin);
        connect(origin, &QPushButton::clicked, this, &PigForm::takeOrigin);
    }

    addTab(u"&3) Test"_s);
    const struct { const char *prompt; int field; const char *picture; } test[] = {
        {"Masa na početku:", PigTableField::MASA_P, "@n10.2"},      {"Masa na kraju:", PigTableField::MASA_K, "@n10.2"},
        {"Uzrast na početku (dana):", PigTableField::UZRAST_P, "@n-7"}, {"Uzrast na kraju (dana):", PigTableField::UZRAST_K, "@n-7"},
        {"Prirast dnevni:", PigTableField::PRIRAST_D, "@n5"},       {"Prirast životni:", PigTableField::PRIRAST_Z, "@n10.3"},
        {"Konverzija:", PigTableField::KONVERZIJA, "@n10.2"},       {"Ledjna:", PigTableField::LEDJNA, "@n10.2"},
        {"Bocna:", PigTableField::BOCNA, "@n10.2"},                 {"SI 1:", PigTableField::SI1, "@n10.2"},
        {"SI 2:", PigTableField::SI2, "@n10.2"},                    {"Dubina MLD:", PigTableField::DUBINAMLD, "@n10.2"},
        {"Povrsina MLD:", PigTableField::POVRSINAMLD, "@n10.2"},    {"Odnos:", PigTableField::ODNOS, "@n10.2"},
        {"Udeo Mesa:", PigTableField::UDEOMESA, "@n10.2"},          {"Ocena Ext:", PigTableField::OCENAEXT, "@n10.2"},
        {"Primedba:", PigTableField::PRIMEDBA, "@s20"},
    };
    for (const auto &t : test)
        entry(QString::fromUtf8(t.prompt), t.field, QString::fromLatin1(t.picture));

    addTab(u"&4) Ocene"_s);
    // One row per show: its year, then its three grades (and, among one
    // owner's pigs, its running number and class) beside it.
    for (int show = 1; show <= 6; ++show) {
        const QString n = QString::number(show);
        ui::FormField &year = entry(u"Godina:"_s, fieldNamed(u"GOD"_s + n), u"@n04b"_s);
        entry(u"Poreklo:"_s, fieldNamed(u"POR"_s + n), u"@n10.2b"_s).inRowOf(year, ui::RowPrompt::With);
        entry(u"Eksterijer:"_s, fieldNamed(u"EXT"_s + n), u"@n10.2b"_s).inRowOf(year, ui::RowPrompt::With);
        entry(u"Proizvodnja:"_s, fieldNamed(u"PROIZ"_s + n), u"@n10.2b"_s).inRowOf(year, ui::RowPrompt::With);
        if (owners) {
            entry(u"Red.br."_s, fieldNamed(u"RBSMOTRA"_s + n), u"@n6b"_s).inRowOf(year, ui::RowPrompt::With);
            classOf(u"Klasa:"_s, fieldNamed(u"KLASA"_s + n)).inRowOf(year, ui::RowPrompt::With);
        }
    }
    date(owners ? u"Datum smotre:"_s : u"DATUM SMOTRE:"_s, PigTableField::DATUMSMOTRE, u"@d5b"_s);
    entry(owners ? u"Smotra Red.br:"_s : u"REDNI BROJ NA SMOTRI:"_s, PigTableField::SMOTRAREDBR, u"@n7b"_s);
}

int PigForm::startup()
{
    if (const int level = FormWindow::startup(); level != 0)
        return level;
    // The headings over the breeder's entry and the tattoo's, set again as the
    // first ancestor's row is laid out.
    if (!m_ancestors.isEmpty())
        new HeadingAligner(m_ancestors.first().first, m_ancestors.first().second, m_headings);
    return 0;
}

void PigForm::primeRecord()
{
    SVINJE &pig = record<SVINJE>();
    pig.POL = u"Ž"_s;
    pig.STATUS = u"Ž"_s;
    // A pig inserted among one owner's pigs starts with that owner, and a new
    // pig's breeder is its owner also when the owner is never typed: a boar
    // left without his breeder would be offered under no breeder's boars.
    if (!m_primedOwner.isEmpty()) {
        pig.SH_VLASNIKA = m_primedOwner;
        pig.SH_ODG = m_primedOwner;
    }
}

void PigForm::onRefresh()
{
    if (formRequest() == ui::RequestCode::Change && m_oldOwner.isNull()) {
        m_oldOwner = record<SVINJE>().SH_VLASNIKA.trimmed();
        m_oldTattoo = record<SVINJE>().TETOVIR.trimmed();
        m_oldBreeder = record<SVINJE>().SH_ODG.trimmed();
    }
    showByStatus();
}

void PigForm::showByStatus()
{
    const SVINJE &pig = record<SVINJE>();
    const bool culled = pig.STATUS.trimmed() == "I"_L1;
    for (ui::FormField *f : m_culling)
        f->setVisible(culled);
    const bool licence = m_variant == Variant::Register || pig.POL.trimmed() == "M"_L1;
    for (ui::FormField *f : m_licence)
        f->setVisible(licence);
}

bool PigForm::ownerAccepted()
{
    SVINJE &pig = record<SVINJE>();
    if (formRequest() == ui::RequestCode::Insert && !isAcceptingAll()) {
        pig.SH_ODG = pig.SH_VLASNIKA;   // a new pig's breeder is its owner
        refresh();
    }
    return true;
}

void PigForm::pickRegistryKey()
{
    takeScreen();
    SVINJEGOO &picked = session()->record<SVINJEGOO>();
    picked = SVINJEGOO();
    if (callProcedure(u"GrlaGOO"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed && picked.GRLO != 0) {
        SVINJE &pig = record<SVINJE>();
        pig.KLJUC = picked.GRLO;
        pig.OKLJUC = picked.OTAC;
        pig.MKLJUC = picked.MAJKA;
        pig.MB = picked.MATICNI_BROJ.left(19);
    }
    refresh();
}

void PigForm::takeOrigin()
{
    takeScreen();
    if (record<SVINJE>().KLJUC == 0) {
        ui::MessageBox::show(u"Da bi ste preuzeli podatke o poreklu iz GOO, grlu mora biti dodeljen ključ!"_s);
        return;
    }
    callProcedure(u"PreuzmiPorekloIzGOO"_s);
    refresh();
}

bool PigForm::offerSelectedAnimal(bool byIdentifier)
{
    if (m_variant != Variant::OwnersList || formRequest() != ui::RequestCode::Insert || isAcceptingAll())
        return true;
    SVINJE &pig = record<SVINJE>();
    const QString typed = (byIdentifier ? pig.ID : pig.TETOVIR).trimmed();
    if (typed.isEmpty())
        return true;
    data::TableAccess &selected = session()->access<ODABRANO>();
    ODABRANO &young = session()->record<ODABRANO>();
    young = ODABRANO();
    if (byIdentifier) {
        young.ID = typed;
    } else {
        bool number = false;
        young.SH_VLAM = pig.SH_VLASNIKA;
        young.TETOVIR = typed.toInt(&number);
        if (!number)
            return true;
    }
    if (!selected.open() || !selected.first(byIdentifier ? ODABRANO::Key::PO_ID : ODABRANO::Key::PO_TET, byIdentifier ? 1 : 2))
        return true;
    const bool same = byIdentifier ? young.ID.trimmed().compare(typed, Qt::CaseInsensitive) == 0
                                   : young.SH_VLAM.trimmed() == pig.SH_VLASNIKA.trimmed() && QString::number(young.TETOVIR) == typed;
    if (!same)
        return true;
    if (!ui::MessageBox::ask(u"Kreiraj grlo u matičnoj evidenciji?"_s, u"UNOS NOVOG GRLA"_s, u"Da|Ne"_s, 1))
        return true;
    const SelectedAnimalOutcome outcome = pigFromSelectedAnimal(*session());
    if (!outcome.message.isEmpty())
        ui::MessageBox::show(outcome.message);
    refresh();
    return true;
}

SelectedAnimalOutcome pigFromSelectedAnimal(data::Session &session, const SelectedAnimalRules &rules)
{
    SelectedAnimalOutcome out;
    SVINJE &pig = session.record<SVINJE>();
    const ODABRANO &young = session.record<ODABRANO>();
    pig.TETOVIR = QString::number(young.TETOVIR);
    if (pig.ID.trimmed().isEmpty())
        pig.ID = young.ID;

    // The litter it was born in, exactly that one.
    data::Statement litter(session, u"SELECT KNJIGA, %1, GODINA FROM {SPRAS} "
                                    "WHERE SH_VLAM = :owner AND TETOVIRM = :dam AND DATUM = :day ORDER BY RECNO"_s
                                        .arg(rules.registerNumber));
    litter.bind({{u"owner"_s, young.SH_VLAM.trimmed()}, {u"dam"_s, young.TETOVIRM.trimmed()}, {u"day"_s, young.DATUM}});
    data::Result read;
    const bool born = firstRowOf(litter, read);
    if (!read) {
        out.message = selectedUnreadText(read);
        return out;
    }
    if (!born && rules.litterRequired) {
        out.message = u"Nema podataka o presenju!"_s;
        return out;
    }
    // Its test result, whatever the test's day.
    data::Statement result(session, u"SELECT RASA, SI, PRIRAST, UDEO_MESA, EKSTERIJER, SH_VLAM, TETOVIRM, KRAJNJA_MASA, "
                                    "LEDJNA, BOCNA FROM {REZTEST} "
                                    "WHERE SH_VLAM = :owner AND TETOVIRM = :dam AND TETOVIR = :tattoo AND "_s
                                        + (rules.testDay != 0 ? u"DATUM_T = :day"_s : u"DATUM = :day"_s));
    result.bind({{u"owner"_s, young.SH_VLAM.trimmed()}, {u"dam"_s, young.TETOVIRM.trimmed()},
                 {u"tattoo"_s, young.TETOVIR}, {u"day"_s, rules.testDay != 0 ? rules.testDay : young.DATUM}});
    const bool tested = firstRowOf(result, read);
    if (!read) {
        out.message = selectedUnreadText(read);
        return out;
    }
    if (!tested) {
        out.message = u"Nema rezultata testa!"_s;
        return out;
    }
    // The litter's and the result's values, and the parents' rows, are read
    // before the pig takes any of them: a parent that cannot be read leaves
    // the pig as it was.
    data::Result parentsRead;
    const QVariantMap firstDam = readParent(session, "SH_VLASNIKA", young.SH_VLAM, "TETOVIR", young.TETOVIRM,
                                            parentsRead);
    const QString damOwner = result.value(5).toString(), damTattoo = result.value(6).toString();
    const QString sireBreeder = young.SH_VLAO, sireTattoo = young.TETOVIRO;
    const QVariantMap sire = readParent(session, "SH_ODG", sireBreeder, "TETOVIR", sireTattoo, parentsRead);
    const QVariantMap dam = readParent(session, "SH_VLASNIKA", damOwner, "TETOVIR", damTattoo, parentsRead);
    if (!parentsRead) {
        out.message = selectedUnreadText(parentsRead);
        return out;
    }
    pig.KNJIGA = born ? litter.value(0).toString() : QString();
    pig.REGBR = born ? litter.value(1).toInt() : 0;
    pig.GODREG = born ? qint16(litter.value(2).toInt()) : qint16(0);
    pig.RASA = result.value(0).toString();
    pig.POL = young.POL;
    pig.DATUM = young.DATUM;
    pig.STATUS = u"Ž"_s;
    pig.ODG_OTAC = young.SH_VLAO;
    pig.OTAC = young.TETOVIRO;
    pig.ODG_MAJKA = young.SH_VLAM;
    pig.MAJKA = young.TETOVIRM;

    if (!firstDam.isEmpty())
        pig.ODG_MAJKA = firstDam.value(u"SH_ODG"_s).toString();
    // The grandparents and great-grandparents: a parent's own parents and
    // grandparents, from its row; an ancestor whose parent is not found stays empty.
    data::TableAccess &own = session.access<SVINJE>();
    for (const auto &[side, parent] : {std::pair{u"O"_s, &sire}, std::pair{u"M"_s, &dam}})
        for (const QString &p : anc::positions(1, 2)) {
            const QString name = ancestorTattooName(p);
            (void)own.setSqlValue(ancestorTattooField(side + p), parent->value(name, QString()));
            (void)own.setSqlValue(ancestorBreederField(side + p), parent->value(u"ODG_"_s + name, QString()));
        }
    pig.HBOCA = sire.value(u"HB"_s).toString();
    pig.HBMAJKE = dam.value(u"HB"_s).toString();
    // The test values.
    pig.SI = result.value(1).toDouble();
    pig.PRIRAST_D = result.value(2).toDouble();
    pig.UDEOMESA = result.value(3).toDouble();
    pig.OCENAEXT = result.value(4).toDouble();
    pig.MASA_P = young.MASAP;
    pig.MASA_K = rules.endMassFromResult ? result.value(7).toDouble() : young.MASAK;
    auto age = [&](qint32 day) { return qint16(rules.agesNotBelowZero ? qMax(0, day - young.DATUM) : day - young.DATUM); };
    pig.UZRAST_P = age(young.POCETAKD);
    pig.UZRAST_K = age(young.KRAJD);
    pig.BOCNA = rules.fatsFromResult ? result.value(9).toDouble() : young.BOC_SLANINA;
    pig.DUBINAMLD = young.DUBINA_S;
    pig.PRIMEDBA = young.NAPOMENA;
    pig.PRIRAST_Z = 0;
    pig.KONVERZIJA = 0;
    pig.LEDJNA = rules.fatsFromResult ? result.value(8).toDouble() : 0;
    pig.POVRSINAMLD = 0;
    out.filled = true;
    return out;
}

bool PigForm::save()
{
    SVINJE &pig = record<SVINJE>();
    const QString owner = pig.SH_VLASNIKA.trimmed();
    const bool change = formRequest() == ui::RequestCode::Change;
    const bool boar = pig.POL.trimmed() == "M"_L1;
    const bool moved = m_variant == Variant::Register && change && owner != m_oldOwner && !boar;
    const bool litters = moved && ui::MessageBox::ask(u"Želite li da uradite promenu vlasnika za izabrano grlo?"_s,
                                                      u"PROMENA VLASNIKA"_s, u"Da|Ne"_s, 2);
    // A boar's litters and matings as sire name him by his breeder and tattoo.
    const bool sired = change && boar && (pig.SH_ODG.trimmed() != m_oldBreeder || pig.TETOVIR.trimmed() != m_oldTattoo);
    // The commission lines of the working year follow the pig: in a year that
    // is none the form stays open with what was typed.
    std::optional<int> year;
    if (litters || sired) {
        year = moveShowYear(window());
        if (!year)
            return false;
    }
    // The rows that name the pig first, so that the relations let it move:
    // they take it as it is written, a tattoo typed anew too, as the owner
    // and tattoo changes carry them.
    const bool insert = formRequest() == ui::RequestCode::Insert;
    const QVariantList before = access().currentRow();
    data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
        if (litters || sired) {
            const PigMove move{m_oldOwner, m_oldTattoo, owner, pig.TETOVIR.trimmed(), *year, pig.SH_ODG.trimmed()};
            if (data::Result step = movePigReferences(*session(), move, sired, m_oldBreeder); !step)
                return step;
        }
        return insert ? relations().insert() : relations().update();
    });
    // The server's answer lost with its connection: the pig, read again on
    // the connection made anew, tells whether the whole save was stored (its
    // transaction is stored whole or not at all).
    r = access().settleLostWrite(r, insert ? data::TableAccess::Write::Insert : data::TableAccess::Write::Update,
                                 before);
    if (!r) {
        // A refusal the platform words (a duplicate key, a relation, a row
        // changed meanwhile) in its words; any other in Serbian, the engine's after.
        if (r.error().hasMessage())
            showError(r.error().message().title, r.error().message().text);
        else
            showError(u"Grlo nije snimljeno"_s,
                      failureText(u"Grlo nije snimljeno, ništa nije upisano; uneti podaci su ostali u prozoru. "
                                  u"Proverite vezu sa bazom i pritisnite OK ponovo."_s,
                                  r.error().engineWords()));
        return false;
    }
    tellSettledWrite();
    return true;
}

void registerPigForms(ui::ProcedureRegistry &registry)
{
    registry.add({u"UpdateSVINJE"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) { return (new PigForm(call, PigForm::Variant::Register))->execute(); }});
    registry.add({u"UpdateSVINJEV"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) { return (new PigForm(call, PigForm::Variant::OwnersList))->execute(); }});
}

} // namespace svinje
