// IzaberiDan, "ODREDI DATUM": the day of a reported state (the period's end)
// and the date printed on the report. What was typed stays in the period
// whichever way the window ends, as the next dialog's value.

#include "reportdatedialog.h"

#include "common/frame/dateentry.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/procedureregistry.h"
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
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI DATUM"_s);
        auto *grid = new QGridLayout;
        m_state = new common::DateEntry(page);
        m_state->setObjectName(u"DODATUMA"_s);
        m_state->setDay(period.to);
        auto *calendar = new QPushButton(u"..."_s, page);
        calendar->setObjectName(u"DODATUMACalendar"_s);
        calendar->setAutoDefault(false);
        connect(calendar, &QPushButton::clicked, this, [this] {
            if (const std::optional<qint32> day = ui::CalendarDialog::selectDate(m_state->day(), window()))
                m_state->setDay(*day);
        });
        m_report = new common::DateEntry(page);
        m_report->setObjectName(u"DANAS"_s);
        m_report->setDay(state.today());   // today at every opening
        grid->addWidget(new QLabel(u"Stanje na dan:"_s, page), 0, 0);
        grid->addWidget(m_state, 0, 1);
        grid->addWidget(calendar, 0, 2);
        grid->addWidget(new QLabel(u"Datum izveštaja:"_s, page), 1, 0);
        grid->addWidget(m_report, 1, 1);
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
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    void shutdown() override
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        bool ok = false;
        if (const qint32 day = m_state->day(&ok); ok)
            period.to = day;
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
