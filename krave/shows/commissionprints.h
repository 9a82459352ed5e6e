#pragma once
// The prints of the commission records: per breed group for a regional
// organisation (with the copies, and the send of the final version to the
// central database under a code) or for a holding (IspisKomisijski*), the
// working version of an order's record (IspisRadnogKZ), and the list of a
// show's orders (IspisNalogaSmotre).
//
// A regional send goes with the pass: the pages are laid out first (Cancel
// stops there and nothing is sent), then the printed rows are sent in one
// transaction, and only then do the pages go to the preview or the PDF file,
// their footer carrying the code, or "." when the send failed.

#include "kravecommissionlists.h"

#include "common/shows/commissionprint.h"

#include "platform/data/error.h"
#include "platform/report/reportservices.h"
#include "platform/ui/procedure.h"

#include <QtCore/QDateTime>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace data { class Session; }
namespace report {
class PageCollector;
class PageSink;
class ReportController;
class ViewReport;
struct ReportRequest;
enum class ReportOutcome;
} // namespace report

namespace krave {

using common::shows::CommissionPrintIo;
using common::shows::setCommissionPrintIo;

ui::ResponseCode printCommissionRecord(data::Session &session, const CommissionVariant &variant,
                                       const CommissionSelection &selection, const QString &query, QWidget *parent);

using common::shows::commissionClosingMessage;

// IspisRadnogKZ over the order in the session's SMOTRAN buffer; IspisNalogaSmotre
// over the show in SMOTRAO and the organisation in Sluzbe.
ui::ResponseCode printWorkingRecord(data::Session &session, const QString &query, QWidget *parent);
// The working record in `order` ("PO DATUMU RODJENJA", "PO ID4"), narrowed by `query`.
std::unique_ptr<report::ViewReport> workingRecord(data::Session &session, const QString &order, const QString &query);
// The working record in `order` ("PO DATUMU RODJENJA", "PO ID4") onto `sink` (tests).
bool renderWorkingRecord(data::Session &session, const QString &order, const QString &query, report::PageSink &sink);
// IspisNalogaSmotre's print over the show in SMOTRAO and the organisation in Sluzbe.
std::unique_ptr<report::ViewReport> showOrdersReport(data::Session &session);
ui::ResponseCode printShowOrders(data::Session &session, QWidget *parent);

} // namespace krave
