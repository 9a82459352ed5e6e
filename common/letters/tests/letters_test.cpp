// The template merge under each match rule, the documents of a queue, and the
// print of letters: every document whole, one after the other, a long one over
// as many pages as it needs.

#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/letters/markerhelp.h"
#include "common/letters/templatemerge.h"

#include "reportgolden.h"

#include "platform/data/session.h"
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/textrenderer.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString merged(const common::MatchRule &rule, const QString &text, const QList<exchange::TemplateMarker> &markers)
{
    QTextDocument doc;
    doc.setPlainText(text);
    common::TemplateMerge(rule).merge(&doc, markers);
    return doc.toPlainText();
}

TEST(LetterMerge, EachRuleMatchesAsItSays)
{
    const common::MatchRule words;   // whole words, case ignored
    const common::MatchRule anywhere{.wholeWords = false};
    const common::MatchRule exact{.wholeWords = true, .caseSensitivity = Qt::CaseSensitive};
    const QList<exchange::TemplateMarker> firm = {{u"U.OOO"_s, u"PS Sombor"_s}, {u"U.OOOMESTO"_s, u"Sombor"_s}};
    const struct { const common::MatchRule *rule; const char *text, *want; } rows[] = {
        {&words, "U.OOO iz U.OOOMESTO", "PS Sombor iz Sombor"},
        {&anywhere, "U.OOO iz U.OOOMESTO", "PS Sombor iz PS SomborMESTO"},
        {&words, "u.ooo, (U.Ooo)", "PS Sombor, (PS Sombor)"},
        {&exact, "u.ooo U.OOO", "u.ooo PS Sombor"},
        {&words, "U.OOOx xU.OOO U.OOO1", "U.OOOx xU.OOO U.OOO1"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(merged(*r.rule, QString::fromUtf8(r.text), firm), QString::fromUtf8(r.want)) << r.text;
}

TEST(LetterMerge, OnePassReplacesEachPlaceOnceInTheListsOrder)
{
    const common::MatchRule once{.wholeWords = false, .caseSensitivity = Qt::CaseSensitive, .onePass = true};
    const QList<exchange::TemplateMarker> markers = {
        {u"P:IME"_s, u"Ana P:Saldo"_s}, {u"P:Saldo"_s, u"12.50"_s}, {u"P:S"_s, u"kratko"_s}, {u"P:SALDO"_s, u"12.50"_s}};
    const struct { const char *text, *want; } rows[] = {
        // A value holding a marker's text is left as it is.
        {"P:IME duguje P:Saldo", "Ana P:Saldo duguje 12.50"},
        // Every occurrence, inside words too; at one place the marker listed first wins.
        {"xP:Saldox P:SaldoP:Saldo", "x12.50x 12.5012.50"},
        {"P:SALDO P:Sa", "kratkoALDO kratkoa"},
        // Letter case distinguished.
        {"p:saldo P:saldo P:Saldo", "p:saldo P:saldo 12.50"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(merged(once, QString::fromUtf8(r.text), markers), QString::fromUtf8(r.want)) << r.text;
}

TEST(LetterMerge, EmptyMarkerSkippedEmptyValueDeletesLongOnesCut)
{
    const QString longValue(300, u'a');
    EXPECT_EQ(merged({}, u"A P:IME B"_s, {{QString(), u"x"_s}, {u"P:IME"_s, QString()}}), u"A  B"_s);
    EXPECT_EQ(merged({}, u"P:IME"_s, {{u"P:IME"_s, longValue}}), QString(255, u'a'));
    // A value holding its own marker is not searched again.
    EXPECT_EQ(merged({}, u"P:IME P:IME"_s, {{u"P:IME"_s, u"P:IME P:IME"_s}}), u"P:IME P:IME P:IME P:IME"_s);
}

TEST(LetterMerge, RtfKeepsTheMarkersFormatAndIsNeverCut)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(u"Gospodin "_s);
    c.insertText(u"U.IME"_s, bold);
    c.insertText(u" "_s + QString(80000, u'x'));
    const QByteArray rtf = common::TemplateMerge().mergeRtf(exchange::RtfWriter::write(&doc), {{u"U.IME"_s, u"Đorđe Šćepić"_s}});
    QTextDocument back;
    exchange::RtfReader::read(rtf, &back);
    EXPECT_TRUE(back.toPlainText().startsWith(u"Gospodin Đorđe Šćepić x"_s));
    EXPECT_EQ(back.toPlainText().size(), 9 + 12 + 1 + 80000);
    QTextCursor at(&back);
    at.setPosition(10);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
}

// The letter's help shows each marker as the program's merge writes it; a
// spelling of no marker of the help changes nothing.
TEST(LetterHelp, MarkersStandAsTheProgramsMergeWritesThem)
{
    const QStringList caseKept = common::letterMarkerHelp(
        {u"P:Duguje"_s, u"P:Potrazuje"_s, u"P:Saldo"_s, u"P:Adresa"_s, u"P:Sal"_s, u"P:NEPOZNATO"_s});
    QStringList expected = common::letterMarkerHelp();
    for (QString &line : expected)
        for (auto [upper, written] : {std::pair{"P:DUGUJE", "P:Duguje"}, std::pair{"P:POTRAZUJE", "P:Potrazuje"},
                                      std::pair{"P:SALDO", "P:Saldo"}, std::pair{"P:ADRESA", "P:Adresa"}})
            if (line.endsWith(QString::fromLatin1(upper)))
                line.replace(QString::fromLatin1(upper), QString::fromLatin1(written));
    EXPECT_EQ(caseKept, expected);
    EXPECT_TRUE(caseKept.contains(u"Saldo --- P:Saldo"_s));
    EXPECT_TRUE(caseKept.contains(u"Prezime i ime ---- P:IME"_s));
    EXPECT_EQ(common::letterMarkerHelp(QStringList{}), common::letterMarkerHelp());
}

TEST(LetterQueue, NumbersGoOnAfterTheQueueIsEmptiedAndEachSessionHasItsOwn)
{
    common::LetterQueue q;
    EXPECT_EQ(q.add("a"), 1u);
    q.clear();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(q.add("b"), 2u);
    EXPECT_EQ(q.add("c"), 3u);
    ASSERT_EQ(q.documents().size(), 2);
    EXPECT_EQ(q.documents().first().number, 2u);

    // A list's queue is kept on its session; no table or connection is needed.
    const data::Dictionary noTables{"letters", nullptr, 0, nullptr, 0};
    data::Session one(noTables, {});
    data::Session two(noTables, {});
    one.attachment<common::LetterQueue>().add("x");
    EXPECT_EQ(one.attachment<common::LetterQueue>().documents().size(), 1);
    EXPECT_TRUE(two.attachment<common::LetterQueue>().isEmpty());
}

QByteArray paragraphsRtf(int paragraphs, const QString &mark)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    for (int i = 0; i < paragraphs; ++i) {
        if (i)
            c.insertBlock();
        c.insertText(u"%1 %2 Ugovorne strane su saglasne da se ovaj član primenjuje u celosti i bez izuzetka."_s
                         .arg(mark).arg(i + 1, 4, 10, QLatin1Char('0')));
    }
    return exchange::RtfWriter::write(&doc);
}

QString renderedText(common::LetterPrint &print, int *pages)
{
    report::TextRenderer text;
    print.controller().setFixedOutput(&text);
    EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    *pages = text.pageCount();
    return text.text();
}

TEST(LetterPrint, LongDocumentPrintsWholeOverSeveralPagesEachDocumentOnItsOwn)
{
    // About 70,000 characters: 800 paragraphs of 88.
    const QByteArray contract = paragraphsRtf(800, u"K"_s);
    const QList<common::LetterDocument> docs = {{7, paragraphsRtf(2, u"L"_s)}, {5, contract}};
    common::LetterPrint print(u"IspisUgovora"_s, docs);
    EXPECT_EQ(print.controller().progressTitle(), u"Report Let_tmp"_s);
    int pages = 0;
    const QString text = renderedText(print, &pages);
    EXPECT_GT(pages, 10);
    // Every paragraph once, in order, the contract (number 5) before the letter (7).
    static const QRegularExpression para(u"([KL]) (\\d{4}) Ugovorne"_s);
    QStringList seen;
    for (auto it = para.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        seen << m.captured(1) + m.captured(2);
    }
    QStringList want;
    for (int i = 1; i <= 800; ++i)
        want << u"K%1"_s.arg(i, 4, 10, QLatin1Char('0'));
    want << u"L0001"_s << u"L0002"_s;
    EXPECT_EQ(seen, want);
    // The letter starts a page of its own.
    EXPECT_TRUE(text.contains(QRegularExpression(u"=== page \\d+, number \\d+ ===\n\\s*\\d+\\.\\d \\| \\[rich L 0001"_s)));
}

TEST(LetterPrint, PdfHoldsEveryLineOfALongContract)
{
    if (!report::testing::toolAvailable(u"pdftotext"_s))
        GTEST_SKIP() << "pdftotext (Debian poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ugovor.pdf"_s);
    common::LetterPrint print(u"IspisUgovora"_s, {{1, paragraphsRtf(800, u"K"_s)}});
    report::PdfReportWriter pdf;
    pdf.setFileName(path);
    print.controller().setFixedOutput(&pdf);
    ASSERT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    const QString text = report::testing::runTool(u"pdftotext"_s, {path, u"-"_s});
    static const QRegularExpression para(u"K (\\d{4}) Ugovorne"_s);
    int count = 0, last = 0;
    bool inOrder = true;
    for (auto it = para.globalMatch(text); it.hasNext();) {
        const int n = it.next().captured(1).toInt();
        inOrder = inOrder && n == last + 1;
        last = n;
        ++count;
    }
    EXPECT_EQ(count, 800);
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(text.contains(u"izuzetka."_s));
}

} // namespace
