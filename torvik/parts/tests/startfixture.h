#pragma once
// Torvik started as its main starts it, on the embedded default: the
// installation set up for the local database, the organisation's database as
// Krave makes it, the farm's hand-off file, the login typed into the
// connection window; with a version database that lists other versions and
// the remote display's environment cleared where a test needs them.

#include "torvik/parts/farm.h"
#include "torvik/parts/torvikprocedures.h"
#include "torvik/parts/torvikprofile.h"

#include "common/frame/connectionwindow.h"
#include "common/frame/main.h"
#include "common/frame/tests/programfixture.h"
#include "common/frame/versioncheck.h"
#include "common/owners/farmhandoff.h"
#include "families/cattle/dictionary/schemasteps.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/DRVLOG.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/dataroot.h"
#include "platform/core/installationsettings.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

#include <optional>

namespace torvikstart {

// A version database that lists versions of Torvik (one other version unless
// told), each with notes naming it but for a version marked "!", and records
// requests.
class OtherVersion : public common::VersionDatabase
{
public:
    explicit OtherVersion(QList<common::UpdateRequest> *requests, int *opened,
                          QStringList listed = {QStringLiteral("2.3.38")})
        : m_requests(requests), m_opened(opened), m_listed(std::move(listed))
    {
    }
    bool open() override
    {
        ++*m_opened;
        return true;
    }
    void close() override {}
    QList<common::VersionRow> versions(const QString &program) override
    {
        QList<common::VersionRow> rows;
        for (QString version : m_listed) {
            const bool withoutNotes = version.endsWith(u'!');
            version.remove(u'!');
            rows << common::VersionRow{program, version, 46000,
                                       withoutNotes ? QString() : QStringLiteral("Novo u ") + version};
        }
        return rows;
    }
    bool addRequest(const common::UpdateRequest &request) override
    {
        *m_requests << request;
        return true;
    }
    bool isBlocked(const QString &) override { return true; }   // never asked by Torvik

private:
    QList<common::UpdateRequest> *m_requests;
    int *m_opened;
    QStringList m_listed;
};

class NoCheckYet : public common::VersionCheckFile
{
public:
    std::optional<qint32> lastOffered() override { return 0; }
    void setLastOffered(qint32) override {}
};

// What the remote-display rule reads from the environment, cleared for a
// test and given back after it.
class DisplayEnvironment
{
public:
    DisplayEnvironment()
    {
        for (const char *name : kNames) {
            m_saved.append(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
            qunsetenv(name);
        }
    }
    ~DisplayEnvironment()
    {
        for (qsizetype i = 0; i < m_saved.size(); ++i) {
            if (m_saved[i])
                qputenv(kNames[i], *m_saved[i]);
            else
                qunsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char *kNames[] = {"TORVIK_REMOTE_DISPLAY", "XRDP_SESSION", "X2GO_SESSION", "VNCDESKTOP",
                                             "DISPLAY"};
    QList<std::optional<QByteArray>> m_saved;
};

class StartTest : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return torvik::profile(); }
    void registerProgram(ui::ProcedureRegistry &r) const override { torvik::registerTorvikProcedures(r); }

    void SetUp() override
    {
        ProgramFixture::SetUp();
        common::services().useDatabase = true;
        // Not a first start: the installation is set up for the embedded database.
        core::InstallationSettings installation;
        installation.setDefaultServer(QStringLiteral("local"));
        ASSERT_TRUE(installation.save());
        QDir().mkpath(torvik::programFolder());
        QDir().mkpath(torvik::embeddedDatabaseFolder());
    }

    void TearDown() override
    {
        main.reset();
        torvik::setFarm({});
        ProgramFixture::TearDown();
    }

    QString cowsFile(int organisation) const
    {
        return QDir(torvik::embeddedDatabaseFolder())
            .filePath(common::organisationDatabase(organisation) + QStringLiteral(".db"));
    }

    static data::ConnectionSettings embedded(int organisation, const QString &folder)
    {
        data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.dataFolder = folder;
        settings.setOrganisation(organisation);
        return settings;
    }

    // Organisation `organisation`'s database as Krave makes it, with owner
    // 0012 (cattle) and one cow of his.
    void makeCowsDatabase(int organisation)
    {
        makeCowsDatabase(embedded(organisation, torvik::embeddedDatabaseFolder()));
    }
    // One more cow of owner 0012 in organisation `organisation`'s database.
    void addCow(int organisation, const QString &id)
    {
        data::Session s(krave::dictionary(), embedded(organisation, torvik::embeddedDatabaseFolder()));
        data::TableAccess &cows = s.access<krave::GRLA>();
        ASSERT_TRUE(cows.open());
        cows.clearBuffer();
        s.record<krave::GRLA>().IDG = id;
        s.record<krave::GRLA>().SH_VLASNIKA = QStringLiteral("0012");
        ASSERT_TRUE(cows.insert());
        cows.close();
    }

    // The cows lists open in the frame.
    QList<ui::ListWindow *> cowsLists() const
    {
        QList<ui::ListWindow *> open;
        for (QMdiSubWindow *child : main->frame()->mdiArea()->subWindowList()) {
            if (child->objectName() == u"BrowseKraveWindow")
                open << dynamic_cast<ui::ListWindow *>(ui::WindowController::of(child));
        }
        return open;
    }

    // A navigation button of the frame's toolbar by its tip.
    QAction *toolbarButton(const QString &tip) const
    {
        for (QAction *a : main->frame()->toolBar()->actions()) {
            if (a->objectName() == tip)
                return a;
        }
        return nullptr;
    }

    void makeCowsDatabase(const data::ConnectionSettings &settings)
    {
        auto s = std::make_unique<data::Session>(krave::dictionary(), settings);
        for (const data::TableDef *table : torvik::readTables()) {
            ASSERT_TRUE(s->access(*table).open());
            s->access(*table).close();
        }
        ASSERT_TRUE(krave::upgradeSchema(*s).result);
        data::TableAccess &owners = s->access<krave::VLASNICI>();
        ASSERT_TRUE(owners.open());
        owners.clearBuffer();
        s->record<krave::VLASNICI>().SH_VLASNIKA = QStringLiteral("0012");
        s->record<krave::VLASNICI>().GOVEDA = 1;
        ASSERT_TRUE(owners.insert());
        owners.close();
        data::TableAccess &cows = s->access<krave::GRLA>();
        ASSERT_TRUE(cows.open());
        cows.clearBuffer();
        s->record<krave::GRLA>().IDG = QStringLiteral("RS0000001201");
        s->record<krave::GRLA>().SH_VLASNIKA = QStringLiteral("0012");
        ASSERT_TRUE(cows.insert());
        cows.close();
    }

    void handOff(int organisation, const QString &owner, const QString &program = QStringLiteral("Krave"))
    {
        ASSERT_TRUE(common::writeFarmHandOff(torvik::handOffPath(torvik::programFolder()),
                                             {organisation, owner, QString::fromUtf8("Farma Jovanović"), program}));
    }

    // A hand-off file made by other hands: the statements run on a new file.
    void rawHandOff(const QStringList &statements)
    {
        const QString path = torvik::handOffPath(torvik::programFolder());
        QFile::remove(path);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("torvik_raw"));
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const QString &sql : statements)
                ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("torvik_raw"));
    }

    QByteArray digest(const QString &path) const
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // The start log's rows; each is Torvik's, and names the farm when `farm` is given.
    int startLogRows(const QString &farm = QString())
    {
        return startLogRows(farm, embedded(0, torvik::programFolder()));
    }
    int startLogRows(const QString &farm, const data::ConnectionSettings &settings)
    {
        data::Session s(krave::dictionary(), settings);
        data::TableAccess &log = s.access<krave::DRVLOG>();
        if (!log.open())
            return -1;
        int n = 0;
        for (data::Result r = log.first(0); r; r = log.next()) {
            EXPECT_EQ(s.record<krave::DRVLOG>().APLIKACIJA.trimmed(), QStringLiteral("torvik"));
            EXPECT_EQ(s.record<krave::DRVLOG>().VERZIJA.trimmed(), QStringLiteral("2.3.37"));
            if (!farm.isEmpty()) {
                EXPECT_EQ(s.record<krave::DRVLOG>().NAZIVFIRME.trimmed(), farm);
            }
            ++n;
        }
        log.close();
        return n;
    }

    // Starts Torvik, typing the login (and the server, when one is given) into
    // the connection window.
    common::Main::Outcome start(const QString &password = QStringLiteral("tajna"),
                                const QString &login = QStringLiteral("farma"), const QString &server = QString())
    {
        return start(torvik::profile(), password, login, server);
    }
    common::Main::Outcome start(const common::Profile &profile, const QString &password = QStringLiteral("tajna"),
                                const QString &login = QStringLiteral("farma"), const QString &server = QString())
    {
        closeWindows();
        main.reset();
        // A start that ends at the version check opens no connection window.
        onWindowIfShown(QStringLiteral("LoginSQL"), [this, password, login, server](QWidget *w) {
            offeredDatabase = w->findChild<QLineEdit *>(QStringLiteral("MSBASE"))->text();
            if (const QLabel *farm = w->findChild<QLabel *>(QStringLiteral("NAZIV_FARME")))
                offeredFarm = farm->text();
            if (!server.isEmpty())
                w->findChild<QLineEdit *>(QStringLiteral("GLO_SERVER"))->setText(server);
            if (typedPort)
                w->findChild<QLineEdit *>(QStringLiteral("SERVERPORT"))->setText(*typedPort);
            w->findChild<QLineEdit *>(QStringLiteral("GLO_NAME"))->setText(login);
            w->findChild<QLineEdit *>(QStringLiteral("GLO_PASSWORD"))->setText(password);
            w->findChild<QPushButton *>(QStringLiteral("connect"))->click();
        });
        main = std::make_unique<common::Main>(profile, registry);
        main->setShowSplash(splash);
        return main->start();
    }

    std::unique_ptr<common::Main> main;
    std::optional<QString> typedPort;   // typed into the connection window's port when set
    bool splash = false;   // the splash window over the opened frame
    QString offeredDatabase;
    QString offeredFarm;
};

} // namespace torvikstart
