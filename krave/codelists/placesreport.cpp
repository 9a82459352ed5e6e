// IspisMesta: the places report, after the order is chosen in "Select the Order".
#include "placesreport.h"

#include "codelistentries.h"

#include "krave_dict/owners.h"

#include "platform/data/view.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

namespace krave {

QStringList placesOrderNames()
{
    return {QStringLiteral("PO_SIFRI"), QStringLiteral("PO_NAZIVU"), QStringLiteral("Po_Sluzbi")};
}

ui::ResponseCode printPlaces(data::Session &session, PlacesOrder order, const QString &organisationName,
                             report::PageSink *output, QWidget *parent)
{
    using report::Band;
    using report::Item;
    data::View view(session, MESTA::def());
    view.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}});
    switch (order) {
    case PlacesOrder::ByCode: view.orderByKey(MESTA::Key::PO_SIFRI); break;
    case PlacesOrder::ByName: view.orderByKey(MESTA::Key::PO_NAZIVU); break;
    case PlacesOrder::ByRegionalOrganisation: view.orderByKey(MESTA::Key::Po_Sluzbi); break;
    }
    report::ViewRowSource rows(view, {&MESTA::def(), &Sluzbe::def()});

    report::ReportDefinition def(QStringLiteral("IspisMesta"));
    def.addBand(Band::pageHeader(24))
        .add(Item::text(0, 0, organisationName))
        .add(Item::text(70, 6, QStringLiteral("SPISAK MESTA")).points(12).bold())
        .add(Item::text(0, 17, QStringLiteral("ŠIFRA")))
        .add(Item::text(20, 17, QStringLiteral("NAZIV")))
        .add(Item::text(80, 17, QStringLiteral("PTT")))
        .add(Item::text(100, 17, QStringLiteral("STRUČNA SLUŽBA")));
    def.addBand(Band::detail(5))
        .add(Item::field(0, 0, QStringLiteral("MES:SH_MESTA"), QStringLiteral("@s5")))
        .add(Item::field(20, 0, QStringLiteral("MES:NAZIV"), QStringLiteral("@s25")))
        .add(Item::field(80, 0, QStringLiteral("MES:PTT"), QStringLiteral("@s5")))
        .add(Item::field(100, 0, QStringLiteral("SLU:NAZIV1"), QStringLiteral("@s30")));
    def.addBand(Band::pageFooter(8)).add(Item::text(0, 2, QStringLiteral("Strana"))).add(Item::pageNumber(14, 2));

    report::RecordProcessor processor(rows);
    report::ReportController controller(def, processor);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    if (output) {
        controller.setFixedOutput(output);
        return controller.run(request) == report::ReportOutcome::Completed ? ui::ResponseCode::Completed
                                                                            : ui::ResponseCode::Cancelled;
    }
    return reportui::runReport(controller, request, parent);
}

namespace Internal {

namespace {

// "Select the Order": the first line selected; -1 when given up.
int chooseOrder(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Select the Order"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Select the order to process the data.")));
    auto *orders = new QListWidget;
    orders->addItems(placesOrderNames());
    orders->setCurrentRow(0);
    layout->addWidget(orders);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(orders, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    return dialog.exec() == QDialog::Accepted ? orders->currentRow() : -1;
}

ui::ResponseCode ispisMesta(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const int order = chooseOrder(call.caller);
    if (order < 0)
        return ui::ResponseCode::Cancelled;
    return printPlaces(*call.session, PlacesOrder(order), ui::AppState::instance().organisationName(), nullptr,
                       call.caller);
}

} // namespace

void registerPlacesReport(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("IspisMesta"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &ispisMesta);
}

} // namespace Internal

} // namespace krave
