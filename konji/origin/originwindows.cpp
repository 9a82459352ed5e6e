/*
 * Shows and edits the origin records through one list declaration and one form, both shaped by an
 * OriginUse. The form can also draw on the central registry: pickFromRegistry puts a chosen
 * horse's keys into the record and walkPedigree then brings in the ancestors, while walkOwnParents
 * repeats that walk from the keys the record already holds. Both work on the form's record buffer,
 * calling takeScreen() before they read it and refresh() after they change it.
 */
#include "originwindows.h"

#include "centralhorses.h"

#include "rudiv_dict/tables/KONJIGOO.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/POREKLOAlias.h"

#include "konji/frame/failuremessage.h"

#include "common/registry/ancestorpositions.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using OriginField = POREKLO::Field;
using common::ancestry::LetterOrder;

} // namespace

OriginUse originRegister()
{
    OriginUse u;
    u.table = &POREKLO::def();
    u.list = u"BrowsePoreklo"_s;
    u.title = u"PODACI O POREKLU"_s;
    u.form = u"UpdatePOREKLO"_s;
    u.newSex = u"Ž"_s;
    u.withKey = true;
    u.herdBookPrompt = u"DEO I BROJ GME:"_s;
    return u;
}

namespace {

// A picker of the horse forms: its buffer, filter and a new record's sex.
OriginUse parentPicker(const data::TableDef &table, const QString &list, const QString &form, const QString &title,
                       const QString &filter, const QString &newSex)
{
    OriginUse u;
    u.table = &table;
    u.list = list;
    u.title = title;
    u.form = form;
    u.filter = filter;
    u.newSex = newSex;
    u.herdBookPrompt = u"DEO I GME:"_s;
    // withKey keeps its default of false, so a picker's form has no key entry and m_walk stays
    // null.
    u.columnsOfRegister = false;
    return u;
}

} // namespace

OriginUse sirePicker()
{
    // The alias gives the sire picker a buffer apart from the dam picker's. Its filter must
    // therefore use the prefix POR1, where the dam picker's uses POR.
    return parentPicker(POREKLOAlias::def(), u"BrowsePorekloO"_s, u"UpdatePOREKLOo"_s, u"PODACI O POREKLU (muška grla)"_s,
                        u"POR1:POL = 'M'"_s, u"M"_s);
}

OriginUse damPicker()
{
    // Anything but M passes, so a record whose sex is an empty string can still be picked as a
    // dam.
    return parentPicker(POREKLO::def(), u"BrowsePorekloM"_s, u"UpdatePOREKLOm"_s, u"PODACI O POREKLU (ženska grla)"_s,
                        u"POR:POL <> 'M'"_s, u"Ž"_s);
}

// Columns are named by POREKLO's field numbers even when the table is the alias, so the two must
// keep their fields in the same order.
ui::ListDeclaration originListDeclaration(const OriginUse &use)
{
    ui::ListDeclaration d;
    d.title = use.title;
    d.primary = use.table;
    d.form = use.form;
    d.filter = use.filter;
    d.headerSorting = true;
    d.column(u"IME GRLA"_s, OriginField::IME_GRLA, u"@s100"_s).width = 30;
    d.column(u"MIKROCIP"_s, OriginField::MIKROCIP, u"@s20"_s);
    if (use.columnsOfRegister) {
        d.column(u"KLJUC"_s, OriginField::KLJUC, u"@n-14b"_s);
        d.column(u"POL"_s, OriginField::POL, u"@s1"_s).alignment = Qt::AlignHCenter;
        d.column(u"GODINA"_s, OriginField::GODINA, u"@n04B"_s).alignment = Qt::AlignHCenter;
    } else {
        d.column(u"GODINA"_s, OriginField::GODINA, u"@n04B"_s).alignment = Qt::AlignHCenter;
        d.column(u"MESTO"_s, OriginField::MESTO, u"@s30"_s).width = 20;
    }
    d.column(u"M IME"_s, OriginField::M_IME, u"@s100"_s).width = 30;
    d.column(u"O IME"_s, OriginField::O_IME, u"@s100"_s).width = 30;
    // Runs after the last column is declared; a column added below this loop would not be made
    // read-only by it.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) IME"_s, POREKLO::Key::PK_IME, ui::LocatorKind::Contains);
    if (use.columnsOfRegister)
        d.queryFromColumns(use.list);
    else
        d.queryButton.clear();
    return d;
}

UpdatePOREKLO::UpdatePOREKLO(const ui::ProcedureCall &call, OriginUse use) : FormWindow(call), m_use(std::move(use)) {}

void UpdatePOREKLO::declare()
{
    setTable(*m_use.table, u"Form POREKLO"_s);
    addTab(u"&1) General"_s);
    entry(u"IME GRLA::"_s, OriginField::IME_GRLA, u"@s100"_s);
    entry(u"MIKROCIP:"_s, OriginField::MIKROCIP, u"@s20"_s);
    optionGroup(u"POL:"_s, OriginField::POL, {{u"M"_s, {}}, {u"Ž"_s, {}}});
    entry(u"GODINA:"_s, OriginField::GODINA, u"@n04B"_s);
    entry(u"MESTO:"_s, OriginField::MESTO, u"@s30"_s);
    ancestors({u"M"_s, u"O"_s});
    entry(m_use.herdBookPrompt, OriginField::DEO, u"@s1"_s);
    entry(QString(), OriginField::GME, u"@s20"_s);
    if (m_use.withKey) {
        QToolButton *key = ui::besideButton(u"registry"_s, u"Ključ iz centralnog registra"_s);
        connect(key, &QToolButton::clicked, this, [this] { pickFromRegistry(); });
        entry(u"KLJUC:"_s, OriginField::KLJUC, u"@n-14"_s).beside(key);
        m_walk = new QPushButton(u"&PREUZMI POREKLO"_s);
        m_walk->setObjectName(u"walk"_s);
        connect(m_walk, &QPushButton::clicked, this, [this] { walkOwnParents(); });
        addControl(m_walk);
    }
    addTab(u"&2) II Generacija"_s);
    ancestors(common::ancestry::positions(2, 2, LetterOrder::DamFirst));
    addTab(u"&3) III Generacija"_s);
    ancestors(common::ancestry::positions(3, 3, LetterOrder::DamFirst));
    // Generation four has 16 positions. DamFirst puts the eight on the dam's side in front, so
    // mid(0, 8) fills the tab marked ž and mid(8) the one marked m.
    const QStringList fourth = common::ancestry::positions(4, 4, LetterOrder::DamFirst);
    addTab(u"&4) IV Generacija (ž)"_s);
    ancestors(fourth.mid(0, 8));
    addTab(u"&5) IV Generacija (m)"_s);
    ancestors(fourth.mid(8));
}

// Each position's name, chip, year and place, with the position as its prompt.
void UpdatePOREKLO::ancestors(const QStringList &positions)
{
    const struct { const char *suffix, *prompt, *picture; } parts[] = {
        {"_IME", "IME:", "@s100"}, {"_CIP", "CIP:", "@s20"}, {"_GOD", "GODINA:", "@n04b"}, {"_MESTO", "MESTO:", "@s30"}};
    for (const QString &position : positions)
        for (const auto &part : parts) {
            // Position MM with suffix _GOD finds the column MM_GOD and gets the prompt "MM
            // GODINA:". A negative number means the table has no such column, and the entry is
            // left out.
            const int f = common::ancestry::fieldOf(*m_use.table, position, QString::fromLatin1(part.suffix));
            if (f >= 0)
                entry(position + u" "_s + QString::fromLatin1(part.prompt), f, QString::fromLatin1(part.picture));
        }
}

POREKLO &UpdatePOREKLO::origin() const
{
    // The cast is unchecked and is used for the alias's buffer too, so both tables' records must
    // share POREKLO's layout.
    return *static_cast<POREKLO *>(buffer(*m_use.table));
}

// The horse picked in the registry gives the record its keys; a new record
// takes the horse's identity too; then its parents' ancestors are walked. A
// registry that cannot be read leaves the record as it was before the pick.
void UpdatePOREKLO::pickFromRegistry()
{
    takeScreen();
    const std::optional<CentralPick> pick = pickCentralHorse(*this);
    refresh();
    if (!pick)
        return;
    POREKLO &r = origin();
    // Copied after takeScreen() and before any key is set, so putting it back on a failed read
    // also brings back what the user had typed.
    const POREKLO before = r;
    auto unread = [&](const data::Result &failure) {
        r = before;
        refresh();
        tellFailure(u"Podaci izabranog grla nisu pročitani iz GOO: podaci o poreklu u obrascu ostali su kakvi su bili."_s,
                    failure, failure.error().engineWords(), window());
    };
    r.KLJUC = pick->horse;
    // A key of 0 means the registry names no such parent, and the record's earlier key stays.
    // Picking a horse with sire 0 and dam 115 changes only MKLJUC, unless the record is new and
    // takes all three keys below.
    if (pick->sire != 0)
        r.OKLJUC = pick->sire;
    if (pick->dam != 0)
        r.MKLJUC = pick->dam;
    data::Session &s = *session();
    if (formRequest() == ui::RequestCode::Insert) {
        const data::Result found = readCentralHorse(s, pick->horse);
        // A missing row and a failed read both test false. Only the failed read undoes the pick;
        // with a missing row the keys stay and the identity is not filled in.
        if (centralReadFailed(found))
            return unread(found);
        if (found) {
            const KONJIGOO &horse = s.record<KONJIGOO>();
            r.IME_GRLA = horse.IME_GRLA;
            // Cut to the 20 characters the form's entry shows: a chip of 21 characters loses its
            // last one.
            r.MIKROCIP = horse.MIKROCIP.left(20);
            r.GODINA = qint16(horse.GODROD);
            r.DEO = horse.GME_DEO.left(1);
            if (const std::optional<QString> herdBook = herdBookText(horse))
                r.GME = *herdBook;
            r.POL = sexOf(horse);
            r.KLJUC = horse.GRLO;
            r.OKLJUC = horse.OTAC;
            r.MKLJUC = horse.MAJKA;
            // Only warns: whichever way the check ends, the pick goes on to the pedigree.
            const data::Result taken = nameTaken(r.IME_GRLA);
            if (taken)
                ui::MessageBox::show(u"Grlo sa tim imenom vec postoji u bazi!"_s, QString(), ui::MessageIcon::Exclamation,
                                     u"&OK"_s, 1, true, window());
            else if (taken.code() != data::RecordNotFound)
                tellFailure(u"Podaci o poreklu nisu pročitani, pa nije provereno da li grlo imena %1 već postoji: "
                            u"poreklo se preuzima, a upis će odbiti ime koje već postoji."_s.arg(r.IME_GRLA.trimmed()),
                            taken, taken.error().engineWords(), window());
        }
    }
    // A record that named another of the registry's horses takes the picked
    // one's pedigree whole; one linked to none yet (or to this one) keeps what
    // was typed where the registry is silent, as the walk by its own keys does.
    const bool anotherHorse = before.KLJUC != 0 && before.KLJUC != pick->horse;
    // Takes the picked horse's parents, not r.OKLJUC and r.MKLJUC, which may still hold earlier
    // keys where the registry gave 0.
    if (const data::Result walked = walkPedigree(s, r, pick->sire, pick->dam, window(), anotherHorse); !walked)
        return unread(walked);
    refresh();
}

// With all three keys known, the record's own sire's and dam's ancestors again.
void UpdatePOREKLO::walkOwnParents()
{
    takeScreen();
    POREKLO &r = origin();
    // The button is shown by the keys at the last refresh; the ones just taken from the screen may
    // since have become 0, so they are tested again.
    if (r.KLJUC == 0 || r.OKLJUC == 0 || r.MKLJUC == 0)
        return;
    if (const data::Result walked = walkPedigree(*session(), r, r.OKLJUC, r.MKLJUC, window()); !walked)
        tellFailure(u"Poreklo roditelja nije pročitano iz GOO: preci u obrascu ostali su kakvi su bili."_s, walked,
                    walked.error().engineWords(), window());
    refresh();
}

// An origin record of this name in any letters (the alias's key folds case):
// ok when there is one, RecordNotFound when none, else the failed read.
data::Result UpdatePOREKLO::nameTaken(const QString &name) const
{
    // Looks the name up through the alias because the form's own record sits in POREKLO's buffer;
    // a fetch there would overwrite what is being edited. The key buffer is cleared first so that
    // only the name given decides the match.
    data::Session &s = *session();
    data::TableAccess &other = s.access<POREKLOAlias>();
    if (!other.isOpen())
        if (const data::Result opened = other.open(); !opened)
            return opened;
    other.clearBuffer();
    s.record<POREKLOAlias>().IME_GRLA = name;
    return other.fetch(POREKLOAlias::Key::PK_IME);
}

void UpdatePOREKLO::onRefresh()
{
    if (m_walk) {
        const POREKLO &r = origin();
        // Uses the same test as walkOwnParents, so the button is offered only when the walk would
        // run. In the pickers' forms there is no button to set.
        m_walk->setVisible(r.KLJUC != 0 && r.OKLJUC != 0 && r.MKLJUC != 0);
        m_walk->setEnabled(!isViewMode());
    }
}

void UpdatePOREKLO::primeRecord()
{
    POREKLO &r = *static_cast<POREKLO *>(buffer(*m_use.table));
    // A starting value only: a horse picked from the registry for a new record replaces it with
    // the sex found there.
    r.POL = m_use.newSex;
}

} // namespace rudiv
