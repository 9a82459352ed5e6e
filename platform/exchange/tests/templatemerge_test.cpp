/*
 * Tests filling a template by replacing markers with values, on plain text, on formatted documents
 * and on stored RTF. The merged helper runs mergeTemplate over a fresh document and returns its
 * text, which is enough for the matching rules; the format test builds its document with a cursor
 * and probes single characters. The last test takes the whole path, from RTF through
 * mergeRtfTemplate and back through RtfReader.
 */
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "platform/exchange/templatemerge.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

#include "platform/core/tests/qtprint.h"

using namespace exchange;

namespace {

QString merged(const QString &text, const QList<TemplateMarker> &markers)
{
    QTextDocument doc;
    doc.setPlainText(text);
    mergeTemplate(&doc, markers);
    return doc.toPlainText();
}

TEST(TemplateMerge, WholeWordsIgnoringCase)
{
    // A letter or digit touching the marker prevents a match, also a non-ASCII one such as č,
    // while brackets, commas, tabs and paragraph ends do not.
    const struct
    {
        const char *text;
        const char *expected;
    } cases[] = {
        // The longer marker is not eaten by the shorter one that comes first.
        {"U.OOO, U.OOOMESTO", "Savez, Kraljevo"},
        {"u.ooo i U.Ooo", "Savez i Savez"},
        {"U.IMEx U.IME1 xU.IME", "U.IMEx U.IME1 xU.IME"},
        {"(U.IME)", "(Petrović Ana)"},
        {"U.IME\tU.IME", "Petrović Ana\tPetrović Ana"},
        {"red 1 U.IME\nred 2 U.IME", "red 1 Petrović Ana\nred 2 Petrović Ana"},
        {"p:saldo P:SALDO P:Saldo", "  1.234,50   1.234,50   1.234,50"},
        {"P:JMBG kraj", " kraj"},
        {"čU.IME U.IMEž", "čU.IME U.IMEž"},
    };
    // U.OOO stands before U.OOOMESTO on purpose: replaced without the whole-word rule, it would
    // leave "SavezMESTO". Leading spaces of a value are kept, a null value erases its marker, and
    // the empty marker must match nothing, or "never" would appear in the results.
    const QList<TemplateMarker> markers{
        {QStringLiteral("U.IME"), QString::fromUtf8("Petrović Ana")},
        {QStringLiteral("U.OOO"), QStringLiteral("Savez")},
        {QStringLiteral("U.OOOMESTO"), QStringLiteral("Kraljevo")},
        {QStringLiteral("P:Saldo"), QStringLiteral("  1.234,50")},
        {QStringLiteral("P:JMBG"), QString()},
        {QString(), QStringLiteral("never")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(merged(QString::fromUtf8(c.text), markers), QString::fromUtf8(c.expected)) << c.text;
}

TEST(TemplateMerge, ValueHoldingTheMarkerIsNotReplacedAgain)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("U.BROJ i U.BROJ"));
    // The search has to go on after the inserted value; started again inside it, it would find the
    // marker forever. The result counts replacements, 2, not the four markers now in the text.
    EXPECT_EQ(replaceAllWholeWords(&doc, QStringLiteral("u.broj"), QStringLiteral("U.BROJ U.BROJ")), 2);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("U.BROJ U.BROJ i U.BROJ U.BROJ"));
}

TEST(TemplateMerge, MarkersAndValuesAreCutTo255Characters)
{
    // The marker has 301 characters and the text just its first 255, so a match shows that the
    // marker is cut before the search; the value shrinks from 300 to 255.
    const QString longMarker = QStringLiteral("M") + QString(300, u'X');
    const QString cutMarker = longMarker.left(255);
    EXPECT_EQ(merged(cutMarker, {{longMarker, QString(300, u'v')}}), QString(255, u'v'));
}

// The value takes the format of the marker's first character, also when the
// marker spans runs of different formats; the text around keeps its own.
TEST(TemplateMerge, ValueTakesTheMarkerFormat)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Ime: "), plain);
    // The marker starts in the bold run and ends in the plain one, so its format has to come from
    // the first character.
    c.insertText(QStringLiteral("U.I"), bold);
    c.insertText(QStringLiteral("ME kraj"), plain);
    mergeTemplate(&doc, {{QStringLiteral("U.IME"), QString::fromUtf8("Đurić")}});
    ASSERT_EQ(doc.toPlainText(), QString::fromUtf8("Ime: Đurić kraj"));
    QTextCursor probe(&doc);
    // The cursor reports the character before it: the value fills positions 5 to 9, so 6 and 10
    // probe its first and last letters, and 12 probes the "k" of "kraj".
    probe.setPosition(6);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    probe.setPosition(10);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    probe.setPosition(12);
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
}

TEST(TemplateMerge, MergesStoredRtf)
{
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}}"
                           "\\f0 Ugovor br. {\\b U.BROJ} sa U.Ime, U.MESTO\\par}";
    const QByteArray out = mergeRtfTemplate(rtf, {{QStringLiteral("U.IME"), QString::fromUtf8("Šaranović")},
                                                  {QStringLiteral("U.MESTO"), QString::fromUtf8("Čačak")},
                                                  {QStringLiteral("U.BROJ"), QStringLiteral("17/2024")}});
    QTextDocument doc;
    ASSERT_TRUE(RtfReader::read(out, &doc));
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("Ugovor br. 17/2024 sa Šaranović, Čačak"));
    // Pins the written run exactly: bold survives from the marker, and \fs24 is 12 points in RTF's
    // half points, though the template names no size.
    EXPECT_TRUE(out.contains("{\\f0\\fs24\\b 17/2024}")) << out.constData();
}

} // namespace
