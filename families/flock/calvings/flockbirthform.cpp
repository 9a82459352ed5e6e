/*
 * Runs the entry form of one birth, either for a single dam (damMode) or for the whole register.
 * Its methods share the form's record buffers: the birth, its dam and its sire are read into them,
 * and the later checks compare whatever they hold, so a lookup has to come before the check that
 * relies on it. On OK, okPressed prepares the derived fields, the fields are accepted once more,
 * validate gathers the facts and goes through the checks, and save writes the birth with its side
 * effects. In the form of one dam, save then starts the next young of a larger litter and keeps
 * the form open.
 */
#include "flockbirthform.h"

#include "flocknamedrow.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QStringList>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace flock {

namespace {

// Makes leaving a line edit always finish its editing: Qt's line edit
// finishes only an edit typed or set since it last did, so a tattoo left
// untouched (after a lookup whose list was closed without a choice, say)
// would not be looked up again. As the user leaves it (Tab, Shift+Tab, the
// mouse, a shortcut), before the line edit itself hears of it, its text is
// set again as it stands; the window losing the focus to another is no
// leaving (the field is checked when it is left later).
class LeftAsChanged : public QObject
{
public:
    using QObject::QObject;

protected:
    // Answers false on every path, so the line edit still receives the event and does its own work
    // on losing the focus; the filter merely touches the text beforehand.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason
            && reason != Qt::ShortcutFocusReason)
            return false;
        // A read-only edit takes no typing, so there is nothing to look up again.
        if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && !edit->isReadOnly())
            edit->setText(edit->text());
        return false;
    }
};

} // namespace

// The result is filled by position: two tattoos, then four values, then eight, fourteen in all.
// Two names swapped here would still compile, but the kinship check would compare the wrong
// ancestors.
flock::KinshipPedigree Internal::pedigreeOf(const FlockNamedRow &r)
{
    return {r.text("TETOVIR_O"), r.text("TETOVIR_M"), r.text("OO"),  r.text("OM"),  r.text("MO"),
            r.text("MM"),        r.text("OOO"),       r.text("OOM"), r.text("OMO"), r.text("OMM"),
            r.text("MOO"),       r.text("MOM"),       r.text("MMO"), r.text("MMM")};
}

// Copies the values that identify the birth. The dam's update and the callbacks that do the
// writing are left for save to fill in, and the row number must be in the record before this is
// called.
FlockBirthWrite Internal::birthWriteOf(const FlockNamedRow &r, bool insert)
{
    FlockBirthWrite w;
    w.insert = insert;
    w.rowId = r.text("RECNO");
    w.young = r.text("ACS");
    w.dam = r.text("IDM");
    w.day = qint32(r.number("DATUM"));
    return w;
}

namespace {

// The reference keeps the table definition's address, so the definition has to outlive the form's
// fields.
ui::FieldRef birthFormField(const data::TableDef &table, const char *name)
{
    return {&table, FlockNamedRow(table).field(name)};
}

} // namespace

// The previous lamb gets a buffer of its own because the form's birth record is cleared before the
// litter's next young is entered.
FlockBirthFormBase::FlockBirthFormBase(const ui::ProcedureCall &call, Mode mode, const FlockBirthFormTables &tables)
    : FormWindow(call), m_mode(mode), m_tables(tables), m_previousLamb(std::make_unique<FlockNamedBuffer>(*tables.births))
{
}

FlockBirthFormBase::~FlockBirthFormBase() = default;

// The row is a view over the form's own buffer, not a copy: assigning through it changes the
// record the window shows and saves, even where the row variable is const.
FlockNamedRow FlockBirthFormBase::buffered(const data::TableDef &table) const
{
    return FlockNamedRow(table, buffer(table));
}

FlockNamedRow FlockBirthFormBase::row() const
{
    return buffered(*m_tables.births);
}

FlockNamedRow FlockBirthFormBase::dam() const
{
    return buffered(*m_tables.dams);
}

FlockNamedRow FlockBirthFormBase::sire() const
{
    return buffered(*m_tables.sires);
}

// Needs the table's definition but no record, so it can be used while the form is still being
// declared.
int FlockBirthFormBase::birthField(const char *name) const
{
    return FlockNamedRow(*m_tables.births).field(name);
}

// May give null for a field without a control. reload tests for that, while the other callers use
// the result directly, so the names they pass must keep their entries in declare.
ui::FormField *FlockBirthFormBase::at(const char *name) const
{
    return FormWindow::field(birthField(name));
}

namespace {
QString useLegend() { return u"P-PRIPLOD\nT-TOV\nZ-ZAKLANO\nU-UGINULO\nI-IZLUCENO"_s; }
QString remarkLegend() { return u"X - iz druge OOO, izbaci iz registra"_s; }
} // namespace

// Passing over fields without a control lets callers name MKLJUC and OKLJUC in every program,
// though declare makes entries for them only where keys() holds.
void FlockBirthFormBase::reload(std::initializer_list<const char *> fields) const
{
    for (const char *f : fields)
        if (ui::FormField *ff = at(f))
            ff->reload();
}

// Expects the chosen ram in the sire's buffer already, and copies him into the birth. The screen
// is left to the caller to reload.
void FlockBirthFormBase::takeSire()
{
    const FlockNamedRow r = row();
    const FlockNamedRow s = sire();
    r.text("TETOVIR_O") = s.text("TETOVIR");
    r.text("IDO") = s.text("ACS");
    if (keys())
        r.setNumber("OKLJUC", s.number("KLJUC"));
}

// Builds the controls for both modes in one pass. Blocks whose place differs between programs are
// lambdas, called at the point that the mode and the program's words select.
void FlockBirthFormBase::declare()
{
    const FlockBirthWords &w = words();
    const data::TableDef &births = *m_tables.births;
    const data::TableDef &dams = *m_tables.dams;
    const data::TableDef &sires = *m_tables.sires;
    const FlockNamedRow damsRow(dams);
    const FlockNamedRow siresRow(sires);
    auto f = [this](const char *name) { return birthField(name); };
    setTable(births, damMode() ? w.damFormTitle : w.registerFormTitle);
    const bool dam = damMode();
    ui::FormField &owner = entry(u"VLASNIK:"_s, f("SH_VLASNIKA"), u"@s4"_s);
    {
        // The register's owner is picked from the owners' list, one dam's
        // owner only checked.
        ui::FieldLookup l = lookupOf(f("SH_VLASNIKA"));
        l.picker = dam ? QString() : u"BrowseVLASNICI"_s;
        owner.lookup(l);
    }
    owner.show(birthFormField(*m_tables.owners, "IME"), u"@s25"_s).show(birthFormField(births, "REGVLASNIK"), u"@s4"_s);
    owner.onAccepted([this](ui::FormField &) { return ownerAccepted(); });
    entry(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s);
    // The yearling's box depends on the identifier, so a changed one is judged again. OK's pass
    // over the fields leaves the box alone, so it does not appear or vanish under a pressed OK.
    entry(u"ACS"_s, f("ACS"), u"@s20"_s).onAccepted([this](ui::FormField &) {
        if (formRequest() == ui::RequestCode::Change && !isAcceptingAll())
            yearlingRule();
        return true;
    });
    // One dam's tattoo and identifier, read-only, after the young's or after the breed.
    auto damEntries = [&] {
        // Written once and called from two places whose conditions exclude each other, so the pair
        // is declared a single time.
        entry(u"TETOVIR M"_s, f("TETOVIR_M"), u"@s12"_s).readOnly();
        entry(w.damIdPrompt, f("IDM"), u"@s20"_s).readOnly();
    };
    if (dam) {
        if (!w.damAfterBreed)
            damEntries();
    } else {
        // In the register's form the dam is found by her identifier, and her tattoo and breed are
        // copied along. onLookupCancelled clears these same fields, so a field added to the copies
        // belongs there too.
        ui::FieldLookup l;
        l.code = birthFormField(dams, "ACS");
        l.key = damsRow.key("PO_ACS");
        l.picker = u"IzaberiOvcuVID"_s;
        l.alsoCopy = {{damsRow.field("TETOVIR"), f("TETOVIR_M")}, {damsRow.field("RASA"), f("RASA")}};
        if (keys())
            l.alsoCopy.append({damsRow.field("KLJUC"), f("MKLJUC")});
        entry(u"ID MAJKE:"_s, f("IDM"), u"@s20"_s).lookup(l);
    }
    date(u"DATUM"_s, f("DATUM"), u"@d5"_s).onAccepted([this](ui::FormField &) { return birthDayAccepted(); });
    date(u"DATUM OPL."_s, f("DATUM_O"), u"@D5B"_s);
    entry(u"KLASA"_s, f("KLASA"), u"@s3"_s);
    ui::FormField &breed = entry(u"RASA"_s, f("RASA"), u"@s25"_s);
    if (!dam) {
        const data::TableDef &breeds = *m_tables.breeds;
        breed.lookup(birthFormField(breeds, "RASA"), FlockNamedRow(breeds).key("PO_RASI"), u"BrowseRase"_s);
    }
    if (dam && w.damAfterBreed)
        damEntries();
    {
        // The button goes straight to the list, even when the typed tattoo would match; leaving
        // the entry tries a match first.
        auto *pick = new QPushButton(u"..."_s);
        pick->setObjectName(u"pickRamByTattoo"_s);
        pick->setToolTip(u"Izbor iz liste: TETOVIR O"_s);
        QObject::connect(pick, &QPushButton::clicked, this, [this] { pickSireByTattoo(); });
        entry(u"TETOVIR O"_s, f("TETOVIR_O"), u"@s12"_s)
            .onAccepted([this](ui::FormField &field) { return sireTattooAccepted(field); })
            .beside(pick);
    }
    {
        // The sire can be entered from either side: here the identifier brings his tattoo, and in
        // sireTattooAccepted the tattoo brings his identifier. Both have to carry the key along,
        // or it would stay that of another ram.
        ui::FieldLookup l;
        l.code = birthFormField(sires, "ACS");
        l.key = siresRow.key("PO_ACS");
        l.picker = u"SelektOvan"_s;
        l.alsoCopy = {{siresRow.field("TETOVIR"), f("TETOVIR_O")}};
        if (keys())
            l.alsoCopy.append({siresRow.field("KLJUC"), f("OKLJUC")});
        entry(u"IDO:"_s, f("IDO"), u"@s20"_s).lookup(l);
    }
    // An option group without options of its own takes the field's fixed values.
    auto options = [this](const QString &prompt, int field, const QList<ui::FieldOption> &given) {
        optionGroup(prompt, field, given.isEmpty() ? optionsOf(field) : given);
    };
    options(u"POL"_s, f("POL"), {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}});
    entry(u"BROJ REG."_s, f("BROJ_REGISTRA"), u"@n6"_s);
    entry(u"OOO:"_s, f("MATBROJ_OOO"), u"@s9"_s);
    entry(u"GODINA REG."_s, f("GODREG"), u"@n04"_s);
    // The legends of the use and of the remark: labels beside the entries, or their tips (set on refresh).
    entry(u"UPOTREBA"_s, f("UPOTREBA"), u"@s1"_s);
    if (!words().legendsAsTips)
        addControl(new QLabel(useLegend()));
    // The litter's code serves both as the option's text and as its stored value; save later
    // derives the litter's size from it.
    QList<ui::FieldOption> types;
    for (const LitterType &t : profile().litters)
        types.append({t.code, t.code});
    options(u"TIP"_s, f("TIP"), types);
    options(u"OPIS"_s, f("OPIS1"), {{u"bez mane"_s, u"bez mane"_s}, {u"sa manom"_s, u"sa manom"_s}});
    entry(u"Napomena"_s, f("MANA"), u"@s15"_s);
    if (!words().legendsAsTips)
        addControl(new QLabel(remarkLegend()));
    entry(u"INT OZNAKA:"_s, f("INT_OZNAKA"), u"@s20"_s);
    // The birth weight, the birth's description, the weight at a month and
    // the score at birth, in the order of the program's form.
    entry(u"TEZINA"_s, f("TEZINA"), u"@n5.2"_s);
    // Declared once, at one of three places. A dam's form with damWeight30First has weight,
    // description, score; a register's form with registerScoreFirst has description, score,
    // weight; the rest have description, weight, score. The two flags require opposite modes, so
    // they cannot both hold.
    auto weight30 = [&] { entry(dam ? w.damWeight30 : w.registerWeight30, f("TEZINA30"), u"@n5.2"_s); };
    const bool weight30First = dam && w.damWeight30First;
    const bool scoreFirst = !dam && w.registerScoreFirst;
    if (weight30First)
        weight30();
    entry(w.birthDescription, f("OPIS2"), u"@s15"_s);
    if (!weight30First && !scoreFirst)
        weight30();
    entry(u"OCENA"_s, f("OCENAJAG"), u"@n1B"_s);
    if (scoreFirst)
        weight30();
    date(u"DATUM ZALUČENJA:"_s, f("DATUMZ"), u"@d5B"_s);
    entry(u"TEŽINA PRI ZALUČENJU:"_s, f("TEZINAZ"), u"@n5.2B"_s);
    entry(u"OCENA"_s, f("OCENAZAL"), u"@n1B"_s);
    if (dam)
        entry(w.damNotePrompt, f("PRIMEDBA"), u"@s20"_s);
    if (keys()) {
        entry(u"KLJUČ MAJKE:"_s, f("MKLJUC"), u"@n7B"_s);
        entry(u"KLJUČ OCA:"_s, f("OKLJUC"), u"@n7B"_s);
    }
    // Two handles to one control: save reads the tick from the check box, and yearlingRule shows
    // or hides it through the form's field.
    m_yearling = new QCheckBox(w.yearlingBox);
    m_yearling->setObjectName(u"createYearling"_s);
    m_yearlingField = &addControl(m_yearling);
    // Made for one dam's form alone; onRefresh tests m_litterField before it touches the label.
    if (dam) {
        m_litterLabel = new QLabel;
        m_litterLabel->setObjectName(u"lambOfLitter"_s);
        m_litterField = &addControl(m_litterLabel);
    }
}

// Fills a new birth in layers, later ones overriding earlier: the fixed defaults, then the dam's
// data, then what the litter shares. save calls it again for the litter's next young, after
// clearing the record.
void FlockBirthFormBase::primeRecord()
{
    const FlockNamedRow r = row();
    r.text("POL") = u"Ž"_s;
    r.text("OPIS2") = u"normalno"_s;
    r.text("OPIS1") = u"bez mane"_s;
    r.text("TIP") = singleLitter(profile());
    if (!damMode())
        return;
    primeFromDam();
    // Litter mates share the birth day, the service day, the litter type and the sire. The type
    // must be carried over because save works out the litter's size again from each young's own
    // record: without it the second of twins would count as a single.
    if (m_litterPending) {
        const FlockNamedRow previous = m_previousLamb->row();
        r.setNumber("DATUM", previous.number("DATUM"));
        r.setNumber("DATUM_O", previous.number("DATUM_O"));
        r.text("TIP") = previous.text("TIP");
        r.text("TETOVIR_O") = previous.text("TETOVIR_O");
        r.text("IDO") = previous.text("IDO");
        r.setNumber("OKLJUC", previous.number("OKLJUC"));
    }
}

// Both owner fields start from the dam's owner. Her key is not copied here; okPressed does that in
// programs with keys.
void FlockBirthFormBase::primeFromDam()
{
    const FlockNamedRow r = row();
    const FlockNamedRow d = dam();
    r.text("UPOTREBA") = u"P"_s;
    r.text("RASA") = d.text("RASA");
    r.text("REGVLASNIK") = d.text("SH_VLASNIKA");
    r.text("SH_VLASNIKA") = d.text("SH_VLASNIKA");
    r.text("IDM") = d.text("ACS");
    r.text("TETOVIR_M") = d.text("TETOVIR");
}

// The owner and the dam follow the fields whenever the window shows them
// again; the dam of the form of one dam is the caller's animal.
void FlockBirthFormBase::onRefresh()
{
    // While OK takes the fields in turn, the dam's buffer and the tips stay as they are.
    if (isAcceptingAll())
        return;
    if (!damMode()) {
        const FlockNamedRow d = dam();
        const QString id = Internal::clipRight(row().text("IDM"));
        // Reads the dam again only when the field names another animal than the buffer holds,
        // which spares a read on each redraw.
        if (!id.isEmpty() && Internal::clipRight(d.text("ACS")) != id) {
            data::TableAccess &t = session()->access(d.table());
            if (t.open()) {
                // The key value is put into the buffer because fetch searches by what stands
                // there. If no such animal is found, the buffer is cleared, so the checks do not
                // go on with the previous dam.
                d.text("ACS") = id;
                if (!t.fetch(d.key("PO_ACS")))
                    d.clear();
            }
        }
    }
    // The label is visible while a litter still has young to enter; for a single birth it stays
    // hidden.
    if (m_litterField) {
        m_litterLabel->setText(u"%1"_s.arg(lambOfLitter()));
        m_litterField->setVisible(m_litterPending);
    }
    if (words().legendsAsTips) {
        if (QWidget *use = at("UPOTREBA")->widget())
            use->setToolTip(useLegend());
        if (QWidget *remark = at("MANA")->widget())
            remark->setToolTip(remarkLegend());
    }
    if (QWidget *ooo = at("MATBROJ_OOO")->widget())
        ooo->setToolTip(damMode() ? words().damOfficeTip : words().registerOfficeTip);
    if (damMode() && !words().registerOwnerTip.isEmpty())
        if (QWidget *owner = at("SH_VLASNIKA")->widget())
            owner->setToolTip(words().registerOwnerTip);
}

void FlockBirthFormBase::afterOpen()
{
    FormWindow::afterOpen();
    // The filter is a child of the entry it watches and is destroyed with it. In view mode nothing
    // is edited, so nothing needs looking up again.
    if (profile().sireTattooLookedUpOnEveryLeave && !isViewMode())
        if (QWidget *tattoo = at("TETOVIR_O")->widget())
            tattoo->installEventFilter(new LeftAsChanged(tattoo));
    // The owner of one dam's births is checked, not picked.
    if (damMode())
        if (QAbstractButton *pick = at("SH_VLASNIKA")->lookupButton())
            pick->hide();
    // Sets the box for the first time, before any field has been accepted.
    yearlingRule();
}

// Empties the fields the lookup would have copied, so that no tattoo, breed or key of an earlier
// animal stays beside an identifier that was not confirmed. The identifier itself is not touched
// here.
void FlockBirthFormBase::onLookupCancelled(ui::FormField &field)
{
    const FlockNamedRow r = row();
    if (field.fieldIndex() == r.field("IDM")) {
        r.text("TETOVIR_M").clear();
        r.text("RASA").clear();
        r.setNumber("MKLJUC", 0);
        reload({"TETOVIR_M", "RASA", "MKLJUC"});
    } else if (field.fieldIndex() == r.field("IDO")) {
        r.text("TETOVIR_O").clear();
        r.setNumber("OKLJUC", 0);
        reload({"TETOVIR_O", "OKLJUC"});
    }
}

// An owner picked with the owner's button is told of as one typed.
void FlockBirthFormBase::onLookupPicked(ui::FormField &field)
{
    if (field.fieldIndex() == row().field("SH_VLASNIKA"))
        ownerAccepted();
}

// A notice, not a check: it answers true in every case, so an inactive owner can still be entered.
// It speaks only on an insert in the register's form, and an owner not found passes without a
// word.
bool FlockBirthFormBase::ownerAccepted()
{
    if (damMode() || formRequest() != ui::RequestCode::Insert)
        return true;
    const FlockNamedRow owner = buffered(*m_tables.owners);
    data::TableAccess &t = session()->access(owner.table());
    owner.text("SH_VLASNIKA") = row().text("SH_VLASNIKA");
    // The order matters: the flag is read from the buffer that the fetch has just filled.
    if (t.open() && t.fetch(owner.key("PO_SHVLASNIKA")) && owner.number("NEAKTIVAN") != 0)
        Internal::tellBirth(words().inactiveOwner, true, window());
    return true;
}

// The check box shows on a change of a living young with its tattoo and
// identifier that is no animal of the register yet.
void FlockBirthFormBase::yearlingRule()
{
    const FlockNamedRow r = row();
    bool show = formRequest() == ui::RequestCode::Change && !Internal::clipRight(r.text("ACS")).isEmpty()
                && !Internal::clipRight(r.text("TETOVIR")).isEmpty() && !Internal::outOfFlock(r.text("UPOTREBA"));
    // The register is read only when the cheaper conditions hold. A table that cannot be opened
    // hides the box, as an animal already found does.
    if (show) {
        const FlockNamedRow young = buffered(*m_tables.young);
        data::TableAccess &t = session()->access(young.table());
        young.text("ACS") = Internal::clipRight(r.text("ACS"));
        show = t.open() && !t.fetch(young.key("PO_ACS"));
    }
    // Kept for save, which makes the yearling only if the box was both shown and ticked; a tick
    // left in a box since hidden has no effect.
    m_yearlingShown = show;
    m_yearlingField->setVisible(show);
}

bool FlockBirthFormBase::birthDayAccepted()
{
    const FlockNamedRow r = row();
    // The register year follows the birth day on inserts and changes alike, so a year typed
    // earlier is replaced when the day is accepted.
    r.setNumber("GODREG", qint16(flockRegisterYear(profile(), qint32(r.number("DATUM")))));
    at("GODREG")->reload();
    // A service day is proposed only for a new birth that has a day and no service day yet; one
    // already entered is never overwritten here.
    if (formRequest() != ui::RequestCode::Insert || r.number("DATUM_O") != 0 || r.number("DATUM") == 0)
        return true;
    const FlockBirthProfile &p = profile();
    const ProposalRule &rule = damMode() ? p.damForm : p.entryForm;
    FlockBirthSave service(*session(), m_tables.tables(), p);
    const QString damId = damMode() ? dam().text("ACS") : r.text("IDM");
    const qint32 day = qint32(r.number("DATUM"));
    const ServiceProposal s = proposeServiceDay(rule, day, service.matingPeriods(damId, day, rule),
                                                Internal::runShift(p));
    // Asked after matingPeriods, since it reports that read's failure. The user is told, and the
    // proposal is still taken over.
    if (const data::Result unread = service.readFailure(); !unread)
        Internal::tellBirth(p.checks.plansUnread + u"\n"_s + unread.error().engineWords(), true, window());
    r.setNumber("DATUM_O", s.serviceDay);
    // When the proposal rests on a mating plan, the plan's ram becomes the sire. His tattoo, and
    // his key where keys are kept, follow if he is found by his identifier.
    if (s.plan) {
        r.text("IDO") = s.plan->ram;
        const FlockNamedRow ram = sire();
        ram.text("ACS") = s.plan->ram;
        data::TableAccess &t = session()->access(ram.table());
        if (t.open() && t.fetch(ram.key("PO_ACS"))) {
            r.text("TETOVIR_O") = ram.text("TETOVIR");
            if (keys())
                r.setNumber("OKLJUC", ram.number("KLJUC"));
        }
        const core::Picture &d5 = core::Picture::cached(u"@D5"_s);
        Internal::tellBirth((damMode() ? words().damPlanSire : words().registerPlanSire) + Internal::clipRight(s.plan->ram)
                                + words().planMated + d5.format(s.plan->fromDay) + u"-"_s + d5.format(s.plan->toDay),
                            false, window());
        ui::MessageBox::beep();
    }
    reload({"DATUM_O", "IDO", "TETOVIR_O", "OKLJUC"});
    return true;
}

// Searches within one owner, and the caller says whose: the birth's owner when the entry is left,
// the dam's owner when the register's form saves. The search values are written into the sire's
// buffer, replacing what stood there.
bool FlockBirthFormBase::readSireByTattoo(const QString &owner)
{
    const FlockNamedRow ram = sire();
    data::TableAccess &t = session()->access(ram.table());
    ram.text("SH_VLASNIKA") = owner;
    ram.text("TETOVIR") = row().text("TETOVIR_O");
    // An empty tattoo is no sire, not an animal stored without one.
    if (Internal::clipRight(row().text("TETOVIR_O")).trimmed().isEmpty())
        return false;
    return t.open() && Internal::firstOfOwnerTattoo(t, ram.key("PO_VL_TET"));
}

// Leaves the sire's buffer either holding the ram named by the field or cleared. The callers count
// on this: after a miss, no pedigree, sex or birth day of an earlier ram is left to be compared.
bool FlockBirthFormBase::readSireById()
{
    const FlockNamedRow ram = sire();
    data::TableAccess &t = session()->access(ram.table());
    // Never looked up by an empty value: an empty ID is no sire, not an
    // animal stored without one.
    const QString id = row().text("IDO");
    ram.text("ACS") = id;
    const bool found = !Internal::clipRight(id).trimmed().isEmpty() && t.open() && t.fetch(ram.key("PO_ACS"));
    if (!found)
        ram.clear();
    return found;
}

// A program that shows the warnings once per OK shows them at the checks'
// kinship step only; the others at every comparison point.
void FlockBirthFormBase::checkKinship()
{
    // okPressed resets the flag, so of the calls from validate and save within one OK, the first
    // one shows the warnings and the later one does nothing.
    if (profile().kinshipOncePerOk) {
        if (m_kinshipShown)
            return;
        m_kinshipShown = true;
    }
    showKinship();
}

// Compares what the buffers hold at this moment and reads nothing itself, so the sire and the dam
// must have been read beforehand.
void FlockBirthFormBase::showKinship()
{
    Internal::warnKinship(kinshipMatches(flock::KinshipForm::Warning, row().text("TETOVIR_O"), Internal::pedigreeOf(sire()),
                                         Internal::pedigreeOf(dam())),
                          words().kinshipCaption, window());
}

// The tattoo left by the user (with Enter, Tab or the mouse: the cursor is
// then already in the next control) looks the sire up; OK's pass over the
// fields only compares him.
bool FlockBirthFormBase::sireTattooAccepted(ui::FormField &)
{
    if (!isAcceptingAll()) {
        const FlockNamedRow r = row();
        // The identifier before the lookup is kept, so that the user can be told when the tattoo
        // has led to another sire.
        const QString before = Internal::clipRight(r.text("IDO"));
        if (readSireByTattoo(r.text("SH_VLASNIKA"))) {
            r.text("IDO") = sire().text("ACS");
            if (keys())
                r.setNumber("OKLJUC", sire().number("KLJUC"));
        } else {
            // The owner and the tattoo reach the list through the sire's buffer, and the chosen
            // ram comes back the same way.
            sire().text("SH_VLASNIKA") = r.text("SH_VLASNIKA");
            sire().text("TETOVIR") = r.text("TETOVIR_O");
            if (callProcedure(QStringLiteral("SelektOvanTet"), ui::RequestCode::Select) == ui::ResponseCode::Completed) {
                takeSire();
            } else {
                // With no ram chosen, the identifier is emptied, since it belonged to the sire
                // before this tattoo. Answering false leaves the entry unaccepted.
                r.text("IDO").clear();
                at("IDO")->reload();
                if (!before.isEmpty())
                    Internal::tellBirth(words().sireNotice, false, window());
                return false;
            }
        }
        reload({"TETOVIR_O", "IDO", "OKLJUC"});
        // A sire changed from one ram to another is told of; one filled in for the first time is
        // not, as before is then empty.
        if (!before.isEmpty() && before != Internal::clipRight(r.text("IDO")))
            Internal::tellBirth(words().sireNotice, false, window());
    }
    // In a program that warns once per OK, leaving the tattoo shows the kinship directly and
    // leaves the flag alone, so OK still shows it once more at its own step. Other programs
    // compare here on both occasions.
    if (!damMode()) {
        if (!profile().kinshipOncePerOk)
            checkKinship();
        else if (!isAcceptingAll())
            showKinship();
    }
    return true;
}

void FlockBirthFormBase::pickSireByTattoo()
{
    takeScreen();
    // As in sireTattooAccepted, the buffer carries the search to the list. When the list is closed
    // without a choice, the birth's own fields stay as they are.
    sire().text("SH_VLASNIKA") = row().text("SH_VLASNIKA");
    sire().text("TETOVIR") = row().text("TETOVIR_O");
    if (callProcedure(QStringLiteral("SelektOvanTet"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return;
    takeSire();
    refresh();
}

// The litter type's service day and the register year are set before the
// fields are taken in turn, so the birth day's proposal does not run again.
void FlockBirthFormBase::okPressed()
{
    // Each press of OK may show the kinship warnings afresh.
    m_kinshipShown = false;
    if (isViewMode())
        return;
    const FlockNamedRow r = row();
    // With a required parent missing, the derived fields are left as they stand.
    if (profile().parentsRequired
        && (Internal::clipRight(r.text("IDM")).isEmpty() || Internal::clipRight(r.text("IDO")).isEmpty()))
        return;
    // The sire as the checks read him, so that his tattoo's kinship check
    // while the fields are taken compares him.
    if (damMode()) {
        // The dam's form takes her key here, just before saving, because priming the record does
        // not set it.
        if (keys())
            r.setNumber("MKLJUC", dam().number("KLJUC"));
    } else {
        readSireById();
    }
    const qint32 day = qint32(r.number("DATUM"));
    r.setNumber("GODREG", qint16(flockRegisterYear(profile(), day)));
    r.setNumber("DATUM_O", serviceDayAtOk(profile(), day, qint32(r.number("DATUM_O")), r.text("TIP"),
                                          core::Clock::current()));
    reload({"GODREG", "DATUM_O", "MKLJUC"});
}

// Completes the record, gathers the facts, then goes through the checks; answering false keeps the
// form open. The order is deliberate: the breed is settled and the register read before any check
// judges them, and the row number comes last.
bool FlockBirthFormBase::validate()
{
    const FlockNamedRow r = row();
    const FlockBirthProfile &p = profile();
    const bool insert = formRequest() == ui::RequestCode::Insert;
    // The registering owner is fixed when the birth is first entered; a later change of the owner
    // leaves it alone.
    if (insert && !damMode())
        r.text("REGVLASNIK") = r.text("SH_VLASNIKA");
    // The breed of one dam's young is checked once its parents are there.
    const bool parents = !Internal::clipRight(r.text("IDM")).isEmpty() && !Internal::clipRight(r.text("IDO")).isEmpty();
    if (damMode() && (parents || !p.parentsRequired)) {
        const FlockNamedRow d = dam();
        const FlockNamedRow breed = buffered(*m_tables.breeds);
        data::TableAccess &t = session()->access(breed.table());
        // An empty breed takes the dam's. One that is not in the breeds' table is replaced by the
        // dam's with a notice, and the save goes on.
        if (Internal::clipRight(r.text("RASA")).isEmpty())
            r.text("RASA") = d.text("RASA");
        breed.text("RASA") = r.text("RASA");
        if (!(t.open() && t.fetch(breed.key("PO_RASI")))) {
            r.text("RASA") = d.text("RASA");
            Internal::tellBirth(words().breedReplaced, true, window());
        }
    }
    // One service makes both reads of the register below, so readFailure, asked after them,
    // answers for the two together.
    FlockBirthSave service(*session(), m_tables.tables(), p);
    const FlockNamedRow d = dam();
    FlockBirthFacts facts;
    facts.insert = insert;
    facts.dam = r.text("IDM");
    facts.sire = r.text("IDO");
    facts.day = qint32(r.number("DATUM"));
    facts.today = core::Clock::current().today();
    facts.damBirth = qint32(d.number("DATUM"));
    facts.previous = service.previousBirth(r.text("IDM"), qint32(r.number("DATUM")));
    facts.serviceDay = qint32(r.number("DATUM_O"));
    facts.checkSire = !damMode();
    if (damMode()) {
        // In the dam's form the buffer may hold another ram than the field names. His birth day
        // counts only when the identifiers agree; otherwise the sire is treated as not found.
        const QString id = Internal::clipRight(sire().text("ACS"));
        facts.sireFound = !id.isEmpty() && id == Internal::clipRight(r.text("IDO"));
        facts.sireBirth = facts.sireFound ? qint32(sire().number("DATUM")) : 0;
    } else {
        facts.sireFound = readSireById();
        facts.sireBirth = qint32(sire().number("DATUM"));
    }
    // On a change, the birth's own row number goes along, so that its stored row can be told from
    // another with the same identifier.
    facts.duplicate = service.duplicateYoung(r.text("ACS"), insert ? QString() : r.text("RECNO"));
    const auto sexOf = [](const FlockNamedRow &animal) { return Internal::clipRight(animal.text("POL")).toUpper(); };
    // The dam's sex is judged only if the buffer really holds the animal named in the field. Upper
    // case makes a stored small letter count as well.
    facts.damMale = !Internal::clipRight(d.text("ACS")).isEmpty()
                    && Internal::clipRight(d.text("ACS")) == Internal::clipRight(r.text("IDM")) && sexOf(d) == u"M"_s;
    facts.sireFemale = facts.sireFound && sexOf(sire()) == u"Ž"_s;
    const FlockBirthChecks &c = p.checks;
    // Checks that could not read the register were not made: nothing is saved on them.
    if (const data::Result unread = service.readFailure(); !unread) {
        ui::MessageBox::show(c.unread + u"\n"_s + unread.error().engineWords(), QString(), ui::MessageIcon::Error,
                             u"&OK"_s, 1, true, window());
        return false;
    }
    // The steps run in the order the checks give them, so warnings ahead of a refusal have already
    // been shown. A refusal ends the save, a question ends it unless the first button is pressed,
    // and the warnings and the kinship let it continue.
    for (const FlockBirthStep &step : flockBirthChecks(p, facts)) {
        switch (step.kind) {
        case FlockBirthStep::Refuse:
            Internal::tellBirth(step.text, step.beep, window());
            return false;
        case FlockBirthStep::Ask:
            if (ui::MessageBox::show(step.text, c.previousCaption, ui::MessageIcon::Exclamation, c.previousButtons, 2,
                                     true, window())
                != 1)
                return false;
            break;
        case FlockBirthStep::Warn:
            Internal::tellBirth(step.text, step.beep, window());
            break;
        case FlockBirthStep::Kinship:
            checkKinship();
            break;
        }
    }
    // Taken after the checks have passed, so a refused attempt uses up no number; save needs it in
    // the record when it builds the write.
    if (insert)
        r.text("RECNO") = service.newRowId(core::Clock::current());
    return true;
}

// The completion: the parents' keys told of, the dam's last birth, the
// sire's kinship, the yearling and the row, all in the one save; the form of
// one dam then goes on with the litter's next young.
bool FlockBirthFormBase::save()
{
    const FlockNamedRow r = row();
    const FlockBirthProfile &p = profile();
    const bool insert = formRequest() == ui::RequestCode::Insert;
    // Missing parent keys are told of but do not stop the save.
    if (p.parentKeys && (r.number("MKLJUC") == 0 || r.number("OKLJUC") == 0))
        Internal::tellBirth(p.checks.keysMissing, true, window());
    // The dam's form finds the sire by his identifier and mentions a miss; the register's form
    // finds him by tattoo among the animals of the dam's owner and passes over a miss in silence.
    // Neither outcome stops the save.
    if (damMode()) {
        if (readSireById())
            checkKinship();
        else
            Internal::tellBirth(p.checks.sireMissing, false, window());
    } else if (readSireByTattoo(dam().text("SH_VLASNIKA"))) {
        checkKinship();
    }
    FlockBirthWrite w = Internal::birthWriteOf(r, insert);
    // The dam's form updates her on every save, the register's form only for a new birth.
    w.updateDam = insert || damMode();
    FlockBirthSave service(*session(), m_tables.tables(), p);
    // The callback holds the service by reference, which is enough because it is called while
    // service.save runs.
    if (m_yearling->isChecked() && m_yearlingShown && !Internal::clipRight(r.text("ACS")).isEmpty())
        w.writeYearling = [&service] { return service.writeYearling(); };
    w.writeRow = [this, insert] { return insert ? relations().insert() : relations().update(); };
    // The current row is captured now, before anything is written, so that a write whose outcome
    // is unknown can be judged against the state before it.
    w.settleRow = [this, insert, before = access().currentRow()](const data::Result &failed) {
        return access().settleLostWrite(failed, insert ? data::TableAccess::Write::Insert : data::TableAccess::Write::Update,
                                        before);
    };
    const FlockBirthResult result = service.save(w);
    // Nothing was saved, so the form stays open with the entry intact. A duplicate is told as a
    // notice, other failures in an error window.
    if (!result.saved()) {
        if (result.duplicate)
            Internal::tellBirth(result.message, true, window());
        else
            showError(result.caption, result.message);
        return false;
    }
    tellSettledWrite();
    if (result.yearlingMade)
        Internal::tellBirth(words().yearlingMade, false, window());
    // What to do, then the engine's words: the lambing is saved, the yearling is not.
    if (result.yearlingFailed)
        Internal::tellBirth(words().yearlingFailed + u"\n"_s + result.yearling.error().engineWords(), false, window());
    if (w.updateDam) {
        const FlockNamedRow d = dam();
        // Brings the dam's buffer in line with the birth. The date moves forward only, unless
        // SILJEZE is 1: with JAG_DATUM at 10 March, a birth of 5 March leaves it and one of 12
        // March replaces it.
        if (d.number("SILJEZE") == 1 || d.number("JAG_DATUM") < r.number("DATUM")) {
            d.setNumber("SILJEZE", 0);
            d.setNumber("JAG_DATUM", r.number("DATUM"));
        }
    }
    if (!damMode())
        return true;
    // The litter: a single closes the form; a larger litter keeps it open
    // until its last young is saved.
    const int size = litterSize(p, r.text("TIP"));
    // For twins, with m_count at 0, the first save makes it 1, below 2, and the litter stays
    // pending; the second makes it 2 and ends it. A size of 0 changes neither the count nor the
    // flag.
    if (size == 1) {
        m_litterPending = false;
    } else if (size > 1) {
        ++m_count;
        m_litterPending = m_count < size;
    }
    // A change of a stored birth closes the form whatever its litter.
    if (!insert || !m_litterPending)
        return true;
    Internal::beepTwice();
    // The order is essential: the saved young is copied aside before the record is cleared, and
    // primeRecord then takes the shared values from that copy.
    m_previousLamb->row().copyFrom(r.buffer());
    r.clear();
    primeRecord();
    // The tick belonged to the young just saved; left standing, it could make a yearling of the
    // next one as well.
    m_yearling->setChecked(false);
    refresh();
    at("POL")->setFocus();
    // False here means that the form goes on, not that the save failed: the row is already stored.
    return false;
}

} // namespace flock
