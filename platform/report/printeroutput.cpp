#include "platform/report/printeroutput.h"

#include "platform/report/painterrenderer.h"
#include "platform/report/pagesetup.h"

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
};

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
}

bool PrinterOutput::begin(const QString &reportName, const QSizeF &)
{
    d->name = reportName;
    d->first = true;
    d->printer->setDocName(reportName);
    d->printer->setCopyCount(d->copies);
    d->printer->setFullPage(true);
    return true;
}

bool PrinterOutput::addPage(const Page &page)
{
    const QPageLayout layout = pageLayoutFor(page.sheetMm);
    d->printer->setPageLayout(layout);
    if (d->first) {
        d->painter = std::make_unique<QPainter>();
        if (!d->painter->begin(d->printer)) {
            d->error = QStringLiteral("The printer could not be opened.");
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
    if (d->painter)
        d->painter->end();
    d->painter.reset();
    d->printer->setCopyCount(1);
    return true;
}

QString PrinterOutput::errorString() const { return d->error; }

} // namespace report
