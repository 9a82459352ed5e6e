// IzaberiDan, "ODREDI DATUM": the day of a reported state (the period's end)
// and the date printed on the report. What was typed stays in the period
// whichever way the window ends, as the next dialog's value.

#include "reportdatedialog.h"

#include "dialogparts.h"

#include "common/frame/dateentry.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::herdbook {

namespace {

class ReportDateDialog : public ui::WindowController
{
public:
    explicit ReportDateDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        const ui::Period period = state.period();
        const DialogPage d = dialogPage(u"ODREDI DATUM"_s);
        m_state = dateRow(d, 0, u"Stanje na dan:"_s, u"DODATUMA"_s, period.to, true);
        m_report = dateRow(d, 1, u"Datum izveštaja:"_s, u"DANAS"_s, state.today(), false);   // today at every opening
        setWidget(d.page);
        connect(d.ok, &QPushButton::clicked, this, [this] {
            if (datesRead())
                finish(ui::ResponseCode::Completed);
        });
        finishOn(d.cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    // A date that does not read is refused naming its field before OK ends
    // the window: the report took the period's old day in its place.
    bool datesRead()
    {
        for (common::DateEntry *entry : {m_state, m_report}) {
            const core::TypedValue typed = entry->read(entry == m_state ? u"Stanje na dan" : u"Datum izveštaja");
            if (!typed) {
                ui::showRefusal(entry, typed.refusal, QString());
                return false;
            }
        }
        return true;
    }

    void shutdown() override
    {
        keepPeriod(nullptr, m_state);
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        bool ok = false;
        if (const qint32 day = m_report->day(&ok); ok)
            period.reportDate = day;
        state.setPeriod(period);
        WindowController::shutdown();
    }

private:
    common::DateEntry *m_state = nullptr;
    common::DateEntry *m_report = nullptr;
};

} // namespace

void registerReportDateDialog(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzaberiDan"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new ReportDateDialog(call))->execute(); });
}

} // namespace krave::herdbook
