/*
 * Puts the user's side on registry operations done elsewhere: entries are read and checked, the
 * operation is called, its outcome is told, and the window closes with Completed or Cancelled. Two
 * are window controllers whose startup() builds the widgets and connects the buttons, the
 * take-over is a modal dialog, and the holding writes are plain functions around message boxes.
 * Pickers and checks talk through the session's table buffers: a value is set there, a list is
 * called with Select, and the chosen row is read back. Entries that outlast a window are kept in
 * AppState.
 */
#include "registrywindows.h"

#include "animalidchange.h"
#include "ownerchangewindow.h"
#include "registerbatches.h"
#include "transfercode.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/frame.h"
#include "platform/ui/desktop.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

// The one picture for the culling day: startup() writes today's date with it and run() reads the
// entry back with it. The two must agree, or the date the window itself proposes would not read.
const core::Picture &dayPicture()
{
    return core::Picture::cached(QStringLiteral("@d6.b"));
}

// What the window keeps while the program runs: the identifiers of the last
// change, the last new owner and holding of a take-over.
QString &keptOldId()
{
    // The reference leads into AppState's own store, so an assignment such as keptOldId() = text
    // changes what the next window opens with. The string is the value's key: two inputs under one
    // key would overwrite each other.
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("registry.keptOldId"));
}
QString &keptNewId()
{
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("registry.keptNewId"));
}
QString &keptHolding()
{
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("registry.keptHolding"));
}

// The plain one-button notice, used for outcomes that offer no choice; `parent` is the window it
// stands over.
void tell(const QString &text, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, parent);
}

} // namespace

// ---- PromenaCS ----

AnimalIdChangeWindow::AnimalIdChangeWindow(const ui::ProcedureCall &call, const AnimalProfile &kind, Look look)
    : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_kind(kind), m_look(std::move(look))
{
}

int AnimalIdChangeWindow::startup()
{
    setWindowTitle(QStringLiteral("PROMENA ID BROJA"));
    auto *w = new QWidget;
    m_old = new QLineEdit(keptOldId(), w);
    m_old->setObjectName(QStringLiteral("old"));
    // QLineEdit cuts a text already in it to the new maximum, so a kept identifier longer than
    // idLength is shortened here and not refused.
    m_old->setMaxLength(m_look.idLength);
    m_new = new QLineEdit(keptNewId(), w);
    m_new->setObjectName(QStringLiteral("new"));
    m_new->setMaxLength(m_look.idLength);
    auto *pick = ui::namedButton(QStringLiteral("..."), QStringLiteral("pick"), w);
    m_ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
    m_ok->setToolTip(m_look.okTip);
    cancel->setToolTip(m_look.cancelTip);
    auto *form = new QFormLayout;
    auto *oldRow = new QHBoxLayout;
    oldRow->addWidget(m_old);
    oldRow->addWidget(pick);
    form->addRow(QStringLiteral("STARI ID"), oldRow);
    form->addRow(QStringLiteral("NOVI ID"), m_new);
    auto *layout = new QVBoxLayout(w);
    layout->addLayout(form);
    layout->addLayout(ui::buttonRow({m_ok, cancel}));
    setWidget(w);
    connect(pick, &QPushButton::clicked, this, [this] { pickOld(); });
    // editingFinished comes on Enter as well as on leaving the entry, so the old identifier is
    // looked up in both cases. The new one has no such check here; it is judged in rename() by
    // AnimalIdChange.
    connect(m_old, &QLineEdit::editingFinished, this, [this] { checkOld(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { rename(); });
    finishOn(cancel, ui::ResponseCode::Cancelled);
    return 0;
}

// The animal list opens on the identifier typed.
bool AnimalIdChangeWindow::pickOld()
{
    // The list and this window share the session's buffer of the animal table. The typed
    // identifier goes in before the call, and after Completed the same field holds the chosen
    // animal's, which replaces the entry. On any other answer the entry keeps its text.
    data::TableAccess &animals = session()->access(*m_kind.animals);
    (void)animals.setSqlValue(m_kind.identifier, m_old->text().trimmed());
    if (callProcedure(m_look.animalList, ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return false;
    m_old->setText(animals.sqlValue(m_kind.identifier).toString().trimmed());
    return true;
}

void AnimalIdChangeWindow::checkOld()
{
    const QString id = m_old->text().trimmed();
    // An empty entry may be left without a lookup, otherwise the list would open on a user who is
    // only passing through. A blank identifier is answered by rename() with the outcome Blank.
    if (id.isEmpty())
        return;
    data::TableAccess &a = session()->access(*m_kind.animals);
    // The order matters: the table must be open and the identifier in the buffer before the fetch
    // on its key. If one of the three fails, the list opens, so a table that cannot be opened is
    // treated like an unknown animal.
    if (a.open() && a.setSqlValue(m_kind.identifier, id) && a.fetch(m_kind.identifierKey))
        return;
    // No such animal and none chosen: the identifier is typed again.
    if (!pickOld())
        m_old->setFocus();
}

ui::ResponseCode AnimalIdChangeWindow::rename()
{
    // Both entries are kept before the change is tried, so they come back in the next window even
    // when the change fails.
    keptOldId() = m_old->text();
    keptNewId() = m_new->text();
    // processEvents() below handles waiting clicks too. With OK disabled first, a second click
    // cannot start another change inside this one.
    m_ok->setEnabled(false);
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
    progress.setWindowTitle(m_look.progressTitle);
    progress.show();
    // The change runs on this thread without returning to the event loop, so the progress window
    // gets its chance to be drawn here.
    QApplication::processEvents();
    const AnimalIdChange::Result r =
        AnimalIdChange::rename(*session(), m_kind, m_old->text(), m_new->text(), ui::AppState::instance().today());
    progress.close();
    // Kept as a number for lastOutcome(); it is -1 until a first change has been tried.
    m_lastOutcome = int(r.outcome);
    if (!r.message.isEmpty())
        tell(r.message, window());
    // Blank is the one outcome that leaves the window open, so OK has to be enabled again. Any
    // other outcome, a failure included, closes the window further down.
    if (r.outcome == AnimalIdChange::Outcome::Blank) {
        m_ok->setEnabled(true);
        return ui::ResponseCode::None;
    }
    // Announced only for a change that took place, and before the window finishes.
    if (r.outcome == AnimalIdChange::Outcome::Renamed)
        session()->changed({m_kind.animals, data::Change::Changed, {}});
    finish(r.outcome == AnimalIdChange::Outcome::Renamed ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled);
    return response();
}

// ---- VratiIzlucenaGrla ----

ReturnCulledWindow::ReturnCulledWindow(const ui::ProcedureCall &call, const AnimalProfile &kind, Look look)
    : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_kind(kind), m_look(look)
{
}

int ReturnCulledWindow::startup()
{
    setWindowTitle(QStringLiteral("Vrati greškom izlučena grla"));
    auto *w = new QWidget;
    m_day = new QLineEdit(dayPicture().format(ui::AppState::instance().today()), w);
    m_day->setObjectName(QStringLiteral("day"));
    m_bar = new QProgressBar(w);
    // Two steps around a single statement: 1 before it is sent, 2 once it has answered, whether or
    // not it succeeded.
    m_bar->setRange(0, 2);
    m_bar->setValue(0);
    auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Datum izlučenja:"), m_day);
    auto *layout = new QVBoxLayout(w);
    layout->addLayout(form);
    layout->addWidget(m_bar);
    layout->addLayout(ui::buttonRow({cancel, ok}));
    setWidget(w);
    connect(ok, &QPushButton::clicked, this, [this] { run(); });
    finishOn(cancel, ui::ResponseCode::Cancelled);
    return 0;
}

// A day that does not read (31.02.2025, 15.13.2025, a letter) is refused and
// the window stays: read as day 0 it would bring back every animal culled
// without a date. A cleared date asks for those animals where the program's
// look says so, and is refused otherwise. A return that succeeded closes
// the window without a word.
void ReturnCulledWindow::run()
{
    const core::TypedValue read = ui::readEntry(m_day, u"Datum izlučenja", dayPicture());
    // An entry that does not read ends the run here, before any day is taken from it; the window
    // stays open.
    if (!read)
        return;
    const qint32 day = read.day();
    // Day 0 passes only when the look allows it and the entry really is blank. With
    // clearedDayReturnsUndated set, an empty entry gives day 0 and goes on; without it, the same
    // entry is refused. A non-blank text that reads as 0 is refused under either look, as is a
    // negative day.
    if (day < 0 || (day == 0 && !(m_look.clearedDayReturnsUndated && m_day->text().trimmed().isEmpty()))) {
        ui::showRefusal(m_day, QStringLiteral("Datum izlučenja: unesite dan kada su grla greškom izlučena."));
        return;
    }
    m_bar->setValue(1);
    const data::Result r = returnCulled(*session(), m_kind, day);
    m_bar->setValue(2);
    if (!r) {
        // One statement: a failed one returned no animal.
        tell(QStringLiteral("Grla nisu vraćena u stado: nijedno grlo nije izmenjeno. Pokušajte ponovo za koji trenutak; "
                            "ako se greška ponovi, javite je podršci.\n")
                 + r.error().engineWords(),
             window());
    } else {
        session()->changed({m_kind.animals, data::Change::Changed, {}});
    }
    // A failed return closes the window too, with Cancelled, after its message; trying again means
    // opening the window anew.
    finish(r ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled);
}

// ---- UpdateHIDOVI ----

void offerHoldingWrite(data::Session &session, const AnimalProfile &kind, const QString &owner, const QString &hid,
                       QWidget *parent, bool asQuestion)
{
    const int answer = ui::MessageBox::show(QStringLiteral("Upis HID brojeva?"), QStringLiteral("UPIS HIDOVA"),
                                            asQuestion ? ui::MessageIcon::Question : ui::MessageIcon::Exclamation,
                                            QStringLiteral("Za sva grla|Za grla koja nemaju HID|Odustani"), 3, false, parent);
    // Answers are numbered by the buttons from the left: 1 is "Za sva grla", 2 is "Za grla koja
    // nemaju HID". Anything else writes nothing. The holding itself was saved by the caller before
    // the question, so declining leaves it in place.
    if (answer != 1 && answer != 2)
        return;
    const data::Result r = writeHolding(session, kind, owner, hid,
                                        answer == 1 ? HoldingTarget::AllAnimals : HoldingTarget::AnimalsWithoutOne);
    // The mark in the failure text tells which answer was being carried out: "#A " for 1, "#B "
    // for 2. The same marks in holdingFillFailureText stand for the failed statement instead.
    if (r)
        ui::MessageBox::show(QStringLiteral("Uspesno su upisani HID brojevi."), QString(), ui::MessageIcon::Information,
                             QStringLiteral("&OK"), 1, false, parent);
    else   // one statement in one transaction: no animal took the identifier
        tell(QStringLiteral("HID brojevi nisu upisani kod grla: nijedno grlo nije izmenjeno, gazdinstvo je upisano. "
                            "Pokušajte ponovo za koji trenutak; ako se greška ponovi, javite je podršci.\n")
                 + (answer == 1 ? QStringLiteral("#A ") : QStringLiteral("#B ")) + r.error().engineWords(),
             parent);
}

QString holdingFillFailureText(const data::Result &update, const data::Result &insert)
{
    // To be called only when at least one result is a failure. The update is looked at first, so
    // when both failed its words and "#A " are shown; the insert is taken as the failed one
    // whenever the update succeeded.
    const data::Result &failed = !update ? update : insert;
    return QStringLiteral("HID brojevi nisu upisani: nijedno grlo ni gazdinstvo nije izmenjeno. Pokušajte ponovo za koji "
                          "trenutak; ako se greška ponovi, javite je administratoru.\n")
           + (!update ? QStringLiteral("#A ") : QStringLiteral("#B ")) + failed.error().engineWords().trimmed();
}

ui::ResponseCode runHoldingFill(const ui::ProcedureCall &call, const AnimalProfile &kind, const HoldingTables &tables,
                                ui::MessageIcon icon)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(QStringLiteral("Upis HID broja za grla kojima nije unet HID?"), QStringLiteral("UPIS HIDova"),
                             icon, QStringLiteral("Da|Ne"), 1, false, call.caller) != 1)
        return ui::ResponseCode::Cancelled;
    data::Result update, insert;
    int tooLong = 0;
    // The outcome comes back through the pointers: a result for each of the two statements, and in
    // tooLong the number of animals left without a holding because their owner's is too long for
    // the field.
    fillMissingHoldings(*call.session, kind, tables, &update, &insert, nullptr, nullptr, &tooLong);
    // A failure undid both statements: it is told, and nothing was written.
    if (!update || !insert) {
        ui::MessageBox::show(holdingFillFailureText(update, insert), QString(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    call.session->changed({kind.animals, data::Change::Changed, {}});
    QString told = QStringLiteral("Upisani su HID brojevi kod grla za koje nije unet HID.");
    // Animals passed over do not make the fill a failure: the user is told how many there are and
    // what length the field takes, and the answer is still Completed.
    if (tooLong > 0)
        told += QStringLiteral("\nBez HID broja ostalo je grla: %1. HID broj njihovog vlasnika duži je od %2 znakova, koliko "
                               "HID grla prima: ispravite HID broj u podacima vlasnika, pa pokrenite upis ponovo.")
                    .arg(tooLong)
                    .arg(kind.animals->fields[kind.holding].maxChars);
    ui::MessageBox::show(told, QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

// ---- UvozGrlaizOOO ----

namespace {

// The take-over's entry dialog. It closes as accepted only from ok(); a refused or incomplete
// entry leaves it open with its texts. The constructor already reads the owner from the database,
// so the call must carry a session.
class TakeOverDialog : public QDialog
{
public:
    TakeOverDialog(const ui::ProcedureCall &call, const TakeOverWindowDeclaration &d)
        : QDialog(call.caller), m_call(call), m_d(d)
    {
        setWindowTitle(QStringLiteral("Uvoz podataka"));
        auto *grid = new QGridLayout(this);
        grid->addWidget(new QLabel(QStringLiteral("UNESITE KOD KOJI VAM JE POSLAT:")), 0, 0, 1, 3);
        m_code = new QLineEdit;
        m_code->setObjectName(QStringLiteral("code"));
        m_code->setMaxLength(19);
        grid->addWidget(m_code, 1, 0, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Šifra vlasnika")), 2, 0);
        m_owner = new QLineEdit(keptCurrentOwner());
        m_owner->setObjectName(QStringLiteral("owner"));
        m_owner->setMaxLength(4);
        grid->addWidget(m_owner, 2, 1);
        auto *ownerPick = new QPushButton(QStringLiteral("..."));
        // A button that takes no focus leaves it in the entry when clicked. Otherwise the click
        // would first end the editing, and the check of an unknown owner would open the list
        // before the button's own call does. The holding's button is set the same way.
        ownerPick->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(ownerPick, 2, 2);
        m_ownerName = new QLabel;
        grid->addWidget(m_ownerName, 3, 1, 1, 2);
        grid->addWidget(new QLabel(d.holdingPrompt), 4, 0);
        m_holding = new QLineEdit(keptHolding());
        m_holding->setObjectName(QStringLiteral("holding"));
        m_holding->setMaxLength(12);
        grid->addWidget(m_holding, 4, 1);
        auto *holdingPick = new QPushButton(QStringLiteral("..."));
        holdingPick->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(holdingPick, 4, 2);
        auto *buttons = new QDialogButtonBox;
        buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setToolTip(d.okTip);
        buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole)->setToolTip(d.cancelTip);
        grid->addWidget(buttons, 5, 0, 1, 3);
        // The OK button leads to ok() and not to QDialog::accept(), so the checks there decide
        // whether the dialog may close.
        connect(buttons, &QDialogButtonBox::accepted, this, [this] { ok(); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(m_owner, &QLineEdit::editingFinished, this, [this] { checkOwner(false); });
        connect(ownerPick, &QPushButton::clicked, this, [this] { checkOwner(true); });
        connect(m_holding, &QLineEdit::editingFinished, this, [this] { checkHolding(false); });
        connect(holdingPick, &QPushButton::clicked, this, [this] { checkHolding(true); });
        showOwnerName();
        // Enter and the arrows move on as in every window; the entry with the focus is highlighted.
        (new ui::FocusHighlighter(this))->setup();
        (new ui::EnterKeyNavigator(this))->setup(false);
    }

protected:
    // Shown, with its frame: all of it inside the visible desktop.
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        ui::moveInsideDesktop(this);
    }

private:
    data::Session &session() const { return *m_call.session; }
    const TakeOverDeclaration &takeOver() const { return *m_d.takeOver; }
    ui::ProcedureRegistry &registry() const
    {
        return ui::ProcedureRegistry::forCall(m_call);
    }

    // Reads the owner into the owners' buffer (the lists and the holding picker see him there).
    bool ownerExists(const QString &code, QString *name)
    {
        data::TableAccess &owners = session().access(*takeOver().owners);
        if (!owners.open())
            return false;
        // False stands for an unknown owner and, above, for a table that cannot be opened. `name`
        // is written only when the owner was found.
        const bool found = owners.setSqlValue(takeOver().ownerCode, code) && owners.fetch(takeOver().ownersKey);
        if (found && name)
            *name = owners.sqlValue(m_d.ownersNameField).toString();
        return found;
    }

    void showOwnerName()
    {
        QString name;
        m_ownerName->setText(ownerExists(m_owner->text().trimmed(), &name) ? name : QString());
    }

    // A typed owner must exist; otherwise (or from the button) the owners'
    // list opens to choose one.
    void checkOwner(bool pick)
    {
        const QString code = m_owner->text().trimmed();
        // Leaving the entry empty is allowed here; it is ok() that insists on an owner. From the
        // button `pick` is true, and the list opens even when the typed owner exists.
        if (!pick && (code.isEmpty() || ownerExists(code, nullptr))) {
            showOwnerName();
            return;
        }
        data::TableAccess &owners = session().access(*takeOver().owners);
        (void)owners.setSqlValue(takeOver().ownerCode, code);
        if (registry().call(m_d.ownerList, ui::RequestCode::Select, m_call, this) == ui::ResponseCode::Completed)
            m_owner->setText(owners.sqlValue(takeOver().ownerCode).toString().trimmed());
        else if (!pick)
            m_owner->setFocus();
        // Read again from the entry, so that the name shown and the owners' buffer belong to the
        // code now standing there, also after a list closed without a choice.
        showOwnerName();
    }

    bool holdingExists(const QString &hid)
    {
        const data::TableDef &h = *m_d.holdings;
        if (!session().access(h).open())
            return false;
        // Only the label and column names of the declaration go into the text; typed values are
        // bound. Where holdingOwner is declared, a holding counts only under the owner entered:
        // one that belongs to owner 12 is not found while the entry says 34. With holdingOwner at
        // -1 the second condition is left out.
        QString sql = QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :hid")
                          .arg(QString::fromLatin1(h.label), QString::fromLatin1(h.fields[m_d.holdingId].column));
        if (m_d.holdingOwner >= 0)
            sql += QStringLiteral(" AND %1 = :owner").arg(QString::fromLatin1(h.fields[m_d.holdingOwner].column));
        data::Statement s(session(), sql);
        s.bind(QStringLiteral("hid"), hid);
        // Must follow the same condition as the text above, since :owner exists in the statement
        // only then.
        if (m_d.holdingOwner >= 0)
            s.bind(QStringLiteral("owner"), m_owner->text().trimmed());
        // A statement that fails is answered like a count of 0: the holding does not exist.
        return s.exec() && s.next() && s.value(0).toInt() > 0;
    }

    void checkHolding(bool pick)
    {
        const QString hid = m_holding->text().trimmed();
        if (!pick && (hid.isEmpty() || holdingExists(hid)))
            return;
        showOwnerName();   // the picker lists the holdings of the owner in the buffer
        if (registry().call(m_d.holdingList, ui::RequestCode::Select, m_call, this) == ui::ResponseCode::Completed)
            m_holding->setText(session().access(*m_d.holdings).sqlValue(m_d.holdingId).toString().trimmed());
        else if (!pick)
            m_holding->setFocus();
    }

    void ok()
    {
        const QString owner = m_owner->text().trimmed();
        const QString holding = m_holding->text().trimmed();
        if (owner.isEmpty() || holding.isEmpty()) {
            ui::MessageBox::show(m_d.missingText, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, true, this);
            return;
        }
        // The fields come filled from the last run and are checked when left:
        // an owner changed without leaving the holding would take the animals
        // over onto the last owner's holding. OK checks both again, as leaving
        // them does (the lists open to choose from), and goes on only when
        // they stand.
        if (!ownerExists(owner, nullptr)) {
            checkOwner(false);
            return;
        }
        if (!holdingExists(holding)) {
            checkHolding(false);
            return;
        }
        // A whole code whose check digits disagree was mistyped: it would
        // name another order's animals, or none.
        const QString typed = m_code->text().trimmed();
        if (typed.size() >= 11 && !issuedCodeChecks(typed)) {
            ui::showRefusal(m_code,
                            QStringLiteral("Kod prenosa %1 nije ispravan: kontrolne cifre se ne slažu. "
                                           "Proverite kod koji ste dobili od organizacije koja predaje grla "
                                           "i unesite ga ponovo.")
                                .arg(typed),
                            QString());
            m_code->selectAll();
            return;
        }
        // Kept once owner and holding have both been found, but before the run, so a take-over
        // that fails still opens next time with them.
        keptCurrentOwner() = owner;
        keptHolding() = holding;
        TakeOverRequest request;
        request.transferCode = transferCodeOf(m_code->text());
        request.owner = owner;
        request.holding = holding;
        request.organisation = ui::AppState::instance().organisationNumber();
        // Called during the run with the identifier of an animal already in the database. Only
        // "Da", answer 1, gives true.
        request.replaceExisting = [this](const QString &id) {
            return ui::MessageBox::show(QStringLiteral("Grlo:") + id
                                            + QStringLiteral(" vec postoji u bazi, zelite li preuzeti uvezene podatke?"),
                                        QStringLiteral("DUPLI ID"), ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2,
                                        false, this)
                   == 1;
        };
        TakeOverResult result;
        // A code that is empty or too short names no animals: nothing is
        // written, and the closing message says 0 and 0.
        if (request.transferCode.trimmed().size() != 9) {
            // `result` is still as constructed here, which is where the two zeros come from. The
            // dialog closes as accepted, so the caller gets Completed although no animal was taken
            // over.
            ui::MessageBox::show(takeOverMessage(result), QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false,
                                 this);
            accept();
            return;
        }
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, this);
        progress.setWindowTitle(QStringLiteral("Prenos u toku..."));
        progress.setCancellable(false);
        // Holds `progress` by reference, so it may be called only while the run below lasts. With
        // 40 animals under the code and 10 taken over, the bar stands at 10 of 40.
        request.progress = [&progress](int underCode, int takenOver) {
            progress.setRange(underCode);
            progress.setProgress(takenOver);
            progress.setText(QStringLiteral("Grla pod kodom: %1   Preuzeto: %2")
                                 .arg(core::Picture::cached(QStringLiteral("@n7")).format(underCode).trimmed())
                                 .arg(core::Picture::cached(QStringLiteral("@n7")).format(takenOver).trimmed()));
        };
        progress.run([&](ui::ProcessWindow &) {
            // A program's own wrapper goes first where one is declared. It receives just the
            // session and the request, so it has to know its take-over declaration itself.
            result = m_d.run ? m_d.run(session(), request) : takeOverAnimals(session(), takeOver(), request);
            return false;
        });
        // Asked before the general failure below, because a refusal has its own text and returns
        // without accept(): the dialog stays open and another code can be entered.
        if (result.refused) {   // not this organisation's animals: nothing to try again
            ui::MessageBox::show(result.result.text(), QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                                 false, this);
            return;
        }
        if (!result.result)
            // One transaction: a failure took nothing over (the closing message says 0 and 0).
            ui::MessageBox::show(QStringLiteral("Greska pri upisu, pokusajte ponovo. Nijedno grlo nije preuzeto; ako se "
                                                "greška ponovi, javite je podršci.\n")
                                     + result.result.error().engineWords(),
                                 QString(),
                                 ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, this);
        // Reached after a failed run as well: the error is told first, then the counts, and the
        // dialog closes as accepted in both cases.
        ui::MessageBox::show(takeOverMessage(result), QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false, this);
        accept();
    }

    ui::ProcedureCall m_call;
    // A reference, unlike the copied call: the declaration must outlive the dialog. It does in
    // runTakeOverWindow, where the dialog is a local.
    const TakeOverWindowDeclaration &m_d;
    QLineEdit *m_code;
    QLineEdit *m_owner;
    QLabel *m_ownerName;
    QLineEdit *m_holding;
};

} // namespace

ui::ResponseCode runTakeOverWindow(const ui::ProcedureCall &call, const TakeOverWindowDeclaration &declaration)
{
    // The dialog uses the session from its constructor on without testing it, so a call without
    // one has to end here.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    TakeOverDialog dialog(call, declaration);
    // Opens where it was last left, at the size it was left with, all of it
    // inside the visible desktop.
    if (ui::IniManager::instance().fetchWindow(call.name, &dialog))
        ui::fitToDesktop(&dialog, dialog.size());
    const int answer = dialog.exec();
    // Stored whether the dialog was accepted or cancelled, and under the procedure's name, so two
    // procedures that open this dialog each keep their own place.
    ui::IniManager::instance().updateWindow(call.name, &dialog);
    return answer == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace common
