/*
 * Runs a report window from its declaration: lists the central rows of one organisation and
 * period, and replaces them on request. startup() settles the organisation, the period and the
 * optional preparation before the list starts, because the filter values of declare() and the
 * later send() both read those members. A failed preparation still opens the window but leaves a
 * text in m_refusal, which send() passes on as its first guard. send() asks the user, clears up
 * rows under earlier numbers, lets replacePeriod() do the writing and then rereads the list.
 * shutdown() runs the declared cleanup last.
 */
#include "reportwindow.h"

#include "common/roles/rolemap.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDate>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <mutex>

namespace common::ereports {

namespace {

// Guards g_stepHook, which setStepHookForTests() writes and currentHook() reads.
std::mutex g_hookMutex;
StepHook g_stepHook;

// Returns a copy made under the lock, so the hook itself runs with the mutex free and may even
// call setStepHookForTests() without a deadlock.
StepHook currentHook()
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    return g_stepHook;
}

class ReportWindow : public ui::ListWindow
{
public:
    ReportWindow(const ui::ProcedureCall &call, ReportWindowDeclaration declaration)
        : ListWindow(call), m_d(std::move(declaration))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = m_d.title;
        d.primary = m_d.report.table;
        d.headerSorting = true;
        d.countRows = true;
        // Runs after the title, table and flags, so a declaration can change those, but before the
        // filter, which is assigned below and replaces one set here.
        if (m_d.list)
            m_d.list(d);
        // Comes after the declaration's own columns are in place, so that they are made read-only
        // as well.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // Query fields set by the declaration win; the columns supply them only when it set none.
        if (d.queryFields.isEmpty())
            d.queryFromColumns();
        const QString p = filterPrefix(*m_d.report.table);
        d.value(QStringLiteral("eNAZIV"), [this] { return m_name; });
        d.value(QStringLiteral("eIDOOO"), [this] { return m_organisation.id.trimmed(); });
        d.value(QStringLiteral("EGOD"), [this] { return m_period.year; });
        d.value(QStringLiteral("eOD"), [this] { return m_period.from; });
        d.value(QStringLiteral("eDO"), [this] { return m_period.to; });
        // Every %1 becomes the table's prefix, while eNAZIV, eIDOOO and the period names stay as
        // the values declared above. A declared listPeriod replaces just the period condition,
        // never the organisation's. Without one, a yearly report compares GODINA with the year,
        // and another needs both stored dates equal to the period's: for 1 January to 30 June, a
        // row stored for January to March is not listed.
        QString range = QStringLiteral("%1NAZIVOOO = eNAZIV AND %1IDOOO = eIDOOO AND ").arg(p);
        if (!m_d.listPeriod.isEmpty())
            range += m_d.listPeriod.arg(p);
        else
            range += m_d.report.byYear ? QStringLiteral("%1GODINA = EGOD").arg(p)
                                       : QStringLiteral("%1ODDATUMA = eOD AND %1DODATUMA = eDO").arg(p);
        d.filter = range;
        // An empty list is sent too: the period's rows are replaced by the data of the moment.
        ui::ListAction &sendAction =
            d.action(QStringLiteral("POŠALJI"), [this](ui::ListWindow &, const data::FilterExpression &) { send(); });
        sendAction.name = QStringLiteral("send");
        sendAction.needsRows = false;
        // send() rereads the list itself, and a send given up at a question leaves the list and
        // its selected row alone.
        sendAction.rereadAfter = false;
    }

    int startup() override
    {
        m_organisation = organisationFromSettings(m_d.organisationIdSetting);
        // The filter and the messages use this form of the name; earlierNumbers() and
        // replacePeriod() get the organisation as the settings give it.
        m_name = centralName(*m_d.report.table, m_organisation.name);
        // A declaration without a period function is handled like a period that is not set: the
        // noPeriod text is shown and the window does not open. Other errors get the longer text
        // with the engine's words.
        const data::Result r = m_d.period ? m_d.period(*session(), &m_period)
                                          : data::Result(data::Error(data::RecordNotFound, m_d.title));
        if (!r) {
            ui::MessageBox::show(r.code() == data::RecordNotFound
                                     ? m_d.texts.noPeriod
                                     : QStringLiteral("Period e-izveštaja nije pročitan iz GOO, pa se prozor ne otvara. "
                                                      "Proverite vezu sa bazom GOO i pokušajte ponovo.\n")
                                           + preparationMessage(r));
            return 1;
        }
        // Runs before ListWindow::startup(), so a work table the list reads is filled before its
        // rows are loaded.
        if (m_d.prepare) {
            data::Result prepared;
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
            progress.setText(QStringLiteral("Obrada u toku..."));
            progress.run([&](ui::ProcessWindow &) {
                prepared = m_d.prepare(*session(), m_period);
                return false;
            });
            if (!prepared) {
                // Told when the window opens and again for every send it refuses.
                m_refusal = QStringLiteral("Podaci izveštaja nisu pripremljeni, pa se iz ovog prozora ne šalju u GOO: "
                                           "redovi u GOO ostaju kakvi su bili. Zatvorite prozor i otvorite ga ponovo; "
                                           "ako se greška ponovi, javite je podršci.\n")
                            + preparationMessage(prepared);
                ui::MessageBox::show(m_refusal);
            } else if (m_d.notice) {
                if (const QString told = m_d.notice(*session(), m_period); !told.isEmpty())
                    ui::MessageBox::show(told, m_d.caption, ui::MessageIcon::Exclamation);
            }
        }
        // The labels are made only after the base has started, and a non-zero code is handed back
        // before they exist.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *top = new QLabel(m_d.periodCaption ? m_d.periodCaption(m_period) : periodText(m_period));
        top->setObjectName(QStringLiteral("period"));
        topArea()->addWidget(top);
        m_status = new QLabel;
        m_status->setObjectName(QStringLiteral("status"));
        bottomArea()->addWidget(m_status);
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { updateStatus(); });
        connect(list(), &ui::RecordListView::currentChanged, this, [this] { updateStatus(); });
        // Needs m_status, so it follows the label's creation; it fills the line without waiting
        // for the first signal.
        updateStatus();
        return 0;
    }

    // The cleanup runs after the base has shut down and only while there is a session. It does not
    // look at whether the preparation succeeded, so a declared cleanup has to cope with work left
    // half done.
    void shutdown() override
    {
        ListWindow::shutdown();
        if (m_d.cleanup && session())
            m_d.cleanup(*session());
    }

private:
    void updateStatus()
    {
        // Stays empty, and so shows nothing after "POSLATO:", when no row is selected, the table
        // has no DATUMSLANJA or the value is not a valid date.
        QString sent;
        if (const ui::ListRow *row = list()->current()) {
            const int field = m_d.report.table->fieldIndex("DATUMSLANJA");
            if (field >= 0) {
                // A date column: the engines give a date or its ISO text.
                const QVariant value = list()->view().value(row->values(), 0, field);
                // Only the first ten characters of a text are parsed, which drops a time:
                // "2025-03-05T10:20:00" is read as 2025-03-05 and shown as 05.03.2025 in the
                // default format.
                const QDate date = value.typeId() == QMetaType::QDate
                                       ? value.toDate()
                                       : QDate::fromString(value.toString().left(10), Qt::ISODate);
                if (date.isValid())
                    sent = date.toString(m_d.sentDateFormat);
            }
        }
        m_status->setText(QStringLiteral("%1 %2     POSLATO: %3")
                              .arg(m_d.countCaption)
                              .arg(qMax<qint64>(0, list()->totalRows()))
                              .arg(sent));
    }

    // Every question comes before replacePeriod(), so an answer that stops the send leaves the
    // central rows untouched. Once replacePeriod() has run, the list is reread whether the send
    // succeeded or not.
    void send()
    {
        if (ui::MessageBox::show(m_d.question, m_d.caption, m_d.questionIcon, QStringLiteral("Da|Ne"), 2, false,
                                 widget()) != 1)
            return;
        // A copy, so the numbers confirmed below hold for this send only and the next one asks
        // again.
        Organisation organisation = m_organisation;
        // With a refusal pending the questions are skipped, as the first guard carries the refusal
        // anyway.
        if (m_refusal.isEmpty()) {
            // Rows of the period sent under the organisation's name with an
            // earlier or no number would stay beside the new ones (the same
            // animal counted twice, or the central key refusing the send):
            // they go with the rest once the user says they are his, and a
            // number he disowns stops the send before anything is written.
            const QStringList earlier = earlierNumbers(*session(), m_d.report, m_organisation, m_period);
            QString disowned;
            organisation.earlierIds = confirmedEarlierNumbers(earlier, &disowned);
            // Tests for null, not for empty: an empty text means the user disowned rows that carry
            // no number.
            if (!disowned.isNull()) {
                ui::MessageBox::show(
                    QStringLiteral("Izveštaj nije poslat: u GOO za ovaj period ostaju slogovi pod nazivom \"%1\" "
                                   "poslati %2, pa bi ista grla bila prijavljena dva puta.\n"
                                   "Ako su to ranija slanja ove organizacije, pošaljite ponovo i odgovorite \"Da\"; "
                                   "ako nisu, proverite naziv i matični broj u podešavanjima i javite se GOO.")
                        .arg(m_name, underNumber(disowned)),
                    m_d.caption, ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, widget());
                return;
            }
        }
        QList<SendGuard> guards;
        guards << [this] { return m_refusal; };
        // Each guard is captured by copy and given the session and period here, because a
        // SendGuard takes no arguments.
        for (const auto &guard : m_d.guards)
            guards << [this, guard] { return guard(*session(), m_period); };
        // Read once per send, so a hook changed while the send runs counts from the next one.
        const StepHook testHook = currentHook();
        SendOutcome outcome;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, widget());
        progress.setText(QStringLiteral("Executing query..."));
        progress.setRange(4);
        progress.run([&](ui::ProcessWindow &w) {
            outcome = replacePeriod(*session(), m_d.report, organisation, m_period, guards,
                                    [&](SendStep step) {
                                        // Committing reaches the hook but does not move the bar.
                                        // The hook's result goes back to replacePeriod(), so a
                                        // test can make any reported step fail; without a hook
                                        // each step reports success.
                                        if (step != SendStep::Committing)
                                            w.step();
                                        return testHook ? testHook(step) : data::Result();
                                    },
                                    m_d.texts);
            return false;
        });
        // At most one message is shown. A failed count leaves leftOut at 0, so leftOutUncounted is
        // looked at first; otherwise the failure would pass for nothing left out. A send with
        // neither ends without a message.
        if (!outcome.sent) {
            ui::MessageBox::show(outcome.message, m_d.caption, ui::MessageIcon::Error, QStringLiteral("&OK"), 1,
                                 outcome.failedStep > 0, widget());
        } else if (!outcome.leftOutUncounted.isEmpty()) {
            ui::MessageBox::show(m_d.texts.leftOutUncounted + u'\n' + outcome.leftOutUncounted, m_d.caption,
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, widget());
        } else if (outcome.leftOut > 0) {
            ui::MessageBox::show(m_d.texts.leftOut.arg(outcome.leftOut), m_d.caption, ui::MessageIcon::Exclamation,
                                 QStringLiteral("&OK"), 1, false, widget());
        }
        list()->refresh();
        list()->first();
    }

    static QString underNumber(const QString &n)
    {
        return n.isEmpty() ? QStringLiteral("bez matičnog broja") : QStringLiteral("pod matičnim brojem %1").arg(n);
    }

    // The earlier numbers the user says are the organisation's own, one
    // question each; the first he answers "Ne" ends the questions and is put
    // in `disowned` (left null while he owns every one).
    QStringList confirmedEarlierNumbers(const QStringList &numbers, QString *disowned)
    {
        // With the numbers "12", "" and "34", answering "Da" and then "Ne" returns "12", sets
        // disowned to the empty text and never asks about "34". An empty list asks nothing and
        // leaves disowned null.
        QStringList mine;
        for (const QString &n : numbers) {
            const QString text = QStringLiteral("U GOO za ovaj period postoje slogovi pod nazivom \"%1\" poslati %2.\n"
                                                "Da li su to ranija slanja ove organizacije? Ako jesu, zamenjuju se novim.")
                                     .arg(m_name, underNumber(n));
            if (ui::MessageBox::show(text, m_d.caption, ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2, false,
                                     widget())
                != 1) {
                *disowned = n.isNull() ? QStringLiteral("") : n;
                return mine;
            }
            mine << n;
        }
        return mine;
    }

    ReportWindowDeclaration m_d;
    Organisation m_organisation;
    QString m_name;
    Period m_period;
    // Empty when there was no preparation or it succeeded; set in startup() alone, so it lasts
    // until the window closes.
    QString m_refusal;
    QLabel *m_status = nullptr;
};

} // namespace

Organisation organisationFromSettings(const QString &idSetting)
{
    ui::AppState &state = ui::AppState::instance();
    // Only the number is trimmed; the name is passed on as stored.
    return {state.setting(QStringLiteral("NAZIVFIRME")), state.setting(idSetting).trimmed()};
}

QString preparationMessage(const data::Result &failure)
{
    // Code 5 with the words "veza" gives "5#A veza".
    return QString::number(failure.code()) + QStringLiteral("#A ") + failure.error().engineWords();
}

ui::ResponseCode runReportWindow(const ui::ProcedureCall &call, const ReportWindowDeclaration &declaration)
{
    return (new ReportWindow(call, declaration))->execute();
}

// Affects each send begun after the call, also in a window already open, since send() fetches the
// hook anew. An empty hook turns the testing off.
void setStepHookForTests(StepHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_stepHook = std::move(hook);
}

} // namespace common::ereports
