/*
 * Registers the procedures of the birth register's batches and fills the names and rules that
 * drive them. registerRegisterBatches() keeps one shared copy of the declaration; the procedures
 * build statements from it or hand it to a row batch, run that under a small window and then tell
 * the outcome in message boxes. The dates travel through ui::AppState, not as arguments: a
 * PeriodWindow or the period dialog must store them before currentPeriod() is read.
 * smallRuminantRegisterBatches() and addSmallRuminantYearlings() only fill a declaration, so they
 * must run before it is registered; later changes do not reach the copy.
 */
#include "registerbatchwindows.h"

#include "common/reproductionreviews/reviewstatements.h"

#include "common/frame/dateentry.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace flock::reviews {
using namespace ::common;
using namespace ::common::reviews;

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

const QString kWorking = QStringLiteral("Obrada u toku...");

// Each failure in a message of its own.
void tell(const QStringList &failures, QWidget *parent)
{
    // An empty list shows nothing, so callers pass the result of runStatements() straight on
    // without testing it.
    for (const QString &f : failures)
        ui::MessageBox::show(f, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false, parent);
}

// A row batch's failed read (or its undone transaction) as the user is told
// it: `undone` says in Serbian what the batch did not do; a failure the data
// layer worded (a locked or full database, a lost server) follows in its own
// words, which say what to do; any other is told what to do, then the
// engine's words and code.
void tellFailed(const QString &undone, const data::Result &r, QWidget *parent)
{
    const data::Error &e = r.error();
    const QString told = e.hasMessage() ? e.message().text.trimmed() : QString();
    QString text;
    // The line break is the sign of a failure worded by the data layer. A message of one line, or
    // none, takes the other branch, where `told` is dropped and engineWords() is shown instead. A
    // new data layer message therefore needs a line break to reach the user here.
    if (told.contains(QLatin1Char('\n'))) {
        text = undone + QLatin1Char('\n') + told;
    } else {
        text = undone + QStringLiteral(" Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
               + e.engineWords().trimmed();
    }
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true, parent);
}

// The refused writes of a row batch, in one message: what became of them in
// Serbian, then each refusal in the database's words.
void tellRefused(const QStringList &refused, QWidget *parent)
{
    if (refused.isEmpty())
        return;
    // The count is filled in before the refusals are joined on, so a "%1" inside the database's
    // own words stays as it is. With three refusals the bracket reads "odbijenih: 3".
    const QString said = QStringLiteral("Baza podataka nije prihvatila sve upise ovog postupka (odbijenih: %1): ti redovi "
                                        "su ostali kakvi su bili, a ostali su upisani. Otklonite uzrok naveden ispod, pa "
                                        "pokrenite postupak ponovo.\n")
                             .arg(refused.size());
    ui::MessageBox::show(said + refused.join(QLatin1Char('\n')), QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1,
                         true, parent);
}

// The small window over a batch's work; the work tells its own outcome.
void runInWindow(const QString &procedure, const QString &title, ui::ProcessWindow::Look look,
                 const std::function<void(ui::ProcessRun &)> &work, QWidget *parent)
{
    // The working text goes only with the ExecutingQuery look; a run with another look shows an
    // empty text and relies on its title.
    const ui::ProcessDeclaration process = ui::quietProcess(
        procedure, title, look == ui::ProcessWindow::Look::ExecutingQuery ? kWorking : QString(), look);
    (void)ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        // The process itself gets a default Result whatever the work met. Failures leave through
        // variables the callers' lambdas capture by reference, which are read once this function
        // has returned.
        work(run);
        return {};
    }, parent);
}

// The statements one by one in the small window; the failures, once it closed.
QStringList runStatements(data::Session &session, const QString &procedure, const QString &title,
                          const QList<LabelledStatement> &statements, QWidget *parent)
{
    QStringList failures;
    runInWindow(procedure, title, ui::ProcessWindow::Look::ExecutingQuery, [&](ui::ProcessRun &run) {
        run.setRange(statements.size());
        // The statement being reported counts as done: with three statements, `done` values of 0,
        // 1 and 2 move the bar to 1, 2 and 3.
        failures = runEach(session, statements, [&](int done, int) { run.setProgress(done + 1); });
    }, parent);
    return failures;
}

// Takes the period at the moment of the call. A batch has to call it after its window or dialog
// has stored the dates; an earlier call would give the previous period.
BatchPeriod currentPeriod()
{
    const ui::Period p = ui::AppState::instance().period();
    return {p.from, p.to};
}

// OK and Cancel below the window's content, left out of the Enter key's
// round: OK runs `accept`, Cancel ends the window cancelled.
void addOkCancel(ui::WindowController &w, QWidget *page, QVBoxLayout *layout, const std::function<void()> &accept)
{
    auto *ok = new QPushButton(QStringLiteral("&OK"), page);
    ok->setObjectName(QStringLiteral("ok"));
    // Qt makes a push button in a dialog auto-default, which lets Enter press it. Both buttons
    // turn that off, because Enter moves between the entries here and must not start a batch by
    // accident.
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), page);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &w, accept);
    w.finishOn(cancel, ui::ResponseCode::Cancelled);
    // The navigator can be null; without one there is no round to leave the buttons out of.
    if (w.navigator()) {
        w.navigator()->excludeControl(ok);
        w.navigator()->excludeControl(cancel);
    }
}

// A window of the period with its texts; OK takes the dates into the
// application state and runs the work, which answers false to keep the
// window open.
class PeriodWindow : public ui::WindowController
{
public:
    using Work = std::function<bool(PeriodWindow &)>;
    // The texts and the work are held by value, so the window does not depend on how long the
    // caller's objects live.
    PeriodWindow(const ui::ProcedureCall &call, const PeriodWindowTexts &texts, Work work)
        : WindowController(call, K::Form), m_texts(texts), m_work(std::move(work))
    {
    }

protected:
    int startup() override
    {
        // The works given to this window dereference session() without a test of their own and
        // rely on this one.
        if (!session())
            return 1;
        const ui::Period period = ui::AppState::instance().period();
        auto *page = new QWidget;
        page->setWindowTitle(m_texts.title);
        ui::keepCaptionWhole(page);
        auto *layout = new QVBoxLayout(page);
        for (const QString &text : m_texts.above)
            layout->addWidget(new QLabel(text, page));
        auto *grid = new QGridLayout;
        // The order of these two calls matters. dateRow() takes its entry for the start of the
        // period as long as m_from is null, so m_from has to be assigned before the row of the end
        // date is built.
        m_from = dateRow(page, grid, m_texts.fromPrompt, "ODDATUMA", period.from);
        m_to = dateRow(page, grid, m_texts.toPrompt, "DODATUMA", period.to);
        layout->addLayout(grid);
        for (const QString &text : m_texts.below)
            layout->addWidget(new QLabel(text, page));
        setWidget(page);
        addOkCancel(*this, page, layout, [this] { accept(); });
        return 0;
    }

private:
    common::DateEntry *dateRow(QWidget *page, QGridLayout *grid, const QString &prompt, const char *name, qint32 day)
    {
        // The row after those the grid already counts, so the two calls never share one.
        const int row = grid->rowCount();
        auto *entry = new common::DateEntry(page);
        entry->setObjectName(QLatin1String(name));
        entry->setDay(day);
        // The entries edit the program's period itself: a date accepted in
        // its entry, or picked in the calendar, stays the period of the other
        // windows, OK or Cancel.
        const bool from = m_from == nullptr;
        // `from` is captured by value because it is settled while the row is built. By the time
        // the signal fires m_from is set, and asking it again would make both entries write the
        // end date.
        QObject::connect(entry, &QLineEdit::editingFinished, this, [entry, from] { keepDay(entry, from); });
        auto *label = new QLabel(prompt, page);
        label->setBuddy(entry);
        grid->addWidget(label, row, 0);
        grid->addWidget(entry, row, 1);
        if (m_texts.calendars) {
            auto *button = new QPushButton(QStringLiteral("..."), page);
            button->setObjectName(QLatin1String(name) + QStringLiteral("Calendar"));
            button->setAutoDefault(false);
            // The mouse's way to the calendar: Enter goes from date to date.
            button->setFocusPolicy(Qt::NoFocus);
            // The width follows the font: dots 12 pixels wide give a button of 28.
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
            QObject::connect(button, &QPushButton::clicked, this, [this, entry, from] {
                // A calendar left without a choice gives no value, and both the entry and the
                // period stay as they were. After a choice keepDay() is called by hand, since
                // QLineEdit sends editingFinished for Enter or lost focus, not for a text set by
                // the program.
                if (const std::optional<qint32> day = ui::CalendarDialog::selectDate(entry->day(), window())) {
                    entry->setDay(*day);
                    keepDay(entry, from);
                }
            });
            grid->addWidget(button, row, 2);
        }
        return entry;
    }

    // The entry's day into the program's period, when it reads as a date.
    static void keepDay(const common::DateEntry *entry, bool from)
    {
        // A text that does not read as a date is passed over silently here and the stored period
        // stays; the refusal with its message comes in accept().
        bool ok = false;
        const qint32 day = entry->day(&ok);
        if (!ok)
            return;
        ui::AppState &state = ui::AppState::instance();
        // The period is read, changed at one end and stored whole, so the other end keeps its
        // latest value. With 1 to 31 March stored, a new start of 10 March gives 10 to 31 March.
        ui::Period period = state.period();
        (from ? period.from : period.to) = day;
        state.setPeriod(period);
    }

    void accept()
    {
        // The dates as typed; one that does not read is refused naming its
        // field, the window left open: the batch would write over the old period.
        const core::TypedValue from = m_from->read(m_texts.fromPrompt);
        // The end date is read only when the start date reads, so one refusal is shown at a time,
        // for the first field that fails. When the start fails, `to` is a mere placeholder and the
        // choice below takes m_from and its refusal.
        const core::TypedValue to = from ? m_to->read(m_texts.toPrompt) : core::TypedValue();
        if (!from || !to) {
            ui::showRefusal(from ? m_to : m_from, from ? to.refusal : from.refusal, QString());
            return;
        }
        // Stored before the work runs, because the work takes its dates from currentPeriod() and
        // not from this window.
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        period.from = from.day();
        period.to = to.day();
        state.setPeriod(period);
        // An answer of false leaves the window open with the new dates already stored. Completed
        // means that the work ran to its end, not that every row was written: failures have been
        // told by then and do not change the response.
        if (m_work(*this))
            finish(ui::ResponseCode::Completed);
    }

    PeriodWindowTexts m_texts;
    Work m_work;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
};

bool askYesNo(const QString &text, const QString &caption, ui::MessageIcon icon, QWidget *parent)
{
    // The bar parts the two buttons and the answer is the button's position, so "Da" is 1.
    // Whatever else comes back counts as no.
    return ui::MessageBox::show(text, caption, icon, QStringLiteral("Da|Ne"), 1, false, parent) == 1;
}

void tellCount(const QString &text, int count, QWidget *parent)
{
    // An empty text switches the notice off for a program that sets none. The count is the
    // caller's argument, so its query has run even then.
    if (count > 0 && !text.isEmpty())
        ui::MessageBox::show(text.arg(count), QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                             parent);
}

// Shared by the `classes` procedure, on its caller's session, and by the classes window, on its
// own. It asks no dates: the procedure called directly works on whatever period the application
// state holds.
void runClasses(data::Session &session, const RegisterBatchProgram &p, const QString &procedure, QWidget *parent)
{
    tell(runStatements(session, procedure, p.classesProgress,
                       classes(session.dialect(), currentPeriod(), p.tables, p.rules), parent),
         parent);
}

} // namespace

void registerRegisterBatches(ui::ProcedureRegistry &registry, const RegisterBatchProgram &program)
{
    // The declaration lives as long as the registrations.
    const auto p = std::make_shared<const RegisterBatchProgram>(program);
    // The entries run after this function has returned, so they capture `p` by value, and each
    // copy keeps the declaration alive. This helper is used only here and may capture by
    // reference.
    const auto add = [&](const QString &name, K kind, S use, std::function<ui::ResponseCode(const ui::ProcedureCall &)> entry) {
        if (!name.isEmpty())
            registry.add(name, kind, use, std::move(entry));
    };
    add(p->birthScores, K::Process, S::OwnSession, [p](const ui::ProcedureCall &call) {
        // Tested before the dialog opens, so that the user is not asked a period for a batch that
        // cannot run.
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // Found through the call, because the outer `registry` is a reference parameter that the
        // stored entry does not capture.
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::forCall(call);
        // The dialog returns only its response; the dates come back through the application state,
        // so currentPeriod() is read after this call. A response other than Completed ends the
        // batch before a statement is built.
        if (registry.call(p->periodDialog, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
        tell(runStatements(*call.session, call.name, QStringLiteral("Caption"),
                           birthScores(call.session->dialect(), currentPeriod(), p->tables, p->rules), call.caller),
             call.caller);
        return ui::ResponseCode::Completed;
    });
    add(p->classes, K::Process, S::CallersSession, [p](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        runClasses(*call.session, *p, call.name, call.caller);
        return ui::ResponseCode::Completed;
    });
    add(p->classesWindow, K::Form, S::OwnSession, [p](const ui::ProcedureCall &call) {
        // The window calls runClasses() directly and not through the registry, so it works even if
        // `classes` is not registered. p->classes serves only as the name of the process.
        return (new PeriodWindow(call, p->classesTexts, [p](PeriodWindow &w) {
                   runClasses(*w.session(), *p, p->classes, w.window());
                   return true;
               }))->execute();
    });
    add(p->weights, K::Process, S::OwnSession, [p](const ui::ProcedureCall &call) {
        // The session comes first in the condition, so the question is not put when there is
        // nothing to run it on.
        if (!call.session || !askYesNo(p->weightsQuestion, p->weightsCaption, ui::MessageIcon::Question, call.caller))
            return ui::ResponseCode::Cancelled;
        tell(runStatements(*call.session, call.name, p->weightsProgress, weightsFromRegister(call.session->dialect(), p->tables),
                           call.caller),
             call.caller);
        // Counted after the statements and in the same session, so the number describes the
        // register as they left it.
        tellCount(p->weightsAmbiguous, ambiguousWeights(*call.session, p->tables), call.caller);
        return ui::ResponseCode::Completed;
    });
    add(p->weaning, K::Form, S::OwnSession, [p](const ui::ProcedureCall &call) {
        return (new PeriodWindow(call, p->weaningTexts, [p](PeriodWindow &w) {
                   RowBatchOutcome out;
                   const core::Picture &d6 = core::Picture::cached(QStringLiteral("@d6."));
                   const core::Picture &n7 = core::Picture::cached(QStringLiteral("@n7"));
                   runInWindow(w.procedureName(), p->weaningProgress, ui::ProcessWindow::Look::ExecutingQuery,
                               [&](ui::ProcessRun &run) {
                                   // The day of the lamb in hand and how many are filled so far.
                                   qint32 shownDay = 0;
                                   // Two callbacks feed one line of text. The row callback moves
                                   // the day and the other one the count, and show() prints the
                                   // latest of both, so neither wipes out the other's half.
                                   int filled = 0;
                                   const auto show = [&] {
                                       run.setText(d6.format(shownDay) + QStringLiteral("   ") + n7.format(filled));
                                       (void)run.keepGoing();
                                   };
                                   out = fillWeaning(
                                       *w.session(), currentPeriod(), p->tables, p->rules, core::Clock::current(),
                                       [&](int done, int total, qint32 day) {
                                           // The total is known only inside the batch, so the
                                           // range is set again with each row. For the first of 40
                                           // rows, with `done` at 0, the bar stands at 1 of 40.
                                           run.setRange(total);
                                           run.setProgress(done + 1);
                                           shownDay = day;
                                           show();
                                       },
                                       [&](int written) {
                                           filled = written;
                                           show();
                                       });
                               },
                               w.window());
                   if (!out.result)
                       tellFailed(QStringLiteral("Težine na zalučenju nisu upisane: redovi registra nisu pročitani, pa "
                                                 "nijedan red nije promenjen."),
                                  out.result, w.window());
                   // Needs no condition, as an empty list shows nothing. The window then closes
                   // whether or not rows were refused; another attempt means opening it again.
                   tellRefused(out.refused, w.window());
                   return true;
               }))->execute();
    });
    add(p->sires, K::Form, S::OwnSession, [p](const ui::ProcedureCall &call) {
        return (new PeriodWindow(call, p->siresTexts, [p](PeriodWindow &w) {
                   data::Session &s = *w.session();
                   tell(runStatements(s, w.procedureName(), QString(), sireIdentifiers(s.dialect(), currentPeriod(), p->tables),
                                      w.window()),
                        w.window());
                   // The same period and session as the statements above, so the notice speaks of
                   // the rows they have just worked on.
                   tellCount(p->siresAmbiguous, ambiguousSires(s, currentPeriod(), p->tables), w.window());
                   return true;
               }))->execute();
    });
    add(p->tattoos, K::Process, S::OwnSession, [p](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // alignedTattoos() is given the tables alone. No period is passed, which is why this batch
        // has no window and no question.
        tell(runStatements(*call.session, call.name, p->tattoosProgress, alignedTattoos(p->tables), call.caller), call.caller);
        return ui::ResponseCode::Completed;
    });
    add(p->keys, K::Process, S::OwnSession, [p](const ui::ProcedureCall &call) {
        const ui::MessageIcon icon = p->keysAsQuestion ? ui::MessageIcon::Question : ui::MessageIcon::Exclamation;
        if (!call.session || !askYesNo(p->keysQuestion, p->keysCaption, icon, call.caller))
            return ui::ResponseCode::Cancelled;
        // Kept in a variable because it is used twice: for the messages, and to decide whether the
        // closing text follows.
        const QStringList failures =
            runStatements(*call.session, call.name, QString(), parentKeys(call.session->dialect(), p->tables), call.caller);
        tell(failures, call.caller);
        // The closing message only when every step wrote, unless the program tells it always.
        if (failures.isEmpty() || p->keysDoneAfterFailure)
            ui::MessageBox::show(p->keysDone, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false, call.caller);
        return ui::ResponseCode::Completed;
    });
    add(p->serviceDays, K::Process, S::OwnSession, [p](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        RowBatchOutcome out;
        // With the ProcessingRecords look runInWindow() passes no working text, so
        // serviceDaysProgress is all the window says about the run.
        runInWindow(call.name, p->serviceDaysProgress, ui::ProcessWindow::Look::ProcessingRecords, [&](ui::ProcessRun &run) {
            // No period is asked or handed over. The callback's third argument, the day that the
            // weaning batch displays, is left unused.
            out = fillServiceDays(*call.session, p->tables, p->rules, core::Clock::current(), [&](int done, int total, qint32) {
                run.setRange(total);
                run.setProgress(done + 1);
                (void)run.keepGoing();
            });
        }, call.caller);
        // A read that failed or rows the database refused are told, as the
        // weaning tells them: the service days are not there.
        if (!out.result)
            tellFailed(QStringLiteral("Datumi oplodnje nisu upisani: redovi registra nisu pročitani, pa nijedan red "
                                      "nije promenjen."),
                       out.result, call.caller);
        tellRefused(out.refused, call.caller);
        return ui::ResponseCode::Completed;
    });
    add(p->yearlings, K::Form, S::OwnSession, [p](const ui::ProcedureCall &call) {
        return (new PeriodWindow(call, p->yearlingsTexts, [p](PeriodWindow &w) {
                   // One copy serves both the length test and the transfer, so the transfer cannot
                   // run on dates that were not tested.
                   const BatchPeriod period = currentPeriod();
                   // The difference between the dates is tested, not the number of days covered.
                   // With a limit of 365, a start on day 1000 may end on day 1365, which is 366
                   // days with both ends counted; day 1366 is refused. The default limit of 0 lets
                   // through no period longer than a single day.
                   if (period.to - period.from > p->longestPeriod) {
                       ui::MessageBox::show(QStringLiteral("Interval je prevelik!"), QString(), ui::MessageIcon::None,
                                            QStringLiteral("&OK"), 1, true, w.window());
                       // Keeps the window open so the dates can be corrected. accept() has already
                       // stored them, so the refused period stays in the application state until
                       // it is changed.
                       return false;
                   }
                   YearlingsOutcome out;
                   // The run's small window is "Obrada u toku..." by its title too.
                   runInWindow(w.procedureName(), kWorking, ui::ProcessWindow::Look::ExecutingQuery, [&](ui::ProcessRun &run) {
                       out = transferYearlings(*w.session(), {period.from, period.to}, p->yearlingRules,
                                               core::Clock::current().today(), p->yearlingTables, p->yearlingSelection,
                                               [&](int done, int total) {
                                                   run.setRange(total);
                                                   run.setProgress(done + 1);
                                                   (void)run.keepGoing();
                                               });
                   }, w.window());
                   if (!out.result)
                       tellFailed(QStringLiteral("Šilježad nisu kreirana: grla iz registra nisu pročitana ili upis nije "
                                                 "uspeo, pa nijedno grlo nije upisano u matičnu evidenciju."),
                                  out.result, w.window());
                   tellRefused(out.refused, w.window());
                   // Comes after the failure and refusal messages and does not replace them: every
                   // run that passes the length test ends with the number written.
                   ui::MessageBox::show(p->yearlingsDone.arg(out.written), QString(), ui::MessageIcon::None,
                                        QStringLiteral("&OK"), 1, false, w.window());
                   return true;
               }))->execute();
    });
}

PeriodWindowTexts calendarPeriodTexts(const QString &title, const QStringList &above, const QStringList &below)
{
    // Designated initializers have to follow the order of the members in PeriodWindowTexts; moving
    // a member there means moving it here.
    return {.title = title, .above = above, .fromPrompt = QStringLiteral("OD DATUMA"),
            .toPrompt = QStringLiteral("DO DATUMA"), .below = below, .calendars = true};
}

RegisterBatchProgram smallRuminantRegisterBatches()
{
    using namespace Qt::StringLiterals;
    // What is not set below stays empty, and a batch with an empty name is not registered. The
    // yearlings are among these until addSmallRuminantYearlings() names them.
    RegisterBatchProgram p;
    // The two registers name the same value differently: the birth weight is TEZINA in PJAG but
    // TEZINAJAG in Ovce, the weaning day DATUMZ but DATUMZALUCENJA. A column name must not be
    // carried from one to the other; only some, such as ACS and TETOVIR, agree.
    p.tables = {.births = {.table = u"PJAG"_s, .rowKey = u"RECNO"_s, .day = u"DATUM"_s, .owner = u"SH_VLASNIKA"_s,
                           .tattoo = u"TETOVIR"_s, .identifier = u"ACS"_s, .use = u"UPOTREBA"_s, .defect = u"MANA"_s,
                           .type = u"TIP"_s, .birthWeight = u"TEZINA"_s, .weight30 = u"TEZINA30"_s,
                           .weaningDay = u"DATUMZ"_s, .weaningWeight = u"TEZINAZ"_s, .birthScore = u"OCENAJAG"_s,
                           .weaningScore = u"OCENAZAL"_s, .grade = u"KLASA"_s, .sireTattoo = u"TETOVIR_O"_s,
                           .sire = u"IDO"_s, .dam = u"IDM"_s, .damKey = u"MKLJUC"_s, .sireKey = u"OKLJUC"_s,
                           .serviceDay = u"DATUM_O"_s},
                .animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .owner = u"SH_VLASNIKA"_s,
                            .tattoo = u"TETOVIR"_s, .key = u"KLJUC"_s, .birthWeight = u"TEZINAJAG"_s,
                            .weight30 = u"TEZINA30"_s, .weaningDay = u"DATUMZALUCENJA"_s,
                            .weaningWeight = u"TEZINAZALUC"_s}};
    // The litter ranges overlap: 25 lies both in that of J (25 to 29) and in that of B (22 to 25).
    // The range therefore has to be chosen by the type, and a number alone does not tell the type.
    p.rules = {.goneUses = {u"U"_s, u"I"_s, u"Z"_s},
               .untattooed = {u"-"_s},
               .score = 5,
               .birthScoreByWeights = 3,
               .grade = u"I"_s,
               .weaningAge = 85,
               .weaningFrom = 85,
               .weaningTo = 95,
               .litters = {{.types = {u"J"_s}, .from = 25, .to = 29, .multiple = false},
                           {.types = {u"B"_s}, .from = 22, .to = 25, .multiple = true},
                           {.types = {u"T"_s, u"4"_s, u"5"_s}, .from = 20, .to = 24, .multiple = true}},
               .serviceFrom = 148,
               .serviceTo = 152};
    // The name of a procedure that is called, not registered, by these batches. The program has to
    // register it itself, or the birth scores have no dialog to ask.
    p.periodDialog = u"OdDoDatuma"_s;
    p.birthScores = u"UpisOcenaNaJagnjenju"_s;
    p.classesWindow = u"UpisKlasaRegistarO"_s;
    p.classes = u"UpisKlasa"_s;
    // The prompts serve twice: as labels beside the dates and as the field names accept() passes
    // when it reads them. A program that gives siresTexts has to fill both prompts for the same
    // reason.
    p.classesTexts = {.fromPrompt = u"od datuma"_s, .toPrompt = u"do datuma"_s, .calendars = false};
    p.classesProgress = u"UPIS KLASA..."_s;
    p.weights = u"UpisTezinaIzRegistra"_s;
    p.weightsCaption = u"UPIS TEZINA"_s;
    p.weightsProgress = u"UPIS TEŽINA U MATIČNU EVIDENCIJU..."_s;
    p.weaning = u"UpisTezinaZ_Set"_s;
    p.weaningTexts = calendarPeriodTexts(
        QString(), {u"UPIS DATUMA I TEZINA NA ZALUČENJA ZA GRLA KOJIMA NIJE UNET DATUM ZALUČENJA"_s});
    p.weaningProgress = u"UPIS TEŽINA NA ZALUČENJU..."_s;
    p.sires = u"IspraviIDoca"_s;
    p.tattoos = u"PoravnajTetovire"_s;
    p.keys = u"UpisKljucevaURegistar"_s;
    p.keysCaption = u"UPIS KLJUCEVA U REGISTAR"_s;
    p.serviceDays = u"UpisDatumaOplodnje"_s;
    return p;
}

void addSmallRuminantYearlings(RegisterBatchProgram &p)
{
    using namespace Qt::StringLiterals;
    p.yearlings = u"KreirajSiljezadOvce"_s;
    p.longestPeriod = 365;
    // A reference into `p`, so everything set through it lands in the declaration. The assignment
    // below replaces the whole structure, which is why `copied`, `coded` and `holdings` are filled
    // only after it.
    BirthTables &t = p.yearlingTables;
    // The owner is REGVLASNIK here, while the register batches read SH_VLASNIKA as the owner in
    // the same table PJAG. They are two columns, so the two declarations cannot share one owner
    // name.
    t = {.youngStock = {.table = u"PJAG"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"REGVLASNIK"_s,
                        .birthDay = u"DATUM"_s, .sire = u"IDO"_s, .damTattoo = u"TETOVIR_M"_s, .dam = u"IDM"_s,
                        .breed = u"RASA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s},
         .animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"SH_VLASNIKA"_s,
                     .birthDay = u"DATUM"_s, .breed = u"RASA"_s, .sire = u"O_ID"_s, .damTattoo = u"TETOVIR_M"_s,
                     .dam = u"M_ID"_s, .firstBirthMark = u"SILJEZE"_s, .registerYear = u"GODREG"_s,
                     .registerNumber = u"BROJ_REGISTRA"_s, .holding = u"HID"_s}};
    // Each pair goes from the PJAG column to the Ovce column: TEZINA is written to TEZINAJAG.
    // Swapping a pair would name columns in the wrong table.
    t.copied = {{u"POL"_s, u"POL"_s},         {u"TETOVIR_O"_s, u"TETOVIR_O"_s}, {u"REGVLASNIK"_s, u"ODGAJIVAC"_s},
                {u"TEZINA"_s, u"TEZINAJAG"_s}, {u"TEZINA30"_s, u"TEZINA30"_s},   {u"DATUMZ"_s, u"DATUMZALUCENJA"_s},
                {u"TEZINAZ"_s, u"TEZINAZALUC"_s}};
    // A translation in place of a plain copy: TIP holds a letter or digit as text, BROJJAGNJADI
    // takes a number. A young of type "B" gives 2, one of type "T" gives 3.
    t.coded = {{.from = u"TIP"_s, .to = u"BROJJAGNJADI"_s,
                .values = {{u"J"_s, 1}, {u"B"_s, 2}, {u"T"_s, 3}, {u"4"_s, 4}}}};
    t.holdings = {.table = u"HIDOVI"_s, .owner = u"SH_VLASNIKA"_s, .holding = u"HID"_s};
    p.yearlingRules.breedFromDam = false;
    p.yearlingRules.sireWidth = 20;
    p.yearlingRules.heifer = true;
    // The uses left out are listed a second time here, apart from those in p.rules. A use added to
    // one list does not reach the other, so both have to be changed together.
    p.yearlingSelection = {.day = u"DATUM"_s,
                           .order = {u"DATUM"_s, u"SH_VLASNIKA"_s, u"TETOVIR"_s},
                           .sex = u"POL"_s,
                           .male = u"M"_s,
                           .use = u"UPOTREBA"_s,
                           .goneUses = {u"U"_s, u"I"_s, u"Z"_s},
                           .description = u"OPIS1"_s,
                           .excludedDescription = u"sa manom"_s,
                           .needed = {u"ACS"_s, u"TETOVIR"_s, u"IDO"_s, u"IDM"_s}};
}

} // namespace flock::reviews
