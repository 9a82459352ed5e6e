// Old records mutated at random, for every layout: decoding never crashes,
// and gives either every field, with dates that are dates and reals that are
// numbers, or a refusal with its reason.
#include "krave/admin/kraveoldfiles.h"

#include "platform/core/daynumber.h"
#include "platform/core/tests/fuzzing.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A record of the layout with a value in every field.
QByteArray filledRecord(const krave::OldFileLayout &layout, fuzzing::Mutator &random)
{
    // One value per field, in the layout's own order, so that values[i] belongs to
    // layout.fields[i] when the record is encoded.
    QVariantList values;
    for (int i = 0; i < layout.fieldCount; ++i) {
        switch (layout.fields[i].type) {
        // The day stops at 28, so it exists in every month, February included. The unmutated
        // record thus holds a real date, and an impossible one can come only from a mutation.
        case krave::OldType::Date: values << core::dayNumber(1950 + random.below(80), 1 + random.below(12), 1 + random.below(28)); break;
        // Dividing by 7 gives fractions with no exact binary form, such as 1 / 7.0, so the bytes
        // of the double are well filled.
        case krave::OldType::Real: values << random.below(100000) / 7.0; break;
        case krave::OldType::String:
        case krave::OldType::CString:
        case krave::OldType::Memo: values << QString::fromUtf8("Šarulja Đorđe"); break;
        default: values << random.below(30000); break;
        }
    }
    return krave::encodeOldRecord(layout, values);
}

} // namespace

TEST(OldRecordsFuzz, EveryRecordDecodesOrIsRefusedWithAReason)
{
    // The fixed seed repeats the same records in each run, so the layout and record number in a
    // failure message are enough to find the case again.
    fuzzing::Mutator random(31021);
    fuzzing::Watchdog watchdog(std::chrono::seconds(5));
    int refused = 0;
    int decoded = 0;
    for (const krave::OldFileLayout *layout : krave::oldFileLayouts()) {
        const QByteArray seed = filledRecord(*layout, random);
        for (int i = 0; i < 120; ++i) {
            // Each round mutates the intact seed, not the previous round's record, so damage
            // doesn't pile up over the 120 rounds.
            QByteArray record = random.mutate(seed);
            // Most mutations keep the record's size, as a damaged file would.
            if (random.chance(80))
                record = record.leftJustified(layout->recordSize, '\0', true);
            watchdog.arm(std::string(layout->file) + " record " + std::to_string(i));
            QString reason;
            // The same single memo text is passed for every layout, whatever number of memo fields
            // it has.
            const QVariantList values = krave::decodeOldRecord(*layout, record, {QStringLiteral("memo")}, &reason);
            watchdog.disarm();
            // An empty list is the sign of a refusal. It can't be confused with a decoded record,
            // which must have fieldCount values.
            if (values.isEmpty()) {
                ASSERT_FALSE(reason.isEmpty()) << layout->file << " record " << i;
                ++refused;
                continue;
            }
            ++decoded;
            ASSERT_EQ(values.size(), layout->fieldCount) << layout->file;
            ASSERT_TRUE(reason.isEmpty());
            for (int f = 0; f < layout->fieldCount; ++f) {
                const QVariant &v = values[f];
                if (layout->fields[f].type == krave::OldType::Date) {
                    // Day number 0 stands for no date and is let through. Any other number has to
                    // convert back to a valid date.
                    ASSERT_TRUE(v.toInt() == 0 || core::dateOf(v.toInt()).isValid())
                        << layout->file << '.' << layout->fields[f].name << " = " << v.toInt();
                } else if (layout->fields[f].type == krave::OldType::Real) {
                    ASSERT_TRUE(std::isfinite(v.toDouble())) << layout->file << '.' << layout->fields[f].name;
                }
            }
        }
    }
    // Both outcomes must occur: if every record were refused, the field checks above would never
    // run, and if none were, no reason would be checked.
    EXPECT_GT(refused, 0);
    EXPECT_GT(decoded, 0);
}

// Files of any size: the flat reader hands over whole records or says why
// it cannot read the file.
TEST(OldRecordsFuzz, FlatFilesOfAnySizeOpenOrGiveTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    fuzzing::Mutator random(7);
    const krave::OldFileLayout &grla = *krave::oldFileLayout(QStringLiteral("grla"));
    for (int i = 0; i < 40; ++i) {
        // About half the files are a whole number of records long, from none to three. The others
        // take any size below 5000, which seldom divides evenly.
        const int size = random.chance(50) ? grla.recordSize * random.below(4) : random.below(5000);
        QFile f(krave::FlatOldFileReader::filePath(dir.path(), grla));
        // Each round writes to the same path, so Truncate is needed to drop what a longer file
        // left there.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(size, char(random.below(256))));
        f.close();
        krave::FlatOldFileReader reader;
        QString error;
        if (!reader.open(dir.path(), grla, &error)) {
            // Only a size with a remainder may be refused. An empty file has none (0 % recordSize
            // is 0), so it must open and give no records.
            ASSERT_NE(size % grla.recordSize, 0);
            ASSERT_FALSE(error.isEmpty());
            continue;
        }
        QByteArray record;
        QStringList memos;
        qint64 count = 0;
        while (reader.next(&record, &memos)) {
            ASSERT_EQ(record.size(), grla.recordSize);
            ++count;
        }
        // Checked by walking the file, then against the reader's own count: a file of three
        // records must give 3 in both.
        EXPECT_EQ(count, size / grla.recordSize);
        EXPECT_EQ(reader.recordCount(), count);
        reader.close();
    }
}
