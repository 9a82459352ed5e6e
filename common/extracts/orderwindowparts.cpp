/*
 * Supplies what the order windows share: saving an order with its number, owner lines and
 * certified copy, the controls for choosing owners, and the columns, filters, colours and actions
 * of the lists. A save goes through numberOnSave and then saveOrder, which writes the record and
 * its companion rows in one transaction and tries again when the number was taken. The owner
 * choice lives in the one OwnerFill that ownerFill returns: ScopeControls writes it and
 * saveOrderWithLines reads it. Lists are put together in steps on a ListDeclaration, with joins
 * first, since later columns and filters use the join numbers. filterOrderAnimals states in filter
 * text the conditions that orders.cpp states in SQL, so a change to one has to be made in both for
 * screen and print to agree.
 */
#include "orderwindowparts.h"

#include "queriedrows.h"

#include "platform/data/error.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/processwindow.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace common::extracts::orderparts {

QColor red()
{
    return QColor(255, 0, 0);
}

QColor blue()
{
    return QColor(0, 0, 255);
}

void inform(const QString &text, QWidget *parent, ui::MessageIcon icon)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

OwnerFill &ownerFill()
{
    // Returns a reference to the value kept by the application, so an assignment through it is
    // remembered from one window to the next. A caller that needs a steady choice during its work
    // takes a copy, as saveOrderWithLines does.
    return ui::AppState::instance().keptInput<OwnerFill>(u"extracts.ownerFill"_s);
}

data::Result writeRecord(ui::FormWindow &form)
{
    return form.formRequest() == ui::RequestCode::Insert ? form.relations().insert() : form.relations().update();
}

bool settleSave(ui::FormWindow &form, const data::Result &r, const QVariantList &before)
{
    // `before` is the row as it stood ahead of the write; the access uses it to find out whether a
    // write whose answer was lost has been stored. It must therefore be read before the first
    // attempt, which saveOrder does.
    if (r)
        return true;
    const data::Result settled = form.access().settleLostWrite(
        r, form.formRequest() == ui::RequestCode::Insert ? data::TableAccess::Write::Insert : data::TableAccess::Write::Update,
        before);
    if (!settled) {
        ui::MessageBox::show(settled.error().message().text, settled.error().message().title, ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, false, form.window());
        return false;
    }
    // Reached when the write failed for the caller but proved to be stored. The form is told so,
    // and the save counts as done.
    form.tellSettledWrite();
    return true;
}

bool numberOnSave(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool &automatic,
                  ui::MessageIcon takenIcon)
{
    // `automatic` tells saveOrder whether it may replace the number. It is true only when the
    // number was given here, so a number typed by the user is not changed without his knowledge.
    automatic = false;
    if (form.formRequest() != ui::RequestCode::Insert)
        return true;
    data::Session &s = *form.session();
    // 0 stands for "no number entered". The form is refreshed before a failure is told, so that
    // the field already shows what was assigned.
    if (number == 0) {
        data::Result error;
        number = nextOrderNumber(s, profile, &error);
        automatic = error.ok();
        form.refresh();
        if (!error)
            inform(error.text(), form.window(), ui::MessageIcon::Error);
        return error.ok();
    }
    // A first test for the user's sake, made before the transaction. Another workstation can still
    // take the number afterwards; the insert then fails and saveOrder deals with it.
    if (orderNumberTaken(s, profile, number)) {
        QApplication::beep();
        inform(u"Taj redni broj već postoji!"_s, form.window(), takenIcon);
        form.cancelButton()->setFocus();
        return false;
    }
    return true;
}

bool saveOrder(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool automatic,
               const std::function<data::Result()> &alsoWrite, const std::function<QString(const data::Result &)> &failed)
{
    data::Session &s = *form.session();
    const QVariantList before = form.access().currentRow();
    // A number taken by another workstation since it was given: the next one, a few times.
    for (int attempt = 0;; ++attempt) {
        // Separates a failure of the order's own record from one of the rows written with it. It
        // is set after the record went in, and `step` holds the result of the companion write;
        // both start afresh on each attempt.
        bool written = false;
        data::Result step;
        const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
            if (data::Result w = writeRecord(form); !w)
                return w;
            written = true;
            step = alsoWrite();
            return step;
        });
        if (r)
            return true;
        // Only a duplicate key of the order's record leads to another number, hence the test of
        // `written`: a duplicate met in alsoWrite would not be cured by renumbering. The attempts
        // 0 to 19 may each be followed by another, so a save is tried at most 21 times and then
        // ends in settleSave like any other failure.
        if (!written && automatic && attempt < 20 && r.error().code() == data::DuplicateKey) {
            // Changes the caller's variable, which the form and alsoWrite read as well, so the
            // next attempt writes the record and its lines under the same new number. The refresh
            // shows the new number to the user.
            number = nextOrderNumber(s, profile);
            form.refresh();
            continue;
        }
        // The companion write was refused with a clear answer, so there is nothing to settle: the
        // caller's own text is shown and the form stays open.
        if (written && !step) {
            inform(failed(step), form.window(), ui::MessageIcon::Error);
            return false;
        }
        // The answer lost with the server's connection: the order, read by its
        // number on the connection made again, tells whether the order and what
        // was written with it were stored (together or not at all).
        return settleSave(form, r, before);
    }
}

bool saveOrderWithLines(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool automatic,
                        bool certified, const QString &code, const std::function<QString()> &organisationId)
{
    data::Session &s = *form.session();
    const bool inserting = form.formRequest() == ui::RequestCode::Insert;
    CertifiedCopy copy;
    // The function that writes the owners takes `number` by reference. When saveOrder has to
    // renumber the order, the lines follow the new number; a copy made here would put them under
    // the old one.
    const bool saved = saveOrder(
        form, profile, number, automatic,
        [&]() -> data::Result {
            data::Result step;
            const OwnerFill fill = ownerFill();
            // Exactly one flag set is the case in which fillOrderOwners writes lines. The other
            // branch calls it too, but it returns at once and leaves `step` good, so a new order
            // without a choice is stored without owners.
            if (inserting && fill.office != fill.organisation)
                // The owners are written under the small "Executing query..." window.
                ui::runProcess(ui::quietProcess(u"UpdateIZVNAL"_s, QString(), u"SPISAK VLASNIKA ZA IZRADU IZVODA"_s),
                               [&](ui::ProcessRun &) {
                                   // The outcome travels through `step`, not through the process
                                   // result, which is left empty on purpose: the failure is told
                                   // later by saveOrder, once and with the order's own text.
                                   fillOrderOwners(s, profile, number, fill, &step);
                                   return data::Result();
                               },
                               form.window());
            else if (inserting)
                fillOrderOwners(s, profile, number, fill, &step);
            // Skipped when the owners failed, so that their error is not overwritten by the
            // copy's. organisationId is called only here, which spares the caller from having the
            // identifier ready for orders that are not certified.
            if (step && certified)
                copy = copyCertified(s, profile, code, organisationId(), &step);
            return step;
        },
        [certified, inserting, code](const data::Result &step) {
            // Only one of the two is written with the order: the owners of a new one, or the copy.
            if (certified && !inserting)
                return statementRefused(u"Overeni izvod sa kodom %1 nije preuzet iz GOO, pa nalog nije upisan kao "
                                        u"overen. Proverite vezu sa serverom GOO, pa pritisnite OK ponovo (ili Cancel "
                                        u"da nalog ostane kakav je bio)."_s.arg(code.trimmed()),
                                        u"#A "_s, step);
            return statementRefused(u"Vlasnici naloga nisu upisani, pa nalog nije upisan. Pritisnite OK ponovo (ili "
                                    u"Cancel da nalog ne upišete); ako se greška ponovi, javite je podršci."_s,
                                    u"# "_s, step);
        });
    // Told after the save and not inside it, because the transaction can still fail after the copy
    // has been made. A code that was already there gives no message, as `copied` stays false.
    if (saved && copy.copied)
        inform(u"Uspesno je kopiran izvod sa kodom iz GOO u vasu bazu podataka. "_s + code.trimmed(), form.window());
    return saved;
}

namespace {

// A regional office's code is two digits ("07"), as its lists and prints show it.
class OfficeCodeBox : public QSpinBox
{
protected:
    QString textFromValue(int value) const override { return u"%1"_s.arg(value, 2, 10, QChar(u'0')); }
};

} // namespace

void ScopeControls::add(ui::FormWindow &form, const std::function<void()> &changed)
{
    // The office tick starts empty each time the controls are built, while the office code and the
    // organisation tick return as last used. Since show hides one box when the other is ticked,
    // the kept organisation tick leaves the office box hidden until it is removed.
    ownerFill().office = false;
    office = new QCheckBox(u"CELA ROO"_s);
    officeCode = new OfficeCodeBox;
    officeCode->setRange(0, 99);
    officeCode->setValue(ownerFill().officeCode);
    organisation = new QCheckBox(u"CELA OOO"_s);
    // Set before the signals are connected below, so restoring the kept choice does not call
    // `changed` while the form is still being built.
    organisation->setChecked(ownerFill().organisation);
    officeField = &form.addControl(office);
    officeCodeField = &form.addControl(officeCode, u"ŠIFRA ROO"_s);
    organisationField = &form.addControl(organisation);
    QObject::connect(office, &QCheckBox::toggled, office, [changed](bool on) {
        ownerFill().office = on;
        changed();
    });
    QObject::connect(organisation, &QCheckBox::toggled, organisation, [changed](bool on) {
        ownerFill().organisation = on;
        changed();
    });
    // Needs no call of `changed`: show decides by the two ticks and not by the code.
    QObject::connect(officeCode, &QSpinBox::valueChanged, officeCode, [](int v) { ownerFill().officeCode = v; });
}

void ScopeControls::show(bool inserting, bool codeWhenChanging) const
{
    // Ticking one box hides the other, so the user cannot have both, the combination for which
    // fillOrderOwners adds nothing. With office ticked on a new order the office box and its code
    // are visible and the organisation box is not. On an existing order both boxes are hidden, and
    // the code shows only if office is ticked and `codeWhenChanging` asks for it.
    const OwnerFill &fill = ownerFill();
    officeField->setVisible(inserting && !fill.organisation);
    organisationField->setVisible(inserting && !fill.office);
    officeCodeField->setVisible(fill.office && (inserting ? !fill.organisation : codeWhenChanging));
}

void callProcedure(ui::ListWindow &w, const QString &name)
{
    // An empty name is the agreed way to say "nothing to start"; preparation gives one for a kind
    // it does not know.
    if (!name.isEmpty())
        w.callProcedure(name);
}

QString preparation(const QString &kind)
{
    // The texts on the left are the kinds as stored in the order, so they have to match the stored
    // spelling to the letter. A new kind needs its own entry, or its button does nothing.
    const QString k = clipped(kind);
    return k == u"Izvod"_s              ? u"IzvodPoNalogu"_s
           : k == u"Dopuna izvoda"_s    ? u"DopunaPoNalogu"_s
           : k == u"Dopuna prvotelke"_s ? u"DopunaPoNaloguPrvoT"_s
                                        : QString();
}

} // namespace common::extracts::orderparts

namespace common::extracts::orderparts {

namespace {

using J = data::View::Join;

// The field of `table` playing a role; -1 where the profile names none.
int at(const data::TableDef &table, const QString &role)
{
    return fieldIndexOf(table, role);
}

} // namespace

void onShortcut(QWidget *window, const QKeySequence &keys, QObject *receiver, const std::function<void()> &activated)
{
    // The shortcut belongs to `window` and is deleted with it, and the connection ends when
    // `receiver` is destroyed. WindowShortcut makes the keys work wherever the focus is within
    // that window, not in other windows.
    auto *key = new QShortcut(keys, window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, receiver, activated);
}

void addCertifiedLegend(QVBoxLayout *area)
{
    auto *legend = new QLabel(u"overen"_s);
    QPalette p = legend->palette();
    p.setColor(QPalette::WindowText, red());
    legend->setPalette(p);
    area->addWidget(legend);
}

void redWhenSet(ui::ListDeclaration &d, int field)
{
    // Colours the text and also the background of the selected row, so that the mark can still be
    // seen on the row where the cursor stands. `field` is a field of the list's own table, as the
    // 0 in the call says, not of a joined one.
    d.rowColours = [field](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, field).toInt() == 1)
            c.text = c.selectedBackground = red();
        return c;
    };
}

void declareLineForm(ui::FormWindow &form, const ExtractProfile &p, const data::TableDef &lines,
                     const data::TableDef &owners, int ownerField, int noteField)
{
    form.setTable(lines, u"Form IZVSTAV"_s);
    form.addTab(u"&1) General"_s);
    // The owner's code links the three parts of the entry: the value typed into the line is looked
    // up by this field of the owners, and the owner's name is shown next to it.
    const int code = fieldIndexOf(owners, p.owners.code);
    form.entry(u"VLASNIK:"_s, ownerField, u"@s4"_s)
        .lookup(ui::FieldRef{&owners, code}, keyBeginningWith(owners, code), u"IzborVlasnika1"_s)
        .show(ui::FieldRef{&owners, fieldIndexOf(owners, p.owners.name)});
    form.entry(u"NAPOMENA:"_s, noteField, u"@s49"_s);
}

void addOwnerColumns(ui::ListDeclaration &d, const ExtractProfile &p, const data::TableDef &owners, int ownerField)
{
    // The outer join keeps a line whose owner is no longer in the owner table. Its code is still
    // shown, because that column comes from the line itself; name and holding number stay empty.
    const int owner = d.join(owners, J::LeftOuter, {{ownerField, fieldIndexOf(owners, p.owners.code)}});
    d.column(u"SIFRA"_s, ownerField, u"@s4"_s);
    // A profile may leave the role without a field. The index is then below 0 and the column is
    // left out, where an unchecked index would point outside the table.
    if (const int name = fieldIndexOf(owners, p.owners.name); name >= 0)
        d.column(u"VLASNIK"_s, name, u"@s25"_s, owner);
    if (const int holding = fieldIndexOf(owners, p.owners.holdingNumber); holding >= 0)
        d.column(u"BPG (ID VLASNIKA)"_s, holding, u"@s12"_s, owner);
}

void addAnimalColumns(ui::ListDeclaration &d, const ExtractProfile &p, const data::TableDef &g,
                      const data::TableDef &owners, const data::TableDef &offices, int owner, int office,
                      const QString &idPicture, bool sexColumn, const QString &yearPicture)
{
    const ExtractProfile::Animals &a = p.animals;
    // Adds a column only when the profile names a field for its role, so one call list serves all
    // profiles and a missing role just shortens the list. `joined` is the number of the join that
    // the field comes from, and 0 is the animal table itself, which is why the owner's and
    // office's columns pass theirs.
    const auto column = [&d](const QString &header, const data::TableDef &table, const QString &role,
                             const QString &picture, int joined = 0) {
        if (const int field = fieldIndexOf(table, role); field >= 0)
            d.column(header, field, picture, joined);
    };
    // The role's own field name serves as the heading here, as it does for the dam's tattoo and
    // identifier below, so these headings follow the profile.
    column(a.identifier, g, a.identifier, idPicture);
    column(u"TETOVIR"_s, g, a.tattoo, u"@s13"_s);
    column(u"VLASNIK"_s, owners, p.owners.name, u"@s25"_s, owner);
    column(u"IME GRLA"_s, g, a.name, u"@s20"_s);
    column(u"RASA"_s, g, a.breed, u"@s25"_s);
    column(u"HB"_s, g, a.herdBook, u"@s10"_s);
    if (sexColumn)
        column(u"POL"_s, g, a.sex, u"@s1"_s);
    else
        column(u"M. BR."_s, g, a.serial, u"@n06"_s);
    column(u"DATUM"_s, g, a.birth, u"@D5"_s);
    column(u"Knjiga"_s, g, a.book, u"@s3"_s);
    column(u"GOD."_s, g, a.registerYear, yearPicture);
    column(u"REG.BR."_s, g, a.bookNumber, u"@n_5b"_s);
    column(u"OTAC"_s, g, a.sire, u"@s15"_s);
    column(a.damTattoo, g, a.damTattoo, u"@s13"_s);
    // The dam's identifier is an animal's identifier: as wide as the animal's.
    column(a.dam, g, a.dam, idPicture);
    column(u"HB Majke"_s, g, a.damHerdBook, u"@s10"_s);
    column(u"Sluzba"_s, offices, p.offices.code, u"@n02"_s, office);
    // Goes through all columns of the declaration, including those that the caller added before; a
    // column meant to be edited has to be added after this call.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
}

namespace {

// The same joins on a view and on a list's declaration, so that a list's query reads the
// same for its print.
template<class Joining>
OwnerJoins joinOwners(Joining &joining, const ExtractProfile &p, const AnimalTables &t)
{
    // The joins form a chain: the place is found from the owner and the office from the place, so
    // each call passes the number of the join before it and the order cannot be changed. All three
    // are outer joins, so an animal without an owner, or an owner without a place, stays in the
    // list.
    OwnerJoins j;
    j.owner = joining.join(t.owners, J::LeftOuter, {{at(t.animals, p.animals.owner), at(t.owners, p.owners.code)}});
    j.place = joining.join(t.places, J::LeftOuter, {{at(t.owners, p.owners.place), at(t.places, p.places.code)}}, j.owner);
    j.office = joining.join(t.offices, J::LeftOuter, {{at(t.places, p.places.office), at(t.offices, p.offices.code)}},
                            j.place);
    return j;
}

} // namespace

OwnerJoins joinOwnerTables(data::View &view, const ExtractProfile &p, const AnimalTables &t)
{
    return joinOwners(view, p, t);
}

OwnerJoins joinOwnerTables(ui::ListDeclaration &d, const ExtractProfile &p, const AnimalTables &t)
{
    return joinOwners(d, p, t);
}

std::optional<QSet<QString>> queriedAnimals(data::Session &s, const data::FilterExpression &query, QString *error,
                                            const ExtractProfile &p, const AnimalTables &t,
                                            const std::function<void(data::View &, int, int)> &extend)
{
    // No query gives no set at all, which orderLines takes as "keep everything". A set that is
    // empty would mean that the query matched nothing and would remove every animal.
    if (query.isEmpty())
        return std::nullopt;
    data::View view(s, t.animals);
    const OwnerJoins j = joinOwnerTables(view, p, t);
    // Runs before the keys are read, so that the window can add the joins its own query fields
    // refer to. It gets the owner's and the place's join numbers because such joins may have to
    // start from them.
    extend(view, j.owner, j.place);
    QSet<QString> ids;
    queriedKeys(view, query.text(), filterNameOf(t.animals, p.animals.identifier), &ids, error);
    return ids;
}

std::optional<QSet<QString>> queriedSentRows(data::Session &s, const data::FilterExpression &query, QString *error,
                                             const data::TableDef &sent)
{
    if (query.isEmpty())
        return std::nullopt;
    data::View view(s, sent);
    QSet<QString> ids;
    queriedKeys(view, query.text(), filterNameOf(sent, u"ID"_s), &ids, error);
    return ids;
}

QString orderAnimalsTitle(OrderKind kind)
{
    return kind == OrderKind::Extract ? u"IZVODI iz GME"_s
           : readsFirstCalvers(kind)  ? u"DOPUNA IZVODA iz GME (prvotelke)"_s
                                      : u"DOPUNA IZVODA iz GME"_s;
}

bool readsFirstCalvers(OrderKind kind)
{
    // The same pair of kinds as kindTables in orders.cpp; the two have to be extended together
    // when another kind reads the work table.
    return kind == OrderKind::FirstCalvers || kind == OrderKind::FirstCalversOrMarkedMales;
}

void filterOrderAnimals(ui::ListDeclaration &d, const ExtractProfile &p, const AnimalTables &t,
                        const data::TableDef &lines, const data::TableDef &firstCalvers, OrderKind kind, bool herdKinds,
                        const std::function<QVariant()> &order, const std::function<QVariant()> &herdKind)
{
    const ExtractProfile::Animals &an = p.animals;
    const data::TableDef &g = t.animals;
    const auto name = [&g](const QString &role) { return filterNameOf(g, role); };
    // The inner join limits the list to animals whose owner has a line, and the BROJ condition
    // further down limits the lines to this order.
    d.join(lines, J::Inner, {{at(g, an.owner), at(lines, u"SH_VLASNIKA"_s)}});
    d.value(u"NALOG"_s, order);
    // The profile's values are copied into the functions, so these do not depend on the profile
    // staying alive. The filter refers to them by name and not by quoted text, so an apostrophe in
    // a value cannot break it.
    d.value(u"X_CULLED"_s, [culled = p.culledStatus] { return culled; });
    d.value(u"X_MALE"_s, [male = p.male] { return male; });
    QString filter = filterNameOf(lines, u"BROJ"_s) + u" = NALOG"_s;
    if (!p.owners.inactive.isEmpty())
        filter += u" AND "_s + filterNameOf(t.owners, p.owners.inactive) + u" <> 1"_s;
    // Not culled, and each further condition over a role the profile names.
    const QString living = an.status.isEmpty() || p.culledStatus.isEmpty() ? QString()
                                                                             : name(an.status) + u" <> X_CULLED"_s;
    // Joins the terms that are present and passes over the empty ones. With `living` empty and
    // `marked` set the result is just the mark's condition, without a stray AND; with nothing set
    // it is empty, and nothing is appended below.
    const auto all = [](const QStringList &terms) {
        QStringList named;
        for (const QString &term : terms)
            if (!term.isEmpty())
                named << term;
        return named.join(u" AND "_s);
    };
    // The first-calvers' work table is named only by the orders that read it.
    const auto firstCalver = [&firstCalvers] { return filterNameOf(firstCalvers, u"R_SHORT"_s) + u" = 1"_s; };
    const QString marked = an.supplement.isEmpty() ? QString() : name(an.supplement) + u" = 1"_s;
    QString condition;
    switch (kind) {
    case OrderKind::Extract: {
        // The OR is enclosed in parentheses because `all` ties further terms to it with AND, which
        // binds tighter. Without a register number in the profile the herd-book number alone
        // decides.
        const QString numbered = an.registerNumber.isEmpty()
                                     ? u"(%1 <> '' AND %1 <> '.')"_s.arg(name(an.herdBook))
                                     : u"((%1 <> '' AND %1 <> '.') OR %2 <> '') AND %2 <> '-'"_s.arg(
                                           name(an.herdBook), name(an.registerNumber));
        condition = all({numbered, an.young.isEmpty() ? QString() : name(an.young) + u" = 0"_s, living,
                         an.leftOut.isEmpty() ? QString() : name(an.leftOut) + u" = 0"_s});
        break;
    }
    case OrderKind::Supplement:
        condition = all({living, marked});
        break;
    case OrderKind::FirstCalvers:
        // An inner join is enough here, since each animal of this kind needs its row in the work
        // table.
        d.join(firstCalvers, J::Inner, {{at(g, an.identifier), at(firstCalvers, u"REC_ID"_s)}});
        condition = all({living, firstCalver()});
        break;
    case OrderKind::FirstCalversOrMarkedMales:
        // Has to be an outer join: the marked males have no row among the first-calvers, and an
        // inner join would drop them before the OR below could let them in.
        d.join(firstCalvers, J::LeftOuter, {{at(g, an.identifier), at(firstCalvers, u"REC_ID"_s)}});
        // The males' half needs the mark, the sex and the male's value. If the profile lacks one
        // of them, the condition falls back to the first-calvers alone.
        condition = all({living, marked.isEmpty() || an.sex.isEmpty() || p.male.isEmpty()
                                     ? firstCalver()
                                     : u"(%1 OR (%2 AND %3 = X_MALE))"_s.arg(firstCalver(), marked, name(an.sex))});
        break;
    }
    if (!condition.isEmpty())
        filter += u" AND "_s + condition;
    if (herdKinds) {
        d.value(u"X_HERDKIND"_s, herdKind);
        filter += u" AND "_s + name(an.herdKind) + u" = X_HERDKIND"_s;
    }
    // Assigned, not appended: a filter set on the declaration before this call is replaced, so
    // further conditions have to be added afterwards.
    d.filter = filter;
}

void finishOrderAnimals(ui::ListDeclaration &d, const ExtractProfile &p, const AnimalTables &t, OrderKind kind)
{
    const ExtractProfile::Animals &an = p.animals;
    const data::TableDef &g = t.animals;
    d.queryFields.append({{u"Sifra vlasnika"_s, u"UPPER("_s + filterNameOf(g, an.owner) + u')', u"@s4"_s},
                          {u"Sifra mesta"_s, u"UPPER("_s + filterNameOf(t.owners, p.owners.place) + u')', u"@s5"_s}});
    const int young = at(g, an.young);
    const int status = at(g, an.status);
    // An extract holds no young animals when the profile names that mark, so the colour is meant
    // for the other kinds. It also needs both fields and a live status to compare with; otherwise
    // the rows keep their usual colours.
    if (kind != OrderKind::Extract && young >= 0 && status >= 0 && !p.liveStatus.isEmpty()) {
        // A young animal still marked as a live breeding one.
        d.rowColours = [young, status, live = p.liveStatus](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, young).toInt() != 0
                && list.view().value(row, 0, status).toString().trimmed() == live)
                c.text = c.selectedBackground = blue();
            return c;
        };
    }
    d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
    d.showTotals(u"@n-14"_s, QString(), false);
}

QString statementRefused(const QString &told, const QString &marker, const data::Result &failed)
{
    // Gives the told text, then on a new line the error's code, the marker and the error's own
    // text. Code 33 with the marker "#B " reads "33#B " followed by that text. The marker differs
    // between callers, so a reported message shows which statement failed.
    return told + u"\n"_s + QString::number(failed.error().code()) + marker + failed.text();
}

void recountLines(data::Session &s, const ExtractProfile &p, qint32 order, const OrderCount &count)
{
    // The failure is told and not returned, so the list opens all the same and shows the counts
    // from the last successful recount.
    if (data::Result r = recountOrder(s, p, order, count); !r)
        inform(statementRefused(u"Broj grla vlasnika naloga nije osvežen: grla nisu prebrojana, pa redovi naloga "
                                u"pokazuju raniji broj. Zatvorite spisak i otvorite ga ponovo; ako se greška ponovi, "
                                u"javite je podršci."_s,
                                u"#B "_s, r),
               nullptr, ui::MessageIcon::Error);
}

void prepareOrderAnimals(data::Session &s, const ExtractProfile &p, qint32 order, const OrderCount &count,
                         const QString &firstCalvers)
{
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, QApplication::activeWindow());
    // Not cancellable, since the work table and the counts belong together and a stop between them
    // would leave counts of the earlier first-calvers.
    progress.setCancellable(false);
    progress.setRange(firstCalvers.isEmpty() ? 1 : 2);
    progress.show();
    progress.keepGoing();
    // The work table is filled first because the recount reads it; in the other order the lines
    // would be counted by the rows of the previous period. An empty name stands for kinds that do
    // not use the table, and the window then has one step instead of two.
    if (!firstCalvers.isEmpty()) {
        fillFirstCalvers(s, p, firstCalvers);
        progress.step();
        progress.keepGoing();
    }
    recountLines(s, p, order, count);
    progress.step();
    progress.close();
}

void fillFirstCalvers(data::Session &s, const ExtractProfile &p, const QString &table)
{
    // Takes the period chosen in the application at the moment of the call. After the period is
    // changed the table has to be filled again, or the list shows the first-calvers of the old
    // one.
    const ui::Period period = ui::AppState::instance().period();
    if (const data::Result r = fillPeriodFirstCalvers(s, p, period.from, period.to, table); !r)
        inform(firstCalversUnread(r), nullptr, ui::MessageIcon::Error);
}

QString firstCalversUnread(const data::Result &failed, const QString &marker)
{
    return statementRefused(u"Prvotelke izabranog perioda nisu izdvojene, pa ih spisak ne prikazuje. Zatvorite spisak "
                            u"i otvorite ga ponovo; ako se greška ponovi, javite je podršci."_s,
                            marker, failed);
}

void finishOrderLines(ui::ListDeclaration &d, const data::TableDef &lines, int count)
{
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.rowColours = [count](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // Marks owners with few animals: counts of 0, 1 and 2 are red, 3 is not. The number comes
        // from the line's stored count, so the colour is right only after recountLines has run.
        if (list.view().value(row, 0, count).toInt() < 3)
            c.text = c.selectedBackground = red();
        return c;
    };
    d.total(u"Vlasnika:"_s, ui::ListTotal::Count, QString(), QString());
    // Sums the stored counts of the lines, the same field that recountOrder writes, so this total
    // is as fresh as the last recount.
    d.total(u"Grla:"_s, ui::ListTotal::Sum, filterNameOf(lines, u"BROJ_GRLA"_s), QString());
    d.showTotals(QString(), QString(), false);
}

namespace {

// "OBRIŠI SVE": every line of the order `order` deleted, with `ask` after a question
// with the count.
void clearOrderLines(ui::ListWindow &w, const ExtractProfile &p, qint32 order, bool ask)
{
    if (ask) {
        const QString question = u"Obrisati sve vlasnike naloga (%1)?"_s.arg(w.list()->totalRows());
        // The answer is the number of the button, 1 for "Da". The 2 makes "Ne" the default, and
        // any result but 1 leaves the lines alone.
        if (ui::MessageBox::show(question, u"OBRIŠI SVE"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, w.window())
            != 1)
            return;
    }
    if (data::Result r = clearOrder(*w.session(), p, order); !r)
        inform(statementRefused(u"Vlasnici naloga nisu obrisani: baza nije primila brisanje i nalog je ostao kakav "
                                u"je bio. Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s,
                                u"# "_s, r),
               w.window(), ui::MessageIcon::Error);
}

} // namespace

void addOrderLineActions(ui::ListDeclaration &d, const ExtractProfile &p, const OrderLineActions &a)
{
    // The actions hold `p` by reference, and `clearShown` points to a flag shared with the window,
    // so both must outlive the list. The other members are copied. The order's kind is read when
    // the button is pressed, not when the list is declared, so a changed kind starts the right
    // window.
    d.action({.name = u"prepare"_s, .text = u"IZVOD (priprema)"_s,
              .run = [kind = a.kind](ui::ListWindow &w, const data::FilterExpression &) {
                  // The preparation window of the order's kind; another kind starts nothing.
                  callProcedure(w, preparation(kind(w)));
              },
              .withCurrentRow = true});
    // The flag is cleared before the lines are deleted, so the button disappears after one press,
    // also when the user answers "Ne". The order's number is likewise asked for at that moment.
    d.action({.name = u"deleteAll"_s, .text = u"OBRIŠI SVE"_s,
              .run = [&p, order = a.order, shown = a.clearShown, ask = a.askBeforeClear](ui::ListWindow &w,
                                                                                      const data::FilterExpression &) {
                  *shown = false;
                  clearOrderLines(w, p, order(), ask);
              },
              .needsRows = false, .inMenu = false,
              .visible = [shown = a.clearShown] { return *shown; }});
    d.action({.name = u"byCode"_s, .text = u"ISPIS IZVODA SA KODOM (svi vlasnici)"_s, .procedure = u"IzvodPoKodu"_s,
              .needsRows = false, .inMenu = false, .visible = a.sent});
    // `member` turns the given procedure name into the one to call for this window; if it answers
    // with an empty name, callProcedure starts nothing.
    d.action({.name = u"byCodeOwner"_s, .text = u"IZVOD SA KODOM (selektovani vlasnik)"_s,
              .run = [member = a.member](ui::ListWindow &w, const data::FilterExpression &) {
                  callProcedure(w, member(w, u"IspisIzvodaPoKodu1"_s));
              },
              .withCurrentRow = true, .visible = a.sent});
    d.action({.name = u"subsidy"_s, .text = u"&PODSTICAJ"_s, .procedure = a.subsidy, .withCurrentRow = true});
    d.action({.name = u"certifiedCopy"_s, .text = u"KOPIJA IZVODA SA KODOM"_s,
              .run = [member = a.member](ui::ListWindow &w, const data::FilterExpression &) {
                  callProcedure(w, member(w, u"IzvodPoKoduKopija"_s));
              },
              .needsRows = false, .inMenu = false,
              .visible = [sent = a.sent, certified = a.certified] { return certified() && sent(); }});
}

void filterCodeRows(ui::ListDeclaration &d, const data::TableDef &sent, const std::function<QVariant()> &organisation,
                    const std::function<QVariant()> &code)
{
    // The organisation and the code are given as functions, so the filter text stays the same
    // while the window changes the code, for example after an entry in addCodeEntry.
    d.value(u"ORG"_s, organisation);
    d.value(u"KOD"_s, code);
    // The central rows' columns by their names in the central layout.
    const auto column = [&sent](const QString &name) { return filterNameOf(sent, name); };
    d.filter = column(u"IDOOO"_s) + u" = ORG AND "_s + column(u"OZNAKA"_s) + u" = KOD"_s;
}

void finishCodeRows(ui::ListDeclaration &d, const data::TableDef &sent)
{
    // Builds the expression for a query field from a column of the central layout. The first text
    // of each entry below is what the user sees and may differ from the column, as "ID VLASNIKA"
    // does from IDVLASNIKA.
    const auto upper = [&sent](const QString &column) { return u"UPPER("_s + filterNameOf(sent, column) + u')'; };
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.query(u"IzvodPoKodu"_s, {{u"DEO"_s, upper(u"DEO"_s), u"@s1"_s},
                               {u"HB"_s, upper(u"HB"_s), u"@s10"_s},
                               {u"RASA"_s, upper(u"RASA"_s), u"@s19"_s},
                               {u"VLASNIK"_s, upper(u"VLASNIK"_s), u"@s49"_s},
                               {u"ID VLASNIKA"_s, upper(u"IDVLASNIKA"_s), u"@s19"_s},
                               {u"ID ROO"_s, upper(u"IDROO"_s), u"@s19"_s}});
}

void addCodeEntry(QVBoxLayout *area, QString &code, QObject *receiver, const std::function<void()> &changed)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *prompt = new QLabel(u"KOD:"_s);
    auto *entry = new QLineEdit(code);
    entry->setObjectName(u"KOD"_s);
    entry->setMaxLength(29);
    prompt->setBuddy(entry);
    layout->addWidget(prompt);
    layout->addWidget(entry, 1);
    area->addWidget(row);
    // `code` is held by reference, so the variable has to live as long as `receiver`, whose
    // destruction ends the connection. The signal also comes when the field merely loses focus,
    // hence the comparison: `changed` runs only when the trimmed text differs from the kept code,
    // and by then `code` already has the new value.
    QObject::connect(entry, &QLineEdit::editingFinished, receiver, [entry, &code, changed] {
        if (entry->text().trimmed() == code)
            return;
        code = entry->text().trimmed();
        changed();
    });
}

} // namespace common::extracts::orderparts
