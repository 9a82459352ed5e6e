#include "platform/core/inifile.h"
#include "qtprint.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace core;

namespace {

// A file as a person and Windows leave it: a comment before any section,
// blanks around names, a quoted value, a line without '=', repeated keys.
const QByteArray kSample =
    "; window positions\r\n"
    "\r\n"
    "[BrowseGrla]\r\n"
    "X=12\r\n"
    " Y = 40 px \r\n"
    "Naziv=\"Krave i junice\"\r\n"
    "stray text\r\n"
    "x=99\r\n"
    "\r\n"
    "; next\r\n"
    "[Server]\r\n"
    "Name=local\r\n";

} // namespace

TEST(IniFile, RoundTripKeepsEveryByte)
{
    IniFile ini;
    ini.fromBytes(kSample);
    EXPECT_EQ(ini.toBytes(), kSample);

    // Latin letters of code page 1250 survive unchanged too.
    const QByteArray cp1250 = "[Vlasnik]\r\nIme=\x8A" "api\xE6 \xC8" "e\xF0" "a\r\n";
    ini.fromBytes(cp1250);
    EXPECT_EQ(ini.value("vlasnik", "ime"), QString::fromUtf8("Šapić Čeđa"));
    EXPECT_EQ(ini.toBytes(), cp1250);
}

TEST(IniFile, ReadsAsWindowsDoes)
{
    IniFile ini;
    ini.fromBytes(kSample);
    EXPECT_EQ(ini.value("browsegrla", "x"), "12");          // first of repeated keys
    EXPECT_EQ(ini.value("BROWSEGRLA", "y"), "40 px");
    EXPECT_EQ(ini.intValue("BrowseGrla", "Y"), 40);
    EXPECT_EQ(ini.value("BrowseGrla", "Naziv"), "Krave i junice");
    EXPECT_FALSE(ini.contains("BrowseGrla", "stray text"));
    EXPECT_FALSE(ini.contains("BrowseGrla", "Name"));       // keys belong to their section
    EXPECT_EQ(ini.value("Nema", "X", "def"), "def");
    EXPECT_EQ(ini.intValue("Server", "Name", -1), -1);     // no digits
    EXPECT_EQ(ini.sections(), QStringList({"BrowseGrla", "Server"}));
    EXPECT_EQ(ini.keys("browsegrla"), QStringList({"X", "Y", "Naziv"}));
}

TEST(IniFile, ChangesTouchOnlyTheirLines)
{
    IniFile ini;
    ini.fromBytes(kSample);
    ini.setValue("BROWSEGRLA", "x", 15);        // keeps the spelling "X"
    ini.setValue("browsegrla", "W", 300);       // after the last entry, before the blank line
    ini.setValue("Server", "Name", "postgres://db1:5433");
    ini.setValue("ServerPort", "Port", 1433);   // new section at the end
    ini.remove("BrowseGrla", "Naziv");
    EXPECT_EQ(ini.toBytes(),
              "; window positions\r\n"
              "\r\n"
              "[BrowseGrla]\r\n"
              "X=15\r\n"
              " Y = 40 px \r\n"
              "stray text\r\n"
              "x=99\r\n"
              "W=300\r\n"
              "\r\n"
              "; next\r\n"
              "[Server]\r\n"
              "Name=postgres://db1:5433\r\n"
              "[ServerPort]\r\n"
              "Port=1433\r\n");

    ini.removeSection("browsegrla");
    EXPECT_EQ(ini.sections(), QStringList({"Server", "ServerPort"}));
    EXPECT_TRUE(ini.toBytes().startsWith("; window positions\r\n\r\n[Server]\r\n"));
}

TEST(IniFile, ReadsAnyLineEndAndWritesCrLf)
{
    IniFile ini;
    ini.fromBytes("[A]\nk=1\rm=2\r\nlast=3");
    EXPECT_EQ(ini.value("a", "K"), "1");
    EXPECT_EQ(ini.value("a", "M"), "2");
    EXPECT_EQ(ini.value("a", "LAST"), "3");
    EXPECT_EQ(ini.toBytes(), "[A]\r\nk=1\r\nm=2\r\nlast=3\r\n");
}

TEST(IniFile, SavesAndLoadsInItsCodePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("deeper/Krave.INI");
    {
        IniFile ini(path);
        EXPECT_TRUE(ini.load());   // missing file: empty
        EXPECT_TRUE(ini.sections().isEmpty());
        ini.setValue("Izveštaj", "Naslov", QString::fromUtf8("Žeđ"));
        ASSERT_TRUE(ini.save());
    }
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), "[Izve\x9Ataj]\r\nNaslov=\x8E" "e\xF0\r\n");

    IniFile again(path);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.value(QString::fromUtf8("IZVEŠTAJ"), "naslov"), QString::fromUtf8("Žeđ"));

    IniFile utf8(dir.filePath("u.ini"), CodePage::Utf8);
    utf8.setValue("S", "K", QString::fromUtf8("Ђурђевић"));
    ASSERT_TRUE(utf8.save());
    IniFile utf8Again(dir.filePath("u.ini"), CodePage::Utf8);
    ASSERT_TRUE(utf8Again.load());
    EXPECT_EQ(utf8Again.value("s", "k"), QString::fromUtf8("Ђурђевић"));
}

TEST(IniFile, KeepsAByteOrderMark)
{
    IniFile ini;   // code page 1250 by default, but the mark wins
    const QByteArray withBom = "\xEF\xBB\xBF[S]\r\nK=\xC4\x8D\r\n";
    ini.fromBytes(withBom);
    EXPECT_EQ(ini.value("S", "K"), QString::fromUtf8("č"));
    EXPECT_EQ(ini.toBytes(), withBom);
}
