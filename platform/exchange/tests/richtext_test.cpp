/*
 * Tests reading and writing of rich text: a sample document goes through RtfWriter and back
 * through RtfReader and is compared paragraph by paragraph, then RTF held in literals goes through
 * the reader alone. buildSample supplies the round trip, while find and formatAt work as a pair,
 * the first giving a position in the text and the second the character format there. The last
 * tests look at list markup, raw binary data and groups left open, where the result of read tells
 * whether the groups were balanced.
 */
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>

#include <gtest/gtest.h>

#include "platform/core/tests/qtprint.h"

using namespace exchange;

namespace {

// Gives the format of the character at a zero-based position. A cursor reports the format of the
// character before it, so it is set one further: for position 0 it stands at 1, just after the
// first character.
QTextCharFormat formatAt(const QTextDocument &doc, int position)
{
    // QTextCursor takes a non-const document; here the cursor is moved and read, not used to edit.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(position + 1);
    return c.charFormat();
}

// The document's text with line breaks and no-break spaces as they are and
// paragraphs ended by '\n'.
QString rawText(const QTextDocument &doc)
{
    return doc.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

int find(const QTextDocument &doc, const QString &text)
{
    // toPlainText swaps its special characters one for one, so the index is also the document
    // position that formatAt expects. A text that is absent gives -1, which formatAt turns into
    // cursor position 0, and so into the format of the first character.
    return int(doc.toPlainText().indexOf(text));
}

// A document with every property the editor sets.
void buildSample(QTextDocument &doc)
{
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("DejaVu Sans")});
    plain.setFontPointSize(11);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // A new document already holds one empty paragraph, so its format is set in place; insertBlock
    // would leave an empty paragraph in front.
    c.setBlockFormat(centred);
    QTextCharFormat title = plain;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(16);
    c.insertText(QString::fromUtf8("UGOVOR O ODGAJIVAČKOM PROGRAMU"), title);

    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    // RTF holds margins in whole twentieths of a point, so values such as 36 (720 twentieths) can
    // come back equal in the round trip; a finer fraction could not be written exactly.
    justified.setLeftMargin(36);
    justified.setRightMargin(18);
    justified.setTextIndent(12);
    justified.setTopMargin(6);
    justified.setBottomMargin(3);
    c.insertBlock(justified);
    c.insertText(QString::fromUtf8("Ugovorne strane: "), plain);
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    c.insertText(QString::fromUtf8("Đorđe Šćepanović iz Čačka"), italic);
    c.insertText(QStringLiteral(" i "), plain);
    QTextCharFormat underlined = plain;
    underlined.setFontUnderline(true);
    underlined.setForeground(QColor(Qt::red));
    c.insertText(QStringLiteral("U.OOO"), underlined);
    // The line separator breaks the line inside the same paragraph. The backslash and braces are
    // RTF's own syntax, so they come back as text only if the writer escapes them.
    c.insertText(QString(QChar::LineSeparator) + QStringLiteral("\\ {zagrade} "), plain);
    QTextCharFormat marked = plain;
    marked.setBackground(QColor(Qt::yellow));
    marked.setFontStrikeOut(true);
    c.insertText(QStringLiteral("precrtano"), marked);

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    QTextOption::Tab tab(72, QTextOption::RightTab);
    right.setTabPositions({tab});
    c.insertBlock(right);
    QTextCharFormat cyrillic = plain;
    // The same number as \fcharset204 in the Cyrillic cases below, kept as an extra property
    // because QTextCharFormat has no field for a font's character set.
    cyrillic.setProperty(FontCharsetProperty, 204);
    c.insertText(QString::fromUtf8("Ђорђе Шћепановић\tЖивко"), cyrillic);

    // An explicit default format drops the right alignment and the tab stop; insertBlock without
    // an argument would carry them into the list.
    c.insertBlock(QTextBlockFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    c.createList(bullets);
    c.insertText(QStringLiteral("prva stavka"), plain);
    // Without an argument the new paragraph copies the block format, list membership included, and
    // so becomes the second item.
    c.insertBlock();
    c.insertText(QStringLiteral("druga stavka"), plain);

    // The default format belongs to no list, so this paragraph leaves the bullets before
    // createList makes it the first item of a separate list.
    c.insertBlock(QTextBlockFormat());
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListUpperRoman);
    c.createList(numbers);
    c.insertText(QStringLiteral("jedan"), plain);
    c.insertBlock();
    c.insertText(QStringLiteral("dva"), plain);

    // Two blocks in a row leave an empty paragraph between the last list item and the closing
    // text, so the round trip also has to keep a paragraph without characters.
    c.insertBlock(QTextBlockFormat());
    c.insertBlock(QTextBlockFormat());
    c.insertText(QString::fromUtf8("kraj € “navodnici”"), plain);
}

TEST(RtfRoundTrip, KeepsTextFormatsParagraphsAndLists)
{
    QTextDocument original;
    buildSample(original);
    const QByteArray rtf = RtfWriter::write(&original);
    ASSERT_TRUE(isRtf(rtf));
    for (const char c : rtf)
        ASSERT_TRUE(uchar(c) < 0x80) << "RTF must be 7-bit";

    QTextDocument doc;
    ASSERT_TRUE(RtfReader::read(rtf, &doc)) << rtf.constData();
    EXPECT_EQ(doc.toPlainText(), original.toPlainText()) << rtf.constData();
    // Must stop the test on a mismatch: the loop below moves through both documents in step but
    // checks only the original's block for validity.
    ASSERT_EQ(doc.blockCount(), original.blockCount());

    for (QTextBlock a = original.begin(), b = doc.begin(); a.isValid(); a = a.next(), b = b.next()) {
        SCOPED_TRACE(a.text().toStdString());
        // The mask leaves out vertical alignment flags, which are no part of what is compared.
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  a.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        EXPECT_DOUBLE_EQ(b.blockFormat().leftMargin(), a.blockFormat().leftMargin());
        EXPECT_DOUBLE_EQ(b.blockFormat().rightMargin(), a.blockFormat().rightMargin());
        EXPECT_DOUBLE_EQ(b.blockFormat().textIndent(), a.blockFormat().textIndent());
        EXPECT_DOUBLE_EQ(b.blockFormat().topMargin(), a.blockFormat().topMargin());
        EXPECT_DOUBLE_EQ(b.blockFormat().bottomMargin(), a.blockFormat().bottomMargin());
        EXPECT_EQ(b.blockFormat().tabPositions(), a.blockFormat().tabPositions());
        // Stops the test if one side has a list and the other has not, since both pointers are
        // dereferenced below.
        ASSERT_EQ(b.textList() != nullptr, a.textList() != nullptr);
        if (a.textList()) {
            EXPECT_EQ(b.textList()->format().style(), a.textList()->format().style());
            // Item numbers count from 0 within a list, so a second item read into a list of its
            // own would give 0 instead of 1 here.
            EXPECT_EQ(b.textList()->itemNumber(b), a.textList()->itemNumber(a));
        }
    }

    const QTextCharFormat title = formatAt(doc, 0);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 16);
    EXPECT_EQ(title.fontFamilies().toStringList(), QStringList{QStringLiteral("DejaVu Sans")});
    EXPECT_TRUE(formatAt(doc, find(doc, QStringLiteral("Đorđe Š"))).fontItalic());
    EXPECT_FALSE(formatAt(doc, find(doc, QStringLiteral("Ugovorne"))).fontItalic());
    const QTextCharFormat marker = formatAt(doc, find(doc, QStringLiteral("U.OOO")));
    EXPECT_TRUE(marker.fontUnderline());
    EXPECT_EQ(marker.foreground().color(), QColor(Qt::red));
    const QTextCharFormat struck = formatAt(doc, find(doc, QStringLiteral("precrtano")));
    EXPECT_TRUE(struck.fontStrikeOut());
    EXPECT_EQ(struck.background().color(), QColor(Qt::yellow));
    // This text follows the red run directly, so a colour property found here would mean that the
    // red had leaked past the end of its run.
    EXPECT_FALSE(formatAt(doc, find(doc, QStringLiteral("zagrade"))).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(formatAt(doc, find(doc, QString::fromUtf8("Живко"))).intProperty(FontCharsetProperty), 204);

    // Writing what was read gives the same bytes again.
    EXPECT_EQ(RtfWriter::write(&doc), rtf);
}

// No text is written as no bytes at all, not as an RTF shell. Reading no bytes succeeds and clears
// the document, so the old text must be gone.
TEST(RtfRoundTrip, EmptyDocumentIsEmptyText)
{
    QTextDocument empty;
    EXPECT_TRUE(RtfWriter::write(&empty).isEmpty());
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("old"));
    EXPECT_TRUE(RtfReader::read(QByteArray(), &doc));
    EXPECT_TRUE(doc.isEmpty());
}

struct ForeignCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char *name;
    // Turned into a QByteArray up to the first zero byte, so a case with a zero inside cannot be
    // held here; BinaryDataIsPassedOver builds its input with an explicit size for that reason.
    const char *rtf;
    // Literals are split after a hex escape when the next letter is itself a hex digit: "\xa8" "c"
    // is two characters, while "\xa8c" would be read as one escape.
    const char *expectedUtf8;
};

// Has to stand in the namespace of ForeignCase for GoogleTest to find it; otherwise the parameter
// would be printed as raw bytes.
void PrintTo(const ForeignCase &c, std::ostream *os)
{
    *os << c.name;
}

class RtfReaderForeign : public ::testing::TestWithParam<ForeignCase>
{};

// Files from word processors: code pages by \ansicpg and font character set,
// Unicode escapes with their stand-in characters, destinations to skip.
TEST_P(RtfReaderForeign, ReadsTheText)
{
    QTextDocument doc;
    EXPECT_TRUE(RtfReader::read(QByteArray(GetParam().rtf), &doc));
    // Compares through rawText because toPlainText would turn the expected line separator into
    // '\n' and the no-break space into a plain space.
    EXPECT_EQ(rawText(doc), QString::fromUtf8(GetParam().expectedUtf8));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RtfReaderForeign,
    ::testing::Values(
        ForeignCase{"CyrillicCodePage",
                    R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fswiss\fcharset204 Arial;}})"
                    R"(\pard\f0\fs20 \'80\'ee\'f0\'90\'e5 \'c6\'e8\'e2\'ea\'ee\par})",
                    "Ђорђе Живко"},
        ForeignCase{"Latin2FontCharset",
                    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil Arial;}{\f1\fnil\fcharset238 Arial CE;}})"
                    R"(\f0 Caf\'e9 \f1\'c8a\'e8ak \'9e\'9a\'f0\par})",
                    "Café Čačak žšđ"},
        ForeignCase{"WesternFontFollowsAnsiCodePage",
                    R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fnil\fcharset0 Times;}}\f0 \'c8a\'e8ak})",
                    "Čačak"},
        ForeignCase{"UnicodeEscapes",
                    R"({\rtf1\ansi\uc1 \u268?a\u269?ak {\uc2\u1026\'80\'81orje} \u-237?x\par})",
                    "Čačak Ђorje \xef\xbc\x93x"},
        ForeignCase{"SymbolsAndBreaks",
                    R"({\rtf1\ansi a\tab b\line c\~d\_e\emdash f\ldblquote g\rdblquote\par\pard\qc x\\y\{z\}\par})",
                    "a\tb\xe2\x80\xa8" "c\xc2\xa0" "d\xe2\x80\x91" "e\xe2\x80\x94" "f\xe2\x80\x9cg\xe2\x80\x9d\nx\\y{z}"},
        ForeignCase{"SkippedDestinations",
                    R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\stylesheet{\s0 Normal;}}{\info{\title Naslov}{\author A}})"
                    R"({\*\generator Pisac 1.0;}{\header zaglavlje\par}{\*\unknownthing abc}{\pict\pngblip 89504e47})"
                    R"(Tekst {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt veza}} kraj\par})",
                    "Tekst veza kraj"},
        ForeignCase{"WordProcessorMarkup",
                    R"({\rtf1\ansi\ansicpg1250\deff0\nouicompat\deflang2074{\fonttbl{\f0\fnil\fcharset238 Calibri;})"
                    R"({\f1\fnil\fcharset204{\*\panose 020f0502020204030204}Calibri;}}{\*\generator Riched20 10.0;})"
                    R"({\*\rsidtbl \rsid123\rsid456}\viewkind4\uc1\pard\sa200\sl276\slmult1\f0\fs22\lang26 )"
                    R"(\'c8a\'e8ak \f1\lang3098\'c6\'e8\'e2\'ea\'ee\f0{\v skriveno}\lang26\par)"
                    R"({\*\revtbl {\fonttbl x}\pn}\pard\hich\af0\dbch\af31505\loch\f0 kraj\par})",
                    "Čačak Живко\nkraj"},
        ForeignCase{"NotRtfIsPlainText", "Prvi red\r\nDrugi \xe8\x9a\r\n", "Prvi red\nDrugi čš\n"}),
    [](const ::testing::TestParamInfo<ForeignCase> &info) { return std::string(info.param.name); });

// The list markup of newer word processors: list definitions in \listtable,
// paragraphs naming them by \ls.
TEST(RtfReader, ListsFromListTable)
{
    // Paragraphs reach their style in steps: \ls1 leads to the override with \listid11, whose
    // first level has \levelnfc0 and is expected as decimal; \ls2 leads to \listid22 with
    // \levelnfc23, expected as a disc. The second level of the first list must not win, as the
    // paragraphs name no level.
    const QByteArray rtf =
        R"({\rtf1\ansi{\fonttbl{\f0 Arial;}})"
        R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc0{\leveltext\'02\'00.;}{\levelnumbers\'01;}\li720}{\listlevel\levelnfc23}\listid11})"
        R"({\list\listtemplateid2{\listlevel\levelnfc23{\leveltext\'01\u-3913 ?;}}\listid22}})"
        R"({\*\listoverridetable{\listoverride\listid11\listoverridecount0\ls1}{\listoverride\listid22\listoverridecount0\ls2}})"
        R"(\pard Uvod\par)"
        R"(\pard\ls1\li720\fi-360{\listtext 1.\tab}prvi\par)"
        R"({\listtext 2.\tab}drugi\par)"
        R"(\pard\ls2\li720\fi-360{\listtext\'b7\tab}tacka\par)"
        R"(\pard kraj\par})";
    QTextDocument doc;
    ASSERT_TRUE(RtfReader::read(rtf, &doc));
    // The \listtext groups carry ready-made numbers for readers without list support; taken as
    // text, they would show up here as "1." and a tab.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Uvod\nprvi\ndrugi\ntacka\nkraj"));
    const QTextBlock uvod = doc.begin();
    const QTextBlock prvi = uvod.next();
    const QTextBlock drugi = prvi.next();
    const QTextBlock tacka = drugi.next();
    EXPECT_EQ(uvod.textList(), nullptr);
    ASSERT_NE(prvi.textList(), nullptr);
    // The second item has no \pard, so \ls1 still holds and both paragraphs must share one list
    // object.
    EXPECT_EQ(prvi.textList(), drugi.textList());
    EXPECT_EQ(prvi.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(drugi.textList()->itemNumber(drugi), 1);
    ASSERT_NE(tacka.textList(), nullptr);
    EXPECT_EQ(tacka.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(tacka.next().textList(), nullptr);
    // The left indent and the negative first-line indent are expected as one margin: 720 - 360 =
    // 360 twentieths of a point, which is 18.
    EXPECT_DOUBLE_EQ(prvi.blockFormat().leftMargin(), 18);
}

TEST(RtfReader, OldStyleParagraphNumbering)
{
    // Here the list is described in the paragraph itself by a \pn group. The second paragraph has
    // just a \pntext group and stays in the list because no \pard comes between.
    const QByteArray rtf =
        R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fnil\fcharset238 Arial;}{\f1\fnil\fcharset2 Symbol;}})"
        R"(\pard{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}}\fi-360\li360 a\par)"
        R"({\pntext\f1\'b7\tab}b\par)"
        R"(\pard{\pntext\f0 a.\tab}{\*\pn\pnlvlbody\pnf0\pnindent0\pnstart1\pnlcltr{\pntxta.}}\fi-360\li360 c\par)"
        R"(\pard d\par})";
    QTextDocument doc;
    ASSERT_TRUE(RtfReader::read(rtf, &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a\nb\nc\nd"));
    const QTextBlock a = doc.begin();
    ASSERT_NE(a.textList(), nullptr);
    EXPECT_EQ(a.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(a.next().textList(), a.textList());
    ASSERT_NE(a.next().next().textList(), nullptr);
    // \pnlcltr asks for lower-case letters; the different style also has to end the bullet list
    // and start another.
    EXPECT_EQ(a.next().next().textList()->format().style(), QTextListFormat::ListLowerAlpha);
    EXPECT_EQ(a.next().next().next().textList(), nullptr);
}

TEST(RtfReader, BinaryDataIsPassedOver)
{
    QByteArray rtf = "{\\rtf1\\ansi prije{\\pict\\wmetafile8\\bin6 ";
    // Five bytes are spelled out and the literal's closing zero is the sixth, matching \bin6. The
    // explicit size is needed because of the zero inside. Read as markup, the brace and backslash
    // would upset the groups, so the reader has to skip by count.
    rtf += QByteArray("}{\\\x00\xff", 6);
    rtf += "}poslije\\par}";
    QTextDocument doc;
    EXPECT_TRUE(RtfReader::read(rtf, &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("prijeposlije"));
}

TEST(RtfReader, BrokenGroupsKeepWhatWasRead)
{
    QTextDocument doc;
    // Two groups are still open at the end, so read returns false, yet both paragraphs stay in the
    // document.
    EXPECT_FALSE(RtfReader::read("{\\rtf1\\ansi {\\b podebljano\\par nedovr", &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("podebljano\nnedovr"));
}

} // namespace
