// The inseminators' code list (BrowseOSEMIZV, also the picker of the
// insemination form, and UpdateOSEMIZV) and the kinship-check window of the
// bull list (ProveraSrodstvaGOO), which checks nothing yet: it answers the
// button pressed.

#include "reproductionprocedures_p.h"

#include "krave_dict/tables/OSEMIZV.h"

#include "families/cattle/reproduction/inseminationlist.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

namespace krave::reproduction {

namespace {

class KinshipCheckWindow : public ui::WindowController
{
public:
    using WindowController::WindowController;

protected:
    int startup() override
    {
        setWindowTitle(QStringLiteral("Window"));
        auto *content = new QWidget;
        auto *row = new QHBoxLayout(content);
        auto *ok = new QPushButton(QStringLiteral("&OK"));
        ok->setObjectName(QStringLiteral("ok"));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
        cancel->setObjectName(QStringLiteral("cancel"));
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(cancel);
        setWidget(content);
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }
};

} // namespace

void registerInseminators(ui::ProcedureRegistry &registry)
{
    cattle::registerInseminatorList<OSEMIZV>(registry);

    registry.add(QStringLiteral("ProveraSrodstvaGOO"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new KinshipCheckWindow(call))->execute(); });
}

} // namespace krave::reproduction
