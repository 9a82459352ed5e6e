/*
 * Gives the register prints their common parts and their common way to run. The layout helpers
 * only add items to a definition, while run() joins a finished print to its PDF writer and
 * askPeriod() must come before the period is read from the application state.
 */
#include "printparts.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace rudiv::printparts {

using report::Item;

QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

QList<Item> footer(bool pages, double pageX)
{
    ui::AppState &state = ui::AppState::instance();
    // Date and time are fixed texts taken when the definition is built, so the pages of one print
    // agree.
    QList<Item> items{Item::text(0, 2, u"Date:"_s),
                      Item::text(12, 2, core::Picture::cached(u"@d6."_s).format(state.today())),
                      Item::text(40, 2, u"Time:"_s),
                      Item::text(52, 2, state.clock().now().time().toString(u"HH:mm"_s))};
    if (pages)
        items << Item::text(pageX - 12, 2, u"Page"_s) << Item::pageNumber(pageX, 2);
    return items;
}

void signatures(report::Band &band, double left, double right, bool sealEach)
{
    // The lines lie at 28, so the band must be higher than that.
    band.add(Item::text(left, 10, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s))
        .add(Item::line(left, 28, left + 80, 28))
        .add(Item::text(right, 10, u"REGIONALNA ODGAJIVAČKA ORGANIZACIJA"_s))
        .add(Item::line(right, 28, right + 85, 28));
    if (sealEach)
        band.add(Item::text(left + 35, 20, u"M.P."_s)).add(Item::text(right + 38, 20, u"M.P."_s));
    else
        band.add(Item::text((left + right) / 2 + 35, 20, u"M.P."_s));
}

void PdfWriter::configureOutput(const QString &reportName)
{
    PdfReportWriter::configureOutput(reportName);
    // Read back after the base has filled it, so its other entries survive.
    report::PdfDocumentInfo info = documentInfo();
    info.author = u"Rudiv"_s;
    info.subject = info.keywords = m_subject;
    setDocumentInfo(info);
}

ui::ResponseCode run(const ui::ProcedureCall &call, report::ViewReport &print, const QString &subject)
{
    // The writer lives only for this call; the controller must not write through it afterwards.
    PdfWriter writer(subject);
    print.controller().setPdfWriter(&writer);
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

bool askPeriod(const ui::ProcedureCall &call)
{
    ui::ProcedureRegistry &procedures = ui::ProcedureRegistry::forCall(call);
    return procedures.call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller) == ui::ResponseCode::Completed;
}

} // namespace rudiv::printparts
