// RTF mutated at random, from our own output and from files of word
// processors: the reader never crashes or stalls, and says whether the
// groups were balanced; well-formed seeds read as balanced.
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "platform/core/tests/fuzzing.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>

#include <gtest/gtest.h>

using namespace exchange;

namespace {

// A seed in the writer's own markup, so that mutation also starts from what RtfWriter produces:
// fonts, a colour, escaped syntax, a list, and a cow character that takes two UTF-16 units.
QByteArray ownOutput()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(16);
    c.insertText(QString::fromUtf8("UGOVOR Đorđe Šćepanović "), bold);
    QTextCharFormat cyrillic;
    cyrillic.setFontFamilies({QStringLiteral("Arial")});
    cyrillic.setForeground(QColor(Qt::red));
    c.insertText(QString::fromUtf8("Ђурђевић \\ {x} 🐄"), cyrillic);
    c.insertBlock();
    c.createList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("prva"));
    c.insertBlock();
    c.insertText(QStringLiteral("druga"));
    return RtfWriter::write(&doc);
}

} // namespace

TEST(RtfReaderFuzz, NoInputCrashesOrStallsTheReader)
{
    const QList<QByteArray> seeds = {
        ownOutput(),
        R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fswiss\fcharset204 Arial;}})"
        R"(\pard\f0\fs20 \'80\'ee\'f0\'90\'e5 \'c6\'e8\'e2\'ea\'ee\par})",
        R"({\rtf1\ansi\uc1 \u268?a\u269?ak {\uc2\u1026\'80\'81orje} \u-237?x\par})",
        R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\stylesheet{\s0 Normal;}}{\info{\title Naslov}{\author A}})"
        R"({\*\generator Pisac 1.0;}{\header zaglavlje\par}{\*\unknownthing abc}{\pict\pngblip 89504e47})"
        R"(Tekst {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt veza}} kraj\par})",
        R"({\rtf1\ansi{\fonttbl{\f0 Arial;}})"
        R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc0{\leveltext\'02\'00.;}{\levelnumbers\'01;}\li720}\listid11}})"
        R"({\*\listoverridetable{\listoverride\listid11\listoverridecount0\ls1}})"
        R"(\pard\ls1 Uvod\par {\pntext 1.}{\*\pn\pnlvlbody\pndec}\pard a\tab b\line c\par})",
        R"({\rtf1\ansi{\colortbl;\red255\green0\blue0;}\cf1\highlight1\b\i\ul\strike\fs999999999 x\bin5 {}{}\par})",
    };
    for (const QByteArray &seed : seeds) {
        QTextDocument doc;
        EXPECT_TRUE(RtfReader::read(seed, &doc)) << seed.constData();
    }

    // Inputs made to exhaust a reader rather than found by mutation.
    QList<QByteArray> hostile = {
        "{\\rtf1" + QByteArray(200000, '{') + "x",
        "{\\rtf1 x" + QByteArray(200000, '}'),
        "{\\rtf1\\bin999999999999 x}",
        "{\\rtf1\\uc999999999\\u-99999999999?x\\u99999999999 y}",
        "{\\rtf1\\" + QByteArray(100000, 'a') + "9999 x}",
        "{\\rtf1\\'",
        "{\\rtf1\\",
        "{\\rtf1{\\*" + QByteArray(50000, '\\') + "}}",
        "{\\rtf1\\ls99999999\\ilvl-5\\li-2147483648\\fi2147483647\\sb-1 x\\par}",
    };
    // A fixed starting number is meant to let a failing input be met again in the next run.
    fuzzing::Mutator random(2026);
    // The nine hand-made inputs come first, so indexes 0 to 8 in a message are those and the 3000
    // mutated ones start at 9.
    for (int i = 0; i < 3000; ++i)
        hostile << random.mutate(seeds[random.below(int(seeds.size()))], seeds);

    // The limit is per input, not for the whole run: the loop arms it anew each time, and it spans
    // reading, layout and writing.
    fuzzing::Watchdog watchdog(std::chrono::seconds(10));
    int refused = 0;
    for (qsizetype i = 0; i < hostile.size(); ++i) {
        // The label is built before reading because a crash or stall leaves no chance afterwards.
        // It is cut to 2000 bytes, and percent encoding keeps control bytes out of the message.
        watchdog.arm("RTF input " + std::to_string(i) + ": " + hostile[i].left(2000).toPercentEncoding().toStdString());
        QTextDocument doc;
        // A false result is no failure here, as a mutation may well break the groups; it is just
        // counted.
        if (!RtfReader::read(hostile[i], &doc))
            ++refused;
        // What was read is a document that can be laid out and written again.
        doc.setTextWidth(400);
        // Asking for the size makes Qt lay the document out, so extreme font sizes or indents that
        // were read get used.
        ASSERT_GE(doc.size().height(), 0.0);
        // Null output is accepted for an empty document alone; text that was read must also be
        // written.
        ASSERT_FALSE(RtfWriter::write(&doc).isNull() && !doc.isEmpty());
        watchdog.disarm();
    }
    EXPECT_GT(refused, 0);   // broken groups are reported, not ignored
}
