// Torvik's start on the embedded default: the farm from the hand-off file,
// Krave's database of that organisation checked as it is and never changed,
// the title, the start log, and each reason the start stops or the list stays
// empty; the version check, and the remote display: its rule and the start
// and the cows list under it.

#include "startfixture.h"

#include "common/frame/drawnicons.h"
#include "families/cattle/tests/frame/cattlestartchecks.h"
#include "common/frame/tests/openingimagewatch.h"

#include "torvik/parts/remotedisplay.h"

#include "common/frame/main.h"
#include "common/frame/splashwindow.h"
#include "common/frame/tests/programfixture.h"
#include "common/frame/tests/versioncheckfakes.h"
#include "common/frame/versioncheck.h"
#include "families/cattle/owners/cowsfarmfile.h"

#include "krave_dict/dictionary.h"

#include "platform/core/dataroot.h"
#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextBrowser>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

using torvikstart::DisplayEnvironment;
using torvikstart::NoCheckYet;
using torvikstart::OtherVersion;
using torvikstart::StartTest;

// Counts the paintings of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

TEST_F(StartTest, HandOffOfOrganisation12OpensItsDatabaseUnchanged)
{
    makeCowsDatabase(12);
    handOff(12, QStringLiteral("0012"));
    const QByteArray before = digest(cowsFile(12));
    ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_012"));
    EXPECT_EQ(offeredFarm, u8("Farma Jovanović"));
    EXPECT_EQ(main->frame()->windowTitle(), u8("TORVIK (012) 2.3.37 - Farma Jovanović"));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(startLogRows(u8("Farma Jovanović")), 1);
    EXPECT_TRUE(torvik::farm().ownerAccepted);
    // No password is kept in the login file.
    QFile ini(core::DataRoot::loginIniPath(QStringLiteral("LOGIN_FARM.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray kept = ini.readAll();
    EXPECT_TRUE(kept.contains("farma"));
    EXPECT_FALSE(kept.contains("tajna"));
    main.reset();
    closeWindows();
    EXPECT_EQ(digest(cowsFile(12)), before);
}

// The frame and the windows opened in it carry the program's icon, the cow's
// head Krave's windows carry, never the toolkit's own mark.
TEST_F(StartTest, TheFrameAndTheCowsListCarryTheProgramsIcon)
{
    makeCowsDatabase(1);
    handOff(1, QStringLiteral("0012"));
    ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    const QIcon icon = main->frame()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(32).toImage(), common::icons::cowHead().pixmap(32).toImage());
    main->frame()->action(QStringLiteral("BrowseKrave"))->trigger();
    ASSERT_EQ(cowsLists().size(), 1);
    const QWidget *list = cowsLists().first()->window();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowIcon().pixmap(32).toImage(), icon.pixmap(32).toImage());
    cowsLists().first()->window()->close();
}

TEST_F(StartTest, EachRefusalStopsTheStartWithAMessage)
{
    makeCowsDatabase(1);
    struct Case
    {
        const char *what;
        std::function<void()> prepare;
        const char *database;
        const char *whatToDo = nullptr;   // what the message tells the farm to do
    };
    const Case cases[] = {
        {"no hand-off file", [] {}, "DRVC_XXX"},
        {"goats' hand-off file", [this] { handOff(1, QStringLiteral("0012"), QStringLiteral("Koze")); }, "DRVC_XXX"},
        {"a missing table",
         [this] {
             handOff(1, QStringLiteral("0012"));
             auto s = std::make_unique<data::Session>(krave::dictionary(), embedded(1, torvik::embeddedDatabaseFolder()));
             ASSERT_TRUE(s->connect());
             ASSERT_TRUE(data::Statement(*s, QStringLiteral("ALTER TABLE LECENJE RENAME TO LECENJE_STARO")).exec());
         },
         "DRVC_001", "javite administratoru baze svoje organizacije da tabelu napravi program za krave"},
        {"an older schema",
         [] {
             auto s = std::make_unique<data::Session>(krave::dictionary(), embedded(1, torvik::embeddedDatabaseFolder()));
             ASSERT_TRUE(s->connect());
             ASSERT_TRUE(data::Statement(*s, QStringLiteral("ALTER TABLE LECENJE_STARO RENAME TO LECENJE")).exec());
             ASSERT_TRUE(data::Statement(*s, QStringLiteral("DELETE FROM HB_SCHEMA WHERE STEP = (SELECT MAX(STEP) FROM HB_SCHEMA)")).exec());
         },
         "DRVC_001", "Baza je starija od programa za farmu: javite administratoru baze"},
        // The farm's file names an organisation whose database is not on this computer.
        {"a missing database", [this] { handOff(2, QStringLiteral("0012")); }, "DRVC_002",
         "upišite server organizacije umesto „local“"},
    };
    for (const Case &c : cases) {
        c.prepare();
        const qsizetype shown = messages.messages().size();
        EXPECT_EQ(start(), common::Main::Outcome::Halted) << c.what;
        EXPECT_EQ(offeredDatabase, QString::fromLatin1(c.database)) << c.what;
        EXPECT_GT(messages.messages().size(), shown) << c.what;
        if (c.whatToDo && messages.messages().size() > shown)
            EXPECT_TRUE(messages.messages().last().text.contains(QString::fromUtf8(c.whatToDo)))
                << c.what << ": " << messages.messages().last().text.toStdString();
        EXPECT_EQ(startLogRows() <= 0, true) << c.what;
    }
    // The file Torvik was refused, and the DRVC_XXX and DRVC_002 it never made.
    EXPECT_FALSE(QFile::exists(cowsFile(0)));
    EXPECT_FALSE(QFile::exists(cowsFile(2)));
}

TEST_F(StartTest, OwnerWhoKeepsNoCattleIsToldAndTheListStaysEmpty)
{
    makeCowsDatabase(1);
    handOff(1, QStringLiteral("0777"));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().first().contains(QStringLiteral("0777")));
    EXPECT_FALSE(torvik::farm().ownerAccepted);
}

TEST_F(StartTest, DailyOfferRecordsTheRequestAndStartsTheUpdaterOnYes)
{
    makeCowsDatabase(1);
    handOff(1, QStringLiteral("0012"));
    QList<common::UpdateRequest> requests;
    int opened = 0;
    bool updaterStarted = false;
    common::services().versionDatabase = [&](const core::InstallationSettings &) { return std::make_unique<OtherVersion>(&requests, &opened); };
    common::services().versionCheckFile = [] { return std::make_unique<NoCheckYet>(); };
    common::services().startUpdater = [&] {
        updaterStarted = true;
        return true;
    };
    messages.setAnswer(1);
    onWindow(QStringLiteral("PokaziVer"), [](QWidget *w) { w->close(); });
    EXPECT_EQ(start(), common::Main::Outcome::Halted);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().program, QStringLiteral("torvik"));
    EXPECT_EQ(requests.first().oldVersion, QStringLiteral("2.3.37"));
    EXPECT_TRUE(updaterStarted);
}

// The daily check reads the version table by its key: current only for a
// row of exactly "2.3.37", otherwise the next version as text (letter case
// counting) is offered with its notes, and without notes when no version of
// Torvik follows.
using DailyCase = versiontest::ListingCase;

class DailyCheck : public StartTest, public testing::WithParamInterface<DailyCase>
{
};

TEST_P(DailyCheck, ExactVersionAndTheNextAsText)
{
    const DailyCase &c = GetParam();
    makeCowsDatabase(1);
    handOff(1, QStringLiteral("0012"));
    QList<common::UpdateRequest> requests;
    int opened = 0;
    common::services().versionDatabase = [&](const core::InstallationSettings &) {
        return std::make_unique<OtherVersion>(&requests, &opened, c.listed);
    };
    common::services().versionCheckFile = [] { return std::make_unique<NoCheckYet>(); };
    QStringList notes;
    onWindowIfShown(QStringLiteral("PokaziVer"), [&notes](QWidget *w) {
        notes << w->findChild<QTextBrowser *>(QStringLiteral("notes"))->toPlainText();
        w->close();
    });
    messages.setAnswer(2);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(messageTexts(), c.asked ? QStringList{u8("Želite li preuzeti poslednju verziju programa ?")}
                                      : QStringList());
    EXPECT_TRUE(requests.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Listings, DailyCheck,
    testing::Values(DailyCase{"ListedIsCurrent", {"2.3.36", "2.3.37", "2.3.38"}, false, {}},
                    DailyCase{"SameNumberOtherTextIsNotCurrent", {"2.3.037"}, true, {}},
                    DailyCase{"TheNextAsTextIsShown", {"2.3.100", "2.3.4"}, true, {"Novo u 2.3.4"}},
                    DailyCase{"NoVersionOfTorvikFollows", {"2.3.100", "2.3.36"}, true, {}},
                    DailyCase{"LetterCaseCountsInTheOrder", {"2.3.37b", "2.3.37C"}, true, {"Novo u 2.3.37C"}}),
    versiontest::listingName<testing::TestParamInfo<DailyCase>>);

// File > Update on the current version: the word that it is current, no
// notes window for a version without notes, and the download offered all the
// same with "Ne" the default; "Da" starts the updater and ends the program,
// recording no request.
TEST_F(StartTest, UpdateByHandOnTheCurrentVersionStillOffersTheDownload)
{
    makeCowsDatabase(1);
    handOff(1, QStringLiteral("0012"));
    QList<common::UpdateRequest> requests;
    int opened = 0;
    bool updaterStarted = false;
    bool halted = false;
    common::services().versionDatabase = [&](const core::InstallationSettings &) {
        return std::make_unique<OtherVersion>(&requests, &opened, QStringList{QStringLiteral("2.3.37!")});
    };
    common::services().versionCheckFile = [] { return std::make_unique<NoCheckYet>(); };
    common::services().startUpdater = [&] {
        updaterStarted = true;
        return true;
    };
    common::services().halt = [&] { halted = true; };
    int notesShown = 0;
    ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(messageTexts().isEmpty());   // the start's check: current, nothing asked
    for (const int answer : {2, 1}) {
        onWindowIfShown(QStringLiteral("PokaziVer"), [&](QWidget *w) {
            ++notesShown;
            w->close();
        });
        messages.setAnswer(answer);
        const qsizetype before = messages.messages().size();
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        registry.call(QStringLiteral("AzuriranjePrograma"), ui::RequestCode::None, caller, nullptr);
        ASSERT_EQ(messages.messages().size(), before + 2) << messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(messages.messages()[before].text, u8("Vaš program je ažuran. Koristite poslednju verziju programa."));
        const ui::MessageRequest &offer = messages.messages()[before + 1];
        EXPECT_EQ(offer.text, u8("Želite li preuzeti poslednju verziju programa ?"));
        EXPECT_EQ(offer.caption, u8("Ažuriranje programa"));
        EXPECT_EQ(offer.buttons, (QStringList{QStringLiteral("Da"), QStringLiteral("Ne")}));
        EXPECT_EQ(offer.defaultButton, 2);
        EXPECT_EQ(updaterStarted, answer == 1);
        EXPECT_EQ(halted, answer == 1);
    }
    EXPECT_EQ(notesShown, 0);
    EXPECT_TRUE(requests.isEmpty());
}

TEST(RemoteDisplayRule, ThePluginTheSessionOrTheDisplayDecides)
{
    struct Case
    {
        const char *what;
        const char *platform;
        QList<QPair<const char *, const char *>> environment;
        bool remote;
    };
    const Case cases[] = {
        {"a local X11 screen", "xcb", {{"DISPLAY", ":0"}}, false},
        {"a local X11 screen by its socket", "xcb", {{"DISPLAY", "unix:0.0"}}, false},
        {"a local X11 screen by a socket's path", "xcb", {{"DISPLAY", "/tmp/.X11-unix/X0:0"}}, false},
        {"an X11 screen forwarded", "xcb", {{"DISPLAY", "localhost:10.0"}}, true},
        {"an X server of another computer", "xcb", {{"DISPLAY", "pult.farma.lan:0"}}, true},
        {"a host in DISPLAY beside a Wayland screen", "wayland", {{"DISPLAY", "localhost:10.0"}}, false},
        {"Qt's VNC plugin", "vnc", {}, true},
        {"a remote desktop session", "xcb", {{"XRDP_SESSION", "1"}, {"DISPLAY", ":10"}}, true},
        {"another remote desktop session", "xcb", {{"X2GO_SESSION", "farma-50-1766"}, {"DISPLAY", ":50"}}, true},
        {"a VNC server's desktop", "xcb", {{"VNCDESKTOP", "farma:1"}, {"DISPLAY", ":1"}}, true},
        {"a session variable set blank", "xcb", {{"XRDP_SESSION", " "}, {"DISPLAY", ":0"}}, false},
        {"the installation says local", "vnc", {{"TORVIK_REMOTE_DISPLAY", "0"}, {"XRDP_SESSION", "1"}}, false},
        {"the installation says remote", "wayland", {{"TORVIK_REMOTE_DISPLAY", "1"}}, true},
        {"another word of the installation", "xcb", {{"TORVIK_REMOTE_DISPLAY", "da"}, {"DISPLAY", ":0"}}, false},
        {"no screen at all", "offscreen", {}, false},
    };
    for (const Case &c : cases) {
        QProcessEnvironment environment;
        for (const auto &[name, value] : c.environment)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        EXPECT_EQ(torvik::remoteDisplayActive(QString::fromLatin1(c.platform), environment), c.remote) << c.what;
    }
}

// A remote desktop session, as main finds it: no version check, no splash
// window, the updater's and the remote help's items hidden, and the cows
// list leaves its menu item usable and is repainted for the remote screen
// with nothing changed.
TEST_F(StartTest, InARemoteSessionNoCheckNoSplashTwoItemsHiddenAndTheCowsListRepainted)
{
    DisplayEnvironment environment;
    qputenv("XRDP_SESSION", "1");
    torvik::detectRemoteDisplay();
    ASSERT_TRUE(common::services().remoteDisplay);
    makeCowsDatabase(1);
    handOff(1, QStringLiteral("0012"));
    QList<common::UpdateRequest> requests;
    int opened = 0;
    common::services().versionDatabase = [&](const core::InstallationSettings &) { return std::make_unique<OtherVersion>(&requests, &opened); };
    common::services().versionCheckFile = [] { return std::make_unique<NoCheckYet>(); };
    splash = true;
    ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(main->frame()->findChild<common::SplashWindow *>(), nullptr);
    EXPECT_FALSE(main->frame()->action(QStringLiteral("AzuriranjePrograma"))->isVisible());
    EXPECT_FALSE(main->frame()->action(QStringLiteral("PomocNaDaljinu"))->isVisible());
    QAction *cows = main->frame()->action(QStringLiteral("BrowseKrave"));
    EXPECT_TRUE(cows->isVisible());
    // The help menu keeps its standard items.
    QStringList help;
    for (const QAction *item : main->frame()->menu(QStringLiteral("&Help"))->actions()) {
        if (item->isVisible())
            help << item->text();
    }
    EXPECT_EQ(help, (QStringList{QStringLiteral("&Contents"), QStringLiteral("&Search for Help On..."),
                                 QStringLiteral("&How to Use Help")}));

    cows->trigger();
    ASSERT_EQ(cowsLists().size(), 1);
    EXPECT_TRUE(cows->isEnabled());
    ui::ListWindow *list = cowsLists().first();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->list()->rowCount(), 1);
    QWidget *grid = list->list()->table()->viewport();
    PaintCounter paints(grid);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 120000));
    const int painted = paints.count;
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count >= painted + 2; }, 120000));
    // The item stays usable: a second cows list opens beside the first.
    cows->trigger();
    EXPECT_EQ(cowsLists().size(), 2);
}

// At its first start the splash window stands in the middle of the screen,
// whatever size the frame has then (a window manager maximises it later),
// and every later start shows it where the first one closed it.
TEST_F(StartTest, TheFirstSplashIsCentredOnTheScreenAndKeepsItsPlace)
{
    QWidget frame;
    frame.setGeometry(0, 0, 400, 300);
    frame.show();
    QPointer<common::SplashWindow> splash = new common::SplashWindow(QStringLiteral("TORVIK"), QStringLiteral("Farma"), &frame);
    splash->show();
    const QRect screen = frame.screen()->availableGeometry();
    const QPoint centre = splash->frameGeometry().center();
    EXPECT_LE((centre - screen.center()).manhattanLength(), 2) << centre.x() << "," << centre.y();
    const QPoint first = splash->pos();
    splash->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frame.setGeometry(screen);
    splash = new common::SplashWindow(QStringLiteral("TORVIK"), QStringLiteral("Farma"), &frame);
    splash->show();
    EXPECT_EQ(splash->pos(), first);
    splash->close();
}

// On this computer's screen: the daily check and the splash window, and the
// cows list takes its menu item while it is open; the frame's toolbar moves
// the list, also once the frame is active again after another window.
TEST_F(StartTest, OnALocalScreenTheCowsListTakesItsMenuItemAndTheToolbarMovesIt)
{
    DisplayEnvironment environment;
    torvik::detectRemoteDisplay();
    ASSERT_FALSE(common::services().remoteDisplay);
    makeCowsDatabase(1);
    addCow(1, QStringLiteral("RS0000001202"));
    handOff(1, QStringLiteral("0012"));
    QList<common::UpdateRequest> requests;
    int opened = 0;
    common::services().versionDatabase = [&](const core::InstallationSettings &) {
        return std::make_unique<OtherVersion>(&requests, &opened, QStringList{QStringLiteral("2.3.37")});
    };
    common::services().versionCheckFile = [] { return std::make_unique<NoCheckYet>(); };
    splash = true;
    const shelltest::OpeningImageWatch image;
    ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(opened, 1);
    // The picture stood on the screen while the frame opened its tables, and went.
    EXPECT_EQ(image.picture(), common::icons::cowHead().pixmap(128).toImage());
    for (const QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QStringLiteral("OpeningImage") && w->isVisible());
    common::SplashWindow *shown = main->frame()->findChild<common::SplashWindow *>();
    ASSERT_NE(shown, nullptr);
    const QLabel *title = shown->findChild<QLabel *>(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("TORVIK"));
    EXPECT_EQ(title->font().family(), QStringLiteral("Bookman Old Style"));
    EXPECT_EQ(shown->findChild<QLabel *>(QStringLiteral("organisation"))->text(), u8("Farma Jovanović"));
    shown->close();
    EXPECT_TRUE(main->frame()->action(QStringLiteral("AzuriranjePrograma"))->isVisible());
    EXPECT_TRUE(main->frame()->action(QStringLiteral("PomocNaDaljinu"))->isVisible());

    QAction *cows = main->frame()->action(QStringLiteral("BrowseKrave"));
    activate(main->frame());
    cows->trigger();
    ASSERT_EQ(cowsLists().size(), 1);
    EXPECT_FALSE(cows->isEnabled());
    ui::ListWindow *list = cowsLists().first();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list()->rowCount(), 2);
    list->list()->setCurrentIndex(0);
    QAction *next = toolbarButton(QStringLiteral("Go to the Next Record"));
    QAction *prior = toolbarButton(QStringLiteral("Go to the Prior Record"));
    ASSERT_TRUE(next && prior);
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->isEnabled(); }, 120000));
    next->trigger();
    EXPECT_EQ(list->list()->currentIndex(), 1);
    QWidget other;
    other.setWindowTitle(QStringLiteral("Drugi prozor"));
    other.show();
    activate(&other);
    activate(main->frame());
    ASSERT_TRUE(QTest::qWaitFor([&] { return prior->isEnabled(); }, 120000));
    prior->trigger();
    EXPECT_EQ(list->list()->currentIndex(), 0);
    other.close();

    list->window()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return cows->isEnabled(); }, 120000));
}

// The working folders: a new MLIST gets the folders of every species; an
// MLIST that exists is left as it is, whatever it holds.
TEST_F(StartTest, NewMlistGetsEverySpeciesFolderAndAnExistingOneIsLeftAlone)
{
    makeCowsDatabase(1);
    handOff(1, QStringLiteral("0012"));
    cattletest::expectSpeciesFoldersOnlyInANewMlist([this] { return start(); });
}

// On a server, organisation 12's Krave database is the schema DRVC_012 of
// the database the server entry names; the start log is the central one's.
// The central start log cannot be opened: the farm is told nothing (it keeps
// no central code lists) and its cows open all the same.
TEST_F(StartTest, StartLogOutOfReachIsNotTold)
{
    makeCowsDatabase(12);
    handOff(12, QStringLiteral("0012"));
    common::Profile profile = torvik::profile();
    bool tried = false;
    profile.tables.writeStartLog = [&tried](data::Session &, const common::StartLogEntry &) {
        tried = true;
        return common::StartLogWrite::Unreachable;
    };
    ASSERT_EQ(start(profile), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(tried);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(main->frame()->windowTitle(), u8("TORVIK (012) 2.3.37 - Farma Jovanović"));
}

// The port typed into the connection window is kept for the next start; a
// blank one or 0 is kept as 0, the server's standard port.
TEST_F(StartTest, TheTypedPortIsKeptAndBlankOrZeroIsKeptAsZero)
{
    makeCowsDatabase(12);
    handOff(12, QStringLiteral("0012"));
    const std::pair<const char *, int> cases[] = {{"1433", 1433}, {"", 0}, {"0", 0}};
    for (const auto &[typed, kept] : cases) {
        typedPort = QString::fromLatin1(typed);
        ASSERT_EQ(start(), common::Main::Outcome::Opened) << typed << messageTexts().join(u'\n').toStdString();
        core::IniFile login(core::DataRoot::loginIniPath(QStringLiteral("LOGIN_FARM.INI")));
        ASSERT_TRUE(login.load());
        EXPECT_EQ(login.intValue(QStringLiteral("ServerPort"), QStringLiteral("ServerPort"), -1), kept) << typed;
    }
}

TEST_F(StartTest, OnPostgresTheHandOffOfOrganisation12OpensItsDatabase)
{
    const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
    if (url.isEmpty())
        GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
    data::ConnectionSettings server = data::ConnectionSettings::fromPostgresUrl(url);
    const QString database = QStringLiteral("torvik_start_%1").arg(QCoreApplication::applicationPid());
    {
        data::Connection admin(server, QStringLiteral("torvik_start_admin"));
        ASSERT_TRUE(admin.open());
        (void)admin.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + database);
        ASSERT_TRUE(admin.exec(QStringLiteral("CREATE DATABASE ") + database));
    }
    server.serverDatabase = database;
    data::ConnectionSettings organisation12 = server;
    organisation12.setOrganisation(12);
    makeCowsDatabase(organisation12);
    handOff(12, QStringLiteral("0012"));

    const QString entry = QStringLiteral("postgres://%1:%2/%3").arg(server.host).arg(server.port).arg(database);
    const common::Main::Outcome outcome = start(server.password, server.user, entry);
    EXPECT_EQ(outcome, common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    if (outcome == common::Main::Outcome::Opened) {
        EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_012"));
        EXPECT_EQ(main->frame()->windowTitle(), u8("TORVIK (012) 2.3.37 - Farma Jovanović"));
        EXPECT_TRUE(torvik::farm().ownerAccepted);
    }
    main.reset();
    closeWindows();
    data::ConnectionSettings central = server;
    central.setOrganisation(0);
    EXPECT_EQ(startLogRows(u8("Farma Jovanović"), central), 1);
    QFile ini(core::DataRoot::loginIniPath(QStringLiteral("LOGIN_FARM.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains(server.password.toUtf8()));

    server.serverDatabase = data::ConnectionSettings::fromPostgresUrl(url).serverDatabase;
    data::Connection admin(server, QStringLiteral("torvik_start_drop"));
    ASSERT_TRUE(admin.open());
    EXPECT_TRUE(admin.exec(QStringLiteral("DROP DATABASE ") + database + QStringLiteral(" WITH (FORCE)")));
}

TEST_F(StartTest, FreshFolderGetsTheHandOffAndKravesDatabase)
{
    // Krave's owners list left a farm's file in the data root.
    const QString left = core::DataRoot::resolve(QString::fromLatin1(cattle::kCowsFarmCopy));
    QDir().mkpath(QFileInfo(left).path());
    ASSERT_TRUE(common::writeFarmHandOff(left, {1, QStringLiteral("0012"), u8("Farma"), QStringLiteral("Krave")}));
    torvik::prepareFirstStart(torvik::programFolder());
    EXPECT_TRUE(QFile::exists(torvik::handOffPath(torvik::programFolder())));
    EXPECT_TRUE(QFile::exists(cowsFile(1)));
    EXPECT_EQ(torvik::readHandOff(torvik::programFolder()).farm.owner, QStringLiteral("0012"));
    // Without one: organisation 1 without a farm.
    QFile::remove(left);
    QFile::remove(torvik::handOffPath(torvik::programFolder()));
    torvik::prepareFirstStart(torvik::programFolder());
    const torvik::HandOffReading none = torvik::readHandOff(torvik::programFolder());
    EXPECT_EQ(none.farm.organisation, 1);
    EXPECT_TRUE(none.farm.owner.trimmed().isEmpty());
}

// Krave ran first on the machine and set up the installation: Torvik's own
// first start never came, yet it takes the farm's file Krave left, and takes
// it again over the blank file of a start before Krave made it.
TEST_F(StartTest, TheHandOffIsTakenWheneverTorvikHasNone)
{
    makeCowsDatabase(12);
    const QString left = core::DataRoot::resolve(QString::fromLatin1(cattle::kCowsFarmCopy));
    QDir().mkpath(QFileInfo(left).path());
    ASSERT_TRUE(common::writeFarmHandOff(left, {12, QStringLiteral("0012"), u8("Farma"), QStringLiteral("Krave")}));
    for (const bool blankBefore : {false, true}) {
        SCOPED_TRACE(blankBefore ? "over a blank file" : "no file");
        QFile::remove(torvik::handOffPath(torvik::programFolder()));
        if (blankBefore)
            handOff(1, QString());
        ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_012"));
        EXPECT_EQ(torvik::readHandOff(torvik::programFolder()).farm.owner, QStringLiteral("0012"));
        main.reset();
    }
    // A farm Torvik has is kept, whatever file lies in the data root.
    handOff(12, QStringLiteral("0012"));
    ASSERT_TRUE(common::writeFarmHandOff(left, {12, QStringLiteral("0099"), u8("Druga"), QStringLiteral("Krave")}));
    ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(torvik::readHandOff(torvik::programFolder()).farm.owner, QStringLiteral("0012"));
}

// No farm's file and no database: the start says where the file comes from.
TEST_F(StartTest, AMissingDatabaseWithoutAFarmSaysWhereTheHandOffGoes)
{
    EXPECT_EQ(start(), common::Main::Outcome::Halted);
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_XXX"));
    ASSERT_FALSE(messageTexts().isEmpty());
    const QString told = messageTexts().join(u'\n');
    EXPECT_TRUE(told.contains(QStringLiteral("ne postoji"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(torvik::handOffPath(torvik::programFolder())))) << told.toStdString();
}

// A hand-off file of other making is read only within a short time and only
// with values its columns hold; anything else is refused with its reason, and
// the file stays as it was.
TEST_F(StartTest, HandOffOfOtherMakingIsRefusedWithItsReason)
{
    const QString create = QStringLiteral("CREATE TABLE REGFARM (RB INTEGER PRIMARY KEY, OOO, SH_VLASNIKA, NAZIV, PROGRAM)");
    const QString row = QStringLiteral("INSERT INTO REGFARM VALUES (1, %1, %2, 'Farma', 'Krave')");
    const struct { const char *what; QStringList statements; const char *reason; } cases[] = {
        {"an organisation past 16 bits", {create, row.arg(QStringLiteral("4294967308"), QStringLiteral("'0012'"))},
         "broj organizacije \"4294967308\""},
        {"a fraction", {create, row.arg(QStringLiteral("12.9"), QStringLiteral("'0012'"))}, "broj organizacije \"12.9\""},
        {"a negative organisation", {create, row.arg(QStringLiteral("-12"), QStringLiteral("'0012'"))},
         "broj organizacije \"-12\""},
        {"an organisation of four digits", {create, row.arg(QStringLiteral("1012"), QStringLiteral("'0012'"))},
         "broj organizacije \"1012\""},
        {"an organisation in letters", {create, row.arg(QStringLiteral("'12a'"), QStringLiteral("'0012'"))},
         "broj organizacije \"12a\""},
        {"a 100,000-character owner code", {create, row.arg(QStringLiteral("12"), QStringLiteral("printf('%.*c', 100000, 'x')"))},
         "šifra vlasnika"},
        {"an owner code as a number", {create, row.arg(QStringLiteral("12"), QStringLiteral("12"))}, "šifra vlasnika"},
        {"a control character in the owner code", {create, row.arg(QStringLiteral("12"), QStringLiteral("'00' || char(10) || '1'"))},
         "šifra vlasnika"},
        {"a view over an endless query",
         {QStringLiteral("CREATE VIEW REGFARM AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                         "SELECT 1 AS RB, 12 AS OOO, '0012' AS SH_VLASNIKA, 'Farma' AS NAZIV, 'Krave' AS PROGRAM "
                         "FROM n WHERE i < 0")},
         "nije tabela"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rawHandOff(c.statements);
        const QByteArray before = digest(torvik::handOffPath(torvik::programFolder()));
        QElapsedTimer clock;
        clock.start();
        const torvik::HandOffReading reading = torvik::readHandOff(torvik::programFolder());
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_TRUE(reading.refusal.contains(QString::fromUtf8(c.reason))) << reading.refusal.toStdString();
        // The value is not echoed at its length: the file, the reason and what to do.
        EXPECT_LT(reading.refusal.size(), 1000);
        EXPECT_EQ(reading.farm.organisation, 0);
        EXPECT_TRUE(reading.farm.owner.isEmpty());
        EXPECT_EQ(digest(torvik::handOffPath(torvik::programFolder())), before);
    }

    // At the start the refusal is told, and Torvik goes on as without a file.
    makeCowsDatabase(12);
    rawHandOff(cases[8].statements);
    EXPECT_EQ(start(), common::Main::Outcome::Halted);
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_XXX"));
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_TRUE(messageTexts().first().contains(QStringLiteral("nije ispravan"))) << messageTexts().first().toStdString();

    // A file as the programs write it is read as before.
    QFile::remove(torvik::handOffPath(torvik::programFolder()));
    handOff(12, QStringLiteral("0012"));
    const torvik::HandOffReading good = torvik::readHandOff(torvik::programFolder());
    EXPECT_TRUE(good.refusal.isEmpty());
    EXPECT_EQ(good.farm.organisation, 12);
    EXPECT_EQ(good.farm.owner, QStringLiteral("0012"));
}

// A hand-off file that is there but cannot be read (no database, damaged, a
// folder in its place) is told as such at the start, with the file, what to
// do and the engine's words where it failed; the start then stops as without
// a farm, never saying that the file is still to be taken.
TEST_F(StartTest, AHandOffFileThatCannotBeReadIsToldNotTakenForOneStillToCome)
{
    makeCowsDatabase(12);
    const QString path = torvik::handOffPath(torvik::programFolder());
    const struct
    {
        const char *what;
        std::function<void()> make;
        const char *happened;
        const char *engine;
    } cases[] = {
        {"a text file",
         [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("regfarmK\r\n12;0012;Farma\r\n");
         },
         "fajl je oštećen ili nije registracioni fajl", "# 26"},
        {"a hand-off file whose header is overwritten",
         [&] {
             handOff(12, QStringLiteral("0012"));
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(QByteArray(32, '\0'));
         },
         "fajl je oštećen ili nije registracioni fajl", "# 26"},
        {"a folder in its place", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, "na mestu fajla je folder", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path).removeRecursively();
        QFile::remove(path);
        c.make();
        const qsizetype before = messages.messages().size();
        EXPECT_EQ(start(), common::Main::Outcome::Halted);
        EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_XXX"));
        QStringList told;
        for (qsizetype i = before; i < messages.messages().size(); ++i)
            told << messages.messages()[i].text;
        ASSERT_EQ(told.size(), 2) << told.join(u'\n').toStdString();
        const QString &first = told.first();
        EXPECT_TRUE(first.contains(QDir::toNativeSeparators(path))) << first.toStdString();
        EXPECT_TRUE(first.contains(u8(c.happened))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("KREIRAJ REGISTRACIONI FAJL ZA FARMU"))) << first.toStdString();
        EXPECT_TRUE(first.endsWith(u8(c.engine))) << first.toStdString();
        EXPECT_FALSE(told.join(u'\n').contains(u8("još nije preuzet"))) << told.join(u'\n').toStdString();
    }
    // A missing file is still the one to be taken.
    QDir(path).removeRecursively();
    const qsizetype before = messages.messages().size();
    EXPECT_EQ(start(), common::Main::Outcome::Halted);
    ASSERT_EQ(messages.messages().size(), before + 1);
    EXPECT_TRUE(messages.messages().last().text.contains(u8("još nije preuzet")));
}

// A first start whose database Krave's schema cannot make (one of the files it
// joins is damaged) leaves no part of it on disk, says why with the engine's
// words and stops; once the damage is gone the next start makes it whole.
TEST_F(StartTest, AFirstStartThatCannotMakeTheDatabaseLeavesNoneAndSaysWhy)
{
    const QString databases = torvik::embeddedDatabaseFolder();
    const QString registry = QDir(databases).filePath(QStringLiteral("GOO.db"));
    {
        QFile f(registry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database\n");
    }
    // Neither the file nor the one it was built in, nor their journals.
    const auto leftOfIt = [&databases] {
        return QDir(databases).entryList({QStringLiteral("*DRVC_001*")}, QDir::Files | QDir::Hidden);
    };
    torvik::prepareFirstStart(torvik::programFolder());
    EXPECT_EQ(leftOfIt(), QStringList());

    EXPECT_EQ(start(), common::Main::Outcome::Halted);
    EXPECT_EQ(leftOfIt(), QStringList());
    ASSERT_EQ(messageTexts().size(), 1) << messageTexts().join(u'\n').toStdString();
    const QString told = messageTexts().first();
    EXPECT_TRUE(told.startsWith(u8("Baza DRVC_001 nije mogla da se napravi"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(registry))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("# 26"))) << told.toStdString();

    ASSERT_TRUE(QFile::remove(registry));
    ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(cowsFile(1)));
    EXPECT_TRUE(messageTexts().last().contains(u8("još nije preuzet"))) << messageTexts().last().toStdString();
}

// A fresh installation has no farm's file yet: the start says where the file
// comes from and where it goes, and the list stays empty.
TEST_F(StartTest, FreshInstallationSaysWhereTheHandOffFileComesFrom)
{
    torvik::prepareFirstStart(torvik::programFolder());
    ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(messageTexts().size(), 1);
    const QString told = messageTexts().first();
    for (const QString &part : {QStringLiteral("KREIRAJ REGISTRACIONI FAJL ZA FARMU"), QStringLiteral("program za krave"),
                                QDir::toNativeSeparators(core::DataRoot::resolve(QString::fromLatin1(cattle::kCowsFarmCopy))),
                                QDir::toNativeSeparators(torvik::handOffPath(torvik::programFolder()))})
        EXPECT_TRUE(told.contains(part)) << part.toStdString() << " not in: " << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("\"\"")));
    EXPECT_FALSE(torvik::farm().ownerAccepted);
}

} // namespace
