#include "delimitedreader.h"

#include <QtCore/QFile>
#include <QtCore/QStringConverter>

namespace exchange {

struct DelimitedReader::Private
{
    DelimitedFormat format;
    QFile file;
    QIODevice *device = nullptr;
    int expectedFields = 0;
    QStringList expectedHeader;
    Validator validator;
    QStringList header;
    bool headerDone = false;
    int lineNumber = 0;
    QList<RefusedLine> refused;
    QString error;

    // Next physical line without its CR LF (or LF); false at the end.
    bool nextBytes(QByteArray *bytes)
    {
        if (!device || device->atEnd())
            return false;
        *bytes = device->readLine();
        ++lineNumber;
        if (bytes->endsWith('\n'))
            bytes->chop(1);
        if (bytes->endsWith('\r'))
            bytes->chop(1);
        return true;
    }

    void refuse(const QByteArray &bytes, const QString &reason)
    {
        refused.append(RefusedLine{lineNumber, reason, bytes});
    }
};

DelimitedReader::DelimitedReader(const DelimitedFormat &format)
    : d(std::make_unique<Private>())
{
    d->format = format;
}

DelimitedReader::~DelimitedReader() = default;

void DelimitedReader::setExpectedFieldCount(int count)
{
    d->expectedFields = count;
}

void DelimitedReader::setExpectedHeader(const QStringList &names)
{
    d->expectedHeader = names;
}

void DelimitedReader::setValidator(Validator validator)
{
    d->validator = std::move(validator);
}

bool DelimitedReader::open(const QString &path)
{
    if (d->file.isOpen())
        d->file.close();
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::ReadOnly)) {
        d->error = d->file.errorString();
        d->device = nullptr;
        return false;
    }
    setDevice(&d->file);
    return true;
}

void DelimitedReader::setDevice(QIODevice *device)
{
    d->device = device;
    d->header.clear();
    d->headerDone = false;
    d->lineNumber = 0;
    d->refused.clear();
    d->error.clear();
}

// The text of a line read in the file's code page; *ok is cleared when the
// bytes are not text there: a broken UTF-8 sequence, or a byte that the
// single-byte code page leaves unassigned (it reads as the C1 control of the
// same number, which no assigned byte gives).
static QString decodeLine(const QByteArray &bytes, core::CodePage codePage, bool *ok)
{
    if (codePage == core::CodePage::Utf8) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder.decode(bytes);
        *ok = !decoder.hasError();
        return text;
    }
    QString text = core::decodeText(bytes, codePage);
    *ok = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9f) {
            *ok = false;
            break;
        }
    }
    return text;
}

// The comma-separated driver reads a one-column record: a quoted record is
// taken without its quotes (doubled quotes become one) up to the closing
// quote; an unquoted one ends at its first comma.
static QString driverField(const QString &line)
{
    if (line.startsWith(u'"')) {
        QString value;
        for (qsizetype i = 1; i < line.size(); ++i) {
            if (line.at(i) == u'"') {
                if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                    value += u'"';
                    ++i;
                    continue;
                }
                break;
            }
            value += line.at(i);
        }
        return value;
    }
    const qsizetype comma = line.indexOf(u',');
    return comma < 0 ? line : line.left(comma);
}

QStringList DelimitedReader::splitFields(const QString &line, const DelimitedFormat &format)
{
    if (format.separator.isNull())
        return {line};
    QStringList fields = line.split(format.separator);
    if (format.separatorAfterLastField && fields.size() > 1 && fields.constLast().isEmpty())
        fields.removeLast();
    return fields;
}

QString DelimitedReader::column(const QString &line, int column, QChar separator, int searchLimit)
{
    if (column < 1)
        return QString();
    const QString searched = line.left(searchLimit);
    qsizetype start = 0;
    for (int k = 1; k < column; ++k) {
        const qsizetype at = searched.indexOf(separator, start);
        if (at < 0)
            return QString();
        start = at + 1;
    }
    const qsizetype end = searched.indexOf(separator, start);
    if (end < 0)
        return QString();
    return line.mid(start, end - start);
}

static bool sameName(const QString &a, const QString &b)
{
    QString x = a, y = b;
    while (x.endsWith(u' '))
        x.chop(1);
    while (y.endsWith(u' '))
        y.chop(1);
    return x.compare(y, Qt::CaseInsensitive) == 0;
}

bool DelimitedReader::readHeader()
{
    d->headerDone = true;
    if (!d->format.headerLine)
        return true;
    QByteArray bytes;
    if (!d->nextBytes(&bytes))
        return false;
    if (d->format.codePage == core::CodePage::Utf8 && bytes.startsWith("\xef\xbb\xbf"))
        bytes.remove(0, 3);
    bool ok = true;
    QString text = decodeLine(bytes, d->format.codePage, &ok);
    if (d->format.commaDriverQuoting)
        text = driverField(text);
    d->header = splitFields(text, d->format);
    if (!d->expectedHeader.isEmpty()) {
        bool same = d->header.size() == d->expectedHeader.size();
        for (qsizetype i = 0; same && i < d->header.size(); ++i)
            same = sameName(d->header.at(i), d->expectedHeader.at(i));
        if (!same)
            d->refuse(bytes, QStringLiteral("The header line is not \"%1\".")
                                 .arg(d->expectedHeader.join(d->format.separator)));
    }
    return true;
}

bool DelimitedReader::readLine(DelimitedLine *line)
{
    if (!d->headerDone && !readHeader())
        return false;
    QByteArray bytes;
    while (d->nextBytes(&bytes)) {
        // A byte-order mark that some editors put before UTF-8 text.
        if (d->lineNumber == 1 && d->format.codePage == core::CodePage::Utf8
            && bytes.startsWith("\xef\xbb\xbf"))
            bytes.remove(0, 3);
        if (bytes.isEmpty())
            continue;
        bool ok = true;
        QString text = decodeLine(bytes, d->format.codePage, &ok);
        if (!ok) {
            d->refuse(bytes, QStringLiteral("The line holds bytes that are not text in %1.")
                                 .arg(core::codePageName(d->format.codePage)));
            continue;
        }
        if (d->format.commaDriverQuoting)
            text = driverField(text);
        if (d->format.maxLineLength > 0 && text.size() > d->format.maxLineLength) {
            d->refuse(bytes, QStringLiteral("The line is longer than %1 characters.")
                                 .arg(d->format.maxLineLength));
            continue;
        }
        DelimitedLine candidate{d->lineNumber, text, splitFields(text, d->format)};
        if (d->expectedFields > 0 && candidate.fields.size() != d->expectedFields) {
            d->refuse(bytes, QStringLiteral("The line has %1 fields instead of %2.")
                                 .arg(candidate.fields.size())
                                 .arg(d->expectedFields));
            continue;
        }
        if (d->validator) {
            const QString reason = d->validator(candidate);
            if (!reason.isEmpty()) {
                d->refuse(bytes, reason);
                continue;
            }
        }
        *line = std::move(candidate);
        return true;
    }
    return false;
}

QList<DelimitedLine> DelimitedReader::readAll()
{
    QList<DelimitedLine> lines;
    DelimitedLine line;
    while (readLine(&line))
        lines.append(line);
    return lines;
}

QStringList DelimitedReader::header() const
{
    return d->header;
}

int DelimitedReader::linesRead() const
{
    return d->lineNumber;
}

QList<RefusedLine> DelimitedReader::refusedLines() const
{
    return d->refused;
}

QString DelimitedReader::errorString() const
{
    return d->error;
}

} // namespace exchange
