/*
 * Reads animals with their parents through one joined view and passes them line by line to a
 * callback, so the print and the text file share the same reading. The choice window stores breed
 * and office in the application's period, from which the list, the print and the file take them
 * later. The list resolves dams with the same function as the reading, so both show the same dam.
 * Its buttons leave the current query in the session just before they call the print or the
 * export, which pick it up there. The joins must keep the order of PedigreeTable, because fields
 * are addressed by those table numbers.
 */
#pragma once
// The origin data of one breed and one regional organisation: every animal
// of the register with its sire and its dam, listed (PedigreFajl after the
// choice SetPedigreFajl), printed (IspisPedigreFajla) and written as a
// tab-separated text file with two further generations (PedigreFajl2txt):
// the dam's sire and the sire of the dam's dam.
//
// The program names its records in a traits class T:
//   using GRLA, Majke, BIKOVI, VLASNICI, MESTA, Sluzbe, Rase = <its records>;
//   static constexpr bool lactationDams;   // a dam outside the register: her first closed lactation names her parents
//   static constexpr bool wholeFileOnly;   // the file written whole or not at all (a stopped run leaves the old one)
//   static const ExtractProfile &profile(); // the grandparents' bulls, animals and (with lactationDams) lactations

#include "extractprofile.h"
#include "sqltables.h"

#include "common/frame/dateentry.h"
#include "common/frame/periodlookups.h"
#include "common/owners/ownerquery.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtGui/QIntValidator>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

namespace report { class MemoryRowSource; class RecordProcessor; struct ReportDefinition; }

namespace common::extracts {

using namespace Qt::StringLiterals;

// One animal as readPedigree fills it, already trimmed. Empty text stands for what is unknown: a
// sire outside the bulls' table leaves sireName and sireId empty, while sireHerdBook comes from
// the animal itself and stays.
struct PedigreeLine
{
    QString tattoo, herdBook, id, breed;
    qint32 born = 0;
    QString sireName, sireHerdBook, sireId;
    QString damSire, damSireName;             // read by the file only
    QString granddamSire, granddamSireName;   // read by the file only
    QString damName, damHerdBook, damId;
    QString status;
};

// chosenPedigree fills this by position, breed first and office second, so those two must stay in
// front.
struct PedigreeSelection
{
    QString breed = QString();
    int office = 0;
    // A query in the filter language over the animal, its sire, owner, place and office.
    QString query = QString();
    // The query takes the place of the breed and office condition (the print);
    // else both must hold (the file).
    bool queryReplaces = false;
    // When set, readPedigree calls readGrandparents for each animal on top of the joined row, so
    // it is off unless asked for.
    bool grandparents = false;   // the dam's sire and the sire of the dam's dam
};

using PedigreeEach = std::function<bool(const PedigreeLine &line, qint64 done, qint64 total)>;
using PedigreeReader = std::function<data::Result(const PedigreeSelection &selection, const PedigreeEach &each)>;

// "PEDIGRE_SIM_12.TXT": the breed without trailing blanks (a character that
// does not belong in a name as "_") and the office in two digits.
QString pedigreeFileName(const QString &breed, int office);
// The file in the program's data folder ("C:\TOLVENK").
QString pedigreeFilePath(const QString &breed, int office);

QStringList pedigreeHeader();
QStringList pedigreeFields(const PedigreeLine &line);

// The header and one line per animal `read` gives, in Windows-1250 with CR
// LF; an existing file is replaced. `progress` false stops the run: the lines
// written stay, or, `wholeFileOnly`, the earlier file stays as it was (the
// lines go to a file beside it that takes its place only when all is written).
data::Result writePedigreeFile(const QString &path, const PedigreeSelection &selection, const PedigreeReader &read,
                               const std::function<bool(qint64 done, qint64 total)> &progress = {},
                               int *lines = nullptr, bool wholeFileOnly = false);

// The printed list of pedigree data: one line per animal and their count.
struct PedigreePrint
{
    // The destructor is declared here and defined elsewhere because three of the members point to
    // types only forward-declared in this header, and a unique_ptr needs the complete type to
    // delete it.
    explicit PedigreePrint(const QList<PedigreeLine> &lines);
    ~PedigreePrint();
    // Members are destroyed in reverse order, the controller first and the rows last; keep that in
    // mind when reordering them.
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

namespace pedigreeparts {

// The tables of the selection in the order both the list and the readings join them.
enum PedigreeTable { Animal = 0, Sire, Owner, Place, Office, DamById, DamBySecondId };

QString trimmed(const QVariant &v);
bool namesAnimal(const QString &id);
// One condition text for two users: the list supplies its values through `rasa` and `Sh_Sluzbe`,
// and readPedigree through pedigreeScope.
QString pedigreeCondition();
QColor culledColour();

// What damOf finds out. With `found` false only `id` and `herdBook` can be filled, and `byFirstId`
// can still be true, since it tells which identifier was used and not whether it led to a record.
struct Dam
{
    QString name, herdBook, id;
    bool found = false;
    bool byFirstId = false;
    QString sire, damId;   // her sire and her own dam's identifier (found by the first identifier only)
};

data::FilterScope pedigreeScope(const data::View &view, const QString &breed, int office);
// The dam's sire and the sire of the dam's dam, with the bulls' names.
data::Result readGrandparents(data::Session &s, const ExtractProfile &profile, const Dam &dam, PedigreeLine &line,
                              bool lactationDams);

} // namespace pedigreeparts

using namespace pedigreeparts;

// Holds only nested classes and static functions, so no object of it is needed;
// registerPedigreeFileWindows takes the procedures from here.
template<class T>
struct PedigreeFileWindows
{
    using GRLA = typename T::GRLA;
    using Majke = typename T::Majke;
    using BIKOVI = typename T::BIKOVI;
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using Sluzbe = typename T::Sluzbe;
    using Rase = typename T::Rase;
    using J = data::View::Join;

// Works on a data::View as well as on a list declaration, which is what lets damOf and the filter
// use the same table numbers in both.
template<class Target>
static void joinPedigreeTables(Target &t)
{
    // The calls give the tables their numbers, from Sire = 1 here to DamBySecondId = 6 at the end,
    // so a join added or moved must be matched in PedigreeTable. Outer joins keep an animal whose
    // sire, owner or dam has no record.
    t.join(BIKOVI::def(), J::LeftOuter, {{GRLA::F::OTAC.index, BIKOVI::F::HB.index}}, Animal);
    t.join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}}, Animal);
    t.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, Owner);
    t.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, Place);
    // The dams are joined twice on the same key, once for each identifier the animal may hold;
    // damOf then picks one of the two for a row.
    t.join(Majke::def(), J::LeftOuter, {{GRLA::F::IDM.index, Majke::F::IDG.index}}, Animal);
    t.join(Majke::def(), J::LeftOuter, {{GRLA::F::IDM2.index, Majke::F::IDG.index}}, Animal);
}

// The dam by the animal's identifier of its dam, or else by the second one; an
// unknown dam keeps the herd-book number the animal holds for her.
static Dam damOf(const std::function<QVariant(int table, int field)> &v)
{
    // `v` hides where the row comes from, the list's view or the reading's own. Which identifier
    // counts is settled first, and everything later is read from the matching join.
    Dam dam;
    const QString idm = trimmed(v(Animal, GRLA::F::IDM.index));
    dam.byFirstId = namesAnimal(idm);
    const int table = dam.byFirstId ? DamById : DamBySecondId;
    // If the first identifier names no animal, the second is taken as it stands, even when it is
    // empty.
    dam.id = dam.byFirstId ? idm : trimmed(v(Animal, GRLA::F::IDM2.index));
    const QString found = trimmed(v(table, Majke::F::IDG.index));
    // An outer join without a match yields an empty IDG, so a filled one proves that the dam has a
    // record. An empty identifier is never a find.
    dam.found = !dam.id.isEmpty() && !found.isEmpty();
    if (!dam.found) {
        // The identifier is kept as well. An IDM of "A1" with no record gives id "A1", the
        // herd-book number from HBMAJKE, and no name or parents.
        dam.herdBook = trimmed(v(Animal, GRLA::F::HBMAJKE.index));
        return dam;
    }
    dam.name = trimmed(v(table, Majke::F::IME_GRLA.index));
    dam.herdBook = trimmed(v(table, Majke::F::HB.index));
    if (dam.byFirstId) {
        dam.sire = trimmed(v(table, Majke::F::OTAC.index));
        const QString own = trimmed(v(table, Majke::F::IDM.index));
        // Her own dam follows a simpler rule than above: the second identifier is used only when
        // the first is empty.
        dam.damId = own.isEmpty() ? trimmed(v(table, Majke::F::IDM2.index)) : own;
    }
    return dam;
}

// Calls `each` once per animal in the order of the Po_IDG key, with `done` counting from 1. A
// false from `each` ends the reading with a success, so a caller that can stop has to remember
// that it did.
static data::Result readPedigree(data::Session &s, const PedigreeSelection &selection, const PedigreeEach &each)
{
    // Only the grandparents of dams outside the register need the lactations, so their table is
    // opened just for that case, and before any row is read.
    if (selection.grandparents && T::lactationDams)
        if (data::Result r = openTables(s, {T::profile().lactations.table}); !r)
            return r;
    data::View view(s, GRLA::def());
    joinPedigreeTables(view);
    view.orderByKey(GRLA::Key::Po_IDG);
    const QString query = selection.query.trimmed();
    // An empty query leaves the breed and office condition in force, even with queryReplaces.
    // Otherwise the brackets keep the query together: "a OR b" becomes "condition AND (a OR b)",
    // where without them b alone would let in animals of other breeds and offices.
    QString filter = pedigreeCondition();
    if (!query.isEmpty())
        filter = selection.queryReplaces ? query : u"%1 AND (%2)"_s.arg(pedigreeCondition(), query);
    const data::FilterExpression e =
        data::FilterExpression::parse(filter, pedigreeScope(view, selection.breed.trimmed(), selection.office));
    // The query text can come from outside this function, so a text that does not parse ends here
    // as an error before the view is opened.
    if (!e.isValid())
        return data::Error(data::BackEndError, e.errorText());
    view.setFilter(e.condition(s.dialect()));
    if (data::Result r = view.open(); !r)
        return r;
    // The total serves only to show progress, so a failed count is ignored and the reading goes
    // on.
    qint64 total = 0;
    (void)view.count(&total);
    qint64 done = 0;
    // Rows come in pages of 500 to keep memory flat: 1200 animals take three pages of 500, 500 and
    // 200. A failed page ends the loop and its error is returned after the view is closed.
    data::Result r = view.first(500);
    while (r) {
        for (const data::ViewRow &row : view.page()) {
            const auto v = [&](int table, int field) { return view.value(row, table, field); };
            PedigreeLine l;
            l.tattoo = trimmed(v(Animal, GRLA::F::TETOVIR_GR.index));
            l.herdBook = trimmed(v(Animal, GRLA::F::HB.index));
            l.id = trimmed(v(Animal, GRLA::F::IDG.index));
            l.breed = trimmed(v(Animal, GRLA::F::RASA.index));
            l.born = v(Animal, GRLA::F::DATUM.index).toInt();
            l.sireName = trimmed(v(Sire, BIKOVI::F::IME_BIKA.index));
            // Taken from the animal and not from the bull, so it is there even when the bull has
            // no record.
            l.sireHerdBook = trimmed(v(Animal, GRLA::F::OTAC.index));
            l.sireId = trimmed(v(Sire, BIKOVI::F::ID.index));
            l.status = trimmed(v(Animal, GRLA::F::STATUS.index));
            const Dam dam = damOf(v);
            l.damName = dam.name;
            l.damHerdBook = dam.herdBook;
            l.damId = dam.id;
            if (selection.grandparents)
                if (data::Result g = readGrandparents(s, T::profile(), dam, l, T::lactationDams); !g) {
                    // The early exits close the view themselves, as they skip the close at the
                    // end.
                    view.close();
                    return g;
                }
            if (!each(l, ++done, total)) {
                view.close();
                return {};
            }
        }
        // Tested before the next page is asked for, so that the last page ends the loop with `r`
        // still a success.
        if (view.atEnd())
            break;
        r = view.next(500);
    }
    view.close();
    return r;
}

// ---- SetPedigreFajl ----

class PedigreeChoice : public ui::WindowController
{
public:
    explicit PedigreeChoice(const ui::ProcedureCall &call)
        : WindowController(call, ui::ProcedureKind::Form)
    {
    }

protected:
    // Fills the entries from a copy of the application's period. The copy is not written back
    // here, so Cancel leaves the period as it was.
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
        // A blank breed in the period is offered as HF.
        m_breed->setText(period.breed.trimmed().isEmpty() ? u"HF"_s : period.breed.trimmed());
        m_office = new QLineEdit(m_page);
        m_office->setObjectName(u"Sh_Sluzbe"_s);
        m_office->setValidator(new QIntValidator(0, 99, m_office));
        // Two digits with a leading zero: "7" shows as 07, and a blank or unreadable office as 00,
        // which office() reads as no office.
        m_office->setText(u"%1"_s.arg(period.regionalOffice.trimmed().toInt(), 2, 10, QChar(u'0')));
        m_officeName = new QLabel(m_page);
        m_officeName->setObjectName(u"SLU_NAZIV1"_s);
        m_officeName->setMinimumWidth(m_officeName->fontMetrics().averageCharWidth() * 30);
        // Adds one row of label and entry, with a "..." button when a lookup name is given, and
        // returns that button for connecting. The null is cast because both returns of the lambda
        // must have the same type.
        const auto row = [&](const QString &prompt, QWidget *entry, const QString &lookup) {
            const int r = grid->rowCount();
            auto *label = new QLabel(prompt, m_page);
            label->setBuddy(entry);
            grid->addWidget(label, r, 0);
            grid->addWidget(entry, r, 1);
            if (lookup.isEmpty())
                return static_cast<QPushButton *>(nullptr);
            auto *button = new QPushButton(u"..."_s, m_page);
            button->setObjectName(lookup);
            button->setAutoDefault(false);
            grid->addWidget(button, r, 2);
            return button;
        };
        row(u"DATUM IZVEŠTAJA:"_s, m_day, QString());
        QPushButton *breedLookup = row(u"RASA:"_s, m_breed, u"IzabranaRasaLookup"_s);
        QPushButton *officeLookup = row(u"ROO:"_s, m_office, u"Sh_SluzbeLookup"_s);
        // rowCount() - 1 is the row added last, so this has to follow the office's row directly.
        grid->addWidget(m_officeName, grid->rowCount() - 1, 3);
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
        // Must be set before the signals below are connected, since the checks call these lookups.
        m_lookups = common::periodLookupsOn<Rase, Sluzbe>(call().session);
        QObject::connect(m_breed, &QLineEdit::editingFinished, this, [this] { checkBreed(); });
        QObject::connect(m_office, &QLineEdit::editingFinished, this, [this] { checkOffice(); });
        QObject::connect(breedLookup, &QPushButton::clicked, this, [this] { chooseBreed(); });
        QObject::connect(officeLookup, &QPushButton::clicked, this, [this] { chooseOffice(); });
        QObject::connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator())
            navigator()->excludeControl(ok);
        showOfficeName();
        return 0;
    }

private:
    // Blank text gives 0, which the checks accept and accept() stores as an empty office.
    int office() const { return m_office->text().trimmed().toInt(); }

    void showOfficeName()
    {
        std::optional<QString> name;
        // The lookup is a function object that may be unset, so it is tested before the call;
        // without an office or a name the label is cleared.
        if (office() != 0 && m_lookups.organisationName)
            name = m_lookups.organisationName(office());
        m_officeName->setText(name.value_or(QString()));
    }

    // A blank breed stands; an unknown one opens the breeds, whose choice replaces it.
    bool checkBreed()
    {
        const QString breed = m_breed->text().trimmed();
        // Only the first three characters are looked up: "ABCDE" passes if "ABC" exists. While a
        // lookup is open the check passes at once.
        if (m_checking || breed.isEmpty() || m_lookups.breedExists(breed.left(3)))
            return true;
        return chooseBreed();
    }

    // Returns false when nothing was chosen; the focus then goes back to the entry, whose text
    // stays as typed.
    bool chooseBreed()
    {
        // Opening the lookup takes the focus from the entry, which makes it report
        // editingFinished; without this flag the check would open a second lookup over the first.
        m_checking = true;
        const std::optional<QString> chosen = m_lookups.chooseBreed(m_breed->text().trimmed(), call(), window());
        m_checking = false;
        if (chosen)
            m_breed->setText(*chosen);
        else
            m_breed->setFocus(Qt::OtherFocusReason);
        return chosen.has_value();
    }

    // Office 0 passes without a lookup and clears the name; an unknown number opens the offices,
    // as an unknown breed opens the breeds.
    bool checkOffice()
    {
        if (m_checking || office() == 0 || m_lookups.organisationName(office())) {
            showOfficeName();
            return true;
        }
        return chooseOffice();
    }

    bool chooseOffice()
    {
        m_checking = true;
        const std::optional<int> chosen = m_lookups.chooseOrganisation(office(), call(), window());
        m_checking = false;
        if (chosen)
            m_office->setText(u"%1"_s.arg(*chosen, 2, 10, QChar(u'0')));
        else
            m_office->setFocus(Qt::OtherFocusReason);
        // Runs after a cancelled choice too, so that the label fits whatever number now stands in
        // the entry.
        showOfficeName();
        return chosen.has_value();
    }

    void accept()
    {
        // Either check may open its lookup. If that is cancelled the window stays open and nothing
        // is stored; the office is not checked until the breed is in order.
        if (!checkBreed() || !checkOffice())
            return;
        ui::AppState &state = ui::AppState::instance();
        // Starts from the current period, so that its other settings survive; only the day, breed
        // and office are replaced.
        ui::Period period = state.period();
        bool ok = false;
        const qint32 day = m_day->day(&ok);
        // An empty or unreadable day leaves the earlier report date in place.
        if (ok && day)
            period.reportDate = day;
        period.breed = m_breed->text().trimmed();
        // Stored without the leading zero, 07 as "7"; the next opening pads it again.
        period.regionalOffice = office() == 0 ? QString() : QString::number(office());
        state.setPeriod(period);
        finish(ui::ResponseCode::Completed);
    }

    QWidget *m_page = nullptr;
    common::DateEntry *m_day = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    common::PeriodLookups m_lookups;
    // True while a lookup is open, so that the checks do not start another one.
    bool m_checking = false;
};

static PedigreeSelection chosenPedigree()
{
    // Read anew at each call, so the print and the file follow the latest choice.
    const ui::Period period = ui::AppState::instance().period();
    return {period.breed.trimmed(), period.regionalOffice.trimmed().toInt()};
}

// ---- PedigreFajl ----

class PedigreeList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    // The joins come before the columns, because the sire's columns and the dam's values refer to
    // joined tables by number.
    void declare(ui::ListDeclaration &d) override
    {
        using G = GRLA::F;
        d.title = u"PODACI O POREKLU"_s;
        d.table<GRLA>();
        joinPedigreeTables(d);
        d.prepare(u"SetPedigreFajl"_s, [] { return true; });
        // Both values are functions reading the period when they are asked for, not when the list
        // is declared, so they can follow what SetPedigreFajl stores.
        d.value(u"rasa"_s, [] { return ui::AppState::instance().period().breed.trimmed(); });
        d.value(u"Sh_Sluzbe"_s, [] { return ui::AppState::instance().period().regionalOffice.trimmed().toInt(); });
        d.filter = pedigreeCondition();
        d.order(u"&1) IDG"_s, GRLA::Key::Po_IDG);
        d.column(u"IDG"_s, G::IDG.index, u"@s13"_s);
        d.column(u"TETOVIR GRLA"_s, G::TETOVIR_GR.index, u"@s13"_s);
        d.column(u"HB"_s, G::HB.index, u"@s10"_s);
        d.column(u"RASA"_s, G::RASA.index, u"@s25"_s);
        d.column(u"DATUM"_s, G::DATUM.index, u"@d5"_s);
        d.column(u"OTAC IME"_s, BIKOVI::F::IME_BIKA.index, u"@s25"_s, Sire);
        d.column(u"OTAC HB"_s, G::OTAC.index, u"@s15"_s);
        d.column(u"OTAC ID"_s, BIKOVI::F::ID.index, u"@s20"_s, Sire);
        // Builds a computed column showing one member of Dam. `part` is captured by value because
        // the function outlives this call, while `d` is used only during the declaration. Each of
        // the three columns works out the dam again for its cell, from fields already joined, with
        // no further reading.
        const auto dam = [&d](const QString &header, const QString &picture, QString Dam::*part) {
            ui::ListColumn &c = d.computed(header, QString(), picture);
            c.value = [part](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                return damOf([&](int table, int field) { return list.view().value(row, table, field); }).*part;
            };
        };
        dam(u"MAJKA IME"_s, u"@s20"_s, &Dam::name);
        dam(u"MAJKA HB"_s, u"@s10"_s, &Dam::herdBook);
        dam(u"MAJKA ID"_s, u"@s13"_s, &Dam::id);
        // Has to come after the last column, since it reaches only those already declared.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (trimmed(list.view().value(row, Animal, G::STATUS.index)) == u"I"_s)
                c.text = c.selectedText = culledColour();
            return c;
        };
        // showCount() asks for this total by the same name.
        d.total(u"UKGRLA"_s, ui::ListTotal::Count);
        d.query(u"PedigreFajl"_s, {{u"STATUS"_s, u"UPPER(GRL:STATUS)"_s, u"@s1"_s},
                                   {u"OTAC"_s, u"UPPER(GRL:OTAC)"_s, u"@s15"_s},
                                   {u"IDM"_s, u"UPPER(GRL:IDM)"_s, u"@s13"_s},
                                   {u"IDM2"_s, u"UPPER(GRL:IDM2)"_s, u"@s13"_s},
                                   {u"IME BIKA"_s, u"UPPER(BIK:IME_BIKA)"_s, u"@s30"_s}});
        d.action(queryAction(u"print"_s, u"&ISPIS"_s, u"IspisPedigreFajla"_s));
        d.action(queryAction(u"export"_s, u"Eksport  >>> .txt"_s, u"PedigreFajl2txt"_s));
    }

    int startup() override
    {
        // The base class must start first, as the list and the bottom area are used below; a level
        // other than 0 is passed on and the label is not built.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        m_count = new QLabel;
        m_count->setObjectName(u"UKGRLA"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        // Called once directly, because totals worked out before the connection would not be
        // signalled again.
        showCount();
        return 0;
    }

private:
    // Builds a button that runs a procedure over the list's current query. The name is captured by
    // value, as the action is run long after this returns.
    static ui::ListAction queryAction(const QString &name, const QString &text, const QString &procedure)
    {
        return {.name = name, .text = text,
                .run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                    // Handed over before the call, because the procedure takes the query from this
                    // session as it starts. Taking it again afterwards clears what the procedure
                    // left, so it cannot reach a later, unrelated call.
                    common::handListQuery(*list.session(), query.text());
                    list.callProcedure(procedure);
                    (void)common::takeListQuery(*list.session());
                    list.list()->table()->setFocus();
                }};
    }

    void showCount()
    {
        m_count->setText(u"Ukupno grla: "_s + QString::number(list()->total(u"UKGRLA"_s).toLongLong()));
    }

    QLabel *m_count = nullptr;
};

// ---- IspisPedigreFajla ----

// The query handed over takes the place of the breed and office condition.
static ui::ResponseCode printPedigree(const ui::ProcedureCall &call)
{
    PedigreeSelection selection = chosenPedigree();
    selection.query = common::takeListQuery(*call.session);
    // If the handed query is empty, readPedigree still falls back to the breed and office
    // condition.
    selection.queryReplaces = true;
    // All lines are gathered first because PedigreePrint wants the whole list. The callback always
    // answers true, so this reading cannot be stopped halfway.
    QList<PedigreeLine> lines;
    if (const data::Result r = readPedigree(*call.session, selection,
                                            [&](const PedigreeLine &l, qint64, qint64) {
                                                lines.append(l);
                                                return true;
                                            });
        !r) {
        ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // Owns the rows and the controller the report runs on, so it has to live until runReport
    // returns.
    PedigreePrint print(lines);
    report::ReportRequest request;
    return reportui::runReport(*print.controller, request, call.caller);
}

// ---- PedigreFajl2txt ----

static ui::ResponseCode writePedigree(const ui::ProcedureCall &call)
{
    // queryReplaces stays false here, so the file holds only animals that meet the chosen breed
    // and office as well as the query. The file's name is built from the same two values.
    PedigreeSelection selection = chosenPedigree();
    selection.query = common::takeListQuery(*call.session);
    // The query stays for whoever handed it (the list takes it back).
    common::handListQuery(*call.session, selection.query);
    const QString path = pedigreeFilePath(selection.breed, selection.office);
    const QString done = u"Kreirana je datoteka: "_s + QDir::toNativeSeparators(path);
    // The text after a stop depends on T::wholeFileOnly: without it the lines written so far
    // remain, so the file is named as created; with it no new file is reported.
    const ui::ProcessDeclaration process{.procedure = u"PedigreFajl2txt"_s,
                                         .title = u"Processing Records"_s,
                                         .doneText = done,
                                         .cancelledText = T::wholeFileOnly ? u"Datoteka nije kreirana."_s : done,
                                         .failedText = u"Datoteka %1 nije kreirana:"_s.arg(QDir::toNativeSeparators(path))};
    return ui::runProcess(
        process,
        [&](ui::ProcessRun &run) -> data::Result {
            data::Session &s = *call.session;
            const data::Result w = writePedigreeFile(
                path, selection,
                [&s](const PedigreeSelection &chosen, const PedigreeEach &each) { return readPedigree(s, chosen, each); },
                [&](qint64 d, qint64 total) {
                    // The total becomes known only once the reading has begun, so the range is set
                    // with each line. A false from keepGoing() travels back through the writer to
                    // stop the reading.
                    run.setRange(total);
                    run.setProgress(d);
                    return run.keepGoing();
                },
                nullptr, T::wholeFileOnly);
            if (!w)
                return w;
            // A stopped reading comes back as a success, so the run itself is asked whether it was
            // cancelled; otherwise a stop would be reported as a finished file.
            return run.isCancelled() ? run.stopped() : data::Result();
        },
        call.caller);
}

}; // PedigreeFileWindows

// SetPedigreFajl, PedigreFajl, IspisPedigreFajla, PedigreFajl2txt.
template<class T>
void registerPedigreeFileWindows(ui::ProcedureRegistry &registry)
{
    using W = PedigreeFileWindows<T>;
    using ui::ProcedureKind;
    using ui::SessionUse;
    // The choice, the print and the file use their caller's session while the list opens its own.
    // The handed-over query depends on this: it lies in the list's session, and a procedure with a
    // session of its own would not find it.
    registry.add(u"SetPedigreFajl"_s, ProcedureKind::Form, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new typename W::PedigreeChoice(call))->execute(); });
    registry.add(u"PedigreFajl"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<typename W::PedigreeList>);
    registry.add(u"IspisPedigreFajla"_s, ProcedureKind::Report, SessionUse::CallersSession, &W::printPedigree);
    registry.add({u"PedigreFajl2txt"_s, ProcedureKind::Process, SessionUse::CallersSession, &W::writePedigree});
}

} // namespace common::extracts
