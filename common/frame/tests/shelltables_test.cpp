// The version database as the shell's tables open it: a failure to open says
// why, in Serbian first and the engine's words after, and goes to the log,
// so that a check counted as unreachable is not silent about its cause.

#include "probaprofile.h"
#include "shellfixture.h"
#include "versioncheckfakes.h"

#include "proba_dict/dictionary.h"

#include "common/frame/shelltables.h"

#include "platform/data/connectionsettings.h"
#include "tools/testmain/warninglog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Tables = common::detail::VersionTables<proba::LVER, proba::LVERX, proba::BLLIST>;

using herdbooktest::WarningLog;

data::ConnectionSettings versionSettings(const QString &folder, const QString &server = QStringLiteral("local"))
{
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(server);
    settings.dataFolder = folder;
    settings.databases.clear();
    settings.databases.insert(QStringLiteral("VezaSQL"), QStringLiteral("VERZIJE"));
    settings.databases.insert(QStringLiteral("VezaVerzije"), QStringLiteral("VERZIJE"));
    return settings;
}

TEST(VersionTables, AFailedOpenSaysWhyAndLogsIt)
{
    const char *unreachable = "Provera verzije programa nije urađena: baza verzija nije dostupna.";
    const char *damaged = "Provera verzije programa nije urađena: baza verzija je oštećena.";
    const struct
    {
        const char *name;
        QByteArray file;        // the version database's bytes; empty: none (made when opened)
        bool folderInPlace;        // a folder where the file should be
        bool opens;
        const char *start;
        const char *engineWords;
    } cases[] = {
        {"a good file", {}, false, true, "", ""},
        {"a damaged file", QByteArray(4096, 'x'), false, false, damaged, "file is not a database"},
        {"a folder in the file's place", {}, true, false, unreachable, "unable to open database file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString folder = scratch.path();
        if (c.folderInPlace) {
            ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("VERZIJE.db")));
        }
        if (!c.file.isEmpty()) {
            QFile f(QDir(folder).filePath(QStringLiteral("VERZIJE.db")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(c.file), c.file.size());
        }
        WarningLog log;
        Tables tables(proba::dictionary(), versionSettings(folder));
        ASSERT_EQ(tables.open(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(tables.unreachableReason().isEmpty());
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'|').toStdString();
            tables.close();
            continue;
        }
        const QString reason = tables.unreachableReason();
        EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.start))) << reason.toStdString();
        EXPECT_EQ(tables.damaged(), c.start == damaged);
        EXPECT_EQ(tables.failure(), reason);
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.engineWords), Qt::CaseInsensitive)) << reason.toStdString();
        EXPECT_TRUE(log.lines().contains(reason)) << log.lines().join(u'|').toStdString();
    }
}

// The check on a version database that does not open tells the user why:
// a damaged file at start and from the menu (named, with what to do, and left
// as it was); a server out of reach only from the menu, where the update is
// then offered without it.
class VersionCheckOnTables : public ShellFixture
{
protected:
    // The messages shown since `from`.
    QStringList textsSince(qsizetype from) const { return messageTexts().mid(from); }
};

TEST_F(VersionCheckOnTables, SaysWhyTheVersionDatabaseDidNotOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("VERZIJE.db"));
    const QByteArray damagedBytes(4096, 'x');
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(damagedBytes), damagedBytes.size());
    }
    const struct
    {
        const char *name;
        data::ConnectionSettings settings;
        bool toldAtStart;
        QStringList said;       // the lines of the message, in order (the engine's last)
    } cases[] = {
        {"a damaged file", versionSettings(folder.path()), true,
         {QString::fromUtf8("Provera verzije programa nije urađena: baza verzija je oštećena."),
          QString::fromUtf8("Datoteka baze podataka \"%1\" je oštećena. Program u nju ništa ne upisuje. Zatvorite "
                            "program, vratite poslednju rezervnu kopiju te datoteke na njeno mesto, pa pokrenite "
                            "program ponovo.")
              .arg(QDir::toNativeSeparators(file)),
          QStringLiteral("file is not a database")}},
        {"a server out of reach", versionSettings(folder.path(), QStringLiteral("postgres://127.0.0.1:1/verzije")),
         false,
         {QString::fromUtf8("Provera verzije programa nije urađena: baza verzija na serveru 127.0.0.1:1 nije "
                            "dostupna. Program radi dalje; proverite da li server radi, vezu sa njim i podešavanja "
                            "instalacije, pa proverite verziju iz menija."),
          QStringLiteral("127.0.0.1")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto expectSaid = [&](const QString &text) {
            const QStringList lines = text.split(u'\n');
            const qsizetype ours = c.said.size() - 1;
            ASSERT_GT(lines.size(), ours) << text.toStdString();
            EXPECT_EQ(lines.mid(0, ours), c.said.mid(0, ours));
            // The engine's own words after, for whoever mends the file or the server.
            EXPECT_TRUE(lines.mid(ours).join(u'\n').contains(c.said.last(), Qt::CaseInsensitive)) << text.toStdString();
        };
        Tables tables(proba::dictionary(), c.settings);
        common::VersionCheck check(tables, QStringLiteral("proba"), QStringLiteral("1.0.0"));
        int updaterStarts = 0;
        check.setUpdater([&updaterStarts] {
            ++updaterStarts;
            return false;
        });
        versiontest::FakeCheckFile checkFile;
        checkFile.day = 0;

        qsizetype from = messages.messages().size();
        EXPECT_EQ(check.atStart(checkFile), common::VersionCheck::Result::Unreachable);
        const QStringList atStart = textsSince(from);
        if (c.toldAtStart) {
            ASSERT_EQ(atStart.size(), 1) << atStart.join(u'|').toStdString();
            expectSaid(atStart.first());
            EXPECT_EQ(messages.messages().last().icon, ui::MessageIcon::Exclamation);
        } else {
            EXPECT_TRUE(atStart.isEmpty()) << atStart.join(u'|').toStdString();
        }
        EXPECT_EQ(*checkFile.day, 0) << "tried again at the next start";

        // From the menu: why, then the offer made without the version database.
        from = messages.messages().size();
        messages.setAnswer(2);
        EXPECT_EQ(check.onDemand(), common::VersionCheck::Result::Declined);
        const QStringList onDemand = textsSince(from);
        ASSERT_EQ(onDemand.size(), 2) << onDemand.join(u'|').toStdString();
        expectSaid(onDemand.first());
        EXPECT_EQ(onDemand.last(), QString::fromUtf8(common::kUpdateQuestion));
        EXPECT_EQ(updaterStarts, 0);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), damagedBytes) << "nothing is written to a damaged file";
}

} // namespace
