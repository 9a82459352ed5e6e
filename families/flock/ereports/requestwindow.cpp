/*
 * Shows the organisation's request periods in a list, sends or opens the selected one, and runs
 * the form that confirms a period as sent. Both list buttons first read the selected row again
 * through fetch. Sending then passes the refusal test, a question and a progress window around
 * sendRequestPeriod; viewing stores the period with setViewedPeriod before it calls the kind's
 * procedure, which can take it from viewedPeriod. The viewed period and the step hook are shared
 * state, each behind its own mutex.
 */
#include "requestwindow.h"

#include "common/ereports/reportwindow.h"

#include "common/roles/rolemap.h"
#include "platform/core/clock.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QApplication>

#include <mutex>

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

namespace {

std::mutex g_viewedMutex;
std::mutex g_hookMutex;
StepHook g_sendHook;

StepHook sendHookForTests()
{
    // The hook is copied under the lock and called after it is released, so a hook may set another
    // one without blocking itself.
    std::lock_guard<std::mutex> lock(g_hookMutex);
    return g_sendHook;
}
// Told before the marks and the engine's words of an owners check that
// failed: the send is still offered, so the user is told what it may carry.
QString ownersCheckFailureText()
{
    return QStringLiteral("Provera odgajivača bez BPG-a nije urađena, pa izveštaj može otići i sa odgajivačima bez "
                          "upisanog BPG-a; ništa još nije poslato. Pre slanja proverite BPG aktivnih odgajivača; ako se "
                          "greška ponovi, javite je podršci.\n");
}

// The reference leads straight into the shared state, so g_viewedMutex must be held for as long as
// it is used.
RequestPeriod &keptViewed()
{
    return ui::AppState::instance().keptInput<RequestPeriod>(QStringLiteral("ereports.viewedPeriod"));
}

// The declaration is kept by value, but the table and the profile it points to must outlive the
// window.
class RequestWindow : public ui::ListWindow
{
public:
    RequestWindow(const ui::ProcedureCall &call, RequestWindowDeclaration declaration)
        : ListWindow(call), m_d(std::move(declaration))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &t = *m_d.periods;
        const QString p = filterPrefix(t);
        auto f = [&t](const char *name) { return t.fieldIndex(name); };
        d.title = QStringLiteral("e-Izvestaji");
        d.primary = &t;
        d.form = m_d.form;
        d.countRows = true;
        d.order(QStringLiteral("&1) OZNAKA"), t.keyIndex("PO_PERIODU"));
        d.column(QStringLiteral("OZNAKA"), f("OZNAKAPERIODA"), QStringLiteral("@s7"));
        // This column shows the field the profile chooses, which need not be the kind. The name
        // beside it is looked up from VRSTA itself, whatever is shown here.
        d.column(QStringLiteral("VRSTA"), f(m_d.profile->listedKind.toLatin1().constData()), QStringLiteral("@s4"));
        ui::ListColumn &name = d.computed(QStringLiteral("NAZIV IZVESTAJA"), QString(), QStringLiteral("@s30"));
        const int kindField = f("VRSTA");
        name.value = [profile = m_d.profile, kindField](const ui::RecordListView &list, const data::ViewRow &row) {
            // A kind the profile does not declare keeps its row and gets an empty name.
            const RequestKind *k = profile->kind(list.view().value(row, 0, kindField).toString());
            return QVariant(k ? k->name : QString());
        };
        d.column(QStringLiteral("OD DATUMA"), f("ODDATUMA"), QStringLiteral("@d5b")).group = QStringLiteral("PERIOD");
        d.column(QStringLiteral("DO DATUMA"), f("DODATUMA"), QStringLiteral("@d5b")).group = QStringLiteral("PERIOD");
        d.column(QStringLiteral("ROK"), f("ROK"), QStringLiteral("@d5b"));
        d.column(QStringLiteral("NAPOMENA"), f("NAPOMENA"), QStringLiteral("@s49"));
        d.column(QStringLiteral("DATUM"), f("DATUMSLANJA"), QStringLiteral("@d17b")).group = QStringLiteral("POSLATO");
        d.column(QStringLiteral("VREME"), f("VREME"), QStringLiteral("@t7b")).group = QStringLiteral("POSLATO");
        // Has to stay after the last column: one added below this loop would not be made
        // read-only.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // The two values are read through `this` when they are asked for, not copied here, so the
        // filter follows the organisation that startup() sets.
        d.value(QStringLiteral("eIDOOO"), [this] { return m_organisation.id; });
        d.value(QStringLiteral("eGRLA"), [this] { return m_d.profile->species; });
        d.filter = QStringLiteral("%1IDOOO = eIDOOO AND %1AKTUELAN <> 0 AND %1GRLA = eGRLA").arg(p);
        const int time = f("VREME"), confirmed = f("POSLANO");
        d.rowColours = [time, confirmed](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // The time is tested first, so a row never sent is red even if it is marked as
            // confirmed. A sent row turns grey only when POSLANO is exactly 1.
            if (list.view().value(row, 0, time).toInt() == 0)
                c.text = QColor(Qt::red);
            else if (list.view().value(row, 0, confirmed).toInt() == 1)
                c.text = QColor(128, 128, 128);
            c.selectedBackground = c.text;
            return c;
        };
        ui::ListAction &send = d.action(QStringLiteral("POŠALJI"), [this](ui::ListWindow &, const data::FilterExpression &) { sendCurrent(); });
        send.name = QStringLiteral("send");
        ui::ListAction &view = d.action(QStringLiteral("VIDI STAVKE"), [this](ui::ListWindow &, const data::FilterExpression &) { viewCurrent(); });
        view.name = QStringLiteral("items");
    }

    int startup() override
    {
        // Set before the base class starts, because the list's filter takes its organisation from
        // here.
        m_organisation = organisationFromSettings(m_d.organisationIdSetting);
        return ListWindow::startup();
    }

private:
    // The selected period read again; false when there is none.
    bool fetch(RequestPeriod *period)
    {
        const ui::ListRow *row = list()->current();
        if (!row)
            return false;
        const data::TableDef &t = *m_d.periods;
        // The list's row supplies only the kind and the mark. The lock, the confirmation and the
        // days come from the table, so a change made since the list was filled is still seen.
        const QString kind = list()->view().value(row->values(), 0, t.fieldIndex("VRSTA")).toString();
        const QString mark = list()->view().value(row->values(), 0, t.fieldIndex("OZNAKAPERIODA")).toString();
        const data::Result r = readRequestPeriod(*session(), *m_d.profile, m_organisation.id, kind, mark, period);
        if (!r)
            ui::MessageBox::show(QStringLiteral("Izabrani period e-izveštaja nije pročitan iz GOO, pa ništa nije "
                                                "urađeno: izveštaj nije poslat, a redovi u GOO ostaju kakvi su bili. "
                                                "Proverite vezu sa bazom GOO i pokušajte ponovo; ako se greška ponovi, "
                                                "javite je podršci.\n")
                                     + preparationMessage(r),
                                 QStringLiteral("e-Izvestaji"), ui::MessageIcon::Exclamation);
        // False covers both no selected row, which is silent, and a failed read, which has already
        // been told. Callers add no message of their own.
        return bool(r);
    }

    void sendCurrent()
    {
        RequestPeriod period;
        if (fetch(&period)) {
            // A failed owners check is told and the send still offered.
            QString checkFailure;
            // Passing `checkFailure` keeps the two cases apart: a failed owners check is a
            // warning, while a returned text stops the send.
            const QString refusal = requestRefusal(*session(), *m_d.profile, period, {}, &checkFailure);
            if (!checkFailure.isEmpty())
                ui::MessageBox::show(ownersCheckFailureText() + checkFailure, QStringLiteral("e-Izvestaji"),
                                     ui::MessageIcon::Exclamation);
            if (!refusal.isEmpty()) {
                QApplication::beep();
                ui::MessageBox::show(refusal, QStringLiteral("e-Izvestaji"), ui::MessageIcon::Exclamation);
            } else if (ui::MessageBox::show(QStringLiteral("Slanje izvestaja?"), QStringLiteral("e-Izvestaji"),
                                            ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2, false, widget())
                       == 1) {
                // Reached only when the answer is 1, the first button "Da"; any other answer sends
                // nothing.
                send(period);
            }
        }
        // Runs after a refusal or a "Ne" as well, so the list also picks up what fetch may have
        // found changed.
        list()->refresh();
    }

    void send(const RequestPeriod &period)
    {
        const RequestKind *kind = m_d.profile->kind(period.kind);
        // The engine would return an empty outcome for such a kind; leaving here spares the user a
        // progress window that does nothing.
        if (!kind || !kind->report)
            return;
        // Declared outside the lambda, which fills it by reference, because the messages after the
        // run depend on it.
        SendOutcome outcome;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, widget());
        // A program may give no title function, or one that returns an empty text for this kind;
        // both end in the general title.
        QString title = m_d.progressTitle ? m_d.progressTitle(period.kind) : QString();
        if (title.isEmpty())
            title = QStringLiteral("Executing query...");
        // The kind's caption over the window and on its text line.
        progress.setWindowTitle(title);
        progress.setText(title);
        const int steps = kind->progressSteps;
        progress.setRange(steps);
        // Copied once before the run, so a hook set meanwhile does not affect a send under way.
        const StepHook testHook = sendHookForTests();
        progress.run([&](ui::ProcessWindow &w) {
            outcome = sendRequestPeriod(*session(), *m_d.profile, m_organisation, period, [&](SendStep step) {
                // Each step the send takes moves the bar, up to the kind's
                // steps; a work table's statement shows the time it starts.
                if (step == SendStep::Preparing)
                    w.setText(QStringLiteral("Obrada u toku... ")
                              + core::Clock::current().now().time().toString(QStringLiteral("HH:mm:ss")));
                // With the default of 4 steps a fifth report leaves the bar full instead of
                // running past its range.
                if (w.progress() < steps)
                    w.step();
                w.refresh();
                // Lets the window repaint during the send but leaves clicks and keys waiting, so
                // the user cannot start a second send or close the list in the middle of this one.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                // A hook's error goes back to the engine as the result of the step, which lets a
                // test make a send fail at a chosen point.
                return testHook ? testHook(step) : data::Result();
            });
            return false;
        });
        // At most one message follows a send. A failure comes first, then rows left out that could
        // not be counted, then their number. A complete send says nothing, and neither does an
        // unsent outcome without a text.
        if (!outcome.sent && !outcome.message.isEmpty()) {
            QApplication::beep();
            ui::MessageBox::show(outcome.message, QStringLiteral("e-Izvestaji"), ui::MessageIcon::Error,
                                 QStringLiteral("&OK"), 1, false, widget());
        } else if (outcome.sent && !outcome.leftOutUncounted.isEmpty()) {
            ui::MessageBox::show(SendTexts().leftOutUncounted + u'\n' + outcome.leftOutUncounted,
                                 QStringLiteral("e-Izvestaji"), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                                 false, widget());
        } else if (outcome.sent && outcome.leftOut > 0) {
            ui::MessageBox::show(SendTexts().leftOut.arg(outcome.leftOut), QStringLiteral("e-Izvestaji"),
                                 ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, widget());
        }
    }

    void viewCurrent()
    {
        RequestPeriod period;
        if (fetch(&period)) {
            const RequestKind *kind = m_d.profile->kind(period.kind);
            // Nothing opens when the kind names no procedure or the program has not registered it,
            // so a profile may name views that only some programs have.
            if (kind && !kind->view.isEmpty() && ui::ProcedureRegistry::program().contains(kind->view)) {
                // Must come before the call: a view that reads viewedPeriod() as it starts would
                // otherwise get the period chosen earlier.
                setViewedPeriod(period);
                callProcedure(kind->view);
            }
        }
        list()->refresh();
    }

    RequestWindowDeclaration m_d;
    Organisation m_organisation;
};

// Keeps a reference to the table's definition, which must outlive the form, and its own copy of
// the texts.
class RequestForm : public ui::FormWindow
{
public:
    RequestForm(const ui::ProcedureCall &call, const data::TableDef &periods, RequestTexts texts)
        : FormWindow(call), m_periods(periods), m_texts(std::move(texts))
    {
    }

protected:
    void declare() override
    {
        setTable(m_periods, QStringLiteral("Form EIZAHTEVOOO"));
        setServes(false, true, false);
        checkBox(QStringLiteral("IZVEŠTAJ JE POSLAT"), m_periods.fieldIndex("POSLANO"));
    }

    // A period never sent cannot be confirmed: the box is cleared and the form stays.
    bool validate() override
    {
        void *record = buffer(m_periods);
        const int confirmed = m_periods.fieldIndex("POSLANO");
        // Only one combination is refused: VREME 0 with POSLANO 1. A period not yet sent passes
        // with the box empty, and one that has a time passes with either value.
        if (data::fieldValue(m_periods, record, m_periods.fieldIndex("VREME")).toInt() != 0
            || data::fieldValue(m_periods, record, confirmed).toInt() != 1)
            return true;
        QApplication::beep();
        ui::MessageBox::show(m_texts.notSent);
        (void)data::setFieldValue(m_periods, record, confirmed, 0);
        // Comes after the record is changed, so the box on the screen shows the cleared value
        // before it takes the focus.
        refresh();
        if (ui::FormField *box = field(confirmed))
            box->setFocus();
        return false;
    }

private:

    const data::TableDef &m_periods;
    RequestTexts m_texts;
};

} // namespace

ui::ResponseCode runRequestWindow(const ui::ProcedureCall &call, const RequestWindowDeclaration &declaration)
{
    return (new RequestWindow(call, declaration))->execute();
}

ui::ResponseCode runRequestForm(const ui::ProcedureCall &call, const data::TableDef &periods, const RequestTexts &texts)
{
    return (new RequestForm(call, periods, texts))->execute();
}

void registerRequestWindow(ui::ProcedureRegistry &registry, const QString &list, const RequestWindowDeclaration &declaration)
{
    // The lambda owns a copy of the declaration, so the caller's may go once this returns. What
    // its pointers lead to must last as long as the registry can start the list.
    registry.add(list, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [declaration](const ui::ProcedureCall &call) { return runRequestWindow(call, declaration); },
                 ui::DataUse::Writes);
    // Only the table's pointer is taken, so the form's lambda does not refer to the caller's
    // declaration. The form is registered under the name the list gives as its own form, works on
    // the caller's session and uses the default texts.
    const data::TableDef *periods = declaration.periods;
    registry.add(declaration.form, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [periods](const ui::ProcedureCall &call) { return runRequestForm(call, *periods); }, ui::DataUse::Writes);
}

RequestPeriod viewedPeriod()
{
    std::lock_guard<std::mutex> lock(g_viewedMutex);
    // The copy is made while the lock is still held, so the caller's period does not change when
    // another one is chosen.
    return keptViewed();
}

void setViewedPeriod(const RequestPeriod &period)
{
    std::lock_guard<std::mutex> lock(g_viewedMutex);
    keptViewed() = period;
}

// An empty hook turns the hook off again; a send that has already started keeps the one it copied.
void setSendStepHookForTests(StepHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_sendHook = std::move(hook);
}

} // namespace flock::ereports
