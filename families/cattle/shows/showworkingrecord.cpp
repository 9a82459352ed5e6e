/*
 * Asks for the reading order and runs the print made for it, handing the chosen text unchanged to
 * `workingRecord`.
 */
#include "families/cattle/shows/showworkingrecord.h"

#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace cattle {

bool workingRecordByShortId(const QString &order)
{
    // Case and outer blanks do not count: " po id4 " matches. Any other text gives the birth date
    // order.
    return order.trimmed().toUpper() == u"PO ID4"_s;
}

ui::ResponseCode printShowWorkingRecord(
    const std::function<std::unique_ptr<report::ViewReport>(const QString &order)> &workingRecord, QWidget *parent)
{
    const std::optional<QString> order = reportui::chooseOrder({u"PO DATUMU RODJENJA"_s, u"PO ID4"_s}, parent);
    if (!order)
        return ui::ResponseCode::Cancelled;
    // Held here until the run returns, because the run uses the print's own controller and
    // request.
    const std::unique_ptr<report::ViewReport> print = workingRecord(*order);
    return reportui::runReport(print->controller(), print->request(), parent);
}

} // namespace cattle
