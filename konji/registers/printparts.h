#pragma once
// What the breeding registers' prints share: the organisation's settings,
// the page footer and the breeding organisations' signatures, the PDF
// writer naming the program as author and the run with its question for
// the output.

#include "platform/report/item.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/ui/procedure.h"

namespace report { struct Band; class ViewReport; }

namespace rudiv::printparts {

QString setting(const char *name);

// "Date:", "Time:" and, when asked, "Page" with the page number at `pageX`.
QList<report::Item> footer(bool pages, double pageX);

// "OSNOVNA ODGAJIVAČKA ORGANIZACIJA" at `left`, "REGIONALNA ODGAJIVAČKA
// ORGANIZACIJA" at `right`, the seal's place and a signature line under each.
void signatures(report::Band &band, double left, double right, bool sealEach);

// A print's PDF file: "Rudiv" as its author, `subject` as subject and keywords.
class PdfWriter : public report::PdfReportWriter
{
public:
    explicit PdfWriter(QString subject) : m_subject(std::move(subject)) {}
    void configureOutput(const QString &reportName) override;

private:
    QString m_subject;
};

// The output question, the progress and the preview; the PDF as `subject`.
ui::ResponseCode run(const ui::ProcedureCall &call, report::ViewReport &print, const QString &subject);

// The period dialog (OdDoDatuma); false when it was not completed.
bool askPeriod(const ui::ProcedureCall &call);

} // namespace rudiv::printparts
