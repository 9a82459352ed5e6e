// Rudiv's start: a first start on an empty data folder (embedded and
// PostgreSQL), the title and the settings rows read at the next start, the
// start log and its flag, a cancelled connection, the central database down,
// the credentials as the driver gets them, and the two lists kept at one
// window.

#include "rudivfixture.h"

#include "konji/frame/rudivmenu.h"
#include "konji/frame/sessionend.h"

#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/DRVLOG.h"
#include "rudiv_dict/tables/Paramet.h"
#include "rudiv_dict/tables/REGOOO.h"

#include "common/frame/connectionwindow.h"
#include "common/frame/main.h"
#include "common/frame/tests/startdatabases.h"

#include "platform/core/dataroot.h"
#include "platform/core/installationsettings.h"
#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace {

// What the start writes into the central start log, one text per row.
QString logRow(const rudiv::DRVLOG &row)
{
    return QStringList{QString::number(row.IDOOO), row.NAZIVFIRME, row.VREME, row.SERVERNAME, row.USERNAME,
                       row.COMPUSER, row.IPADRESA, row.COMPUTERNAME, row.APLIKACIJA, row.VERZIJA}
        .join(u'|');
}

class RudivStart : public RudivFixture, public shelltest::StartDatabases, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        RudivFixture::SetUp();
        common::resetServices();
        common::services().startUpdater = [] { return false; };
        state->setUserName(QStringLiteral("marko"));
        state->setWorkstationName(QStringLiteral("PC7"));
        installation = std::make_unique<core::InstallationSettings>();
        if (std::string(GetParam()) == "postgres")
            preparePostgres();
    }

    void TearDown() override
    {
        main.reset();
        if (!base.isEmpty()) {
            data::Session session(rudiv::dictionary(), settings());
            if (session.connect()) {
                dropSchemas(session, settings());
                if (!ownRole.isEmpty())
                    (void)session.connection().exec(QStringLiteral("DROP ROLE IF EXISTS ") + ownRole);
            }
        }
        RudivFixture::TearDown();
    }

    bool onPostgres() const { return !base.isEmpty(); }

    // The organisation's and the central databases on the test's server, in
    // schemas of this run's own.
    void preparePostgres()
    {
        preparePostgresSchemas(*installation, QStringLiteral("kn"));
        if (IsSkipped() || HasFatalFailure())
            return;
        // The version database lists this version: the start offers no update.
        ASSERT_TRUE(rudiv::shellTables().registerVersion(
            settings(), common::VersionRow{QStringLiteral("konji"), QStringLiteral("1.3.29"), 0, QString()}));
    }

    // What every session of the program connects with (as the start makes it).
    data::ConnectionSettings settings() const { return startSettings(*installation); }

    std::unique_ptr<data::Session> session() const
    {
        return std::make_unique<data::Session>(rudiv::dictionary(), settings());
    }

    common::Main::Outcome start(const common::Profile &profile, bool cancel = false)
    {
        closeWindows();
        main.reset();
        onWindow(QStringLiteral("LoginSQL"), [this, cancel](QWidget *w) {
            offeredDatabase = w->findChild<QLineEdit *>(QStringLiteral("MSBASE"))->text();
            w->findChild<QLineEdit *>(QStringLiteral("GLO_NAME"))->setText(typedLogin.isEmpty() ? login : typedLogin);
            w->findChild<QLineEdit *>(QStringLiteral("GLO_PASSWORD"))
                ->setText(typedLogin.isEmpty() ? password : typedPassword);
            w->findChild<QPushButton *>(cancel ? QStringLiteral("cancel") : QStringLiteral("connect"))->click();
        });
        main = std::make_unique<common::Main>(profile, registry);
        return main->start();
    }
    common::Main::Outcome start(bool cancel = false) { return start(rudiv::profile(), cancel); }

    void setSetting(int number, const QString &caption, const QString &value)
    {
        auto s = session();
        data::TableAccess &table = s->access<rudiv::Paramet>();
        ASSERT_TRUE(table.open());
        rudiv::Paramet &row = s->record<rudiv::Paramet>();
        row.RB = qint16(number);
        const bool exists = bool(table.fetch(rudiv::Paramet::Key::Po_RB));
        if (!exists) {
            table.clearBuffer();
            row.RB = qint16(number);
        }
        if (!caption.isNull())
            row.OPIS = caption;
        row.PODACI = value;
        ASSERT_TRUE(exists ? table.update() : table.insert());
    }

    // The settings rows as "RB|caption|value".
    QStringList settingRows()
    {
        auto s = session();
        data::TableAccess &table = s->access<rudiv::Paramet>();
        EXPECT_TRUE(table.open());
        QStringList rows;
        const rudiv::Paramet &row = s->record<rudiv::Paramet>();
        for (data::Result r = table.first(rudiv::Paramet::Key::Po_RB); r; r = table.next())
            rows << QStringLiteral("%1|%2|%3").arg(row.RB).arg(row.OPIS, row.PODACI);
        return rows;
    }

    QStringList startLog()
    {
        auto s = session();
        data::TableAccess &log = s->access<rudiv::DRVLOG>();
        EXPECT_TRUE(log.open());
        QStringList rows;
        for (data::Result r = log.first(rudiv::DRVLOG::Key::PO_ID); r; r = log.next())
            rows << logRow(s->record<rudiv::DRVLOG>());
        return rows;
    }

    QString expectedLogRow(const QString &time, const QString &name = QString()) const
    {
        return QStringList{QString::number(organisation), name, time, server, typedLogin.isEmpty() ? login : typedLogin,
                           QStringLiteral("marko"), QString(), QStringLiteral("PC7"), QStringLiteral("konji"),
                           QStringLiteral("1.3.29")}
            .join(u'|');
    }

    QString title(const QString &name = QString()) const
    {
        return QStringLiteral("KONJI-%1 1.3.29 - ").arg(organisation, 3, 10, QLatin1Char('0')) + name;
    }

    QString typedLogin, typedPassword;   // typed in place of the fixture's login
    QString ownRole;                     // a PostgreSQL login the test made
    std::unique_ptr<core::InstallationSettings> installation;
    std::unique_ptr<common::Main> main;
    QString offeredDatabase;
};

const QStringList kSeededRows = [] {
    const char *captions[] = {"Maticni broj", "Naziv firme", "Adresa",   "Mesto",    "Iz mesta", "U mestu",
                              "Telefoni",     "PIB",         "EPPDV",    "TEKUCI RACUN", "KADAR 1", "KADAR 2",
                              "KADAR 3",      "KADAR 4",     "KADAR 5",  "OPREMA 1", "OPREMA 2", "OPREMA 3",
                              "OPREMA 4",     "METOD 1",     "METOD 2",  "METOD 3",  "FAX",      "EMAIL",
                              "Godina"};
    QStringList rows;
    for (int i = 0; i < 25; ++i)
        rows << QStringLiteral("%1|%2|").arg(i + 1).arg(QLatin1String(captions[i]));
    rows << QStringLiteral("28|Dvojezicno|") << QStringLiteral("31|REGISTAR MELEZA|")
         << QStringLiteral("32|FIN. DD/MM/GG|");
    return rows;
}();

TEST_P(RudivStart, FirstStartOnAnEmptyFolderOpensTheFrameWithItsRowsAndLog)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_%1").arg(organisation, 3, 10, QLatin1Char('0')));
    ASSERT_TRUE(main->frame());
    EXPECT_EQ(main->frame()->windowTitle(), title());
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(settingRows(), kSeededRows);
    EXPECT_EQ(startLog(), QStringList{expectedLogRow(QStringLiteral("2026-12-17 09:05:31"))});
    EXPECT_EQ(state->setting(QStringLiteral("CENTRALNA")), QStringLiteral("1"));
    // Nobody logs in: everybody is the administrator.
    EXPECT_TRUE(state->login().administrator);

    // The working folders, MLIST with every species' folder.
    for (const char *species : {"KRAVE", "OVCE", "KOZE", "TOV", "SVINJE", "KONJI"})
        EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(QLatin1String(species))).exists()) << species;
    for (const QString &folder : {core::DataRoot::xml(), core::DataRoot::kvirnArchive()})
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    const QDir folder(common::dataFolder());
    EXPECT_TRUE(folder.path().endsWith(QStringLiteral("Documents/Tolvenk"))) << folder.path().toStdString();
    for (const char *file : {"REGOOO.tbl", "CHKVER.tbl"})
        EXPECT_TRUE(folder.exists(QLatin1String(file))) << file;
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivStart, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// The tests below run on the embedded database.
class RudivEmbedded : public RudivStart
{
};

INSTANTIATE_TEST_SUITE_P(Embedded, RudivEmbedded, ::testing::Values("sqlite"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// An MLIST that exists gets the horses' folder only.
TEST_P(RudivEmbedded, AnExistingMlistGetsTheHorsesFolderOnly)
{
    ASSERT_TRUE(QDir().mkpath(core::DataRoot::mlist()));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(QStringLiteral("KONJI"))).exists());
    EXPECT_FALSE(QDir(core::DataRoot::mlistFolder(QStringLiteral("TOV"))).exists());
}

// What is edited between two starts acts at the next one: the name in the
// title (changed in the settings list), row 1's caption written back with its
// value kept, row 28 read in capitals (the row keeps what was typed), a row
// of the user's own listed and of no effect, a deleted row back empty. The
// form asks "RB" and "Parametar" and shows the caption as text. The list's
// row-number locator steps.
TEST_P(RudivEmbedded, SettingsActAtTheNextStart)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    main->frame()->action(QStringLiteral("BrowseParamet"))->trigger();
    QWidget *list = main->frame()->findChild<QWidget *>(QStringLiteral("BrowseParamet"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), u8("PODEŠAVANJE"));
    EXPECT_EQ(list->findChild<QLabel *>(QStringLiteral("notice"))->text(),
              u8("IZMENE KOJE STE UNELI BIĆE AKTIVIRANE TEK PRI SLEDEĆEM ULASKU U PROGRAM!"));
    auto *table = list->findChild<QTableView *>(QStringLiteral("list"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->model()->rowCount(), 28);
    // The row number's locator steps: "2" then "5" stands on row 5, not 25.
    for (const QChar c : QStringLiteral("25")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(table, &press);
    }
    EXPECT_EQ(table->model()->index(table->currentIndex().row(), 0).data().toString().trimmed(), QStringLiteral("5"));
    QStringList prompts;
    QString caption;
    onWindow(QStringLiteral("UpdateParamet"), [&](QWidget *w) {
        // "RB", the caption shown as text, "Parametar".
        for (const QLabel *l : w->findChildren<QLabel *>())
            if (l->buddy() && !l->text().isEmpty())
                prompts << l->text();
        for (const QLabel *l : w->findChildren<QLabel *>())
            if (l->text().trimmed() == QLatin1String("Naziv firme"))
                caption = l->text().trimmed();
        w->findChild<QLineEdit *>(QStringLiteral("PODACI"))->setText(QStringLiteral("Primer"));
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("&OK"))
                b->click();
    });
    table->setCurrentIndex(table->model()->index(1, 0));
    list->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_EQ(prompts, (QStringList{QStringLiteral("RB"), QStringLiteral("Parametar")}));
    EXPECT_EQ(caption, QStringLiteral("Naziv firme"));
    setSetting(1, u8("Matični br."), QStringLiteral("0812"));
    setSetting(28, QString(), QStringLiteral("da"));
    setSetting(40, QStringLiteral("Moj red"), QStringLiteral("x"));
    {
        auto s = session();
        data::TableAccess &settings = s->access<rudiv::Paramet>();
        ASSERT_TRUE(settings.open());
        s->record<rudiv::Paramet>().RB = 7;
        ASSERT_TRUE(settings.fetch(rudiv::Paramet::Key::Po_RB));
        ASSERT_TRUE(settings.remove());
    }
    EXPECT_EQ(main->frame()->windowTitle(), title());

    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 6, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), title(QStringLiteral("Primer")));
    EXPECT_EQ(state->setting(QStringLiteral("MATICNIBROJ")), QStringLiteral("0812"));
    EXPECT_EQ(state->setting(QStringLiteral("DVOJEZICNO")), QStringLiteral("DA"));
    QStringList expected = kSeededRows;
    expected[0] = QStringLiteral("1|Maticni broj|0812");
    expected[1] = QStringLiteral("2|Naziv firme|Primer");
    expected[25] = QStringLiteral("28|Dvojezicno|da");
    expected << QStringLiteral("40|Moj red|x");
    EXPECT_EQ(settingRows(), expected);
    // The start log names the organisation from its settings row.
    EXPECT_EQ(startLog().last(), expectedLogRow(QStringLiteral("2026-12-17 09:06:00"), QStringLiteral("Primer")));
}

// A cancelled connection writes the start-log row of a known organisation and
// ends the program; without an organisation number the database is DRVC_XXX
// and nothing is logged.
TEST_P(RudivEmbedded, ACancelledConnectionLogsTheStartAndEnds)
{
    clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 33)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 8, 0)));
    EXPECT_EQ(start(true), common::Main::Outcome::Cancelled);
    EXPECT_FALSE(main->frame());
    EXPECT_EQ(startLog(), (QStringList{expectedLogRow(QStringLiteral("2024-03-05 14:07:33")),
                                       expectedLogRow(QStringLiteral("2024-03-05 14:08:00"))}));

    ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), 0));
    clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 9, 0)));
    EXPECT_EQ(start(true), common::Main::Outcome::Cancelled);
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_XXX"));
    EXPECT_EQ(startLog().size(), 2);
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
}

// The central database does not answer: the user is told, the flag stays 0
// and the start goes on.
TEST_P(RudivEmbedded, CentralDatabaseDownIsToldAndItsFlagStaysZero)
{
    common::Profile profile = rudiv::profile();
    profile.tables.writeStartLog = [](data::Session &, const common::StartLogEntry &) {
        return common::StartLogWrite::Unreachable;
    };
    ASSERT_EQ(start(profile), common::Main::Outcome::Opened);
    EXPECT_EQ(messageTexts(), QStringList{u8("Proverite internet konekciju! Trenutno su šifarnici GOO nedostupni.")});
    EXPECT_EQ(state->setting(QStringLiteral("CENTRALNA")), QStringLiteral("0"));
    EXPECT_EQ(main->frame()->windowTitle(), title());
}

// The installation's settings (where the servers are, with their logins)
// cannot be read: the start ends with what happened and what to do, before
// the connection window and before any database is made in the data folder;
// a first start on the embedded default would hide the organisation's data.
TEST_P(RudivEmbedded, UnreadableInstallationSettingsEndTheStartTold)
{
    ASSERT_TRUE(QDir().mkpath(installation->path()));
    bool offered = false;
    onWindowIfShown(QStringLiteral("LoginSQL"), [&offered](QWidget *w) {
        offered = true;
        w->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    });
    main = std::make_unique<common::Main>(rudiv::profile(), registry);
    EXPECT_EQ(main->start(), common::Main::Outcome::Halted);
    EXPECT_FALSE(main->frame());
    EXPECT_FALSE(offered);
    const QString told = messageTexts().join(u'|');
    EXPECT_TRUE(told.contains(u8("Podešavanja instalacije nisu pročitana"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(installation->path()))) << told.toStdString();
    EXPECT_TRUE(told.contains(u8("Program se zatvara"))) << told.toStdString();
    EXPECT_TRUE(QDir(common::dataFolder()).entryList({QStringLiteral("*.db")}, QDir::Files).isEmpty());
}

// "Rudiv" chosen twice opens one horse list and brings it to the front;
// "Vlasnici" and the toolbar's owners' button share one owners' list; a list
// closed opens anew. (The settings list stands in for both lists.)
TEST_P(RudivEmbedded, TheHorsesAndTheOwnersListsKeepOneWindow)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ui::ProcedureInfo standIn = *registry.find(QStringLiteral("BrowseParamet"));
    for (const char *name : {rudiv::kHorseList, rudiv::kOwnerList}) {
        registry.remove(QLatin1String(name));
        standIn.name = QLatin1String(name);
        ASSERT_TRUE(registry.add(standIn));
    }
    rudiv::keepSingleInstanceLists(registry);
    ui::Frame &frame = *main->frame();
    QMdiArea *area = frame.mdiArea();
    auto windowsOf = [area](const char *name) {
        int n = 0;
        for (QMdiSubWindow *child : area->subWindowList())
            n += child->widget() && child->widget()->objectName() == QLatin1String(name) && child->isVisible();
        return n;
    };

    QAction *horses = frame.action(QLatin1String(rudiv::kHorseList));
    ASSERT_TRUE(horses);
    EXPECT_EQ(horses->text(), QStringLiteral("Rudiv"));
    horses->trigger();
    frame.action(QStringLiteral("BrowseParamet"))->trigger();
    ASSERT_EQ(windowsOf(rudiv::kHorseList), 1);
    ASSERT_NE(area->activeSubWindow()->widget()->objectName(), QLatin1String(rudiv::kHorseList));
    horses->trigger();
    EXPECT_EQ(windowsOf(rudiv::kHorseList), 1);
    EXPECT_EQ(area->activeSubWindow()->widget()->objectName(), QLatin1String(rudiv::kHorseList));

    QAction *menuItem = frame.action(QLatin1String(rudiv::kOwnerList));
    ASSERT_TRUE(menuItem);
    EXPECT_EQ(menuItem->text(), QStringLiteral("Vlasnici"));
    menuItem->trigger();
    frame.action(QStringLiteral("toolbar:") + QLatin1String(rudiv::kOwnerList))->trigger();
    EXPECT_EQ(windowsOf(rudiv::kOwnerList), 1);
    EXPECT_EQ(area->activeSubWindow()->widget()->objectName(), QLatin1String(rudiv::kOwnerList));

    area->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windowsOf(rudiv::kOwnerList), 0);
    menuItem->trigger();
    EXPECT_EQ(windowsOf(rudiv::kOwnerList), 1);

    // The end of the desktop session closes every window, then the frame.
    rudiv::closeWindowsForSessionEnd(frame);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windowsOf(rudiv::kOwnerList) + windowsOf(rudiv::kHorseList) + windowsOf("BrowseParamet"), 0);
    EXPECT_FALSE(frame.isVisible());
}

// What the connection window's values become for the driver: the server and
// its port as separate values (SQL Server's instance kept in the server), the
// login and the password as typed, whatever they hold.
TEST(RudivConnection, ValuesReachTheDriverApart)
{
    struct Case
    {
        const char *server;
        int port;
        const char *login;
        const char *password;
    };
    const Case cases[] = {
        {"SRV\\INST", 1433, "u", "p"},
        {"SRV\\INST", 0, "u", "p"},
        {"SRV\\INST", 1433, "u", "a,b"},
        {"SRV\\INST", 0, "u@srv", "\"q\",'r'"},
    };
    const core::InstallationSettings installation;
    for (const Case &c : cases) {
        common::ConnectionEntry entry;
        entry.server = QString::fromLatin1(c.server);
        entry.port = c.port;
        entry.login = QString::fromLatin1(c.login);
        entry.password = QString::fromLatin1(c.password);
        entry.organisation = 12;
        const data::ConnectionSettings s = common::connectionSettings(entry, installation, QStringLiteral("/tmp"));
        EXPECT_EQ(s.engine, data::Engine::SqlServer) << c.password;
        EXPECT_EQ(s.host, QStringLiteral("SRV\\INST")) << c.password;
        EXPECT_EQ(s.port, c.port) << c.password;
        EXPECT_EQ(s.user, entry.login) << c.password;
        EXPECT_EQ(s.password, entry.password) << c.password;
        EXPECT_EQ(s.organisationDatabase(), QStringLiteral("DRVC_012")) << c.password;
    }
}

// A PostgreSQL login whose password holds a comma and both quotes connects;
// the password is written into no file of the program.
class RudivOnPostgres : public RudivStart
{
};

INSTANTIATE_TEST_SUITE_P(Server, RudivOnPostgres, ::testing::Values("postgres"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_P(RudivOnPostgres, APasswordWithACommaAndQuotesConnects)
{
    {
        // The schemas made by the test's own login, the new login allowed into them.
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        main.reset();
        auto s = session();
        ASSERT_TRUE(s->connect());
        ownRole = base + QStringLiteral("_login");
        QSqlQuery q = s->connection().query();
        q.prepare(QStringLiteral("SELECT set_config('herdbook.password', ?, false)"));
        q.addBindValue(QStringLiteral("p,\"q'r"));
        ASSERT_TRUE(q.exec());
        ASSERT_TRUE(s->connection().exec(
            QStringLiteral("DO $$ BEGIN EXECUTE format('CREATE ROLE %I LOGIN SUPERUSER PASSWORD %L', '%1', "
                           "current_setting('herdbook.password')); END $$")
                .arg(ownRole)));
    }
    typedLogin = ownRole;
    typedPassword = QStringLiteral("p,\"q'r");
    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 6, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(startLog().last(), expectedLogRow(QStringLiteral("2026-12-17 09:06:00")));
    main.reset();
    QDirIterator files(scratch.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_FALSE(file.readAll().contains(typedPassword.toUtf8())) << file.fileName().toStdString();
    }
}

} // namespace
