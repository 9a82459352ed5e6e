/*
 * Shows a form with two dates and a check box, and on OK marks first births in the register
 * between those dates. The page is built in startup(); the OK handler lets mark() run only once
 * both dates read. mark() stores the dates as the application's period and calls
 * markFlockFirstBirths once for each pass the owner settings ask for, first the office's, then the
 * organisation's. The counts of read and marked females are carried from one pass to the next, and
 * failures are told pass by pass.
 */
#include "firstbirthwindow.h"
#include "flockfailure.h"
#include "common/extracts/orderwindows.h"

#include "common/frame/dateentry.h"

#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace flock::extracts {
using namespace ::common;
using namespace ::common::extracts;

namespace {

// The entries and the check box are null until startup() has built the page that owns them, so
// mark() can only run after it.
class FirstBirthMarking : public ui::WindowController
{
public:
    FirstBirthMarking(const ui::ProcedureCall &call, const FirstBirthWindow &declaration)
        : WindowController(call, ui::ProcedureKind::Form), m_declaration(declaration)
    {
    }

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(m_declaration.title);
        // The form opens with the application's current period, and mark() writes the entered
        // dates back to it.
        const ui::Period period = ui::AppState::instance().period();
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        // Builds one row of prompt, entry and button, and returns the entry for the caller to
        // keep. The lambda captures by reference and is used only inside startup(); the click
        // handler outlives that call, so it copies the two pointers it needs.
        const auto dateRow = [&](const QString &label, const char *name, qint32 day, int row) {
            auto *entry = new common::DateEntry(page);
            entry->setObjectName(QLatin1String(name));
            entry->setDay(day);
            auto *prompt = new QLabel(label, page);
            prompt->setBuddy(entry);
            auto *pick = new QPushButton(u"..."_s, page);
            pick->setAutoDefault(false);
            // The mouse's way to the list: Enter goes on to the next entry.
            pick->setFocusPolicy(Qt::NoFocus);
            pick->setFixedWidth(32);
            // Leaving the calendar without a choice gives an empty optional, and the entry keeps
            // its day.
            QObject::connect(pick, &QPushButton::clicked, entry, [entry, page] {
                if (const std::optional<qint32> chosen = ui::CalendarDialog::selectDate(entry->day(), page))
                    entry->setDay(*chosen);
            });
            grid->addWidget(prompt, row, 0);
            grid->addWidget(entry, row, 1);
            grid->addWidget(pick, row, 2);
            return entry;
        };
        m_from = dateRow(u"OD DANA"_s, "ODDATUMA", period.from, 0);
        m_to = dateRow(u"DO DANA"_s, "DODATUMA", period.to, 1);
        // Starts unticked, so earlier marks are kept unless the user asks for their removal.
        m_clear = new QCheckBox(u"UKLONI PRETHODNO POSTAVLJENE OZNAKE"_s, page);
        m_clear->setObjectName(u"UKLONISTARE"_s);
        auto *ok = new QPushButton(u"&OK"_s, page);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        ok->setObjectName(u"ok"_s);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (QPushButton *button : {ok, cancel}) {
            button->setAutoDefault(false);
            buttons->addWidget(button);
        }
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(m_declaration.firstLine, page));
        layout->addWidget(new QLabel(m_declaration.secondLine, page));
        layout->addLayout(grid);
        layout->addWidget(m_clear);
        layout->addLayout(buttons);
        setWidget(page);
        // Both dates are checked before anything is changed. If the first reads and the second
        // does not, the refusal appears at the second entry, the form stays open and the stored
        // period is untouched.
        QObject::connect(ok, &QPushButton::clicked, ok, [this] {
            // A date that does not read is refused naming its field, never
            // taken as the period's earlier day.
            for (const auto &[entry, field] : {std::pair{m_from, u"OD DANA"_s}, std::pair{m_to, u"DO DANA"_s}}) {
                if (const core::TypedValue day = entry->read(field); !day) {
                    ui::showRefusal(entry, day.refusal);
                    return;
                }
            }
            mark();
            // mark() returns nothing, since it has told its failures by now; the form closes as
            // Completed whatever the passes gave.
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        // The window may have no navigator, hence the test.
        if (navigator())
            navigator()->excludeControl(ok);
        return 0;
    }

private:
    // The office's pass first, then the organisation's, as the order form's scope says.
    void mark()
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        bool ok = false;
        // The initialiser runs before the condition, so ok already tells of this entry's own
        // reading when it is tested. The same variable can therefore serve both dates.
        if (const qint32 day = m_from->day(&ok); ok)
            period.from = day;
        if (const qint32 day = m_to->day(&ok); ok)
            period.to = day;
        // Stored before the passes run, so the entered period stays in force even if a pass fails.
        state.setPeriod(period);
        const OwnerFill &fill = orderparts::ownerFill();
        QList<int> passes;
        // Code 0 means the organisation's pass in this list, so an office without a code must not
        // be added. With both settings on and office code 7 the passes are 7, 0; with no setting
        // on the list is empty and nothing is marked.
        if (fill.office && fill.officeCode != 0)
            passes << fill.officeCode;
        if (fill.organisation)
            passes << 0;
        for (const int office : passes) {
            // Declared outside the run because the outcome leaves the lambda through it: the
            // lambda itself returns an empty result, and runProcess's own answer is discarded.
            FirstBirthOutcome out;
            // Each pass under "Preuzimanje stavki ...": the bar over the register, the
            // females marked and read, counted on over both passes.
            const ui::ProcessDeclaration progress{.procedure = procedureName(), .title = u"Preuzimanje stavki ..."_s,
                                                  .look = ui::ProcessWindow::Look::ExecutingQuery,
                                                  .cancellable = false, .doneText = QString()};
            (void)ui::runProcess(progress, [&](ui::ProcessRun &run) -> data::Result {
                run.setText(counters());
                // The clearing is asked for in each pass, not just the first. The counts so far go
                // in as starting values, so the numbers shown continue over the passes.
                out = markFlockFirstBirths(
                    *session(), *m_declaration.tables,
                    {.from = period.from, .to = period.to, .office = office, .clearFirst = m_clear->isChecked(),
                     .range = [&](qint64 rows) { run.setRange(rows); },
                     .shown = [&](qint64 read, qint64 marked) {
                         // The bar covers this pass only, while read runs on over the passes. If
                         // the first pass read 250 females, the tenth of the second arrives as
                         // 260: the text shows 260 and the bar stands at 10.
                         run.setProgress(read - m_read);
                         run.setText(counters(marked, read));
                         // Goes by the running count: after 250 females in the first pass, the
                         // second first gets here at its fiftieth, as 300. The answer is dropped
                         // because the window is declared not cancellable.
                         if (read % 100 == 0)
                             (void)run.keepGoing();
                     },
                     .read = m_read, .marked = m_marked});
                return {};
            }, window());
            // Added only after the run, because the callbacks above subtract m_read as it stood
            // when the pass began.
            m_read += out.read;
            m_marked += out.marked;
            // The clearing that failed, the office's or the organisation's, leaves the
            // earlier marks; the marking runs all the same.
            if (!out.cleared)
                tellFlockFailure((office ? u"Ranije postavljene oznake za dopunu izvoda u regionalnoj službi nisu uklonjene"_s
                                         : u"Ranije postavljene oznake za dopunu izvoda nisu uklonjene"_s)
                                     + u"; nove oznake se ipak postavljaju. Ponovite obeležavanje sa uklanjanjem oznaka "
                                       u"kada se greška otkloni."_s,
                                 out.cleared, window());
            // Tested apart from the clearing, so one pass can tell both failures. Neither ends the
            // loop, and the next pass still runs.
            if (!out.result)
                tellFlockFailure(u"Oznake za dopunu izvoda nisu postavljene, nijedno grlo nije obeleženo. Pokušajte ponovo; "
                                 u"ako se greška ponovi, javite je podršci."_s,
                                 out.result, window());
        }
    }

    // The progress window's counters: the females marked, then those read, six digits each.
    QString counters(qint64 marked = -1, qint64 read = -1) const
    {
        // A negative argument stands for the stored total, as 0 is a real count. The width of 6
        // pads on the left with spaces and does not cut longer numbers: 3 marked and 250 read give
        // "     3      250".
        return u"%1   %2"_s.arg(marked < 0 ? m_marked : marked, 6).arg(read < 0 ? m_read : read, 6);
    }

    // A copy of the declaration, but its tables are held by pointer and must outlive the window.
    FirstBirthWindow m_declaration;
    qint64 m_read = 0, m_marked = 0;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QCheckBox *m_clear = nullptr;
};

} // namespace

// The handler keeps its own copy of the declaration and creates a new window object for each call,
// so the counts start from 0 every time.
void registerFirstBirthWindow(ui::ProcedureRegistry &registry, const FirstBirthWindow &window)
{
    registry.add(window.procedure, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [window](const ui::ProcedureCall &call) { return (new FirstBirthMarking(call, window))->execute(); });
}

} // namespace flock::extracts
