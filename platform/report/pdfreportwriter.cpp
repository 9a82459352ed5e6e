#include "platform/report/pdfreportwriter.h"

#include "platform/report/painterrenderer.h"
#include "platform/report/pagesetup.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace report {
namespace {

// Qt's PDF engine compresses every finished page through two buffers of
// 10 MiB that it allocates and frees again for each page. With the C
// library's adaptive defaults that memory goes back to the system after every
// page and is faulted in again for the next: on a report of thousands of
// pages this cost more than laying out and drawing them. From the first PDF
// file on, blocks of that size are served from the heap and up to 64 MiB of
// free memory is kept at its top, so the buffers are reused page after page.
void keepPageBuffers()
{
#if defined(__GLIBC__)
    static const bool kept = [] {
        return mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024) == 1 && mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024) == 1;
    }();
    Q_UNUSED(kept);
#endif
}

} // namespace

struct PdfReportWriter::Private
{
    QString fileName;
    PdfDocumentInfo info;
    bool scanCopy = false;
    int scanDpi = 200;
    int resolution = 1200;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
    bool firstPage = true;
    QString error;
};

PdfReportWriter::PdfReportWriter()
    : d(std::make_unique<Private>())
{
}

PdfReportWriter::~PdfReportWriter()
{
    if (d->painter && d->painter->isActive())
        d->painter->end();
}

void PdfReportWriter::setFileName(const QString &fileName) { d->fileName = fileName; }
QString PdfReportWriter::fileName() const { return d->fileName; }
void PdfReportWriter::setDocumentInfo(const PdfDocumentInfo &info) { d->info = info; }
PdfDocumentInfo PdfReportWriter::documentInfo() const { return d->info; }
bool PdfReportWriter::isScanCopy() const { return d->scanCopy; }

void PdfReportWriter::setScanCopy(bool on, int dpi)
{
    d->scanCopy = on;
    d->scanDpi = dpi;
}

void PdfReportWriter::configureOutput(const QString &reportName)
{
    if (d->info.title.isEmpty())
        d->info.title = reportName;
}

bool PdfReportWriter::begin(const QString &reportName, const QSizeF &sheetMm)
{
    configureOutput(reportName);
    d->error.clear();
    if (d->fileName.isEmpty()) {
        d->error = QStringLiteral("No PDF file was named.");
        return false;
    }
    QFile::remove(d->fileName);
    keepPageBuffers();
    d->writer = std::make_unique<QPdfWriter>(d->fileName);
    d->writer->setResolution(d->resolution);
    d->writer->setTitle(d->info.title);
    d->writer->setCreator(d->info.creator);
    d->writer->setPageLayout(pageLayoutFor(sheetMm));
    d->firstPage = true;
    return true;
}

bool PdfReportWriter::addPage(const Page &page)
{
    if (!d->writer)
        return false;
    const QPageLayout layout = pageLayoutFor(page.sheetMm);
    if (d->firstPage) {
        d->writer->setPageLayout(layout);
        d->painter = std::make_unique<QPainter>();
        if (!d->painter->begin(d->writer.get())) {
            d->error = QStringLiteral("The file %1 could not be written.").arg(d->fileName);
            d->painter.reset();
            return false;
        }
        d->firstPage = false;
    } else {
        d->writer->setPageLayout(layout);
        d->writer->newPage();
    }
    const double k = d->resolution / 25.4;
    if (d->scanCopy) {
        // Lossless (Flate) like a PNG: the page's text stays sharp in the copy.
        d->painter->setRenderHint(QPainter::LosslessImageRendering, true);
        const QImage image = pageImage(page, d->scanDpi);
        d->painter->drawImage(QRectF(0, 0, page.sheetMm.width() * k, page.sheetMm.height() * k), image);
    } else {
        paintPage(*d->painter, page, k);
    }
    return true;
}

bool PdfReportWriter::end()
{
    if (!d->writer)
        return false;
    if (d->firstPage) {
        // A report without pages still leaves a valid (blank) document.
        d->painter = std::make_unique<QPainter>();
        if (!d->painter->begin(d->writer.get())) {
            d->error = QStringLiteral("The file %1 could not be written.").arg(d->fileName);
            return false;
        }
        d->firstPage = false;
    }
    d->painter->end();
    d->painter.reset();
    d->writer.reset();
    return writePdfDocumentInfo(d->fileName, d->info, &d->error);
}

QString PdfReportWriter::errorString() const { return d->error; }

namespace {

QByteArray pdfString(const QString &text)
{
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    if (ascii) {
        QByteArray out = "(";
        for (const char c : text.toLatin1()) {
            if (c == '(' || c == ')' || c == '\\')
                out += '\\';
            out += c;
        }
        return out + ')';
    }
    QByteArray utf16 = "\xFE\xFF";
    for (const QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

} // namespace

// The file ends with Qt's classic cross-reference table and trailer; an
// incremental update adds a new information dictionary and a trailer that
// points to it, leaving every byte written before untouched.
bool writePdfDocumentInfo(const QString &fileName, const PdfDocumentInfo &info, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite)) {
        if (error)
            *error = QStringLiteral("The file %1 could not be opened.").arg(fileName);
        return false;
    }
    const QByteArray tail = file.size() > 4096 ? (file.seek(file.size() - 4096), file.read(4096)) : file.readAll();
    const QString text = QString::fromLatin1(tail);
    static const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootRe(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression startRe(QStringLiteral("startxref\\s+(\\d+)"));
    const qsizetype trailerAt = text.lastIndexOf(QStringLiteral("trailer"));
    auto last = [&](const QRegularExpression &re) {
        QString found;
        auto it = re.globalMatch(text, trailerAt < 0 ? 0 : trailerAt);
        while (it.hasNext())
            found = it.next().captured(1);
        return found;
    };
    const QString size = last(sizeRe), root = last(rootRe), start = last(startRe);
    if (trailerAt < 0 || size.isEmpty() || root.isEmpty() || start.isEmpty()) {
        if (error)
            *error = QStringLiteral("The file %1 is not a PDF file this writer can complete.").arg(fileName);
        return false;
    }
    const int object = size.toInt();
    QByteArray update = "\n";
    const qint64 objectOffset = file.size() + update.size();
    update += QByteArray::number(object) + " 0 obj\n<<\n";
    update += "/Title " + pdfString(info.title) + "\n";
    update += "/Author " + pdfString(info.author) + "\n";
    update += "/Subject " + pdfString(info.subject) + "\n";
    update += "/Keywords " + pdfString(info.keywords) + "\n";
    update += "/Creator " + pdfString(info.creator) + "\n";
    update += "/Producer " + pdfString(info.producer) + "\n";
    update += ">>\nendobj\n";
    const qint64 xrefOffset = file.size() + update.size();
    update += "xref\n" + QByteArray::number(object) + " 1\n";
    update += QByteArray::number(objectOffset).rightJustified(10, '0') + " 00000 n\r\n";
    update += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + root.toLatin1()
              + "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " + start.toLatin1()
              + "\n>>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    file.seek(file.size());
    if (file.write(update) != update.size()) {
        if (error)
            *error = QStringLiteral("The file %1 could not be completed.").arg(fileName);
        return false;
    }
    return true;
}

} // namespace report
