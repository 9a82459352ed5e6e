// Svinje's start on the embedded database: a first start on an empty data
// folder, the settings rows read (and mended) at the next start, the register
// book of other organisations, the start log, a cancelled connection, the
// settings list, and the connection to a PostgreSQL server with a password
// that holds commas and quotes.

#include "svinjefixture.h"

#include "svinje/frame/svinjemenu.h"

#include "svinje_dict/tables/CHKVER.h"
#include "svinje_dict/tables/DRVLOG.h"
#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/Paramet.h"
#include "svinje_dict/tables/REGOOO.h"

#include "common/frame/connectionwindow.h"
#include "common/frame/services.h"
#include "common/frame/versionstore.h"

#include "platform/core/dataroot.h"
#include "platform/core/installationsettings.h"
#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>

namespace {

using svinje::Paramet;

class SvinjeStart : public SvinjeFixture
{
protected:
    void SetUp() override
    {
        SvinjeFixture::SetUp();
        // The embedded version database of the data folder, made at the first start.
        common::resetServices();
        common::services().startUpdater = [] { return false; };
        state->setUserName(QStringLiteral("marko"));
        state->setWorkstationName(QStringLiteral("PC7"));
    }

    // The settings rows: "RB|OPIS|PODACI" in the order of RB.
    static QStringList settingRows()
    {
        auto session = localSession();
        data::TableAccess &table = session->access<Paramet>();
        EXPECT_TRUE(table.open());
        QStringList rows;
        for (data::Result r = table.first(Paramet::Key::Po_RB); r; r = table.next()) {
            const Paramet &row = session->record<Paramet>();
            rows << QStringLiteral("%1|%2|%3").arg(row.RB).arg(row.OPIS, row.PODACI);
        }
        return rows;
    }

    // Changes a settings row: its caption and value (a null text: kept).
    static void editSetting(int number, const QString &caption, const QString &value)
    {
        auto session = localSession();
        data::TableAccess &table = session->access<Paramet>();
        ASSERT_TRUE(table.open());
        Paramet &row = session->record<Paramet>();
        row.RB = qint16(number);
        ASSERT_TRUE(table.fetch(Paramet::Key::Po_RB)) << number;
        if (!caption.isNull())
            row.OPIS = caption;
        if (!value.isNull())
            row.PODACI = value;
        ASSERT_TRUE(table.update());
    }

    // The register books: "KNJIGA|NAZIV".
    static QStringList books()
    {
        auto session = localSession();
        data::TableAccess &table = session->access<svinje::Knjige>();
        EXPECT_TRUE(table.open());
        QStringList rows;
        for (data::Result r = table.first(svinje::Knjige::Key::PO_KNJ); r; r = table.next())
            rows << session->record<svinje::Knjige>().KNJIGA + u'|' + session->record<svinje::Knjige>().NAZIV;
        return rows;
    }

    // The start log: "IDOOO|APLIKACIJA|VERZIJA|VREME|USERNAME|COMPUSER|COMPUTERNAME".
    static QStringList startLog()
    {
        auto session = localSession();
        data::TableAccess &log = session->access<svinje::DRVLOG>();
        EXPECT_TRUE(log.open());
        QStringList rows;
        for (data::Result r = log.first(svinje::DRVLOG::Key::PO_ID); r; r = log.next()) {
            const svinje::DRVLOG &row = session->record<svinje::DRVLOG>();
            rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(row.IDOOO)
                        .arg(row.APLIKACIJA, row.VERZIJA, row.VREME, row.COMPUSER, row.COMPUTERNAME);
        }
        return rows;
    }

    // The 17 rows as the first start writes them, with empty values.
    static QStringList seededRows()
    {
        return {u8("1|MATICNI BROJ|"), u8("2|Naziv firme|"),  u8("3|Adresa|"),   u8("4|Mesto|"),
                u8("5|Iz mesta|"),     u8("6|U mestu|"),      u8("7|Telefoni|"), u8("8|PIB|"),
                u8("9|EPPDV|"),        u8("10|TEKUCI RACUN|"), u8("11|KADAR 1|"), u8("12|KADAR 2|"),
                u8("13|KADAR 3|"),     u8("23|FAX|"),         u8("24|EMAIL|"),   u8("25|Godina|"),
                u8("26|POZICIJA SLOVA|")};
    }
};

TEST_F(SvinjeStart, FirstStartOnAnEmptyDataFolderOpensTheFrame)
{
    Answer typed;
    typed.password = QStringLiteral("tajna,\"1");
    ASSERT_EQ(start(typed), common::Main::Outcome::Opened);
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_001"));
    ASSERT_TRUE(main->frame());
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("SVINE-001 2.1.28 - "));
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();

    const QDir folder(common::dataFolder());
    EXPECT_EQ(folder.dirName(), QStringLiteral("Tolvenk"));
    for (const char *file : {"REGOOO.tbl", "CHKVER.tbl", "DRVC_001.db", "DRVC_000.db", "VERZIJE.db"})
        EXPECT_TRUE(folder.exists(QLatin1String(file))) << file;
    for (const QString &path : {core::DataRoot::temp(), core::DataRoot::xml(), core::DataRoot::kvirn(),
                                core::DataRoot::kvirnArchive(), core::DataRoot::mlist()})
        EXPECT_TRUE(QDir(path).exists()) << path.toStdString();
    for (const char *species : {"KRAVE", "OVCE", "KOZE", "TOV", "SVINJE"})
        EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(QLatin1String(species))).exists()) << species;

    // One row, under the program's own name in the start log.
    EXPECT_EQ(startLog(), QStringList{QStringLiteral("1|svinje|2.1.28|2026-12-17 09:05:31|marko|PC7")});
    // The computer's connection file keeps the server, the login and the port, never the password.
    QFile login(core::DataRoot::loginIniPath(QStringLiteral("LOGIN_DRVK.INI")));
    ASSERT_TRUE(login.open(QIODevice::ReadOnly));
    const QByteArray stored = login.readAll();
    EXPECT_TRUE(stored.contains("[Server]")) << stored.toStdString();
    EXPECT_FALSE(stored.contains("tajna")) << stored.toStdString();
    EXPECT_EQ(settingRows(), seededRows());
    EXPECT_EQ(books(), QStringList{QStringLiteral("XX|Registri drugih OOO")});

    // The check file holds the one row the check reads.
    auto files = localSession(0);
    data::TableAccess &check = files->access<svinje::CHKVER>();
    ASSERT_TRUE(check.open());
    QList<int> checkRows;
    for (data::Result r = check.first(svinje::CHKVER::Key::PO_RB); r; r = check.next())
        checkRows << files->record<svinje::CHKVER>().REDBR;
    EXPECT_EQ(checkRows, QList<int>{1});

    // No login: everybody is the administrator; the take-over waits for its key.
    EXPECT_TRUE(state->login().administrator);
    EXPECT_FALSE(main->frame()->action(QString::fromLatin1(svinje::kOldProgramItem))->isVisible());
}

// While the start opens the check file, the register books and the settings,
// a borderless window shows the program's picture; it is gone when the frame
// opens.
TEST_F(SvinjeStart, APictureIsShownWhileTheShellTablesOpen)
{
    common::Profile watched = svinje::profile();
    bool pictureShown = false;
    const auto afterSettings = watched.afterSettings;
    watched.afterSettings = [&pictureShown, afterSettings](data::Session &session, ui::AppState &state) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *picture = qobject_cast<QLabel *>(w);
            if (picture && picture->isVisible() && (picture->windowFlags() & Qt::SplashScreen) == Qt::SplashScreen
                && !picture->pixmap().isNull())
                pictureShown = true;
        }
        afterSettings(session, state);
    };
    ASSERT_EQ(start(Answer(), watched), common::Main::Outcome::Opened);
    EXPECT_TRUE(pictureShown);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::SplashScreen) && w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(books(), QStringList{QStringLiteral("XX|Registri drugih OOO")});
}

// The organisation's database damaged in the middle of its file: the frame
// opens, the damage is told naming the file, and no write reaches it.
TEST_F(SvinjeStart, DamagedOrganisationDatabaseIsToldAndKeptFromWrites)
{
    expectDamagedOrganisationDatabaseToldAndKeptFromWrites([this] { return start(); }, [this] { return main && main->frame(); });
}

// An MLIST that exists is left as it is: no species folders are added to it.
TEST_F(SvinjeStart, ExistingMlistGetsNoSpeciesFolders)
{
    ASSERT_TRUE(QDir().mkpath(core::DataRoot::mlist()));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_FALSE(QDir(core::DataRoot::mlistFolder(QStringLiteral("SVINJE"))).exists());
    EXPECT_TRUE(QDir(core::DataRoot::xml()).exists());
}

// The rows are read at the next start: row 1's caption is written again, the
// other captions stay as the user changed them, a deleted row comes back empty,
// a row of the user's own is kept, values are taken as typed and cut to the
// width the program keeps them in. The book "XX" is made once.
TEST_F(SvinjeStart, SettingsRowsAreReadAndMendedAtTheNextStart)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    const QString sixty = QStringLiteral("Bulevar oslobođenja 123, ulaz B, treći sprat, stan broj 45").leftJustified(60, u'.');
    editSetting(1, QStringLiteral("Broj"), QStringLiteral("08123456789"));
    editSetting(2, QString(), u8("PSS Čačak"));
    editSetting(3, QStringLiteral("Adresa firme"), sixty);
    editSetting(4, QString(), u8("novi sad"));
    editSetting(25, QString(), QStringLiteral("20261"));
    editSetting(26, QString(), QStringLiteral("1"));
    {
        auto session = localSession();
        data::TableAccess &table = session->access<Paramet>();
        ASSERT_TRUE(table.open());
        session->record<Paramet>().RB = 13;
        ASSERT_TRUE(table.fetch(Paramet::Key::Po_RB));
        ASSERT_TRUE(table.remove());
        table.clearBuffer();
        session->record<Paramet>().RB = 14;
        session->record<Paramet>().OPIS = QStringLiteral("Napomena");
        session->record<Paramet>().PODACI = QStringLiteral("moja");
        ASSERT_TRUE(table.insert());
    }
    // Nothing changes until the next start.
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("SVINE-001 2.1.28 - "));

    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 6, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), u8("SVINE-001 2.1.28 - PSS Čačak"));
    EXPECT_EQ(state->organisationName(), u8("PSS Čačak"));
    EXPECT_EQ(state->setting(QStringLiteral("MATICNIBROJ")), QStringLiteral("0812345678"));
    EXPECT_EQ(state->setting(QStringLiteral("ADRESA")), sixty);
    EXPECT_EQ(state->setting(QStringLiteral("MESTO")), u8("novi sad"));
    EXPECT_EQ(state->setting(QString::fromLatin1(svinje::settings::kYear)), QStringLiteral("2026"));
    EXPECT_EQ(state->setting(QString::fromLatin1(svinje::settings::kLetterPosition)), QStringLiteral("1"));
    EXPECT_EQ(state->setting(QStringLiteral("KADAR3")), QString());

    QStringList expected = seededRows();
    expected[0] = QStringLiteral("1|MATICNI BROJ|08123456789");
    expected[1] = u8("2|Naziv firme|PSS Čačak");
    expected[2] = QStringLiteral("3|Adresa firme|") + sixty;
    expected[3] = u8("4|Mesto|novi sad");
    expected[15] = QStringLiteral("25|Godina|20261");
    expected[16] = QStringLiteral("26|POZICIJA SLOVA|1");
    expected.insert(13, QStringLiteral("14|Napomena|moja"));
    EXPECT_EQ(settingRows(), expected);
    EXPECT_EQ(books(), QStringList{QStringLiteral("XX|Registri drugih OOO")});
    EXPECT_EQ(startLog().size(), 2);
}

// The book of other organisations that cannot be added is told, what it is
// for and what follows, with the engine's words; the frame opens all the
// same, and the next start that may write adds the book.
TEST_F(SvinjeStart, ABookOfOtherOrganisationsThatCannotBeAddedIsTold)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    {
        auto session = localSession();
        for (const char *sql : {"DELETE FROM {Knjige}",
                                "CREATE TRIGGER refuse_books BEFORE INSERT ON {Knjige} BEGIN "
                                "SELECT RAISE(ABORT, 'refused by the engine'); END"})
            ASSERT_TRUE(data::exec(*session, QString::fromLatin1(sql))) << sql;
    }
    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 7, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ASSERT_EQ(messageTexts().size(), 1) << messageTexts().join(u'|').toStdString();
    const QString told = messageTexts().first();
    EXPECT_TRUE(told.startsWith(u8("Knjiga registra \"XX\" (Registri drugih OOO), u koju idu svinje preuzete iz "
                                   "drugih OOO, nije upisana. Program nastavlja rad, a knjigu upisuje pri sledećem "
                                   "pokretanju;")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("refused by the engine"))) << told.toStdString();
    EXPECT_TRUE(books().isEmpty());

    ASSERT_TRUE(data::exec(*localSession(), QStringLiteral("DROP TRIGGER refuse_books")));
    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 8, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(books(), QStringList{QStringLiteral("XX|Registri drugih OOO")});
}

// A cancelled connection ends the program without a frame and without a
// word; the start is still logged for a known organisation, and only then.
TEST_F(SvinjeStart, CancelledConnectionEndsAndStillLogsAKnownOrganisation)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
    Answer cancel;
    cancel.cancel = true;
    EXPECT_EQ(start(cancel), common::Main::Outcome::Cancelled);
    EXPECT_FALSE(main->frame());
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(startLog(), (QStringList{QStringLiteral("1|svinje|2.1.28|2026-12-17 09:05:31|marko|PC7"),
                                       QStringLiteral("1|svinje|2.1.28|2026-12-17 10:00:00|marko|PC7")}));

    // Without an organisation number the window offers DRVC_XXX and nothing is logged.
    ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), 0));
    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(11, 0, 0)));
    EXPECT_EQ(start(cancel), common::Main::Outcome::Cancelled);
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_XXX"));
    EXPECT_EQ(startLog().size(), 2);
}

// The settings list shows the rows with the notice that a change acts at the
// next start; a name changed there reaches the title only then. The form takes
// a caption typed over and a row added with its own caption; the next start
// writes only row 1's again.
TEST_F(SvinjeStart, SettingsListChangesActAtTheNextStart)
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
    ASSERT_EQ(table->model()->rowCount(), 17);
    EXPECT_EQ(table->model()->index(16, 1).data().toString(), QStringLiteral("POZICIJA SLOVA"));
    EXPECT_LE(list->window()->frameGeometry().width(), 1366);
    EXPECT_LE(list->window()->frameGeometry().height(), 768);

    const auto typeRow = [&](const char *button, const QString &number, const QString &caption, const QString &value) {
        onWindow(QStringLiteral("UpdateParamet"), [&](QWidget *w) {
            if (!number.isEmpty())
                w->findChild<QLineEdit *>(QStringLiteral("RB"))->setText(number);
            auto *opis = w->findChild<QLineEdit *>(QStringLiteral("OPIS"));
            ASSERT_TRUE(opis);
            EXPECT_FALSE(opis->isReadOnly());
            opis->setText(caption);
            w->findChild<QLineEdit *>(QStringLiteral("PODACI"))->setText(value);
            for (QPushButton *b : w->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("&OK"))
                    b->click();
        });
        list->findChild<QPushButton *>(QLatin1String(button))->click();
    };
    table->setCurrentIndex(table->model()->index(1, 0));
    typeRow("change", QString(), u8("Naziv organizacije"), u8("PSS Sombor"));
    typeRow("insert", QStringLiteral("14"), u8("Napomena"), u8("moja"));
    table->setCurrentIndex(table->model()->index(0, 0));
    typeRow("change", QString(), u8("Broj"), u8("08123456"));
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("SVINE-001 2.1.28 - "));

    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 9, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), u8("SVINE-001 2.1.28 - PSS Sombor"));
    QStringList expected = seededRows();
    expected[0] = QStringLiteral("1|MATICNI BROJ|08123456");
    expected[1] = u8("2|Naziv organizacije|PSS Sombor");
    expected.insert(13, QStringLiteral("14|Napomena|moja"));
    EXPECT_EQ(settingRows(), expected);
}

// On a PostgreSQL server named in the connection window the login name and a
// password that holds a comma, quotes and a semicolon go to the driver as
// values of their own: the frame opens, the start is logged under the login.
TEST_F(SvinjeStart, PostgresPasswordWithCommasAndQuotesConnects)
{
    const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
    if (url.isEmpty())
        GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
    const QUrl address(url);
    const QString server =
        QStringLiteral("postgres://%1:%2%3").arg(address.host()).arg(address.port()).arg(address.path());
    const QString user = address.userName(QUrl::FullyDecoded);
    const QString password = address.password(QUrl::FullyDecoded);
    const qint64 pid = QCoreApplication::applicationPid();
    const int organisation = 100 + int(pid % 800);
    const QString base = QStringLiteral("s%1").arg(pid);

    core::InstallationSettings installation;
    installation.setDefaultServer(server);
    using D = core::InstallationSettings::Database;
    for (const auto &[which, suffix] :
         {std::pair{D::Central, "_cen"}, std::pair{D::Registry, "_goo"}, std::pair{D::Version, "_ver"}})
        installation.setDatabase(which, {server, base + QLatin1String(suffix), user, password});
    ASSERT_TRUE(installation.save());
    // The version database lists this version: the start offers no update.
    ASSERT_TRUE(common::registerCurrentVersion(installation, common::dataFolder()));
    ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), organisation));

    const QString role = base + QStringLiteral("_user");
    const QString awkward = QStringLiteral("p,a\"s's;w,");
    data::ConnectionSettings admin = data::ConnectionSettings::fromPostgresUrl(url);
    admin.dataFolder = common::dataFolder();
    data::Session adminSession(svinje::dictionary(), admin);
    ASSERT_TRUE(adminSession.connect());
    QString literal = awkward;
    literal.replace(u'\'', QStringLiteral("''"));
    ASSERT_TRUE(adminSession.connection().exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(role, literal)));
    ASSERT_TRUE(adminSession.connection().exec(
        QStringLiteral("GRANT CREATE ON DATABASE %1 TO %2").arg(address.path().mid(1), role)));

    Answer right;
    right.login = role;
    right.password = awkward;
    const common::Main::Outcome opened = start(right);
    EXPECT_EQ(opened, common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    if (opened == common::Main::Outcome::Opened) {
        EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("SVINE-%1 2.1.28 - ").arg(organisation));
    }

    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(server);
    settings.user = user;
    settings.password = password;
    settings.setOrganisation(organisation);
    settings.applyInstallation(installation);
    {
        data::Session session(svinje::dictionary(), settings);
        data::TableAccess &log = session.access<svinje::DRVLOG>();
        if (opened == common::Main::Outcome::Opened) {
            EXPECT_TRUE(log.open());
            session.record<svinje::DRVLOG>().IDOOO = qint16(organisation);
            EXPECT_TRUE(log.first(svinje::DRVLOG::Key::PO_ID, 1));
            EXPECT_EQ(session.record<svinje::DRVLOG>().USERNAME, role);
            EXPECT_EQ(session.record<svinje::DRVLOG>().APLIKACIJA, QStringLiteral("svinje"));
            log.close();
            QFile login(core::DataRoot::loginIniPath(QStringLiteral("LOGIN_DRVK.INI")));
            EXPECT_TRUE(login.open(QIODevice::ReadOnly));
            const QByteArray stored = login.readAll();
            EXPECT_TRUE(stored.contains(role.toUtf8())) << stored.toStdString();
            EXPECT_FALSE(stored.contains("s's;w")) << stored.toStdString();
        }
        main.reset();
        // Clean-up: a statement that fails here leaves only a test schema or role behind.
        for (const QString &schema : settings.databases)
            (void)adminSession.connection().exec(
                QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema.toLower()));
    }
    (void)adminSession.connection().exec(
        QStringLiteral("REVOKE CREATE ON DATABASE %1 FROM %2").arg(address.path().mid(1), role));
    (void)adminSession.connection().exec(QStringLiteral("DROP OWNED BY %1").arg(role));
    (void)adminSession.connection().exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
}

} // namespace
