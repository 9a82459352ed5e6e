// The windows of the closed-lactation maintenance: the rebuild
// (SetZlaktacije, its run UpisZakLaktacija) and the recomputation of a
// period (Ispravi305, its run KorekcijaLaktacija305).

#include "closedbatches.h"
#include "lactationprocedures_p.h"

#include "common/frame/dateentry.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

// The rebuild's window: a bar for each phase, each filling as its phase goes
// through its rows.
ui::ResponseCode runRebuild(data::Session &session, QWidget *parent)
{
    const ui::ProcessDeclaration rebuild{.procedure = u"UpisZakLaktacija"_s,
                                         .title = u"UPIS ZAKLJUČENIH LAKTACIJA U BAZU..."_s,
                                         .cancellable = false,
                                         .doneText = u"Upisano je %1 zaključenih laktacija."_s};
    ui::ProcessWindow window(rebuild.look, parent);
    window.setWindowTitle(rebuild.title);
    window.setProcedureName(rebuild.procedure);
    window.setCancellable(rebuild.cancellable);
    // The second and third bars have no total yet; each gets its own from the first report of its
    // phase.
    window.setSecondRange(0);
    window.setThirdRange(0);

    // Kept outside the callback, because the message after the window has closed needs both the
    // outcome and the count.
    RebuildResult r;
    const ui::ResponseCode response = window.run([&](ui::ProcessWindow &w) {
        // Each report carries its phase's total along with the rows done, so the range is set
        // before the progress on every call. The value of keepGoing() goes back to the rebuild as
        // the callback's answer.
        r = rebuildClosedLactations(session, [&](RebuildPhase phase, qint64 done, qint64 total) {
            switch (phase) {
            case RebuildPhase::Read: w.setRange(total); w.setProgress(done); break;
            case RebuildPhase::Compute: w.setSecondRange(total); w.setSecondProgress(done); break;
            case RebuildPhase::Write: w.setThirdRange(total); w.setThirdProgress(done); break;
            }
            return w.keepGoing();
        });
        return false;
    });
    // A failed run shows the error text with the failure icon; otherwise the number of added
    // lactations takes the place of %1 in doneText.
    const QString message = !r.result ? ui::processFailedText(rebuild, r.result)
                                      : ui::processDoneText(rebuild, {qint64(r.added)});
    ui::MessageBox::show(message, rebuild.caption, r.result ? ui::MessageIcon::Information : rebuild.failedIcon,
                         u"&OK"_s, 1, false, parent);
    // Completed needs both: the window ran to its end and the rebuild itself reported success.
    // Otherwise the caller gets Cancelled, a failed rebuild included.
    return response == ui::ResponseCode::Completed && r.result ? ui::ResponseCode::Completed
                                                              : ui::ResponseCode::Cancelled;
}

// Enter and the arrows move between the window's entries; on OK and Cancel they keep their own meaning.
void excludeButtons(ui::WindowController &window, QPushButton *ok, QPushButton *cancel)
{
    // The window may have no navigator, and then there is nothing to exclude from.
    if (ui::EnterKeyNavigator *n = window.navigator()) {
        n->excludeControl(ok);
        n->excludeControl(cancel);
    }
}

ui::ResponseCode upisZakLaktacija(const ui::ProcedureCall &call)
{
    // The run works on the caller's session and opens none of its own, so without one it ends
    // before a window is shown.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    return runRebuild(*call.session, call.caller);
}

// Asks for one of two options and then starts the same run as UpisZakLaktacija, on the window's
// own session.
class RebuildWindow : public ui::WindowController
{
public:
    explicit RebuildWindow(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    int startup() override
    {
        setWindowTitle(u"KREIRANJE EVIDENCIJE ZAVRŠENIH LAKTACIJA"_s);
        auto *w = new QWidget;
        auto *group = new QGroupBox(u"KREIRANJE EVIDENCIJE"_s, w);
        // Both buttons have the group box as parent, which is what makes them exclude each other.
        // Neither is checked at the start, so accept has to test for a choice.
        m_all = new QRadioButton(u"Kreiraj ponovo kompletnu evidenciju"_s, group);
        m_all->setObjectName(u"all"_s);
        m_missing = new QRadioButton(u"Dodaj samo one kojih nema u evidenciji"_s, group);
        m_missing->setObjectName(u"missing"_s);
        auto *options = new QVBoxLayout(group);
        options->addWidget(m_all);
        options->addWidget(m_missing);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(group);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        excludeButtons(*this, ok, cancel);
        // OK does not finish the window directly: accept may refuse and leave it open. Cancel has
        // no such condition and ends it at once.
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Both choices add only the closed lactations the table lacks.
    void accept()
    {
        // With no option chosen the window stays open and the focus goes to the first button, so
        // the user can choose and press OK again.
        if (!m_all->isChecked() && !m_missing->isChecked()) {
            ui::MessageBox::show(u"Izaberi jednu od opcija!"_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                 false, window());
            m_all->setFocus();
            return;
        }
        // runRebuild shows its own message for success and for failure, so its response is not
        // looked at here and the window finishes as Completed after either.
        runRebuild(*session(), window());
        finish(ui::ResponseCode::Completed);
    }

    // Set in startup, not in the constructor, and owned by the group box through Qt's parent tree.
    QRadioButton *m_all = nullptr;
    QRadioButton *m_missing = nullptr;
};

ui::ResponseCode setZlaktacije(const ui::ProcedureCall &call)
{
    return (new RebuildWindow(call))->execute();
}

// ---- the recomputation of a period -------------------------------------

ui::ResponseCode runRecompute(data::Session &session, const RecomputeOptions &options, QWidget *parent)
{
    // The count is told whatever ended the run (an animal missing from the register ends it).
    const ui::ProcessDeclaration recompute{.procedure = u"KorekcijaLaktacija305"_s, .title = u"OBRADA U TOKU..."_s,
                                           .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                           .doneText = QString()};
    const core::Picture &date = core::Picture::cached(u"@d6"_s);
    // Filled inside the run and read after it, since runProcess hands back a response and not the
    // count.
    qint64 recomputed = 0;
    const ui::ResponseCode response = ui::runProcess(
        recompute,
        [&](ui::ProcessRun &run) {
            const RecomputeResult r = recomputeClosedLactations(
                session, options,
                [&](qint64 done, qint64 total) {
                    // The total comes with every report, so the range is set again each time,
                    // before the progress that is measured against it.
                    run.setRange(total);
                    run.setProgress(done);
                    return run.keepGoing();
                },
                [&](qint32 day, const QString &animal, int ordinal) {
                    // The progress line shows the day, at most 12 characters of the animal's
                    // identifier, and the ordinal right-aligned in 5 places, so 3 is written with
                    // four blanks before it.
                    run.setText(u"%1  %2  %3"_s.arg(date.format(day).trimmed(), animal.left(12))
                                    .arg(ordinal, 5));
                });
            // The count is taken over before the result is returned, so lactations recomputed
            // before a failure are still told.
            recomputed = r.recomputed;
            return r.result;
        },
        parent);
    // Shown for every response. The count is padded to 4 places, so 12 appears with two blanks
    // before it.
    ui::MessageBox::show(u"Korigovano je %1 laktacija"_s.arg(recomputed, 4), QString(), ui::MessageIcon::Information,
                         u"&OK"_s, 1, false, parent);
    return response;
}

// Takes a period and the check box, makes that period the program's own, and runs the
// recomputation on it.
class RecomputeWindow : public ui::WindowController
{
public:
    explicit RecomputeWindow(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    int startup() override
    {
        setWindowTitle(u"ISPRAVI LAKTACIJE U 2014. GODINI"_s);
        // The entries start from the program's period; accept writes the dates back there, so the
        // next opening begins with the ones last used.
        const ui::Period period = ui::AppState::instance().period();
        auto *w = new QWidget;
        m_from = new common::DateEntry(w);
        m_from->setObjectName(u"from"_s);
        m_from->setDay(period.from);
        m_to = new common::DateEntry(w);
        m_to->setObjectName(u"to"_s);
        m_to->setDay(period.to);
        m_only = new QCheckBox(u"Samo nestandardne vrednosti"_s, w);
        m_only->setObjectName(u"only"_s);
        auto *form = new QFormLayout;
        form->addRow(u"Od datuma:"_s, m_from);
        form->addRow(u"Do datuma:"_s, m_to);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *layout = new QVBoxLayout(w);
        layout->addLayout(form);
        layout->addWidget(new QLabel(u"Laktacije u zadatom periodu za koje su unete kontrole mleka"_s, w));
        layout->addWidget(new QLabel(u"biće ponovo zaključene i standardizovane"_s, w));
        layout->addWidget(m_only);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        excludeButtons(*this, ok, cancel);
        // Checked as soon as the entry is left or Enter is pressed, so the user sees the corrected
        // date before starting the run. The end date has no such check.
        connect(m_from, &QLineEdit::editingFinished, this, [this] { checkFrom(); });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Nothing before 1 October 2013 is recomputed; a blank entry would reach
    // back to the first lactation, so it takes that date too.
    void checkFrom()
    {
        const qint32 earliest = core::dayNumber(2013, 10, 1);
        // Day numbers grow with the date, so a plain comparison is enough. An entry of 15
        // September 2013 gives a beep, becomes 1 October 2013 and gets the focus back; 1 October
        // itself passes.
        if (m_from->day() < earliest) {
            ui::MessageBox::beep();
            m_from->setDay(earliest);
            m_from->setFocus();
        }
    }

    void accept()
    {
        // Checked again because the date filled in at the start may never have been edited. An
        // early date is moved forward and the run goes on with the corrected one, without a second
        // press of OK.
        checkFrom();
        ui::AppState &state = ui::AppState::instance();
        // The current period is copied first and just its two dates are replaced, so whatever else
        // it holds is kept.
        ui::Period period = state.period();
        period.from = m_from->day();
        period.to = m_to->day();
        // The new period is set before the run and stays in force after it, for the other users of
        // AppState as well.
        state.setPeriod(period);
        // The options are given in the order from, to, and whether only the non-standard values
        // are wanted.
        runRecompute(*session(), {period.from, period.to, m_only->isChecked()}, window());
        finish(ui::ResponseCode::Completed);
    }

    // These three are created in startup with the window's content widget as parent, so Qt deletes
    // them along with it.
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QCheckBox *m_only = nullptr;
};

ui::ResponseCode ispravi305(const ui::ProcedureCall &call)
{
    return (new RecomputeWindow(call))->execute();
}

// The run alone, on the period of the program and without the check box.
ui::ResponseCode korekcijaLaktacija305(const ui::ProcedureCall &call)
{
    // As with the rebuild, the run needs the caller's session and ends as Cancelled without one.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // The dates are taken as the program holds them; this way in does not pass through checkFrom.
    const ui::Period period = ui::AppState::instance().period();
    return runRecompute(*call.session, {period.from, period.to, false}, call.caller);
}

} // namespace

// The two windows are registered with a session of their own, the two bare runs with their
// caller's, which is why those runs test call.session first. All four are declared as writing
// data.
void registerClosedBatches(ui::ProcedureRegistry &registry)
{
    registry.add({u"SetZlaktacije"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession, &setZlaktacije, ui::DataUse::Writes});
    registry.add({u"UpisZakLaktacija"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, &upisZakLaktacija, ui::DataUse::Writes});
    registry.add({u"Ispravi305"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession, &ispravi305, ui::DataUse::Writes});
    registry.add({u"KorekcijaLaktacija305"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                  &korekcijaLaktacija305, ui::DataUse::Writes});
}

} // namespace krave::Internal
