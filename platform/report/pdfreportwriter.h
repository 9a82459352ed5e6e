#pragma once
// Writes a report as a PDF file: vector pages through QPdfWriter, or, in
// scan-copy mode, one image per page (200 dpi unless told otherwise) with no
// text layer. The document information (title, author, subject, keywords,
// creator, producer) is written as given.
//
// The file is written whole or not at all: the pages go to a temporary file
// beside it, which takes the file's place when end() has written every byte.
// Until then an earlier file of that name stays as it was; a write that fails
// (a full disk, no right to write, a missing folder) or a run that is
// cancelled leaves nothing new, and errorString() names the file and the
// cause.
//
// ConfigureOutput: a procedure overrides configureOutput to choose the file
// name and the document information just before the file is opened; the
// default names the document after the report.

#include "platform/report/page.h"

#include <memory>

namespace report {

struct PdfDocumentInfo
{
    QString title = {};
    QString author = {};
    QString subject = {};
    QString keywords = {};
    QString creator = {};
    QString producer = {};
};

class PdfReportWriter : public PageSink
{
public:
    PdfReportWriter();
    ~PdfReportWriter() override;

    void setFileName(const QString &fileName);
    QString fileName() const;
    void setDocumentInfo(const PdfDocumentInfo &info);
    PdfDocumentInfo documentInfo() const;
    // Image-only pages at `dpi`.
    void setScanCopy(bool on, int dpi = 200);
    bool isScanCopy() const;
    // A report that ends without a page writes no (blank) file; the earlier
    // file stays. Off by default: a fixed PDF output always leaves a document.
    void setLeaveNothingWhenBlank(bool on);
    // The last run put its file in place.
    bool wroteFile() const;
    // Drops what this run has written, and the pages that still come; the
    // earlier file stays. The next begin() starts afresh.
    void cancel();

    // ConfigureOutput, called when the report's output opens. The default sets
    // the title to the report's name when no title was given.
    virtual void configureOutput(const QString &reportName);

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
