/*
 * Lets the user pick an animal from a list and change its tattoo or its identifier in a small
 * window. The list runs on a session of its own, and the two change windows run on their caller's
 * session, since they read the animal straight from its buffer. ChangeWindow lays out the fields
 * and checks for blanks, then hands both values to the derived class's change(), which asks for
 * confirmation and runs the database work. Only after that work succeeds does store() put the new
 * value into the buffer and notify the session.
 */
#include "flockretagging.h"

#include "flockchoice.h"
#include "flockprofile.h"
#include "tattoochange.h"

#include "common/registry/animalidchange.h"
#include "common/registry/transferpictures.h"
#include "common/roles/rolemap.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/data/exec.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

using core::clipped;

// Shown when either value is blank, so an animal that has no tattoo or identifier yet cannot be
// given its first one through these windows.
const QString kUnmarked = u"Ne mogu se remarkirati neobelezena grla!"_s;

// The step is padded with zeros to two digits: step 3 reads "#03" and step 12 reads "#12". The
// message comes before it and the error text after it.
void tellTransactionError(const AnimalIdChange::Result &r, QWidget *parent)
{
    ui::MessageBox::show(u"Transaction Error - "_s + r.message + u" #"_s + u"%1"_s.arg(r.step, 2, 10, QLatin1Char('0')) +
                             u" "_s + r.errorText,
                         QString(), ui::MessageIcon::None, u"&OK"_s, 1, true, parent);
}

// A small window over the animal in the caller's buffer: the old value shown,
// the new one typed, "&OK" and "&Cancel".
class ChangeWindow : public ui::WindowController
{
public:
    // The field is an index in the animal table and selects both the value shown and the one
    // stored. The width is the most characters the new value may have.
    ChangeWindow(const ui::ProcedureCall &call, const FlockRetagging &retagging, QString title, QString oldLabel,
                 QString newLabel, int field, int width)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_retagging(retagging), m_title(std::move(title)),
          m_oldLabel(std::move(oldLabel)), m_newLabel(std::move(newLabel)), m_field(field), m_width(width)
    {
    }
    // Null until startup() has created the field.
    QLineEdit *newValue() const { return m_new; }

protected:
    // What stands below the buttons.
    virtual void addBelow(QVBoxLayout &) {}
    // OK with both values given (clipped): the change; whether the window
    // ends. A value left blank is told and ends it.
    virtual bool change(const QString &before, const QString &after) = 0;

    int startup() override
    {
        setWindowTitle(m_title);
        auto *w = new QWidget;
        auto *old = new QLineEdit(clipped(stored()), w);
        old->setObjectName(u"old"_s);
        old->setReadOnly(true);
        m_new = new QLineEdit(w);
        m_new->setObjectName(u"new"_s);
        m_new->setMaxLength(m_width);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *form = new QFormLayout;
        form->addRow(m_oldLabel, old);
        form->addRow(m_newLabel, m_new);
        auto *layout = new QVBoxLayout(w);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        addBelow(*layout);
        setWidget(w);
        // The old value is read from the buffer again at the click and not taken from the
        // read-only field. Only a false from change() keeps the window open. Every other path ends
        // it as Completed, including a blank value, a question not answered "Da" and a failed
        // change; Cancelled comes from the Cancel button alone.
        connect(ok, &QPushButton::clicked, this, [this] {
            const QString before = clipped(stored());
            const QString after = clipped(m_new->text());
            if (after.trimmed().isEmpty() || before.trimmed().isEmpty())
                ui::MessageBox::show(kUnmarked, QString(), ui::MessageIcon::None, u"&OK"_s, 1, true, window());
            else if (!change(before, after))
                return;
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    const FlockProfile &flock() const { return *m_retagging.flock; }
    // The changed field of the animal in the buffer, and the animal's other fields.
    QString stored() { return value(m_field); }
    // Reads from the session's shared buffer, so the result is the highlighted animal's only while
    // the caller leaves that record there.
    QString value(int field)
    {
        return data::fieldValue(*flock().animals, session()->buffer(*flock().animals), field).toString();
    }
    // The buffer takes the new value, and the lists hear of the change.
    void store(const QString &value)
    {
        (void)data::setFieldValue(*flock().animals, session()->buffer(*flock().animals), m_field, value);
        // The notification follows the write to the buffer, so whoever reacts to it finds the new
        // value there.
        session()->changed({flock().animals, data::Change::Changed, {}});
    }

    const FlockRetagging &m_retagging;

private:
    QString m_title, m_oldLabel, m_newLabel;
    int m_field;
    int m_width;
    QLineEdit *m_new = nullptr;
};

// MenjajTetovir.
class TattooChangeWindow : public ChangeWindow
{
public:
    // The tattoo is limited to 12 characters, the width the register's tattoo column shows.
    TattooChangeWindow(const ui::ProcedureCall &call, const FlockRetagging &retagging)
        : ChangeWindow(call, retagging, u"PROMENA TETOVIRA"_s, u"STARI TETOVIR:"_s, u"NOVI TETOVIR:"_s,
                       retagging.flock->fields.tattoo, 12)
    {
    }

protected:
    bool change(const QString &oldTattoo, const QString &newTattoo) override
    {
        // Only answer 1, "Da", goes on. Returning true for the other answers closes the window
        // with nothing changed.
        if (ui::MessageBox::show(u"Promeni tetovir "_s + oldTattoo + u" u "_s + newTattoo, u"PROMENA TETOVIRA"_s,
                                 ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, window()) != 1)
            return true;
        const bool showsOwner = m_retagging.tattooProgressShowsOwner;
        ui::ProcessWindow progress(showsOwner ? ui::ProcessWindow::Look::ExecutingQuery
                                              : ui::ProcessWindow::Look::ProcessingRecords,
                                   window());
        progress.setWindowTitle(u"PRENOS U TOKU ..."_s);
        const QString owner = showsOwner ? ownerName() : QString();
        // The owner's name and the rows changed so far.
        const auto counted = [&](int rows) { progress.setText(owner + u"   Broj: "_s + QString::number(rows)); };
        if (showsOwner) {
            addTransferPictures(progress);
            counted(0);
        }
        progress.show();
        // The change below runs in this same thread and holds up the event loop, so the pending
        // events are handled first to let the progress window appear.
        QApplication::processEvents();
        // The animal is named by its identifier, read from the buffer, and not by the old tattoo.
        const TattooChangeResult r = changeTattoo(*session(), flock(), value(flock().identifier), newTattoo);
        // The count moves once, from 0 to the final number, because the rows are known only when
        // the change returns. After a failure it stays at 0.
        if (showsOwner && r.result) {
            counted(r.rows);
            progress.refresh();
        }
        progress.close();
        if (!r.result) {
            // The change ran in one transaction: nothing of it stays.
            ui::MessageBox::show(u"Tetovir nije promenjen: nijedan zapis nije izmenjen. Pokušajte ponovo za koji "
                                 "trenutak; ako se greška ponovi, javite je podršci.\n"_s
                                     + r.result.error().engineWords().trimmed(),
                                 QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
            return true;
        }
        // Reached only when the change succeeded, so a failure leaves the old tattoo in the
        // buffer, in step with the database.
        store(newTattoo);
        return true;
    }

private:
    // The name of the goat's owner, as the owners' table holds it.
    QString ownerName()
    {
        const FlockProfile &p = flock();
        // A profile without an owners' table or without these two fields gives an empty name, and
        // the progress window then shows the count alone.
        if (!p.owners || p.related.ownerName < 0 || p.related.ownerCode < 0)
            return QString();
        // Table and column names come from the profile and are put into the text, while the
        // owner's code travels as the bound value :owner.
        return clipped(data::scalar(*session(),
                                    u"SELECT %1 FROM {%2} WHERE %3 = :owner"_s.arg(
                                        fieldColumn(*p.owners, p.related.ownerName), label(*p.owners),
                                        fieldColumn(*p.owners, p.related.ownerCode)),
                                    {{u"owner"_s, clipped(value(p.owner))}})
                           .toString());
    }
};

// MenjajID.
class IdChangeWindow : public ChangeWindow
{
public:
    IdChangeWindow(const ui::ProcedureCall &call, const FlockRetagging &retagging)
        : ChangeWindow(call, retagging, u"PROMENA ID BROJA"_s, u"STARI ID:"_s, u"NOVI ID:"_s,
                       retagging.flock->identifier, 20)
    {
    }

protected:
    // The old identifier's copy, to select and copy, with its hint.
    void addBelow(QVBoxLayout &layout) override
    {
        // This field is only a source for copying: it is filled once, and change() does not read
        // what it holds.
        auto *copy = new QLineEdit(clipped(stored()));
        copy->setObjectName(u"copy"_s);
        copy->setMaxLength(20);
        copy->setToolTip(u"Ctrl+C"_s);
        auto *row = new QFormLayout;
        row->addRow(u"Ctrl+C"_s, copy);
        layout.addLayout(row);
        // A field the user has not edited is skipped, so merely passing through it gives no beep.
        // The result is dropped because this is just a warning; whether a short identifier is
        // refused is decided in change().
        connect(newValue(), &QLineEdit::editingFinished, this, [this] {
            if (newValue()->isModified())
                (void)longEnough();
        });
    }

    bool change(const QString &oldId, const QString &newId) override
    {
        // With shortIdRefused set, a short identifier is turned back before the question, and
        // false keeps the window open for another try.
        if (m_retagging.shortIdRefused && !longEnough())
            return false;
        if (ui::MessageBox::show(u"Promeni ID broj "_s + oldId + u" u "_s + newId, m_retagging.idQuestionCaption,
                                 ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, window()) != 1)
            return true;
        // Without shortIdRefused the length only causes a beep, after the "Da", and the change
        // goes on with the short identifier.
        if (!m_retagging.shortIdRefused)
            (void)longEnough();
        const QString owner = clipped(value(flock().owner));
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.show();
        QApplication::processEvents();
        const core::Clock &clock = core::Clock::current();
        const FlockRetagLog &l = m_retagging.log;
        // The log entry is passed to rename() as a callback. It returns the first error it meets,
        // so rename() learns when the entry could not be written.
        const AnimalIdChange::Result r =
            AnimalIdChange::rename(*session(), l.idProfile(), oldId, newId, clock.today(), [&]() -> data::Result {
                data::TableAccess &log = session()->access(*l.log);
                // The log's buffer may still hold an earlier entry, whose values would otherwise
                // be carried into the fields not set below.
                log.clearBuffer();
                const ui::AppState &state = ui::AppState::instance();
                // The pairs are written in order and the first one refused returns its error, so
                // insert() runs only with all seven fields set.
                for (const auto &[field, value] :
                     {std::pair<int, QVariant>{l.oldId, oldId}, {l.newId, newId}, {l.day, clock.today()},
                      {l.time, clock.clockNow()}, {l.user, state.loginName()},
                      {l.workstation, state.workstationName().trimmed()}, {l.changeOwner, owner}}) {
                    if (data::Result w = log.setSqlValue(field, value); !w)
                        return w;
                }
                return log.insert();
            });
        progress.close();
        using O = AnimalIdChange::Outcome;
        // There are three endings. Failed reports the step and the error text, Renamed updates the
        // buffer, and any other outcome shows its message if it has one. Only Renamed touches the
        // buffer, and the window closes after each of them.
        if (r.outcome == O::Failed) {
            tellTransactionError(r, window());
        } else if (r.outcome == O::Renamed) {
            store(newId);
        } else if (!r.message.isEmpty()) {
            ui::MessageBox::show(r.message, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
        }
        return true;
    }

private:
    // A new identifier shorter than kShortestNewFlockId: a beep, the focus back.
    bool longEnough()
    {
        // An identifier of exactly kShortestNewFlockId characters passes. The text is measured
        // after clipping, the same form in which change() receives it.
        if (clipped(newValue()->text()).size() >= kShortestNewFlockId)
            return true;
        ui::MessageBox::beep();
        newValue()->setFocus();
        return false;
    }
};

} // namespace

// The callbacks hold the settings by reference, so these must outlive the registry's use of them.
// The names given to the list's two buttons have to match the names registered below, because the
// buttons start the windows by name.
void registerFlockRetagging(ui::ProcedureRegistry &registry, const FlockRetagging &retagging)
{
    registry.add(u"PromenaTetovira"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [&retagging](const ui::ProcedureCall &call) {
                     // The declaration is built anew at each opening, from the settings as they
                     // stand then.
                     ui::ListDeclaration d = flockChoiceList(*retagging.flock,
                                                             {retagging.choiceTitle, u"ID BROJ"_s, u"&2) ID"_s,
                                                              ui::LocatorKind::Contains, ui::LocatorKind::Contains,
                                                              {{u"PROMENA TETOVIRA"_s, u"MenjajTetovir"_s},
                                                               {u"PROMENA ID BROJA"_s, u"MenjajID"_s}}});
                     d.viewRow = true;   // "&View" shows the highlighted animal; the list has no form
                     return ui::ListWindow::run(call, d);
                 });
    // The caller's session is essential here: with one of its own, the window would not find the
    // chosen animal in the buffer.
    registry.add(u"MenjajTetovir"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [&retagging](const ui::ProcedureCall &call) {
                     return (new TattooChangeWindow(call, retagging))->execute();
                 });
    registry.add(u"MenjajID"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [&retagging](const ui::ProcedureCall &call) { return (new IdChangeWindow(call, retagging))->execute(); });
    registerFlockRetagLog(registry, retagging.log);
    // The log's window is registered in every case, its print only for programs that set logPrint.
    if (retagging.logPrint)
        registerFlockRetagLogPrint(registry, retagging.log);
}

} // namespace flock
