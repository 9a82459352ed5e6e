#include "delimitedwriter.h"

#include <QtCore/QFile>

namespace exchange {

struct DelimitedWriter::Private
{
    DelimitedFormat format;
    QFile file;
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

DelimitedWriter::~DelimitedWriter()
{
    if (d->file.isOpen())
        d->file.close();
}

const DelimitedFormat &DelimitedWriter::format() const
{
    return d->format;
}

bool DelimitedWriter::open(const QString &path)
{
    if (d->file.isOpen())
        d->file.close();
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        d->error = d->file.errorString();
        d->device = nullptr;
        return false;
    }
    d->device = &d->file;
    d->lines = 0;
    d->unmappable.clear();
    d->error.clear();
    return true;
}

void DelimitedWriter::setDevice(QIODevice *device)
{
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
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool DelimitedWriter::writeLine(const QString &line)
{
    if (!d->device) {
        d->error = QStringLiteral("No file is open.");
        return false;
    }
    ++d->lines;
    const QString text = d->format.commaDriverQuoting ? driverQuoted(line) : line;
    if (!core::canEncode(text, d->format.codePage))
        d->unmappable.append(d->lines);
    QByteArray bytes = core::encodeText(text, d->format.codePage);
    bytes.append("\r\n", 2);
    if (d->device->write(bytes) != bytes.size()) {
        d->error = d->device->errorString();
        return false;
    }
    return true;
}

bool DelimitedWriter::close()
{
    bool good = d->error.isEmpty();
    if (d->file.isOpen()) {
        if (!d->file.flush()) {
            d->error = d->file.errorString();
            good = false;
        }
        d->file.close();
    }
    d->device = nullptr;
    return good;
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
