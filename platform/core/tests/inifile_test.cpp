#include "platform/core/atomicfile.h"
#include "platform/core/inifile.h"
#include "qtprint.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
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

namespace {

QString withChar(const char *before, char16_t c, const char *after)
{
    return QString::fromUtf8(before) + QChar(c) + QString::fromUtf8(after);
}

} // namespace

// Every value comes back as it was set, and no value, key or section name
// changes the file's structure: a pasted line break once added a section and
// lost the saved query after it.
TEST(IniFile, EveryValueRoundTripsThroughTheFile)
{
    struct Case { const char *what; QString section; QString key; QString value; };
    const QList<Case> cases = {
        {"CR LF", "Upiti", "Name1", "Krave\r\nmuzne"},
        {"LF alone", "Upiti", "Name1", "a\nb"},
        {"CR alone", "Upiti", "Name1", "a\rb"},
        {"a section pasted in", "Upiti", "Name1", "x\r\n[Upiti]\r\nQuery2=lost"},
        {"edge blanks", "Upiti", "Name1", "  both ends  "},
        {"enclosing quotes", "Upiti", "Name1", "\"quoted\""},
        {"enclosing apostrophes", "Upiti", "Name1", "'quoted'"},
        {"one quote", "Upiti", "Name1", "\""},
        {"quote and blank", "Upiti", "Name1", "\" "},
        {"quotes inside", "Upiti", "Name1", "IME = \"Ana\" AND 'x'"},
        {"= ; [ ] in the value", "Upiti", "Name1", "a=b;c[d]"},
        {"starts like a comment", "Upiti", "Name1", ";not a comment"},
        {"starts like a section", "Upiti", "Name1", "[Nije]"},
        {"Cyrillic outside 1250", "Upiti", "Name1", QString::fromUtf8("Ђурђевић Љиљана")},
        {"outside the BMP", "Upiti", "Name1", QString::fromUtf8("krava 🐄")},
        {"lone surrogate", "Upiti", "Name1", withChar("a", 0xD800, "b")},
        {"tab", "Upiti", "Name1", "a\tb\t"},
        {"NUL", "Upiti", "Name1", withChar("a", 0, "b")},
        {"other controls", "Upiti", "Name1", withChar("\x01", 0x7F, "\x1B")},
        {"C1 control", "Upiti", "Name1", withChar("a", 0x81, "b")},
        {"backslash path", "Upiti", "Name1", "C:\\Tolvenk\\new\\"},
        {"looks escaped", "Upiti", "Name1", "\\\"x\\n\""},
        {"looks half escaped", "Upiti", "Name1", "\\\"x"},
        {"empty", "Upiti", "Name1", ""},
        {"key with =", "Upiti", "A=B", "v"},
        {"key like a section", "Upiti", "[Nije", "v"},
        {"key like a comment", "Upiti", ";Nije", "v"},
        {"key with a line break", "Upiti", "Name\r\n[X]", "v"},
        {"key outside 1250", "Upiti", QString::fromUtf8("Кључ"), "v"},
        {"key looks escaped", "Upiti", "\\\"k\"", "v"},
        {"section with ]", "Up]iti", "Name1", "v"},
        {"section with a line break", "Up\r\niti", "Name1", "v"},
        {"section outside 1250", QString::fromUtf8("Упити"), "Name1", "v"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (CodePage codePage : {CodePage::Cp1250, CodePage::Utf8}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            const QString path = dir.filePath("q.ini");
            QFile::remove(path);
            {
                IniFile ini(path, codePage);
                ini.setValue(c.section, c.key, c.value);
                ini.setValue(c.section, "Query1", "GODINA = 2024");
                ini.setValue("Zadnja", "Count", 1);
                ASSERT_TRUE(ini.save());
            }
            IniFile again(path, codePage);
            ASSERT_TRUE(again.load());
            EXPECT_EQ(again.sections(), QStringList({c.section, "Zadnja"}));
            EXPECT_EQ(again.keys(c.section), QStringList({c.key, "Query1"}));
            EXPECT_EQ(again.value(c.section, c.key), c.value);
            EXPECT_EQ(again.value(c.section, "Query1"), "GODINA = 2024");
            EXPECT_EQ(again.intValue("Zadnja", "Count"), 1);

            // Changing the value where it stands keeps the structure too.
            again.setValue(c.section, c.key, c.value + "\r\n2");
            IniFile third(path, codePage);
            third.fromBytes(again.toBytes());
            EXPECT_EQ(third.value(c.section, c.key), c.value + "\r\n2");
            EXPECT_EQ(third.toBytes().count("\r\n"), 5);
        }
    }
}

// Values that Windows could read are written so that Windows reads them;
// only what it cannot hold is escaped, and old files read as before.
TEST(IniFile, EscapesOnlyWhatALineCannotHold)
{
    IniFile ini;
    ini.setValue("S", "Path", "C:\\Tolvenk\\XML");
    ini.setValue("S", "Ime", QString::fromUtf8("Šapić"));
    ini.setValue("S", "Blanks", " x ");
    ini.setValue("S", "Name1", "a\r\nb\\c\"d");
    ini.setValue("S", "Cyr", QString::fromUtf8("Ж") + "a");
    EXPECT_EQ(ini.toBytes(), "[S]\r\n"
                             "Path=C:\\Tolvenk\\XML\r\n"
                             "Ime=\x8A" "api\xE6\r\n"
                             "Blanks=\" x \"\r\n"
                             "Name1=\\\"a\\r\\nb\\\\c\\\"d\"\r\n"
                             "Cyr=\\\"\\u0416a\"\r\n");

    ini.fromBytes("[S]\r\n"
                  "A=\"C:\\new folder\\\"\r\n"    // quoted path: quotes removed
                  "B=\\\"C:\\x\"\r\n"             // not an escape: read as it stands
                  "C=\\\"open\r\n");
    EXPECT_EQ(ini.value("S", "A"), "C:\\new folder\\");
    EXPECT_EQ(ini.value("S", "B"), "\\\"C:\\x\"");
    EXPECT_EQ(ini.value("S", "C"), "\\\"open");
}

TEST(IniFile, NewFilesAreReadableByTheOwnerOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("LOGIN_DRVK.INI");
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                        | QFileDevice::WriteOther;
    IniFile ini(path);
    ini.setValue("Server", "Server", "db1");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(QFile(path).permissions() & (ownerOnly | others), ownerOnly);
    ini.setValue("Name", "Name", "drvk");
    ASSERT_TRUE(ini.save());   // replacing the file keeps it owner-only
    EXPECT_EQ(QFile(path).permissions() & (ownerOnly | others), ownerOnly);
}

// After a load, the file holds what a save would write until a value changes;
// a missing file holds nothing.
TEST(IniFile, TellsWhetherItStillHoldsWhatWasLoaded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("LOGIN.INI"));
    IniFile missing(path);
    ASSERT_TRUE(missing.load());
    EXPECT_FALSE(missing.holdsWhatWasLoaded());
    missing.setValue(QStringLiteral("Server"), QStringLiteral("Server"), QStringLiteral("db1"));
    ASSERT_TRUE(missing.save());

    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_TRUE(ini.holdsWhatWasLoaded());
    ini.setValue(QStringLiteral("Server"), QStringLiteral("Server"), QStringLiteral("db1"));
    EXPECT_TRUE(ini.holdsWhatWasLoaded()) << "the same value again";
    ini.setValue(QStringLiteral("Server"), QStringLiteral("Server"), QStringLiteral("db2"));
    EXPECT_FALSE(ini.holdsWhatWasLoaded());
}

// A file others can reach is closed to them, one its owner cannot read or
// write is opened to him again; a file that is his alone is not touched.
TEST(IniFile, RestrictsAFileToItsOwnerOnlyWhenItIsNotAlready)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    using P = QFileDevice;
    const auto ownerOnly = P::ReadOwner | P::WriteOwner;
    const auto all = ownerOnly | P::ExeOwner | P::ReadGroup | P::WriteGroup | P::ExeGroup | P::ReadOther
                     | P::WriteOther | P::ExeOther;
    const struct { QFileDevice::Permissions given; bool open; } cases[] = {
        {ownerOnly, false},
        {P::ReadOwner, false},
        {ownerOnly | P::ReadGroup | P::ReadOther, true},
        {ownerOnly | P::WriteOther, true},
        {ownerOnly | P::ExeOwner, true},
        {P::ReadOwner | P::ExeGroup, true},
    };
    const QString path = dir.filePath("LOGIN_DRVK.INI");
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.given));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile::setPermissions(path, c.given));
        EXPECT_EQ(IniFile::isOpenToOthers(path), c.open);
        EXPECT_TRUE(IniFile::restrictToOwner(path));
        EXPECT_EQ(QFile(path).permissions() & all, ownerOnly);
        EXPECT_FALSE(IniFile::isOpenToOthers(path));
        ASSERT_TRUE(QFile::remove(path));
    }
    // A missing file is neither open nor made.
    EXPECT_FALSE(IniFile::isOpenToOthers(path));
    EXPECT_TRUE(IniFile::restrictToOwner(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    // A folder in the file's place keeps its rights: without them for
    // others or to be entered, what it holds would be shut away.
    ASSERT_TRUE(QDir().mkdir(path));
    const QFileDevice::Permissions folder = QFileInfo(path).permissions();
    EXPECT_TRUE(IniFile::restrictToOwner(path));
    EXPECT_EQ(QFileInfo(path).permissions(), folder);
}

// A save that would write what the file holds already leaves the file alone
// (no rewrite, no sync of the disk); a changed value is written.
TEST(IniFile, ASaveWithNothingChangedLeavesTheFileAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("KRAVE.INI");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kSample);
    }
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    const auto stamp = [&path] { return QFileInfo(path).lastModified().toSecsSinceEpoch(); };
    const auto age = [&path, &old] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    };
    age();
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    ini.setValue("Server", "Name", "local");   // the value it has
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(stamp(), old.toSecsSinceEpoch());
    ini.setValue("Server", "Name", "db1");
    ASSERT_TRUE(ini.save());
    EXPECT_NE(stamp(), old.toSecsSinceEpoch());
    IniFile again(path);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.value("Server", "Name"), QStringLiteral("db1"));
}

// A save the disk cannot take keeps the earlier file as it was (a new one is
// not left behind empty) and says why in Serbian, the system's words after.
TEST(IniFile, AFailedSaveKeepsTheEarlierFileAndSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed);
        const QString path = dir.filePath(existed ? QStringLiteral("Krave.INI") : QStringLiteral("Novi.INI"));
        IniFile ini(path);
        ini.setValue(QStringLiteral("Server"), QStringLiteral("Server"), QStringLiteral("db1"));
        QByteArray earlier;
        if (existed) {
            ASSERT_TRUE(ini.save());
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            earlier = f.readAll();
        }
        ini.setValue(QStringLiteral("Server"), QStringLiteral("Server"), QStringLiteral("db2.farma.rs"));
        QString message;
        {
            const core::testing::WriteLimit full(5);
            EXPECT_FALSE(ini.save(&message));
        }
        EXPECT_TRUE(message.startsWith(QStringLiteral("Datoteka "))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("No space left on device"))) << message.toStdString();
        // The earlier file is said to stay only where there was one.
        EXPECT_EQ(message.contains(QStringLiteral("Ranija datoteka tog imena ostala je nepromenjena.")), existed)
            << message.toStdString();
        EXPECT_EQ(QFileInfo::exists(path), existed);
        if (existed) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), earlier);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Krave.INI")});
}
