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

#include "commissionlists.h"

#include "platform/data/error.h"
#include "platform/report/reportservices.h"
#include "platform/ui/procedure.h"

#include <QtCore/QDateTime>

#include <functional>
#include <optional>

class QWidget;

namespace data { class Session; }
namespace report {
class PageCollector;
class PageSink;
class ReportController;
struct ReportRequest;
enum class ReportOutcome;
} // namespace report

namespace krave {

// What a print asks of the user and of the outputs; the defaults are the
// program's dialogs and windows (tests put their own).
struct CommissionPrintIo
{
    std::function<bool()> askCopies;                                       // IzborBrojaKopija
    std::function<std::optional<report::OutputChoice>()> chooseOutput;    // printer or PDF file
    // The pass onto `pages` (the report window with its Cancel).
    std::function<report::ReportOutcome(report::ReportController &, report::ReportRequest &)> runPass;
    // The laid-out pages to the chosen output (preview and printer, or the PDF file).
    std::function<bool(const report::PageCollector &, const report::OutputChoice &)> deliver;
    // Before each central row is inserted (tests make a row fail).
    std::function<data::Result(int row)> beforeRow;
};
// Installs the print's services for tests; nullptr puts the program's back.
void setCommissionPrintIo(const CommissionPrintIo *io);

ui::ResponseCode printCommissionRecord(data::Session &session, const CommissionVariant &variant,
                                       const CommissionSelection &selection, const QString &query, QWidget *parent);

// The closing message of a regional print.
QString commissionClosingMessage(const QString &code, bool sendOn);

// IspisRadnogKZ over the order in the session's SMOTRAN buffer; IspisNalogaSmotre
// over the show in SMOTRAO and the organisation in Sluzbe.
ui::ResponseCode printWorkingRecord(data::Session &session, const QString &query, QWidget *parent);
// The working record in `order` ("PO DATUMU RODJENJA", "PO ID4") onto `sink` (tests).
bool renderWorkingRecord(data::Session &session, const QString &order, const QString &query, report::PageSink &sink);
ui::ResponseCode printShowOrders(data::Session &session, QWidget *parent);

} // namespace krave
