#pragma once
// Writes a delimited text file (tab- or semicolon-separated, or raw lines) in
// a chosen code page with CR LF line ends. Use it for every text export.
//
//   DelimitedWriter w(DelimitedFormat::semicolonSeparated());
//   if (!w.open(path)) ... w.errorString()
//   w.writeHeader({"BARCODE", "IDG"}); w.writeFields({...}); w.close();

#include "delimitedformat.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <memory>

class QIODevice;

namespace exchange {

class DelimitedWriter
{
public:
    explicit DelimitedWriter(const DelimitedFormat &format);
    ~DelimitedWriter();
    DelimitedWriter(const DelimitedWriter &) = delete;
    DelimitedWriter &operator=(const DelimitedWriter &) = delete;

    const DelimitedFormat &format() const;

    // Starts the file: its lines go to a temporary file beside it, which
    // replaces an existing file only when close() finds every line written.
    // False, with errorString() (the file and the cause, in Serbian, then the
    // system's words), when it cannot be created.
    bool open(const QString &path);
    // Writes to a device that is already open (tests, in-memory buffers).
    void setDevice(QIODevice *device);

    // The header line; the same as writeFields().
    bool writeHeader(const QStringList &names);
    // One line: the values joined by the separator, written as they are.
    bool writeFields(const QStringList &values);
    // One line written as it is (raw-line files; the separator plays no part).
    bool writeLine(const QString &line);
    // Puts a file opened by open() in place. False when a write failed: the
    // earlier file then stays as it was and nothing new is left. A writer
    // destroyed without close() leaves nothing either.
    bool close();
    // Drops the file being written; the earlier one stays.
    void cancel();

    // Lines written so far (the header included).
    int lineCount() const;
    // Numbers (from 1) of the lines that held characters the code page has no
    // byte for; they were written with '?' in their place.
    QList<int> unmappableLines() const;
    QString errorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace exchange
