#pragma once
// The run of a commission-record print with its send to the central
// database: the copies, the question "Konacna vrezija ...", the output choice,
// the pass laid out first (Cancel stops there and nothing is sent), then the
// printed rows sent in one transaction under a code no earlier send holds
// (commissionsend.h), and only then the pages to the preview or the PDF file,
// their footer carrying the code, or "." when the send failed; the closing
// message tells which. A print that fails is told (what happened, what to do,
// the engine's words), never passed over as cancelled. The program gives the
// pass and the central table.

#include "platform/data/error.h"
#include "platform/report/reportservices.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <QtCore/QList>
#include <QtCore/QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace data {
class Session;
struct TableDef;
} // namespace data
namespace report {
class PageCollector;
class ReportController;
class ViewReport;
struct ReportRequest;
enum class ReportOutcome;
} // namespace report

namespace common::shows {

// What a print asks of the user and of the outputs; the defaults are the
// program's dialogs and windows (tests put their own).
struct CommissionPrintIo
{
    std::function<bool()> askCopies = {};                                  // IzborBrojaKopija
    std::function<std::optional<report::OutputChoice>()> chooseOutput;    // printer or PDF file
    // The pass onto `pages` (the report window with its Cancel).
    std::function<report::ReportOutcome(report::ReportController &, report::ReportRequest &)> runPass;
    // The laid-out pages to the chosen output (preview and printer, or the PDF file).
    std::function<bool(const report::PageCollector &, const report::OutputChoice &)> deliver = {};
    // Before each central row is inserted (tests make a row fail).
    std::function<data::Result(int row)> beforeRow = {};
};
// Installs the print's services for tests (an empty one stays the program's);
// nullptr puts the program's back.
void setCommissionPrintIo(const CommissionPrintIo *io);

// The closing message of a print that asked to send; a send that failed
// (code ".") tells what to do, then the engine's words.
QString commissionClosingMessage(const QString &code, bool sendOn, const QString &engineWords = {});

struct CommissionPrintRun
{
    // The copies, the send question and the closing message; without them the
    // print only prints.
    bool sends = true;
    // A print that does not send asks the copies all the same.
    bool asksCopies = false;
    // The icon of the send question.
    ui::MessageIcon sendQuestionIcon = ui::MessageIcon::Question;
    // The PDF file's document information; empty keeps the print's default
    // title "Grla" and subject "Zapisnik".
    QString pdfTitle;
    QString pdfAuthor;
    QString pdfSubject;
    QString pdfKeywords;
    const data::TableDef *central = nullptr;   // the central table of the sent rows
    QString codeColumn;                        // its column of the send's code
    QString organisationId;
    // A pass under `code` ("" not sent, "." failed); the central row of each
    // printed animal appended to `sent` when given.
    std::function<std::unique_ptr<report::ViewReport>(const QString &code, QList<QVariantMap> *sent)> pass;
};

ui::ResponseCode runCommissionPrint(data::Session &session, const CommissionPrintRun &run, QWidget *parent);

} // namespace common::shows
