// The commission records' head form with the take-over, the rebuild and the
// numbering (UpdateKZAPO_N_NS), the take-over's birth-day limit
// (SetPreuzimanjeKZ), what the record windows share, and their registration.

#include "flockrecordparts.h"

#include "flockregistrywindows.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/numberentry.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace flock::shows {

using namespace Qt::StringLiterals;

// Edits the head of a commission record and, once the head is stored, runs the work asked with it:
// taking animals over, rebuilding the record from shows, or numbering its items. The form and the
// limit dialog read the head from the session's buffer of the heads table, by field name. The
// birth-day limit passes from the dialog to the form through the period of the application state.
// Validation reads the first number, which save then relies on. The registration at the end binds
// windows and reports to their procedure names over one shared set of tables.
QVariant valueOf(data::Session &s, const data::TableDef &table, const char *field)
{
    return data::fieldValue(table, s.buffer(table), table.fieldIndex(field));
}

// Changes the session's buffer, not the stored row. The outcome of the setting is dropped, so a
// caller must pass a value the field can take.
void setValueOf(data::Session &s, const data::TableDef &table, const char *field, const QVariant &value)
{
    (void)data::setFieldValue(table, s.buffer(table), table.fieldIndex(field), value);
}

// The key of the head now in the buffer: year, mark, owner, breed, in that order. Owner and breed
// are trimmed so that padding does not make two keys of one record; the form builds its own keys
// the same way.
RecordKey headKey(data::Session &s, const FlockRecordTables &t)
{
    const auto v = [&](const char *field) { return valueOf(s, *t.heads, field); };
    return {v("GODINA").toInt(), v("OZNAKA").toInt(), v("SH_VLASNIKA").toString().trimmed(),
            v("RASA").toString().trimmed()};
}

// The shortcut belongs to the window's widget and goes with it, so the widget must exist before
// this is called. With the window context the key works whichever control has the focus. The
// controller is the connection's receiver, so `reveal` is not called once the controller is gone.
void revealOn(ui::WindowController &window, QKeySequence key, const std::function<void()> &reveal)
{
    auto *shortcut = new QShortcut(key, window.widget());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, reveal);
}

// Adds the four editing entries as list actions. Their names are repeated in
// `hideMenuEntryButtons`, which hides the buttons of these actions; a name changed here must
// change there too.
void declareEditingInMenu(ui::ListDeclaration &d)
{
    const struct { const char *name, *text; ui::RequestCode request; bool needsRow; } entries[] = {
        {"menuInsert", "&Insert", ui::RequestCode::Insert, false},
        {"menuChange", "&Change", ui::RequestCode::Change, true},
        {"menuView", "&View", ui::RequestCode::View, true},
        {"menuDelete", "&Delete", ui::RequestCode::Delete, true},
    };
    // The entries count up from -40, so Insert to Delete get -40, -39, -38 and -37 and keep the
    // sequence of the array.
    int order = -40;
    for (const auto &e : entries) {
        ui::ListAction a;
        a.name = QString::fromLatin1(e.name);
        a.text = QString::fromLatin1(e.text);
        a.needsRows = e.needsRow;
        a.rereadAfter = false;
        a.menuOrder = order++;
        // The request is copied into the action, because `entries` and `e` are gone by the time
        // the user picks the entry.
        a.run = [request = e.request](ui::ListWindow &w, const data::FilterExpression &) {
            if (request == ui::RequestCode::Delete)
                w.deleteCurrent();
            else
                w.callUpdate(request);
        };
        d.action(a);
    }
}

// Goes by the names given in `declareEditingInMenu`; a list that has no button of a name is left
// as it is.
void hideMenuEntryButtons(ui::ListWindow &w)
{
    for (const QString &b : {u"menuInsert"_s, u"menuChange"_s, u"menuView"_s, u"menuDelete"_s})
        if (QPushButton *button = w.button(b))
            button->hide();
}

QString categoryText(const FlockShowWords &words, int category, qint32 born, qint32 day)
{
    switch (category) {
    case 1: return words.grownFemale;
    // The limit itself still counts as young: 365 days between birth and the record's day give
    // "ŠILJEŽE", 366 give "DVISKA". Both values are day numbers, so the difference is in days.
    case 2: return day - born > 365 ? u"DVISKA"_s : u"ŠILJEŽE"_s;
    case 3: return words.grownMale;
    case 4: return u"PODMLADAK"_s;
    // A category outside 1 to 4 gives an empty text instead of stopping the caller.
    default: return QString();
    }
}

namespace {

// SetPreuzimanjeKZ: the birth-day limit of a show's take-over, from the show
// date; however the dialog is closed, the limit typed stands.
class TakeOverLimit : public ui::WindowController
{
public:
    // Keeps a reference to the tables, which must outlive the window.
    TakeOverLimit(const ui::ProcedureCall &call, const FlockRecordTables &t)
        : WindowController(call, ui::ProcedureKind::Form), m_t(t)
    {
    }

protected:
    // The period gets its limit before the dialog is shown and again at each change of the date,
    // so the caller finds a limit there even when the user closes the dialog untouched.
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        // The whole period is read and put back with `to` alone replaced, so its other values
        // stay. It is shared application state, and the new limit remains in it after the dialog
        // closes.
        ui::Period period = state.period();
        period.to = valueOf(*session(), *m_t.heads, "DATUM").toInt();
        state.setPeriod(period);
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI PERIOD"_s);
        // A show date that makes no valid date is replaced by the application's today, so the
        // entry starts on a real day. The period is then set from the entry, which keeps the two
        // equal.
        auto *edit = new QDateEdit(core::dateOf(period.to).isValid() ? core::dateOf(period.to) : core::dateOf(state.today()), page);
        // The limit is the date the dialog shows, also when the show has no date yet.
        period.to = core::dayNumber(edit->date());
        state.setPeriod(period);
        edit->setObjectName(u"limit"_s);
        edit->setDisplayFormat(u"dd/MM/yy"_s);
        edit->setCalendarPopup(true);
        // Writes each change straight into the period, reading it afresh so that nothing else in
        // it is overwritten. The starting date was given in the constructor, before this
        // connection, which is why it is stored separately above.
        connect(edit, &QDateEdit::dateChanged, this, [](const QDate &d) {
            ui::Period p = ui::AppState::instance().period();
            p.to = core::dayNumber(d);
            ui::AppState::instance().setPeriod(p);
        });
        // The platform's calendar puts the day chosen into the entry.
        auto *calendar = new QToolButton(page);
        calendar->setObjectName(u"calendar"_s);
        // The mouse's way to the calendar, out of the Tab and Enter walk.
        calendar->setFocusPolicy(Qt::NoFocus);
        calendar->setText(u"..."_s);
        calendar->setToolTip(u"Select a Date"_s);
        // Setting the date raises `dateChanged`, so a day from the calendar reaches the period the
        // same way as a typed one. A calendar closed without a choice returns no value and leaves
        // the limit alone.
        connect(calendar, &QToolButton::clicked, this, [edit, page] {
            if (const std::optional<qint32> chosen = ui::CalendarDialog::selectDate(core::dayNumber(edit->date()), page))
                edit->setDate(core::dateOf(*chosen));
        });
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *row = new QHBoxLayout;
        // The label and the row start without a parent; adding the row to the page's layout hands
        // them to the page, which then deletes them.
        row->addWidget(new QLabel(u"Preuzmi grla starija od"_s));
        row->addWidget(edit);
        row->addWidget(calendar);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(row);
        layout->addWidget(ok, 0, Qt::AlignRight);
        setWidget(page);
        // OK merely ends the dialog. There is nothing to collect here, the limit being in the
        // period already.
        finishOn(ok, ui::ResponseCode::Completed);
        return 0;
    }

private:
    const FlockRecordTables &m_t;
};

// What a head's form reads of its saved row.
struct SavedHead
{
    // Days are day numbers, and a value that is empty reads as 0.
    int year = 0, mark = 0;
    qint32 day = 0, shearingDay = 0;
    // Save fills owner and breed trimmed, ready for the key, but `member1` as stored; whoever
    // compares it must trim it.
    QString owner, breed, member1;
};

// The controls made in `declare` are shown or hidden by `onRefresh` according to the request: the
// take-over belongs to a new head, the numbering to a change. `validate` settles the first number
// before anything is stored, and `save` stores the head first and then does the extra work.
class HeadForm : public ui::FormWindow
{
public:
    HeadForm(const ui::ProcedureCall &call, const FlockRecordTables &t) : FormWindow(call), m_t(t) {}

protected:
    int f(const char *name) const { return m_t.heads->fieldIndex(name); }
    QVariant head(const char *name) const { return valueOf(*session(), *m_t.heads, name); }

    void declare() override
    {
        const data::TableDef &owners = *m_t.owners;
        const data::TableDef &breeds = *m_t.breeds;
        setTable(*m_t.heads, u"Form KZAPO_N_NS"_s);
        addTab(u"&1) General"_s);
        entry(u"GODINA:"_s, f("GODINA"), u"@n04"_s);
        entry(u"OZNAKA:"_s, f("OZNAKA"), u"@n1"_s);
        // The code entered is looked up in the owners through the key on that same field. The
        // owner's name shown beside it comes from the owners table and is not part of the head.
        ui::FieldLookup owner;
        owner.code = {&owners, owners.fieldIndex("SH_VLASNIKA")};
        owner.key = owners.keyIndex("PO_SHVLASNIKA");
        owner.picker = u"IzborVlasnika1"_s;
        entry(u"VLASNIK:"_s, f("SH_VLASNIKA"), u"@s4"_s)
            .lookup(owner)
            .show(ui::FieldRef{&owners, owners.fieldIndex("IME")}, u"@s25"_s);
        ui::FieldLookup breed;
        breed.code = {&breeds, breeds.fieldIndex("RASA")};
        breed.key = breeds.keyIndex("PO_RASI");
        breed.picker = u"BrowseRase"_s;
        entry(u"RASA:"_s, f("RASA"), u"@s25"_s).lookup(breed);
        date(u"DATUM:"_s, f("DATUM"), u"@d5"_s);
        entry(u"CLAN 1:"_s, f("CLAN1"), u"@s30"_s);
        entry(u"CLAN 2:"_s, f("CLAN2"), u"@s30"_s);
        entry(u"CLAN 3:"_s, f("CLAN3"), u"@s30"_s);
        // The entry is there just for programs whose words ask for it. Save reads the field in
        // either case and passes it to the numbering.
        if (m_t.words().headShearingDay)
            date(u"DATUM STRIZE:"_s, f("DATUMSTRIZE"), u"@d5b"_s);
        m_finished = &checkBox(u"GOTOV"_s, f("GOTOV"));
        // The check box is bound to no field of the head, so its state lasts as long as the form
        // and has to be read in `save`.
        m_take = new QCheckBox(u"PREUZMI GRLA ZA ZAPISNIK"_s);
        m_take->setObjectName(u"PREUZMIGRLA"_s);
        m_takeField = &addControl(m_take);
        auto *numbering = new QWidget;
        auto *row = new QHBoxLayout(numbering);
        row->setContentsMargins(0, 0, 0, 0);
        m_number = new QCheckBox(u"Kreiraj red. br. smotri"_s);
        m_number->setObjectName(u"KREIRAJRB"_s);
        m_first = new QLineEdit;
        m_first->setObjectName(u"PRVIRB"_s);
        // Seven characters reach 9999999 at most, the same upper bound that `validate` gives the
        // number entry.
        m_first->setMaxLength(7);
        // Up to seven digits; a letter typed stays, to be refused at OK (never dropped, nor read as 0).
        m_first->setToolTip(u"Unesite prvi redni broj"_s);
        m_first->setText(u"0"_s);
        row->addWidget(m_number);
        row->addWidget(m_first);
        row->addStretch();
        m_numberField = &addControl(numbering);
    }

    // The list primes a new head with its show year; the form starts from a clear buffer.
    int startup() override
    {
        // Must be read before the base class starts, which clears the buffer; `primeRecord` puts
        // the year back into the new record.
        m_primedYear = head("GODINA");
        return FormWindow::startup();
    }

    void primeRecord() override
    {
        setValueOf(*session(), *m_t.heads, "GODINA", m_primedYear);
        // A new head starts as the show itself; the user enters 1, 2 or 3 for a supplement.
        setValueOf(*session(), *m_t.heads, "OZNAKA", 0);
    }

    void onRefresh() override
    {
        const ui::RequestCode r = formRequest();
        if (QWidget *mark = field(f("OZNAKA"))->widget())
            mark->setToolTip(u"0 - SMOTRA\n1,2,3 - DOPUNE SMOTRE"_s);
        m_takeField->setVisible(r == ui::RequestCode::Insert);
        m_finished->setVisible(r != ui::RequestCode::Insert);
        // Numbering is offered for a change of an unfinished head of the working year. For an
        // insert there are no items to number yet, and a finished head keeps its numbers.
        m_numberField->setVisible(r == ui::RequestCode::Change && head("GOTOV").toInt() == 0
                                  && head("GODINA").toInt() == common::heldWorkingYear());
    }

    // A first number that would carry the record past the largest show
    // number is refused while the head is on the screen, the number typed
    // kept: after the head is stored the form would close with it.
    bool validate() override
    {
        // These are the same conditions under which `save` numbers, so whenever numbering runs,
        // `m_firstNumber` has been read here first. If one of the two places changes, the other
        // must follow.
        if (formRequest() != ui::RequestCode::Change || !m_number->isChecked()
            || head("GODINA").toInt() != common::heldWorkingYear())
            return true;
        // An entry that is no number from 0 to 9999999 yields no value, and the form stays open
        // without having stored anything.
        const core::TypedValue first = common::readNumberEntry(m_first, u"Kreiraj red. br. smotri",
                                                               core::Picture::cached(u"@n_7"_s), {{0, 9999999}});
        if (!first)
            return false;
        // The greatest number the entry accepts, 9999999, fits a 32-bit integer. It may still be
        // far above what a show number can hold, which `numberingFits` decides next.
        m_firstNumber = qint32(first.number().toInteger());
        FlockRecords records(*session(), m_t.recordProfile(), core::Clock::current());
        const RecordKey key{head("GODINA").toInt(), head("OZNAKA").toInt(), head("SH_VLASNIKA").toString().trimmed(),
                            head("RASA").toString().trimmed()};
        data::Result read;
        // A false answer has two meanings, and `read` tells them apart: the items could not be
        // read, or the numbers would pass 65535. A first number of 65530 with ten items is a case
        // of the second.
        if (records.numberingFits(key, m_firstNumber, &read))
            return true;
        if (!read) {
            ui::MessageBox::show(u"Redni brojevi nisu kreirani: stavke zapisnika nisu pročitane, pa ništa nije upisano. "
                                 "Pokušajte ponovo.\n"_s
                                     + read.error().engineWords(),
                                 QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            return false;
        }
        // Quotes the text as typed and leaves it in the entry, so the user can correct it and
        // press OK again.
        ui::showRefusal(m_first,
                        u"Kreiraj red. br. smotri: od prvog rednog broja „%1“ redni brojevi stavki prešli bi 65535, "
                        "najveći redni broj smotre. Unesite manji prvi redni broj."_s.arg(m_first->text()));
        return false;
    }

    // False means that the head itself was not stored. After that point the answer is true even if
    // the take-over or the numbering fails: the head is in the database, and the failure is told
    // by a message instead.
    bool save() override
    {
        const ui::RequestCode r = formRequest();
        if (!FormWindow::save())
            return false;
        // Copied from the buffer right after saving, so the later steps do not depend on the
        // session's buffer still standing on this head.
        const SavedHead saved{.year = head("GODINA").toInt(), .mark = head("OZNAKA").toInt(),
                              .day = head("DATUM").toInt(), .shearingDay = head("DATUMSTRIZE").toInt(),
                              .owner = head("SH_VLASNIKA").toString().trimmed(),
                              .breed = head("RASA").toString().trimmed(), .member1 = head("CLAN1").toString()};
        const RecordKey key{saved.year, saved.mark, saved.owner, saved.breed};
        data::Session &session = *this->session();
        FlockRecords records(session, m_t.recordProfile(), core::Clock::current());
        // At most one of `taking` and `numbering` can be true, since one needs an insert and the
        // other a change.
        const bool taking = r == ui::RequestCode::Insert && m_take->isChecked();
        const bool numbering =
            r == ui::RequestCode::Change && m_number->isChecked() && saved.year == common::heldWorkingYear();
        auto tell = [this](const QString &text, ui::MessageIcon icon = ui::MessageIcon::Error) {
            ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, window());
        };
        const QString tryAgain = u"Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s;
        // The tables are opened for a plain save too; when nothing more was asked, a failure to
        // open them passes without a message.
        if (const data::Result opened = records.open(); !opened) {
            // The head is stored; what was asked of it after is not done, and the user must know.
            if (taking)
                tell(u"Grla nisu preuzeta za zapisnik: tabele grla i zapisnika se ne mogu otvoriti. Zaglavlje "
                     "zapisnika je upisano; otvorite ga ponovo i preuzmite grla ponovo.\n"_s
                     + opened.error().engineWords());
            else if (numbering)
                tell(u"Redni brojevi nisu kreirani: tabele grla i zapisnika se ne mogu otvoriti, pa zapisnik nije "
                     "završen. "_s
                     + tryAgain + opened.error().engineWords());
            return true;
        }
        if (taking) {
            // The progress window of a take-over: the items written and the animals read.
            auto counting = [](ui::ProcessWindow &progress) {
                progress.setWindowTitle(u"Preuzimanje podataka za zapisnik..."_s);
                progress.setCancellable(false);
                progress.show();
                // The callback holds the window by reference and must not outlive it, so it is
                // passed straight into the call that uses it while `progress` is alive in the same
                // block.
                return [&progress](int read, int written) {
                    const core::Picture &six = core::Picture::cached(u"@n6"_s);
                    // The numbers swap places: the callback receives read, then written, but the
                    // window shows written first. After 120 animals read and 80 items written it
                    // shows 80, then 120.
                    progress.setText(u"%1   %2"_s.arg(six.format(written), six.format(read)));
                    // Lets the window repaint during the long run, but holds back keys and clicks
                    // so that the user cannot start something else in the middle of the writing.
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                };
            };
            // A lone "!" as the first commission member asks for the rebuild from shows instead of
            // a take-over. Spaces around it do not matter, but any further text makes it an
            // ordinary name. The rebuild takes no birth-day limit.
            if (saved.member1.trimmed() == u"!"_s) {
                ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
                const RecordRun run = records.rebuildFromShows(key, saved.day, counting(progress));
                progress.close();
                if (!run.ok())
                    tell(u"Zapisnik nije obnovljen iz smotri: grla nisu pročitana, pa nijedna stavka nije upisana. "_s
                         + tryAgain + run.result.error().engineWords());
                else if (!run.message.isEmpty())
                    tell(u"Neka grla nisu upisana u zapisnik obnovljen iz smotri: baza nije primila njihove stavke. "
                         "Unesite ih ručno ili ponovite obnovu.\n"_s
                             + run.message,
                         ui::MessageIcon::Exclamation);
            } else {
                // A supplement gets a notice where the show itself asks for the limit. The
                // dialog's answer is ignored, because the limit in the period counts however the
                // dialog was closed.
                if (saved.mark != 0)
                    tell(u"Dopuna smotre, biće preuzeta samo grla koja još nisu bila na smotri!"_s,
                         ui::MessageIcon::Exclamation);
                else
                    (void)callProcedure(u"SetPreuzimanjeKZ"_s);
                // Must be read after the dialog has closed, since the period is the sole way its
                // date comes back here.
                const qint32 bornBy = ui::AppState::instance().period().to;
                ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
                const RecordRun run = records.takeOver(key, saved.day, bornBy, counting(progress));
                progress.close();
                // A run that fails is told with the engine's words. One that goes through is told
                // even when it wrote nothing, with the reason and an exclamation icon in place of
                // the information one.
                if (!run.ok())
                    tell(u"Grla nisu preuzeta za zapisnik: baza nije primila stavke, pa nijedno grlo nije upisano. "
                         "Zaglavlje zapisnika je upisano; otvorite ga ponovo i preuzmite grla ponovo.\n"_s
                         + run.result.error().engineWords());
                else
                    tell(takeOverText(saved, run, bornBy),
                         run.written > 0 ? ui::MessageIcon::Information : ui::MessageIcon::Exclamation);
            }
            // Announced after a failed or empty run as well, so whatever listens for changes of
            // the items learns of the run in each case.
            session.changed({m_t.items, data::Change::Inserted, {}});
        }
        if (numbering) {
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
            progress.setWindowTitle(u"Preuzimanje podataka za zapisnik..."_s);
            progress.setCancellable(false);
            progress.show();
            // `m_firstNumber` is the value checked in `validate`, not read from the entry again,
            // so the number used is the one that was found to fit.
            const RecordRun run = records.number(key, saved.day, saved.shearingDay, m_firstNumber,
                                                 [&progress](int numbered) {
                                                     progress.setText(u"%1"_s.arg(numbered, 6));
                                                     QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                                 });
            progress.close();
            // Two kinds of failure share this branch. When the run's message equals its result's
            // text, it is shown alone; otherwise the general explanation is put before the
            // engine's words.
            if (!run.ok())
                // A refusal before anything was written says itself what to do.
                tell(run.message == run.result.text()
                         ? run.message
                         : u"Redni brojevi nisu kreirani: stavke zapisnika i grla nisu pročitani ili upisani, pa "
                           "nijedna stavka nije numerisana, nijedno grlo nije promenjeno i zapisnik nije završen. "_s
                               + tryAgain + run.result.error().engineWords());
            else if (!run.message.isEmpty())
                // The holdings of the items without one: told, the numbering went on.
                tell(u"Stavkama bez HID-a HID nije upisan; redni brojevi su kreirani. Upišite HID dugmetom "
                     "\"UPIS HIDOVA\".\n"_s
                         + run.message,
                     ui::MessageIcon::Exclamation);
            // The items numbered whose animal the register lacks: their show
            // results went nowhere, which the user must know.
            if (run.ok() && !run.missing.isEmpty())
                tell(u"Numerisana su grla kojih nema u matičnoj evidenciji:\n"_s + run.missing.join(u", "_s),
                     ui::MessageIcon::Exclamation);
            session.changed({m_t.items, data::Change::Changed, {}});
            // The heads are announced together with the items, because a numbering that succeeds
            // also finishes the record, and a list of heads would still show it as open.
            session.changed({m_t.heads, data::Change::Changed, {}});
        }
        return true;
    }

private:
    // What a take-over that went through tells: how many animals it took, or
    // why it took none.
    static QString takeOverText(const SavedHead &head, const RecordRun &run, qint32 bornBy)
    {
        // The cases below depend on their order. Past this line nothing was written, and each test
        // narrows the reason: first no animal read, then a supplement, and last the birth-day
        // limit. With 12 read, 0 written and mark 0, the text says that none of the 12 was born by
        // the limit.
        if (run.written > 0)
            return u"Za zapisnik je preuzeto %1 grla."_s.arg(run.written);
        // A supplement reads only the animals that have no item of the year yet.
        if (run.read == 0 && head.mark != 0)
            return u"Nijedno grlo nije preuzeto: vlasnik %1 nema grla rase %2 koja nisu izlučena, izbačena sa smotre "
                   "niti već upisana u zapisnik %3. godine."_s
                .arg(head.owner, head.breed)
                .arg(head.year);
        if (run.read == 0)
            return u"Nijedno grlo nije preuzeto: vlasnik %1 nema grla rase %2 koja nisu izlučena niti izbačena sa smotre."_s
                .arg(head.owner, head.breed);
        // A supplement that read animals but wrote none: those it read had already been at the
        // show, and their count goes into the text.
        if (head.mark != 0)
            return u"Nijedno grlo nije preuzeto: sva grla vlasnika %1 rase %2 (%3) su već bila na smotri."_s
                .arg(head.owner, head.breed)
                .arg(run.read);
        // The count fills %1 first; the call with three texts then fills the remaining %2, %3 and
        // %4 in one step.
        return u"Nijedno grlo nije preuzeto: nijedno od %1 grla vlasnika %2 rase %3 nije rođeno do %4."_s
            .arg(run.read)
            .arg(head.owner, head.breed, core::dateOf(bornBy).toString(u"dd.MM.yyyy"_s));
    }

    // Refers to the tables handed over at registration; the form does not own them.
    const FlockRecordTables &m_t;
    ui::FormField *m_finished = nullptr;
    ui::FormField *m_takeField = nullptr;
    ui::FormField *m_numberField = nullptr;
    QCheckBox *m_take = nullptr;
    QCheckBox *m_number = nullptr;
    QLineEdit *m_first = nullptr;
    qint32 m_firstNumber = 0; // the first number as read at OK
    // Kept in the form in which the field gives it, so it goes back into the buffer without a
    // conversion.
    QVariant m_primedYear;
};

// The copies asked first; the list's query taken once.
ui::ResponseCode printRecord(const ui::ProcedureCall &call, const FlockRecordTables &t, bool autochthonous)
{
    // The print reads through the caller's session, so without one there is nothing to print and
    // the call ends as cancelled.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Asked before the print is built, so a cancelled question ends the call with no report
    // prepared.
    const std::optional<int> asked = common::askCopies(call);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    auto print = commissionRecordPrint(*call.session, t, autochthonous);
    print->request().copies = *asked;
    // Passes on the query of the calling list, so the print covers the rows that the list was
    // showing.
    print->request().pendingFilter = call.handed.query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

ui::ResponseCode headForm(const ui::ProcedureCall &call, const FlockRecordTables &t)
{
    return (new HeadForm(call, t))->execute();
}

// The registered calls keep a pointer to `tables`, not a copy, so the tables must live as long as
// the registry can start one of these procedures.
void registerFlockRecordProcedures(ui::ProcedureRegistry &r, const FlockRecordTables &tables)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    const FlockRecordTables *t = &tables;
    // This print and the next share one function and differ in the last argument, which picks the
    // layout.
    r.add(u"IspisZapisnikaO_NS"_s, K::Report, S::CallersSession,
          [t](const ui::ProcedureCall &call) { return printRecord(call, *t, false); });
    r.add(u"IspisZapisnikaOA_NS"_s, K::Report, S::CallersSession,
          [t](const ui::ProcedureCall &call) { return printRecord(call, *t, true); });
    // The year's heads: the year of the list that started it, its query.
    r.add(u"SpisakSmotriO"_s, K::Report, S::CallersSession, [t](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const std::optional<QString> order = reportui::chooseOrder({u"PO SIFRI VLASNIKA"_s, u"PO VLASNIKU"_s}, call.caller);
        if (!order)
            return ui::ResponseCode::Cancelled;
        // The year comes from the head in the caller's buffer, which is why this report needs the
        // caller's session. The order is compared in capitals; any choice other than "PO VLASNIKU"
        // gives the order by owner code.
        auto print = yearsRecordsPrint(*call.session, *t, valueOf(*call.session, *t->heads, "GODINA").toInt(),
                                       order->toUpper() == u"PO VLASNIKU"_s);
        print->request().pendingFilter = call.handed.query;
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
    // Turns a window function of two arguments into the one-argument call that the registry takes.
    // The table pointer and the function are captured by value, so the result stays valid after
    // this registration returns.
    const auto over = [t](ui::ResponseCode (*window)(const ui::ProcedureCall &, const FlockRecordTables &)) {
        return [t, window](const ui::ProcedureCall &call) { return window(call, *t); };
    };
    // The list of heads opens a session of its own, and the windows after it use their caller's.
    // Started from the list, they therefore share its buffers, and `headKey` and the limit dialog
    // find the current head there. With sessions of their own they would not see it.
    r.add(u"KZapisniciOvceNS"_s, K::ListWindow, S::OwnSession, over(&recordHeads));
    r.add(u"ZapisnikO_NS"_s, K::ListWindow, S::CallersSession, over(&recordItems));
    r.add(u"UpdateKZAPO_N_NS"_s, K::Form, S::CallersSession, over(&headForm));
    r.add(u"UpdateKZAPO_NS"_s, K::Form, S::CallersSession, over(&itemForm));
    r.add(u"SetPreuzimanjeKZ"_s, K::Form, S::CallersSession,
          [t](const ui::ProcedureCall &call) { return (new TakeOverLimit(call, *t))->execute(); });
}

// Registered apart from the other procedures, so a program has to call this as well to get the
// window. It is declared as writing data, and it too keeps a pointer to the tables.
void registerFlockChosenHolding(ui::ProcedureRegistry &r, const FlockRecordTables &t)
{
    r.add(u"UpisIzabranogHIDsmotra"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
          [t = &t](const ui::ProcedureCall &call) { return chosenHolding(call, *t); }, ui::DataUse::Writes);
}

} // namespace flock::shows
