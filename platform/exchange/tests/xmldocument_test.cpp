/*
 * Checks XmlDocument from both ends: the exact bytes it writes for known input, and the input it
 * must refuse. A document is opened on a path, given its encoding and root, filled with records,
 * fields, attributes and comments, and reaches the disk when it is closed. Hostile values are read
 * back through Qt's parser and compared with a small model of what the format can keep. Refusals
 * are followed through to close(), because an invalid name or version must spoil the whole
 * document and leave no file behind. Where xmllint is installed it gives a second opinion on the
 * written files.
 */
#include "platform/exchange/xmldocument.h"

#include "platform/core/codepage.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

#include <gtest/gtest.h>

#include "platform/core/tests/qtprint.h"
#include "xmllint.h"

using namespace exchange;

namespace {

// Tells a missing file from an empty one, which matters here because a document with nothing added
// must leave an existing file of zero bytes.
QByteArray readFileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// Builds the pedigree export of two animals the way the exports call the
// document, including the calls that must be dropped or renamed.
void buildPedigree(XmlDocument &xml)
{
    xml.setVersion(QStringLiteral("1.0"));
    xml.setEncoding(QStringLiteral("windows-1250"));
    xml.setRoot(QStringLiteral("poreklo"));
    xml.addComment(QString::fromUtf8("poreklo za:0012_Đurđević Čedomir   "));
    xml.addRecord(QStringLiteral("grlo"));
    // The record was added as "grlo", and "GRLO" must still find it: the case of the parent's name
    // does not count.
    EXPECT_TRUE(xml.addAttribute(QStringLiteral("GRLO"), QStringLiteral("redni_broj"), QStringLiteral("   1")));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("id"), QStringLiteral("RS1234567890  "));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("tetovir"), QStringLiteral("00123"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("datum_r"), QStringLiteral("05/03/21"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("mleko_kg"), QStringLiteral(" 8500"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("otac_ime"),
                 QString::fromUtf8("Žarko & <Šumadinac> 'S' \"Ć\""));
    // A field with a null value is still passed on, as the exports do for an unknown ancestor; the
    // reference file decides how it appears.
    xml.addField(QStringLiteral("grlo"), QStringLiteral("majcin_otac_gme"), QString());
    xml.addField(QStringLiteral("grlo"), QStringLiteral("junica"), QStringLiteral("*"));
    // No "krava" was added, so the field has no parent and is dropped. This does not spoil the
    // document: close() must still succeed afterwards, unlike after an invalid name.
    EXPECT_FALSE(xml.addField(QStringLiteral("krava"), QStringLiteral("id"), QStringLiteral("dropped")));

    // From here on the name "grlo" means this second record, so the calls for the first animal
    // have to be finished before it is added.
    xml.addRecord(QStringLiteral("grlo"));
    xml.addAttribute(QStringLiteral("grlo"), QStringLiteral("redni_broj"), QStringLiteral("   2"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("id"), QStringLiteral("RS9876543210"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("mleko_kg"), QStringLiteral("     "));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("majka"), QString());
    // The parent is a field here, not a record: the empty "majka" added just above has to come
    // first, or this call would find nothing to attach to.
    xml.addField(QStringLiteral("majka"), QStringLiteral("id"), QStringLiteral("RS555"));
}

TEST(XmlDocument, MatchesTheExpectedFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poreklo.XML"));
    XmlDocument xml;
    ASSERT_TRUE(xml.open(path)) << xml.errorMessage().toStdString();
    EXPECT_FALSE(QFile::exists(path)); // written only when closed, whole
    buildPedigree(xml);
    ASSERT_TRUE(xml.close()) << xml.errorMessage().toStdString();

    const QString expectedPath = QStringLiteral(HERDBOOK_TEST_DATA "/poreklo.xml");
    // HERDBOOK_TEST_DATA is a string literal that the compiler joins to the file name, so it has
    // to be defined as a quoted path when building.
    const QByteArray expected = readFileBytes(expectedPath);
    const QByteArray actual = readFileBytes(path);
    EXPECT_EQ(actual, expected) << "actual:\n" << actual.constData()
                                << "\nregenerate the reference only after checking the difference: cp "
                                << path.toStdString() << " " << expectedPath.toStdString();

    // Stands last because GTEST_SKIP returns from the test; the byte comparison has been made by
    // then, and a failure in it still counts.
    if (xmllintPath().isEmpty())
        GTEST_SKIP() << "xmllint is not installed (Debian package libxml2-utils); validity not checked";
    EXPECT_EQ(xmllintComplaints({path}), QString());
}

TEST(XmlDocument, NothingAddedLeavesTheFileEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.XML"));
    // The file starts with other contents, so the test can tell a file that close() emptied from
    // one it never touched.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    XmlDocument xml;
    ASSERT_TRUE(xml.open(path));
    xml.setEncoding(QStringLiteral("windows-1250"));
    xml.setRoot(QStringLiteral("odgajivaci"));
    // An encoding and a root do not count as contents. close() then succeeds and writes zero
    // bytes, without even the XML declaration.
    EXPECT_TRUE(xml.isEmpty());
    EXPECT_TRUE(xml.close());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readFileBytes(path), QByteArray());
}

TEST(XmlDocument, DeclarationWithoutEncodingAndCyrillicCodePage)
{
    XmlDocument plain;
    plain.setRoot(QStringLiteral("a"));
    plain.addRecord(QStringLiteral("b"), QStringLiteral("x"));
    // Lines end in CR LF, each level is indented by one blank, and a value stands on a line of its
    // own without indent. The text read back further down therefore has line breaks around it.
    EXPECT_EQ(plain.toBytes(), QByteArray("<?xml version=\"1.0\" ?>\r\n<a>\r\n <b>\r\nx\r\n </b>\r\n</a>\r\n"));

    XmlDocument cyrillic;
    cyrillic.setEncoding(QStringLiteral("windows-1251"));
    cyrillic.setRoot(QStringLiteral("a"));
    cyrillic.addRecord(QStringLiteral("b"), QString::fromUtf8("Жив"));
    // The three letters of "Жив" must come out as the single bytes C6 E8 E2 of windows-1251, not
    // as UTF-8 pairs or character references.
    EXPECT_TRUE(cyrillic.toBytes().contains("\r\n\xc6\xe8\xe2\r\n"));
}

// Replacement goes character by character, so "x:y;z<@" keeps its length of seven and becomes
// "x_y_z__". Just a leading digit makes the name longer, by an underscore put in front. The colon
// is replaced too, so no name can turn into a namespace prefix.
TEST(XmlDocument, NamesAreMadeValid)
{
    const struct
    {
        const char *given;
        const char *valid;
    } cases[] = {
        {"broj grla", "broj_grla"},
        {"a!b\"c#d,e.f/g", "a_b_c_d_e_f_g"},
        {"x:y;z<@", "x_y_z__"},
        {"[k]^`{|}~", "_k_______"},
        {"1grlo", "_1grlo"},
        {"mleko_kg-305", "mleko_kg-305"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(XmlDocument::validName(QString::fromLatin1(c.given)), QString::fromLatin1(c.valid)) << c.given;
}

TEST(XmlDocument, UncreatableFileGivesTheTargetMessage)
{
    XmlDocument xml;
    const QString path = QStringLiteral("/nonexistent/folder/spisak.XML");
    EXPECT_FALSE(xml.open(path));
    EXPECT_TRUE(xml.errorMessage().startsWith(QStringLiteral("ERROR:(")));
    EXPECT_TRUE(xml.errorMessage().endsWith(QStringLiteral("\nCan't create target file ") + path));
    // Callers may go on filling a document whose open() failed; the failure must come back from
    // close().
    xml.setRoot(QStringLiteral("a"));
    xml.addRecord(QStringLiteral("b"));
    EXPECT_FALSE(xml.close());
}

// Takes a full code point, so 0x1F404 becomes a surrogate pair in the QString. The length is
// passed explicitly, which lets a NUL character through where a terminated string would end.
QString xmlWithChar(const char *before, char32_t c, const char *after)
{
    return QString::fromUtf8(before) + QString::fromUcs4(&c, 1) + QString::fromUtf8(after);
}

// One record read back: its attribute "v", its text and the comment before it.
struct ReadBack
{
    QString attribute;
    QString text;
    QString comment;
};

// Parses the document's text (decoded here, since Qt's reader knows neither
// code page) and gives every record of the root.
QList<ReadBack> readBack(const QByteArray &bytes, core::CodePage codePage, QString *error)
{
    QXmlStreamReader xml(core::decodeText(bytes, codePage));
    QList<ReadBack> out;
    QString comment;
    // The root is at depth 1 and its records at depth 2. Deeper elements would neither open an
    // entry nor add their text to one.
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth == 2)
                out.append({xml.attributes().value(QStringLiteral("v")).toString(), QString(), comment});
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        case QXmlStreamReader::Characters:
            // Appended rather than assigned, because the reader may deliver the text of one
            // element in several pieces.
            if (depth == 2)
                out.last().text += xml.text();
            break;
        // Kept until the next comment replaces it, so the pairing with records relies on the test
        // adding one comment before each record.
        case QXmlStreamReader::Comment: comment = xml.text().toString(); break;
        default: break;
        }
    }
    // Written only on failure, so the caller has to pass in an empty string to be able to test for
    // success.
    if (xml.hasError())
        *error = xml.errorString();
    return out;
}

// What a value becomes in the file: trailing blanks go (the layout), and
// characters XML cannot hold at all become '?'.
QString expectedBack(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A high half counts as a pair only when a low half follows; the size check keeps at(i +
        // 1) inside the string.
        const bool pair = c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate();
        if (pair) {
            out += c;
            // Also moves past the low half, which would otherwise be met alone in the next round
            // and turned into '?'.
            out += value.at(++i);
        } else if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.isSurrogate()
                   || c.unicode() >= 0xFFFE) {
            // For example "vt", 0x0B, "ff", 0x0C becomes "vt?ff?". Tab, line feed and carriage
            // return stay, and so do 0x7F and 0x85, which XML 1.0 allows.
            out += u'?';
        } else {
            out += c;
        }
    }
    // Removes plain blanks alone and from the end alone: "trailing blanks   " loses three, "
    // leading blanks" keeps its own.
    while (out.endsWith(u' '))
        out.chop(1);
    return out;
}

} // namespace

// Hostile values in element text, attributes and comments, in every encoding:
// every file is well-formed and gives the values back, characters outside the
// code page included (as character references).
TEST(XmlDocument, EveryValueIsEscapedAndComesBack)
{
    const QList<QString> values = {
        QStringLiteral("a\"b<c&d>e'f"),
        QStringLiteral("]]> <![CDATA[ x ]]>"),
        QStringLiteral("x--y"), QStringLiteral("--"), QStringLiteral("-"), QStringLiteral("a---b-"),
        QStringLiteral("&amp; &#38; &lt;"),
        QStringLiteral("tab\there"), QStringLiteral("line\r\nbreak\nand\rcr"),
        xmlWithChar("nul", 0, "x"), xmlWithChar("bell", 7, "x"), xmlWithChar("esc", 0x1B, "x"),
        xmlWithChar("vt", 0x0B, "ff\x0c"), xmlWithChar("del", 0x7F, "c1"), xmlWithChar("nel", 0x85, "x"),
        QString::fromUtf8("Ђурђевић Љиљана"), QString::fromUtf8("Šđčćž ŠĐČĆŽ"),
        QString::fromUtf8("Straße naïve ø €"), xmlWithChar("krava ", 0x1F404, ""),
        xmlWithChar("half ", 0xD800, " pair"), xmlWithChar("not a char ", 0xFFFE, ""), xmlWithChar("", 0xFFFF, ""),
        QStringLiteral("   leading blanks"), QStringLiteral("trailing blanks   "),
    };
    const QList<std::pair<const char *, core::CodePage>> encodings = {
        {"windows-1250", core::CodePage::Cp1250},
        {"windows-1251", core::CodePage::Cp1251},
        {"UTF-8", core::CodePage::Utf8},
        {nullptr, core::CodePage::Utf8},   // no encoding declared: ASCII and references
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList written;
    for (const auto &[encoding, codePage] : encodings) {
        SCOPED_TRACE(encoding ? encoding : "no encoding");
        XmlDocument xml;
        // Numbered by the files written so far, giving f0.xml to f3.xml in the order of the
        // encodings; the checks on written[0] below rely on windows-1250 being first.
        const QString path = dir.filePath(QStringLiteral("f%1.xml").arg(written.size()));
        ASSERT_TRUE(xml.open(path));
        if (encoding) {
            ASSERT_TRUE(xml.setEncoding(QString::fromLatin1(encoding)));
        }
        ASSERT_TRUE(xml.setRoot(QStringLiteral("poreklo")));
        for (const QString &value : values) {
            xml.addComment(value);
            ASSERT_TRUE(xml.addRecord(QStringLiteral("grlo"), value));
            // Each round adds another "grlo", and the attribute must land on the newest one.
            // Comparing record by record further down would expose a value that went to an earlier
            // record.
            ASSERT_TRUE(xml.addAttribute(QStringLiteral("grlo"), QStringLiteral("v"), value));
        }
        const QByteArray bytes = xml.toBytes();
        if (!encoding) {
            // With no encoding declared a parser assumes UTF-8, and pure ASCII reads the same
            // there as in either code page, so anything above 0x7F has to be a reference.
            EXPECT_FALSE(std::any_of(bytes.cbegin(), bytes.cend(), [](char b) { return quint8(b) >= 0x80; }));
        }
        ASSERT_TRUE(xml.close()) << xml.errorMessage().toStdString();
        written << path;

        QString error;
        const QList<ReadBack> back = readBack(bytes, codePage, &error);
        EXPECT_EQ(error, QString());
        // Stops here on a mismatch, since the loop below indexes both lists with the same i.
        ASSERT_EQ(back.size(), values.size());
        for (qsizetype i = 0; i < values.size(); ++i) {
            SCOPED_TRACE(values[i].toStdString());
            const QString expected = expectedBack(values[i]);
            // A parser turns a raw tab or line break in an attribute into a blank, so these values
            // come back unchanged only if the file holds them as character references.
            EXPECT_EQ(back[i].attribute, expected);
            // The text stands alone on the line after the start tag.
            const QString text = expected.isEmpty() ? QString() : QStringLiteral("\n") + expected + QStringLiteral("\n ");
            EXPECT_EQ(back[i].text, text);
            // XML forbids "--" inside a comment and offers no escape for it there, so comments are
            // altered instead of given back exactly: "x--y" becomes "x- -y".
            EXPECT_FALSE(back[i].comment.contains(QStringLiteral("--")));
            EXPECT_FALSE(back[i].comment.contains(u'\n'));
        }
    }

    // The characters outside the code page are references, not '?'.
    const QByteArray cp1250 = readFileBytes(written[0]);
    EXPECT_TRUE(cp1250.contains("&#1026;&#1091;&#1088;&#1106;")) << cp1250.constData();   // Ђурђ
    EXPECT_TRUE(cp1250.contains("krava &#128004;"));
    // Letters the code page does hold must stay single bytes; writing references for them as well
    // would still parse, but would change the file.
    EXPECT_TRUE(cp1250.contains("\x8A\xF0\xE8\xE6\x9E"));   // Šđčćž as bytes of 1250
    EXPECT_TRUE(cp1250.contains("<!-- x- -y -->"));

    if (xmllintPath().isEmpty())
        GTEST_SKIP() << "xmllint is not installed (Debian package libxml2-utils); well-formedness not checked";
    EXPECT_EQ(xmllintComplaints(written), QString());
}

// Names that stay invalid after validName() are refused with a reason,
// nothing is added and the document with them is not written: close() fails
// rather than report a file that lacks what it was given. A name the code
// page cannot write refuses the document too.
TEST(XmlDocument, RefusesNamesThatAreNotXml)
{
    QTemporaryDir dir;
    // Each entry survives validName() in a form that is still no name. A tab is not replaced the
    // way a blank is, "-" may not come first, and U+0300 is a combining mark that may follow in a
    // name but not begin one.
    const QList<QString> invalid = {
        QString(), QStringLiteral("-grlo"), xmlWithChar("a", 1, "b"), xmlWithChar("a", 0x09, "b"),
        QString::fromUtf8("§grlo"), QString::fromUtf8("a×b"), xmlWithChar("", 0x0300, "x"),
        xmlWithChar("a", 0xFFFE, ""), xmlWithChar("a", 0xD800, ""),
    };
    for (const QString &name : invalid) {
        SCOPED_TRACE(name.toStdString());
        XmlDocument xml;
        const QString path = dir.filePath(QStringLiteral("n.xml"));
        ASSERT_TRUE(xml.open(path));
        EXPECT_FALSE(xml.setRoot(name));
        EXPECT_TRUE(xml.errorMessage().contains(QStringLiteral("is not a valid XML element name")));
        // A proper root is accepted after the refused one, but it does not clear the refusal:
        // toBytes() and close() must still fail below.
        ASSERT_TRUE(xml.setRoot(QStringLiteral("a")));
        EXPECT_FALSE(xml.addRecord(name, QStringLiteral("x")));
        // The refused record must leave no trace, not even an empty element.
        EXPECT_TRUE(xml.isEmpty());
        ASSERT_TRUE(xml.addRecord(QStringLiteral("b")));
        EXPECT_FALSE(xml.addField(QStringLiteral("b"), name, QStringLiteral("x")));
        EXPECT_FALSE(xml.addAttribute(QStringLiteral("b"), name, QStringLiteral("x")));
        EXPECT_TRUE(xml.errorMessage().contains(QStringLiteral("is not a valid XML attribute name")));
        EXPECT_TRUE(xml.toBytes().isEmpty());
        EXPECT_FALSE(xml.close());
        // The last refusal was about an attribute, yet close() reports an element name again: an
        // earlier refusal is the one that is kept for the final message.
        EXPECT_TRUE(xml.errorMessage().contains(QStringLiteral("is not a valid XML element name")));
        EXPECT_FALSE(QFile::exists(path)); // a refused document leaves no file
    }
    {
        // A refused record alone is no empty success either.
        XmlDocument xml;
        ASSERT_TRUE(xml.open(dir.filePath(QStringLiteral("x.xml"))));
        ASSERT_TRUE(xml.setRoot(QStringLiteral("a")));
        EXPECT_FALSE(xml.addRecord(QStringLiteral("-x")));
        // Compare the document with nothing added at all, where close() returns true. A refused
        // record must make the difference, or its data would vanish behind an empty file.
        EXPECT_FALSE(xml.close());
    }

    // Letters are names in any code page that holds them; names cannot be
    // references, so Cyrillic names refuse a windows-1250 document.
    XmlDocument cyrillic;
    ASSERT_TRUE(cyrillic.open(dir.filePath(QStringLiteral("c.xml"))));
    ASSERT_TRUE(cyrillic.setEncoding(QStringLiteral("windows-1250")));
    ASSERT_TRUE(cyrillic.setRoot(QStringLiteral("a")));
    // Accepted at this point, since "грло" is valid XML. Whether the code page can write it comes
    // out when the bytes are made, so toBytes() and close() are what fail.
    ASSERT_TRUE(cyrillic.addRecord(QString::fromUtf8("грло"), QStringLiteral("x")));
    EXPECT_TRUE(cyrillic.toBytes().isEmpty());
    EXPECT_FALSE(cyrillic.close());
    EXPECT_EQ(cyrillic.errorMessage(), QString::fromUtf8("The XML name \"грло\" cannot be written in windows-1250."));

    XmlDocument rootless;
    ASSERT_TRUE(rootless.open(dir.filePath(QStringLiteral("r.xml"))));
    // A record may be added before any root and the call returns true; the missing root is
    // reported by close().
    ASSERT_TRUE(rootless.addRecord(QStringLiteral("b")));
    EXPECT_FALSE(rootless.close());
    EXPECT_EQ(rootless.errorMessage(), QStringLiteral("The XML document has no root element."));
}

TEST(XmlDocument, EncodingsAndRepeatedAttributes)
{
    XmlDocument xml;
    // A refused encoding, unlike a refused name or version, does not spoil the document: the next
    // call sets a good one and the bytes below are produced.
    EXPECT_FALSE(xml.setEncoding(QStringLiteral("ISO-8859-2\" x=\"")));
    EXPECT_TRUE(xml.setEncoding(QStringLiteral("cp1250")));   // declared by its XML name
    xml.setRoot(QStringLiteral("a"));
    xml.addRecord(QStringLiteral("b"));
    xml.addAttribute(QStringLiteral("b"), QStringLiteral("id"), QStringLiteral("1"));
    // XML allows an attribute name once per tag, so the second value replaces the first and the
    // record ends up with id="2".
    xml.addAttribute(QStringLiteral("b"), QStringLiteral("id"), QStringLiteral("2"));
    EXPECT_EQ(xml.toBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n"
                                        "<a>\r\n <b id=\"2\"/>\r\n</a>\r\n"));
}

// The declaration's version is "1." and digits: a text that would end the
// declaration or that no parser reads refuses the document.
TEST(XmlDocument, RefusesAVersionXmlCannotDeclare)
{
    QTemporaryDir dir;
    // The first text would close the declaration early and add elements of its own. The others
    // fail on form: nothing at all, a major number other than 1, no digit after the point, a
    // trailing blank, and a letter.
    for (const char *version : {"1.0\"?><x/><?y \"", "", "2.0", "1.", "1.0 ", "1.x"}) {
        SCOPED_TRACE(version);
        XmlDocument xml;
        const QString path = dir.filePath(QStringLiteral("v.xml"));
        ASSERT_TRUE(xml.open(path));
        EXPECT_FALSE(xml.setVersion(QString::fromUtf8(version)));
        // The later calls succeed as usual, so a caller that ignores the result of setVersion()
        // learns of the refusal from close().
        ASSERT_TRUE(xml.setRoot(QStringLiteral("a")));
        ASSERT_TRUE(xml.addRecord(QStringLiteral("b"), QStringLiteral("1")));
        EXPECT_TRUE(xml.toBytes().isEmpty());
        EXPECT_FALSE(xml.close());
        EXPECT_EQ(xml.errorMessage(), QStringLiteral("\"%1\" is not an XML version.").arg(QString::fromUtf8(version)));
        EXPECT_FALSE(QFile::exists(path)); // a refused document leaves no file
    }
    XmlDocument xml;
    EXPECT_TRUE(xml.setVersion(QStringLiteral("1.1")));
    ASSERT_TRUE(xml.setRoot(QStringLiteral("a")));
    ASSERT_TRUE(xml.addRecord(QStringLiteral("b")));
    // The accepted version is written as given, and a record without a value becomes the short tag
    // <b/> instead of a start and end tag with an empty line between them.
    EXPECT_EQ(xml.toBytes(), QByteArray("<?xml version=\"1.1\" ?>\r\n<a>\r\n <b/>\r\n</a>\r\n"));
}
