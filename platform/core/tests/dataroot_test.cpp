/*
 * Checks where the program keeps its files and how its installation settings are stored there. The
 * fixture points the root at a temporary folder through an environment variable, so the path,
 * folder and settings tests leave a real installation alone. The settings tests save with one
 * object and load with another, so that what they compare has passed through the file. The root is
 * state of the whole process, which is why each test that changes it puts it back.
 */
#include "platform/core/atomicfile.h"
#include "platform/core/dataroot.h"
#include "platform/core/installationsettings.h"
#include "qtprint.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace core;

namespace {

// Points HERDBOOK_DATA_ROOT at a fresh folder for one test.
class IsolatedRoot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Read before it is overwritten, so that TearDown can restore what the process was started
        // with.
        saved = qgetenv("HERDBOOK_DATA_ROOT");
        qputenv("HERDBOOK_DATA_ROOT", dir.path().toUtf8());
    }
    void TearDown() override
    {
        // qgetenv gives an empty array for an unset variable, so empty is restored by unsetting
        // it.
        if (saved.isEmpty())
            qunsetenv("HERDBOOK_DATA_ROOT");
        else
            qputenv("HERDBOOK_DATA_ROOT", saved);
        // The configured root is static and outlives the fixture; cleared here, it cannot reach
        // the next test.
        DataRoot::setConfiguredRoot(QString());
    }
    // Deletes the folder with its contents when the fixture is destroyed, which is after TearDown.
    QTemporaryDir dir;
    QByteArray saved;
};

} // namespace

TEST_F(IsolatedRoot, CreatesTheSharedTree)
{
    EXPECT_TRUE(DataRoot::isIsolated());
    EXPECT_EQ(DataRoot::root(), dir.path());
    // The program name is given in lower case, yet its folder is expected as MLIST/KRAVE: on a
    // file system that tells case apart, the two spellings would be different folders.
    ASSERT_TRUE(DataRoot::createFolders({QStringLiteral("krave")}));
    for (const char *folder : {"TEMP", "XML", "KVIRN", "KVIRN_ARH", "MLIST", "MLIST/KRAVE"})
        EXPECT_TRUE(QFileInfo(dir.filePath(QLatin1String(folder))).isDir()) << folder;
    EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("MLIST/TOV"))).exists()) << "only the program's own";
    EXPECT_EQ(DataRoot::kvirnArchive(), dir.path() + "/KVIRN_ARH");
    EXPECT_EQ(DataRoot::mlistFolder("ovce"), dir.path() + "/MLIST/OVCE");
}

TEST_F(IsolatedRoot, ResolvesWindowsPaths)
{
    const QString r = dir.path();
    // The C:\Tolvenk prefix is matched without regard to case and replaced by the root. Known
    // folders come out in upper case (kvirn_arh becomes KVIRN_ARH, krave under MLIST becomes
    // KRAVE), while the file name keeps its spelling and blanks.
    EXPECT_EQ(DataRoot::resolve("C:\\Tolvenk\\XML\\odgajivaci.xml"), r + "/XML/odgajivaci.xml");
    EXPECT_EQ(DataRoot::resolve("c:\\tolvenk\\kvirn_arh\\a b.txt"), r + "/KVIRN_ARH/a b.txt");
    EXPECT_EQ(DataRoot::resolve("C:\\TOLVENK\\MLIST\\krave\\123.pdf"), r + "/MLIST/KRAVE/123.pdf");
    EXPECT_EQ(DataRoot::resolve("C:/Tolvenk/PEDIGRE_HF_1.xml"), r + "/PEDIGRE_HF_1.xml");
    EXPECT_EQ(DataRoot::resolve("C:\\Tolvenk"), r);
    // The prefix has to end at a path separator or at the end of the path. A plain startsWith
    // would take TolvenkX for the root and leave a path beginning with "X".
    EXPECT_EQ(DataRoot::resolve("C:\\TolvenkX\\a.txt"), "C:\\TolvenkX\\a.txt");   // not the root
    EXPECT_EQ(DataRoot::resolve("D:\\data\\a.txt"), "D:\\data\\a.txt");
}

TEST_F(IsolatedRoot, KeepsEveryFileUnderTheRoot)
{
    const QString r = dir.path();
    using Base = DataRoot::UserBase;
    EXPECT_EQ(DataRoot::userFolder(Base::AppData, "Tolvenk/Dravena"), r + "/Users/AppData/Tolvenk/Dravena");
    EXPECT_EQ(DataRoot::userFolder(Base::Documents, "Tolvenk"), r + "/Users/Documents/Tolvenk");
    // The program's own folder is not moved there: under the root as an application-data folder.
    EXPECT_EQ(DataRoot::userFolder(Base::ProgramFolder, "Tolvenk/Torvik"), r + "/Users/AppData/Tolvenk/Torvik");
    EXPECT_TRUE(DataRoot::loginIniPath().startsWith(r + '/'));
    EXPECT_TRUE(DataRoot::loginIniPath().endsWith("/LOGIN_DRVK.INI"));
    EXPECT_TRUE(DataRoot::installationSettingsPath().startsWith(r + '/'));
}

TEST(DataRoot, TheInstallationMovesTheRoot)
{
    // A plain TEST without the fixture, because the variable has to be absent for the configured
    // root to decide. It is therefore saved and restored by hand.
    const QByteArray saved = qgetenv("HERDBOOK_DATA_ROOT");
    qunsetenv("HERDBOOK_DATA_ROOT");
    DataRoot::setConfiguredRoot("/srv/tolvenk/");
    // The trailing slash is dropped, otherwise the joined path below would be "/srv/tolvenk//XML".
    EXPECT_EQ(DataRoot::root(), "/srv/tolvenk");
    EXPECT_EQ(DataRoot::xml(), "/srv/tolvenk/XML");
    // An empty root means none configured, and the default one applies again.
    DataRoot::setConfiguredRoot(QString());
    EXPECT_TRUE(DataRoot::root().endsWith("Tolvenk"));
    if (!saved.isEmpty())
        qputenv("HERDBOOK_DATA_ROOT", saved);
}

TEST_F(IsolatedRoot, InstallationSettingsDefaultToLocal)
{
    InstallationSettings settings;
    EXPECT_TRUE(settings.path().startsWith(dir.path()));
    // A missing file counts as success and leaves the defaults; a false result would turn every
    // first start into an error.
    ASSERT_TRUE(settings.load());   // no file yet
    EXPECT_EQ(settings.defaultServer(), "local");
    const DatabaseAddress central = settings.database(InstallationSettings::Database::Central);
    EXPECT_TRUE(central.isLocal());
    EXPECT_EQ(central.database, "DRVC_000");
    EXPECT_TRUE(central.password.isEmpty());
    EXPECT_EQ(settings.database(InstallationSettings::Database::Registry).database, "GOO");
    EXPECT_EQ(settings.database(InstallationSettings::Database::Transit).database, "GOO_Tranzit");
    EXPECT_EQ(settings.database(InstallationSettings::Database::Version).database, "VERZIJE");
    EXPECT_TRUE(settings.updaterCommand().isEmpty());
    // The root in use comes from the environment here; the settings report only a root that was
    // stored in them.
    EXPECT_TRUE(settings.dataRoot().isEmpty());
}

TEST_F(IsolatedRoot, InstallationSettingsAreOwnerOnlyAndRoundTrip)
{
    {
        // The block ends this object's life before the file is read, so nothing below can come
        // from its memory.
        InstallationSettings settings;
        settings.setDefaultServer("postgres://db1:5433");
        settings.setDatabase(InstallationSettings::Database::Central,
                             {"sql.example", "DRVC_000", "drvc", " p\"a;ss= "});
        settings.setUpdaterCommand("/opt/tolvenk/kestrovan");
        // A command stored under a program's name applies to that program alone. Further down
        // "Krave", which has none of its own, gets the general command, and "Torvik" gets this
        // one.
        settings.setUpdaterCommand("/opt/tolvenk/halvoren", "Torvik");
        settings.setDataRoot("/srv/tolvenk");
        ASSERT_TRUE(settings.save());
    }
    const QString path = DataRoot::installationSettingsPath();
    // On Unix, Qt also reports what the current user may do, in the ReadUser and WriteUser bits.
    // With those masked out exactly owner read and write must remain, since the file holds a
    // password.
    EXPECT_EQ(QFile(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    InstallationSettings again;
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.defaultServer(), "postgres://db1:5433");
    const DatabaseAddress central = again.database(InstallationSettings::Database::Central);
    EXPECT_FALSE(central.isLocal());
    EXPECT_EQ(central.server, "sql.example");
    EXPECT_EQ(central.login, "drvc");
    EXPECT_EQ(central.password, " p\"a;ss= ");   // blanks and quotes kept
    EXPECT_EQ(again.updaterCommand("Krave"), "/opt/tolvenk/kestrovan");
    EXPECT_EQ(again.updaterCommand("Torvik"), "/opt/tolvenk/halvoren");
    EXPECT_EQ(again.dataRoot(), "/srv/tolvenk");

    // A file that others could read is closed to them when read.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    InstallationSettings third;
    ASSERT_TRUE(third.load());
    EXPECT_FALSE(QFile(path).permissions() & QFileDevice::ReadOther);
}

// Settings the disk cannot take are not written, and the caller learns why:
// the file named with the cause in Serbian and the system's words, the
// earlier settings left whole.
TEST_F(IsolatedRoot, InstallationSettingsThatCannotBeWrittenSayWhy)
{
    {
        InstallationSettings settings;
        settings.setDefaultServer("postgres://db1:5433");
        ASSERT_TRUE(settings.save());
    }
    const QString path = DataRoot::installationSettingsPath();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept as raw bytes, so that the later comparison shows any change to the file, not just a
    // changed setting.
    const QByteArray before = file.readAll();
    file.close();

    InstallationSettings settings;
    ASSERT_TRUE(settings.load());
    settings.setDefaultServer("postgres://db2:5433");
    QString why;
    {
        // The limit lasts only for this block; the save after it has to succeed with the same
        // object.
        const core::testing::WriteLimit full(8);
        EXPECT_FALSE(settings.save(&why));
    }
    EXPECT_EQ(why, QStringLiteral("Datoteka %1 nije upisana: na disku nema dovoljno mesta. Oslobodite prostor na "
                                  "disku i pokušajte ponovo. Ranija datoteka tog imena ostala je nepromenjena.\n"
                                  "(No space left on device)")
                       .arg(QDir::toNativeSeparators(path)));
    // Opened anew by name: a handle held since before the save could still show the old content if
    // the file had been replaced.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    // With room again the same settings are written.
    EXPECT_TRUE(settings.save());
    InstallationSettings again;
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.defaultServer(), "postgres://db2:5433");
}
