// XML documents built from random hostile names and values in every
// encoding: each one is written well-formed or refused with a reason; a
// sample of the files goes through xmllint.
#include "platform/exchange/xmldocument.h"
#include "platform/core/codepage.h"
#include "platform/core/tests/fuzzing.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

#include <gtest/gtest.h>

#include "xmllint.h"

using namespace exchange;

namespace {

// Joins between 0 and `most` random pieces, so an empty text is a possible name or value too.
QString hostileText(fuzzing::Mutator &random, int most)
{
    // Pieces also become hostile by standing side by side: "-" and "-" form the "--" that XML
    // forbids in comments, and the halves 0xD800 and 0xDFFF in that order form the valid character
    // U+103FF, while either half alone is none.
    static const QList<QString> pieces = {
        QStringLiteral("grlo"), QStringLiteral("id"), QStringLiteral("-"), QStringLiteral("--"),
        QStringLiteral("&"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("\""), QStringLiteral("'"),
        QStringLiteral("]]>"), QStringLiteral("<!--"), QStringLiteral("-->"), QStringLiteral("&#0;"),
        QStringLiteral("\r\n"), QStringLiteral("\t"), QStringLiteral(" "), QStringLiteral("1"), QStringLiteral("."),
        QStringLiteral(":"), QStringLiteral("?>"), QString(QChar(0)), QString(QChar(0x1f)), QString(QChar(0x7f)),
        QString(QChar(0x85)), QString(QChar(0xFFFE)), QString(QChar(0xD800)), QString(QChar(0xDFFF)),
        QString(QChar(0x00B7)), QString(QChar(0x00D7)), QString(QChar(0x0300)), QString::fromUtf8("🐄"),
        QString::fromUtf8("Ђурђ"), QString::fromUtf8("Šđčćž"), QString::fromUtf8("ß€©"),
    };
    QString text;
    const int count = random.below(most + 1);
    for (int i = 0; i < count; ++i)
        text += pieces[random.below(int(pieces.size()))];
    return text;
}

} // namespace

TEST(XmlDocumentFuzz, EveryDocumentIsWellFormedOrRefused)
{
    // Each declared encoding is paired with the code page that reads its bytes back. The empty
    // name stands for a document on which setEncoding() is never called.
    const QList<std::pair<QString, core::CodePage>> encodings = {
        {QStringLiteral("windows-1250"), core::CodePage::Cp1250},
        {QStringLiteral("windows-1251"), core::CodePage::Cp1251},
        {QStringLiteral("UTF-8"), core::CodePage::Utf8},
        {QString(), core::CodePage::Utf8},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList sample;
    int written = 0;
    // One generator serves the whole run, so the contents of document 40 depend on the draws made
    // for the 40 before it. Adding or removing a draw anywhere changes the documents that follow.
    fuzzing::Mutator random(17);
    fuzzing::Watchdog watchdog(std::chrono::seconds(5));
    for (int i = 0; i < 2000; ++i) {
        watchdog.arm("XML document " + std::to_string(i));
        const auto &[encoding, codePage] = encodings[random.below(int(encodings.size()))];
        XmlDocument xml;
        const QString path = dir.filePath(QStringLiteral("d%1.xml").arg(i));
        ASSERT_TRUE(xml.open(path));
        if (!encoding.isEmpty()) {
            ASSERT_TRUE(xml.setEncoding(encoding));
        }
        QStringList names;
        int elements = 0;
        // About one root in five is hostile text. A refused root must give a reason, and the
        // document is then dropped without being closed.
        if (!xml.setRoot(random.chance(80) ? QStringLiteral("poreklo") : hostileText(random, 3))) {
            ASSERT_FALSE(xml.errorMessage().isEmpty());
            continue;
        }
        const int items = 1 + random.below(8);
        for (int k = 0; k < items; ++k) {
            const int kind = random.below(4);
            // Reusing an earlier name in most rounds lets records repeat and gives later fields
            // and attributes parents that exist. The first item has nothing to reuse and takes
            // hostile text.
            QString name = random.chance(70) && !names.isEmpty() ? names[random.below(int(names.size()))]
                                                                  : hostileText(random, 3);
            // One refused name refuses the whole document: most documents
            // take only names the writer accepts (tried on a document of
            // their own), every tenth any name at all.
            if (i % 10 != 0 && !XmlDocument().setRoot(name))
                name = QStringLiteral("n%1").arg(k);
            const QString value = hostileText(random, 6);
            bool added = true;
            switch (kind) {
            case 0: xml.addComment(value); break;
            case 1: added = xml.addRecord(name, value); break;
            case 2:
                // The index may be one past the end, where value() returns an empty string, so
                // some fields and attributes ask for a parent that was never added.
                added = xml.addField(names.value(random.below(int(names.size()) + 1)), name, value);
                break;
            default:
                added = xml.addAttribute(names.value(random.below(int(names.size()) + 1)), name, value);
                break;
            }
            // Counts just the calls that make an element: comments (0) and attributes (3) do not.
            // A call that returned false adds nothing to the count.
            if (added && kind != 0 && kind != 3) {
                names << name;
                ++elements;
            }
        }
        // Taken before close() so that both answers can be compared: a document that close()
        // refuses must have given no bytes here either.
        const QByteArray bytes = xml.toBytes();
        const bool closed = xml.close();
        watchdog.disarm();
        if (!closed) {
            ASSERT_TRUE(bytes.isEmpty()) << "document " << i;
            ASSERT_FALSE(xml.errorMessage().isEmpty()) << "document " << i;
            continue;
        }
        if (bytes.isEmpty())
            continue;   // nothing was added
        // The reader gets text that is already decoded, so the test does not depend on Qt knowing
        // the declared code page.
        QXmlStreamReader reader(core::decodeText(bytes, codePage));
        int started = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                ++started;
        }
        ASSERT_FALSE(reader.hasError()) << "document " << i << ": " << reader.errorString().toStdString() << "\n"
                                        << bytes.toStdString();
        // The extra one is the root. With two records and three fields added, six start tags must
        // come back; fewer would mean an element was lost without a refusal.
        ASSERT_EQ(started, elements + 1) << "document " << i;
        ++written;
        // Takes at most 80 of the 2000 documents: 0, 25, 50 and so on. The multiples of 50 are
        // also multiples of 10, so the sample can include documents built with unfiltered names.
        if (i % 25 == 0)
            sample << path;
    }
    // Keeps the test from passing emptily: if nearly every document were refused, the checks above
    // would hardly run.
    EXPECT_GT(written, 1000);

    if (xmllintPath().isEmpty())
        GTEST_SKIP() << "xmllint is not installed (Debian package libxml2-utils); the sample is not checked";
    EXPECT_EQ(xmllintComplaints(sample), QString());
}
