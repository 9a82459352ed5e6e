#include "flockform.h"

#include "common/registry/ancestorpositions.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/tablerelations.h"
#include "platform/report/safefilename.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

namespace anc = common::ancestry;

// The tip a field's control shows, set when the form declares the field.
constexpr const char *kTip = "fieldTip";

// A parent's tattoo field of a position: the parents' own stand apart.
int parentTattooField(const FlockProfile &p, const data::TableDef &table, const QString &position)
{
    if (position.size() == 1)
        return position == "O"_L1 ? p.fields.sireTattoo : p.fields.damTattoo;
    return anc::fieldOf(table, position);
}

// Copies `from`'s field into `to`'s; when `onlyBlank`, only into a blank one.
void copyField(data::TableAccess &to, int toField, data::TableAccess &from, int fromField, bool onlyBlank)
{
    if (toField < 0 || fromField < 0 || (onlyBlank && !to.isBlank(toField)))
        return;
    (void)to.setSqlValue(toField, from.sqlValue(fromField));
}

} // namespace

FlockForm::FlockForm(const ui::ProcedureCall &call, const FlockProfile &profile, Variant variant)
    : ui::FormWindow(call), m_profile(profile), m_variant(variant)
{
}

void FlockForm::registerForms(ui::ProcedureRegistry &registry, const FlockProfile &profile)
{
    for (const auto &[name, variant] :
         {std::pair{profile.registerForm, Variant::Register}, std::pair{profile.flockForm, Variant::Flock}}) {
        if (name.isEmpty())
            continue;
        registry.add({name, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                      [&profile, variant](const ui::ProcedureCall &call) {
                          return (new FlockForm(call, profile, variant))->execute();
                      }});
    }
}

int FlockForm::registerYear(qint32 birthDay)
{
    const int year = core::yearOf(birthDay);
    return core::monthOf(birthDay) >= 10 ? year + 1 : year;
}

QString FlockForm::text(int field) const
{
    return field < 0 ? QString() : access().sqlValue(field).toString().trimmed();
}

bool FlockForm::isInsert() const
{
    return formRequest() == ui::RequestCode::Insert;
}

void FlockForm::declare()
{
    setTable(*m_profile.animals, m_profile.words.formTitle);
    setOwnerBound(false);
    const auto &layout = m_variant == Variant::Flock && m_profile.declareFlockForm ? m_profile.declareFlockForm
                                                                                   : m_profile.declareForm;
    if (layout)
        layout(*this);
    // "PREUZMI POREKLO" follows the key and the parents' identifiers as they are typed.
    for (int f : {m_profile.fields.key, m_profile.dam, m_profile.sire})
        if (ui::FormField *typed = field(f))
            typed->onAccepted([this](ui::FormField &) {
                showPedigreeButtons();
                return true;
            });
}

ui::FormField &FlockForm::tattooField(const QString &prompt, const QString &picture)
{
    ui::FormField &f = entry(prompt, m_profile.fields.tattoo, picture);
    if (m_variant == Variant::Flock)
        f.onAccepted([this](ui::FormField &) {
            if (isInsert() && !isAcceptingAll() && !text(m_profile.fields.tattoo).isEmpty())
                takeOverBirth(true, true);
            return true;
        });
    return f;
}

ui::FormField &FlockForm::keyField(const QString &prompt, const QString &picture)
{
    ui::FormField &f = entry(prompt, m_profile.fields.key, picture);
    // The registry key picked from the registry's animals, by a button beside it.
    auto *pick = new QPushButton(u"..."_s);
    pick->setObjectName(u"pickKey"_s);
    pick->setToolTip(u"Ključ iz centralnog registra"_s);
    f.beside(pick);
    connect(pick, &QPushButton::clicked, this, [this] {
        // The window is refreshed after the pick: a text it would wipe is told first.
        if (!typedTaken(true))
            return;
        takeScreen();
        if (callProcedure(m_profile.registryList, ui::RequestCode::Select) == ui::ResponseCode::Completed) {
            const QVariant chosen =
                session()->access(*m_profile.registry).sqlValue(m_profile.registryFields.animal);
            if (chosen.toLongLong() != 0)
                (void)access().setSqlValue(m_profile.fields.key, chosen);
        }
        refresh();
    });
    return f;
}

ui::FormField &FlockForm::sexField(const QString &prompt)
{
    return optionGroup(prompt, m_profile.fields.sex, {{m_profile.male, m_profile.male}, {m_profile.female, m_profile.female}})
        .onAccepted([this](ui::FormField &) {
            showMaleControls();
            return true;
        });
}

ui::FormField &FlockForm::identifierField(const QString &prompt, const QString &picture)
{
    return entry(prompt, m_profile.identifier, picture);
}

ui::FormField &FlockForm::withPicker(ui::FormField &field, const QString &picker)
{
    // The dictionary's lookup, its code not found opening the owners' or breeders' list.
    if (ui::FieldLookup l = lookupOf(field.fieldIndex()); l.key >= 0 && !picker.isEmpty()) {
        l.picker = picker;
        field.lookup(l);
    }
    return field;
}

ui::FormField &FlockForm::ownerField(const QString &prompt, const QString &picture, bool lookupButton)
{
    return withPicker(entry(prompt, m_profile.owner, picture), m_profile.ownersList)
        .show({m_profile.owners, m_profile.related.ownerName}, u"@s25"_s)
        .noLookupButton(!lookupButton)
        .onAccepted([this](ui::FormField &) {
            if (isInsert() && !isAcceptingAll() && !text(m_profile.fields.tattoo).isEmpty())
                takeOverBirth(m_variant == Variant::Register || m_profile.flockOwnerTakesBreed, true);
            return true;
        });
}

ui::FormField &FlockForm::breederField(const QString &prompt, const QString &picture)
{
    return withPicker(entry(prompt, m_profile.fields.breeder, picture), m_profile.breedersList)
        .show({m_profile.breeders, m_profile.related.ownerName}, u"@s25"_s);
}

ui::FormField &FlockForm::birthField(const QString &prompt, const QString &picture)
{
    return date(prompt, m_profile.birth, picture).onAccepted([this](ui::FormField &) {
        const qint32 day = access().sqlValue(m_profile.birth).toInt();
        if (isInsert() && day > 0) {
            (void)access().setSqlValue(m_profile.fields.registerYear, registerYear(day));
            refresh();
        }
        return true;
    });
}

ui::FormField &FlockForm::holdingField(const QString &prompt, const QString &picture)
{
    ui::FormField &f = entry(prompt, m_profile.holding, picture).onAccepted([this](ui::FormField &) {
        return holdingAccepted();
    });
    if (!m_profile.holdings || m_profile.holdingsList.isEmpty())
        return f;
    // The owner's holdings picked from by a button beside the field; a text
    // typed that the refresh after the pick would wipe is told first.
    QToolButton *pick = ui::besideButton(u"pickHolding"_s, u"Izbor iz liste: HID brojevi vlasnika"_s);
    f.beside(pick);
    connect(pick, &QAbstractButton::clicked, this, [this] {
        if (typedTaken(true))
            (void)pickHolding();
    });
    return f;
}

ui::FormField &FlockForm::penField(const QString &prompt, const QString &picture)
{
    const RelatedFields &r = m_profile.related;
    ui::FormField &f = entry(prompt, m_profile.fields.pen, picture);
    if (m_profile.pens) {
        f.lookup({m_profile.pens, r.penCode}, r.penKey, m_profile.pensList);
        f.show({m_profile.pens, r.penName}, u"@s30"_s);
    }
    return f;
}

ui::FormField &FlockForm::maleOnly(ui::FormField &field)
{
    m_maleOnly << &field;
    return field;
}

void FlockForm::pedigreeTab(const QString &title, const std::function<void()> &more)
{
    const data::TableDef &t = *m_profile.animals;
    addTab(title);
    entry(u"O"_s, m_profile.fields.sireTattoo, u"@s15"_s);
    entry(u"M"_s, m_profile.fields.damTattoo, u"@s15"_s);
    entry(u"O ID:"_s, m_profile.sire, u"@s20"_s);
    entry(u"M ID:"_s, m_profile.dam, u"@s20"_s);
    for (const QString &p : anc::positions(2, 4))
        entry(p, anc::fieldOf(t, p), u"@s15"_s);
    if (more)
        more();
    auto *take = new QPushButton(u"PREUZMI POREKLO"_s);
    take->setObjectName(u"pedigree%1"_s.arg(m_pedigreeButtons.size()));
    addControl(take);
    m_pedigreeButtons << take;
    connect(take, &QPushButton::clicked, this, [this] {
        // By the registry key when the animal has one, else by its ear tag;
        // a typed text the refresh after it would wipe is told first.
        if (!typedTaken(true))
            return;
        takeScreen();
        const bool keyed = access().sqlValue(m_profile.fields.key).toLongLong() != 0;
        callProcedure(keyed ? m_profile.pedigreeByKey : m_profile.pedigreeByEarTag);
        refresh();
    });
}

void FlockForm::pedigreeDetailsTab(const QString &title, const QList<DetailColumn> &columns,
                                   const std::function<void()> &more)
{
    const data::TableDef &t = *m_profile.animals;
    addTab(title);
    for (const QString &p : anc::positions(1, 3)) {
        // The parents' identifiers are typed on the pedigree tab beside their
        // tattoos; their rows here show them, as typed there.
        if (p.size() > 1)
            entry(p + u" ID"_s, anc::fieldOf(t, p, u"_ID"_s), u"@s20"_s);
        else
            display(p + u" ID"_s, {&t, anc::fieldOf(t, p, u"_ID"_s)}, u"@s20"_s);
        for (const DetailColumn &c : columns) {
            const int f = anc::fieldOf(t, p, QString::fromLatin1(c.suffix));
            if (f < 0)
                continue;
            const QString prompt = p + u' ' + QString::fromUtf8(c.title);
            if (QByteArray(c.picture).startsWith("@d"))
                date(prompt, f, QString::fromLatin1(c.picture));
            else
                entry(prompt, f, QString::fromLatin1(c.picture));
        }
    }
    if (more)
        more();
    // The second "PREUZMI POREKLO" does what the first does.
    QPushButton *first = m_pedigreeButtons.value(0);
    auto *take = new QPushButton(u"PREUZMI POREKLO"_s);
    take->setObjectName(u"pedigree%1"_s.arg(m_pedigreeButtons.size()));
    addControl(take);
    m_pedigreeButtons << take;
    if (first)
        connect(take, &QPushButton::clicked, first, &QPushButton::click);
}

void FlockForm::measuresTab(const QString &title, const QString &birthTypePrompt, const QString &birthsPrompt)
{
    const data::TableDef &t = *m_profile.animals;
    auto byName = [&t](const QString &name) { return t.fieldIndex(name.toLatin1().constData()); };
    const bool flock = m_variant == Variant::Flock;
    addTab(title);
    const struct { const char *prompt, *field; } measured[] = {
        {"Visina grebena:", "VG"}, {"Dužina trupa:", "DT"},       {"Širina grudi:", "SG"},
        {"Dubina grudi:", "DG"},   {"Obim pred. cev.:", "OBIM"}, {"Težina (kg):", "TEZ"}};
    const struct { const char *prompt, *field; } flockOnly[] = {
        {"Obim grudi:", "OBIMGRUDI"}, {"Obim testisa:", "OBIMTESTISA"}, {"Širina karlice:", "SIRINAKARLICE"}};
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        date(u"DATUM MERENJA"_s, byName(u"DATUMM"_s + n), u"@d5b"_s);
        for (const auto &m : measured)
            entry(QString::fromUtf8(m.prompt), byName(QString::fromLatin1(m.field) + n), u"@n3b"_s);
        if (flock) {
            for (const auto &m : flockOnly)
                entry(QString::fromUtf8(m.prompt), byName(QString::fromLatin1(m.field) + n), u"@n3b"_s);
            checkBox(u"Rogovi:"_s, byName(u"ROGOVI"_s + n));
        }
    }
    for (int i = 1; i <= 8; ++i) {
        const QString n = QString::number(i);
        entry(u"GODINA"_s, byName(u"GOD"_s + n), u"@n04b"_s);
        entry(u"KLASA"_s, byName(u"KL"_s + n), u"@s3"_s);
        entry(u"Red.br."_s, byName(u"RBSMOTRA"_s + n), u"@n6b"_s);
    }
    if (flock) {
        entry(birthTypePrompt, byName(u"TIPJAG"_s), u"@s1"_s);
        entry(u"Plodnost:"_s, byName(u"PLODN"_s), u"@n10.2b"_s);
        entry(birthsPrompt, byName(u"RBJAG"_s), u"@n3b"_s);
        entry(u"Br. M:"_s, byName(u"BRM"_s), u"@n6b"_s);
        entry(u"Br. Z:"_s, byName(u"BRZ"_s), u"@n6b"_s);
    }
}

void FlockForm::pedigreeTabs(const QString &detailsTitle, const char *yieldTitle, const char *massPicture)
{
    const data::TableDef &t = *m_profile.animals;
    pedigreeTab(u"Poreklo"_s, [this, &t] {
        entry(u"Promene vlasnika:"_s, t.fieldIndex("PROMENEVLASNIKA"), u"@s120"_s);
    });
    pedigreeDetailsTab(detailsTitle,
                       {{"_HB", "Broj GME", "@s15"},   {"_DATUM", "DATUM", "@d5b"},     {"_PEDBR", "PEDIGRE", "@s10"},
                        {"_KLASA", "Kl.", "@s3"},      {"_MASA", "Masa", massPicture}, {"_PLODNOST", "Plodnost", "@n10.2"},
                        {"_VUNA", yieldTitle, "@n10.2"}, {"_MLECNOST", "Mlečnost", "@n10.2"}},
                       [this, &t] {
                           entry(u"proteini:"_s, t.fieldIndex("M_PROTEINI"), u"@n10.2"_s);
                           entry(u"M. mast:"_s, t.fieldIndex("M_MMAST"), u"@n10.2"_s);
                       });
}

void FlockForm::showTab(const QString &yieldHeading)
{
    const data::TableDef &t = *m_profile.animals;
    const auto f = [&t](const char *name) { return t.fieldIndex(name); };
    const auto heading = [this](const QString &text) {
        auto *label = new QLabel(text);
        label->setObjectName(text);
        addControl(label);
    };
    addTab(u"Smotra"_s);
    entry(u"Redni broj na poslednjoj smotri:"_s, f("RBNASMOTRI"), u"@n6"_s);
    date(u"Datum poslednje smotre:"_s, f("DATUMSMOTRE"), u"@d5b"_s);
    entry(u"Naziv OOO Smotra:"_s, f("NAZIVOOO_SMOTRA"), u"@s30"_s)
        .setProperty(kTip, u"Naziv OOO gde je uradjena smotra, ako smotra nije u vasoj OOO."_s);
    entry(u"Smotra IDOOO:"_s, f("SMOTRAIDOOO"), u"@n04B"_s).setProperty(kTip, u"ID OOO (gde je uradjena smotra) u GOO"_s);
    if (!yieldHeading.isEmpty()) {
        heading(yieldHeading);
        entry(u"(Kg):"_s, f("VUNA"), u"@n10.2B"_s);
        entry(u"Dužina pramena:"_s, f("DUZINA"), u"@n-7B"_s);
        entry(u"Finoća u mikronima:"_s, f("FINOCA"), u"@n-7B"_s);
        entry(u"Sortiment:"_s, f("SORTIMENT"), u"@s15"_s);
    }
    heading(u"OCENA ZA:"_s);
    entry(u"Tip:"_s, f("OCENATIP"), u"@n4.1b"_s);
    entry(u"Oblik:"_s, f("OCENAOBLIK"), u"@n4.1b"_s);
    entry(u"Masa grla (kg):"_s, f("MASA"), u"@n3b"_s);
    entry(u"KLASA:"_s, f("KLASA"), u"@s3"_s);
    entry(u"PRIMEDBA:"_s, f("PRIMEDBA"), u"@s20"_s);
    checkBox(u"IZBACI SA KOMISIJSKOG ZAPISNIKA"_s, f("IZBACISASMOTRE"));
    if (m_variant == Variant::Flock)
        photo();
}

void FlockForm::identifierCopy()
{
    m_idCopy = new QLineEdit;
    m_idCopy->setObjectName(u"acsCopy"_s);
    m_idCopy->setMaxLength(20);
    addControl(m_idCopy);
    connect(m_idCopy, &QLineEdit::editingFinished, this, [this] { m_idCopy->setText(text(m_profile.identifier)); });
}

void FlockForm::photo()
{
    m_photo = new QLabel;
    m_photo->setObjectName(u"photo"_s);
    m_photo->setMinimumSize(160, 120);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setFrameShape(QFrame::Box);   // the picture's place, empty without a file
    addControl(m_photo);
}

int FlockForm::startup()
{
    if (const int level = FormWindow::startup(); level != 0)
        return level;
    if (m_profile.formHidesHelp && helpButton())
        helpButton()->hide();
    for (ui::FormField *f : fields()) {
        if (const QString tip = f->property(kTip).toString(); !tip.isEmpty() && f->widget())
            f->widget()->setToolTip(tip);
    }
    // A pick with the owner's lookup button (the register's form) or the
    // breeder's (the flock's, where the profile says so) takes the young
    // animal over too, without its breed and keeping the breeder.
    ui::FormField *picking = m_variant == Variant::Register ? field(m_profile.owner)
                             : m_profile.breederPickTakesOver ? field(m_profile.fields.breeder)
                                                              : nullptr;
    if (picking && picking->lookupButton())
        connect(picking->lookupButton(), &QAbstractButton::clicked, this, [this] {
            if (isInsert() && (m_variant == Variant::Flock || !text(m_profile.fields.tattoo).isEmpty()))
                takeOverBirth(false, false);
        });
    if (m_photo) {
        // The photograph by the animal's identifier, relative to the working folder;
        // a separator in the identifier is a part of the name, never another folder.
        const QString file =
            QDir(m_profile.words.photoFolder).filePath(report::safeFileName(text(m_profile.identifier) + u".JPG"_s));
        const QPixmap picture(file);
        if (!picture.isNull())
            m_photo->setPixmap(picture.scaled(m_photo->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return 0;
}

bool FlockForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier))
            for (ui::FormField *f : fields())
                if (f->widget() && (f->widget() == watched || f->widget()->isAncestorOf(qobject_cast<QWidget *>(watched)))) {
                    restoreHistory(f);
                    return true;
                }
    }
    return FormWindow::eventFilter(watched, event);
}

void FlockForm::primeRecord()
{
    (void)access().setSqlValue(m_profile.fields.sex, m_profile.female);
    (void)access().setSqlValue(m_profile.fields.marks, m_profile.newMarks);
}

void FlockForm::onRefresh()
{
    if (formRequest() == ui::RequestCode::Change && !m_oldOwnerKept) {
        m_oldOwner = text(m_profile.owner);
        m_oldOwnerKept = true;
        const data::TableDef &t = access().def();
        m_loaded.clear();
        for (int i = 0; i < t.fieldCount; ++i)
            m_loaded << access().sqlValue(i);
    }
    if (!m_parentsKept) {
        m_sireFrom = {text(m_profile.fields.sireTattoo), text(m_profile.sire)};
        m_damFrom = {text(m_profile.fields.damTattoo), text(m_profile.dam)};
        m_parentsKept = true;
    }
    if (formRequest() == ui::RequestCode::Change && !text(m_profile.identifier).isEmpty())
        if (ui::FormField *f = field(m_profile.identifier))
            f->readOnly();
    if (m_idCopy)
        m_idCopy->setText(text(m_profile.identifier));
    showMaleControls();
    showPedigreeButtons();
}

void FlockForm::showPedigreeButtons()
{
    // "PREUZMI POREKLO" while the animal has a registry key or a parent's identifier.
    const bool known = access().sqlValue(m_profile.fields.key).toLongLong() != 0 || !text(m_profile.dam).isEmpty()
                       || !text(m_profile.sire).isEmpty();
    for (QPushButton *b : m_pedigreeButtons)
        b->setVisible(known);
}

// A ram's licence fields show only for a ram; hidden, they keep their place,
// so that choosing the sex moves no other field from under the pointer.
void FlockForm::showMaleControls()
{
    const bool male = text(m_profile.fields.sex) == m_profile.male;
    const auto keepPlace = [](QWidget *w) {
        if (!w)
            return;
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    };
    const QList<QLabel *> prompts = widget() ? widget()->findChildren<QLabel *>() : QList<QLabel *>();
    for (ui::FormField *f : m_maleOnly) {
        keepPlace(f->row());
        for (QLabel *prompt : prompts)
            if (prompt->buddy() && prompt->buddy() == f->widget())
                keepPlace(prompt);
        f->setVisible(male);
    }
}

bool FlockForm::holdingAccepted()
{
    const RelatedFields &r = m_profile.related;
    const QString holding = text(m_profile.holding);
    if (holding.isEmpty() || !m_profile.holdings)
        return true;
    // The holding with the animal's owner as it stands, OK's pass too (the
    // owner may have changed after the holding was typed); not found:
    // picked, and a pick sets both.
    data::TableAccess &holdings = session()->access(*m_profile.holdings);
    holdings.clearBuffer();
    (void)holdings.setSqlValue(r.holdingOwner, text(m_profile.owner));
    (void)holdings.setSqlValue(r.holdingId, holding);
    if (holdings.open() && holdings.fetch(r.holdingKey))
        return true;
    if (!pickHolding())
        return false;
    // OK's pass refreshes nothing: the picked holding shows in its field, so
    // that the screen taken before the save is the pick, not what was typed.
    if (isAcceptingAll())
        if (ui::FormField *f = field(m_profile.holding))
            f->reload();
    return true;
}

bool FlockForm::pickHolding()
{
    // The holding chosen gives the animal both its owner and its holding.
    const RelatedFields &r = m_profile.related;
    takeScreen();
    if (callProcedure(m_profile.holdingsList, ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return false;
    data::TableAccess &holdings = session()->access(*m_profile.holdings);
    (void)access().setSqlValue(m_profile.owner, holdings.sqlValue(r.holdingOwner));
    (void)access().setSqlValue(m_profile.holding, holdings.sqlValue(r.holdingId));
    refresh();
    return true;
}

bool FlockForm::takeOverBirth(bool withBreed, bool breederIsOwner)
{
    const FlockProfile &p = m_profile;
    const FlockFields &f = p.fields;
    const BirthFields &b = p.birthFields;
    data::TableAccess &self = access();
    if (breederIsOwner)
        (void)self.setSqlValue(f.breeder, self.sqlValue(p.owner));   // the breeder is the owner
    data::TableAccess &births = session()->access(*p.births);
    births.clearBuffer();
    (void)births.setSqlValue(b.owner, self.sqlValue(p.owner));
    (void)births.setSqlValue(b.tattoo, self.sqlValue(f.tattoo));
    if (!births.open() || !births.fetch(b.byOwnerTattoo)) {
        refresh();
        return false;
    }
    const std::pair<int, int> copied[] = {
        {f.sex, b.sex},           {f.registerYear, b.registerYear}, {p.registerNumber, b.registerNumber},
        {p.birth, b.birth},       {f.birthWeight, b.weight},        {f.damTattoo, b.damTattoo},
        {f.sireTattoo, b.sireTattoo}, {f.weaningDay, b.weaningDay}, {f.weaningWeight, b.weaningWeight},
        {p.sire, b.sire},         {p.dam, b.dam},                   {f.weight30, b.weight30},
        {p.identifier, b.identifier},
    };
    for (const auto &[to, from] : copied)
        copyField(self, to, births, from, false);
    if (withBreed)
        copyField(self, f.breed, births, b.breed, false);
    (void)self.setSqlValue(f.yearling, 1);
    const QString type = births.sqlValue(b.type).toString().trimmed();
    if (const qsizetype litter = type.isEmpty() ? -1 : p.litterTypes.indexOf(type); litter >= 0)
        (void)self.setSqlValue(f.litter, int(litter + 1));
    // The parents' registry keys, each looked up only by an identifier it has.
    data::TableAccess &parents = session()->access(*p.animalsAgain);
    if (parents.open()) {
        const QString dam = births.sqlValue(b.dam).toString().trimmed();
        const QString sire = births.sqlValue(b.sire).toString().trimmed();
        for (const auto &[id, keyField] : {std::pair{dam, f.damKey}, std::pair{sire, f.sireKey}}) {
            if (id.isEmpty())
                continue;
            parents.clearBuffer();
            (void)parents.setSqlValue(p.identifier, id);
            if (parents.fetch(p.identifierKey))
                copyField(self, keyField, parents, f.key, false);
        }
    }
    refresh();
    showMaleControls();
    return true;
}

bool FlockForm::typedInThisEdit(int field) const
{
    return !m_loaded.isEmpty() && m_loaded.value(field) != access().sqlValue(field);
}

void FlockForm::clearSide(const QString &side)
{
    const FlockProfile &p = m_profile;
    const data::TableDef &t = *p.animals;
    data::TableAccess &self = access();
    const int parent = side == "O"_L1 ? p.sire : p.dam;
    // What was typed in this edit stays: only what the record held is blanked.
    auto blank = [&](int field) {
        if (field >= 0 && field != parent && !typedInThisEdit(field))
            (void)self.setSqlValue(field, QVariant());
    };
    for (const QString &q : anc::positions(1, 3))
        blank(anc::fieldOf(t, side + q));
    for (const FlockProfile::Detail &d : p.details)
        blank(anc::fieldOf(t, side, d.suffix));
    for (const QString &q : anc::positions(1, 2)) {
        blank(anc::fieldOf(t, side + q, u"_ID"_s));
        for (const QString &suffix : p.blockSuffixes)
            blank(anc::fieldOf(t, side + q, suffix));
    }
}

void FlockForm::deriveAncestors(bool renamedSidesOnly)
{
    const FlockProfile &p = m_profile;
    data::TableAccess &self = access();
    data::TableAccess &parents = session()->access(*p.animalsAgain);
    if (!parents.open())
        return;
    const data::TableDef &t = *p.animals;
    const data::TableDef &a = *p.animalsAgain;
    const QVariant owner = self.sqlValue(p.owner);
    // A parent by the owner and its tattoo, else by its identifier; never by an empty value.
    auto find = [&](const QString &tattoo, const QString &id, bool byTattoo) {
        if (byTattoo && !tattoo.isEmpty()) {
            parents.clearBuffer();
            (void)parents.setSqlValue(p.owner, owner);
            (void)parents.setSqlValue(p.fields.tattoo, tattoo);
            if (parents.fetch(p.byOwnerTattoo))
                return true;
        }
        if (id.isEmpty())
            return false;
        parents.clearBuffer();
        (void)parents.setSqlValue(p.identifier, id);
        return bool(parents.fetch(p.identifierKey));
    };
    for (const QString &side : {u"O"_s, u"M"_s}) {
        const bool sire = side == "O"_L1;
        const QString tattoo = text(sire ? p.fields.sireTattoo : p.fields.damTattoo);
        const QString id = text(sire ? p.sire : p.dam);
        std::pair<QString, QString> &from = sire ? m_sireFrom : m_damFrom;
        const bool renamed = from != std::pair{tattoo, id} && !(tattoo.isEmpty() && id.isEmpty());
        if (renamedSidesOnly && !renamed)
            continue;
        const bool replaced = renamed && !(from.first.isEmpty() && from.second.isEmpty());
        from = {tattoo, id};
        // Another parent than the one the record's ancestors came from. One
        // the register holds brings its own ancestors and none of the previous
        // parent's stay beside them, but for what was typed in this edit; one
        // from outside the register has nothing to bring, and the side stays
        // as it was typed from its certificate.
        if (replaced) {
            if (!find(tattoo, id, true))
                continue;
            clearSide(side);
        }
        // The tattoo pedigree, unless its first grandparent was filled by hand.
        if ((replaced || self.isBlank(anc::fieldOf(t, side + side))) && find(tattoo, id, true))
            for (const QString &q : anc::positions(1, 3))
                copyField(self, anc::fieldOf(t, side + q), parents, parentTattooField(p, a, q), replaced);
        // The identifier pedigree.
        if ((replaced || self.isBlank(anc::fieldOf(t, side + side, u"_ID"_s))) && find(QString(), id, false))
            for (const QString &q : anc::positions(1, 2))
                copyField(self, anc::fieldOf(t, side + q, u"_ID"_s), parents, anc::fieldOf(a, q, u"_ID"_s),
                          replaced);
        // The parent's details and its ancestors' blocks, only where blank.
        if (find(QString(), id, false)) {
            for (const FlockProfile::Detail &d : p.details)
                copyField(self, anc::fieldOf(t, side, d.suffix), parents, d.own, true);
            for (const QString &q : anc::positions(1, 2))
                for (const QString &suffix : p.blockSuffixes)
                    copyField(self, anc::fieldOf(t, side + q, suffix), parents, anc::fieldOf(a, q, suffix), true);
        }
    }
}

bool FlockForm::typedTaken(bool tell)
{
    for (ui::FormField *typed : fields()) {
        if (typed->kind() == ui::FieldKind::Display || typed->isReadOnly() || typed->take(true))
            continue;
        if (tell) {
            (void)typed->take(false);   // tells it, naming the field
            if (typed->widget())
                typed->widget()->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    return true;
}

void FlockForm::okPressed()
{
    // A typed text the record cannot take stays on the screen for OK's pass
    // to refuse, naming it: the window is not refreshed over it, and nothing
    // is derived yet.
    if (!typedTaken(false))
        return;
    const FlockFields &f = m_profile.fields;
    data::TableAccess &self = access();
    const qint32 day = self.sqlValue(m_profile.birth).toInt();
    if (isInsert() && day > 0)
        (void)self.setSqlValue(f.registerYear, registerYear(day));
    copyField(self, f.damHerdbookKept, self, f.damHerdbook, false);
    copyField(self, f.sireHerdbookKept, self, f.sireHerdbook, false);
    const std::pair<QString, QString> sireWas = m_sireFrom, damWas = m_damFrom;
    deriveAncestors(!isInsert());
    // A renamed parent's herd-book number is its own, not the previous parent's.
    auto renamed = [](const std::pair<QString, QString> &was, const std::pair<QString, QString> &now) {
        return was != now && !(was.first.isEmpty() && was.second.isEmpty());
    };
    if (renamed(sireWas, m_sireFrom))
        copyField(self, f.sireHerdbookKept, self, f.sireHerdbook, false);
    if (renamed(damWas, m_damFrom))
        copyField(self, f.damHerdbookKept, self, f.damHerdbook, false);
    if (m_variant == Variant::Register && (text(m_profile.sire).isEmpty() || text(m_profile.dam).isEmpty()))
        ui::MessageBox::show(m_profile.words.missingParents, QString(), ui::MessageIcon::Information);
    refresh();
}

data::Result FlockForm::moveWithOwner(const QString &owner, bool births)
{
    const FlockProfile &p = m_profile;
    const QString id = text(p.identifier);
    if (id.isEmpty())
        return {};
    if (births) {
        data::TableAccess &register_ = session()->access(*p.births);
        const bool male = text(p.fields.sex) == p.male;
        QList<int> by{male ? p.birthFields.sire : p.birthFields.dam};
        QVariantList values{id};
        if (male && p.sireBirthsOfOldOwnerOnly) {
            by << p.birthFields.owner;
            values << m_oldOwner;
        }
        if (data::Result step = register_.open(); !step)
            return step;
        if (data::Result step = register_.updateRows(by, values, {p.birthFields.owner}, {owner}); !step)
            return step;
    }
    data::TableAccess &production = session()->access(*p.productionRecords);
    if (data::Result step = production.open(); !step)
        return step;
    return production.updateRows({p.related.productionAnimal}, {id}, {p.related.productionOwner}, {owner});
}

data::Result FlockForm::writeIdentifierIntoBirth()
{
    // The first birth row at or after the animal's owner, day and tattoo takes
    // the identifier when it is that row and its own is empty.
    const FlockProfile &p = m_profile;
    const BirthFields &b = p.birthFields;
    const QString id = text(p.identifier);
    if (id.isEmpty() || b.byOwnerDay < 0)
        return {};
    data::TableAccess &births = session()->access(*p.births);
    if (data::Result r = births.open(); !r)
        return r;
    const QString owner = text(p.owner), tattoo = text(p.fields.tattoo);
    const qint32 day = access().sqlValue(p.birth).toInt();
    births.clearBuffer();
    (void)births.setSqlValue(b.owner, owner);
    (void)births.setSqlValue(b.birth, day);
    (void)births.setSqlValue(b.tattoo, tattoo);
    if (!births.seek(b.byOwnerDay) || !births.next())
        return {};
    auto same = [&](int field, const QString &value) {
        return births.sqlValue(field).toString().trimmed().compare(value, Qt::CaseInsensitive) == 0;
    };
    if (!same(b.owner, owner) || !same(b.tattoo, tattoo) || births.sqlValue(b.birth).toInt() != day
        || !births.isBlank(b.identifier))
        return {};
    if (data::Result r = births.setSqlValue(b.identifier, id); !r)
        return r;
    return births.update();
}

QString FlockForm::duplicateRefusal()
{
    // The unique key whose values another animal holds already; on a change,
    // a key the form left as it was read is not the one.
    const data::TableDef &t = access().def();
    for (int k = 0; k < t.keyCount; ++k) {
        const data::KeyDef &key = t.keys[k];
        if (!key.isUnique())
            continue;
        QStringList where, named;
        QVariantMap values;
        bool unchanged = formRequest() == ui::RequestCode::Change && !m_loaded.isEmpty();
        for (int c = 0; c < key.componentCount; ++c) {
            const int f = key.components[c].field;
            const QVariant value = access().sqlValue(f);
            unchanged = unchanged && m_loaded.value(f) == value;
            const QString param = u"v%1"_s.arg(c);
            where << u"%1 = :%2"_s.arg(QString::fromLatin1(t.fields[f].column), param);
            values.insert(param, value);
            const ui::FormField *shown = field(f);
            const QString name = shown ? shown->name() : QString::fromLatin1(t.fields[f].name);
            named << u"%1 „%2“"_s.arg(name, value.toString().trimmed());
        }
        if (unchanged)
            continue;
        data::Result read;
        const QVariant n = data::scalar(*session(), u"SELECT COUNT(*) FROM {%1} WHERE %2"_s.arg(QString::fromLatin1(t.label),
                                                                                                where.join(u" AND "_s)),
                                        values, &read);
        if (read && n.toInt() > 0)
            return u"Grlo nije snimljeno: grlo sa podatkom %1 već postoji. Upišite drugu vrednost."_s.arg(named.join(u", "_s));
    }
    return u"Grlo nije snimljeno: grlo sa istim ključnim podacima već postoji."_s;
}

bool FlockForm::save()
{
    // The identifier keys the animal: a new one without it could not be told
    // from another (an animal stored without one before keeps being changed).
    if (isInsert() && text(m_profile.identifier).isEmpty()) {
        const ui::FormField *id = field(m_profile.identifier);
        const QString name = id ? id->name() : QString::fromLatin1(access().def().fields[m_profile.identifier].name);
        showError(u"Grlo nije snimljeno"_s,
                  u"Polje %1 nije popunjeno: upišite identifikacioni broj grla."_s.arg(name));
        if (id && id->widget())
            id->widget()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString owner = text(m_profile.owner);
    const bool moved = m_variant == Variant::Register && formRequest() == ui::RequestCode::Change && owner != m_oldOwner;
    const bool births = moved
                        && ui::MessageBox::ask(m_profile.words.ownerChangeQuestion, m_profile.words.ownerChangeCaption,
                                               u"Da|Ne"_s, 2);
    const QVariantList before = access().currentRow();
    data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
        if (moved)
            if (data::Result step = moveWithOwner(owner, births); !step)
                return step;
        if (m_variant == Variant::Flock || m_profile.registerFormWritesBirthIdentifier)
            if (data::Result step = writeIdentifierIntoBirth(); !step)
                return step;
        return isInsert() ? relations().insert() : relations().update();
    });
    // The server's answer lost with its connection: the animal, read by its
    // key on the connection made again, tells whether the whole save went
    // through (its transaction was stored whole or not at all).
    r = access().settleLostWrite(r, isInsert() ? data::TableAccess::Write::Insert : data::TableAccess::Write::Update,
                                 before);
    if (!r) {
        if (r.error().code() == data::DuplicateKey)
            showError(u"Grlo već postoji"_s, duplicateRefusal());
        else if (r.error().hasMessage())
            showError(r.error().message().title, r.error().message().text);
        else
            showError(u"Grlo nije snimljeno"_s, unsavedText(r));
        return false;
    }
    tellSettledWrite();
    return true;
}

// A refusal the data layer has no words of its own for (a rule of the
// database, a server that does not answer again): what became of the animal
// and what to do in Serbian, the engine's words and code after.
QString FlockForm::unsavedText(const data::Result &r)
{
    const QString code = r.error().sqlState().isEmpty() ? QString::number(r.code()) : r.error().sqlState();
    return u"Grlo nije snimljeno: baza podataka nije prihvatila upis ili nije dostupna. Uneti podaci su ostali u "
           "prozoru: proverite vezu sa bazom podataka (ili serverom), pa pritisnite OK ponovo.\n%1 # %2"_s
        .arg(r.text().trimmed(), code);
}

} // namespace flock
