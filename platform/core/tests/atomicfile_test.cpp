/*
 * Runs whole-file writes and copies against real temporary folders and checks what is left on disk
 * after success, refusal or abandonment. A typical test first writes a short earlier file with no
 * limit in force, then provokes a failure and compares the file's bytes, the folder's listing and
 * the Serbian message with what is expected. Failures come from a scoped write limit, from a
 * missing or read-only folder, or from a limit the system itself enforces in a child process.
 * Setup steps use ASSERT, since later checks mean nothing without them.
 */
#include "platform/core/atomicfile.h"
#include "qtprint.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace core;

namespace {

// A file that cannot be opened reads as empty, just like an empty one. Comparing with kEarlier or
// bigText() still catches a lost file, because neither is empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system files are listed too, so that a leftover working file under such a name would
// show up. Subfolders are left out, and names come sorted, which the comparisons with a fixed list
// rely on.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

const QByteArray kEarlier = "the earlier file, whole\r\n";

// 100000 bytes: more than each limit meant to stop a write (0, 1000, 4096, 5000) and less than the
// 200000 that lets one through.
QByteArray bigText()
{
    return QByteArray(100000, 'x');
}

} // namespace

// However the write goes wrong, the earlier file keeps its bytes and nothing
// but it stays in the folder; a first write that fails leaves no file.
TEST(AtomicFile, FailedWriteLeavesTheEarlierFileOrNothing)
{
    struct Case
    {
        const char *name;
        bool earlier;
        qint64 limit;         // bytes the disk takes
        WriteFailure failure; // what the disk says
        const char *cause;    // in the message
    };
    const Case cases[] = {
        {"full disk over an earlier file", true, 1000, WriteFailure::DiskFull, "na disku nema dovoljno mesta"},
        {"full disk, first write", false, 1000, WriteFailure::DiskFull, "na disku nema dovoljno mesta"},
        {"nothing taken at all", true, 0, WriteFailure::DiskFull, "na disku nema dovoljno mesta"},
        {"a file too large", true, 4096, WriteFailure::TooLarge, "veća nego što sistem dozvoljava"},
        // A failure the system gives no known cause for still says what to check.
        {"a failure of no known cause", true, 1000, WriteFailure::Other,
         "upis nije uspeo. Proverite da li na disku ima slobodnog mesta i da li imate pravo upisa u folder "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the listing at the end holds nothing from the case
        // before.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("izvoz.txt"));
        if (c.earlier) {
            ASSERT_TRUE(writeWholeFile(path, kEarlier));
        }
        QString message;
        {
            // The limit lives just for this block: the earlier file is already written, and the
            // checks below run after the limit object is destroyed.
            const core::testing::WriteLimit limit(c.limit, c.failure, QStringLiteral("system words"));
            EXPECT_FALSE(writeWholeFile(path, bigText(), &message));
        }
        EXPECT_EQ(QFileInfo::exists(path), c.earlier);
        if (c.earlier) {
            EXPECT_EQ(readAll(path), kEarlier);
        }
        EXPECT_EQ(entries(dir.path()), c.earlier ? QStringList{QStringLiteral("izvoz.txt")} : QStringList{});
        EXPECT_TRUE(message.startsWith(QStringLiteral("Datoteka %1 nije upisana: ").arg(QDir::toNativeSeparators(path))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.cause))) << message.toStdString();
        // The reassurance about the earlier file must appear exactly when there was one; after a
        // failed first write it would be untrue.
        EXPECT_EQ(message.contains(QStringLiteral("Ranija datoteka tog imena ostala je nepromenjena.")), c.earlier);
        EXPECT_TRUE(message.endsWith(QStringLiteral("\n(system words)"))) << message.toStdString();
    }
}

TEST(AtomicFile, WholeWriteReplacesTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("izvoz.txt"));
    ASSERT_TRUE(writeWholeFile(path, kEarlier));
    {
        const core::testing::WriteLimit limit(200000);   // room enough
        ASSERT_TRUE(writeWholeFile(path, bigText()));
    }
    EXPECT_EQ(readAll(path), bigText());
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("izvoz.txt")});
}

// A writer that stops half way (cancelled, or gone without committing)
// leaves the earlier file; what it wrote is seen nowhere.
TEST(AtomicFile, UncommittedWriteLeavesTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("izvoz.txt"));
    ASSERT_TRUE(writeWholeFile(path, kEarlier));
    {
        AtomicFile file(path);
        ASSERT_TRUE(file.open());
        ASSERT_EQ(file.write(bigText()), bigText().size());
        // Read while the writer is still open: 100000 bytes have been accepted, yet the path must
        // still show the earlier text. The block then ends with neither commit nor cancel, leaving
        // the destructor to abandon the write.
        EXPECT_EQ(readAll(path), kEarlier);
    }
    EXPECT_EQ(readAll(path), kEarlier);
    {
        AtomicFile file(path);
        ASSERT_TRUE(file.open());
        ASSERT_EQ(file.write(bigText()), bigText().size());
        file.cancelWriting();
        // A commit after a cancel must report failure, so a caller that ignores the cancel cannot
        // take the file for written.
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(readAll(path), kEarlier);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("izvoz.txt")});
}

TEST(AtomicFile, MissingFolderIsNamed)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("nema"));
    const QString path = folder + QStringLiteral("/izvoz.txt");
    AtomicFile file(path);
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure(), WriteFailure::FolderMissing);
    EXPECT_TRUE(file.message().contains(QStringLiteral("folder %1 ne postoji").arg(QDir::toNativeSeparators(folder))))
        << file.message().toStdString();
    EXPECT_FALSE(file.systemText().isEmpty());
    // A failed open must not create the missing folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

#if defined(Q_OS_UNIX)
TEST(AtomicFile, FolderWithoutRightToWrite)
{
    // Permission bits do not stop the superuser, so the write below would succeed and the test
    // would fail for no reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("izvoz.txt"));
    ASSERT_TRUE(writeWholeFile(path, kEarlier));
    // Without the write right no new entry can be made in the folder, though the earlier file
    // itself stays writable. Overwriting it in place would therefore succeed and be caught here.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString message;
    EXPECT_FALSE(writeWholeFile(path, bigText(), &message));
    // Rights come back before the checks so that the temporary folder can be removed. The write
    // above uses EXPECT, not ASSERT, so this line is reached even when that check fails.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(readAll(path), kEarlier);
    EXPECT_TRUE(message.contains(QStringLiteral("nemate pravo upisa"))) << message.toStdString();
}

// A real refusal by the system, not one a test makes up: a child process
// whose files may not grow past 4 KiB writes 100 KB over an earlier file.
TEST(AtomicFile, SystemRefusalMidWayKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("izvoz.txt"));
    ASSERT_TRUE(writeWholeFile(path, kEarlier));
    const QString messagePath = dir.filePath(QStringLiteral("poruka"));
    // The size limit cannot be raised again without privilege, so it is set in a child and the
    // test process keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process when a file outgrows the limit. Ignored, it lets
        // the write call return an error that can be reported.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QString message;
        const bool written = writeWholeFile(path, bigText(), &message);
        QFile out(messagePath);   // a short file, under the limit
        if (out.open(QIODevice::WriteOnly))
            out.write(message.toUtf8());
        // Closed by hand because _exit runs no destructors and would lose buffered text. For the
        // same reason the child does not remove the temporary folder the parent still needs.
        out.close();
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code has meaning only if the child ended by itself and was not killed by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was reported as done";
    EXPECT_EQ(readAll(path), kEarlier);
    const QString message = QString::fromUtf8(readAll(messagePath));
    EXPECT_TRUE(message.contains(QStringLiteral("veća nego što sistem dozvoljava"))) << message.toStdString();
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("izvoz.txt"), QStringLiteral("poruka")}));
}
#endif

TEST(AtomicFile, CopyIsWholeOrNothing)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("rezultati.txt"));
    const QString target = dir.filePath(QStringLiteral("arhiva.txt"));
    ASSERT_TRUE(writeWholeFile(source, bigText()));
    ASSERT_TRUE(writeWholeFile(target, kEarlier));
    QString message;
    {
        const core::testing::WriteLimit limit(5000);
        EXPECT_FALSE(copyWholeFile(source, target, &message));
    }
    EXPECT_EQ(readAll(target), kEarlier);
    EXPECT_TRUE(message.contains(QStringLiteral("na disku nema dovoljno mesta"))) << message.toStdString();
    ASSERT_TRUE(copyWholeFile(source, target));
    EXPECT_EQ(readAll(target), bigText());
    // The target now holds the 100000 bytes of the copy just made, so a missing source must leave
    // those in place, not kEarlier.
    EXPECT_FALSE(copyWholeFile(dir.filePath(QStringLiteral("nema.txt")), target, &message));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Datoteka %1 nije pročitana.")
                                       .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("nema.txt"))))));
    EXPECT_EQ(readAll(target), bigText());
}
