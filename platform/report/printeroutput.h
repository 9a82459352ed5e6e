#pragma once
// Sends a report's pages to a printer, with the copy count of this print job;
// the printer's copy count is set back to 1 when the job ends. A printer that
// prints to a PDF file writes it whole: into a temporary file beside it, which
// takes the file's place when the job ends complete; until then an earlier
// file of that name stays, and a failed job leaves nothing new.

#include "platform/report/page.h"

#include <memory>

class QPrinter;

namespace report {

class PrinterOutput : public PageSink
{
public:
    // `printer` is not owned and must outlive the output.
    explicit PrinterOutput(QPrinter *printer, int copies = 1);
    ~PrinterOutput() override;

    bool begin(const QString &reportName, const QSizeF &sheetMm) override;
    bool addPage(const Page &page) override;
    bool end() override;
    QString errorString() const override;
    bool errorWorded() const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace report
