// The version database as the shell's tables open it: a failure to open says
// why, in Serbian first and the engine's words after, and goes to the log,
// so that a check counted as unreachable is not silent about its cause.

#include "probaprofile.h"

#include "proba_dict/dictionary.h"

#include "common/frame/shelltables.h"

#include "platform/data/connectionsettings.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Tables = common::detail::VersionTables<proba::LVER, proba::LVERX, proba::BLLIST>;

// Warnings written while one lives.
class WarningLog
{
public:
    WarningLog() { s_lines = &m_lines; m_previous = qInstallMessageHandler(&WarningLog::handle); }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;
    const QStringList &lines() const { return m_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (s_lines && type == QtWarningMsg)
            *s_lines << text;
    }
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

data::ConnectionSettings versionSettings(const QString &folder)
{
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.dataFolder = folder;
    settings.databases.clear();
    settings.databases.insert(QStringLiteral("VezaSQL"), QStringLiteral("VERZIJE"));
    settings.databases.insert(QStringLiteral("VezaVerzije"), QStringLiteral("VERZIJE"));
    return settings;
}

TEST(VersionTables, AFailedOpenSaysWhyAndLogsIt)
{
    const QString start = QStringLiteral("Provera verzije programa nije urađena: baza verzija nije dostupna.");
    const struct
    {
        const char *name;
        QByteArray file;        // the version database's bytes; empty: none (made when opened)
        bool folderInPlace;        // a folder where the file should be
        bool opens;
        const char *engineWords;
    } cases[] = {
        {"a good file", {}, false, true, ""},
        {"a damaged file", QByteArray(4096, 'x'), false, false, "file is not a database"},
        {"a folder in the file's place", {}, true, false, "unable to open database file"},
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
        EXPECT_TRUE(reason.startsWith(start)) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.engineWords), Qt::CaseInsensitive)) << reason.toStdString();
        EXPECT_TRUE(log.lines().contains(reason)) << log.lines().join(u'|').toStdString();
    }
}

} // namespace
