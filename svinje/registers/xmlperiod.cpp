/*
 * Asks for a from/to period and a numbered-only checkbox, in a dialog registered as a procedure.
 * Startup sets the checkbox from a switch held in AppState, and both confirming and cancelling
 * write it back, so code outside the dialog can read the last choice through
 * onlyNumberedRecords().
 */
#include "xmlperiod.h"

#include "perioddialog.h"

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

class OdrediPeriodXML : public PeriodDialog
{
public:
    explicit OdrediPeriodXML(const ui::ProcedureCall &call) : PeriodDialog(call) {}

protected:
    int startup() override
    {
        periodDateRow(u"od datuma"_s, "ODDATUMA", &ui::Period::from);
        periodDateRow(u"do datuma"_s, "DODATUMA", &ui::Period::to);
        m_only = new QCheckBox(u"SAMO SA DODELJENIM BROJEM REGISTRA"_s, page());
        m_only->setObjectName(u"SAMOZAKLJCENE"_s);
        m_only->setChecked(onlyNumberedRecords());
        addLine(m_only);
        addButtons([this] {
            // When this is false, nothing is kept and finish() is not called.
            if (!periodReads())
                return;
            keep();
            finish(ui::ResponseCode::Completed);
        });
        finishLayout();
        // Qt emits pressed before clicked, so the choices are stored ahead of any clicked handler.
        // This path keeps them without calling periodReads().
        if (QPushButton *cancel = page()->findChild<QPushButton *>(u"cancel"_s))
            connect(cancel, &QPushButton::pressed, this, [this] { keep(); });
        return 0;
    }

private:
    void keep()
    {
        keepPeriod();
        setOnlyNumberedRecords(m_only->isChecked());
    }

    // Null until startup() creates it; keep() runs only from handlers connected after that.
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
