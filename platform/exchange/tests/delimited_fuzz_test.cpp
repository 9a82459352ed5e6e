// Delimited files mutated at random, read in every format: no input crashes
// or stalls the reader, and every line is accepted, refused with a reason,
// or empty.
#include "platform/exchange/delimitedreader.h"
#include "platform/core/tests/fuzzing.h"

#include <QtCore/QBuffer>
#include <QtCore/QSet>

#include <gtest/gtest.h>

using namespace exchange;

// Each round mutates one seed, reads it in one of the settings and compares the reader's line
// numbers with a count taken from the raw bytes. A number may turn up in neither list, as an empty
// line's does.
TEST(DelimitedReaderFuzz, EveryLineIsAcceptedOrRefusedWithAReason)
{
    // The seeds hold what the reader treats specially: short rows, an undefined byte, a byte-order
    // mark, quoted commas, and line ends of both kinds.
    const QList<QByteArray> seeds = {
        "BARCODE;IDG;MLEKO\r\n100;RS1;12.5\r\n101;RS2\r\n102;RS\x81;3\r\n\r\n104;\xc8" "a\xe8" "ak;7\n106;RS7;8",
        "ID\tIME\r\n1\t\xc5\xbdivko\r\n2\t\xd0\x82\xd1\x83\r\n3\tok\r\n",
        "\xef\xbb\xbfID;IME\r\n1;\xc5\xbdivko\r\n",
        "\"Petrovi\xe6, Novi Sad\tx\"\r\n\"say \"\"a\"\"\ty\"\r\nplain\tz\r\n",
        "\xc0\xc1\xc2;\x80\x8a\x8c;\xe0\xe1\r\n\x1a",
        "1234567890123;RS12345;;3.41;x;4.02;y\r\n",
    };
    struct Setting { DelimitedFormat format; int fields; };
    auto with = [](DelimitedFormat f, bool header, bool trailing, bool quoting, int longest) {
        f.headerLine = header;
        f.separatorAfterLastField = trailing;
        f.commaDriverQuoting = quoting;
        f.maxLineLength = longest;
        return f;
    };
    // The limits of 40, 30 and 5 are short enough for mutated lines to pass them. A field count of
    // 0 turns off the field check further down.
    const QList<Setting> settings = {
        {with(DelimitedFormat::semicolonSeparated(), true, false, false, 0), 3},
        {with(DelimitedFormat::tabSeparated(core::CodePage::Utf8), true, false, false, 40), 2},
        {with(DelimitedFormat::semicolonSeparated(core::CodePage::Cp1251), false, true, false, 0), 0},
        {with(DelimitedFormat::rawLines(), false, false, true, 30), 1},
        {with(DelimitedFormat::rawLines(core::CodePage::Utf8), false, false, false, 5), 0},
    };

    fuzzing::Mutator random(1217);
    fuzzing::Watchdog watchdog(std::chrono::seconds(5));
    for (int i = 0; i < 4000; ++i) {
        const QByteArray bytes = random.mutate(seeds[random.below(int(seeds.size()))], seeds);
        const Setting &setting = settings[random.below(int(settings.size()))];
        // Percent encoding keeps binary input printable in the label.
        watchdog.arm("delimited input " + std::to_string(i) + ": " + bytes.toPercentEncoding().toStdString());
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        DelimitedReader reader(setting.format);
        reader.setExpectedFieldCount(setting.fields);
        reader.setDevice(&in);
        const QList<DelimitedLine> lines = reader.readAll();
        watchdog.disarm();

        // CR LF, LF and CR alone each end a line.
        QByteArray ends = bytes;
        // CR LF is folded first; the other way round, each pair would count as two line ends.
        ends.replace("\r\n", "\n").replace('\r', '\n');
        // A last line without an end adds one: "a\r\nb" gives 1 + 1 = 2, "a\r\n" gives 1, and
        // empty input gives 0.
        const int physical = int(ends.count('\n') + (ends.isEmpty() || ends.endsWith('\n') ? 0 : 1));
        ASSERT_EQ(reader.linesRead(), physical) << "input " << i;
        QSet<int> seen;
        for (const DelimitedLine &line : lines) {
            ASSERT_TRUE(line.lineNumber >= 1 && line.lineNumber <= physical) << "input " << i;
            ASSERT_FALSE(seen.contains(line.lineNumber)) << "input " << i;
            seen.insert(line.lineNumber);
            // With no limit set, the bound is 1 << 20, or 1048576 characters.
            ASSERT_LE(line.text.size(), setting.format.maxLineLength > 0 ? setting.format.maxLineLength : 1 << 20);
            // Tab is the one control character let through; the rest below 0x20 and the range 0x7f
            // to 0x9f must have been refused.
            for (const QChar c : line.text)
                ASSERT_TRUE(c == u'\t' || (c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f)))
                    << "input " << i << " line " << line.lineNumber << " holds 0x" << std::hex << int(c.unicode());
            if (setting.fields > 0) {
                ASSERT_EQ(line.fields.size(), setting.fields) << "input " << i;
            }
        }
        for (const RefusedLine &refused : reader.refusedLines()) {
            ASSERT_TRUE(refused.lineNumber >= 1 && refused.lineNumber <= physical) << "input " << i;
            // The set holds the accepted numbers, so this fails for a line that was both accepted
            // and refused.
            ASSERT_FALSE(seen.contains(refused.lineNumber)) << "input " << i;
            ASSERT_FALSE(refused.reason.isEmpty()) << "input " << i;
            ASSERT_LE(refused.bytes.size(), bytes.size());
        }
    }
}
