// The farm hand-off file as the farm program reads it: what a herd-book
// program writes comes back whole, with the writer's mark; a second write
// replaces the first; a missing or foreign file reads as nothing and reading
// makes no file; a copy that cannot be made is a failure.

#include "common/owners/farmhandoff.h"
#include "platform/core/atomicfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using common::FarmHandOff;

const FarmHandOff kAna{1, QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("Krave")};
const FarmHandOff kBora{1, QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("Krave")};

// A hand-off file in a folder of its own and the copy made of it.
struct HandOffFolder
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("regfarmK.tbl"));
    QString target = dir.filePath(QStringLiteral("regfarmk_copy.tbl"));
};

TEST(FarmHandOffFile, ReadsBackWhatWasWrittenAndTheLastWriteWins)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("regfarmK.tbl"));

    const FarmHandOff first{12, QStringLiteral("0007"), QStringLiteral("Ćirić Đorđe, Šabac"), QStringLiteral("Krave")};
    ASSERT_TRUE(common::writeFarmHandOff(path, first));
    EXPECT_EQ(common::readFarmHandOff(path), first);

    // Another owner: the file holds only him.
    const FarmHandOff second{7, QStringLiteral("0420"), QStringLiteral("Žika"), QStringLiteral("Krave")};
    ASSERT_TRUE(common::writeFarmHandOff(path, second));
    EXPECT_EQ(common::readFarmHandOff(path), second);

    // Texts past the record's widths are cut there.
    ASSERT_TRUE(common::writeFarmHandOff(path, {3, QStringLiteral("123456"), QString(60, QLatin1Char('x')), QStringLiteral("Krave")}));
    const std::optional<FarmHandOff> cut = common::readFarmHandOff(path);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->owner, QStringLiteral("1234"));
    EXPECT_EQ(cut->name, QString(50, QLatin1Char('x')));
}

TEST(FarmHandOffFile, MissingOrForeignFilesReadAsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("regfarmK.tbl"));
    EXPECT_FALSE(common::readFarmHandOff(missing));
    EXPECT_FALSE(QFile::exists(missing));   // reading made no file

    const QString text = dir.filePath(QStringLiteral("text.tbl"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a hand-off file\r\n");
    f.close();
    EXPECT_FALSE(common::readFarmHandOff(text));
    // Nor can it be written over as one.
    EXPECT_FALSE(common::writeFarmHandOff(text, {1, QStringLiteral("0001"), QStringLiteral("A"), QStringLiteral("Krave")}));

    // A folder where the file should be, or a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.tbl")));
    EXPECT_FALSE(common::writeFarmHandOff(dir.filePath(QStringLiteral("taken.tbl")), {}));
    EXPECT_FALSE(common::writeFarmHandOff(dir.filePath(QStringLiteral("none/regfarmK.tbl")), {}));
}

TEST(FarmHandOffFile, CopyReplacesTheOlderOneOrFails)
{
    HandOffFolder folder;
    ASSERT_TRUE(folder.dir.isValid());
    const QTemporaryDir &dir = folder.dir;
    const QString &path = folder.path;
    const QString &target = folder.target;
    const FarmHandOff &first = kAna;
    const FarmHandOff &second = kBora;
    ASSERT_TRUE(common::writeFarmHandOff(path, first));
    ASSERT_TRUE(common::copyFarmHandOff(path, target));
    EXPECT_EQ(common::readFarmHandOff(target), first);
    ASSERT_TRUE(common::writeFarmHandOff(path, second));
    ASSERT_TRUE(common::copyFarmHandOff(path, target));
    EXPECT_EQ(common::readFarmHandOff(target), second);

    // No source, a folder in the copy's place, a folder that does not exist.
    EXPECT_FALSE(common::copyFarmHandOff(dir.filePath(QStringLiteral("none.tbl")), target));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken.tbl/inner")));
    EXPECT_FALSE(common::copyFarmHandOff(path, dir.filePath(QStringLiteral("taken.tbl"))));
    EXPECT_FALSE(common::copyFarmHandOff(path, dir.filePath(QStringLiteral("none/regfarmk.tbl"))));
}

// A disk that takes no more bytes: the write and the copy fail saying why, in
// Serbian, and the earlier file and the earlier copy stay whole.
TEST(FarmHandOffFile, AFailedWriteOrCopyLeavesTheEarlierFiles)
{
    HandOffFolder folder;
    ASSERT_TRUE(folder.dir.isValid());
    const QTemporaryDir &dir = folder.dir;
    const QString &path = folder.path;
    const QString &target = folder.target;
    const FarmHandOff &first = kAna;
    const FarmHandOff &second = kBora;
    ASSERT_TRUE(common::writeFarmHandOff(path, first));
    ASSERT_TRUE(common::copyFarmHandOff(path, target));
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    {
        const core::testing::WriteLimit full(100);
        const data::Result copied = common::copyFarmHandOff(path, target);
        ASSERT_FALSE(copied);
        EXPECT_TRUE(copied.text().contains(QStringLiteral("nije upisana"))) << copied.text().toStdString();
        EXPECT_TRUE(copied.text().contains(QStringLiteral("nema dovoljno mesta"))) << copied.text().toStdString();
        const data::Result written = common::writeFarmHandOff(path, second);
        ASSERT_FALSE(written);
        EXPECT_TRUE(written.text().contains(QStringLiteral("Datoteka %1 nije upisana").arg(QDir::toNativeSeparators(path))))
            << written.text().toStdString();
    }
    EXPECT_EQ(common::readFarmHandOff(path), first);
    EXPECT_EQ(common::readFarmHandOff(target), first);
    // Nothing half-written is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

} // namespace
