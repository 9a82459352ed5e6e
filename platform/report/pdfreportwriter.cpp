#include "platform/report/pdfreportwriter.h"

#include "platform/report/painterrenderer.h"
#include "platform/report/pagesetup.h"

#include "platform/core/atomicfile.h"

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

// The PDF file being written, whole or not at all. It keeps the last bytes
// written: the document information is appended after Qt's trailer, which
// names the objects the update refers to.
class PdfFile : public core::AtomicFile
{
public:
    using AtomicFile::AtomicFile;

    QByteArray tail;

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = AtomicFile::writeData(data, size);
        if (written > 0) {
            tail.append(data, written);
            if (tail.size() > 2 * kTail)
                tail.remove(0, tail.size() - kTail);
        }
        return written;
    }

private:
    static constexpr qsizetype kTail = 4096;
};

// The update that sets the document information of a PDF file whose last
// bytes are `tail` and whose size is `size`; empty when the file does not end
// with the trailer this writer can amend.
QByteArray documentInfoUpdate(const QByteArray &tail, qint64 size, const PdfDocumentInfo &info);

} // namespace

struct PdfReportWriter::Private
{
    QString fileName;
    PdfDocumentInfo info;
    bool scanCopy = false;
    int scanDpi = 200;
    int resolution = 1200;
    std::unique_ptr<PdfFile> file;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
    bool firstPage = true;
    bool leaveNothingWhenBlank = false;
    bool written = false;
    bool cancelled = false;   // the pages that still come are dropped
    QString error;
    bool worded = false;   // `error` is the file's own message, with what to do

    // Why the file could not be written: the file's own failure when it has
    // one, otherwise `fallback`.
    void fail(const QString &fallback)
    {
        const QString message = file ? file->message() : QString();
        worded = !message.isEmpty();
        error = worded ? message : fallback;
    }
    void drop()
    {
        if (painter && painter->isActive())
            painter->end();
        painter.reset();
        writer.reset();
        if (file)
            file->cancelWriting();
        file.reset();
    }
};

PdfReportWriter::PdfReportWriter()
    : d(std::make_unique<Private>())
{
}

PdfReportWriter::~PdfReportWriter()
{
    d->drop();
}

void PdfReportWriter::setFileName(const QString &fileName) { d->fileName = fileName; }
QString PdfReportWriter::fileName() const { return d->fileName; }
void PdfReportWriter::setDocumentInfo(const PdfDocumentInfo &info) { d->info = info; }
PdfDocumentInfo PdfReportWriter::documentInfo() const { return d->info; }
bool PdfReportWriter::isScanCopy() const { return d->scanCopy; }
void PdfReportWriter::setLeaveNothingWhenBlank(bool on) { d->leaveNothingWhenBlank = on; }
bool PdfReportWriter::wroteFile() const { return d->written; }
void PdfReportWriter::cancel()
{
    d->drop();
    d->cancelled = true;
}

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
    d->drop();
    d->error.clear();
    d->worded = false;
    d->written = false;
    d->cancelled = false;
    if (d->fileName.isEmpty()) {
        d->error = QStringLiteral("Nije zadato ime PDF datoteke.");
        return false;
    }
    // The earlier file of that name stays until this one is whole.
    d->file = std::make_unique<PdfFile>(d->fileName);
    if (!d->file->open()) {
        d->fail(QString());
        d->file.reset();
        return false;
    }
    keepPageBuffers();
    d->writer = std::make_unique<QPdfWriter>(d->file.get());
    d->writer->setResolution(d->resolution);
    d->writer->setTitle(d->info.title);
    d->writer->setCreator(d->info.creator);
    d->writer->setPageLayout(pageLayoutFor(sheetMm));
    d->firstPage = true;
    return true;
}

bool PdfReportWriter::addPage(const Page &page)
{
    if (d->cancelled)
        return true;
    if (!d->writer)
        return false;
    const QPageLayout layout = pageLayoutFor(page.sheetMm);
    if (d->firstPage) {
        d->writer->setPageLayout(layout);
        d->painter = std::make_unique<QPainter>();
        if (!d->painter->begin(d->writer.get())) {
            d->fail(QStringLiteral("Datoteka %1 nije upisana.").arg(d->fileName));
            d->drop();
            return false;
        }
        d->firstPage = false;
    } else {
        d->writer->setPageLayout(layout);
        d->writer->newPage();
    }
    // A disk that filled up stops the report at the page it refused.
    if (d->file->failure() != core::WriteFailure::None) {
        d->fail(QString());
        d->drop();
        return false;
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
    if (d->cancelled)
        return true;
    if (!d->writer)
        return false;
    if (d->firstPage && d->leaveNothingWhenBlank) {
        // Nothing printed: no blank file, and the earlier one stays.
        d->drop();
        return true;
    }
    if (d->firstPage) {
        // A report without pages still leaves a valid (blank) document.
        d->painter = std::make_unique<QPainter>();
        if (!d->painter->begin(d->writer.get())) {
            d->fail(QStringLiteral("Datoteka %1 nije upisana.").arg(d->fileName));
            d->drop();
            return false;
        }
        d->firstPage = false;
    }
    const bool painted = d->painter->end();
    d->painter.reset();
    d->writer.reset();
    const QString unwritten = QStringLiteral("Datoteka %1 nije upisana.").arg(d->fileName);
    if (!painted || d->file->failure() != core::WriteFailure::None) {
        d->fail(unwritten);
        d->drop();
        return false;
    }
    const QByteArray update = documentInfoUpdate(d->file->tail, d->file->size(), d->info);
    if (update.isEmpty()) {
        d->error = QStringLiteral("Datoteka %1 nije upisana: PDF dokument nije završen kako treba.").arg(d->fileName);
        d->worded = false;
        d->drop();
        return false;
    }
    if (d->file->write(update) != update.size() || !d->file->commit()) {
        d->fail(unwritten);
        d->drop();
        return false;
    }
    d->file.reset();
    d->written = true;
    return true;
}

QString PdfReportWriter::errorString() const { return d->error; }
bool PdfReportWriter::errorWorded() const { return d->worded; }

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

namespace {

// The file ends with Qt's classic cross-reference table and trailer; an
// incremental update adds a new information dictionary and a trailer that
// points to it, leaving every byte written before untouched.
QByteArray documentInfoUpdate(const QByteArray &tail, qint64 size, const PdfDocumentInfo &info)
{
    const QString text = QString::fromLatin1(tail.right(4096));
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
    const QString objects = last(sizeRe), root = last(rootRe), start = last(startRe);
    if (trailerAt < 0 || objects.isEmpty() || root.isEmpty() || start.isEmpty())
        return QByteArray();
    const int object = objects.toInt();
    QByteArray update = "\n";
    const qint64 objectOffset = size + update.size();
    update += QByteArray::number(object) + " 0 obj\n<<\n";
    update += "/Title " + pdfString(info.title) + "\n";
    update += "/Author " + pdfString(info.author) + "\n";
    update += "/Subject " + pdfString(info.subject) + "\n";
    update += "/Keywords " + pdfString(info.keywords) + "\n";
    update += "/Creator " + pdfString(info.creator) + "\n";
    update += "/Producer " + pdfString(info.producer) + "\n";
    update += ">>\nendobj\n";
    const qint64 xrefOffset = size + update.size();
    update += "xref\n" + QByteArray::number(object) + " 1\n";
    update += QByteArray::number(objectOffset).rightJustified(10, '0') + " 00000 n\r\n";
    update += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + root.toLatin1()
              + "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " + start.toLatin1()
              + "\n>>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return update;
}

} // namespace

} // namespace report
