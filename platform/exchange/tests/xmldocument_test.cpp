#include "platform/exchange/xmldocument.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include "printers.h"

using namespace exchange;

namespace {

QByteArray readBytes(const QString &path)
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
    EXPECT_TRUE(xml.addAttribute(QStringLiteral("GRLO"), QStringLiteral("redni_broj"), QStringLiteral("   1")));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("id"), QStringLiteral("RS1234567890  "));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("tetovir"), QStringLiteral("00123"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("datum_r"), QStringLiteral("05/03/21"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("mleko_kg"), QStringLiteral(" 8500"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("otac_ime"),
                 QString::fromUtf8("Žarko & <Šumadinac> 'S' \"Ć\""));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("majcin_otac_gme"), QString());
    xml.addField(QStringLiteral("grlo"), QStringLiteral("junica"), QStringLiteral("*"));
    EXPECT_FALSE(xml.addField(QStringLiteral("krava"), QStringLiteral("id"), QStringLiteral("dropped")));

    xml.addRecord(QStringLiteral("grlo"));
    xml.addAttribute(QStringLiteral("grlo"), QStringLiteral("redni_broj"), QStringLiteral("   2"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("id"), QStringLiteral("RS9876543210"));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("mleko_kg"), QStringLiteral("     "));
    xml.addField(QStringLiteral("grlo"), QStringLiteral("majka"), QString());
    xml.addField(QStringLiteral("majka"), QStringLiteral("id"), QStringLiteral("RS555"));
}

TEST(XmlDocument, MatchesTheExpectedFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poreklo.XML"));
    XmlDocument xml;
    ASSERT_TRUE(xml.open(path)) << xml.errorMessage().toStdString();
    EXPECT_EQ(readBytes(path), QByteArray()); // created empty at once
    buildPedigree(xml);
    ASSERT_TRUE(xml.close()) << xml.errorMessage().toStdString();

    const QString expectedPath = QStringLiteral(HERDBOOK_TEST_DATA "/poreklo.xml");
    const QByteArray expected = readBytes(expectedPath);
    const QByteArray actual = readBytes(path);
    EXPECT_EQ(actual, expected) << "actual:\n" << actual.constData()
                                << "\nregenerate the reference only after checking the difference: cp "
                                << path.toStdString() << " " << expectedPath.toStdString();

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed (Debian package libxml2-utils); validity not checked";
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), path});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();
}

TEST(XmlDocument, NothingAddedLeavesTheFileEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.XML"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    XmlDocument xml;
    ASSERT_TRUE(xml.open(path));
    xml.setEncoding(QStringLiteral("windows-1250"));
    xml.setRoot(QStringLiteral("odgajivaci"));
    EXPECT_TRUE(xml.isEmpty());
    EXPECT_TRUE(xml.close());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readBytes(path), QByteArray());
}

TEST(XmlDocument, DeclarationWithoutEncodingAndCyrillicCodePage)
{
    XmlDocument plain;
    plain.setRoot(QStringLiteral("a"));
    plain.addRecord(QStringLiteral("b"), QStringLiteral("x"));
    EXPECT_EQ(plain.toBytes(), QByteArray("<?xml version=\"1.0\" ?>\r\n<a>\r\n <b>\r\nx\r\n </b>\r\n</a>\r\n"));

    XmlDocument cyrillic;
    cyrillic.setEncoding(QStringLiteral("windows-1251"));
    cyrillic.setRoot(QStringLiteral("a"));
    cyrillic.addRecord(QStringLiteral("b"), QString::fromUtf8("Жив"));
    EXPECT_TRUE(cyrillic.toBytes().contains("\r\n\xc6\xe8\xe2\r\n"));
}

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
    xml.setRoot(QStringLiteral("a"));
    xml.addRecord(QStringLiteral("b"));
    EXPECT_FALSE(xml.close());
}

} // namespace
