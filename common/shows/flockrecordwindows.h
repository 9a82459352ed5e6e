/*
 * Builds the list windows, forms, dialogs and prints of flock commission records as templates over
 * a program's types, and registers them under the names the buttons call. The session's record
 * buffers are the shared state: the heads' list leaves its current head there, and the items'
 * list, the item form, the holding dialog and the prints take the record to work on from it, which
 * is why they run in the caller's session. The take-over limit travels another way, through the
 * period of the application state. Changes to many items are left to FlockRecords, and the windows
 * then announce the changed table to the session.
 */
#pragma once
// A flock program's commission records over its record types (flockrecords.h):
// the heads of a show year (`KZapisniciOvceNS`), a head's form with the
// take-over, the rebuild and the numbering (`UpdateKZAPO_N_NS`,
// `SetPreuzimanjeKZ`), a record's items (`ZapisnikO_NS`) with the hidden
// tools, an item's form (`UpdateKZAPO_NS`), the record's print in Cyrillic in
// two layouts (`IspisZapisnikaO_NS`, `IspisZapisnikaOA_NS`) and the year's
// heads (`SpisakSmotriO`).
//
// `T` names the program's types and values:
//   using Heads, Items, Animal, Owners, Places, Offices, Breeds;   // KZAPO_N_NS, KZAPO_NS, Ovce, VLASNICI, MESTA, Sluzbe, Rase
//   static FlockRecordProfile recordProfile();
//   static const FlockShowWords &words();
// A program includes this in one source file of its own and calls
// `registerFlockRecordProcedures<T>`; it links common_owners and common_frame.

#include "flockrecords.h"
#include "flockregistrywindows.h"
#include "flockshowwords.h"
#include "ownershowlists.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/periodlookups.h"
#include "common/owners/queryaction.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QSet>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

namespace common::shows::flock {

// Text parts are trimmed, so that blanks around the values in the buffer do not become part of the
// key.
template<class Head>
RecordKey keyOf(const Head &head)
{
    return {head.GODINA, head.OZNAKA, head.SH_VLASNIKA.trimmed(), head.RASA.trimmed()};
}

// A shortcut of the window that shows a hidden button (`shown` set, buttons brought up to date).
inline void revealOn(ui::WindowController &window, QKeySequence key, const std::function<void()> &reveal)
{
    // The shortcut belongs to the window's widget and goes with it, so the widget must exist
    // already. Both lists therefore call this in startup(), after the base class has started.
    auto *shortcut = new QShortcut(key, window.widget());
    // Works wherever the focus is in the window, not only in the table.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, reveal);
}

// A list whose Insert, Change, View and Delete buttons are hidden still
// edits through the list's keys (Insert, Delete) and its pop-up menu,
// as through the frame's toolbar: the menu's entries, declared here, call the
// list's form as the buttons would.
inline void declareEditingInMenu(ui::ListDeclaration &d)
{
    using namespace Qt::StringLiterals;
    // Only Insert does without a current row, so it can be used on an empty list.
    const struct { const char *name, *text; ui::RequestCode request; bool needsRow; } entries[] = {
        {"menuInsert", "&Insert", ui::RequestCode::Insert, false},
        {"menuChange", "&Change", ui::RequestCode::Change, true},
        {"menuView", "&View", ui::RequestCode::View, true},
        {"menuDelete", "&Delete", ui::RequestCode::Delete, true},
    };
    // Runs from -40 to -37 over the four entries, which keeps them in the order of the table
    // above.
    int order = -40;
    for (const auto &e : entries) {
        ui::ListAction a;
        a.name = QString::fromLatin1(e.name);
        a.text = QString::fromLatin1(e.text);
        a.needsRows = e.needsRow;
        a.rereadAfter = false;
        a.menuOrder = order++;
        // The request is copied into the lambda, because the entries are local and gone by the
        // time the action runs.
        a.run = [request = e.request](ui::ListWindow &w, const data::FilterExpression &) {
            if (request == ui::RequestCode::Delete)
                w.deleteCurrent();
            else
                w.callUpdate(request);
        };
        d.action(a);
    }
}

// Hides the editing buttons (and the menu entries' own buttons) and gives the
// list's keys their work.
inline void hideEditingButtons(ui::ListWindow &w)
{
    using namespace Qt::StringLiterals;
    // A name for which the list has no button gives null and is passed over, so one set of names
    // serves lists with different buttons.
    for (const QString &b : {u"select"_s, u"view"_s, u"insert"_s, u"change"_s, u"delete"_s, u"menuInsert"_s,
                             u"menuChange"_s, u"menuView"_s, u"menuDelete"_s})
        if (QPushButton *button = w.button(b))
            button->hide();
    const struct { int key; ui::RequestCode request; } keys[] = {
        {Qt::Key_Insert, ui::RequestCode::Insert},
        {Qt::Key_Delete, ui::RequestCode::Delete},
    };
    for (const auto &k : keys) {
        auto *shortcut = new QShortcut(QKeySequence(k.key), w.list()->table());
        // Bound to the table alone: Delete or Insert pressed in another field of the window, such
        // as the year box, keeps its usual meaning there and touches no record.
        shortcut->setContext(Qt::WidgetShortcut);
        // Insert needs no row, while Delete is ignored when the list has no current one.
        QObject::connect(shortcut, &QShortcut::activated, &w, [&w, request = k.request] {
            if (request == ui::RequestCode::Insert)
                w.callUpdate(request);
            else if (w.list()->current() != nullptr)
                w.deleteCurrent();
        });
    }
}

// The words of a category on the record's day: the young older than a year are "DVISKA".
inline QString categoryText(const FlockShowWords &words, int category, qint32 born, qint32 day)
{
    using namespace Qt::StringLiterals;
    switch (category) {
    case 1: return words.grownFemale;
    // With a birth day of 1000, day 1365 is a difference of 365 and still gives ŠILJEŽE; day 1366
    // gives DVISKA. The record's print compares its counters with these two words, so a change of
    // spelling here has to be made there as well.
    case 2: return day - born > 365 ? u"DVISKA"_s : u"ŠILJEŽE"_s;
    case 3: return words.grownMale;
    case 4: return u"PODMLADAK"_s;
    // A category outside 1 to 4 has no words, and the column stays blank.
    default: return QString();
    }
}

// SetPreuzimanjeKZ: the birth-day limit of a show's take-over, from the show
// date; however the dialog is closed, the limit typed stands.
template<class T>
class TakeOverLimit : public ui::WindowController
{
public:
    explicit TakeOverLimit(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        using namespace Qt::StringLiterals;
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        // The head's date is put into the shared period before the dialog is built, so closing it
        // untouched leaves the show date as the limit and not the end of some earlier period.
        period.to = session()->record<typename T::Heads>().DATUM;
        state.setPeriod(period);
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI PERIOD"_s);
        // When the day number gives no valid date, the editor opens at today's date.
        auto *edit = new QDateEdit(core::dateOf(period.to).isValid() ? core::dateOf(period.to) : QDate::currentDate(), page);
        edit->setObjectName(u"limit"_s);
        edit->setDisplayFormat(u"dd/MM/yy"_s);
        edit->setCalendarPopup(true);
        // Every change goes straight into the application state, so neither OK nor closing the
        // window has anything left to store. The period is read anew each time and only its end is
        // replaced, which keeps its other parts as they are.
        connect(edit, &QDateEdit::dateChanged, this, [](const QDate &d) {
            ui::Period p = ui::AppState::instance().period();
            p.to = core::dayNumber(d);
            ui::AppState::instance().setPeriod(p);
        });
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(u"Preuzmi grla starija od"_s));
        row->addWidget(edit);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(row);
        layout->addWidget(ok, 0, Qt::AlignRight);
        setWidget(page);
        // OK only ends the dialog; the limit is already in place by then.
        finishOn(ok, ui::ResponseCode::Completed);
        return 0;
    }
};

// A head's form with two controls that belong to no column: the take-over tick, offered for a new
// head, and the numbering tick with its first number, offered for a change. save() acts on them
// only after the base class has stored the head, so nothing is taken over or numbered for a head
// that was not saved.
template<class T>
class HeadForm : public ui::FormOf<typename T::Heads>
{
public:
    using ui::FormOf<typename T::Heads>::FormOf;

protected:
    using KZAPO_N_NS = typename T::Heads;
    using KZAPO_NS = typename T::Items;
    using VLASNICI = typename T::Owners;
    using Rase = typename T::Breeds;
    using F = typename KZAPO_N_NS::F;

    // Members of the base class are reached through this->, because the base depends on T and a
    // plain name would not be looked up in it.
    void declare() override
    {
        using namespace Qt::StringLiterals;
        this->setTable(u"Form KZAPO_N_NS"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"GODINA:"_s, F::GODINA, u"@n04"_s);
        this->entry(u"OZNAKA:"_s, F::OZNAKA, u"@n1"_s);
        // The typed code is looked up among the owners by the key PO_SHVLASNIKA, with
        // IzborVlasnika1 as the list to choose from, and the owner's name is shown beside it.
        this->entry(u"VLASNIK:"_s, F::SH_VLASNIKA, u"@s4"_s)
            .lookup(ui::codeLookup<VLASNICI>(VLASNICI::Field::SH_VLASNIKA, VLASNICI::Key::PO_SHVLASNIKA, u"IzborVlasnika1"_s))
            .show(ui::fieldOf<VLASNICI>(VLASNICI::F::IME), u"@s25"_s);
        this->entry(u"RASA:"_s, F::RASA, u"@s25"_s)
            .lookup(ui::codeLookup<Rase>(Rase::Field::RASA, Rase::Key::PO_RASI, u"BrowseRase"_s));
        this->date(u"DATUM:"_s, F::DATUM, u"@d5"_s);
        this->entry(u"CLAN 1:"_s, F::CLAN1, u"@s30"_s);
        this->entry(u"CLAN 2:"_s, F::CLAN2, u"@s30"_s);
        this->entry(u"CLAN 3:"_s, F::CLAN3, u"@s30"_s);
        // Only programs whose words ask for it show the shearing date. save() hands the column to
        // the numbering in either case.
        if (T::words().headShearingDay)
            this->date(u"DATUM STRIZE:"_s, F::DATUMSTRIZE, u"@d5b"_s);
        // The field is kept because onRefresh() shows or hides it by the request, as it does with
        // the two controls added below.
        m_finished = &this->checkBox(F::GOTOV, u"GOTOV"_s);
        m_take = new QCheckBox(u"PREUZMI GRLA ZA ZAPISNIK"_s);
        m_take->setObjectName(u"PREUZMIGRLA"_s);
        m_takeField = &this->addControl(m_take);
        // The tick and the first number sit in one widget, so a single form field shows or hides
        // both.
        auto *numbering = new QWidget;
        auto *row = new QHBoxLayout(numbering);
        row->setContentsMargins(0, 0, 0, 0);
        m_number = new QCheckBox(u"Kreiraj red. br. smotri"_s);
        m_number->setObjectName(u"KREIRAJRB"_s);
        m_first = new QLineEdit;
        m_first->setObjectName(u"PRVIRB"_s);
        // Seven characters keep the number at 9999999 at most, well inside an int when save()
        // converts the text.
        m_first->setMaxLength(7);
        m_first->setToolTip(u"Unesite prvi redni broj"_s);
        m_first->setText(u"0"_s);
        row->addWidget(m_number);
        row->addWidget(m_first);
        row->addStretch();
        m_numberField = &this->addControl(numbering);
    }

    // The list primes a new head with its show year; the form starts from a clear buffer.
    int startup() override
    {
        // Has to be read before the base class starts, since the year the list put into the buffer
        // does not outlast the clearing; primeRecord() writes it back.
        m_primedYear = this->record().GODINA;
        return ui::FormOf<KZAPO_N_NS>::startup();
    }

    // A new head starts as the main show, mark 0. Marks 1 to 3 stand for supplements, and the user
    // types one over the 0 when needed.
    void primeRecord() override
    {
        this->record().GODINA = m_primedYear;
        this->record().OZNAKA = 0;
    }

    void onRefresh() override
    {
        using namespace Qt::StringLiterals;
        const ui::RequestCode r = this->formRequest();
        // The field may have no widget yet, so the tooltip is set only when there is one.
        if (QWidget *mark = this->field(F::OZNAKA)->widget())
            mark->setToolTip(u"0 - SMOTRA\n1,2,3 - DOPUNE SMOTRE"_s);
        // The take-over belongs to a new head and the finished mark to one that already exists.
        // Numbering needs a change of an unfinished head of the working year; for an older year or
        // a finished record the tick is not offered.
        m_takeField->setVisible(r == ui::RequestCode::Insert);
        m_finished->setVisible(r != ui::RequestCode::Insert);
        m_numberField->setVisible(r == ui::RequestCode::Change && this->record().GOTOV == 0
                                  && this->record().GODINA == workingYear());
    }

    bool save() override
    {
        using namespace Qt::StringLiterals;
        // The request decides which of the two extra jobs may run: the take-over on Insert, the
        // numbering on Change, neither on any other.
        const ui::RequestCode r = this->formRequest();
        if (!ui::FormOf<KZAPO_N_NS>::save())
            return false;
        // A copy, so that the steps below work with the values as saved, whatever the dialog or
        // the record work leaves in the session's buffer.
        const KZAPO_N_NS head = this->record();
        data::Session &session = *this->session();
        FlockRecords records(session, T::recordProfile(), core::Clock::current());
        // The head is stored by now, so the save counts as done even when the tables for the
        // further work cannot be opened; false would tell the form that the head was not saved.
        if (!records.open())
            return true;
        if (r == ui::RequestCode::Insert && m_take->isChecked()) {
            // A lone exclamation mark in CLAN 1 acts as a switch: the items are rebuilt from the
            // shows, and both the limit dialog and the take-over are skipped. The mark is stored
            // in the head all the same, because the save came first.
            if (head.CLAN1.trimmed() == u"!"_s) {
                (void)records.rebuildFromShows(keyOf(head), head.DATUM);
            } else {
                // Only the main record, mark 0, asks for the birth-day limit; a supplement gets a
                // notice instead. The dialog's response is dropped on purpose, since it leaves the
                // limit in the application's period however it is closed, and the take-over reads
                // it there next.
                if (head.OZNAKA != 0)
                    ui::MessageBox::show(u"Dopuna smotre, biće preuzeta samo grla koja još nisu bila na smotri!"_s, QString(),
                                         ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, this->window());
                else
                    (void)this->callProcedure(u"SetPreuzimanjeKZ"_s);
                const RecordRun run = records.takeOver(keyOf(head), head.DATUM, ui::AppState::instance().period().to);
                if (!run.ok())
                    ui::MessageBox::show(run.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, this->window());
            }
            // Announced after the rebuild and after the take-over alike, whatever came of them.
            session.changed({&KZAPO_NS::def(), data::Change::Inserted, {}});
        }
        // The year is tested again here, because the user can change GODINA in the form after the
        // tick was shown. GOTOV is not tested, so a head marked finished in this same save is
        // still numbered.
        if (r == ui::RequestCode::Change && m_number->isChecked() && head.GODINA == workingYear()) {
            // Text that is no number converts to 0, as does an empty field; "15" passes 15 as the
            // first number.
            const RecordRun run = records.number(keyOf(head), head.DATUM, head.DATUMSTRIZE, m_first->text().toInt());
            // Tested by the message and not by ok(), so a run that succeeded but has something to
            // say is heard too.
            if (!run.message.isEmpty())
                ui::MessageBox::show(run.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, this->window());
            // The items numbered whose animal the register lacks: their show
            // results went nowhere, which the user must know.
            if (run.ok() && !run.missing.isEmpty())
                ui::MessageBox::show(u"Numerisana su grla kojih nema u matičnoj evidenciji:\n"_s + run.missing.join(u", "_s), QString(),
                                     ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, this->window());
            // Items and heads are both announced, so whatever shows either table learns of the
            // numbering.
            session.changed({&KZAPO_NS::def(), data::Change::Changed, {}});
            session.changed({&KZAPO_N_NS::def(), data::Change::Changed, {}});
        }
        return true;
    }

private:
    // Null until declare() has run. The three fields exist to be shown and hidden in onRefresh().
    ui::FormField *m_finished = nullptr;
    ui::FormField *m_takeField = nullptr;
    ui::FormField *m_numberField = nullptr;
    // The bare controls behind those fields; save() reads them directly, since the record has no
    // columns for them.
    QCheckBox *m_take = nullptr;
    QCheckBox *m_number = nullptr;
    QLineEdit *m_first = nullptr;
    // Carries the list's year from startup() over the clearing of the buffer to primeRecord().
    qint16 m_primedYear = 0;
};

// Lists the heads of one show year. The year is kept in m_year and read through a function each
// time the filter needs it, so choosing another year takes only the new value and a refresh. The
// list's own buttons are hidden; editing goes through keys and menu entries, and the filling of
// holdings appears after Ctrl+H for one use.
template<class T>
class RecordHeads : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    using KZAPO_N_NS = typename T::Heads;
    using VLASNICI = typename T::Owners;
    using MESTA = typename T::Places;
    using Sluzbe = typename T::Offices;

    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using J = data::View::Join;
        using F = typename KZAPO_N_NS::F;
        const FlockShowWords &words = T::words();
        // Set before anything else, since both the filter's value below and the year box made in
        // startup() start from it.
        m_year = openingShowYear();
        d.title = words.headsTitle;
        // The joins form a chain: the owner hangs on the head, the place on the owner, the office
        // on the place. All are left outer, so a head whose owner or place is not found still
        // appears, with those columns empty.
        const auto heads = d.table<KZAPO_N_NS>();
        const auto owner = d.join<VLASNICI>(heads, J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
        d.form = u"UpdateKZAPO_N_NS"_s;
        d.order(u"&1) Sifra"_s, KZAPO_N_NS::Key::PO_GODINI);
        d.column(u"O"_s, F::OZNAKA.index, u"@n1"_s).alignment = Qt::AlignCenter;
        d.column(u"SIFRA"_s, F::SH_VLASNIKA.index, u"@s4"_s);
        d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(u"RASA"_s, F::RASA.index, u"@s25"_s);
        d.column(u"DATUM"_s, F::DATUM.index, u"@D5"_s).alignment = Qt::AlignCenter;
        d.column(words.grownFemales, F::UKOVACA.index, u"@N7"_s);
        d.column(u"SILJEZAD"_s, F::UKSILJ.index, u"@N7"_s);
        d.column(words.grownMales, F::UKOVAN.index, u"@N7"_s);
        d.column(u"PODMLADAK"_s, F::UKPODMLAD.index, u"@N7"_s);
        d.column(u"UKUPNO"_s, F::UKUPNO.index, u"@N7"_s);
        // Comes after the last column, because it reaches only those declared so far. Heads are
        // changed through their form and not in the cells.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // A finished head, GOTOV other than 0, is written in red, and its selection bar is red as
        // well, so the mark stays visible on the current row.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::GOTOV.index).toInt() != 0)
                c.text = c.selectedBackground = QColor(0xFF, 0x00, 0x00);
            return c;
        };
        // Handed over as a function and not as a number, so each refresh filters by the year
        // chosen last.
        d.value(u"god_smotre"_s, [this] { return m_year; });
        d.filter = u"KNONS:GODINA = god_smotre"_s;
        // The two office and place conditions name columns of the joined tables, so a query built
        // here depends on the chain of joins above. The year's print makes the same joins, because
        // it receives this query.
        d.query(u"KZapisniciOvceNS"_s, {{u"SIFRA ROO"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s},
                                        {u"SIFRA MESTA"_s, u"UPPER(MES:Sh_Mesta)"_s, u"@s5"_s},
                                        {u"SIFRA VLASNIKA"_s, u"UPPER(KNONS:SH_VLASNIKA)"_s, u"@s4"_s},
                                        {u"RASA"_s, u"UPPER(KNONS:RASA)"_s, u"@s25"_s},
                                        {u"GOTOV"_s, u"UPPER(KNONS:GOTOV)"_s, u"@n3"_s},
                                        {u"OZNAKA"_s, u"UPPER(KNONS:OZNAKA)"_s, u"@n1"_s}});
        // Counts the rows shown, that is heads: an owner with a main record and one supplement
        // adds 2.
        d.total(u"UKGAZD"_s, ui::ListTotal::Count).caption = u"GAZDINSTAVA:"_s;
        // This sum and those after it add up the counts stored in the heads. The items' list
        // writes them there when it closes, so they are as fresh as its last closing.
        d.total(u"UKOVCE"_s, ui::ListTotal::Sum, u"KNONS:UKOVACA"_s).caption = words.grownFemales + u":"_s;
        d.total(u"UKSILJ"_s, ui::ListTotal::Sum, u"KNONS:UKSILJ"_s).caption = u"ŠILJEŽAD:"_s;
        d.total(u"UKOVAN"_s, ui::ListTotal::Sum, u"KNONS:UKOVAN"_s).caption = words.grownMales + u":"_s;
        d.total(u"UKPODMLAD"_s, ui::ListTotal::Sum, u"KNONS:UKPODMLAD"_s).caption = u"PODMLADAK:"_s;
        d.total(u"UKUKUPNO"_s, ui::ListTotal::Sum, u"KNONS:UKUPNO"_s).caption = u"UKUPNO:"_s;
        d.showTotals(u"@n7"_s, QString(), false);
        d.action({.name = u"items"_s, .text = u"STAVKE ZAPISNIKA"_s, .procedure = u"ZapisnikO_NS"_s, .withCurrentRow = true});
        // Starts the year's print with the query now set in the list, so the print narrows the
        // year's heads by the same conditions.
        ui::ListAction print = common::startWithListQuery(u"&ISPIS"_s, u"SpisakSmotriO"_s);
        print.name = u"print"_s;
        d.action(print);
        d.action({.name = u"record"_s,
                  .text = u"&KOMISIJSKI ZAPISNIK"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      // The tick box is made in startup(), after this declaration, so the pointer
                      // is read at the click and tested for null. Ticked, it picks the layout for
                      // autochthonous breeds.
                      w.callProcedure(m_autochthonous && m_autochthonous->isChecked() ? u"IspisZapisnikaOA_NS"_s
                                                                                      : u"IspisZapisnikaO_NS"_s);
                  },
                  .withCurrentRow = true});
        // Left out of the pop-up menu, and its button shows only while m_holdingsShown is set, so
        // the action is out of sight until Ctrl+H.
        d.action({.name = u"holdings"_s,
                  .text = u"UPIS HIDOVA"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { fillHoldings(w); },
                  .inMenu = false,
                  .withCurrentRow = true,
                  .visible = [this] { return m_holdingsShown; }});
        // Gives the pop-up menu the four editing entries whose buttons startup() hides.
        declareEditingInMenu(d);
    }

    // The base class primes first, so the year written after it stands. The head's form picks this
    // year up when it starts.
    void primeRecord() override
    {
        ListWindow::primeRecord();
        session()->record<KZAPO_N_NS>().GODINA = qint16(m_year);
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        // A result other than 0 means the window did not start, so nothing may be added to it. The
        // list and the top area are used only past this point.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        // The new year has to be stored before the refresh, because the filter asks for m_year
        // while the list is being read.
        auto *year = showYearBox(m_year, *this, [this](int value) {
            m_year = value;
            list()->refresh();
        });
        auto *label = new QLabel(u"Godina smotre:"_s);
        label->setBuddy(year);
        m_autochthonous = new QCheckBox(u"ZAPISNIK ZA AUTOHTONE RASE"_s);
        m_autochthonous->setObjectName(u"AUTOH"_s);
        row->addWidget(label);
        row->addWidget(year);
        row->addStretch(1);
        row->addWidget(m_autochthonous);
        topArea()->addLayout(row);
        // Insert, change, view and delete go through the toolbar, the keys and the pop-up menu.
        hideEditingButtons(*this);
        // The flag alone shows nothing; updateButtons() asks each action's visible function again
        // and brings the button up.
        revealOn(*this, QKeySequence(Qt::CTRL | Qt::Key_H), [this] {
            m_holdingsShown = true;
            updateButtons();
        });
        return 0;
    }

private:
    void fillHoldings(ui::ListWindow &w)
    {
        using namespace Qt::StringLiterals;
        const FlockShowWords &words = T::words();
        // The answer is the position of the button pressed, counted from 1. The first two fill the
        // holdings at once and differ in the flag passed on, the third opens the dialog for a
        // typed holding, and anything else writes nothing.
        const int answer = ui::MessageBox::show(u"Upis HID brojeva?"_s, u"UPIS HIDOVA"_s, words.holdingsIcon,
                                                words.holdingsButtons, words.holdingsDefault, false, w.window());
        if (answer == 1 || answer == 2) {
            FlockRecords records(*session(), T::recordProfile(), core::Clock::current());
            const StepResult r = records.fillHoldings(keyOf(session()->record<KZAPO_N_NS>()), answer == 2, QString());
            // An error shows the code, a sign of the answer that led to it, and the engine's text:
            // code 5 after the first button reads "5#N " and then the words, after the second "5#S
            // ".
            if (r.ok())
                ui::MessageBox::show(u"Uspesno su dopisani HID brojevi"_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                     false, w.window());
            else
                ui::MessageBox::show(QString::number(r.result.code()) + (answer == 1 ? u"#N "_s : u"#S "_s) + r.result.text(),
                                     QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
        } else if (answer == 3) {
            // Registered apart from the other procedures, by registerFlockChosenHolding. A program
            // whose words offer a third button has to call that one too.
            w.callProcedure(u"UpisIzabranogHIDsmotra"_s);
        }
        // Hidden again after every answer, so each use needs its own Ctrl+H.
        m_holdingsShown = false;
        updateButtons();
    }

    // The show year the list is filtered by; the box in the top area changes it.
    int m_year = 0;
    bool m_holdingsShown = false;
    QCheckBox *m_autochthonous = nullptr;
};

// Lists the items of the one head found in the session's buffer. Besides viewing and printing it
// carries tools that change many items at once; each stays hidden until its key is pressed on an
// unfinished record. The category totals declared here have a second use: shutdown() writes them
// into the head.
template<class T>
class RecordItems : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    using KZAPO_N_NS = typename T::Heads;
    using KZAPO_NS = typename T::Items;
    using VLASNICI = typename T::Owners;

    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using F = typename KZAPO_NS::F;
        const FlockShowWords &words = T::words();
        // A copy taken at the opening. The filter and the category column keep it, so the list
        // stays with this record even if the heads' buffer changes while it is open.
        const KZAPO_N_NS head = session()->record<KZAPO_N_NS>();
        d.title = words.itemsTitle;
        d.table<KZAPO_NS>();
        d.form = u"UpdateKZAPO_NS"_s;
        // The locator finds a tattoo by any part of it, not only by its beginning.
        d.order(u"&1) TETOVIR"_s, KZAPO_NS::Key::PO_TET, ui::LocatorKind::Contains).locatorField = F::TETOVIR.index;
        d.column(u"RED.BR."_s, F::REDBR.index, u"@n13"_s);
        // Field -1 ties the column to no field of the table; its text comes from the function set
        // next.
        ui::ListColumn &category = d.column(u"KATEGORIJA"_s, -1, u"@s10"_s);
        // The record's day is copied and the words are held by reference, so T::words() has to
        // return an object that outlives the list. The age is judged on the day of the show, not
        // on today's date.
        category.value = [day = head.DATUM, &words](const ui::RecordListView &list, const data::ViewRow &row) {
            return QVariant(categoryText(words, list.view().value(row, 0, F::VRSTA.index).toInt(),
                                         list.view().value(row, 0, F::DATUMR.index).toInt(), day));
        };
        category.editable = false;
        d.column(u"TETOVIR"_s, F::TETOVIR.index, u"@s12"_s);
        d.column(u"ACS"_s, F::ID.index, u"@s20"_s);
        d.column(u"HB"_s, F::HB.index, u"@s13"_s);
        d.column(u"DATUM R"_s, F::DATUMR.index, u"@d6."_s);
        d.column(u"BROJ REGISTRA"_s, F::REGBR.index, u"@s20"_s);
        d.column(u"TETOVIR O"_s, F::TETOVIR_O.index, u"@s15"_s);
        d.column(u"TETOVIR M"_s, F::TETOVIR_M.index, u"@s15"_s);
        d.column(u"TIP"_s, F::OCENATIP.index, u"@n4.1b"_s).group = u"OCENE"_s;
        d.column(u"OBLIK"_s, F::OCENAOBLIK.index, u"@n4.1b"_s).group = u"OCENE"_s;
        d.column(u"KLASA"_s, F::KLASA.index, u"@s3"_s);
        d.column(words.itemsYield, F::VUNA_MLEKO.index, u"@n7.2b"_s);
        d.column(u"MASA"_s, F::MASA.index, u"@n7.2b"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.value(u"z_godina"_s, [head] { return head.GODINA; });
        d.value(u"z_oznaka"_s, [head] { return head.OZNAKA; });
        d.value(u"z_vlasnik"_s, [head] { return head.SH_VLASNIKA.trimmed(); });
        d.value(u"z_rasa"_s, [head] { return head.RASA.trimmed(); });
        // All four parts of the key are needed: the same owner can have a main record and
        // supplements, or records of several breeds, in one year.
        d.filter = u"KZONS:GODINA = z_godina AND KZONS:OZNAKA = z_oznaka AND KZONS:SH_VLASNIKA = z_vlasnik AND KZONS:RASA = z_rasa"_s;
        d.query(words.itemsQueryName, {{u"POL"_s, u"UPPER(KZONS:POL)"_s, u"@s1"_s},
                                       {u"DATUM RODJENJA"_s, u"KZONS:DATUMR"_s, u"@d6."_s},
                                       {u"TETOVIR_O"_s, u"UPPER(KZONS:TETOVIR_O)"_s, u"@s15"_s},
                                       {u"TETOVIR_M"_s, u"UPPER(KZONS:TETOVIR_M)"_s, u"@s15"_s},
                                       {u"KLASA"_s, u"UPPER(KZONS:KLASA)"_s, u"@s3"_s},
                                       {u"VUNA"_s, u"KZONS:VUNA_MLEKO"_s, u"@n7.2"_s},
                                       {u"VRSTA"_s, u"KZONS:VRSTA"_s, u"@n3"_s},
                                       {u"RASA"_s, u"UPPER(KZONS:RASA)"_s, u"@s25"_s},
                                       {u"HB"_s, u"UPPER(KZONS:HB)"_s, u"@s13"_s},
                                       {u"BROJ REGISTRA"_s, u"UPPER(KZONS:REGBR)"_s, u"@s20"_s},
                                       {u"MASA"_s, u"KZONS:MASA"_s, u"@n7.2"_s}});
        d.total(u"UKUPNOGRLA"_s, ui::ListTotal::Count).caption = u"UKUPNO:"_s;
        const QString captions[] = {words.grownFemales + u":"_s, u"ŠILJEŽAD:"_s, words.grownMales + u":"_s, u"PODMLADAK:"_s};
        // For c = 2 the caption is captions[1], "ŠILJEŽAD:", the condition KZONS:VRSTA = 2 and the
        // name VRSTA2. The names matter, because shutdown() asks for the totals by them. Category
        // 2 is counted whole here, also the animals the category column calls DVISKA.
        for (int c = 1; c <= 4; ++c) {
            ui::ListTotal &t = d.total(captions[c - 1], ui::ListTotal::Count, QString(), u"KZONS:VRSTA = %1"_s.arg(c));
            t.name = u"VRSTA%1"_s.arg(c);
        }
        d.showTotals(u"@n7"_s, QString(), false);
        d.action({.name = u"view"_s,
                  .text = u"&VIDI STAVKU"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) { w.callUpdate(ui::RequestCode::View); }});
        // The print gets the list's query, so items the query leaves out are not printed either.
        ui::ListAction print = common::startWithListQuery(u"ISPIS"_s, u"IspisZapisnikaO_NS"_s);
        print.name = u"print"_s;
        d.action(print);
        d.action({.name = u"deleteAll"_s,
                  .text = u"OBRIŠI SVE"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      // Hidden before the work starts, so each deletion needs the key again.
                      m_deleteShown = false;
                      updateButtons();
                      // The head in the buffer gives the four values of the condition. The
                      // statement goes by the record and not by the list, so items that a query
                      // keeps out of sight are deleted as well.
                      const KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
                      (void)data::exec(*session(),
                                       u"DELETE FROM {KZAPO_NS} WHERE GODINA = :y AND OZNAKA = :m AND RASA = :r AND SH_VLASNIKA = :o"_s,
                                       {{u"y"_s, h.GODINA}, {u"m"_s, h.OZNAKA}, {u"r"_s, h.RASA.trimmed()},
                                        {u"o"_s, h.SH_VLASNIKA.trimmed()}});
                      // The rows were removed by a statement and not through the list, so the
                      // session has to be told and the list read again.
                      session()->changed({&KZAPO_NS::def(), data::Change::Deleted, {}});
                      w.list()->refresh();
                  },
                  .inMenu = false,
                  .visible = [this] { return m_deleteShown; }});
        // The hidden tools: asked, run over the record, hidden again whatever the answer.
        const struct
        {
            QString name, text, question, title, buttons;
            bool inMenu;
        } tools[] = {{u"fill"_s, u"AUTOMATSKI POPUNI PODATKE SMOTRE"_s, u"Upis ocena, tezina, klasa i vune u prazna polja?"_s,
                      u"UNOS PODATAKA ZA SMOTRU"_s, u"Da (samo ko nema tezinu)|Da (sva grla)|Ne"_s, true},
                     {u"weights"_s, words.weightsTool, words.weightsQuestion, u"UNOS PODATAKA ZA SMOTRU"_s, u"Da|Ne"_s, true},
                     {u"registers"_s, u"... SINHRONIZUJ SA MAT.EV."_s, u"Upis brojeva registara iz maticne evidencije"_s,
                      u"UNOS PODATAKA ZA SMOTRU"_s, u"Da|Ne"_s, false},
                     {u"categories"_s, u"PROVERI KATEGORIJE"_s, u"Koriguj kategorije grla?"_s, u"PROVERA KATEGORIJA"_s,
                      u"Da|Ne"_s, false}};
        // The four tools differ only in their words and their place in the menu, so one loop makes
        // their actions. The name joins the parts: it is the key in m_shown and what runTool()
        // goes by.
        for (const auto &tool : tools) {
            // Copied for the lambdas, since the table of tools ends with this function.
            const QString name = tool.name;
            d.action({.name = name,
                      .text = tool.text,
                      .run = [this, name, question = tool.question, title = tool.title,
                              buttons = tool.buttons](ui::ListWindow &w, const data::FilterExpression &) {
                          // The default button is the last one, found by counting the separators:
                          // "Da|Ne" has one, which gives 2, and the three choices of the fill have
                          // two, which gives 3. Both are "Ne", so a hasty Enter changes nothing.
                          const int answer = ui::MessageBox::show(question, title, ui::MessageIcon::Exclamation, buttons,
                                                                  int(buttons.count(u'|')) + 1, false, w.window());
                          // Called for a refusal too; runTool() itself sorts out which answers do
                          // something.
                          runTool(name, answer);
                          m_shown.remove(name);
                          updateButtons();
                      },
                      .needsRows = name == u"fill"_s || name == u"weights"_s,
                      .inMenu = tool.inMenu,
                      .visible = [this, name] { return m_shown.contains(name); }});
        }
    }

    // A new item takes all four parts of the head's key; with one missing it would fall outside
    // this list's filter. The base class primes first, so that these values stand.
    void primeRecord() override
    {
        ListWindow::primeRecord();
        const KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
        KZAPO_NS &i = session()->record<KZAPO_NS>();
        i.GODINA = h.GODINA;
        i.OZNAKA = h.OZNAKA;
        i.SH_VLASNIKA = h.SH_VLASNIKA;
        i.RASA = h.RASA;
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        const KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
        auto *row = new QHBoxLayout;
        // The line above the list tells owner, year and breed. The year is padded to four digits,
        // and the owner's name comes from the owners' buffer of the shared session.
        for (const QString &text : {session()->record<VLASNICI>().IME.trimmed(), u"%1"_s.arg(h.GODINA, 4, 10, QLatin1Char('0')),
                                    h.RASA.trimmed()})
            row->addWidget(new QLabel(text));
        row->addStretch(1);
        topArea()->addLayout(row);
        // View stays, since a finished record may still be looked at. Unlike the heads' list, this
        // one adds no editing entries to the menu and no Insert or Delete key.
        for (const QString &b : {u"select"_s, u"insert"_s, u"change"_s, u"delete"_s})
            if (QPushButton *button = this->button(b))
                button->hide();
        // GOTOV is read when the key is pressed and not when the window opens, so the head's
        // present state decides. On a finished record the key does nothing.
        revealOn(*this, QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
            if (session()->record<KZAPO_N_NS>().GOTOV != 0)
                return;
            m_deleteShown = true;
            updateButtons();
        });
        // The keypad modifier makes the second combination Ctrl with the 0 of the numeric keypad;
        // the 0 of the main row does not match it.
        const std::pair<QKeySequence, QString> keys[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_S), u"fill"_s},
            {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0)), u"weights"_s},
            {QKeySequence(Qt::CTRL | Qt::Key_M), u"registers"_s},
            {QKeySequence(Qt::CTRL | Qt::Key_K), u"categories"_s}};
        for (const auto &[key, name] : keys)
            revealOn(*this, key, [this, name] {
                if (session()->record<KZAPO_N_NS>().GOTOV != 0)
                    return;
                m_shown.insert(name);
                updateButtons();
            });
        return 0;
    }

    // The counts of the items into the head, each time the window closes.
    void shutdown() override
    {
        using namespace Qt::StringLiterals;
        // With no list there are no totals to write, and the head is left alone.
        if (list()) {
            KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
            // Kept because a failed fetch may leave something else in the buffer; the copy then
            // puts the head back for the caller that shares it.
            const KZAPO_N_NS key = h;
            data::TableAccess &heads = session()->access<KZAPO_N_NS>();
            // Fetches the stored head by the key values now in the buffer. The counts must be set
            // after this, or the fetched row would overwrite them.
            if (heads.open() && heads.fetch(KZAPO_N_NS::Key::PO_GODINI)) {
                h.UKOVACA = list()->total(u"VRSTA1"_s).toInt();
                h.UKSILJ = list()->total(u"VRSTA2"_s).toInt();
                h.UKOVAN = list()->total(u"VRSTA3"_s).toInt();
                h.UKPODMLAD = list()->total(u"VRSTA4"_s).toInt();
                // Counts every item, whatever its category. With 2, 1, 1 and 0 items in the four
                // categories and one item outside them, the head gets 5.
                h.UKUPNO = list()->total(u"UKUPNOGRLA"_s).toInt();
                // Announced only when the update went through.
                if (heads.update())
                    session()->changed({&KZAPO_N_NS::def(), data::Change::Changed, {}});
            } else {
                h = key;
            }
        }
        // Last, because the totals above are read from the list while the window still has it.
        ListWindow::shutdown();
    }

private:
    void runTool(const QString &name, int answer)
    {
        using namespace Qt::StringLiterals;
        const KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
        FlockRecords records(*session(), T::recordProfile(), core::Clock::current());
        const RecordKey key = keyOf(h);
        // The fill is the one tool with two answers that act: the first covers only animals
        // without a weight, the second every animal. It has to be tested before the general rule
        // below, which treats any answer but 1 as a refusal and would drop its second choice.
        if (name == u"fill"_s && (answer == 1 || answer == 2))
            records.fillShowData(key, h.DATUM, answer == 1 ? WeightFill::WithoutWeight : WeightFill::Every);
        else if (answer != 1)
            return;
        else if (name == u"weights"_s)
            records.takeWeightAndWool(key);
        else if (name == u"registers"_s)
            records.takeRegisterNumbers(key);
        else if (name == u"categories"_s)
            records.checkCategories(key, h.DATUM);
        // Reached only after an answer that acts; refusals have already returned.
        session()->changed({&KZAPO_NS::def(), data::Change::Changed, {}});
    }

    bool m_deleteShown = false;
    // Names of the tools now showing their buttons: a key adds one, and the answer to its question
    // removes it.
    QSet<QString> m_shown;
};

// The form of one item. On a new item, accepting the animal's code fills the other fields from the
// register, provided the breed agrees with the head. Nothing but viewing is possible once the head
// is marked finished.
template<class T>
class ItemForm : public ui::FormOf<typename T::Items>
{
public:
    using ui::FormOf<typename T::Items>::FormOf;

protected:
    using KZAPO_N_NS = typename T::Heads;
    using KZAPO_NS = typename T::Items;
    using Ovce = typename T::Animal;
    using F = typename KZAPO_NS::F;

    void declare() override
    {
        using namespace Qt::StringLiterals;
        const FlockShowWords &words = T::words();
        this->setTable(u"Form KZAPO_NS"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"REDBR:"_s, F::REDBR, u"@n13"_s);
        ui::FieldLookup animal = ui::codeLookup<Ovce>(Ovce::Field::ACS, Ovce::Key::PO_ACS, u"IzaberiOvcuVID"_s);
        // The code is checked against the register by the key PO_ACS; once it is accepted,
        // animalAccepted() gets the chosen animal in the Ovce buffer.
        this->entry(u"ACS"_s, F::ID, u"@s20"_s).lookup(animal).onAccepted([this](ui::FormField &) { return animalAccepted(); });
        this->entry(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        this->entry(u"Tip:"_s, F::OCENATIP, u"@n4.1b"_s);
        this->entry(u"Oblik:"_s, F::OCENAOBLIK, u"@n4.1b"_s);
        this->entry(u"Težina (kg):"_s, F::MASA, u"@n7.2b"_s);
        this->entry(words.formYield, F::VUNA_MLEKO, u"@n7.2b"_s);
        this->optionGroup(F::KLASA,
                          {{u"E"_s, u"E"_s}, {u"I"_s, u"I"_s}, {u"IA"_s, u"IA"_s}, {u"II"_s, u"II"_s}, {u"III"_s, u"III"_s},
                           {u"---"_s, QString()}},
                          u"KLASA"_s);
        this->entry(u"HB"_s, F::HB, u"@s13"_s);
        this->date(u"DATUMR:"_s, F::DATUMR, u"@d6."_s);
        this->entry(u"REGBR:"_s, F::REGBR, u"@s20"_s);
        this->entry(u"TETOVIR O"_s, F::TETOVIR_O, u"@s15"_s);
        this->entry(u"TETOVIR M:"_s, F::TETOVIR_M, u"@s15"_s);
        this->entry(u"HB O:"_s, F::HB_O, u"@s15"_s);
        this->entry(u"HB M:"_s, F::HB_M, u"@s15"_s);
        this->entry(u"ID O:"_s, F::ID_O, u"@s20"_s);
        this->entry(u"ID M:"_s, F::ID_M, u"@s20"_s);
        this->date(u"DATUM PJ:"_s, F::DATUM_PJ, u"@d6.b"_s);
        this->entry(u"NAPOMENA:"_s, F::NAPOMENA, u"@s30"_s);
        this->entry(u"STARI ID:"_s, F::STARI_ID, u"@s20"_s);
        this->date(u"DATUM REMARKIRANJA"_s, F::DATUM_REMARK, u"@d6.b"_s);
        // The stored numbers are those categoryText() and the totals of the items' list go by, so
        // the four places have to keep the same meaning.
        this->optionGroup(F::VRSTA, {{words.grownFemale, 1}, {u"ŠILJEŽE"_s, 2}, {words.grownMale, 3}, {u"PODMLADAK"_s, 4}},
                          u"Kategorija"_s);
        this->optionGroup(F::POL, {{u"Ž"_s, u"Ž"_s}, {u"M"_s, u"M"_s}}, u"POL"_s);
        const std::pair<QString, data::FieldRef<KZAPO_NS>> measures[] = {
            {u"Visina grebena:"_s, F::VG1},       {u"Dužina trupa:"_s, F::DT1},      {u"Širina grudi:"_s, F::SG1},
            {u"Dubina grudi:"_s, F::DG1},         {u"Obim grudi:"_s, F::OBIMGRUDI1}, {u"Obim pred. cev.:"_s, F::OBIM1},
            {u"Obim testisa:"_s, F::OBIMTESTISA1}, {u"Širina karlice:"_s, F::SIRINAKARLICE1}};
        // The eight measures differ only in prompt and column and share one picture.
        for (const auto &[prompt, f] : measures)
            this->entry(prompt, f, u"@n3b"_s);
        this->checkBox(F::ROGOVI1, u"Rogovi:"_s);
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        const ui::RequestCode r = this->formRequest();
        // Tested here as well as at the list's keys, because the form can be called in other ways.
        // Viewing a finished record stays possible.
        if (r != ui::RequestCode::View && this->session()->template record<KZAPO_N_NS>().GOTOV != 0) {
            QApplication::beep();
            ui::MessageBox::show(u"Zapisnik je gotov, nemate pravo da ga menjate!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, this->window());
            // A result other than 0 stops the form before the base class starts it.
            return 1;
        }
        return ui::FormOf<KZAPO_NS>::startup();
    }

    // A new item belongs to the record in the heads' buffer.
    void primeRecord() override
    {
        // The heads' buffer is the caller's, so it holds the record whose list opened this form.
        const KZAPO_N_NS &h = this->template record<KZAPO_N_NS>();
        KZAPO_NS &i = this->record();
        i.GODINA = h.GODINA;
        i.OZNAKA = h.OZNAKA;
        i.SH_VLASNIKA = h.SH_VLASNIKA;
        i.RASA = h.RASA;
    }

private:
    // A new item of the chosen animal: refused for another breed than the record's, else filled from the register.
    bool animalAccepted()
    {
        using namespace Qt::StringLiterals;
        // The fill runs only when the code is accepted by itself on a new item. When the form
        // accepts all its fields together, a second fill would overwrite what the user has typed
        // since.
        if (this->formRequest() != ui::RequestCode::Insert || this->isAcceptingAll())
            return true;
        KZAPO_NS &item = this->record();
        const KZAPO_N_NS &head = this->template record<KZAPO_N_NS>();
        const Ovce &chosen = this->template record<Ovce>();
        // The breed is judged only when the Ovce buffer really holds the animal typed, compared
        // without regard to case; a row left there from an earlier lookup says nothing about this
        // item.
        if (chosen.ACS.trimmed().compare(item.ID.trimmed(), Qt::CaseInsensitive) == 0
            && chosen.RASA.trimmed() != head.RASA.trimmed()) {
            QApplication::beep();
            ui::MessageBox::show(u"Rasa grla nije ista kao na komisijskom zapisniku!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, this->window());
            // The focus moves on to the tattoo and the code stays as typed; only the fill is left
            // out.
            if (ui::FormField *tattoo = this->field(F::TETOVIR))
                tattoo->widget()->setFocus();
            return true;
        }
        FlockRecords records(*this->session(), T::recordProfile(), core::Clock::current());
        const RecordKey key = keyOf(head);
        // Pairs of column name and value for this animal, worked out for the record's key and day.
        const QList<std::pair<QString, QVariant>> fill = records.itemFill(key, head.DATUM, item.ID.trimmed());
        // Read before the fill, so that a class the user has already chosen is the one kept.
        const QString klass = item.KLASA.trimmed();
        data::TableAccess &items = this->access();
        for (const auto &[column, value] : fill) {
            const int f = KZAPO_NS::def().fieldIndex(column.toLatin1().constData());
            // Left out are names the table does not know, the mark, which belongs to the head, and
            // the class, which is settled after the loop.
            if (f < 0 || f == KZAPO_NS::Field::OZNAKA || f == KZAPO_NS::Field::KLASA)
                continue;
            // An empty address or place from the fill does not wipe out one the item already has.
            if ((f == KZAPO_NS::Field::HIDADRESA || f == KZAPO_NS::Field::HIDMESTO) && value.toString().isEmpty())
                continue;
            (void)items.setSqlValue(f, value);
        }
        // A chosen E stays E, and an empty class becomes I.
        item.KLASA = klass.isEmpty() ? u"I"_s : klass;
        // Whatever year the fill brought, the item keeps that of its record.
        item.GODINA = head.GODINA;
        // The values went into the buffer behind the controls, so the form has to show them anew.
        this->refresh();
        return true;
    }
};

// UpisIzabranogHIDsmotra, "IZABERI HID": the typed holding (any owner's row
// of that identifier) into every item of the record in the heads' buffer.
template<class T>
class ChosenHolding : public ui::WindowController
{
public:
    explicit ChosenHolding(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        using namespace Qt::StringLiterals;
        auto *page = new QWidget;
        page->setWindowTitle(u"IZABERI HID"_s);
        m_hid = new QLineEdit(page);
        m_hid->setObjectName(u"IZABRANIHID"_s);
        // Twelve characters, the same width the record's print gives the HID.
        m_hid->setMaxLength(12);
        auto *prompt = new QLabel(u"HID:"_s, page);
        prompt->setBuddy(m_hid);
        auto *field = new QHBoxLayout;
        field->addWidget(prompt);
        field->addWidget(m_hid);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(field);
        layout->addWidget(new QLabel(u"UNETI HID BIĆE UPISAN SVIM GRLIMA."_s, page));
        layout->addLayout(buttons);
        setWidget(page);
        // The writing comes first, while the field and the window are still there to read from and
        // to place messages over. The dialog then closes whatever the outcome, so another try
        // means opening it again.
        connect(ok, &QPushButton::clicked, this, [this] {
            write();
            finish(ui::ResponseCode::Completed);
        });
        // Cancel ends the dialog without reaching write().
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    void write()
    {
        using namespace Qt::StringLiterals;
        FlockRecords records(*session(), T::recordProfile(), core::Clock::current());
        bool found = false;
        // The result and the flag tell two things apart: the result says whether the work ran, and
        // found whether the typed holding exists. An unknown holding is therefore no error, and
        // gets its own message.
        const StepResult r =
            records.fillChosenHolding(keyOf(session()->record<typename T::Heads>()), m_hid->text(), u"N"_s, &found);
        if (r.ok() && !found)
            ui::MessageBox::show(u"Izabrani HID ne postoji u bazi HIDova!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, window());
        else if (r.ok())
            ui::MessageBox::show(u"Uspesno upisani HID brojevi"_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                 false, window());
        else
            ui::MessageBox::show(r.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
        // Without a holding found no item was written, so there is nothing to announce.
        if (r.ok() && found)
            session()->changed({&T::Items::def(), data::Change::Changed, {}});
    }

    QLineEdit *m_hid = nullptr;
};

// ---- the prints ----

// The breeds whose usual record the main organisation signs too.
inline bool signedByMainOrganisation(data::Session &session, const QString &breed)
{
    data::Statement st(session, QStringLiteral("SELECT IDRASE FROM {Rase} WHERE RASA = :r"));
    st.bind(QStringLiteral("r"), breed.trimmed());
    // A failed query or a breed missing from the table counts as not signed, and the record still
    // prints, without that signature.
    if (!st.exec() || !st.next())
        return false;
    // The breeds are told by their IDRASE and not by name, so a program's breed table has to use
    // these numbers for them.
    const int id = st.value(0).toInt();
    return id == 5 || id == 23;
}

// Lays out the record whose head is in the session's buffer: the heading, three lines for each
// item, and a closing part that differs between the two layouts. The layout names fields that no
// table has, such as KATEGORIJA and the counters; the function given to onRecord() fills them in
// as each item comes by.
template<class T>
std::unique_ptr<report::ViewReport> commissionRecordPrint(data::Session &session, bool autochthonous)
{
    using namespace Qt::StringLiterals;
    using KZAPO_N_NS = typename T::Heads;
    using KZAPO_NS = typename T::Items;
    using VLASNICI = typename T::Owners;
    using MESTA = typename T::Places;
    using Sluzbe = typename T::Offices;
    using C = data::Condition;
    using report::Band;
    using report::Item;
    const FlockShowWords &words = T::words();
    // A copy, because the function given to onRecord() keeps it and runs after this one has
    // returned.
    const KZAPO_N_NS head = session.record<KZAPO_N_NS>();
    const QString name = autochthonous ? u"IspisZapisnikaOA_NS"_s : u"IspisZapisnikaO_NS"_s;
    report::ReportDefinition def(name);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    // Only the last digit of the mark is printed: 3 gives ДОПУНА-3, and the main record, mark 0,
    // prints nothing here.
    const QString supplement = head.OZNAKA != 0 ? u"ДОПУНА-%1"_s.arg(head.OZNAKA % 10) : QString();
    Band &top = def.addBand(Band::pageHeader(60));
    top.add(Item::text(0, 0, u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).bold())
        .add(Item::text(0, 5, setting(u"NAZIVFIRME"_s)))
        .add(Item::text(0, 10, setting(u"ADRESA"_s)))
        .add(Item::text(0, 15, setting(u"MESTO"_s)))
        .add(Item::text(20, 20, u"М.П."_s))
        .add(Item::text(200, 0, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).bold())
        .add(Item::text(200, 5, session.record<Sluzbe>().NAZIV1.trimmed()))
        .add(Item::text(220, 20, u"М.П."_s))
        .add(Item::text(120, 22, supplement))
        .add(Item::text(95, 27, u"К О М И С И Ј С К И   З А П И С Н И К"_s).points(12).bold())
        .add(Item::text(20, 35, u"селекцијске смотре %1 %2 расе одржане дана %3"_s.arg(
                                    words.printSpecies, head.RASA.trimmed(), core::Picture::cached(u"@D5"_s).format(head.DATUM))))
        .add(Item::text(20, 40, u"код одгајивача %1, адреса %2 место %3"_s.arg(session.record<VLASNICI>().IME.trimmed(),
                                                                              session.record<VLASNICI>().ADRESA.trimmed(),
                                                                              session.record<MESTA>().NAZIV.trimmed())));
    struct Heading
    {
        double x;
        QString title;
        QStringList lines;
    };
    // The x positions are those of the item columns further down; moving a column means changing
    // both tables.
    const Heading headings[] = {{0, u"Р.бр."_s, {}},
                                {10, u"Г Р Л О"_s, {u"Тетовир број"_s, u"ИД број"_s, u"ХБ број"_s}},
                                {50, QString(), {u"Датум рођења"_s, u"Година и број регистра"_s, u"Категорија"_s}},
                                {88, QString(), {u"Маса (кг)"_s, words.printYield, u"Класа"_s}},
                                {108, u"Пол"_s, {}},
                                {116, u"Отац"_s, {u"Тетовир број"_s, u"ИД број"_s, u"ХБ број"_s}},
                                {150, u"Мајка"_s, {u"Тетовир број"_s, u"ИД број"_s, u"ХБ број"_s}},
                                {184, u"Подаци о ХИД-у"_s, {u"ХИД"_s, u"Адреса"_s, u"Место"_s}},
                                {226, u"Промена ИД броја"_s, {u"Стари ИД број"_s, u"Нови ИД број"_s, u"Датум промене"_s}},
                                {262, u"Напомена"_s, {}}};
    // Starting at 44 and 16 high, the box ends at 60, the full height of the band, so the heading
    // meets the first item's box without a gap.
    top.add(Item::box(0, 44, 285, 16));
    for (const Heading &h : headings) {
        // Titles stand at 45 and the lines under them 3.5 apart from 49, so a third line is at 56,
        // still inside the box.
        top.add(Item::text(h.x + 1, 45, h.title).points(7).bold());
        for (int i = 0; i < h.lines.size(); ++i)
            top.add(Item::text(h.x + 1, 49 + 3.5 * i, h.lines[i]).points(7));
    }

    Band &item = def.addBand(Band::detail(18));
    item.add(Item::box(0, 0, 285, 18));
    // Each column has three places, one under the other, and an empty name leaves its place blank:
    // REDBR is second of three and so stands in the middle of the item's height. KATEGORIJA,
    // STARIID and NOVIID are not columns of the table but values set for each item below.
    const struct
    {
        double x;
        const char *fields[3];
        const char *pictures[3];
    } columns[] = {{0, {"", "REDBR", ""}, {"", "@n6", ""}},
                   {10, {"TETOVIR", "ID", "HB"}, {"@s12", "@s20", "@s13"}},
                   {50, {"DATUMR", "REGBR", "KATEGORIJA"}, {"@d6.", "@s20", "@s20"}},
                   {88, {"MASA", "VUNA_MLEKO", "KLASA"}, {"@n10.2B", "@n10.2B", "@s3"}},
                   {108, {"", "POL", ""}, {"", "@s1", ""}},
                   {116, {"TETOVIR_O", "ID_O", "HB_O"}, {"@s15", "@s20", "@s15"}},
                   {150, {"TETOVIR_M", "ID_M", "HB_M"}, {"@s15", "@s20", "@s15"}},
                   {184, {"HID", "HIDADRESA", "HIDMESTO"}, {"@s12", "@s50", "@s50"}},
                   {226, {"STARIID", "NOVIID", "DATUM_REMARK"}, {"@s20", "@s20", "@D5B"}},
                   {262, {"NAPOMENA", "", ""}, {"@s30", "", ""}}};
    // The three lines fall at 1, 6.5 and 12 in a band 18 high. Only the column at 184 gets a fixed
    // width: its text starts at 185 and is held to 40, so a long address ends at 225, before the
    // next column at 226.
    for (const auto &c : columns)
        for (int line = 0; line < 3; ++line)
            if (*c.fields[line])
                item.add(Item::field(c.x + 1, 1 + 5.5 * line, QString::fromLatin1(c.fields[line]),
                                     QString::fromLatin1(c.pictures[line]))
                             .points(7)
                             .width(c.x == 184 ? 40 : 0));

    // The layout for autochthonous breeds closes with three places for a stamp and signature and
    // prints no counts.
    if (autochthonous) {
        Band &end = def.addBand(Band::reportFooter(30));
        const QString organisations[] = {u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s,
                                         u"ГЛАВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s};
        for (int i = 0; i < 3; ++i) {
            const double x = 10 + 95 * i;
            end.add(Item::text(x, 4, organisations[i]).points(8))
                .add(Item::line(x, 18, x + 60, 18))
                .add(Item::text(x + 25, 20, u"М.П."_s));
        }
    } else {
        // Asked once, while the layout is built, since the breed is the same for the whole record.
        const bool mainSigns = signedByMainOrganisation(session, head.RASA);
        Band &end = def.addBand(Band::reportFooter(40));
        end.add(Item::text(0, 3, u"Укупно:"_s)).add(Item::total(25, 3, report::TotalKind::Count, u"TETOVIR"_s, u"@n13"_s));
        // The names must match the start values and the counters raised in onRecord(); a name
        // spelled differently here would print no count.
        const std::pair<QString, QString> counts[] = {{words.printGrownFemales, u"UKOVCA"_s},
                                                      {u"Шиљежад:"_s, u"UKSILJ"_s},
                                                      {u"Движад:"_s, u"UKDVISKA"_s},
                                                      {words.printGrownMales, u"UKOVAN"_s},
                                                      {u"Подмладак:"_s, u"UKGRLA"_s}};
        // The five counts stand at 9, 14, 19, 24 and 29, below the total at 3 and inside the
        // band's height of 40.
        double y = 9;
        for (const auto &[label, field] : counts) {
            end.add(Item::text(0, y, label)).add(Item::field(25, y, field, u"@n6"_s));
            y += 5;
        }
        if (mainSigns)
            end.add(Item::text(110, 20, QString(35, u'_'))).add(Item::text(110, 25, u"GLAVNA ODGAJIVAČKA ORGANIZACIJA"_s));
        end.add(Item::text(210, 3, u"Чланови комисије:"_s));
        for (int i = 1; i <= 3; ++i)
            end.add(Item::text(210, 3 + 8 * i, u"%1.)"_s.arg(i))).add(Item::line(218, 5 + 8 * i, 280, 5 + 8 * i));
    }
    Band &foot = def.addBand(Band::pageFooter(8));
    foot.add(Item::text(250, 2, u"Strana"_s)).add(Item::pageNumber(265, 2));

    auto print = std::make_unique<report::ViewReport>(session, KZAPO_NS::def(), def);
    print->controller().setDocumentInfo(flockRecordDocument());
    // Items print in the order of their running numbers, whatever order the list showed.
    print->view().orderByKey(KZAPO_NS::Key::PO_REDBR);
    using F = typename KZAPO_NS::F;
    // Holds the print to this one record. The query handed over by a list is set apart from it, as
    // the pending filter, so it does not replace these conditions.
    print->setBaseFilter(C::compare(0, F::GODINA.index, C::Op::Equal, head.GODINA)
                         && C::compare(0, F::OZNAKA.index, C::Op::Equal, head.OZNAKA)
                         && C::compare(0, F::SH_VLASNIKA.index, C::Op::Equal, head.SH_VLASNIKA.trimmed())
                         && C::compare(0, F::RASA.index, C::Op::Equal, head.RASA.trimmed()));
    // Every counter has a value before the first item comes, because the count below reads the old
    // value and adds 1.
    print->setStartValues({{u"UKOVCA"_s, 0}, {u"UKSILJ"_s, 0}, {u"UKDVISKA"_s, 0}, {u"UKOVAN"_s, 0}, {u"UKGRLA"_s, 0}});
    data::Session *s = &session;
    // Runs while the report prints, after this function has returned: the head is held by copy,
    // but the session and the words are not, so both have to outlive the print.
    print->onRecord([head, autochthonous, s, &words](report::ReportEngine &e, const report::Row &row) {
        if (autochthonous) {
            // The items' holdings first, before each item prints; a failure is told and the print goes on.
            FlockRecords records(*s, T::recordProfile(), core::Clock::current());
            (void)records.fillHoldings(keyOf(head), true, QString());
        }
        const QString oldId = row.value(u"STARI_ID"_s).toString().trimmed();
        const QString id = row.value(u"ID"_s).toString().trimmed();
        // A change of number prints only when there is an old one and it differs: old A1 and
        // present A2 fill both fields, while an old number equal to the present one leaves both
        // blank.
        const bool changed = !oldId.isEmpty() && oldId != id;
        e.setValue(u"STARIID"_s, changed ? oldId : QString());
        e.setValue(u"NOVIID"_s, changed ? id : QString());
        const int category = row.value(u"VRSTA"_s).toInt();
        // The age is taken on the record's day, so a later reprint shows the same category.
        const QString text = categoryText(words, category, row.value(u"DATUMR"_s).toInt(), head.DATUM);
        e.setValue(u"KATEGORIJA"_s, text);
        // Category 2 is split by its words: an animal born 400 days before the show is DVISKA and
        // raises UKDVISKA, one of 200 days raises UKSILJ. Category 4 goes to UKGRLA, the counter
        // printed beside Подмладак.
        const QString count = category == 1             ? u"UKOVCA"_s
                              : text == u"ŠILJEŽE"_s    ? u"UKSILJ"_s
                              : text == u"DVISKA"_s     ? u"UKDVISKA"_s
                              : category == 3           ? u"UKOVAN"_s
                              : category == 4           ? u"UKGRLA"_s
                                                        : QString();
        // An item outside the four categories raises no counter, though the total at the top of
        // the footer is not limited by category.
        if (!count.isEmpty())
            e.setValue(count, e.value(count).toInt() + 1);
    });
    return print;
}

// Prints one year's heads in columns, with sums and three places for signatures at the end. The
// numbers are the counts stored in the heads; the items are not read.
template<class T>
std::unique_ptr<report::ViewReport> yearsRecordsPrint(data::Session &session, int year, bool byName)
{
    using namespace Qt::StringLiterals;
    using KZAPO_N_NS = typename T::Heads;
    using VLASNICI = typename T::Owners;
    using MESTA = typename T::Places;
    using Sluzbe = typename T::Offices;
    using F = typename KZAPO_N_NS::F;
    using C = data::Condition;
    using report::Band;
    using report::Item;
    const FlockShowWords &words = T::words();
    report::ColumnReport r;
    r.name = u"SpisakSmotriO"_s;
    // The year is padded to four digits and stands beside the title.
    r.header = {Item::text(0, 0, setting(u"NAZIVFIRME"_s)), report::titleText(40, 8, words.yearsTitle),
                Item::text(175, 8, u"%1"_s.arg(year, 4, 10, QLatin1Char('0'))).bold()};
    r.columns = {{.title = u"Šifra"_s, .field = u"SH_VLASNIKA"_s, .picture = u"@s4"_s, .x = 0},
                 {.title = u"Vlasnik"_s, .field = u"VLA:IME"_s, .picture = u"@s25"_s, .x = 12},
                 {.title = u"Rasa"_s, .field = u"RASA"_s, .picture = u"@s25"_s, .x = 60},
                 {.title = u"Datum"_s, .field = u"DATUM"_s, .picture = u"@D5"_s, .x = 104},
                 {.title = words.yearsGrownFemales, .field = u"UKOVACA"_s, .picture = u"@N7"_s, .x = 120, .width = 13},
                 {.title = u"Šilježad"_s, .field = u"UKSILJ"_s, .picture = u"@N7"_s, .x = 135, .width = 13},
                 {.title = words.yearsGrownMales, .field = u"UKOVAN"_s, .picture = u"@N7"_s, .x = 150, .width = 13},
                 {.title = u"Podmladak"_s, .field = u"UKPODMLAD"_s, .picture = u"@N7"_s, .x = 165, .width = 15},
                 {.title = u"Ukupno"_s, .field = u"UKUPNO"_s, .picture = u"@N7"_s, .x = 182, .width = 14}};
    // Set in one pass after the columns are listed, so all of them get the same small type.
    for (report::Column &c : r.columns)
        c.font.points = 8;
    const core::Clock &clock = core::Clock::current();
    // Day and time come from the program's clock, like the day given to the record work.
    r.footer = report::dateTimeFooter(clock.today(), clock.now().time());
    report::ReportDefinition def = r.definition();
    Band &end = def.addBand(Band::reportFooter(40));
    end.add(Item::line(0, 1, 196, 1))
        .add(Item::text(12, 2, u"Ukupno:"_s))
        .add(Item::total(30, 2, report::TotalKind::Count, u"RASA"_s, u"@n5"_s));
    // The x positions repeat those of the number columns above, so a sum stands under its column;
    // a column that moves has to take its sum along.
    const std::pair<double, const char *> sums[] = {{120, "UKOVACA"}, {135, "UKSILJ"}, {150, "UKOVAN"}, {165, "UKPODMLAD"},
                                                    {182, "UKUPNO"}};
    // The widths repeat the columns' too: 15 at 165, 14 at 182 and 13 for the other three.
    for (const auto &[x, field] : sums)
        end.add(Item::total(x, 2, report::TotalKind::Sum, QString::fromLatin1(field), u"@N7"_s)
                    .width(x == 165 ? 15 : x == 182 ? 14 : 13));
    const QString organisations[] = {u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s, u"REGIONALNA ODGAJIVAČKA ORGANIZACIJA"_s,
                                     u"GLAVNA ODGAJIVAČKA ORGANIZACIJA"_s};
    for (int i = 0; i < 3; ++i) {
        // Gives 0, 66 and 132; the lines are 55 long, so the last ends at 187, inside the rule of
        // 196 above.
        const double x = 66 * i;
        end.add(Item::text(x, 12, organisations[i]).points(7))
            .add(Item::text(x + 25, 17, u"M.P."_s))
            .add(Item::line(x, 32, x + 55, 32));
    }
    auto print = std::make_unique<report::ViewReport>(session, KZAPO_N_NS::def(), def);
    data::View &v = print->view();
    // The order of the joins numbers the tables: heads 0, owners 1, places 2, offices 3. The last
    // argument of the next two names the table they hang on, 1 for the places and 2 for the
    // offices, so a join added in between would shift these numbers and those in the sorting.
    v.join(VLASNICI::def(), data::View::Join::LeftOuter, {{F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
    // No column prints the office, but the query handed over by the heads' list can ask for it, so
    // the table has to be in the view.
    v.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, 2);
    // Both orders go on by mark and breed, so an owner's main record, mark 0, comes before the
    // supplements.
    if (byName)
        v.orderBy({{1, VLASNICI::F::IME.index, false}, {0, F::OZNAKA.index, false}, {0, F::RASA.index, false}});
    else
        v.orderBy({{0, F::SH_VLASNIKA.index, false}, {0, F::OZNAKA.index, false}, {0, F::RASA.index, false}});
    // The year alone; the list's query comes on top as the pending filter set by the caller.
    print->setBaseFilter(C::compare(0, F::GODINA.index, C::Op::Equal, year));
    return print;
}

// The copies asked first; the list's query taken once.
template<class T>
ui::ResponseCode printRecord(const ui::ProcedureCall &call, bool autochthonous)
{
    using namespace Qt::StringLiterals;
    // The session is tested first, since nothing can be printed without one and the question about
    // copies would be pointless. Closing that dialog in any way but Completed cancels the print.
    if (!call.session
        || common::callersRegistry(call).call(u"IzborBrojaKopija"_s, ui::RequestCode::None, call, call.caller)
               != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    // Built only after the question, so a cancelled print costs no work. The object is held here
    // and has to last until runReport() returns.
    auto print = commissionRecordPrint<T>(*call.session, autochthonous);
    print->request().copies = common::numberOfCopies();
    // Empty when the print was started without a list's query; the base filter still holds it to
    // the one record.
    print->request().pendingFilter = call.handed.query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// Registers the records' lists, forms and prints by the names the menu and the buttons use.
template<class T>
void registerFlockRecordProcedures(ui::ProcedureRegistry &r)
{
    using namespace Qt::StringLiterals;
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The caller's session is needed because the print reads the head, the owner, the place and
    // the office from its buffers; a session of its own would not have them.
    r.add(u"IspisZapisnikaO_NS"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printRecord<T>(call, false); });
    r.add(u"IspisZapisnikaOA_NS"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printRecord<T>(call, true); });
    // The year's heads: the year of the list that started it, its query.
    r.add(u"SpisakSmotriO"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // No value means that the user left the choice of order, and nothing is printed.
        const std::optional<QString> order = reportui::chooseOrder({u"PO SIFRI VLASNIKA"_s, u"PO VLASNIKU"_s}, call.caller);
        if (!order)
            return ui::ResponseCode::Cancelled;
        // The year is that of the head in the caller's buffer. Any order other than "PO VLASNIKU"
        // sorts by the owner's code.
        auto print = yearsRecordsPrint<T>(*call.session, call.session->record<typename T::Heads>().GODINA,
                                          order->toUpper() == u"PO VLASNIKU"_s);
        print->request().pendingFilter = call.handed.query;
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
    // The heads' list opens a session of its own, and what is started from it shares that session.
    // The items' list must be the caller's, because it takes its record from the heads' buffer.
    r.add(u"KZapisniciOvceNS"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<RecordHeads<T>>);
    r.add(u"ZapisnikO_NS"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<RecordItems<T>>);
    r.add(ui::FormWindow::procedure<HeadForm<T>>(u"UpdateKZAPO_N_NS"_s));
    r.add(ui::FormWindow::procedure<ItemForm<T>>(u"UpdateKZAPO_NS"_s));
    // Shares the caller's session to read the show date from the heads' buffer. The result goes
    // back through the application's period and not through the response.
    r.add(u"SetPreuzimanjeKZ"_s, K::Form, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new TakeOverLimit<T>(call))->execute(); });
}

// The typed holding's dialog of the heads' "UPIS HIDOVA" (`UpisIzabranogHIDsmotra`).
template<class T>
void registerFlockChosenHolding(ui::ProcedureRegistry &r)
{
    // Kept apart from the main registration, so that only a program offering the typed holding
    // registers it. It is declared as writing data because its OK changes the items.
    r.add(QStringLiteral("UpisIzabranogHIDsmotra"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return (new ChosenHolding<T>(call))->execute(); }, ui::DataUse::Writes);
}

} // namespace common::shows::flock
