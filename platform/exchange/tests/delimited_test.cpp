/*
 * Checks DelimitedReader and DelimitedWriter against each other and against bytes spelled out by
 * hand. A test picks a DelimitedFormat, gives the reader or writer a file, a memory buffer or a
 * special device, and compares the accepted lines, the refused ones and the line counters with
 * what went in. The round trip runs once for each RoundTripCase; later tests use generated input
 * to bound memory and a failing device for read errors. Refusals and counters are looked at only
 * after reading, since the reader fills them as it goes.
 */
#include "platform/exchange/delimitedreader.h"
#include "platform/exchange/delimitedwriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include "failingdevice.h"
#include "generateddevice.h"
#include "platform/core/tests/qtprint.h"

using namespace exchange;

namespace {

// Single spaces part the letters, and the test splits on them. Dž, Lj and Nj are two characters
// each but stay together as one word, which makes 60 words here and 60 in the Cyrillic list.
const QString latinLetters = QString::fromUtf8(
    "A B C Č Ć D Dž Đ E F G H I J K L Lj M N Nj O P R S Š T U V Z Ž "
    "a b c č ć d dž đ e f g h i j k l lj m n nj o p r s š t u v z ž");
const QString cyrillicLetters = QString::fromUtf8(
    "А Б В Г Д Ђ Е Ж З И Ј К Л Љ М Н Њ О П Р С Т Ћ У Ф Х Ц Ч Џ Ш "
    "а б в г д ђ е ж з и ј к л љ м н њ о п р с т ћ у ф х ц ч џ ш");

// EXPECT is used because ASSERT works only in functions returning void. If the file can't be
// opened the result is empty, and the checks on its content fail as well.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct RoundTripCase
{
    // Also becomes the last part of the test's name, so it has to be unique among the cases and
    // made of letters and digits only.
    const char *name;
    DelimitedFormat format;
    QString letters;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTripCase. Without it a failing case would be printed as a dump of the object's bytes.
void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

class DelimitedRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{};

// Writes a header and rows holding every Serbian letter, checks the line ends
// and the bytes of the code page, and reads the same rows back.
TEST_P(DelimitedRoundTrip, EveryLetterComesBack)
{
    const RoundTripCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));

    const QStringList header{QStringLiteral("IME"), QStringLiteral("MESTO"), QStringLiteral("BROJ")};
    QList<QStringList> rows;
    const QStringList words = c.letters.split(u' ');
    // Three words make a row, so 60 words give 20 rows. value() returns an empty string past the
    // end, so a list whose length is not a multiple of three would end in empty fields instead of
    // failing.
    for (qsizetype i = 0; i < words.size(); i += 3)
        rows.append({words.value(i), words.value(i + 1), words.value(i + 2)});

    DelimitedWriter writer(c.format);
    ASSERT_TRUE(writer.open(path)) << writer.errorString().toStdString();
    if (c.format.headerLine) {
        ASSERT_TRUE(writer.writeHeader(header));
    }
    for (const QStringList &row : rows)
        ASSERT_TRUE(writer.writeFields(row));
    // The file is read back only once close() has reported success.
    ASSERT_TRUE(writer.close());
    EXPECT_TRUE(writer.unmappableLines().isEmpty());

    const QByteArray bytes = readBytes(path);
    const int lineCount = int(rows.size()) + (c.format.headerLine ? 1 : 0);
    // The two counts together show that no LF stands without its CR. With a header, 20 rows give
    // 21 of each.
    EXPECT_EQ(bytes.count("\r\n"), lineCount);
    EXPECT_EQ(bytes.count('\n'), lineCount);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // The expected bytes, made independently of the writer's converter.
    if (c.format.codePage == core::CodePage::Cp1250) {
        // A wrong mapping shared by writer and reader would cancel out in the round trip, so the
        // bytes are also looked for directly.
        for (const char *letter : {"\xe8", "\xe6", "\x9e", "\x9a", "\xf0", "\xc8", "\xc6", "\x8e", "\x8a", "\xd0"})
            EXPECT_TRUE(bytes.contains(letter)) << "missing byte " << QByteArray(letter).toHex().constData();
    } else if (c.format.codePage == core::CodePage::Cp1251) {
        for (const char *letter : {"\xc0", "\x80", "\xa3", "\x8a", "\x8c", "\x8e", "\x8f", "\xe0", "\x90", "\xbc", "\x9f"})
            EXPECT_TRUE(bytes.contains(letter)) << "missing byte " << QByteArray(letter).toHex().constData();
    } else {
        EXPECT_TRUE(bytes.contains(c.letters.split(u' ').constLast().toUtf8()));
    }

    DelimitedReader reader(c.format);
    // A null separator means raw lines: the reader then returns the whole line as its only field.
    reader.setExpectedFieldCount(c.format.separator.isNull() ? 1 : 3);
    if (c.format.headerLine)
        reader.setExpectedHeader(header);
    ASSERT_TRUE(reader.open(path));
    const QList<DelimitedLine> lines = reader.readAll();
    EXPECT_TRUE(reader.refusedLines().isEmpty())
        << reader.refusedLines().value(0).reason.toStdString();
    // Stops here on a mismatch, because the loop indexes lines by the row number.
    ASSERT_EQ(lines.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Without a separator the writer puts the fields next to each other, so the row A, B, C
        // comes back as the single field "ABC".
        const QStringList expected = c.format.separator.isNull()
                                         ? QStringList{rows.at(i).join(QString())}
                                         : rows.at(i);
        EXPECT_EQ(lines.at(i).fields, expected) << "line " << lines.at(i).lineNumber;
        EXPECT_EQ(lines.at(i).lineNumber, int(i) + 1 + (c.format.headerLine ? 1 : 0));
    }
    if (c.format.headerLine) {
        EXPECT_EQ(reader.header(), header);
    }
}

DelimitedFormat withHeader(DelimitedFormat f)
{
    f.headerLine = true;
    return f;
}

// The round trip still expects three fields for this format, so the separator at the end of
// "A;B;C;" must not open a fourth, empty one.
DelimitedFormat withTrailingSeparator(DelimitedFormat f)
{
    f.headerLine = true;
    f.separatorAfterLastField = true;
    return f;
}

// The case with both alphabets has to be UTF-8, since windows-1250 has no Cyrillic and
// windows-1251 lacks letters such as č.
INSTANTIATE_TEST_SUITE_P(
    Formats, DelimitedRoundTrip,
    ::testing::Values(
        RoundTripCase{"Tab1250Header", withHeader(DelimitedFormat::tabSeparated()), latinLetters},
        RoundTripCase{"Semicolon1250TrailingSeparator",
                      withTrailingSeparator(DelimitedFormat::semicolonSeparated()), latinLetters},
        RoundTripCase{"RawLines1250", DelimitedFormat::rawLines(), latinLetters},
        RoundTripCase{"Tab1251Cyrillic", DelimitedFormat::tabSeparated(core::CodePage::Cp1251),
                      cyrillicLetters},
        RoundTripCase{"SemicolonUtf8Both",
                      withHeader(DelimitedFormat::semicolonSeparated(core::CodePage::Utf8)),
                      latinLetters + u' ' + cyrillicLetters}),
    [](const ::testing::TestParamInfo<RoundTripCase> &info) { return std::string(info.param.name); });

TEST(DelimitedWriter, WritesExactBytes)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DelimitedFormat format = DelimitedFormat::semicolonSeparated();
    format.separatorAfterLastField = true;
    DelimitedWriter writer(format);
    writer.setDevice(&buffer);
    writer.writeHeader({QStringLiteral("BARCODE"), QStringLiteral("IDG")});
    writer.writeFields({QString::fromUtf8("Đorđe"), QStringLiteral(" 18.50")});
    // The literal is split before "e" because e is a hex digit and would be taken into the \xf0
    // escape. The data is compared without closing the writer, so both lines must have reached the
    // buffer by now. The space before 18.50 is kept.
    EXPECT_EQ(buffer.data(), QByteArray("BARCODE;IDG;\r\n\xd0or\xf0" "e; 18.50;\r\n"));
}

TEST(DelimitedWriter, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DelimitedWriter writer(DelimitedFormat::tabSeparated());
    writer.setDevice(&buffer);
    writer.writeFields({QStringLiteral("ok")});
    writer.writeFields({QString::fromUtf8("Жив"), QStringLiteral("x")});
    // Each character that can't be mapped gives one question mark, so three letters give three and
    // the rest of the line is written as usual.
    EXPECT_EQ(buffer.data(), QByteArray("ok\r\n???\tx\r\n"));
    // Lines are numbered from 1, and each is listed by number, not by how many characters were
    // lost.
    EXPECT_EQ(writer.unmappableLines(), QList<int>{2});
}

// A line holding a comma or a double quote is enclosed in quotes, the way the
// comma-separated driver writes a one-column record; reading takes a record up
// to its first comma outside quotes.
TEST(DelimitedWriter, CommaDriverQuotesWholeLines)
{
    DelimitedFormat format = DelimitedFormat::tabSeparated();
    format.commaDriverQuoting = true;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DelimitedWriter writer(format);
    writer.setDevice(&buffer);
    writer.writeFields({QStringLiteral("Petrović, Novi Sad"), QStringLiteral("x")});
    writer.writeFields({QStringLiteral("say \"a\""), QStringLiteral("y")});
    writer.writeFields({QStringLiteral("plain"), QStringLiteral("z")});
    // The quotes enclose the whole line with its tab, not single fields, and a quote inside is
    // doubled. The third line holds neither a comma nor a quote and stays bare.
    EXPECT_EQ(buffer.data(), QByteArray("\"Petrovi\xe6, Novi Sad\tx\"\r\n"
                                        "\"say \"\"a\"\"\ty\"\r\n"
                                        "plain\tz\r\n"));

    DelimitedFormat rawDriver = DelimitedFormat::rawLines();
    rawDriver.commaDriverQuoting = true;
    QBuffer in;
    // The first record keeps its comma because it stands inside quotes; the second has none, so
    // everything from its comma on is dropped.
    in.setData("\"Petrovi\xe6, Novi Sad\tx\"\r\nRS123;first,second\r\n");
    in.open(QIODevice::ReadOnly);
    DelimitedReader reader(rawDriver);
    reader.setDevice(&in);
    const QList<DelimitedLine> lines = reader.readAll();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).text, QString::fromUtf8("Petrović, Novi Sad\tx"));
    EXPECT_EQ(lines.at(1).text, QStringLiteral("RS123;first"));
}

// Every refused line is reported with its number and reason; the good ones
// (LF-only line ends included) are read, empty lines are passed over.
TEST(DelimitedReader, ReportsEveryRefusedLine)
{
    QBuffer in;
    in.setData("BARCODE;IDG;MLEKO\r\n"          // 1 header
               "100;RS1;12.5\r\n"               // 2 good
               "101;RS2\r\n"                    // 3 too few fields
               "102;RS\x81;3\r\n"               // 4 undefined byte in 1250
               "\r\n"                           // 5 empty: skipped
               "103;RS4;abc\r\n"                // 6 refused by the validator
               "104;\xc8" "a\xe8" "ak;7\n"      // 7 good, LF only
               "105;RS6;1;2\r\n"                // 8 too many fields
               "106;RS7;8");                    // 9 good, no line end
    in.open(QIODevice::ReadOnly);
    DelimitedFormat format = DelimitedFormat::semicolonSeparated();
    format.headerLine = true;
    DelimitedReader reader(format);
    reader.setDevice(&in);
    reader.setExpectedFieldCount(3);
    // "barcode" is given in lower case on purpose: it must match the file's BARCODE, so the header
    // comparison ignores letter case.
    reader.setExpectedHeader({QStringLiteral("barcode"), QStringLiteral("IDG"), QStringLiteral("MLEKO")});
    reader.setValidator([](const DelimitedLine &line) {
        bool ok = false;
        line.fields.at(2).toDouble(&ok);
        return ok ? QString() : QStringLiteral("MLEKO is not a number.");
    });

    const QList<DelimitedLine> lines = reader.readAll();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).lineNumber, 2);
    EXPECT_EQ(lines.at(1).lineNumber, 7);
    EXPECT_EQ(lines.at(1).fields.at(1), QString::fromUtf8("Čačak"));
    EXPECT_EQ(lines.at(2).lineNumber, 9);
    EXPECT_EQ(lines.at(2).fields.at(2), QStringLiteral("8"));
    // Every physical line counts: 3 accepted, 4 refused, the header and the empty one make 9.
    EXPECT_EQ(reader.linesRead(), 9);

    const QList<RefusedLine> refused = reader.refusedLines();
    ASSERT_EQ(refused.size(), 4);
    EXPECT_EQ(refused.at(0).lineNumber, 3);
    EXPECT_EQ(refused.at(0).reason, QStringLiteral("The line has 2 fields instead of 3."));
    EXPECT_EQ(refused.at(1).lineNumber, 4);
    EXPECT_EQ(refused.at(1).reason, QStringLiteral("The line holds bytes that are not text in windows-1250."));
    EXPECT_EQ(refused.at(1).bytes, QByteArray("102;RS\x81;3"));
    EXPECT_EQ(refused.at(2).lineNumber, 6);
    EXPECT_EQ(refused.at(2).reason, QStringLiteral("MLEKO is not a number."));
    EXPECT_EQ(refused.at(3).lineNumber, 8);
    EXPECT_EQ(refused.at(3).reason, QStringLiteral("The line has 4 fields instead of 3."));
}

TEST(DelimitedReader, RefusesWrongHeaderLongLinesAndBrokenUtf8)
{
    QBuffer in;
    // 0xc3 starts a two-byte UTF-8 sequence, but 0x28 can't continue one. The next line has 12
    // characters against the limit of 8, and the last has 4.
    in.setData("ID\tNAME\r\n1\t\xc3\x28\r\n2\t0123456789\r\n3\tok\r\n");
    in.open(QIODevice::ReadOnly);
    DelimitedFormat format = DelimitedFormat::tabSeparated(core::CodePage::Utf8);
    format.headerLine = true;
    format.maxLineLength = 8;
    DelimitedReader reader(format);
    reader.setDevice(&in);
    reader.setExpectedHeader({QStringLiteral("ID"), QStringLiteral("IME")});
    const QList<DelimitedLine> lines = reader.readAll();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0).fields, (QStringList{QStringLiteral("3"), QStringLiteral("ok")}));
    const QList<RefusedLine> refused = reader.refusedLines();
    ASSERT_EQ(refused.size(), 3);
    // A header that doesn't match is refused like any other line, and reading goes on, so the rows
    // after it are still judged one by one.
    EXPECT_EQ(refused.at(0).lineNumber, 1);
    EXPECT_EQ(refused.at(0).reason, QStringLiteral("The header line is not \"ID\tIME\"."));
    EXPECT_EQ(refused.at(1).lineNumber, 2);
    EXPECT_EQ(refused.at(1).reason, QStringLiteral("The line holds bytes that are not text in UTF-8."));
    EXPECT_EQ(refused.at(2).lineNumber, 3);
    EXPECT_EQ(refused.at(2).reason, QStringLiteral("The line is longer than 8 characters."));
}

// Columns between semicolons sought among the first 255 characters; a
// column whose separators are missing is empty.
TEST(DelimitedReader, ColumnsBetweenSeparators)
{
    // Columns are counted from 1, so column 0 is empty. The text after the last separator is not a
    // column either, as a column needs a separator to close it.
    const QString line = QStringLiteral("1234567890123;RS12345;;3.41;x;4.02;y");
    const QChar semicolon = u';';
    EXPECT_EQ(DelimitedReader::column(line, 1, semicolon), QStringLiteral("1234567890123"));
    EXPECT_EQ(DelimitedReader::column(line, 2, semicolon), QStringLiteral("RS12345"));
    EXPECT_EQ(DelimitedReader::column(line, 3, semicolon), QString());
    EXPECT_EQ(DelimitedReader::column(line, 6, semicolon), QStringLiteral("4.02"));
    EXPECT_EQ(DelimitedReader::column(line, 7, semicolon), QString()); // no closing separator
    EXPECT_EQ(DelimitedReader::column(line, 0, semicolon), QString());
    // The first semicolon is character 255, just inside the default range, and closes column 1.
    // The second is character 257, so column 2 is found only when the range is widened to 300.
    const QString longLine = QString(254, u'a') + QStringLiteral(";b;c;");
    EXPECT_EQ(DelimitedReader::column(longLine, 1, semicolon).size(), 254);
    EXPECT_EQ(DelimitedReader::column(longLine, 2, semicolon), QString()); // second ';' beyond 255
    EXPECT_EQ(DelimitedReader::column(longLine, 2, semicolon, 300), QStringLiteral("b"));
}

// If the mark stayed in the text, the first header field would be U+FEFF followed by ID, and the
// header would be refused.
TEST(DelimitedReader, Utf8ByteOrderMarkIsNotText)
{
    QBuffer in;
    in.setData("\xef\xbb\xbfID;IME\r\n1;\xc5\xbdivko\r\n");
    in.open(QIODevice::ReadOnly);
    DelimitedFormat format = DelimitedFormat::semicolonSeparated(core::CodePage::Utf8);
    format.headerLine = true;
    DelimitedReader reader(format);
    reader.setDevice(&in);
    reader.setExpectedHeader({QStringLiteral("ID"), QStringLiteral("IME")});
    const QList<DelimitedLine> lines = reader.readAll();
    EXPECT_TRUE(reader.refusedLines().isEmpty());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0).fields.at(1), QString::fromUtf8("Živko"));
}

TEST(DelimitedReader, MissingFileIsAnError)
{
    DelimitedReader reader(DelimitedFormat::rawLines());
    // A failed open() is reported by its return value, with the cause left in errorString().
    EXPECT_FALSE(reader.open(QStringLiteral("/nonexistent/folder/DREG.TXT")));
    EXPECT_FALSE(reader.errorString().isEmpty());
}

// A line past the limit is refused while it is read: a 300 MB line costs
// not the memory of holding it, and the lines after it are read on. (The
// peak memory tells what was held; a bound on the time would only tell how
// busy the machine was.)
TEST(DelimitedReader, RefusesAHugeLineWithoutHoldingIt)
{
    const qint64 before = peakMemoryKb();
    GeneratedDevice in("1;ok\r\n", QByteArray(64 * 1024, 'x'), 300 * 16, "\r\n2;fine\r\n");   // 300 MB
    DelimitedReader reader(DelimitedFormat::semicolonSeparated());
    reader.setDevice(&in);
    const QList<DelimitedLine> lines = reader.readAll();
    // Both sides are in kB, so this allows 64 MB of growth, about a fifth of the long line.
    EXPECT_LT(peakMemoryKb() - before, 64 * 1024) << "kB more at the peak";
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1).lineNumber, 3);
    EXPECT_EQ(lines.at(1).fields, (QStringList{"2", "fine"}));
    const QList<RefusedLine> refused = reader.refusedLines();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.at(0).lineNumber, 2);
    // The format sets no limit, so this number is the reader's own default.
    EXPECT_EQ(refused.at(0).reason, QStringLiteral("The line is longer than 1048576 characters."));
    // Only the first 1024 bytes of an overlong line are kept for the report.
    EXPECT_EQ(refused.at(0).bytes, QByteArray(1024, 'x'));   // its beginning only
}

// Two million lines, half of them refused, read one at a time: the reader
// holds neither the lines nor more than the first 10,000 refused ones.
TEST(DelimitedReader, MillionsOfLinesInBoundedMemory)
{
    const qint64 before = peakMemoryKb();
    // The two-line block repeats a million times. Its second line holds 0x81, which is undefined
    // in windows-1250, so the even line numbers are refused.
    GeneratedDevice in({}, "1;ok\r\n2;\x81\r\n", 1'000'000);
    DelimitedReader reader(DelimitedFormat::semicolonSeparated());
    reader.setDevice(&in);
    qint64 accepted = 0;
    DelimitedLine line;
    // readLine() passes over refused lines and returns the next accepted one, so the loop runs
    // once per good line.
    while (reader.readLine(&line))
        ++accepted;
    EXPECT_LT(peakMemoryKb() - before, 64 * 1024) << "kB more at the peak";
    EXPECT_EQ(accepted, 1'000'000);
    EXPECT_EQ(reader.linesRead(), 2'000'000);
    EXPECT_EQ(reader.refusedCount(), 1'000'000);
    // refusedCount() goes on counting after the list is full, so the list's size must not be taken
    // for the number of refusals.
    ASSERT_EQ(reader.refusedLines().size(), 10'000);
    EXPECT_EQ(reader.refusedLines().constLast().lineNumber, 20'000);
}

// The limit counts characters, whatever bytes they take, and holds at the
// block boundaries where the reader takes a long line apart.
TEST(DelimitedReader, LineLimitCountsCharacters)
{
    struct Case { const char *what; core::CodePage codePage; int limit; QString line; bool accepted; };
    const QString cyrillic = QString::fromUtf8("Ђурђевић");
    // The Cyrillic name has 8 characters in 16 bytes, so passing at a limit of 8 shows that bytes
    // are not counted. A limit of 0 means the default of 1048576, which 300,000 characters stay
    // under.
    const QList<Case> cases = {
        {"at the limit", core::CodePage::Cp1250, 8, "12345678", true},
        {"one past", core::CodePage::Cp1250, 8, "123456789", false},
        {"UTF-8 at the limit", core::CodePage::Utf8, 8, cyrillic, true},
        {"UTF-8 one past", core::CodePage::Utf8, 7, cyrillic, false},
        {"block sized", core::CodePage::Cp1250, 65536, QString(65536, u'a'), true},
        {"block sized, one past", core::CodePage::Cp1250, 65535, QString(65536, u'a'), false},
        {"long line, no limit set", core::CodePage::Cp1250, 0, QString(300000, u'a'), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DelimitedFormat format = DelimitedFormat::rawLines(c.codePage);
        format.maxLineLength = c.limit;
        QBuffer in;
        // The short second line shows that after a refusal the reader finds the next line start
        // and keeps its numbering.
        in.setData(core::encodeText(c.line, c.codePage) + "\r\nnext\r\n");
        in.open(QIODevice::ReadOnly);
        DelimitedReader reader(format);
        reader.setDevice(&in);
        const QList<DelimitedLine> lines = reader.readAll();
        ASSERT_EQ(lines.size(), c.accepted ? 2 : 1);
        EXPECT_EQ(lines.constLast().text, QStringLiteral("next"));
        EXPECT_EQ(lines.constLast().lineNumber, 2);
        if (c.accepted) {
            EXPECT_EQ(lines.at(0).text, c.line);
        } else {
            EXPECT_EQ(reader.refusedLines().value(0).lineNumber, 1);
        }
    }
}

// CR LF, LF and CR alone each end a line, also where a block of the reader
// ends between the CR and its LF; refused lines come in their place among
// the others through readNextLine(), which keeps none of them.
TEST(DelimitedReader, EveryLineEndAndRefusedLinesInTheirPlace)
{
    struct Case { const char *what; QByteArray bytes; QStringList lines; int count; };
    const QByteArray pad(65535 - 4, 'p');   // "1;a" + pad + CR end the first block
    // Empty lines count but are not returned. "1;a\r\r\n2;b\n\r3;c" splits into 1;a, an empty line
    // ended by CR LF, 2;b, an empty line ended by CR, and 3;c: five lines, three of them with
    // text.
    const QList<Case> cases = {
        {"CR LF", "1;a\r\n2;b\r\n", {"1;a", "2;b"}, 2},
        {"LF", "1;a\n2;b", {"1;a", "2;b"}, 2},
        {"CR alone", "1;a\r2;b\r3;c\r", {"1;a", "2;b", "3;c"}, 3},
        {"mixed, empty lines counted", "1;a\r\r\n2;b\n\r3;c", {"1;a", "2;b", "3;c"}, 5},
        {"CR LF across blocks", "1;a" + pad + "\r\n2;b\r\n", {"1;a" + QString::fromLatin1(pad), "2;b"}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer in;
        in.setData(c.bytes);
        in.open(QIODevice::ReadOnly);
        DelimitedReader reader(DelimitedFormat::rawLines());
        reader.setDevice(&in);
        QStringList texts;
        for (const DelimitedLine &line : reader.readAll())
            texts << line.text;
        EXPECT_EQ(texts, c.lines);
        EXPECT_EQ(reader.linesRead(), c.count);
        EXPECT_TRUE(reader.refusedLines().isEmpty());
    }

    QBuffer in;
    static const char bytes[] = "1;a\r\n" "2;\0b\r\n" "\r\n" "4;d\r" "\xff\xfe" "5\0;\0\r\n" "6;f";
    in.setData(QByteArray(bytes, sizeof bytes - 1));
    in.open(QIODevice::ReadOnly);
    DelimitedReader reader(DelimitedFormat::semicolonSeparated());
    reader.setDevice(&in);
    QStringList seen;
    DelimitedLine line;
    RefusedLine refused;
    while (reader.readNextLine(&line, &refused))
        seen << QStringLiteral("%1 %2").arg(line.lineNumber).arg(refused.reason.isEmpty() ? line.text : QStringLiteral("refused"));
    EXPECT_EQ(seen, (QStringList{"1 1;a", "2 refused", "4 4;d", "5 refused", "6 6;f"}));
    EXPECT_TRUE(reader.refusedLines().isEmpty());
    // Refusals handed out by readNextLine() are still counted, though the list stays empty.
    EXPECT_EQ(reader.refusedCount(), 2);
}

// Control characters and text in another encoding than the file's are
// refused with the line's number and the reason; text really written in the
// code pages reads as before, upper-case words that start like UTF-8 included.
TEST(DelimitedReader, RefusesControlCharactersAndTextOfAnotherEncoding)
{
    struct Case { const char *what; core::CodePage codePage; QByteArray bytes; QString reason; };
    // Positions count decoded characters from 1: in "1;a" followed by NUL the position is 4. The
    // two bytes 0xc2 0x85 are one character, reported as 0x85.
    const QString control = QStringLiteral("The line holds the control character 0x%1 at position %2.");
    // In the last three cases each byte is also a defined character of the single-byte page, so a
    // check for undefined bytes would let them pass; only the UTF-8 pattern gives them away. Byte
    // arrays holding a NUL are built with their length.
    const QList<Case> cases = {
        {"NUL", core::CodePage::Cp1250, QByteArray("1;a\0b;3", 7), control.arg("00").arg(4)},
        {"SOH", core::CodePage::Cp1250, "1;\x01;3", control.arg("01").arg(3)},
        {"escape", core::CodePage::Cp1250, "1;\x1b[2J;3", control.arg("1b").arg(3)},
        {"form feed", core::CodePage::Cp1251, "\x0c" "1;a;3", control.arg("0c").arg(1)},
        {"DEL", core::CodePage::Cp1250, "1;a\x7f;3", control.arg("7f").arg(4)},
        {"NUL in UTF-8", core::CodePage::Utf8, QByteArray("1;\0;3", 5), control.arg("00").arg(3)},
        {"C1 control in UTF-8", core::CodePage::Utf8, "1;a\xc2\x85;3", control.arg("85").arg(4)},
        {"UTF-8 read as 1250", core::CodePage::Cp1250, "1;\xc4\x8c" "a\xc4\x8d" "ak;3",
         QStringLiteral("The line is UTF-8 text, not windows-1250.")},
        {"UTF-8 Cyrillic read as 1251", core::CodePage::Cp1251, "1;\xd0\x82\xd1\x83\xd1\x80;3",
         QStringLiteral("The line is UTF-8 text, not windows-1251.")},
        {"UTF-8 byte-order mark read as 1250", core::CodePage::Cp1250, "\xef\xbb\xbf" "1;a;3",
         QStringLiteral("The line is UTF-8 text, not windows-1250.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer in;
        // The bad line stands between two good ones, so each case also shows that one refusal
        // doesn't disturb the lines around it.
        in.setData("0;ok;0\r\n" + c.bytes + "\r\n9;ok;9\r\n");
        in.open(QIODevice::ReadOnly);
        DelimitedReader reader(DelimitedFormat::semicolonSeparated(c.codePage));
        reader.setDevice(&in);
        const QList<DelimitedLine> lines = reader.readAll();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.at(1).lineNumber, 3);
        ASSERT_EQ(reader.refusedLines().size(), 1);
        EXPECT_EQ(reader.refusedLines().at(0).lineNumber, 2);
        EXPECT_EQ(reader.refusedLines().at(0).reason, c.reason);
        EXPECT_EQ(reader.refusedLines().at(0).bytes, c.bytes);
    }

    // Words of the code pages, in upper case and with the letters that are
    // UTF-8 lead bytes there, read byte for byte as before; a tab inside a
    // field and a DOS end-of-file mark are no reasons.
    const QList<std::pair<core::CodePage, QString>> good = {
        {core::CodePage::Cp1250, QString::fromUtf8("ĐURĐEVIĆ;ČAČAK;ŠARENA ŽUTA")},
        {core::CodePage::Cp1250, QString::fromUtf8("Đorđe;Ćuprija;Čačak;šljiva;žuta;Ž;Š;Č;Ć;Đ")},
        {core::CodePage::Cp1250, QString::fromUtf8("Ć\"Ž°«»–“”„ §©")},
        {core::CodePage::Cp1250, QStringLiteral("a\tb;c")},
        {core::CodePage::Cp1251, QString::fromUtf8("ЂУРЂЕВИЋ;ЉУБИЦА;ЊЕГОШ;ЋУПРИЈА;ЏЕЛАТ;ШАРЕНА;ЧАЧАК")},
        {core::CodePage::Cp1251, QString::fromUtf8("ђурђевић;љубица;његош;ћуприја;џелат")},
    };
    for (const auto &[codePage, text] : good) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray bytes = core::encodeText(text, codePage);
        QBuffer in;
        // The 0x1a after the last line end must give neither a line nor a refusal.
        in.setData(bytes + "\r\n\x1a");
        in.open(QIODevice::ReadOnly);
        DelimitedReader reader(DelimitedFormat::semicolonSeparated(codePage));
        reader.setDevice(&in);
        const QList<DelimitedLine> lines = reader.readAll();
        EXPECT_TRUE(reader.refusedLines().isEmpty()) << reader.refusedLines().value(0).reason.toStdString();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines.at(0).text, text);
        // Encoding the text again must give the bytes of the input, which rules out a character
        // silently replaced while reading.
        EXPECT_EQ(core::encodeText(lines.at(0).text, codePage), bytes);
    }
}

// A file that fails part-way (an I/O error, a device gone) is not a short
// file: the reader stops, tells it, and gives no line the error cut short,
// for an import would otherwise book the first half as the whole.
TEST(DelimitedReader, ReadErrorPartWayIsNoEndOfFile)
{
    QByteArray many;
    for (int i = 1; i <= 30'000; ++i)
        many += QByteArray::number(i) + ";ab\r\n";   // past several of the reader's blocks
    struct Case { const char *what; QByteArray bytes; bool header; int accepted; int linesRead; };
    // Only lines whose end was read count. A CR is an end by itself, so "2;b\r" is complete even
    // if its LF never arrives, while "3;c" is dropped. The header adds to linesRead but not to the
    // accepted lines, hence 1 and 2 in the case after the header.
    const Case cases[] = {
        {"in the middle of a line", "1;a\r\n2;b\r\n3;c", false, 2, 2},
        {"right after a line end", "1;a\r\n2;b\r\n", false, 2, 2},
        {"between CR and LF", "1;a\r\n2;b\r", false, 2, 2},
        {"before the first byte", "", false, 0, 0},
        {"in the header line", "IDG;I", true, 0, 0},
        {"after the header", "IDG;IME\r\n1;a\r\n", true, 1, 2},
        {"blocks into the file", many + "30001;a", false, 30'000, 30'000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FailingDevice in(c.bytes);
        DelimitedFormat format = DelimitedFormat::semicolonSeparated();
        format.headerLine = c.header;
        DelimitedReader reader(format);
        reader.setDevice(&in);
        const QList<DelimitedLine> lines = reader.readAll();
        EXPECT_TRUE(reader.readFailed());
        EXPECT_EQ(lines.size(), c.accepted);
        EXPECT_EQ(reader.linesRead(), c.linesRead);
        // The line cut short is not refused either: it appears in no list, and only readFailed()
        // and the error text tell of it.
        EXPECT_TRUE(reader.refusedLines().isEmpty());
        // The message names the last complete line, 0 when none was read, which tells the user how
        // far the file was good.
        EXPECT_EQ(reader.errorString(),
                  QStringLiteral("The file could not be read past line %1: Input/output error").arg(c.linesRead));
        if (!lines.isEmpty())
            EXPECT_EQ(lines.constLast().lineNumber, c.linesRead);
        // Asked again, the reader does not read on past the error.
        DelimitedLine line;
        RefusedLine refused;
        EXPECT_FALSE(reader.readLine(&line));
        EXPECT_FALSE(reader.readNextLine(&line, &refused));
        // Still one failed read after two more calls, so the reader remembers the failure and
        // doesn't go back to the device.
        EXPECT_EQ(in.failedReads(), 1);
    }

    // A file read to its end is no failure, and a new device starts afresh.
    DelimitedReader reader(DelimitedFormat::semicolonSeparated());
    // One reader is used for both devices, so the failure from the first must be cleared by
    // setDevice().
    FailingDevice broken("1;a\r\n");
    reader.setDevice(&broken);
    EXPECT_EQ(reader.readAll().size(), 1);
    ASSERT_TRUE(reader.readFailed());
    QBuffer whole;
    whole.setData("1;a\r\n2;b");
    whole.open(QIODevice::ReadOnly);
    reader.setDevice(&whole);
    // Here "2;b" has no line end and is accepted, because the file really ended there. After a
    // read error the same bytes would have been dropped.
    EXPECT_EQ(reader.readAll().size(), 2);
    EXPECT_FALSE(reader.readFailed());
    EXPECT_TRUE(reader.errorString().isEmpty());
}

} // namespace
