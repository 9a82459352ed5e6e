/*
 * Holds the half of the flock owners' register, form, pickers and export that is the same for any
 * program: it works on the table definitions it is passed and finds fields and keys by name. The
 * register base declares the actions and keeps the active-only switch and the place of its third
 * tab, which listedPlace hands to the print. The form base declares the entries, notes at startup
 * whether the owner was inactive, and after a successful save may offer to cull his animals
 * through OwnerEngine. flockOwnerSetup gathers the buttons and the header that the register and
 * the export use.
 */
#include "flockowners.h"

#include "families/flock/calvings/flocknamedrow.h"

#include "common/frame/numberentry.h"
#include "common/frame/workingyear.h"

#include "platform/core/dataroot.h"
#include "platform/data/fieldvalue.h"
#include "platform/report/safefilename.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"

#include <QtCore/QDir>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

FlockOwnerRegisterBase::FlockOwnerRegisterBase(const ui::ProcedureCall &call, const FlockOwnerSetup &setup)
    : ui::ListWindow(call), m_setup(setup)
{
}

// A place picked with "IZABERI MESTO" wins for as long as the register is open; until then the
// place of the last highlighted owner stands in, which startup keeps up to date.
QString FlockOwnerRegisterBase::place() const
{
    return m_chosenPlace.isEmpty() ? m_shownPlace : m_chosenPlace;
}

void FlockOwnerRegisterBase::declareActions(ui::ListDeclaration &d, const data::TableDef &places, int placeCode)
{
    // Both values are given as functions, so that a later reading gets the current state of the
    // check box and of the place, not the state at declaration.
    d.value(u"AKTIVNI"_s, [this] { return m_active ? 1 : 0; });
    // The same place() answers listedPlace, so the list's value and the printed place agree.
    d.value(u"MESTO"_s, [this] { return place(); });
    // The print of each tab, with the list's query.
    const auto onTab = [this](int tab) { return [this, tab] { return list() && list()->order() == tab; }; };
    // Decides for the name print and the contract whether they also stand in the menu; for the
    // name print it decides needsRows as well.
    const bool inMenu = m_setup.everyOwnerButtonInMenu;
    const OwnerButton prints[] = {{.name = "printName", .text = "ISPIS", .procedure = "IspisVlasnikaIme", .needsRows = inMenu, .withQuery = true, .inMenu = inMenu},
                                  {.name = "printCode", .text = "ISPIS", .procedure = "IspisVlasnikaSifra", .withQuery = true, .menuOrder = 1},
                                  {.name = "printPlace", .text = "ISPIS", .procedure = "IspisVlasnikaMesto", .withQuery = true, .menuOrder = 2}};
    // The index in prints is also the tab's number, so the three prints must stay in the order of
    // the tabs: name, code, place. One of them is visible at a time, and none while there is no
    // list yet.
    for (int tab = 0; tab < 3; ++tab)
        d.action(ownerButton(prints[tab])).visible = onTab(tab);
    // `places` is captured by reference, so the table definition must outlive the window.
    d.action({.name = u"place"_s, .text = u"IZABERI MESTO"_s,
              .run = [this, &places, placeCode](ui::ListWindow &, const data::FilterExpression &) {
                  // The picker leaves the selected place in the session's buffer, from which its
                  // code is read. A cancelled pick keeps the earlier place.
                  if (callProcedure(u"BrowseMesta"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
                      m_chosenPlace = data::fieldValue(places, session()->buffer(places), placeCode).toString();
              },
              .needsRows = false, .inMenu = false, .visible = onTab(placeTab)});
    for (const OwnerButton &b : m_setup.buttons)
        d.action(ownerButton(b));
    // Enabled only while the registry link is usable; the condition is a function, so it is not
    // fixed at declaration.
    d.action({.name = u"application"_s, .text = u"ePRIJAVA"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { applyToRegistry(); },
              .withCurrentRow = true, .menuOrder = 7,
              .enabled = [] { return registryLink().usable(); }});
    d.action({.name = u"contract"_s, .text = u"&UGOVOR"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { printContract(); },
              .inMenu = inMenu, .withCurrentRow = true, .menuOrder = 8});
    d.action({.name = u"farmFile"_s, .text = u"KREIRAJ REGISTRACIONI FAJL ZA FARMU"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { writeFarmFile(); },
              .withCurrentRow = true, .menuOrder = 10});
}

int FlockOwnerRegisterBase::startup()
{
    // The base comes first because the lines below use its top area and its list; a level other
    // than 0 ends the startup and is handed on unchanged.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *checks = new QHBoxLayout;
    m_activeBox = new QCheckBox(u"Samo aktivni"_s);
    m_activeBox->setObjectName(u"AKTIVNA"_s);
    // Set before the signal is connected, so that the initial state does not refresh the list.
    m_activeBox->setChecked(m_active);
    checks->addWidget(m_activeBox);
    checks->addStretch();
    topArea()->insertLayout(0, checks);
    // m_active must change before the refresh, since the value AKTIVNI is read from it.
    connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) {
        m_active = on;
        list()->refresh();
        updateButtons();
    });

    m_linked = showLinkedCount(*this);
    // The third tab's place, until one is chosen: the owner's the list stands on elsewhere.
    const auto keepPlace = [this] {
        // On the third tab the rows are themselves those of the place, so the place stays as it
        // was. Otherwise a place without owners, having no current row, would blank it. For
        // example, leaving the first tab on an owner of place 12 keeps 12 however the user moves
        // on the third.
        if (list()->order() == placeTab)
            return;
        const ui::ListRow *row = list()->current();
        m_shownPlace = row ? list()->view().value(row->values(), 0, m_placeField).toString().trimmed() : QString();
    };
    connect(list(), &ui::RecordListView::currentChanged, this, keepPlace);
    connect(list(), &ui::RecordListView::rowsReloaded, this, keepPlace);
    // The print buttons and "IZABERI MESTO" depend on the tab, so their visibility is worked out
    // again at each change.
    connect(list(), &ui::RecordListView::orderChanged, this, [this] { updateButtons(); });
    showFarmFileButtonAsIcon(*this, u"farmFile"_s);
    // Called once by hand, because rows loaded before the connections above gave no signal to this
    // window.
    keepPlace();
    updateButtons();
    return 0;
}

// The highlighted owner's application to the central registry; an owner
// linked already sends nothing.
void FlockOwnerRegisterBase::applyToRegistry()
{
    callProcedure(m_setup.application);
}

// The cast yields null when the caller's window is not a flock owner register, for instance when
// the print is called from elsewhere; the caller's fallback is then used. IspisVlasnikaMesto
// passes the code in the places' buffer.
QString listedPlace(const ui::ProcedureCall &call, const QString &fallback)
{
    if (auto *list = qobject_cast<FlockOwnerRegisterBase *>(ui::WindowController::of(call.caller)))
        return list->place();
    return fallback;
}

// There are three outcomes: a failure is shown with its text, a sent application is confirmed, and
// a success with nothing sent stays silent.
void tellApplication(const data::Result &result, bool sent, QWidget *parent)
{
    if (!result) {
        // The unregistered office is recognised by its text alone, so the result must carry
        // exactly what unregisteredOfficeText returns; a text worded differently is still shown,
        // but without the beep.
        if (result.text() == unregisteredOfficeText())
            ui::MessageBox::beep();
        ui::MessageBox::show(result.text(), QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
    } else if (sent) {
        ui::MessageBox::show(u"Prijava je registrovana."_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false,
                             parent);
    }
}

// Says that the place or its office is absent from the code list, which the user can put right
// there. A read that failed is told by officeNotReadText instead.
QString missingOfficeText()
{
    return u"Mesto vlasnika ili njegova ROO nisu registrovani u šifarniku!"_s;
}

// Takes a failed result only, since it reads the error's words.
QString officeNotReadText(const data::Result &failure)
{
    return u"Mesto vlasnika ili njegova ROO nisu pročitani, pa gazdinstvo nije povezano. Proverite vezu sa bazom i "
           u"pokušajte ponovo.\n"_s
           + failure.error().engineWords().trimmed();
}

// The owners' table is dereferenced here already, so `tables.owners` must be set before the form
// is constructed. The index of IDPO_O is kept for allowCentralId.
FlockOwnerFormBase::FlockOwnerFormBase(const ui::ProcedureCall &call, const OwnerProfile &profile,
                                       const FlockOwnerFormTables &tables)
    : ui::FormWindow(call), m_profile(profile), m_tables(tables),
      m_centralIdField(FlockNamedRow(*tables.owners).field("IDPO_O"))
{
}

namespace {

// The lookup of a code in `table`: its field `code` read by the unique key
// `key`; a code the table lacks, a blank one too, opens the list `picker`,
// so that no owner is saved with a place, assistant or contract type that
// is not in its list.
ui::FieldLookup ownerFormLookup(const data::TableDef &table, const char *code, const char *key, const QString &picker)
{
    // Field and key are resolved by name, so the one function serves the places, the assistants
    // and the contract types.
    const FlockNamedRow names(table);
    ui::FieldLookup l;
    l.code = {&table, names.field(code)};
    l.key = names.key(key);
    l.picker = picker;
    l.blankIsLookedUp = true;
    return l;
}

// Names the field to display beside a code; the method's entry also uses it to name its lookup
// field.
ui::FieldRef ownerFormShown(const data::TableDef &table, const char *field)
{
    return {&table, FlockNamedRow(table).field(field)};
}

} // namespace

void FlockOwnerFormBase::declare()
{
    // Needed only while declaring: the entries keep the field indexes, not this helper.
    const FlockNamedRow owners(*m_tables.owners);
    const auto v = [&owners](const char *name) { return owners.field(name); };
    setTable(*m_tables.owners, u"Form VLASNICI"_s);
    addTab(u"&1) General"_s);
    entry(u"Šifra"_s, v("SH_VLASNIKA"), u"@s4"_s).required();
    entry(u"KVIRN:"_s, v("SHKVIRN"), u"@n6"_s);
    {
        auto *holding = new QPushButton(u"..."_s);
        holding->setObjectName(u"pickHolding"_s);
        holding->setToolTip(u"Izbor iz liste: ID GOO"_s);
        connect(holding, &QPushButton::clicked, this, [this] { pickHolding(); });
        // Read-only, so that the number is normally set through the "..." button; allowCentralId
        // lifts this for the open form. The picture pads with zeros or not as the program's tables
        // say.
        entry(u"ID GOO"_s, v("IDPO_O"), m_tables.centralIdZeroPadded ? u"@n08"_s : u"@n_8"_s).readOnly().beside(holding);
    }
    checkBox(u"NEAKTIVAN"_s, v("NEAKTIVAN"));
    entry(u"Prezime i ime"_s, v("IME"), u"@s25"_s);
    entry(u"Ime oca"_s, v("IMEOCA"), u"@s20"_s);
    // Each document's path and its "..." stand in the row of its number.
    ui::FormField &jmbg = entry(u"JMBG"_s, v("JMBG"), u"@s13"_s);
    documentButton(entry(u"Dokument JMBG"_s, v("JMBGFILE"), u"@s64"_s).inRowOf(jmbg), u"lk"_s);
    entry(u"Broj LK"_s, v("LK"), u"@s10"_s);
    entry(u"MUP:"_s, v("SUP"), u"@s25"_s);
    const data::TableDef &places = *m_tables.places;
    entry(u"Šifra mesta"_s, v("SH_MESTA"), u"@s5"_s)
        .lookup(ownerFormLookup(places, "SH_MESTA", "PO_SIFRI", u"BrowseMesta"_s))
        .show(ownerFormShown(places, "NAZIV"), u"@s25"_s);
    entry(u"Adresa"_s, v("ADRESA"), u"@s25"_s);
    ui::FormField &bpg = entry(u"BPG"_s, v("BPG"), u"@P############P"_s);
    documentButton(entry(u"Dokument BPG"_s, v("BPGFILE"), u"@s64"_s).inRowOf(bpg), u"bpg"_s);
    entry(u"PIB"_s, v("PIB"), u"@s13"_s);
    entry(u"Matični broj"_s, v("MATBROJ"), u"@s10"_s);
    entry(u"e Mail"_s, v("EMAIL"), u"@s50"_s);
    entry(u"Direkor"_s, v("DIREKTOR"), u"@s30"_s);
    entry(u"Banka"_s, v("BANKA"), u"@s25"_s);
    entry(u"RAČUN"_s, v("RACUN"), u"@s20"_s);
    // Both telephones stand under the one prompt "Telefoni".
    ui::FormField &phone = entry(u"Telefoni"_s, v("TELEFON1"), u"@s10"_s);
    entry(u"Telefon 2"_s, v("TELEFON2"), u"@s10"_s).inRowOf(phone);
    date(u"Poslednja kontrola:"_s, v("POSLEDNJAKONTROLA"), u"@d5b"_s);
    const data::TableDef &assistants = *m_tables.assistants;
    entry(u"Asistent"_s, v("SHASIST"), u"@n03"_s)
        .lookup(ownerFormLookup(assistants, "SHASIST", "Po_ShAsist", u"BrowseAsist"_s))
        .show(ownerFormShown(assistants, "NAZIV"), u"@s30"_s);
    // A method of 0 is taken without a lookup.
    const data::TableDef &methods = *m_tables.methods;
    entry(u"Metod"_s, v("SHMETODE"), u"@n02"_s)
        .lookup(ownerFormShown(methods, "SHMETODE"), FlockNamedRow(methods).key("PO_METODU"), u"BrowseMetode"_s)
        .show(ownerFormShown(methods, "OPISMETODE"), u"@s30"_s);
    entry(u"Način držanja"_s, v("NACINDRZANJA"), u"@s60"_s);

    addTab(u"2) HID"_s);
    // One row for each holding, with its number, address and place in the order in which the loop
    // reads them.
    const int holdings[3][3] = {{v("HID1"), v("ADRESA_HID1"), v("MESTO_HID1")},
                                {v("HID2"), v("ADRESA_HID2"), v("MESTO_HID2")},
                                {v("HID3"), v("ADRESA_HID3"), v("MESTO_HID3")}};
    for (int i = 0; i < 3; ++i) {
        entry(u"HID %1:"_s.arg(i + 1), holdings[i][0], u"@s20"_s);
        entry(u"ADRESA HID %1:"_s.arg(i + 1), holdings[i][1], u"@s50"_s);
        entry(u"MESTO HID %1:"_s.arg(i + 1), holdings[i][2], u"@s50"_s);
    }

    addTab(u"3) RASE"_s);
    const int breeds[] = {v("RASA1"), v("RASA2"), v("RASA3")};
    for (int i = 0; i < 3; ++i)
        entry(u"RASA %1:"_s.arg(i + 1), breeds[i], u"@s25"_s);

    addTab(u"4) UGOVOR"_s);
    const data::TableDef &contracts = *m_tables.contracts;
    // Affects the prompts of the contract's type and number only; those of the dates are fixed.
    const QString colon = m_tables.contractPromptsColon ? u":"_s : QString();
    entry(u"Vrsta ugovora"_s + colon, v("SH_UGOVORA"), u"@s5"_s)
        .lookup(ownerFormLookup(contracts, "SH_UGOVORA", "Po_ShUgovora", u"BrowseUgovori"_s))
        .show(ownerFormShown(contracts, "NAZIVUGOVORA"), u"@s30"_s);
    entry(u"Broj ugovora"_s + colon, v("BROJUGOVORA"), u"@s8"_s);
    date(u"Datum ugovora"_s, v("DATUMUGOVORA"), u"@d5b"_s);
    date(u"Datum raskida ugovora:"_s, v("DATUMRASKIDA"), u"@d5b"_s);
    entry(u"Razlog raskida ugovora:"_s, v("RAZLOGRASKIDA"), u"@s50"_s);
}

void FlockOwnerFormBase::primeRecord()
{
    // OVCEKOZE has no entry on the form, so it is set here in the owners' buffer and is saved with
    // the rest of the record.
    FlockNamedRow(*m_tables.owners, buffer(*m_tables.owners)).setNumber("OVCEKOZE", 1);
}

int FlockOwnerFormBase::startup()
{
    const FlockNamedRow owner(*m_tables.owners, buffer(*m_tables.owners));
    // Read before the form starts, because the check box NEAKTIVAN edits this very field; save
    // compares the two states to detect a deactivation.
    m_inactiveAtOpen = owner.number("NEAKTIVAN") != 0;
    return FormWindow::startup();
}

// The personal (or registration) number is digits only, as the prints show
// it: a letter typed stays in the entry and is refused here, naming the
// field, never dropped as it is typed.
bool FlockOwnerFormBase::validate()
{
    const FlockNamedRow owner(*m_tables.owners, buffer(*m_tables.owners));
    // Without a JMBG entry, or with a widget that is not a line edit, this check is passed over
    // and the base validation decides.
    if (ui::FormField *jmbg = field(owner.field("JMBG")))
        if (auto *edit = qobject_cast<QLineEdit *>(jmbg->widget())) {
            // Checks the text in the widget, which still holds what was typed. The entry's own
            // picture @s13 accepts letters, so the numeric picture is applied only here.
            const QString refused =
                common::numberEntryRefusal(u"JMBG", edit->text(), core::Picture::cached(QStringLiteral("@n013")));
            if (!refused.isEmpty()) {
                // The focus goes to the entry before the refusal is shown, and returning false
                // skips the base validation.
                jmbg->setFocus();
                ui::showRefusal(edit, refused, QString());
                return false;
            }
        }
    return FormWindow::validate();
}

bool FlockOwnerFormBase::save()
{
    // A failed save ends here, so animals are never culled for an owner whose change was not
    // stored.
    if (!FormWindow::save())
        return false;
    const FlockNamedRow v(*m_tables.owners, buffer(*m_tables.owners));
    // The outcome does not change the answer: the owner is already stored, so the form reports
    // success even if the culling failed or was declined.
    cullWhenDeactivated(m_inactiveAtOpen, v.number("NEAKTIVAN") != 0, v.text("SH_VLASNIKA"));
    return true;
}

// Tells the profile where OwnerEngine finds the animals and what a culling concerns: the method,
// the date and a fixed reason. The profile keeps the address of `animals`, so that definition must
// live as long as the profile.
void flockOwnerAnimals(OwnerProfile &p, const data::TableDef &animals)
{
    const FlockNamedRow a(animals);
    p.animals = &animals;
    p.animalId = a.field("ACS");
    p.animalOwner = a.field("SH_VLASNIKA");
    p.cullingMethod = a.field("UZROK");
    p.cullingDate = a.field("DATUMIZL");
    p.cullingReason = QStringLiteral("Prekid kontrole");
}

// Both columns are barred from editing, and both orders use the kind of locator the caller asks
// for. The declaration keeps a pointer to `owners`, which must outlive it.
ui::ListDeclaration flockOwnerPickerOf(const data::TableDef &owners, ui::LocatorKind locator)
{
    const FlockNamedRow names(owners);
    ui::ListDeclaration d;
    d.primary = &owners;
    d.title = u"IZABERI VLASNIKA"_s;
    d.column(u"Sifra"_s, names.field("SH_VLASNIKA"), u"@s4"_s).editable = false;
    d.column(u"Prezime i ime"_s, names.field("IME"), u"@s25"_s).editable = false;
    d.order(u"&1) Ime"_s, names.key("PO_IMENU"), locator);
    d.order(u"&2) Sifra"_s, names.key("PO_SHVLASNIKA"), locator);
    return d;
}

// The setup is passed as a function and called only when an inactive row is coloured, so it need
// not be ready when the list is declared.
ui::ListDeclaration flockBreederPickerOf(const data::TableDef &allOwners, const data::TableDef &allPlaces,
                                         const FlockOwnerSetup &(*setup)())
{
    const FlockNamedRow a(allOwners);
    const FlockNamedRow m(allPlaces);
    ui::ListDeclaration d;
    d.primary = &allOwners;
    d.title = u"EVIDENCIJA ODGAJIVAČA"_s;
    d.headerSorting = true;
    d.viewRow = true;   // no form: "&View" shows the highlighted breeder
    // An outer join, so that a breeder whose place is blank or unknown is still listed, with no
    // place name.
    const int place = d.join(allPlaces, data::View::Join::LeftOuter, {{a.field("SH_MESTA"), m.field("SH_MESTA")}});
    d.column(u"Sifra"_s, a.field("SH_VLASNIKA"), u"@s4"_s);
    d.column(u"Ime"_s, a.field("IME"), u"@s25"_s);
    d.column(u"Mesto"_s, m.field("NAZIV"), u"@s25"_s, place);
    d.column(u"Adresa"_s, a.field("ADRESA"), u"@s25"_s);
    d.column(u"Ugovor"_s, a.field("SH_UGOVORA"), u"@s5"_s);
    // Reaches the columns declared so far; one added after this loop would keep its default.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) Ime"_s, a.key("PO_IMENU"));
    d.order(u"&2) Šifra"_s, a.key("PO_SHVLASNIKA"));
    // Resolved now and captured by value, because the name helper is gone by the time rows are
    // coloured.
    const int inactive = a.field("NEAKTIVAN");
    d.rowColours = [inactive, setup](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // One colour serves as the text of a normal row and as the background of the highlighted
        // one, so an inactive breeder can be told in both states.
        if (list.view().value(row, 0, inactive).toInt() != 0)
            c.text = c.selectedBackground = QColor::fromRgb(setup().profile->inactiveColour);
        return c;
    };
    return d;
}

void FlockOwnerFormBase::afterOpen()
{
    FormWindow::afterOpen();
    // The shortcut belongs to the form's window and is destroyed with it.
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), window());
    connect(key, &QShortcut::activated, this, [this] { allowCentralId(); });
}

void FlockOwnerFormBase::allowCentralId()
{
    // Answers are numbered from 1 in the order of "Da|Ne"; anything but 1 leaves the entry
    // read-only.
    if (ui::MessageBox::show(u"Omogući unos ID GOO?"_s, u"UNOS ID GOO"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2,
                             false, window()) != 1)
        return;
    // Only this form's field is opened; declare makes it read-only again in the next form.
    if (ui::FormField *f = field(m_centralIdField)) {
        f->readOnly(false);
        f->setFocus();
    }
}

void FlockOwnerFormBase::documentButton(ui::FormField &document, const QString &folder)
{
    // The click handler keeps the index and looks the field up again, so it holds no reference to
    // the FormField.
    const int fieldIndex = document.fieldIndex();
    auto *button = new QPushButton(u"..."_s);
    button->setObjectName(u"file_"_s + folder);
    document.beside(button);
    connect(button, &QPushButton::clicked, this, [this, fieldIndex, folder] {
        // The button can still be clicked when the record is only viewed, so the handler itself
        // must refuse to change the path.
        if (isViewMode())
            return;
        // The dialog opens at the folder under the current directory, for instance "lk" for the
        // JMBG document. Only the chosen path goes into the field; the file is neither copied nor
        // moved.
        const QString path =
            ui::FileDialogs::openFile(QString(), QDir::current().filePath(folder), u"All Files (*.*)"_s, window());
        // A cancelled dialog keeps the path already entered.
        if (path.isEmpty())
            return;
        if (ui::FormField *f = field(fieldIndex)) {
            // On Windows the path is written with backslashes. The commit after it completes the
            // entry, since no typing does so here.
            f->setEditValue(QDir::toNativeSeparators(path));
            f->commit();
        }
    });
}

// Asked after the owner is saved: his animals still in the flock are culled
// together, all or none; a failure is told with how to cull them again, the
// mark "#A" and the engine's words, and the owner stays as saved.
void FlockOwnerFormBase::cullWhenDeactivated(bool inactiveAtOpen, bool inactiveNow, const QString &owner)
{
    // The engine decides from the profile, from whether this is a change of an existing record,
    // and from the owner's state at opening and now.
    if (!OwnerEngine::asksToCull(m_profile, formRequest() == ui::RequestCode::Change, inactiveAtOpen, inactiveNow))
        return;
    // Any answer but "Da" leaves the animals in the flock, while the owner stays inactive.
    if (ui::MessageBox::show(u"Izluči sva grla sa gazdinstva?"_s, u"IZLUČENJE GRLA"_s, ui::MessageIcon::Question,
                             u"Da|Ne"_s, 2, false, window()) != 1)
        return;
    // The animals are culled as of the application's current date, not the date of the contract's
    // end.
    const data::Result r = OwnerEngine(*session(), m_profile).cullLiveAnimals(owner, ui::AppState::instance().today());
    // The advice to save the owner as active first follows from the question itself, which weighs
    // the state at opening against the new one.
    if (!r)
        ui::MessageBox::show(u"Grla vlasnika %1 nisu izlučena, a vlasnik je sačuvan kao neaktivan. Da biste ih "
                             u"izlučili, sačuvajte vlasnika ponovo kao aktivnog, pa ga opet označite kao neaktivnog i "
                             u"na pitanje odgovorite „Da“.\n%2 #A %3"_s
                                 .arg(owner.trimmed())
                                 .arg(r.error().code())
                                 .arg(r.error().engineWords().trimmed()),
                             u"IZLUČENJE GRLA"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
}

int flockWorkingYear()
{
    // 0 stands for no year held. flockOwnerForm prints with this value, while the subsidy requests
    // first make sure of a year through common::workingYear and stop without one.
    return common::heldWorkingYear().value_or(0);
}

// Fills in the profile, the buttons and the export header; the caller sets the other members. Only
// the profile's address is kept, so the profile must outlive the setup.
FlockOwnerSetup flockOwnerSetup(const OwnerProfile &profile, const FlockOwnerButtonWords &words,
                                const QList<OwnerButton> &afterMilking)
{
    FlockOwnerSetup s;
    s.profile = &profile;
    // The buttons are declared in list order: the milking control, then the program's own, then
    // the shared ones. Their places in the menu come from menuOrder instead, so "PRIJAVA" with 3
    // is numbered before the milking control with 12.
    s.buttons = {{.name = "milking", .text = "KONTROLA MUŽE", .procedure = "IspisRLKoze", .menuOrder = 12}};
    s.buttons += afterMilking;
    s.buttons += {
        {.name = "registration", .text = "PRIJAVA", .procedure = "IzborPrijave", .menuOrder = 3},
        {.name = "export", .text = "EKSPORT >>> .txt", .procedure = "ExportVlasnici", .withQuery = true, .menuOrder = 6},
        {.name = "ownerData", .text = "PODACI O VLASNIKU", .procedure = "IspisPodatakaV", .menuOrder = 5},
        {.name = "subsidy", .text = "PODSTICAJ", .procedure = "IspisPodsticaj", .menuOrder = 4},
        {.name = words.animalsName, .text = words.animalsText, .procedure = "OvceVlasnika", .inMenu = false},
        {.name = "landRequest", .text = "ZAHTEV ZEM.", .procedure = "IspisZahtevZem", .menuOrder = 8},
        {.name = "coordination", .text = words.coordinationText, .procedure = "Ispis_koo_ovce", .menuOrder = 9},
        {.name = "holdings", .text = "&HIDovi", .procedure = "BrowseHIDovi", .menuOrder = 11},
    };
    s.exportHeader = flockOwnerExportHeader();
    return s;
}

QString flockOwnerExportHeader()
{
    // The captions are separated by tabs and must keep the order of the fields in the exported
    // rows. The last two are alike, one for each telephone.
    return u"IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\tTELEFON\tTELEFON"_s;
}

QString flockOwnerExportFileName(const QString &organisation)
{
    // The whole name is passed through safeFileName, because the organisation's name is free text
    // and may hold characters a file name cannot. A blank name gives "Vlasnici_" and the
    // extension.
    return report::safeFileName(u"Vlasnici_"_s + organisation.trimmed() + u".txt"_s);
}

ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const OwnerExporting &exporting)
{
    // The qualifier selects the shared function, which has the same name as this one; it receives
    // the file name, the title of the progress window and the program's export.
    return common::runOwnerExport(call, flockOwnerExportFileName(ui::AppState::instance().setting(u"NAZIVFIRME"_s)),
                          u"Process VLASNICI"_s, exporting);
}

} // namespace flock
