#include "placesreport.h"

#include "krave_dict/owners.h"

#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

namespace krave {

QStringList placesOrderNames()
{
    return {u"PO_SIFRI"_s, u"PO_NAZIVU"_s, u"Po_Sluzbi"_s};
}

report::ReportDefinition placesReportDefinition()
{
    report::ReportDefinition def(u"IspisMesta"_s);
    def.page.margins = QMarginsF(15, 10, 10, 10);
    def.addBand(Band::pageHeader(24))
        .add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).points(9))
        .add(Item::text(70, 6, u"SPISAK MESTA"_s).points(12).bold())
        .add(Item::text(0, 16, u"ŠIFRA"_s).bold())
        .add(Item::text(18, 16, u"NAZIV"_s).bold())
        .add(Item::text(75, 16, u"PTT"_s).bold())
        .add(Item::text(92, 16, u"STRUČNA SLUŽBA"_s).bold())
        .add(Item::line(0, 22, 185, 22));
    def.addBand(Band::detail(5))
        .add(Item::field(0, 0, u"MES:SH_MESTA"_s, u"@s5"_s))
        .add(Item::field(18, 0, u"MES:NAZIV"_s, u"@s25"_s))
        .add(Item::field(75, 0, u"MES:PTT"_s, u"@s5"_s))
        .add(Item::field(92, 0, u"SLU:NAZIV1"_s, u"@s30"_s));
    def.addBand(Band::pageFooter(8))
        .add(Item::text(160, 2, u"Strana"_s))
        .add(Item::pageNumber(175, 2));
    return def;
}

namespace {

class PlacesReport : public report::ReportController
{
public:
    using ReportController::ReportController;
    bool startReport(report::ReportEngine &engine) override
    {
        engine.setValue(u"NAZIVFIRME"_s, ui::AppState::instance().organisationName());
        return true;
    }
};

// The places joined with their regional organisation (a place without one is
// listed too), in the chosen order; upper and lower case compare alike.
struct PlacesRows
{
    PlacesRows(data::Session &session, PlacesOrder order)
        : view(session, MESTA::def())
    {
        view.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}});
        switch (order) {
        case PlacesOrder::ByCode: view.orderByKey(MESTA::Key::PO_SIFRI); break;
        case PlacesOrder::ByName: view.orderByKey(MESTA::Key::PO_NAZIVU); break;
        case PlacesOrder::ByOrganisation: view.orderByKey(MESTA::Key::Po_Sluzbi); break;
        }
    }
    report::ReportDefinition definition = placesReportDefinition();   // the controller keeps a reference
    data::View view;
    report::ViewRowSource rows{view, {&MESTA::def(), &Sluzbe::def()}};
    report::RecordProcessor processor{rows};
};

// "Select the Order": the three orders, the first selected; nothing when given up.
std::optional<PlacesOrder> chooseOrder(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(u"selectOrder"_s);
    dialog.setWindowTitle(u"Select the Order"_s);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(u"Select the order to process the data."_s));
    auto *list = new QListWidget;
    list->setObjectName(u"orders"_s);
    list->addItems(placesOrderNames());
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return PlacesOrder(list->currentRow());
}

} // namespace

bool printPlaces(data::Session &session, PlacesOrder order, report::PageSink &output)
{
    PlacesRows rows(session, order);
    PlacesReport controller(rows.definition, rows.processor);
    controller.setFixedOutput(&output);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    return controller.run(request) == report::ReportOutcome::Completed;
}

namespace Internal {

ui::ResponseCode ispisMesta(const ui::ProcedureCall &call)
{
    const std::optional<PlacesOrder> order = chooseOrder(call.caller);
    if (!order || !call.session)
        return ui::ResponseCode::Cancelled;
    PlacesRows rows(*call.session, *order);
    PlacesReport controller(rows.definition, rows.processor);
    controller.setProgressTitle(u"Report MESTA"_s);
    // This report is not counted among the running ones.
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    return reportui::runReport(controller, request, call.caller);
}

} // namespace Internal

} // namespace krave
