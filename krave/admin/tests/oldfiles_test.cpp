// Old records that cannot be taken over as they stand: impossible dates and
// reals that are no numbers are refused with a reason, never carried over as 0.
#include "admintestsupport.h"

#include "krave/admin/kravemigration.h"
#include "krave/admin/kraveoldfiles.h"

#include "platform/core/daynumber.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <cstring>
#include <limits>

namespace {

const krave::OldFileLayout &grla()
{
    return *krave::oldFileLayout(QStringLiteral("grla"));
}

// The name must match exactly, case included. An unknown name fails the running test without
// stopping it, and the index 0 returned keeps the caller within the layout.
int fieldIndex(const krave::OldFileLayout &layout, const char *name)
{
    for (int i = 0; i < layout.fieldCount; ++i)
        if (qstrcmp(layout.fields[i].name, name) == 0)
            return i;
    ADD_FAILURE() << name;
    return 0;
}

// Where the field's bytes start in the record.
int offsetOf(const krave::OldFileLayout &layout, const char *name)
{
    // Fields lie one after another without padding, so the offset is the sum of the sizes before
    // the field: after fields of 4 and 8 bytes it is 12. Memo fields add nothing, as their size
    // isn't counted in the record.
    int offset = 0;
    for (int i = 0; i < fieldIndex(layout, name); ++i)
        if (layout.fields[i].type != krave::OldType::Memo)
            offset += layout.fields[i].size;
    return offset;
}

QByteArray animal(const char *idg)
{
    QVariantList values;
    // The list needs an entry for every field before values are assigned by index. Fields left as
    // an empty QVariant are encoded as blank; a blank DATUM_T reads back as 0.
    for (int i = 0; i < grla().fieldCount; ++i)
        values << QVariant();
    values[fieldIndex(grla(), "IDG")] = QString::fromLatin1(idg);
    values[fieldIndex(grla(), "SH_VLASNIKA")] = QStringLiteral("0001");
    return krave::encodeOldRecord(grla(), values);
}

QByteArray withDate(QByteArray record, const char *field, int day, int month, int year)
{
    // The date is written straight into the bytes, one for the day, one for the month and two for
    // the year, low byte first: 31.02.2019 becomes 1F 02 E3 07. The record is taken by value, so
    // the caller's copy stays as it was.
    char *p = record.data() + offsetOf(grla(), field);
    p[0] = char(day);
    p[1] = char(month);
    qToLittleEndian<quint16>(quint16(year), p + 2);
    return record;
}

QByteArray withReal(QByteArray record, const char *field, double value)
{
    // Copied as raw bytes because the field's offset need not be aligned for a double, and so that
    // NaN and infinity reach the record unchanged.
    const double little = qToLittleEndian(value);
    std::memcpy(record.data() + offsetOf(grla(), field), &little, sizeof little);
    return record;
}

} // namespace

TEST(OldRecords, ImpossibleDatesAndRealsAreRefusedWithTheirReason)
{
    struct Case { const char *what; QByteArray record; QString reason; };
    const QByteArray base = animal("RS1");
    // Every case but the last spoils one field of the same good record, so the reason can name
    // only that field. Day and month are shown with at least two digits and the year as it stands,
    // hence 01.01.0. Bytes of 255 must be read as unsigned.
    const QList<Case> refused = {
        {"31 February", withDate(base, "DATUM_T", 31, 2, 2019), "DATUM_T: 31.02.2019 nije ispravan datum."},
        {"29 February of a common year", withDate(base, "DATUM_T", 29, 2, 2023), "DATUM_T: 29.02.2023 nije ispravan datum."},
        {"month 13", withDate(base, "DATUM_T", 15, 13, 2019), "DATUM_T: 15.13.2019 nije ispravan datum."},
        {"day 32", withDate(base, "DATUM_T", 32, 1, 2019), "DATUM_T: 32.01.2019 nije ispravan datum."},
        {"day 0", withDate(base, "DATUM_T", 0, 5, 2019), "DATUM_T: 00.05.2019 nije ispravan datum."},
        {"month 0", withDate(base, "DATUM_T", 1, 0, 2019), "DATUM_T: 01.00.2019 nije ispravan datum."},
        {"year 0", withDate(base, "DATUM_T", 1, 1, 0), "DATUM_T: 01.01.0 nije ispravan datum."},
        {"before the first day", withDate(base, "DATUM_T", 28, 12, 1800), "DATUM_T: 28.12.1800 nije ispravan datum."},
        {"past 9999", withDate(base, "DATUM_T", 1, 1, 10000), "DATUM_T: 01.01.10000 nije ispravan datum."},
        {"bytes of nothing", withDate(base, "DATUM_T", 255, 255, 65535), "DATUM_T: 255.255.65535 nije ispravan datum."},
        {"NaN", withReal(base, "O1", std::numeric_limits<double>::quiet_NaN()), "O1: zapisani bajtovi nisu broj."},
        {"infinity", withReal(base, "O1", -std::numeric_limits<double>::infinity()), "O1: zapisani bajtovi nisu broj."},
        {"short record", base.left(100), "Zapis ima 100 bajtova umesto 1060."},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        QString reason;
        EXPECT_TRUE(krave::decodeOldRecord(grla(), c.record, {}, &reason).isEmpty());
        EXPECT_EQ(reason, c.reason);
        // Without a reason to fill in, the record has to be refused just the same.
        EXPECT_TRUE(krave::decodeOldRecord(grla(), c.record).isEmpty());
    }

    // Only day, month and year all zero mean no date. Counting starts with 29.12.1800 as 1, so the
    // day before would come out as 0 and pass for no date, which is why it is among the refused.
    const struct { const char *what; int day, month, year; qint32 number; } accepted[] = {
        {"no date", 0, 0, 0, 0},
        {"29 February of a leap year", 29, 2, 2024, core::dayNumber(2024, 2, 29)},
        {"the first day", 29, 12, 1800, 1},
        {"the last day", 31, 12, 9999, core::dayNumber(9999, 12, 31)},
    };
    for (const auto &c : accepted) {
        SCOPED_TRACE(c.what);
        // Starts with text in it to show that a successful decode clears the reason, not merely
        // leaves it alone.
        QString reason = QStringLiteral("stale");
        const QVariantList values = krave::decodeOldRecord(grla(), withDate(base, "DATUM_T", c.day, c.month, c.year), {}, &reason);
        ASSERT_EQ(values.size(), grla().fieldCount);
        EXPECT_EQ(values[fieldIndex(grla(), "DATUM_T")].toInt(), c.number);
        EXPECT_EQ(reason, QString());
    }
}

// Adds nothing to the base; a type of its own lets these tests be instantiated for the engines
// under their own name.
class OldRecordRefusals : public admintest::EngineTest
{};

// The migration counts a record with an impossible date as refused and
// writes the others.
TEST_P(OldRecordRefusals, CountInTheMigrationSummary)
{
    const QString old = folder.filePath(QStringLiteral("stari"));
    // QFile doesn't create missing folders, so the folder must exist before the file is opened for
    // writing.
    QDir().mkpath(old);
    QFile f(krave::FlatOldFileReader::filePath(old, grla()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Records follow each other with nothing between them, and their order here gives the numbers
    // in the expected errors: A2 is the second, A3 the third.
    f.write(animal("A1"));
    f.write(withDate(animal("A2"), "DATUM_T", 31, 2, 2019));
    f.write(withDate(animal("A3"), "DATUM_T", 1, 13, 2020));
    f.write(withDate(animal("A4"), "DATUM_T", 29, 2, 2020));
    // Closing flushes the buffered records, which the migration then reads from disk.
    f.close();

    krave::OldDataMigration migration(*session, krave::oldFileMigration());
    const krave::MigrationResult r = migration.run(old);
    // Refused records don't make the migration as a whole fail.
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, DATUM_T FROM {GRLA} ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|0"), QStringLiteral("A4|%1").arg(core::dayNumber(2020, 2, 29))}));
    for (const krave::MigrationFileSummary &s : r.files) {
        if (s.file != QLatin1String("grla"))
            continue;
        EXPECT_EQ(s.read, 4);
        EXPECT_EQ(s.written, 2);
        EXPECT_EQ(s.refused, 2);
        // Each error is the record's number, counted from 1, followed by the decoder's reason.
        EXPECT_EQ(s.errors, (QStringList{QStringLiteral("2. zapis: DATUM_T: 31.02.2019 nije ispravan datum."),
                                         QStringLiteral("3. zapis: DATUM_T: 01.13.2020 nije ispravan datum.")}));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OldRecordRefusals, ADMIN_ENGINES);
