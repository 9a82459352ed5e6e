// Farm hand-off files damaged at random, read as the farm program reads them
// at its start: no file crashes or stalls the reader, none is changed by it,
// and what it answers is a record its columns can hold or nothing.
#include "common/owners/farmhandoff.h"

#include "platform/core/tests/fuzzing.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace common;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(FarmHandOffFuzz, ADamagedFileIsReadAsARecordItCanHoldOrNothingAndStaysAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Seeds as the programs write them: a plain farm, one with Serbian letters
    // and the widest texts, and one written over an older file.
    QList<QByteArray> seeds;
    const QList<FarmHandOff> records = {
        {1, QStringLiteral("0001"), QStringLiteral("Farma"), QStringLiteral("Krave")},
        {999, QStringLiteral("ŠĐČĆ"), QString(farmNameWidth, QChar(u'ž')), QString(farmProgramWidth, u'S')},
        {12, QStringLiteral("12"), QString(), QStringLiteral("Svinje")},
    };
    for (int i = 0; i < records.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("seed%1.tbl").arg(i));
        ASSERT_TRUE(writeFarmHandOff(path, records[i]));
        seeds.append(bytesOf(path));
        ASSERT_FALSE(seeds.last().isEmpty());
    }

    fuzzing::Mutator random(4243);
    fuzzing::Watchdog watchdog(std::chrono::seconds(20));
    const QString path = dir.filePath(QStringLiteral("regfarmK.tbl"));
    int read = 0;
    for (int i = 0; i < 400; ++i) {
        const QByteArray bytes = random.mutate(seeds[random.below(int(seeds.size()))], seeds);
        ASSERT_TRUE(writeBytes(path, bytes));
        watchdog.arm("hand-off file " + std::to_string(i));
        QString refusal;
        const std::optional<FarmHandOff> got = readFarmHandOff(path, &refusal);
        watchdog.disarm();
        ASSERT_EQ(bytesOf(path), bytes) << "input " << i << ": the reader changed the file";
        if (!got)
            continue;
        ++read;
        EXPECT_TRUE(refusal.isEmpty()) << "input " << i;
        EXPECT_GE(got->organisation, 0) << "input " << i;
        EXPECT_LE(got->organisation, 999) << "input " << i;
        EXPECT_LE(got->owner.size(), farmOwnerWidth) << "input " << i;
        EXPECT_LE(got->name.size(), farmNameWidth) << "input " << i;
        EXPECT_LE(got->program.size(), farmProgramWidth) << "input " << i;
    }
    // Most damage leaves the page that holds the row alone: some records still read.
    EXPECT_GT(read, 0);
}
