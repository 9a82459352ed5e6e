// The origin data's windows over the tables a program names: the reading,
// the choice SetPedigreFajl, the list PedigreFajl, the print
// IspisPedigreFajla and the file PedigreFajl2txt.

#include "pedigreefile.h"
#include "failuretexts.h"

#include "common/extracts/sqltables.h"
#include "common/frame/dateentry.h"
#include "common/frame/numberentry.h"
#include "platform/data/statement.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace cattle::extracts {

namespace pedigreeparts {

namespace {

using J = data::View::Join;

// The field of `table` playing a role; -1 where the profile names none.
int at(const data::TableDef &table, const QString &column)
{
    // Callers test for a negative result before they read a value, so a profile may leave out
    // roles its tables lack.
    return common::extracts::fieldIndexOf(table, column);
}

QString condition(const PedigreeTables &t)
{
    return pedigreeCondition(*t.animals, *t.offices, *t.profile);
}

// Target is the list's declaration or the reading's view; sharing the joins gives both the same
// table numbers. The order of the calls must match PedigreeTable, since textOf and the columns
// address a table by its place here.
template<class Target>
void joinPedigreeTables(const PedigreeTables &tables, Target &t)
{
    const common::extracts::ExtractProfile &p = *tables.profile;
    const data::TableDef &g = *tables.animals;
    const data::TableDef &sires = *tables.sires, &owners = *tables.owners, &places = *tables.places;
    const data::TableDef &offices = *tables.offices, &dams = *tables.dams;
    // The sire is matched by herd-book number, not by identifier. The outer join keeps an animal
    // whose sire is not among the bulls.
    t.join(sires, J::LeftOuter, {{at(g, p.animals.sire), at(sires, p.sires.herdBook)}}, Animal);
    t.join(owners, J::LeftOuter, {{at(g, p.animals.owner), at(owners, p.owners.code)}}, Animal);
    // Hangs on the owner, not on the animal: the office is reached through the owner and the
    // owner's place, so these three joins must stay in this order.
    t.join(places, J::LeftOuter, {{at(owners, p.owners.place), at(places, p.places.code)}}, Owner);
    t.join(offices, J::LeftOuter, {{at(places, p.places.office), at(offices, p.offices.code)}}, Place);
    const int dam = at(g, p.animals.dam);
    // Without a second dam field the first one is joined again. The join is still made, so
    // DamBySecondId keeps its place.
    const int second = p.animals.formerDam.isEmpty() ? dam : at(g, p.animals.formerDam);
    t.join(dams, J::LeftOuter, {{dam, at(dams, p.animals.identifier)}}, Animal);
    t.join(dams, J::LeftOuter, {{second, at(dams, p.animals.identifier)}}, Animal);
}

using Values = std::function<QVariant(int table, int field)>;

// The text of the field playing `role` in the table `table` of the joins; blank for none.
QString textOf(const PedigreeTables &t, const Values &v, int table, const QString &role)
{
    // Indexed by PedigreeTable, so the order must follow that enum. The dams stand twice because
    // DamById and DamBySecondId are two joins of the same table.
    const data::TableDef *defs[] = {t.animals, t.sires, t.owners, t.places, t.offices, t.dams, t.dams};
    const int field = at(*defs[table], role);
    return field >= 0 ? trimmed(v(table, field)) : QString();
}

// The dam by the animal's identifier of its dam, or else by the second one; an
// unknown dam keeps the herd-book number the animal holds for her.
Dam damOf(const PedigreeTables &t, const Values &v)
{
    const common::extracts::ExtractProfile::Animals &a = t.profile->animals;
    Dam dam;
    const QString idm = textOf(t, v, Animal, a.dam);
    // Decides which of the two dam joins is read below: where the first identifier does not name
    // an animal, the second one is taken as it stands.
    dam.byFirstId = namesAnimal(idm);
    const int table = dam.byFirstId ? DamById : DamBySecondId;
    dam.id = dam.byFirstId ? idm : textOf(t, v, Animal, a.formerDam);
    // An outer join without a match gives a blank identifier, which is how a dam missing from the
    // register shows.
    const QString found = textOf(t, v, table, a.identifier);
    dam.found = !dam.id.isEmpty() && !found.isEmpty();
    if (!dam.found) {
        // The identifier taken above stays in dam.id, so the list can still show it beside the
        // herd-book number; the name stays blank.
        dam.herdBook = textOf(t, v, Animal, a.damHerdBook);
        return dam;
    }
    dam.name = textOf(t, v, table, a.name);
    dam.herdBook = textOf(t, v, table, a.herdBook);
    // A dam found by the second identifier keeps sire and damId blank, so her further ancestors
    // are not taken from this record.
    if (dam.byFirstId) {
        dam.sire = textOf(t, v, table, a.sire);
        const QString own = textOf(t, v, table, a.dam);
        // The dam's own dam follows the same preference, first identifier before second, but here
        // a blank alone decides.
        dam.damId = own.isEmpty() ? textOf(t, v, table, a.formerDam) : own;
    }
    return dam;
}

// The breed and office the choice left.
PedigreeSelection chosenPedigree()
{
    const ui::Period period = ui::AppState::instance().period();
    // Sets breed and office only; the other members keep their defaults, so queryReplaces and
    // grandparents are false until a caller changes them. A blank office reads as 0.
    return {period.breed.trimmed(), period.regionalOffice.trimmed().toInt()};
}

// ---- SetPedigreFajl ----

class PedigreeChoice : public ui::WindowController
{
public:
    // Takes the function that makes the lookups, not the lookups themselves, because they need the
    // session of the call and are made in startup.
    PedigreeChoice(const ui::ProcedureCall &call, common::SessionLookups lookups, int breedLength)
        : WindowController(call, ui::ProcedureKind::Form)
        , m_makeLookups(std::move(lookups))
        , m_breedLength(breedLength)
    {
    }

protected:
    // Builds the form from the stored period, makes the lookups and then connects the checks. The
    // entries get their first texts before the connections, and those values are not checked until
    // the user leaves an entry or presses OK.
    int startup() override
    {
        const ui::Period period = ui::AppState::instance().period();
        m_page = new QWidget;
        m_page->setWindowTitle(u"PODACI O POREKLU"_s);
        auto *grid = new QGridLayout;
        m_day = new common::DateEntry(m_page);
        m_day->setObjectName(u"DANAS"_s);
        m_day->setDay(period.reportDate ? period.reportDate : ui::AppState::instance().today());
        m_breed = new QLineEdit(m_page);
        m_breed->setObjectName(u"IzabranaRasa"_s);
        m_breed->setMaxLength(25);
        // A period without a breed starts with "HF"; it reaches the period only when the form is
        // accepted.
        m_breed->setText(period.breed.trimmed().isEmpty() ? u"HF"_s : period.breed.trimmed());
        m_office = new QLineEdit(m_page);
        m_office->setObjectName(u"Sh_Sluzbe"_s);
        // Limits the length but not the kind of characters, so "1x" can be typed; checkOffice
        // refuses it.
        m_office->setMaxLength(2);
        m_office->setText(u"%1"_s.arg(period.regionalOffice.trimmed().toInt(), 2, 10, QChar(u'0')));
        m_officeName = new QLabel(m_page);
        m_officeName->setObjectName(u"SLU_NAZIV1"_s);
        m_officeName->setMinimumWidth(m_officeName->fontMetrics().averageCharWidth() * 30);
        // Prompts go to column 0, entries to 2 and buttons to 3. Column 1 is left to the focus
        // mark and column 4 to the office's name.
        const auto row = [&](const QString &prompt, QWidget *entry, const QString &lookup) {
            const int r = grid->rowCount();
            auto *label = new QLabel(prompt, m_page);
            label->setBuddy(entry);
            grid->addWidget(label, r, 0);
            grid->addWidget(entry, r, 2);
            // The cast gives both returns of the lambda one type, which its deduced return type
            // needs.
            if (lookup.isEmpty())
                return static_cast<QPushButton *>(nullptr);
            auto *button = new QPushButton(u"..."_s, m_page);
            // A click on the button leaves the focus in the entry. Otherwise the entry's
            // editingFinished would run its check first and could open the same choice before the
            // click does.
            button->setFocusPolicy(Qt::NoFocus);
            button->setObjectName(lookup);
            button->setAutoDefault(false);
            grid->addWidget(button, r, 3);
            return button;
        };
        row(u"DATUM IZVEŠTAJA:"_s, m_day, QString());
        QPushButton *breedLookup = row(u"RASA:"_s, m_breed, u"IzabranaRasaLookup"_s);
        QPushButton *officeLookup = row(u"ROO:"_s, m_office, u"Sh_SluzbeLookup"_s);
        // The row just added is the last one, so the name lands beside the office's entry.
        grid->addWidget(m_officeName, grid->rowCount() - 1, 4);
        // The focus mark gets a column of its own between the prompts and
        // their entries, so that it covers neither.
        grid->addItem(new QSpacerItem(ui::FocusHighlighter::markerRoom(m_page->font()), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      0, 1);
        auto *ok = new QPushButton(u"&OK"_s, m_page);
        ok->setObjectName(u"ok"_s);
        ok->setAutoDefault(false);
        auto *cancel = new QPushButton(u"&Cancel"_s, m_page);
        cancel->setObjectName(u"cancel"_s);
        cancel->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(m_page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(m_page);
        // Must come before showOfficeName and before a check can run, as they all call into
        // m_lookups.
        m_lookups = m_makeLookups(call().session);
        QObject::connect(m_breed, &QLineEdit::editingFinished, this, [this] { checkBreed(); });
        QObject::connect(m_office, &QLineEdit::editingFinished, this, [this] { checkOffice(); });
        QObject::connect(breedLookup, &QPushButton::clicked, this, [this] { chooseBreed(); });
        QObject::connect(officeLookup, &QPushButton::clicked, this, [this] { chooseOffice(); });
        QObject::connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator())
            navigator()->excludeControl(ok);
        // Shows the name of the stored office at once, since the check that would show it runs
        // only after an edit.
        showOfficeName();
        return 0;
    }

private:
    // toInt gives 0 for text that is not a number, the same as for no office. checkOffice
    // therefore tests the text itself before it relies on this value.
    int office() const { return m_office->text().trimmed().toInt(); }

    void showOfficeName()
    {
        std::optional<QString> name;
        // No lookup is made for 0; the label is then cleared, as it is for an office without a
        // name.
        if (office() != 0 && m_lookups.organisationName)
            name = m_lookups.organisationName(office());
        m_officeName->setText(name.value_or(QString()));
    }

    // A blank breed stands; an unknown one opens the breeds, whose choice replaces it.
    bool checkBreed()
    {
        const QString breed = m_breed->text().trimmed();
        // Looks up only the first m_breedLength characters: with 3, "SIMX" is looked up as "SIM".
        // The text itself is not cut. While a choice is open the check passes, because opening it
        // takes the focus and sends editingFinished again.
        if (m_checking || breed.isEmpty() || m_lookups.breedExists(breed.left(m_breedLength)))
            return true;
        return chooseBreed();
    }

    // Serves the button and the failed check alike. The typed text is handed to the choice;
    // without a choice it stays in the entry, which takes the focus, and false keeps accept from
    // going on.
    bool chooseBreed()
    {
        m_checking = true;
        const std::optional<QString> chosen = m_lookups.chooseBreed(m_breed->text().trimmed(), call(), window());
        m_checking = false;
        if (chosen)
            m_breed->setText(*chosen);
        else
            m_breed->setFocus(Qt::OtherFocusReason);
        return chosen.has_value();
    }

    // The organisation's code is a whole number of two digits; 0 is none.
    static const core::Picture &officePicture() { return core::Picture::cached(u"@n2"_s); }

    // A code that does not read is refused at OK naming "ROO", its text kept
    // to be mended: it never stands as 0 nor opens the organisations.
    bool checkOffice(bool tell = false)
    {
        // Comes first because office() would read "1x" as 0 and let it pass as no office.
        if (!common::numberEntryRefusal(u"ROO", m_office->text(), officePicture()).isEmpty()) {
            m_officeName->clear();
            // Leaving the entry refuses silently; accept passes true, and the refusal is then
            // told.
            if (tell)
                common::readNumberEntry(m_office, u"ROO", officePicture());
            return false;
        }
        // 0 passes as no office, and a known code passes by its name. During an open choice the
        // check passes without a second one.
        if (m_checking || office() == 0 || m_lookups.organisationName(office())) {
            // The code taken stands in its two digits, as the window showed it.
            m_office->setText(u"%1"_s.arg(office(), 2, 10, QChar(u'0')));
            showOfficeName();
            return true;
        }
        return chooseOffice();
    }

    // The code chosen is written in two digits, so 7 becomes "07". setText does not send
    // editingFinished, so no further check follows. The name is refreshed even without a choice,
    // to match whatever the entry still holds.
    bool chooseOffice()
    {
        m_checking = true;
        const std::optional<int> chosen = m_lookups.chooseOrganisation(office(), call(), window());
        m_checking = false;
        if (chosen)
            m_office->setText(u"%1"_s.arg(*chosen, 2, 10, QChar(u'0')));
        else
            m_office->setFocus(Qt::OtherFocusReason);
        showOfficeName();
        return chosen.has_value();
    }

    // Breed, office and date are tested in this order and the first failure stops the rest, so one
    // refusal is told at a time. The period is written after the last test; a refused form leaves
    // it unchanged and stays open.
    void accept()
    {
        if (!checkBreed() || !checkOffice(true))
            return;
        // A report date that does not read is refused naming the field: the
        // print carried the old date in its place. A blank one keeps it.
        const core::TypedValue typed = m_day->read(u"Datum izveštaja");
        if (!typed) {
            ui::showRefusal(m_day, typed.refusal, QString());
            return;
        }
        ui::AppState &state = ui::AppState::instance();
        // Changes a copy and sets it back whole, so fields of the period that this form does not
        // show are kept.
        ui::Period period = state.period();
        if (typed.day() != 0)
            period.reportDate = typed.day();
        period.breed = m_breed->text().trimmed();
        // "07" is stored as "7" and no office as blank; both readers of the period here turn the
        // text into a number again.
        period.regionalOffice = office() == 0 ? QString() : QString::number(office());
        state.setPeriod(period);
        finish(ui::ResponseCode::Completed);
    }

    QWidget *m_page = nullptr;
    common::DateEntry *m_day = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    common::SessionLookups m_makeLookups;
    int m_breedLength = 3;
    common::PeriodLookups m_lookups;
    // Set around both choices, so a check that the change of focus starts in the meantime passes
    // instead of opening another window.
    bool m_checking = false;
};

// ---- PedigreFajl ----

class PedigreeList : public ui::ListWindow
{
public:
    PedigreeList(const ui::ProcedureCall &call, const PedigreeTables &tables)
        : ListWindow(call)
        , m_tables(tables)
    {
    }

protected:
    // The joins come before the columns because a joined column names its table by the join's
    // place, such as Sire. Roles the profile leaves out drop their column or query field, so one
    // declaration serves programs with different tables.
    void declare(ui::ListDeclaration &d) override
    {
        const common::extracts::ExtractProfile &p = *m_tables.profile;
        const common::extracts::ExtractProfile::Animals &a = p.animals;
        const data::TableDef &g = *m_tables.animals;
        const data::TableDef &sires = *m_tables.sires;
        d.title = u"PODACI O POREKLU"_s;
        d.primary = m_tables.animals;
        joinPedigreeTables(m_tables, d);
        d.prepare(u"SetPedigreFajl"_s, [] { return true; });
        // This value and the next are read from the period when they are asked for, so they follow
        // the choice made in SetPedigreFajl. The filter uses them by these names, which must stay
        // the same in both places.
        d.value(u"rasa"_s, [] { return ui::AppState::instance().period().breed.trimmed(); });
        d.value(u"Sh_Sluzbe"_s, [] { return ui::AppState::instance().period().regionalOffice.trimmed().toInt(); });
        d.filter = condition(m_tables);
        d.order(u"&1) "_s + a.identifier, common::extracts::keyBeginningWith(g, at(g, a.identifier)));
        // The columns the profile names.
        const auto column = [&d](const QString &header, const data::TableDef &table, const QString &role,
                                 const QString &picture, int joined = Animal) {
            if (const int field = at(table, role); field >= 0)
                d.column(header, field, picture, joined);
        };
        const QString identifier = u"@s%1"_s.arg(m_tables.identifierLength);
        column(a.identifier, g, a.identifier, identifier);
        column(u"TETOVIR GRLA"_s, g, a.tattoo, u"@s13"_s);
        column(u"HB"_s, g, a.herdBook, u"@s10"_s);
        column(u"RASA"_s, g, a.breed, u"@s25"_s);
        column(u"DATUM"_s, g, a.birth, u"@d5"_s);
        column(u"OTAC IME"_s, sires, p.sires.name, u"@s25"_s, Sire);
        // The number the animal itself holds for its sire, shown even where the join finds no
        // bull; name and identifier are then blank.
        column(u"OTAC HB"_s, g, a.sire, u"@s15"_s);
        column(u"OTAC ID"_s, sires, p.sires.identifier, u"@s20"_s, Sire);
        const auto dam = [&d, this](const QString &header, const QString &picture, QString Dam::*part) {
            ui::ListColumn &c = d.computed(header, QString(), picture);
            // Keeps its own copy of the tables, so the function does not depend on the window
            // object. The dam is worked out from the row for each of the three columns, and the
            // member pointer picks the part shown.
            c.value = [part, tables = m_tables](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                return damOf(tables, [&](int table, int field) { return list.view().value(row, table, field); }).*part;
            };
        };
        dam(u"MAJKA IME"_s, u"@s20"_s, &Dam::name);
        dam(u"MAJKA HB"_s, u"@s10"_s, &Dam::herdBook);
        dam(u"MAJKA ID"_s, identifier, &Dam::id);
        // Has to follow the last column, computed ones included, or those added later would stay
        // as they were declared.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // A culled animal in grey.
        const int status = at(g, a.status);
        const QString culled = p.culledStatus;
        d.rowColours = [status, culled](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // The two tests before the comparison keep rows uncoloured where the profile has no
            // status field or no culled status.
            if (status >= 0 && !culled.isEmpty() && trimmed(list.view().value(row, Animal, status)) == culled)
                c.text = c.selectedText = culledColour();
            return c;
        };
        d.total(u"UKGRLA"_s, ui::ListTotal::Count);
        QList<ui::QueryField> fields;
        // The dam fields take their captions from their column names. A profile without a second
        // dam field loses that entry here.
        for (const auto &[caption, table, role, picture] :
             {std::tuple{u"STATUS"_s, &g, a.status, u"@s1"_s}, {u"OTAC"_s, &g, a.sire, u"@s15"_s},
              {a.dam, &g, a.dam, identifier}, {a.formerDam, &g, a.formerDam, identifier},
              {u"IME BIKA"_s, &sires, p.sires.name, u"@s30"_s}})
            if (at(*table, role) >= 0)
                fields.append({caption, u"UPPER(%1)"_s.arg(common::extracts::filterNameOf(*table, role)), picture});
        d.query(u"PedigreFajl"_s, fields);
        d.action(queryAction(u"print"_s, u"&ISPIS"_s, u"IspisPedigreFajla"_s));
        d.action(queryAction(u"export"_s, u"Eksport  >>> .txt"_s, u"PedigreFajl2txt"_s));
    }

    // The base window must start first, because list() and the bottom area are used right after
    // it. A level other than 0 is handed back and nothing is added.
    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        m_count = new QLabel;
        m_count->setObjectName(u"UKGRLA"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        // Gives the label its text before the first change of the totals.
        showCount();
        return 0;
    }

private:
    static ui::ListAction queryAction(const QString &name, const QString &text, const QString &procedure)
    {
        return {.name = name, .text = text,
                .run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                    // Passes the query on as text; readPedigree parses it again over its own
                    // joins, so both must know the same field names.
                    list.callProcedure(procedure, {.query = query.text()});
                    list.list()->table()->setFocus();
                }};
    }

    void showCount()
    {
        m_count->setText(u"Ukupno grla: "_s + QString::number(list()->total(u"UKGRLA"_s).toLongLong()));
    }

    // A copy of the structure, but the tables and the profile it points to are not copied and must
    // outlive the window.
    PedigreeTables m_tables;
    QLabel *m_count = nullptr;
};

// ---- IspisPedigreFajla ----

// The query handed over takes the place of the breed and office condition,
// or narrows them where the tables say so.
ui::ResponseCode printPedigree(const PedigreeTables &tables, const ui::ProcedureCall &call)
{
    PedigreeSelection selection = chosenPedigree();
    selection.query = call.handed.query;
    // Matters only with a query: a blank one leaves the breed and office condition in force either
    // way.
    selection.queryReplaces = !tables.printKeepsChoice;
    QList<PedigreeLine> lines;
    // All lines are gathered before the report starts, so a failed reading prints nothing instead
    // of part of the list.
    if (const data::Result r = readPedigree(*call.session, tables, selection,
                                            [&](const PedigreeLine &l, qint64, qint64) {
                                                lines.append(l);
                                                return true;
                                            });
        !r) {
        ui::MessageBox::show(printUnread(u"Podaci o poreklu nisu odštampani: grla nisu pročitana."_s,
                                         r.error().engineWords()),
                             QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    PedigreePrint print(lines, tables.identifierLength);
    // The window of a report over the animal register.
    print.controller->setProgressTitle(tables.profile->animals.table + u" Report"_s);
    report::ReportRequest request;
    return reportui::runReport(*print.controller, request, call.caller);
}

// ---- PedigreFajl2txt ----

ui::ResponseCode writePedigree(const PedigreeTables &tables, const ui::ProcedureCall &call)
{
    PedigreeSelection selection = chosenPedigree();
    selection.query = call.handed.query;
    // Only the file needs the length in the selection; the print gets it through PedigreePrint.
    selection.identifierLength = tables.identifierLength;
    // The name depends on breed and office alone, so a second export with another query goes to
    // the same file.
    const QString path = pedigreeFilePath(selection.breed, selection.office);
    const QString done = u"Kreirana je datoteka: "_s + QDir::toNativeSeparators(path);
    const ui::ProcessDeclaration process{.procedure = u"PedigreFajl2txt"_s,
                                         .title = u"Processing Records"_s,
                                         .doneText = done,
                                         .cancelledText = u"Datoteka nije kreirana."_s,
                                         .failedText = u"Datoteka %1 nije kreirana:"_s.arg(QDir::toNativeSeparators(path))};
    // The functions below hold references to locals of this function, so they must not be called
    // after runProcess has returned.
    return ui::runProcess(
        process,
        [&](ui::ProcessRun &run) -> data::Result {
            data::Session &s = *call.session;
            const data::Result w = writePedigreeFile(
                path, selection,
                [&s, &tables](const PedigreeSelection &chosen, const PedigreeEach &each) {
                    // Binds the session and the tables, so the writer needs to know neither.
                    return readPedigree(s, tables, chosen, each);
                },
                [&](qint64 d, qint64 total) {
                    // The range is set on every line, before the progress it bounds. The answer of
                    // keepGoing ends the reading when the user cancels.
                    run.setRange(total);
                    run.setProgress(d);
                    return run.keepGoing();
                },
                nullptr);
            if (!w)
                return w;
            // A stopped reading ends without an error, so the cancel has to be asked for here;
            // otherwise a cancelled run would count as completed. A failure has already been
            // returned above.
            return run.isCancelled() ? run.stopped() : data::Result();
        },
        call.caller);
}

} // namespace

} // namespace pedigreeparts

// Checks the roles, joins and filters the view, then hands the animals to `each` page by page.
// Lines go out as they are read, so an error on a later page comes after `each` has already
// received earlier ones.
data::Result readPedigree(data::Session &s, const PedigreeTables &t, const PedigreeSelection &selection,
                          const PedigreeEach &each)
{
    const common::extracts::ExtractProfile &p = *t.profile;
    // These roles may not be left out: the order needs the identifier, the condition the breed and
    // the office's code. The other roles may be missing and give blanks.
    if (data::Result r = common::extracts::requireRoles({{"animal identifier", &p.animals.identifier}, {"animal's breed", &p.animals.breed},
                                       {"office's code", &p.offices.code}});
        !r)
        return r;
    // The lactations are opened only where a dam outside the register may have to be looked up in
    // them.
    if (selection.grandparents && t.lactationDams)
        if (data::Result r = common::extracts::openTables(s, {p.lactations.table}); !r)
            return r;
    const data::TableDef &animals = *t.animals;
    data::View view(s, animals);
    joinPedigreeTables(t, view);
    view.orderByKey(common::extracts::keyBeginningWith(animals, at(animals, p.animals.identifier)));
    const QString query = selection.query.trimmed();
    QString filter = condition(t);
    // The brackets keep a query with OR inside the condition: "A OR B" becomes "condition AND (A
    // OR B)", while without them B alone would let in animals of other breeds and offices.
    if (!query.isEmpty())
        filter = selection.queryReplaces ? query : u"%1 AND (%2)"_s.arg(condition(t), query);
    const data::FilterExpression e =
        data::FilterExpression::parse(filter, pedigreeScope(view, selection.breed.trimmed(), selection.office));
    // A query that does not parse ends here, before the view is opened.
    if (!e.isValid())
        return data::Error(data::BackEndError, e.errorText());
    view.setFilter(e.condition(s.dialect()));
    if (data::Result r = view.open(); !r)
        return r;
    // The total serves the progress alone, so a failed count does not stop the reading.
    qint64 total = 0;
    (void)view.count(&total);
    qint64 done = 0;
    // Pages of 500 rows bound what is held at a time: 1200 animals come as 500, 500 and 200.
    data::Result r = view.first(500);
    const common::extracts::ExtractProfile::Animals &a = p.animals;
    while (r) {
        for (const data::ViewRow &row : view.page()) {
            const Values v = [&](int table, int field) { return view.value(row, table, field); };
            PedigreeLine l;
            l.tattoo = textOf(t, v, Animal, a.tattoo);
            l.herdBook = textOf(t, v, Animal, a.herdBook);
            l.id = textOf(t, v, Animal, a.identifier);
            l.breed = textOf(t, v, Animal, a.breed);
            // A profile without a birth field gives 0, the same as no date.
            const int born = at(animals, a.birth);
            l.born = born >= 0 ? v(Animal, born).toInt() : 0;
            l.sireName = textOf(t, v, Sire, p.sires.name);
            // Taken from the animal, so the file and the print keep the number of a sire who is
            // not among the bulls.
            l.sireHerdBook = textOf(t, v, Animal, a.sire);
            l.sireId = textOf(t, v, Sire, p.sires.identifier);
            l.status = textOf(t, v, Animal, a.status);
            const Dam dam = damOf(t, v);
            l.damName = dam.name;
            l.damHerdBook = dam.herdBook;
            l.damId = dam.id;
            // Reads further records for this one animal, so it is done only when the selection
            // asks for it. A failure ends the whole reading.
            if (selection.grandparents)
                if (data::Result g = readGrandparents(s, p, dam, l, t.lactationDams); !g) {
                    view.close();
                    return g;
                }
            // The count goes up before the call, so the first animal is reported as 1. A stop
            // returns success; a caller that must tell it from a full reading has to remember it.
            if (!each(l, ++done, total)) {
                view.close();
                return {};
            }
        }
        // Tested after the page is handled, so the rows of the last page are still given out.
        if (view.atEnd())
            break;
        r = view.next(500);
    }
    view.close();
    // Holds the error when a page could not be read, since the loop ends on it, and success after
    // the last page.
    return r;
}

// The functions keep copies of `tables`, so the argument may go after this call, but the table
// definitions and the profile it points to must last as long as the registry can call them.
void registerPedigreeFileWindows(ui::ProcedureRegistry &registry, const PedigreeTables &tables)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(u"SetPedigreFajl"_s, ProcedureKind::Form, SessionUse::CallersSession,
                 [lookups = tables.lookups, breedLength = tables.breedLength](const ui::ProcedureCall &call) {
                     return (new PedigreeChoice(call, lookups, breedLength))->execute();
                 });
    // The list works on a session of its own, while the choice, the print and the file use their
    // caller's.
    registry.add(u"PedigreFajl"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [tables](const ui::ProcedureCall &call) { return (new PedigreeList(call, tables))->execute(); });
    registry.add(u"IspisPedigreFajla"_s, ProcedureKind::Report, SessionUse::CallersSession,
                 [tables](const ui::ProcedureCall &call) { return printPedigree(tables, call); });
    registry.add({u"PedigreFajl2txt"_s, ProcedureKind::Process, SessionUse::CallersSession,
                  [tables](const ui::ProcedureCall &call) { return writePedigree(tables, call); }});
}

} // namespace cattle::extracts
