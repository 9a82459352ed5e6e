#pragma once
// Reads a delimited text file (tab- or semicolon-separated, or raw lines) in a
// chosen code page, line by line, and keeps the number and the reason of every
// line it refuses, so that an import can list them for the user.
//
//   DelimitedReader r(DelimitedFormat::semicolonSeparated());
//   r.setExpectedFieldCount(5);
//   if (!r.open(path)) ... r.errorString()
//   DelimitedLine line;
//   while (r.readLine(&line)) ... line.fields
//   if (r.readFailed()) ... r.errorString(): not the whole file
//   for (const RefusedLine &bad : r.refusedLines()) ...

#include "delimitedformat.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class QIODevice;

namespace exchange {

// One accepted line: its number in the file (the first line is 1), its text
// and its fields (the text alone when the format has no separator).
struct DelimitedLine
{
    int lineNumber = 0;
    QString text;
    QStringList fields;
};

// One refused line: its number, the reason in words, its bytes as read, and
// whether it was refused for its length.
struct RefusedLine
{
    int lineNumber = 0;
    QString reason;
    QByteArray bytes;
    bool tooLong = false;
};

class DelimitedReader
{
public:
    // Returns the reason for refusing a line, or an empty text to accept it.
    using Validator = std::function<QString(const DelimitedLine &)>;

    explicit DelimitedReader(const DelimitedFormat &format);
    ~DelimitedReader();
    DelimitedReader(const DelimitedReader &) = delete;
    DelimitedReader &operator=(const DelimitedReader &) = delete;

    // Lines with another number of fields are refused; 0 (the default) takes
    // any number.
    void setExpectedFieldCount(int count);
    // With a header line: the names it must hold, compared without regard to
    // case and trailing blanks; a different header is refused (line 1).
    void setExpectedHeader(const QStringList &names);
    // A check of each line after the format's own checks.
    void setValidator(Validator validator);

    // Opens the file. False, with errorString(), when it cannot be read.
    bool open(const QString &path);
    // Reads from a device that is already open.
    void setDevice(QIODevice *device);

    // The next accepted line; false at the end of the file, or where a read
    // failed (readFailed()). Empty lines are skipped without being refused. A
    // line ends at CR LF, LF or CR alone.
    bool readLine(DelimitedLine *line);
    // The next line, accepted or refused, for a caller that handles a refused
    // line in its place among the others: false at the end of the file. An
    // accepted line leaves `refused` empty; a refused one fills it, and
    // `line` gets only its number. Lines refused here are only counted in
    // refusedCount(), not kept.
    bool readNextLine(DelimitedLine *line, RefusedLine *refused);
    // Reads every remaining line.
    QList<DelimitedLine> readAll();

    // The header's fields, once the first line has been read.
    QStringList header() const;
    // Lines read so far, accepted, refused and empty ones alike.
    int linesRead() const;
    // The first 10,000 lines refused by readLine(), and every line refused.
    QList<RefusedLine> refusedLines() const;
    qint64 refusedCount() const;
    // True once reading stopped at a read error (an I/O error, a device gone)
    // rather than at the end of the file: the lines read are not the whole
    // file, and a line the error cut is not among them. errorString() tells
    // the line it came after and the device's words.
    bool readFailed() const;
    QString errorString() const;

    // Splits one line by the format's separator (no quoting: a value holding
    // the separator splits); with separatorAfterLastField the empty text after
    // a final separator is not a field.
    static QStringList splitFields(const QString &line, const DelimitedFormat &format);

    // Column `column` (from 1) of a line whose separators are sought only
    // among its first `searchLimit` characters: the text between the
    // (column-1)th and the column-th separator, the first column starting the
    // line. A column whose separators are missing is empty. This is how the
    // laboratory and register files have always been read.
    static QString column(const QString &line, int column, QChar separator, int searchLimit = 255);

private:
    bool readHeader();
    bool nextLine(DelimitedLine *line);
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace exchange
