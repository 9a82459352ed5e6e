#include "xmlperiod.h"

#include "registerprofile.h"

#include "common/calvingregister/registerdialog.h"
#include "common/frame/dateentry.h"

#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// The switch "SAMO SA DODELJENIM BROJEM REGISTRA" as chosen last in this run.
constexpr char kOnlyNumbered[] = "svinje.registersXml.onlyNumbered";

class OdrediPeriodXML : public common::RegisterDialog
{
public:
    explicit OdrediPeriodXML(const ui::ProcedureCall &call)
        : RegisterDialog(call, u"ODREDI PERIOD"_s, common::registerBooks(registerProfile().tables.books))
    {
    }

protected:
    int startup() override
    {
        const ui::Period p = ui::AppState::instance().period();
        m_from = dateEntry("ODDATUMA", p.from);
        m_to = dateEntry("DODATUMA", p.to);
        addRow(u"od datuma"_s, {m_from});
        addRow(u"do datuma"_s, {m_to});
        m_only = new QCheckBox(u"SAMO SA DODELJENIM BROJEM REGISTRA"_s, page());
        m_only->setObjectName(u"SAMOZAKLJCENE"_s);
        m_only->setChecked(onlyNumberedRecords());
        addLine(m_only);
        addButtons([this] {
            keep();
            finish(ui::ResponseCode::Completed);
        });
        finishLayout();
        if (QPushButton *cancel = page()->findChild<QPushButton *>(u"cancel"_s))
            connect(cancel, &QPushButton::pressed, this, [this] { keep(); });
        return 0;
    }

private:
    void keep()
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.from = m_from->day();
        p.to = m_to->day();
        state.setPeriod(p);
        setOnlyNumberedRecords(m_only->isChecked());
    }

    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QCheckBox *m_only = nullptr;
};

} // namespace

bool onlyNumberedRecords()
{
    return ui::AppState::instance().keptSwitch(QLatin1String(kOnlyNumbered));
}

void setOnlyNumberedRecords(bool only)
{
    ui::AppState::instance().setKeptSwitch(QLatin1String(kOnlyNumbered), only);
}

void registerXmlPeriodDialog(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<OdrediPeriodXML>(u"OdrediPeriodXML"_s));
}

} // namespace svinje
