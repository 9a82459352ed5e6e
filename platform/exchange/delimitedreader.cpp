#include "delimitedreader.h"

#include <QtCore/QFile>
#include <QtCore/QStringConverter>

#include <algorithm>
#include <cstring>

namespace exchange {

namespace {

// The longest line read when the format sets no limit of its own.
constexpr int kLongestLine = 1 << 20;
// What is kept of a line refused for its length.
constexpr qsizetype kKeptBytes = 1024;
// The refused lines kept for readLine()'s callers; further ones are only counted.
constexpr qsizetype kKeptRefusals = 10000;

} // namespace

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
    // Reading stopped at a read error: what came before is not the whole file.
    bool failed = false;

    // The block being taken apart, and whether an LF that follows a CR is
    // still to be passed over (CR LF is one line end).
    char block[64 * 1024];
    qint64 blockSize = 0;
    qint64 blockPos = 0;
    bool skipLf = false;

    // The first CR or LF in [from, to), or `to`: the C library's search, a
    // file of millions of lines being read byte after byte otherwise.
    static const char *lineEnd(const char *from, const char *to)
    {
        const size_t size = size_t(to - from);
        const char *lf = size ? static_cast<const char *>(std::memchr(from, '\n', size)) : nullptr;
        const char *stop = lf ? lf : to;
        const char *cr = stop != from ? static_cast<const char *>(std::memchr(from, '\r', size_t(stop - from))) : nullptr;
        return cr ? cr : stop;
    }

    // Next physical line without its line end (CR LF, LF or CR alone); false
    // at the end, or at a read error (`failed` set), where the line begun is
    // dropped: its end was never read. A line of more than `limit` bytes is
    // kept no further than its first kKeptBytes: the rest is passed over
    // block by block and *tooLong set, so that a file of any size is read in
    // bounded memory.
    bool nextBytes(QByteArray *bytes, qint64 limit, bool *tooLong)
    {
        *tooLong = false;
        bytes->clear();
        if (!device || failed)
            return false;
        bool any = false;
        for (;;) {
            if (blockPos >= blockSize) {
                blockPos = 0;
                const qint64 got = device->read(block, sizeof block);
                if (got < 0) {
                    // An I/O error or a device gone is no end of the file.
                    failed = true;
                    blockSize = 0;
                    bytes->clear();
                    if (any)
                        --lineNumber;   // the line cut short is not counted
                    const QString cause = device->errorString();
                    error = QStringLiteral("The file could not be read past line %1: %2")
                                .arg(lineNumber)
                                .arg(cause.isEmpty() ? QStringLiteral("read error") : cause);
                    return false;
                }
                blockSize = got;
                if (blockSize == 0)
                    return any;   // nothing more to read now
            }
            if (skipLf) {
                skipLf = false;
                if (block[blockPos] == '\n') {
                    ++blockPos;
                    continue;
                }
            }
            if (!any) {
                any = true;
                ++lineNumber;
            }
            const char *from = block + blockPos;
            const char *to = block + blockSize;
            const char *end = lineEnd(from, to);
            if (!*tooLong) {
                bytes->append(from, end - from);
                if (bytes->size() > limit) {
                    *tooLong = true;
                    bytes->truncate(kKeptBytes);
                }
            }
            blockPos = end - block;
            if (end != to) {
                skipLf = *end == '\r';
                ++blockPos;
                return true;
            }
        }
    }

    // The most characters a line may hold, and the most bytes they can take.
    int longestLine() const
    {
        return format.maxLineLength > 0 ? format.maxLineLength : kLongestLine;
    }
    qint64 byteLimit() const
    {
        // A character is up to three bytes of UTF-8 (four for two UTF-16
        // units); the comma driver's quotes may double every character.
        qint64 limit = qint64(longestLine()) * (format.codePage == core::CodePage::Utf8 ? 3 : 1);
        if (format.commaDriverQuoting)
            limit = 2 * limit + 2;
        return limit;
    }

    // Where the line being read goes when it is refused (readNextLine()'s
    // caller's), and every line refused so far.
    RefusedLine *handOver = nullptr;
    qint64 refusedCount = 0;
    void refuse(const QByteArray &bytes, const QString &reason, bool tooLong = false)
    {
        ++refusedCount;
        *handOver = RefusedLine{lineNumber, reason, bytes, tooLong};
    }
    void refuseLength(const QByteArray &bytes)
    {
        refuse(bytes, QStringLiteral("The line is longer than %1 characters.").arg(longestLine()), true);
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
    d->blockSize = d->blockPos = 0;
    d->skipLf = false;
    d->refused.clear();
    d->refusedCount = 0;
    d->error.clear();
    d->failed = false;
}

// True when `bytes` are UTF-8 text with at least one character outside
// ASCII: such a line in a file read as 1250 or 1251 is a UTF-8 file read in
// the wrong code page. Text really written in those code pages is hardly ever
// valid UTF-8 as well: its upper-case letters are UTF-8 lead bytes that its
// next letter would have to continue, its lower-case ones need two or three.
static bool isUtf8Text(const QByteArray &bytes)
{
    const uchar *b = reinterpret_cast<const uchar *>(bytes.constData());
    const uchar *end = b + bytes.size();
    while (b != end && *b < 0x80)
        ++b;
    if (b == end)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// The text of a line read in the file's code page, or the reason it is not
// text: a broken UTF-8 sequence, a byte that the single-byte code page leaves
// unassigned (it reads as the C1 control of the same number, which no
// assigned byte gives), UTF-8 in a file read in a code page, or a control
// character (tabs aside) such as NUL, which no field of ours holds.
static QString decodeLine(const QByteArray &bytes, core::CodePage codePage, QString *reason)
{
    QString text;
    if (codePage == core::CodePage::Utf8) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        text = decoder.decode(bytes);
        if (decoder.hasError()) {
            *reason = QStringLiteral("The line holds bytes that are not text in %1.").arg(core::codePageName(codePage));
            return text;
        }
    } else {
        text = core::decodeText(bytes, codePage);
        const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
        for (qsizetype i = 0, n = text.size(); i < n; ++i) {
            if (units[i] >= 0x80 && units[i] <= 0x9f) {
                *reason = QStringLiteral("The line holds bytes that are not text in %1.").arg(core::codePageName(codePage));
                return text;
            }
        }
        if (isUtf8Text(bytes)) {
            *reason = QStringLiteral("The line is UTF-8 text, not %1.").arg(core::codePageName(codePage));
            return text;
        }
    }
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t c = units[i];
        if ((c < 0x20 && c != u'\t') || (c >= 0x7f && c <= 0x9f)) {
            *reason = QStringLiteral("The line holds the control character 0x%1 at position %2.")
                          .arg(uint(c), 2, 16, QLatin1Char('0'))
                          .arg(i + 1);
            return text;
        }
    }
    reason->clear();
    return text;
}

// An old DOS end-of-file mark (Ctrl+Z) on a line of its own is no line.
static bool isEndOfFileMark(const QByteArray &bytes)
{
    return !bytes.isEmpty() && std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return b == '\x1a'; });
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
    bool tooLong = false;
    if (!d->nextBytes(&bytes, d->byteLimit(), &tooLong))
        return false;
    if (tooLong) {
        d->refuseLength(bytes);
        return true;
    }
    if (d->format.codePage == core::CodePage::Utf8 && bytes.startsWith("\xef\xbb\xbf"))
        bytes.remove(0, 3);
    QString reason;
    QString text = decodeLine(bytes, d->format.codePage, &reason);
    if (!reason.isEmpty()) {
        d->refuse(bytes, reason);
        return true;
    }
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
    RefusedLine refused;
    while (readNextLine(line, &refused)) {
        if (refused.reason.isEmpty())
            return true;
        if (d->refused.size() < kKeptRefusals)
            d->refused.append(std::move(refused));
    }
    return false;
}

bool DelimitedReader::readNextLine(DelimitedLine *line, RefusedLine *refused)
{
    *refused = RefusedLine();
    d->handOver = refused;
    const bool read = nextLine(line);
    d->handOver = nullptr;
    if (read && !refused->reason.isEmpty())
        *line = DelimitedLine{refused->lineNumber, QString(), QStringList()};
    return read;
}

// The next line, accepted into `line` or refused into handOver; false at the end.
bool DelimitedReader::nextLine(DelimitedLine *line)
{
    if (!d->headerDone) {
        if (!readHeader())
            return false;
        if (!d->handOver->reason.isEmpty())
            return true;   // the header refused
    }
    QByteArray bytes;
    bool tooLong = false;
    // A refused line is the caller's next line.
    const auto refuse = [&](const QString &reason) {
        d->refuse(bytes, reason);
        return true;
    };
    const auto refuseLength = [&] {
        d->refuseLength(bytes);
        return true;
    };
    while (d->nextBytes(&bytes, d->byteLimit(), &tooLong)) {
        if (tooLong)
            return refuseLength();
        // A byte-order mark that some editors put before UTF-8 text.
        if (d->lineNumber == 1 && d->format.codePage == core::CodePage::Utf8
            && bytes.startsWith("\xef\xbb\xbf"))
            bytes.remove(0, 3);
        if (bytes.isEmpty() || isEndOfFileMark(bytes))
            continue;
        QString reason;
        QString text = decodeLine(bytes, d->format.codePage, &reason);
        if (!reason.isEmpty())
            return refuse(reason);
        if (d->format.commaDriverQuoting)
            text = driverField(text);
        if (text.size() > d->longestLine())
            return refuseLength();
        DelimitedLine candidate{d->lineNumber, text, splitFields(text, d->format)};
        if (d->expectedFields > 0 && candidate.fields.size() != d->expectedFields)
            return refuse(QStringLiteral("The line has %1 fields instead of %2.")
                              .arg(candidate.fields.size())
                              .arg(d->expectedFields));
        if (d->validator) {
            if (const QString why = d->validator(candidate); !why.isEmpty())
                return refuse(why);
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

qint64 DelimitedReader::refusedCount() const
{
    return d->refusedCount;
}

bool DelimitedReader::readFailed() const
{
    return d->failed;
}

QString DelimitedReader::errorString() const
{
    return d->error;
}

} // namespace exchange
