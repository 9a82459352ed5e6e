#include "platform/report/printeroutput.h"

#include "platform/report/painterrenderer.h"
#include "platform/report/pagesetup.h"

#include "platform/core/atomicfile.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

namespace report {

struct PrinterOutput::Private
{
    QPrinter *printer = nullptr;
    int copies = 1;
    std::unique_ptr<QPainter> painter;
    bool first = true;
    QString name;
    QString error;
    bool printerRefused = false;   // `error` names a printer that did not open
    // Printing to a PDF file: the file the user named and the temporary file
    // beside it that the printer writes, put in its place when whole.
    QString target;
    QString temporary;

    void restoreTarget()
    {
        if (temporary.isEmpty())
            return;
        printer->setOutputFileName(target);
        QFile::remove(temporary);
        temporary.clear();
    }
};

namespace {

// Qt's PDF engine does not tell a failed write; a file that ends without its
// trailer's end mark was not written whole.
bool endsLikeAPdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
        return false;
    file.seek(file.size() - 16);
    return file.read(16).contains("%%EOF");
}

} // namespace

PrinterOutput::PrinterOutput(QPrinter *printer, int copies)
    : d(std::make_unique<Private>())
{
    d->printer = printer;
    d->copies = qMax(1, copies);
}

PrinterOutput::~PrinterOutput()
{
    if (d->painter && d->painter->isActive())
        d->painter->end();
    d->restoreTarget();
}

bool PrinterOutput::begin(const QString &reportName, const QSizeF &)
{
    d->name = reportName;
    d->first = true;
    d->printer->setDocName(reportName);
    d->printer->setCopyCount(d->copies);
    d->printer->setFullPage(true);
    d->restoreTarget();
    d->error.clear();
    d->printerRefused = false;
    if (d->printer->outputFormat() == QPrinter::PdfFormat && !d->printer->outputFileName().isEmpty()) {
        // The earlier file of that name stays until this one is whole.
        d->target = d->printer->outputFileName();
        d->temporary = core::temporaryFileBeside(d->target, &d->error);
        if (d->temporary.isEmpty())
            return false;
        d->printer->setOutputFileName(d->temporary);
    }
    return true;
}

bool PrinterOutput::addPage(const Page &page)
{
    const QPageLayout layout = pageLayoutFor(page.sheetMm);
    d->printer->setPageLayout(layout);
    if (d->first) {
        d->painter = std::make_unique<QPainter>();
        if (!d->painter->begin(d->printer)) {
            // QPainter gives no reason of its own; the printer's name is what the user can check.
            const QString name = d->printer->printerName();
            d->error = name.isEmpty() ? QStringLiteral("Štampač nije otvoren za štampu.")
                                      : QStringLiteral("Štampač %1 nije otvoren za štampu.").arg(name);
            d->printerRefused = true;
            d->painter.reset();
            return false;
        }
        d->first = false;
    } else {
        d->printer->newPage();
    }
    paintPage(*d->painter, page, d->printer->resolution() / 25.4);
    return true;
}

bool PrinterOutput::end()
{
    bool ended = true;
    if (d->painter)
        ended = d->painter->end();
    d->painter.reset();
    d->printer->setCopyCount(1);
    if (d->temporary.isEmpty())
        return ended;
    if (d->first) {
        d->restoreTarget();   // no page: nothing new, the earlier file stays
        return ended;
    }
    const QString temporary = d->temporary;
    d->temporary.clear();
    d->printer->setOutputFileName(d->target);
    if (!ended || !endsLikeAPdf(temporary)) {
        QFile::remove(temporary);
        d->error = core::writeFailureMessage(d->target, core::WriteFailure::Other, QString());
        return false;
    }
    return core::replaceWithFile(temporary, d->target, &d->error);
}

QString PrinterOutput::errorString() const { return d->error; }
// The file's messages say what to do; a printer that did not open only names itself.
bool PrinterOutput::errorWorded() const { return !d->printerRefused && !d->error.isEmpty(); }

} // namespace report
