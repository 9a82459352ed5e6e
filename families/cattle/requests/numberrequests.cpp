/*
 * Assembles one INSERT ... SELECT out of the SQL fragments a program supplies and runs it into the
 * work table, and shows the form in which the switches and the period are set. The two halves do
 * not call each other. The form leaves its answers in the caller's bools and in the period of the
 * shared AppState, while the fill sees only what its caller has put into NumberRequestFill, so a
 * caller has to carry the one over to the other.
 */
#include "numberrequests.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include "common/frame/dateentry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cattle::requests {
using namespace ::common;
using namespace ::common::requests;

// Each step runs only if the one before it succeeded. The rows are therefore set only after a
// successful insert, and a failure at any step returns with the tag and that step's error.
StepResult fillNumberRequest(data::Session &session, const NumberRequestFill &fill)
{
    StepResult out;
    out.tag = fill.tag;
    if (!fill.source) {
        out.result = data::Error(data::BadDeclaration, QStringLiteral("The number request names no source."));
        return out;
    }
    const NumberRequestSource &from = *fill.source;
    // These five go into the statement unconditionally. The other fragments may be empty: an empty
    // join adds nothing and add() skips an empty condition, which widens the selection without an
    // error.
    out.result = common::requests::Internal::requireRoles({{"workTable", from.workTable},
                                         {"columns", from.columns},
                                         {"values", from.values},
                                         {"source", from.source},
                                         {"noNumberYet", from.noNumberYet}});
    if (out.result)
        out.result = common::requests::Internal::openTables(session, QStringList{from.workTable} + from.tables);
    if (!out.result)
        return out;
    QString source = from.source;
    QString where = from.noNumberYet;
    // Conditions are joined bare, and AND binds tighter than OR, so a fragment with an OR at its
    // top level must bring its own parentheses.
    const auto add = [&where](const QString &condition) {
        if (!condition.isEmpty())
            where += u" AND "_s + condition;
    };
    // The first-calver switch counts only here: a register fill with it set selects by noNumberYet
    // AND inOffice AND firstCalverInPeriod. Without the register, firstCalvedInPeriod applies
    // whatever the switch says.
    if (fill.fromRegister) {
        source += from.registerJoin;
        add(from.inOffice);
        if (fill.firstCalversOnly)
            add(from.firstCalverInPeriod);
    } else {
        add(from.firstCalvedInPeriod);
    }
    if (fill.linearRequired)
        add(from.linearEvaluated);
    add(fill.animalCondition);
    // All five texts go into one arg() call, which substitutes in a single pass. A fragment
    // containing LIKE '%2' stays intact, where chained arg() calls would replace its %2.
    const QString sql = u"INSERT INTO {#%1} (%2) SELECT %3 FROM %4 WHERE %5"_s.arg(from.workTable, from.columns,
                                                                                  from.values, source, where);
    data::Statement st(session, sql);
    // The same four names are bound in both modes, whichever of them the chosen fragments mention.
    // A further animal condition can refer to these names but cannot bring values of its own.
    const QVariantMap values{{u"org"_s, fill.organisation}, {u"od"_s, fill.from}, {u"do"_s, fill.to},
                             {u"sluzba"_s, fill.office}};
    st.bind(values);
    out.result = st.exec();
    if (out.result)
        out.rows = st.rowsAffected();
    return out;
}

namespace {

// Keeps the caller's bool pointers, not copies of the values, so the bools must outlive the dialog
// until shutdown() has written to them.
class NumberRequestDialog : public ui::WindowController
{
public:
    NumberRequestDialog(const ui::ProcedureCall &call, NumberRequestSwitches switches)
        : WindowController(call, ui::ProcedureKind::Form), m_switches(switches)
    {
    }

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI PODATKE ZA ISPIS ZAHTEVA ZA HB BROJEVE"_s);
        auto *grid = new QGridLayout;
        int row = 0;
        if (m_switches.withoutLinear) {
            m_linear = new QCheckBox(u"UKLJUČI I GRLA BEZ LINEARNE OCENE"_s, page);
            m_linear->setObjectName(u"UPISI_V"_s);
            m_linear->setChecked(*m_switches.withoutLinear);
            grid->addWidget(m_linear, row++, 0, 1, 3);
        }
        // Built even when the caller passes no pointer for it, because it governs the date rows.
        // It then starts unchecked and its final state is dropped.
        m_first = new QCheckBox(u"SAMO PRVOTELKE"_s, page);
        m_first->setObjectName(u"AUTOM"_s);
        m_first->setChecked(m_switches.firstCalversOnly && *m_switches.firstCalversOnly);
        grid->addWidget(m_first, row++, 0, 1, 3);
        const ui::Period p = ui::AppState::instance().period();
        m_from = dateRow(page, grid, row++, u"OD DATUMA"_s, u"ODDATUMA"_s, p.from);
        m_to = dateRow(page, grid, row++, u"DO DATUMA"_s, u"DODATUMA"_s, p.to);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(page);
        connect(m_first, &QCheckBox::toggled, this, [this] { enableDates(); });
        // The box was set before the signal was connected, so the initial state has to be applied
        // by hand.
        enableDates();
        // A date that does not read is told and OK waits for it to be mended: the
        // request would be filled over the period kept from before.
        connect(ok, &QPushButton::clicked, this, [this] {
            // Both dates are read even while disabled. The first refusal leaves the handler, so
            // one click tells one message and finish() is not reached.
            for (common::DateEntry *entry : {m_from, m_to}) {
                if (const core::TypedValue day = entry->read(entry == m_from ? u"OD DATUMA"_s : u"DO DATUMA"_s); !day) {
                    ui::showRefusal(entry, day.refusal, QString());
                    return;
                }
            }
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        // OK keeps Enter and the arrows to itself, as Cancel does.
        if (navigator())
            navigator()->excludeControl(ok);
        return 0;
    }

    void shutdown() override
    {
        // m_linear is non-null only if the caller gave the pointer, so this test also guards the
        // dereference.
        if (m_linear)
            *m_switches.withoutLinear = m_linear->isChecked();
        if (m_switches.firstCalversOnly)
            *m_switches.firstCalversOnly = m_first->isChecked();
        ui::AppState &state = ui::AppState::instance();
        // Starts from the current period and replaces only the bounds that read: with an
        // unreadable start and a good end, only p.to changes.
        ui::Period p = state.period();
        bool ok = false;
        if (const qint32 d = m_from->day(&ok); ok)
            p.from = d;
        if (const qint32 d = m_to->day(&ok); ok)
            p.to = d;
        state.setPeriod(p);
        WindowController::shutdown();
    }

private:
    common::DateEntry *dateRow(QWidget *page, QGridLayout *grid, int row, const QString &prompt, const QString &name,
                               qint32 day)
    {
        auto *label = new QLabel(prompt, page);
        auto *entry = new common::DateEntry(page);
        entry->setObjectName(name);
        entry->setDay(day);
        label->setBuddy(entry);
        auto *button = new QPushButton(u"..."_s, page);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(name + u"Calendar"_s);
        button->setAutoDefault(false);
        // The entry is the connection's context, so the lambda cannot run after the entry is
        // destroyed. Closing the calendar without a choice leaves the date as it was.
        connect(button, &QPushButton::clicked, entry, [entry] {
            if (const std::optional<qint32> picked = ui::CalendarDialog::selectDate(entry->day(), entry->window()))
                entry->setDay(*picked);
        });
        grid->addWidget(label, row, 0);
        grid->addWidget(entry, row, 1);
        grid->addWidget(button, row, 2);
        m_dates << label << entry << button;
        return entry;
    }

    // The switch only enables the dates.
    void enableDates()
    {
        // Covers labels and calendar buttons as well as entries, since dateRow() lists all three.
        // Disabling does not clear a date, so shutdown() still stores it.
        for (QWidget *w : std::as_const(m_dates))
            w->setEnabled(m_first->isChecked());
    }

    NumberRequestSwitches m_switches;
    QCheckBox *m_linear = nullptr;
    QCheckBox *m_first = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QList<QWidget *> m_dates;
};

} // namespace

ui::ResponseCode runNumberRequestDialog(const ui::ProcedureCall &call, NumberRequestSwitches switches)
{
    return (new NumberRequestDialog(call, switches))->execute();
}

} // namespace cattle::requests
