// Old files and their memo files damaged at random (records cut, bytes
// flipped or inserted, a file that ends inside a record, a memo's length past
// its file), taken over as the migration takes them over:
// no file crashes or stalls it, every record it refuses is told by its number
// or its animal, and its tables hold exactly the rows it says it wrote.
//
// HERDBOOK_FUZZ_ROUNDS sets how many folders are tried (a longer run by hand).

#include "admintestsupport.h"

#include "krave/admin/kravemigration.h"
#include "krave/admin/kraveoldfiles.h"

#include "platform/core/daynumber.h"
#include "platform/core/tests/fuzzing.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <string>

namespace {

class OldFolderFuzz : public admintest::EngineTest
{
protected:
    QString oldFolder() const { return folder.filePath(QStringLiteral("stari")); }

    // The file's records from values by field name, the other fields 0 or blank.
    static QByteArray recordsOf(const char *file, const QList<QVariantMap> &records)
    {
        const krave::OldFileLayout &layout = *krave::oldFileLayout(QString::fromLatin1(file));
        QByteArray bytes;
        for (const QVariantMap &values : records) {
            QVariantList list;
            for (int i = 0; i < layout.fieldCount; ++i)
                list << values.value(QString::fromLatin1(layout.fields[i].name));
            bytes += krave::encodeOldRecord(layout, list);
        }
        return bytes;
    }

    int count(const char *table)
    {
        const QStringList r = rows(QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(QString::fromLatin1(table)));
        return r.isEmpty() ? -1 : r.first().toInt();
    }
};

} // namespace

TEST_P(OldFolderFuzz, EveryRefusedRecordIsToldAndTheTablesHoldWhatTheSummarySays)
{
    struct File
    {
        const char *name, *table;
        QByteArray seed;
        QByteArray memoSeed = {};   // the memo file beside it: each memo's length (4 bytes) and text
    };
    const auto memo = [](const QByteArray &text) {
        QByteArray out;
        for (int shift = 0; shift < 32; shift += 8)
            out += char((quint32(text.size()) >> shift) & 0xff);
        return out + text;
    };
    const qint32 born = core::dayNumber(2015, 3, 9);
    const QList<File> files = {
        {"grla", "GRLA",
         recordsOf("grla", {{{"IDG", "RS1234567890"}, {"SH_VLASNIKA", "0001"}, {"DATUM", born}, {"RASA", "HOLŠTAJN"}},
                            {{"IDG", "RS1234567891"}, {"SH_VLASNIKA", "0002"}, {"DATUM", born + 400}, {"UKMM", 31000}},
                            {{"IDG", "RS1234567892"}, {"SH_VLASNIKA", "0001"}, {"DATUM_T", born + 800}},
                            {{"IDG", "RS1234567893"}, {"SH_VLASNIKA", "ČĆŽŠĐ"}, {"DATUM", 0}},
                            {{"IDG", "RS1234567894"}, {"SH_VLASNIKA", "0003"}, {"UKMLEKA", 65000}}})},
        {"bikovi", "BIKOVI",
         recordsOf("bikovi", {{{"HB", "B1"}, {"RASA", "HOLSTEIN"}}, {{"HB", "B2"}, {"RASA", "montafon"}},
                              {{"HB", "B3"}, {"RASA", "SIMENTALSKA"}}})},
        {"pisma", "PISMA", recordsOf("pisma", {{{"NAZIVPISMA", "UGOVOR"}}, {{"NAZIVPISMA", "OPOMENA"}}, {{"NAZIVPISMA", "POZIV"}}}),
         memo("Po\x9atovani {IME},\r\nu prilogu je ugovor.") + memo(QByteArray()) + memo(QByteArray(300, 'x'))},
    };
    const QRegularExpression named(QStringLiteral("^(\\d+\\. zapis: |\\s*\\S[^#]*#)"));
    fuzzing::Mutator random(90113);
    fuzzing::Watchdog watchdog(std::chrono::seconds(60));
    const int tries = fuzzing::rounds(40);
    qint64 written = 0;
    for (int i = 0; i < tries; ++i) {
        QDir(oldFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(oldFolder()));
        for (const File &f : files) {
            const krave::OldFileLayout &layout = *krave::oldFileLayout(QString::fromLatin1(f.name));
            QByteArray bytes = random.mutate(f.seed);
            // Most damage keeps whole records, as a file damaged in place would.
            if (random.chance(75))
                bytes = bytes.leftJustified(qMax<qsizetype>(1, bytes.size() / layout.recordSize) * layout.recordSize, '\0', true);
            QFile out(krave::FlatOldFileReader::filePath(oldFolder(), layout));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(bytes), bytes.size());
            if (!f.memoSeed.isEmpty()) {
                const QByteArray memos = random.chance(80) ? random.mutate(f.memoSeed) : f.memoSeed;
                QFile memoFile(krave::FlatOldFileReader::memoFilePath(oldFolder(), layout));
                ASSERT_TRUE(memoFile.open(QIODevice::WriteOnly));
                ASSERT_EQ(memoFile.write(memos), memos.size());
            }
        }
        krave::OldDataMigration migration(*session, krave::oldFileMigration());
        watchdog.arm("old folder " + std::to_string(i));
        const krave::MigrationResult r = migration.run(oldFolder());
        watchdog.disarm();
        ASSERT_TRUE(r.result) << "input " << i << ": " << r.result.text().toStdString();
        for (const File &f : files) {
            SCOPED_TRACE(std::string(f.name) + ", input " + std::to_string(i));
            const krave::MigrationFileSummary *summary = nullptr;
            for (const krave::MigrationFileSummary &s : r.files)
                if (s.file == QLatin1String(f.name))
                    summary = &s;
            ASSERT_NE(summary, nullptr);
            ASSERT_TRUE(summary->present);
            if (summary->read == 0 && !summary->errors.isEmpty()) {
                // A file that does not read as records: said why, nothing taken.
                EXPECT_EQ(summary->errors.size(), 1);
                EXPECT_EQ(count(f.table), 0);
                continue;
            }
            EXPECT_EQ(summary->read, summary->written + summary->refused + summary->skippedByRule);
            EXPECT_EQ(summary->errors.size(), qMin<qint64>(summary->refused, 20));
            for (const QString &e : summary->errors) {
                EXPECT_TRUE(named.match(e).hasMatch()) << "a refusal that names no record: " << e.toStdString();
                // The data layer's own refusals are told in Serbian.
                EXPECT_FALSE(e.contains(QStringLiteral("The value of")) || e.contains(QStringLiteral("holds the character")))
                    << e.toStdString();
            }
            for (const QString &m : summary->memosNotRead)
                EXPECT_FALSE(m.trimmed().isEmpty()) << "a record without its memos that is not named";
            EXPECT_EQ(count(f.table), summary->written);
            written += summary->written;
        }
        for (const File &f : files)
            exec(QStringLiteral("DELETE FROM {%1}").arg(QString::fromLatin1(f.table)));
    }
    // Most damage leaves some records whole: some rows are taken over.
    EXPECT_GT(written, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, OldFolderFuzz, ADMIN_ENGINES);
