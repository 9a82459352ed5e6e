// D-register files damaged at random, imported as the letters' window imports
// them: no file crashes or stalls the import, every line it refuses is told
// with its number and a reason, and what it writes is a number of the file,
// whole, into an animal that had none, as many as it says.
//
// HERDBOOK_FUZZ_ROUNDS sets how many files are tried (a longer run by hand).

#include "letterstest.h"

#include "krave/letters/dregister.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/core/codepage.h"
#include "platform/core/tests/fuzzing.h"
#include "platform/data/error.h"

#include <QtCore/QFile>

#include <string>

using namespace Qt::StringLiterals;

namespace {

class DRegisterFuzz : public letterstest::LettersTest
{
protected:
    void SetUp() override
    {
        LettersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.owner(u"0001"_s, u"Vlasnik"_s, {});
        for (const char *id : {"RS1234567890", "NL0000000001", "DE0000000002", "AT0000000003", "RS0000000009",
                               "HU9999999999"})
            herd.animal(QString::fromLatin1(id), u"0001"_s);
        herd.animal(u"RS0000000008"_s, u"0001"_s, [](krave::GRLA &g) { g.REGISTAR2 = u"STARI"_s; });
    }
};

} // namespace

TEST_P(DRegisterFuzz, EveryRefusedLineIsToldByNumberAndEveryWrittenNumberIsOneOfTheFile)
{
    const QList<QByteArray> seeds = {
        core::encodeText(u"BROJ;ID;NAPOMENA\r\nD-1;1234567890;šđčćž\r\nD-2;0000000001;\r\nD-3;DE0000000002;x;y\r\n"
                         "D-4;0000000003;\r\n12345678901234;rs0000000009;\r\nD-6;0000000008;\r\n"_s,
                         core::CodePage::Cp1250),
        "BROJ;ID\nD-7;HU9999999999;\nD-8;1234567890\rD-9;;\n;RS1234567890;\n",
        "H\r\nD-1;RS1234567890;" + QByteArray(300, 'x') + "\r\nD-2;NL0000000001;\r\n",
    };
    const QString path = folder.filePath(u"DREG.TXT"_s);
    fuzzing::Mutator random(6151);
    fuzzing::Watchdog watchdog(std::chrono::seconds(30));
    const int tries = fuzzing::rounds(120);
    int written = 0;
    for (int i = 0; i < tries; ++i) {
        exec(u"UPDATE {GRLA} SET REGISTAR2 = '' WHERE IDG <> 'RS0000000008'"_s);
        const QByteArray bytes = random.mutate(seeds[random.below(int(seeds.size()))], seeds);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        int lines = 0;
        krave::DRegisterImport::Outcome out;
        watchdog.arm("D-register file " + std::to_string(i));
        const data::Result r = krave::DRegisterImport::run(*session, path, &out,
                                                           [&](int, int dataLines, int) { lines = dataLines; });
        watchdog.disarm();
        ASSERT_TRUE(r) << "input " << i << ": " << r.text().toStdString();
        EXPECT_EQ(out.badLines, int(out.bad.size())) << "input " << i;
        EXPECT_LE(out.written + out.badLines, lines) << "input " << i;
        int previous = 1;
        for (const auto &bad : out.bad) {
            EXPECT_GT(bad.line, previous) << "input " << i << ": a line told twice or out of order";
            EXPECT_LE(bad.line, lines + 1) << "input " << i;
            EXPECT_FALSE(bad.reason.trimmed().isEmpty()) << "input " << i << ", line " << bad.line;
            previous = bad.line;
        }
        // Only what the file holds, whole, and only as many as told.
        const QString text = core::decodeText(bytes, core::CodePage::Cp1250);
        const QStringList numbered = rows(u"SELECT IDG, REGISTAR2 FROM {GRLA} WHERE REGISTAR2 <> '' AND IDG <> 'RS0000000008'"_s);
        EXPECT_EQ(int(numbered.size()), out.written) << "input " << i;
        for (const QString &row : numbered) {
            const QString number = row.section(u'|', 1).trimmed();
            EXPECT_LE(number.size(), 14) << "input " << i;
            EXPECT_TRUE(text.contains(number)) << "input " << i << ": " << row.toStdString() << " is not in the file";
        }
        EXPECT_EQ(rows(u"SELECT REGISTAR2 FROM {GRLA} WHERE IDG = 'RS0000000008'"_s), QStringList{u"STARI"_s})
            << "input " << i;
        written += out.written;
    }
    // Most damage leaves some lines whole: some numbers are written.
    EXPECT_GT(written, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, DRegisterFuzz, LETTERS_ENGINES);
