/*
 * Turns field lists or ready lines into encoded bytes ending in CR LF and sends them to one
 * current device. Header and field calls all end in writeLine(), which counts, quotes, encodes and
 * writes. The device is either a file owned here, committed by close(), or one lent by the caller.
 * An error recorded on the way stays until the next open() or setDevice() and makes close() skip
 * the commit.
 */
#include "delimitedwriter.h"

#include "platform/core/atomicfile.h"

namespace exchange {

struct DelimitedWriter::Private
{
    DelimitedFormat format;
    std::unique_ptr<core::AtomicFile> file;   // put in place by close()
    // Not owned: it points into `file` after open(), or at the caller's device, so it must be
    // changed whenever `file` is reset.
    QIODevice *device = nullptr;
    int lines = 0;
    QList<int> unmappable;
    QString error;
};

DelimitedWriter::DelimitedWriter(const DelimitedFormat &format)
    : d(std::make_unique<Private>())
{
    d->format = format;
}

DelimitedWriter::~DelimitedWriter() = default;   // a file never closed is not written

const DelimitedFormat &DelimitedWriter::format() const
{
    return d->format;
}

bool DelimitedWriter::open(const QString &path)
{
    // A file still being written from an earlier open() is dropped here without a commit.
    d->file = std::make_unique<core::AtomicFile>(path);
    d->lines = 0;
    d->unmappable.clear();
    d->error.clear();
    if (!d->file->open()) {
        d->error = d->file->message();
        d->file.reset();
        d->device = nullptr;
        return false;
    }
    d->device = d->file.get();
    return true;
}

void DelimitedWriter::setDevice(QIODevice *device)
{
    d->file.reset();
    d->device = device;
    d->lines = 0;
    d->unmappable.clear();
    d->error.clear();
}

bool DelimitedWriter::writeHeader(const QStringList &names)
{
    return writeFields(names);
}

bool DelimitedWriter::writeFields(const QStringList &values)
{
    if (d->format.separator.isNull())
        return writeLine(values.join(QString()));
    QString line = values.join(d->format.separator);
    // With ';' the values a and b give "a;b;".
    if (d->format.separatorAfterLastField)
        line += d->format.separator;
    return writeLine(line);
}

// The comma-separated driver quotes a whole record when it holds a comma or a
// double quote, doubling the quotes inside; anything else goes out unchanged.
static QString driverQuoted(const QString &line)
{
    if (!line.contains(u',') && !line.contains(u'"'))
        return line;
    QString quoted = line;
    // Inner quotes are doubled before the outer pair is added, so that pair stays single: a"b
    // becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool DelimitedWriter::writeLine(const QString &line)
{
    if (!d->device) {
        d->error = QStringLiteral("No file is open.");
        return false;
    }
    // Counted before the write, so the first line is number 1 in `unmappable` and a line whose
    // write fails still counts.
    ++d->lines;
    const QString text = d->format.commaDriverQuoting ? driverQuoted(line) : line;
    if (!core::canEncode(text, d->format.codePage))
        d->unmappable.append(d->lines);
    QByteArray bytes = core::encodeText(text, d->format.codePage);
    bytes.append("\r\n", 2);
    // A short write is a failure too.
    if (d->device->write(bytes) != bytes.size()) {
        d->error = d->file ? d->file->message() : d->device->errorString();
        return false;
    }
    return true;
}

bool DelimitedWriter::close()
{
    bool good = d->error.isEmpty();
    if (d->file) {
        if (good && !d->file->commit()) {
            d->error = d->file->message();
            good = false;
        }
        // A file with a failed line is not put in place: the earlier one stays.
        d->file.reset();
    }
    // A lent device is only let go, not closed; further lines need a new open() or setDevice().
    d->device = nullptr;
    return good;
}

void DelimitedWriter::cancel()
{
    d->file.reset();
    d->device = nullptr;
}

int DelimitedWriter::lineCount() const
{
    return d->lines;
}

QList<int> DelimitedWriter::unmappableLines() const
{
    return d->unmappable;
}

QString DelimitedWriter::errorString() const
{
    return d->error;
}

} // namespace exchange
