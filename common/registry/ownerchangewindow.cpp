/*
 * Asks for two owner codes and moves the animals of the first owner to the second. Each code goes
 * through accept(), which shows the owner's name or opens a picker, and pick() reads the choice
 * back from the session's owners buffer. OK leads to transfer(), which checks the codes again, may
 * ask about the events, and runs the move as a process that cannot be cancelled. The codes last
 * tried are kept in the application state and fill the fields next time, unless the look fixes the
 * current owner.
 */
#include "ownerchangewindow.h"

#include "transferpictures.h"

#include "common/owners/ownerengine.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

// Returns a reference, so assigning to the result changes the kept value. Unlike the new owner's
// counterpart below, it can be called from other files, for instance to preset the code before the
// window opens.
QString &keptCurrentOwner()
{
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("registry.ownerchange.keptCurrentOwner"));
}

namespace {

// The new owner of the last change, kept while the program runs.
QString &keptNewOwner()
{
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("registry.ownerchange.keptNewOwner"));
}

} // namespace

OwnerChangeWindow::OwnerChangeWindow(const ui::ProcedureCall &call, const OwnerProfile &profile, Look look)
    : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_profile(profile), m_look(std::move(look))
{
}

// The new owner may come from a table of its own. Its code and name are still read through the
// profile's column names and the look's one key, so such a table must fit both.
const data::TableDef &OwnerChangeWindow::ownersOf(bool first) const
{
    return first || !m_look.newOwners ? *m_profile.owners : *m_look.newOwners;
}

int OwnerChangeWindow::startup()
{
    setWindowTitle(m_look.title);
    auto *w = new QWidget;
    // A current owner given by the look wins over the kept one and cannot be edited; its picker is
    // hidden further down for the same reason.
    m_first = new QLineEdit(m_look.current.isEmpty() ? keptCurrentOwner() : m_look.current, w);
    m_first->setReadOnly(!m_look.current.isEmpty());
    m_first->setObjectName(QStringLiteral("current"));
    // QLineEdit also shortens text it already holds, so a longer kept or given code is cut to its
    // first 4 characters here.
    m_first->setMaxLength(4);
    m_second = new QLineEdit(keptNewOwner(), w);
    m_second->setObjectName(QStringLiteral("new"));
    m_second->setMaxLength(4);
    m_firstName = new QLabel(w);
    m_secondName = new QLabel(w);
    auto *pickFirst = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickCurrent"), w);
    auto *pickSecond = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickNew"), w);
    auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
    ok->setToolTip(m_look.okTip);
    cancel->setToolTip(m_look.cancelTip);
    auto *form = new QFormLayout;
    auto *firstRow = new QHBoxLayout;
    firstRow->addWidget(m_first);
    firstRow->addWidget(pickFirst);
    firstRow->addWidget(m_firstName, 1);
    auto *secondRow = new QHBoxLayout;
    secondRow->addWidget(m_second);
    secondRow->addWidget(pickSecond);
    secondRow->addWidget(m_secondName, 1);
    pickFirst->setVisible(m_look.current.isEmpty());
    // Without its picker the name stands clear of the frame drawn round the focused code.
    if (!m_look.current.isEmpty())
        firstRow->insertSpacing(1, 8);
    form->addRow(m_look.currentPrompt, firstRow);
    form->addRow(m_look.newPrompt, secondRow);
    auto *layout = new QVBoxLayout(w);
    layout->addLayout(form);
    if (m_look.notes) {
        layout->addWidget(new QLabel(QStringLiteral("Napomena: Na ovaj način sva grla će biti prebačena sa jednog na drugog vlasnika !")));
        layout->addWidget(new QLabel(QStringLiteral("Prenos samo jednog grla uradite iz matične evidencije.")));
    }
    layout->addLayout(ui::buttonRow({ok, cancel}));
    setWidget(w);
    // A field left as the window closes is looked up no more.
    connect(m_first, &QLineEdit::editingFinished, this, [this] {
        if (isOpen())
            accept(true);
    });
    connect(m_second, &QLineEdit::editingFinished, this, [this] {
        if (isOpen())
            accept(false);
    });
    connect(pickFirst, &QPushButton::clicked, this, [this] { pick(true); });
    connect(pickSecond, &QPushButton::clicked, this, [this] { pick(false); });
    connect(ok, &QPushButton::clicked, this, [this] { transfer(); });
    finishOn(cancel, ui::ResponseCode::Cancelled);
    // Looks up the prefilled codes at once so their names show from the start. A blank one passes
    // silently, while an unknown one opens its picker during startup. The results are ignored: the
    // window opens either way.
    accept(true);
    accept(false);
    return 0;
}

// A code typed: found, its name shows; unknown, the picker opens (a cancelled
// pick keeps the focus on the entry). A blank code passes here; OK refuses it.
bool OwnerChangeWindow::accept(bool first)
{
    QLineEdit *entry = first ? m_first : m_second;
    QLabel *name = first ? m_firstName : m_secondName;
    const QString code = entry->text().trimmed();
    // Cleared before the lookup so that an earlier owner's name never stands beside a blank or
    // unknown code.
    name->clear();
    if (code.isEmpty())
        return true;
    data::TableAccess &owners = session()->access(ownersOf(first));
    // The buffer is emptied before the code is set, so no value of an earlier record is left in it
    // for the lookup.
    owners.clearBuffer();
    // The steps stop at the first that fails, so a table that does not open is treated like an
    // unknown code and leads to the picker.
    const bool found = owners.open() && owners.setSqlValue(m_profile.code, code) &&
                       owners.fetch(m_look.ownersKey);
    if (found) {
        name->setText(owners.sqlValue(m_profile.name).toString().trimmed());
        return true;
    }
    // A completed pick has already written the code and the name, so no second lookup follows.
    if (pick(first))
        return true;
    entry->setFocus();
    return false;
}

bool OwnerChangeWindow::pick(bool first)
{
    // The picker hands its choice over in this session's buffer of the same owners table, which is
    // read right after. A picker working on another session or table would leave the wrong owner
    // there.
    if (callProcedure(first ? m_look.currentPicker : m_look.newPicker, ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return false;
    const data::TableAccess &owners = session()->access(ownersOf(first));
    (first ? m_first : m_second)->setText(owners.sqlValue(m_profile.code).toString().trimmed());
    (first ? m_firstName : m_secondName)->setText(owners.sqlValue(m_profile.name).toString().trimmed());
    return true;
}

// The move ran in one transaction: a failure moved nothing. An owner gone
// meanwhile is told as the checks before the move tell it; any other failure
// as the work not done and what to do, then the engine's words.
QString OwnerChangeWindow::transferFailedText(const data::Result &failed)
{
    // An invalid value without an SQL state did not come from the database engine, so its text can
    // be shown unchanged. The same code with an SQL state gets the general wording below.
    if (failed.code() == data::InvalidFieldValue && failed.error().sqlState().isEmpty())
        return failed.text();
    return QStringLiteral("Prenos grla nije uspeo: nijedno grlo nije prebačeno. Pokušajte ponovo za koji trenutak; "
                          "ako se greška ponovi, javite je podršci.\n")
           + failed.error().engineWords();
}

// Two different owners that exist, asked whether the events go too, then
// one transaction; a refusal or a failure is told and the window stays open.
bool OwnerChangeWindow::transfer()
{
    // Kept before the checks, so even a refused pair is offered again when the window next opens.
    // A current owner fixed by the look is kept too and replaces the earlier one.
    keptCurrentOwner() = m_first->text().trimmed();
    keptNewOwner() = m_second->text().trimmed();
    const QString from = keptCurrentOwner();
    const QString to = keptNewOwner();
    OwnerEngine engine(*session(), m_profile);
    QString refusal;
    // The checks that need no table come first, and only the first refusal is told. Letter case is
    // ignored, so "a12" and "A12" count as one owner.
    if (from.isEmpty() || to.isEmpty())
        refusal = OwnerEngine::blankOwnerText();
    else if (from.compare(to, Qt::CaseInsensitive) == 0)
        refusal = OwnerEngine::sameOwnerText();
    else if (!engine.ownerExists(from))
        refusal = OwnerEngine::unknownOwnerText(from);
    else if (!engine.ownerExists(to))
        refusal = OwnerEngine::unknownOwnerText(to);
    if (!refusal.isEmpty()) {
        ui::MessageBox::show(refusal, QStringLiteral("PROMENA VLASNIKA"), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, true, window());
        return false;
    }
    // With no question in the look the events always go along. Otherwise only the first button,
    // "Da", takes them; "Ne" leaves them out but does not stop the move.
    const bool events = m_look.eventsQuestion.isEmpty() ||
                        ui::MessageBox::show(m_look.eventsQuestion, QStringLiteral("PROMENA VLASNIKA"),
                                             ui::MessageIcon::Question, QStringLiteral("Da|Ne"), m_look.eventsDefault, false,
                                             window()) == 1;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("PromenaVlasnika"),
                                         .title = QStringLiteral("PRENOS U TOKU ..."),
                                         // The look with a text line: both owners' names show on it.
                                         .look = ui::ProcessWindow::Look::ExecutingQuery,
                                         .cancellable = false,
                                         .caption = QStringLiteral("PROMENA VLASNIKA"),
                                         .doneText = m_look.doneText,
                                         .failedText = QStringLiteral("Prenos grla nije uspeo:"),
                                         .failedMessage = &transferFailedText};
    // Reset before each run so that a failed attempt does not leave the count of an earlier one.
    m_moved = 0;
    // The work captures the local codes, engine and answer by reference, so it must be finished
    // when runProcess returns.
    const ui::ResponseCode r = ui::runProcess(process, [&](ui::ProcessRun &run) {
        addTransferPictures(run.window());
        run.setText(m_firstName->text() + QStringLiteral(" -> ") + m_secondName->text());
        int moved = 0;
        // A look may bring its own move in place of the engine's. It gets the same arguments and
        // has to keep the same bargain: write the number of animals moved and return the outcome,
        // since the count is taken over only on success.
        data::Result result = m_look.move ? m_look.move(*session(), from, to, events, &moved)
                                          : engine.changeOwner(from, to, events, &moved);
        if (result) {
            m_moved = moved;
            run.count(0, moved);
        }
        return result;
    }, window());
    // Anything but completion leaves the window open with both codes in place for another try.
    if (r != ui::ResponseCode::Completed)
        return false;
    finish(ui::ResponseCode::Completed);
    return true;
}

} // namespace common
