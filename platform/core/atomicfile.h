#pragma once
// A file written whole or not at all. The bytes go to a temporary file in the
// target's folder, which takes the target's place only when commit() finds
// every byte written; until then the earlier file of that name stays as it
// was, and a failed or cancelled write leaves nothing new behind. Every file
// the programs write (PDF, XML, delimited exports, hand-off files) goes
// through it.
//
//     core::AtomicFile file(path);
//     if (!file.open() || file.write(bytes) != bytes.size() || !file.commit())
//         showMessage(file.message());   // names the file and the cause
//
// An AtomicFile is a QIODevice, so writers that take a device (QPdfWriter,
// QTextStream) write through it as well.

#include <QtCore/QFileDevice>
#include <QtCore/QIODevice>
#include <QtCore/QString>

#include <memory>

namespace core {

// Why a file could not be written.
enum class WriteFailure {
    None,
    DiskFull,        // no room left on the disk
    NoRight,         // the folder or the file may not be written by this user
    FolderMissing,   // the target's folder does not exist
    TooLarge,        // the file is larger than the system lets a file be
    Other,
};

class AtomicFile : public QIODevice
{
public:
    explicit AtomicFile(const QString &path);
    // Discards the temporary file unless commit() put it in place.
    ~AtomicFile() override;
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    QString path() const;

    // Creates the temporary file beside the target (WriteOnly; Text is kept).
    // False, with failure() and message(), when it cannot be created.
    bool open(OpenMode mode = WriteOnly) override;
    // Puts the file in place when every write succeeded; otherwise (or when
    // the last bytes cannot reach the disk) removes the temporary file and
    // returns false, the earlier file untouched.
    bool commit();
    // Drops what was written; the earlier file stays.
    void cancelWriting();

    // The first failure of the writes so far (None while all went well).
    WriteFailure failure() const;
    // The system's own words for it, and Qt's code (a full disk is
    // QFileDevice::ResourceError).
    QString systemText() const;
    QFileDevice::FileError fileError() const;
    // What the user is told: the file, the cause in Serbian, then the system's
    // words. Empty while nothing failed.
    QString message() const;

    bool isSequential() const override;
    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The user's message for a file that could not be written: "Datoteka <path>
// nije upisana: <cause>." with what to do, then the system's words in
// parentheses (left out when empty).
QString writeFailureMessage(const QString &path, WriteFailure failure, const QString &systemText);

// Writes `bytes` as the whole file at `path`. False, with the message, when
// it could not be written; the earlier file then stays as it was.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *message = nullptr);

// Copies `from` to `to` (a new file or one replaced) whole or not at all.
bool copyWholeFile(const QString &from, const QString &to, QString *message = nullptr);

// For writers that take only a file name (a printer printing to a PDF file):
// a new, empty temporary file beside `path`, to be put in its place by
// replaceWithFile(). Empty, with the message, when none can be made there.
QString temporaryFileBeside(const QString &path, QString *message = nullptr);
// Puts the finished file `from` in the place of `to` in one step, an earlier
// `to` replaced. False, with the message, when it cannot: `from` is removed
// and `to` stays as it was.
bool replaceWithFile(const QString &from, const QString &to, QString *message = nullptr);

namespace testing {

// While one lives, every AtomicFile opened fails once it has taken `bytes`
// bytes, as a full disk would (or with the given failure and system text),
// so that tests show what a failed write leaves without a full disk.
class WriteLimit
{
public:
    explicit WriteLimit(qint64 bytes, WriteFailure failure = WriteFailure::DiskFull,
                        const QString &systemText = QStringLiteral("No space left on device"));
    ~WriteLimit();
    WriteLimit(const WriteLimit &) = delete;
    WriteLimit &operator=(const WriteLimit &) = delete;
};

} // namespace testing

} // namespace core
