/*
 * Writes a file through a temporary one in the same folder and swaps it in at the end. Bytes pass
 * from writeData() into a buffer of about 64 KiB, flush() hands them to an unbuffered QSaveFile,
 * and commit() puts that in the target's place. The first failure is kept in Private with its
 * cause, code and system text; it stops later writes and makes commit() discard the temporary
 * file. The calls go open(), write or seek, then commit() or cancelWriting(), and message() still
 * answers afterwards. The free functions share the same failure texts.
 */
#include "platform/core/atomicfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>

#include <filesystem>
#include <optional>
#include <system_error>

namespace core {
namespace {

struct Limit
{
    qint64 bytes = 0;
    WriteFailure failure = WriteFailure::DiskFull;
    QString systemText;
};

constexpr qsizetype kBlock = 64 * 1024;

// Guards activeLimit, which is process-wide; currentLimit() hands out a copy, so an open file
// never reads it unlocked.
QMutex limitMutex;
std::optional<Limit> activeLimit;

std::optional<Limit> currentLimit()
{
    const QMutexLocker lock(&limitMutex);
    return activeLimit;
}

// The cause, from the folder's state first (it says more than an error
// code), then from the error Qt reports (a full disk is its resource error),
// then from the system's words.
WriteFailure classify(const QString &path, QFileDevice::FileError error, const QString &systemText)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return WriteFailure::FolderMissing;
    if (error == QFileDevice::ResourceError)
        return WriteFailure::DiskFull;
    // Lower case lets one phrase match however the system capitalises it: "Disk quota exceeded"
    // gives DiskFull through "quota", "File too large" gives TooLarge.
    const QString text = systemText.toLower();
    if (text.contains(QLatin1String("no space")) || text.contains(QLatin1String("quota"))
        || text.contains(QLatin1String("not enough space")) || text.contains(QLatin1String("disk full")))
        return WriteFailure::DiskFull;
    if (text.contains(QLatin1String("too large")))
        return WriteFailure::TooLarge;
    if (!folder.isWritable() || (target.exists() && !target.isWritable()) || text.contains(QLatin1String("permission"))
        || text.contains(QLatin1String("access is denied")) || text.contains(QLatin1String("read-only")))
        return WriteFailure::NoRight;
    return WriteFailure::Other;
}

QString nativeFolder(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

} // namespace

struct AtomicFile::Private
{
    explicit Private(const QString &p) : path(p), file(p) {}

    QString path;
    QSaveFile file;     // unbuffered: a refused write is told with the system's words
    QByteArray buffer;  // what waits for the next write to the file
    std::optional<Limit> limit;
    // Counts the bytes accepted, rewrites included, while `end` is the furthest position: 100
    // bytes, seek(10) and 20 more give written 120 and end 100.
    qint64 written = 0;
    qint64 end = 0;
    WriteFailure failure = WriteFailure::None;
    QFileDevice::FileError code = QFileDevice::NoError;
    QString systemText;
    bool committed = false;

    // The first cause wins, as later errors are often its consequences. A failure reported with
    // NoError is stored as WriteError, so fileError() does not read NoError once failure() is set.
    void fail(WriteFailure why, QFileDevice::FileError error, const QString &text)
    {
        if (failure != WriteFailure::None)
            return;
        failure = why;
        code = error == QFileDevice::NoError ? QFileDevice::WriteError : error;
        systemText = text;
    }
    void failFromFile()
    {
        const QString text = file.errorString();
        fail(classify(path, file.error(), text), file.error(), text);
    }
    // Reports an earlier failure even when the buffer is empty, which commit() relies on. The
    // buffer is emptied after a failure too: those bytes are not tried again.
    bool flush()
    {
        if (buffer.isEmpty())
            return failure == WriteFailure::None;
        // A write the system takes only in part is tried again with the rest,
        // so that a refusal is told with its reason.
        qint64 done = 0;
        while (failure == WriteFailure::None && done < buffer.size()) {
            const qint64 n = file.write(buffer.constData() + done, buffer.size() - done);
            // Zero counts as a refusal too, or the loop might never end.
            if (n <= 0)
                failFromFile();
            else
                done += n;
        }
        buffer.clear();
        return failure == WriteFailure::None;
    }
};

AtomicFile::AtomicFile(const QString &path)
    : d(std::make_unique<Private>(path))
{
}

AtomicFile::~AtomicFile()
{
    if (isOpen() && !d->committed)
        cancelWriting();
}

QString AtomicFile::path() const { return d->path; }
WriteFailure AtomicFile::failure() const { return d->failure; }
QString AtomicFile::systemText() const { return d->systemText; }
QFileDevice::FileError AtomicFile::fileError() const { return d->code; }

QString AtomicFile::message() const
{
    return d->failure == WriteFailure::None ? QString() : writeFailureMessage(d->path, d->failure, d->systemText);
}

bool AtomicFile::open(OpenMode mode)
{
    d->failure = WriteFailure::None;
    d->code = QFileDevice::NoError;
    d->systemText.clear();
    d->written = d->end = 0;
    d->committed = false;
    if ((mode & (ReadOnly | Append)) || !(mode & WriteOnly)) {
        d->fail(WriteFailure::Other, QFileDevice::OpenError,
                QStringLiteral("A file written whole is opened for writing only."));
        return false;
    }
    d->buffer.clear();
    // Text goes to the inner file only: were this device opened with it too, line ends could be
    // translated twice.
    if (!d->file.open(WriteOnly | Unbuffered | (mode & Text))) {
        d->failFromFile();
        setErrorString(d->systemText);
        return false;
    }
    // The limit is copied at open: a WriteLimit made later does not touch this file, and one that
    // ends meanwhile still holds for it.
    d->limit = currentLimit();
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool AtomicFile::commit()
{
    // A device already closed, by an earlier commit() or a plain close(), cannot be committed.
    if (!isOpen())
        return false;
    if (d->failure != WriteFailure::None) {
        cancelWriting();
        return false;
    }
    // Must come before flush(): close() emits aboutToClose(), on which a QTextStream writes out
    // what it still holds, and those bytes have to reach the buffer first. It also resets the
    // error string, so that is set afterwards.
    QIODevice::close();
    if (!d->flush()) {
        setErrorString(d->systemText);
        d->file.cancelWriting();
        (void)d->file.commit();
        return false;
    }
    if (!d->file.commit()) {
        d->failFromFile();
        setErrorString(d->systemText);
        return false;
    }
    d->committed = true;
    return true;
}

// Failure and system text stay, so callers can cancel first and ask message() after. It may be
// called twice, or on a file that never opened.
void AtomicFile::cancelWriting()
{
    d->buffer.clear();
    if (d->file.isOpen()) {
        // A cancelled QSaveFile removes its temporary file when it is committed.
        d->file.cancelWriting();
        (void)d->file.commit();
    }
    if (isOpen())
        QIODevice::close();
}

bool AtomicFile::isSequential() const { return false; }

qint64 AtomicFile::size() const { return d->end; }

// Buffered bytes belong at the old position, so they are written out before either position moves.
// This device and the inner file must then move together, or the next flush() would write in the
// wrong place.
bool AtomicFile::seek(qint64 pos)
{
    if (!d->flush() || !QIODevice::seek(pos))
        return false;
    if (!d->file.seek(pos)) {
        d->failFromFile();
        return false;
    }
    return true;
}

qint64 AtomicFile::readData(char *, qint64)
{
    return -1;
}

// Bytes are only taken into the buffer, so a real disk error may show at a later write, seek() or
// commit(). After a failure each further write returns -1.
qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (d->failure != WriteFailure::None)
        return -1;
    qint64 allowed = size;
    // With a limit of 100 and 90 already written, a write of 30 has 10 allowed: those 10 are kept,
    // then the write fails, as on a disk that fills midway.
    if (d->limit)
        allowed = qMax<qint64>(0, qMin(size, d->limit->bytes - d->written));
    if (allowed > 0) {
        d->buffer.append(data, allowed);
        if (d->buffer.size() >= kBlock && !d->flush()) {
            setErrorString(d->systemText);
            return -1;
        }
    }
    d->written += allowed;
    d->end = qMax(d->end, pos() + allowed);
    if (allowed < size) {
        d->fail(d->limit->failure,
                d->limit->failure == WriteFailure::DiskFull ? QFileDevice::ResourceError : QFileDevice::WriteError,
                d->limit->systemText);
        setErrorString(d->systemText);
        return -1;
    }
    return size;
}

QString writeFailureMessage(const QString &path, WriteFailure failure, const QString &systemText)
{
    QString cause;
    switch (failure) {
    case WriteFailure::DiskFull:
        cause = QStringLiteral("na disku nema dovoljno mesta. Oslobodite prostor na disku i pokušajte ponovo.");
        break;
    case WriteFailure::NoRight:
        cause = QStringLiteral("nemate pravo upisa u folder %1 ili u tu datoteku. Izaberite drugi folder ili "
                               "zatražite pravo upisa.")
                    .arg(nativeFolder(path));
        break;
    case WriteFailure::FolderMissing:
        cause = QStringLiteral("folder %1 ne postoji. Izaberite postojeći folder.").arg(nativeFolder(path));
        break;
    case WriteFailure::TooLarge:
        cause = QStringLiteral("datoteka je veća nego što sistem dozvoljava. Smanjite izbor i pokušajte ponovo.");
        break;
    case WriteFailure::None:
    case WriteFailure::Other:
        cause = QStringLiteral("upis nije uspeo. Proverite da li na disku ima slobodnog mesta i da li imate pravo "
                               "upisa u folder %1, pa pokušajte ponovo.")
                    .arg(nativeFolder(path));
        break;
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path stays as it
    // is.
    QString text = QStringLiteral("Datoteka %1 nije upisana: %2").arg(QDir::toNativeSeparators(path), cause);
    if (QFileInfo::exists(path))
        text += QStringLiteral(" Ranija datoteka tog imena ostala je nepromenjena.");
    if (!systemText.isEmpty())
        text += QStringLiteral("\n(%1)").arg(systemText);
    return text;
}

// Empty `bytes` still put an empty file in place. The message is read after the cancel, which
// keeps the failure.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *message)
{
    AtomicFile file(path);
    if (file.open() && file.write(bytes) == bytes.size() && file.commit())
        return true;
    file.cancelWriting();
    if (message)
        *message = file.message();
    return false;
}

bool copyWholeFile(const QString &from, const QString &to, QString *message)
{
    // Opened before the target, so an unreadable source never creates a temporary file.
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        if (message)
            *message = QStringLiteral("Datoteka %1 nije pročitana.\n(%2)")
                           .arg(QDir::toNativeSeparators(from), source.errorString());
        return false;
    }
    AtomicFile target(to);
    if (target.open()) {
        constexpr qint64 block = 1 << 20;
        bool good = true;
        while (good && !source.atEnd()) {
            const QByteArray bytes = source.read(block);
            // An empty read is an error only if the source reports one; the copy is then dropped,
            // so a half-read source never replaces `to`.
            if (bytes.isEmpty() && source.error() != QFileDevice::NoError) {
                if (message)
                    *message = QStringLiteral("Datoteka %1 nije pročitana.\n(%2)")
                                   .arg(QDir::toNativeSeparators(from), source.errorString());
                target.cancelWriting();
                return false;
            }
            good = target.write(bytes) == bytes.size();
        }
        if (good && target.commit())
            return true;
    }
    target.cancelWriting();
    if (message)
        *message = target.message();
    return false;
}

QString temporaryFileBeside(const QString &path, QString *message)
{
    const QFileInfo target(path);
    // For izvoz.pdf this gives a name such as .izvoz.pdf.aB3xYz; the shared folder lets
    // replaceWithFile() finish with a plain rename.
    QTemporaryFile file(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    // The file must outlive this object; the caller then owns it and hands it to replaceWithFile()
    // or removes it.
    file.setAutoRemove(false);
    if (!file.open()) {
        if (message)
            *message = writeFailureMessage(path, classify(path, file.error(), file.errorString()), file.errorString());
        return QString();
    }
    // The file keeps the earlier file's permissions, or a new file's usual
    // ones (a temporary file is its owner's alone).
    file.setPermissions(target.exists() ? QFile::permissions(path)
                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                              | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return file.fileName();
}

bool replaceWithFile(const QString &from, const QString &to, QString *message)
{
    std::error_code error;
    // Replaces an existing target, which QFile::rename() refuses; a failed rename is reported
    // through `error` instead of thrown.
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    if (!error)
        return true;
    // The caller cannot try again with the same `from` after a failure.
    QFile::remove(from);
    if (message) {
        const QString text = QString::fromLocal8Bit(error.message());
        *message = writeFailureMessage(to, classify(to, QFileDevice::RenameError, text), text);
    }
    return false;
}

namespace testing {

// There is one limit for the whole process, so a second replaces the first, and the end of either
// lifts it.
WriteLimit::WriteLimit(qint64 bytes, WriteFailure failure, const QString &systemText)
{
    const QMutexLocker lock(&limitMutex);
    activeLimit = Limit{bytes, failure, systemText};
}

WriteLimit::~WriteLimit()
{
    const QMutexLocker lock(&limitMutex);
    activeLimit.reset();
}

} // namespace testing

} // namespace core
