#pragma once
// A small-ruminant program's start on the embedded database, the fixture the
// two programs' start tests share, written once over the program's traits P:
// its profile and procedures (profile(), registerProcedures(), which make the
// shell ProgramShell), its dictionary and its shell's records (ShellRecords, GOOLOG,
// Paramet), and for the registration's test the numbers it takes or refuses
// (registrationCases), the organisation's name it registers (organisation)
// and the frame's title before it (titlePrefix), and for the hot keys' test
// its help item behind Ctrl+O (helpItem) and the items behind Ctrl+Alt and a
// key (hiddenItems), for the first start's test the start-log row it writes
// (firstStartLog) and its item of the central registry's menu (gooItem), and
// for the schema's test its steps (schemaUpgrade) and the version they record
// (schemaVersion), and for the view mark's test the box of its own view
// switch in DozvoliUvid (viewBox); a program's fixture sets what it needs before a shared
// test's first start in prepareStart(), and checks what its own first start
// makes besides in firstStartMakesItsOwn(); what the program's namespace
// gives of these its traits declare with HERDBOOK_FLOCK_START_PARTS. The
// user "marko" on the workstation "PC7", the updater started counted, a
// clock that draws the day shift 5, and the start through the program's main
// with the login's database offered and taken.

#include "common/frame/main.h"
#include "families/flock/frame/registration.h"
#include "common/frame/services.h"
#include "common/frame/versioncheck.h"
#include "common/frame/tests/programfixture.h"
#include "common/frame/tests/shellrows.h"
#include "families/flock/owners/registrylink.h"

#include "platform/ui/frame.h"

#include "platform/core/dataroot.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QWidget>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <utility>

// A text of the program, as written (UTF-8).
inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The members of a program's start traits its namespace ns gives: its shell's
// records (ShellRecords, GOOLOG, Paramet), the organisations' central rows
// (OOOSIFRE), its item of the central registry's menu, its profile and
// procedures, dictionary and schema steps.
#define HERDBOOK_FLOCK_START_PARTS(ns)                                                                                 \
    using ShellRecords = ns::ShellRecords;                                                                             \
    using GOOLOG = ns::GOOLOG;                                                                                         \
    using OOOSIFRE = ns::OOOSIFRE;                                                                                     \
    using Paramet = ns::Paramet;                                                                                       \
    static constexpr const char *gooItem = ns::menus::kGoo;                                                            \
    static common::Profile profile() { return ns::profile(); }                                                         \
    static void registerProcedures(ui::ProcedureRegistry &registry) { ns::registerProcedures(registry); }              \
    static const data::Dictionary &dictionary() { return ns::dictionary(); }                                           \
    static data::SchemaUpgrade schemaUpgrade() { return ns::schemaUpgrade(); }

namespace flockframetest {

// The program's shell for each test (common/frame/tests/programfixture.h):
// its profile and its procedures, from the traits P.
template<class P>
class ProgramShell : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return P::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override { P::registerProcedures(registry); }
};

// A registration number in row 2 (0: no row 2) and whether the program takes it.
struct RegistrationCase
{
    qint32 number;
    bool registered;
};

// A menu item shown by Ctrl+Alt and `key` only.
struct HiddenItem
{
    const char *item;
    Qt::Key key;
};

template<class P>
class StartFixture : public ProgramShell<P>
{
protected:
    void SetUp() override
    {
        ProgramShell<P>::SetUp();
        common::resetServices();
        common::services().startUpdater = [this] {
            ++updaterRuns;
            return true;
        };
        this->state->setUserName(QStringLiteral("marko"));
        this->state->setWorkstationName(QStringLiteral("PC7"));
        core::Clock::setCurrent(&drawing);
    }

    void TearDown() override
    {
        main.reset();
        ProgramShell<P>::TearDown();
        core::Clock::setCurrent(&this->clock);
    }

    common::Main::Outcome start()
    {
        this->closeWindows();
        main.reset();
        // A start that ends at the version check opens no connection window.
        this->onWindowIfShown(QStringLiteral("LoginSQL"), [this](QWidget *w) {
            offeredDatabase = w->findChild<QLineEdit *>(QStringLiteral("MSBASE"))->text();
            w->findChild<QPushButton *>(QStringLiteral("connect"))->click();
        });
        main = std::make_unique<common::Main>(P::profile(), this->registry);
        main->setShowSplash(false);
        const common::Main::Outcome outcome = main->start();
        // What the frame tells once it is on the screen.
        QApplication::processEvents();
        return outcome;
    }

    virtual void prepareStart() {}
    virtual void firstStartMakesItsOwn() {}

    // The organisation's central row, its switches set by `fill` on the record.
    template<class Fill>
    void addCentralRow(const QString &registrationNumber, Fill &&fill)
    {
        using Central = typename P::OOOSIFRE;
        auto session = shell.session();
        data::TableAccess &table = session->template access<Central>();
        ASSERT_TRUE(table.open());
        table.clearBuffer();
        session->template record<Central>().IDOOO = registrationNumber;
        fill(session->template record<Central>());
        ASSERT_TRUE(table.insert());
    }

    // What `read` takes of the organisation's central row as fetched.
    template<class Read>
    auto centralRow(const QString &registrationNumber, Read &&read)
    {
        using Central = typename P::OOOSIFRE;
        auto session = shell.session();
        data::TableAccess &table = session->template access<Central>();
        EXPECT_TRUE(table.open());
        session->template record<Central>().IDOOO = registrationNumber;
        EXPECT_TRUE(table.fetch(Central::Key::PO_ID));
        return read(session->template record<Central>());
    }

    // The first start on an empty data folder offers the organisation's
    // database 1, makes the files of the data folder (in the sheep program's
    // folder, for both programs), writes one start-log row under the
    // program's code, tells only to register and greys the central registry's
    // menu, seeds the 29 settings rows, draws the day shift once and lets
    // everybody in as the administrator; its tray icon offers the updater and
    // tells when it cannot start it.
    void firstStartOnAnEmptyDataFolder()
    {
        using namespace Qt::StringLiterals;
        prepareStart();
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        EXPECT_EQ(offeredDatabase, u"DRVC_001"_s);
        ASSERT_TRUE(main->frame());
        EXPECT_EQ(main->frame()->windowTitle(), P::titlePrefix);
        const QDir folder(common::dataFolder());
        EXPECT_TRUE(folder.path().endsWith(u"Tolvenk/Ovce"_s));
        for (const char *file : {"REGOOO.tbl", "CHKVER.tbl", "GOOLOG.tbl", "DRVC_001.db", "DRVC_000.db", "VERZIJE.db"})
            EXPECT_TRUE(folder.exists(QLatin1String(file))) << file;
        EXPECT_EQ(shell.startLog(), QStringList{QString::fromLatin1(P::firstStartLog)});

        // The version database made now lists this version: nothing asked. The
        // only message is the registration's, and the GOO menu is greyed.
        EXPECT_EQ(this->messageTexts(), QStringList{QString::fromUtf8(flock::kRegisterMessage)});
        QAction *goo = main->frame()->action(QString::fromUtf8(P::gooItem));
        ASSERT_TRUE(goo);
        EXPECT_FALSE(goo->isEnabled());

        const QList<std::pair<int, QString>> rows = shell.settingRows();
        ASSERT_EQ(rows.size(), 29);
        EXPECT_EQ(rows.first(), (std::pair{1, u"MATICNI BROJ"_s}));
        EXPECT_EQ(rows.last(), (std::pair{29, u"Spoj HF i RHF"_s}));
        firstStartMakesItsOwn();

        // The day shift is drawn once, from 4 to 6.
        EXPECT_EQ(drawing.drawn, (QList<QPair<int, int>>{{4, 6}}));
        EXPECT_EQ(this->state->setting(u"POMAKDANA"_s), u"5"_s);

        // No login: everybody is the administrator.
        EXPECT_TRUE(this->state->login().administrator);

        // The tray icon offers the updater and takes itself away.
        auto *tray = main->frame()->template findChild<QSystemTrayIcon *>(u"trayIcon"_s);
        ASSERT_TRUE(tray);
        EXPECT_EQ(tray->toolTip(), u"Azuriranje programa"_s);
        ASSERT_TRUE(tray->contextMenu());
        const QList<QAction *> offered = tray->contextMenu()->actions();
        ASSERT_EQ(offered.size(), 2);
        EXPECT_EQ(offered[0]->text(), u"Preuzmi"_s);
        EXPECT_EQ(offered[1]->text(), u"Close"_s);
        offered[0]->trigger();
        EXPECT_EQ(updaterRuns, 1);
        common::services().startUpdater = [] { return false; };
        offered[0]->trigger();
        EXPECT_EQ(shown("Program za ažuriranje nije mogao da se pokrene.").size(), 1);
    }

    // The schema steps run at opening and record the program's version;
    // afterwards File / "Errorcode 47", its version field as `version` leaves
    // it, finds nothing left to run, and says so.
    void schemaStepsAtOpeningAndTheConversionWindow(const std::function<void(QLineEdit *)> &version)
    {
        using namespace Qt::StringLiterals;
        prepareStart();
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        auto session = std::shared_ptr<data::Session>(shell.session());
        int recorded = 0;
        ASSERT_TRUE(P::schemaUpgrade().recordedVersion(*session, &recorded));
        EXPECT_EQ(recorded, P::schemaVersion);

        this->onWindow(u"ZZZErrorcode47"_s, [&version](QWidget *w) {
            version(w->findChild<QLineEdit *>(u"VERZIJA"_s));
            w->findChild<QPushButton *>(u"OK"_s)->click();
        });
        ui::ProcedureCall call;
        call.session = session;
        EXPECT_EQ(this->registry.call(u"ZZZErrorcode47"_s, ui::RequestCode::None, call, main->frame()),
                  ui::ResponseCode::Completed);
        EXPECT_EQ(this->messageTexts().last(), u"Proverite da li koristite poslednju verziju programa"_s);
    }

    // Rows 1-29 are made once; a row the user added is kept, a caption another
    // program wrote stays, and each value is cut to its width (PIB to 9). One
    // start-log row per start, with the organisation's name.
    void settingsRowsSeededOnceAndCutToTheirWidths()
    {
        using namespace Qt::StringLiterals;
        using Paramet = typename P::Paramet;
        prepareStart();
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        shell.setSetting(2, u"PSS Čačak"_s);
        shell.setSetting(8, QString(64, u'7'));
        shell.setSetting(25, u"2026"_s);
        {
            auto session = shell.session();
            data::TableAccess &table = session->template access<Paramet>();
            ASSERT_TRUE(table.open());
            session->template record<Paramet>().RB = 1;
            ASSERT_TRUE(table.fetch(Paramet::Key::Po_RB));
            session->template record<Paramet>().OPIS = u"Maticni broj"_s;
            ASSERT_TRUE(table.update());
            table.clearBuffer();
            session->template record<Paramet>().RB = 30;
            session->template record<Paramet>().OPIS = u"MOJ RED"_s;
            ASSERT_TRUE(table.insert());
        }
        drawing.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 6, 0)));
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        const QList<std::pair<int, QString>> rows = shell.settingRows();
        ASSERT_EQ(rows.size(), 30);
        EXPECT_EQ(rows.first().second, u"Maticni broj"_s);
        EXPECT_EQ(rows.last(), (std::pair{30, u"MOJ RED"_s}));
        EXPECT_EQ(this->state->setting(u"PIB"_s), QString(9, u'7'));
        EXPECT_EQ(this->state->setting(u"GODINA"_s), u"2026"_s);
        EXPECT_EQ(this->state->organisationName(), u"PSS Čačak"_s);
        EXPECT_EQ(shell.startLog().size(), 2);
    }

    // Each registration number in row 2 of the registration file, or none: a
    // number the program takes puts the organisation's name in the frame's
    // title, enables the central registry's menu, is the IDOOO setting and
    // the registry link's organisation, and asks for nothing; another is none
    // of these and asks to register.
    void registrationWithTheMainOrganisation()
    {
        using namespace Qt::StringLiterals;
        prepareStart();
        int minute = 0;
        for (const RegistrationCase &c : P::registrationCases) {
            SCOPED_TRACE(c.number);
            if (c.number != 0)
                shell.registerWith(c.number, P::organisation);
            drawing.setNow(QDateTime(QDate(2026, 12, 17), QTime(10, ++minute, 0)));
            const qsizetype before = this->messages.messages().size();
            ASSERT_EQ(start(), common::Main::Outcome::Opened);
            EXPECT_EQ(main->frame()->windowTitle(), P::titlePrefix + (c.registered ? P::organisation : QString()));
            QAction *goo = main->frame()->action(u"Matični podaci (GOO)"_s);
            ASSERT_TRUE(goo);
            EXPECT_EQ(goo->isEnabled(), c.registered);
            EXPECT_EQ(this->messageTexts().mid(before),
                      c.registered ? QStringList() : QStringList{QString::fromUtf8(flock::kRegisterMessage)});
            EXPECT_EQ(this->state->setting(u"IDOOO"_s), QString::number(c.registered ? c.number : 0));
            // The owners' lists and the registry writes see the same registration.
            EXPECT_EQ(flock::registryLink(), (flock::RegistryLink{c.registered ? c.number : 0, true}));
        }

        // A registration file that cannot be read is told with the file and
        // the engine's words instead of the request to register, the program
        // going on unregistered, and nothing is written to the file.
        SCOPED_TRACE("a damaged registration file");
        shell.registerWith(7, P::organisation);
        data::ConnectionSettings local;
        local.dataFolder = common::dataFolder();
        const QString path = data::Session(P::dictionary(), local).localFilePath(QString::fromLatin1(P::GOOLOG::def().label));
        const QByteArray damaged(4096, 'x');
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
            ASSERT_EQ(f.write(damaged), damaged.size());
        }
        drawing.setNow(QDateTime(QDate(2026, 12, 17), QTime(10, ++minute, 0)));
        const qsizetype before = this->messages.messages().size();
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        EXPECT_EQ(main->frame()->windowTitle(), P::titlePrefix);
        EXPECT_FALSE(main->frame()->action(u"Matični podaci (GOO)"_s)->isEnabled());
        const QStringList told = this->messageTexts().mid(before);
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told.first().startsWith(u"Datoteka registracije u GOO \""_s + QDir::toNativeSeparators(path)))
            << told.first().toStdString();
        EXPECT_TRUE(told.first().contains(u"vratite njenu poslednju kopiju"_s));
        EXPECT_TRUE(told.first().contains(u"file is not a database"_s)) << "the engine's words after";
        EXPECT_EQ(this->state->setting(u"IDOOO"_s), u"0"_s);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), damaged) << "nothing is written to a damaged file";
    }

    // Ctrl+O shows the help item for good; each hidden item is shown by its
    // Ctrl+Alt key only, and hidden again once it is chosen, every time.
    void hotKeysShowTheirHiddenEntries()
    {
        prepareStart();
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        ui::Frame *frame = main->frame();
        QAction *help = frame->action(QString::fromUtf8(P::helpItem));
        ASSERT_TRUE(help);
        EXPECT_FALSE(help->isVisible());
        for (const HiddenItem &c : P::hiddenItems) {
            QAction *item = frame->action(QString::fromLatin1(c.item));
            ASSERT_TRUE(item) << c.item;
            EXPECT_FALSE(item->isVisible()) << c.item;
        }
        this->activate(frame);
        QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(help->isVisible());
        for (const HiddenItem &c : P::hiddenItems) {
            SCOPED_TRACE(c.item);
            QAction *item = frame->action(QString::fromLatin1(c.item));
            EXPECT_FALSE(item->isVisible());
            for (int round = 0; round < 2; ++round) {
                QTest::keyClick(frame, c.key, Qt::ControlModifier | Qt::AltModifier);
                EXPECT_TRUE(item->isVisible());
                item->trigger();
                QApplication::processEvents();
                EXPECT_FALSE(item->isVisible());
            }
        }
        EXPECT_TRUE(help->isVisible());
    }

    // DozvoliUvid on `session`: the program's own view box (P::viewBox)
    // ticked or cleared and OK pressed.
    ui::ResponseCode setViewSwitch(const std::shared_ptr<data::Session> &session, bool tick)
    {
        this->onWindow(QStringLiteral("DozvoliUvid"), [tick](QWidget *w) {
            w->findChild<QCheckBox *>(QLatin1String(P::viewBox))->setChecked(tick);
            w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
        });
        ui::ProcedureCall call;
        call.session = session;
        return this->registry.call(QStringLiteral("DozvoliUvid"), ui::RequestCode::None, call, nullptr);
    }

    // A start at the next minute from 9:05 on the test's day.
    common::Main::Outcome startAtTheNextMinute()
    {
        drawing.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, ++viewMinute, 0)));
        return start();
    }

    // What the view mark's test takes of the program, once it has started
    // registered with 812 "PSS Sombor" and row 1 holds "0812": the session
    // DozvoliUvid runs on, the central row 0812 with the program's switch
    // clear, the program's switch (and what goes with it) expected as stored,
    // and what the program checks besides once the row is there and once the
    // switch is ticked.
    struct ViewMarkSteps
    {
        std::function<std::shared_ptr<data::Session>()> session;
        std::function<void()> addCentralRow;
        std::function<void(int)> expectStored;
        std::function<void()> withTheRow = {};
        std::function<void()> whileTicked = {};
    };

    // The view mark follows the program's switch: without the central row
    // the write fails and is told; DozvoliUvid stores 1 for a ticked box and
    // 0 for a clear one, each told, and the next start's title says so.
    void viewMarkFollowsItsSwitch(const ViewMarkSteps &steps)
    {
        const QString title = P::titlePrefix + QStringLiteral("PSS Sombor");
        ASSERT_EQ(startAtTheNextMinute(), common::Main::Outcome::Opened);
        EXPECT_EQ(setViewSwitch(steps.session(), true), ui::ResponseCode::Cancelled);
        // Told with the number the central list lacks and what to do.
        EXPECT_EQ(this->messageTexts().last(),
                  QString::fromUtf8("Došlo je do greške promena nije evidentirana\nOrganizacija sa matičnim brojem 0812 "
                                    "nije upisana u centralni spisak organizacija. Proverite matični broj u postavkama "
                                    "programa (File / \"Postavke programa\"); ako je tačan, javite se glavnoj "
                                    "odgajivačkoj organizaciji."));

        steps.addCentralRow();
        if (steps.withTheRow)
            steps.withTheRow();
        if (this->HasFatalFailure())
            return;
        for (const bool tick : {true, false}) {
            SCOPED_TRACE(tick);
            EXPECT_EQ(setViewSwitch(steps.session(), tick), ui::ResponseCode::Completed);
            EXPECT_EQ(this->messageTexts().last(), QString::fromUtf8(tick ? "Dozvoljen je uvid ROO i GOO u matične listove!"
                                                                          : "Nije dozvoljen uvid ROO i GOO u matične listove!"));
            steps.expectStored(tick ? 1 : 0);
            ASSERT_EQ(startAtTheNextMinute(), common::Main::Outcome::Opened);
            EXPECT_EQ(main->frame()->windowTitle(), tick ? title + QStringLiteral(" ***") : title);
            if (tick && steps.whileTicked)
                steps.whileTicked();
        }
    }

    // The messages so far that contain `text` (UTF-8).
    QStringList shown(const char *text) const { return this->messageTexts().filter(QString::fromUtf8(text)); }

    DrawingClock drawing{QDateTime(QDate(2026, 12, 17), QTime(9, 5, 31)), 5};
    ShellRows<typename P::ShellRecords, typename P::GOOLOG> shell{P::dictionary()};
    std::unique_ptr<common::Main> main;
    QString offeredDatabase;
    int updaterRuns = 0;
    int viewMinute = 5;   // the view mark's test's last start, 9:05
};

} // namespace flockframetest

// The start tests both programs run, in the program's suite `Suite` (a class
// over StartFixture of the program's traits).
#define FLOCK_START_TESTS(Suite)                                                                                       \
    TEST_F(Suite, FirstStartOnAnEmptyDataFolder) { firstStartOnAnEmptyDataFolder(); }                                 \
    TEST_F(Suite, RegistrationWithTheMainOrganisation) { registrationWithTheMainOrganisation(); }                     \
    TEST_F(Suite, SettingsRowsSeededOnceAndCutToTheirWidths) { settingsRowsSeededOnceAndCutToTheirWidths(); }         \
    TEST_F(Suite, HotKeysShowTheirHiddenEntries) { hotKeysShowTheirHiddenEntries(); }
