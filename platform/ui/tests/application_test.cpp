#include "platform/ui/application.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/desktop.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/atomicfile.h"
#include "platform/core/inifile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <gtest/gtest.h>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

ui::ProgramInfo krave()
{
    ui::ProgramInfo info;
    info.name = QStringLiteral("Krave");
    info.version = QStringLiteral("3.1.29");
    info.subfolder = QStringLiteral("Tolvenk/Dravena");
    return info;
}

TEST(Application, FirstStartCreatesDataFolderAndIniFile)
{
    QTemporaryDir base;
    core::FixedClock fixed(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    core::ClockOverride useFixed(fixed);
    ui::Application program(krave(), base.path());
    EXPECT_TRUE(program.start());

    EXPECT_EQ(program.dataFolder(), base.path() + QStringLiteral("/Tolvenk/Dravena"));
    EXPECT_EQ(program.iniPath(), program.dataFolder() + QStringLiteral("/Krave.INI"));
    EXPECT_TRUE(QFileInfo(program.dataFolder()).isDir());
    EXPECT_TRUE(QFileInfo::exists(program.iniPath()));
    EXPECT_EQ(&ui::IniManager::instance(), &program.ini());
    EXPECT_EQ(&ui::ErrorManager::instance(), &program.errors());
    EXPECT_EQ(&ui::AppState::instance(), &program.state());

    // Values written through the INI manager land in the file at once.
    program.ini().update(QStringLiteral("BrowseGrla"), QStringLiteral("SortOrder"), 3);
    core::IniFile file(program.iniPath());
    ASSERT_TRUE(file.load());
    EXPECT_EQ(file.intValue(QStringLiteral("BrowseGrla"), QStringLiteral("SortOrder")), 3);

    const ui::AppState &state = program.state();
    EXPECT_EQ(state.programName(), QStringLiteral("Krave"));
    EXPECT_EQ(state.version(), QStringLiteral("3.1.29"));
    EXPECT_EQ(state.userName(), ui::desktopUserName());
    EXPECT_FALSE(state.workstationName().isEmpty());
    const ui::Period period = state.period();
    EXPECT_EQ(period.from, core::dayNumber(2026, 1, 1));
    EXPECT_EQ(period.to, core::dayNumber(2026, 12, 17));
    EXPECT_EQ(period.reportDate, period.to);
    EXPECT_EQ(state.today(), core::dayNumber(2026, 12, 17));
}

TEST(Application, SecondStartKeepsWhatTheFirstWrote)
{
    QTemporaryDir base;
    {
        ui::Application first(krave(), base.path());
        first.start();
        first.ini().update(QStringLiteral("Main"), QStringLiteral("Width"), 812);
    }
    ui::Application second(krave(), base.path());
    second.start();
    EXPECT_EQ(second.ini().fetchInt(QStringLiteral("Main"), QStringLiteral("Width")), 812);
}

TEST(Application, ShutdownReleasesInReverseOrder)
{
    QTemporaryDir base;
    QStringList released;
    ui::AppState *stateSeen = nullptr;
    {
        ui::Application program(krave(), base.path());
        program.start();
        program.atShutdown([&] { released << QStringLiteral("dictionary"); });
        program.atShutdown([&] {
            released << QStringLiteral("frame");
            stateSeen = &ui::AppState::instance();
        });
        ui::AppState *own = &program.state();
        program.shutdown();
        EXPECT_EQ(stateSeen, own); // the process-wide objects outlive the program's steps
        program.shutdown();        // a second time does nothing
    }
    EXPECT_EQ(released, (QStringList{"frame", "dictionary"}));
}

TEST(AppState, KeepsTheProcessWideValues)
{
    ui::AppState state;
    state.setOrganisationNumber(7);
    state.setOrganisationName(QStringLiteral("Poljoprivredna stanica Novi Sad"));
    state.setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS"));
    state.setLockDate(QStringLiteral("RegistarZakljucanDo"), core::dayNumber(2025, 12, 31));
    ui::Login login;
    login.user = QStringLiteral("07");
    login.administrator = true;
    login.confirmed = true;
    state.setLogin(login);
    EXPECT_EQ(state.organisationNumber(), 7);
    EXPECT_EQ(state.setting(QStringLiteral("NAZIVFIRME")), QStringLiteral("PSS"));
    EXPECT_EQ(state.setting(QStringLiteral("Godina")), QString());
    EXPECT_EQ(state.lockDate(QStringLiteral("RegistarZakljucanDo")), core::dayNumber(2025, 12, 31));
    EXPECT_EQ(state.lockDate(QStringLiteral("LaktacijeZakljucaneDo")), 0);
    EXPECT_TRUE(state.login().administrator);

    {
        ui::RunningReportGuard first(state);
        ui::RunningReportGuard second(state);
        EXPECT_EQ(state.runningReports(), 2);
    }
    EXPECT_EQ(state.runningReports(), 0);
    state.reportEnded(); // one end too many is logged and ignored
    EXPECT_EQ(state.runningReports(), 0);
}

TEST(AppState, TheWorkingDayIsThePeriodsWorkingDateElseTodayByTheClock)
{
    core::FixedClock fixed(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    core::ClockOverride useFixed(fixed);
    ui::AppState state;
    EXPECT_EQ(state.workingDay(), core::dayNumber(2026, 12, 17));
    ui::Period p = state.period();
    p.workingDate = core::dayNumber(2025, 3, 1);
    state.setPeriod(p);
    EXPECT_EQ(state.workingDay(), core::dayNumber(2025, 3, 1));
}

// The newest state is the process's; one that goes before a newer one is
// taken out of the order, so that the states before it are current again in
// turn and none that has gone ever is.
TEST(AppState, AStateGoneBeforeANewerOneIsNeverCurrentAgain)
{
    ui::AppState *before = &ui::AppState::instance();
    auto first = std::make_unique<ui::AppState>();
    auto second = std::make_unique<ui::AppState>();
    auto third = std::make_unique<ui::AppState>();
    ASSERT_EQ(&ui::AppState::instance(), third.get());
    second.reset();
    first.reset();
    EXPECT_EQ(&ui::AppState::instance(), third.get());
    auto fourth = std::make_unique<ui::AppState>();
    third.reset();
    EXPECT_EQ(&ui::AppState::instance(), fourth.get());
    fourth.reset();
    EXPECT_EQ(&ui::AppState::instance(), before);
}

// A window's last input lives in the state that runs it: by name without
// regard to case, made empty on first use, its reference valid while other
// inputs are added, and nothing of it in the next state (the next start).
TEST(AppState, KeepsAWindowsLastInputForItsNextOpeningOnly)
{
    struct Choice
    {
        QString book;
        int year = 0;
    };
    {
        ui::AppState state;
        QString &place = state.keptInput<QString>(QStringLiteral("Smotre.SifraMesta"));
        EXPECT_TRUE(place.isEmpty());
        place = QStringLiteral("P07");
        Choice &choice = state.keptInput<Choice>(QStringLiteral("Registar"));
        choice.year = 2026;
        for (int i = 0; i < 500; ++i)
            state.keptInput<int>(QStringLiteral("ostalo%1").arg(i)) = i;
        EXPECT_EQ(place, QStringLiteral("P07"));
        EXPECT_EQ(state.keptInput<QString>(QStringLiteral(" smotre.sifRAmesta ")), QStringLiteral("P07"));
        EXPECT_EQ(state.keptInput<Choice>(QStringLiteral("REGISTAR")).year, 2026);
        EXPECT_EQ(state.keptInput<int>(QStringLiteral("ostalo499")), 499);
    }
    ui::AppState next;
    EXPECT_TRUE(next.keptInput<QString>(QStringLiteral("Smotre.SifraMesta")).isEmpty());
    EXPECT_EQ(next.keptInput<Choice>(QStringLiteral("Registar")).year, 0);
}

TEST(IniManager, KeepsPlacementPerProcedureAndTheMaximisedState)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("Krave.INI"));
    {
        ui::IniManager ini(path);
        QWidget normal;
        normal.setGeometry(30, 40, 320, 200);
        ini.updateWindow(QStringLiteral("BrowseMesta"), &normal);
        QWidget big;
        big.resize(300, 200);
        big.showMaximized();
        ini.updateWindow(QStringLiteral("Main"), &big);
    }
    ui::IniManager ini(path);
    QWidget normal;
    ASSERT_TRUE(ini.fetchWindow(QStringLiteral("BrowseMesta"), &normal));
    EXPECT_EQ(normal.size(), QSize(320, 200));
    EXPECT_EQ(normal.pos(), QPoint(30, 40));
    QWidget big;
    ASSERT_TRUE(ini.fetchWindow(QStringLiteral("Main"), &big));
    EXPECT_TRUE(big.windowState() & Qt::WindowMaximized);
    QWidget unknown;
    EXPECT_FALSE(ini.fetchWindow(QStringLiteral("BrowseRase"), &unknown));
}

// A procedure's list and the dialog or progress window it opens first keep
// their placement under the procedure's one name: each window takes back only
// what a window of its own kind left there (a file written before kinds were
// kept serves any window).
TEST(IniManager, AWindowTakesOnlyThePlacementOfItsOwnKind)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("Goveda.INI"));
    {
        ui::IniManager ini(path);
        QDialog dialog;
        dialog.setGeometry(500, 300, 280, 130);
        ini.updateWindow(QStringLiteral("PregledPlodnosti"), &dialog);
    }
    ui::IniManager ini(path);
    QMdiSubWindow list;
    list.resize(900, 500);
    EXPECT_FALSE(ini.fetchWindow(QStringLiteral("PregledPlodnosti"), &list));
    EXPECT_EQ(list.size(), QSize(900, 500));
    QDialog dialog;
    ASSERT_TRUE(ini.fetchWindow(QStringLiteral("PregledPlodnosti"), &dialog));
    EXPECT_EQ(dialog.size(), QSize(280, 130));

    QFile old(scratch.filePath(QStringLiteral("Old.INI")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[BrowseMesta]\r\nXPos=10\r\nYPos=20\r\nWidth=640\r\nHeight=480\r\nMaximize=0\r\n");
    old.close();
    ui::IniManager earlier(old.fileName());
    QMdiSubWindow kept;
    ASSERT_TRUE(earlier.fetchWindow(QStringLiteral("BrowseMesta"), &kept));
    EXPECT_EQ(kept.size(), QSize(640, 480));
}

// A change the INI file cannot take (a full disk) is told once in Serbian,
// naming the file and why, the earlier file left as it was; the windows that
// move on are not told again until a write works, and a later failure is told
// afresh.
TEST(IniManager, AFailedWriteIsToldOnceUntilOneWorks)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("Ovce.INI"));
    ui::MessageRecorder messages;
    ui::IniManager ini(path);
    ini.update(QStringLiteral("Main"), QStringLiteral("XPos"), 10);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        const core::testing::WriteLimit full(4);
        ini.update(QStringLiteral("Main"), QStringLiteral("XPos"), 20);
        ini.update(QStringLiteral("Main"), QStringLiteral("YPos"), 30);
        ASSERT_EQ(messages.messages().size(), 1);
        const ui::MessageRequest &told = messages.messages().first();
        EXPECT_EQ(told.caption, QStringLiteral("Podešavanja programa"));
        EXPECT_EQ(told.icon, ui::MessageIcon::Exclamation);
        EXPECT_EQ(told.text,
                  QStringLiteral("Podešavanja programa (položaji prozora, izbori u listama) nisu sačuvana. Program "
                                 "radi dalje; ova poruka se ne ponavlja dok upis ponovo ne uspe.\n"
                                 "Datoteka %1 nije upisana: na disku nema dovoljno mesta. Oslobodite prostor na disku "
                                 "i pokušajte ponovo. Ranija datoteka tog imena ostala je nepromenjena.\n"
                                 "(No space left on device)")
                      .arg(QDir::toNativeSeparators(path)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
    }
    // Room again: the values kept meanwhile are written with the next change.
    ini.update(QStringLiteral("Main"), QStringLiteral("Width"), 640);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(ui::IniManager(path).fetchInt(QStringLiteral("Main"), QStringLiteral("YPos")), 30);
    {
        const core::testing::WriteLimit full(4);
        ini.update(QStringLiteral("Main"), QStringLiteral("Height"), 480);
        EXPECT_EQ(messages.messages().size(), 2);
    }
}

// While one lives, this thread reads and writes files by their rights as an
// ordinary user does, even when the tests run as the superuser (whose right
// to read any file is laid aside, and given back after).
#ifdef __linux__
class OrdinaryRights
{
public:
    OrdinaryRights()
    {
        if (geteuid() != 0)
            return;
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_kept) != 0)
            return;
        __user_cap_data_struct lessened[2] = {m_kept[0], m_kept[1]};
        lessened[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lessened = syscall(SYS_capset, &m_header, lessened) == 0;
    }
    ~OrdinaryRights()
    {
        if (m_lessened)
            syscall(SYS_capset, &m_header, m_kept);
    }
    OrdinaryRights(const OrdinaryRights &) = delete;
    OrdinaryRights &operator=(const OrdinaryRights &) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_kept[2]{};
    bool m_lessened = false;
};
#else
struct OrdinaryRights
{
};
#endif

// An INI file that is there but cannot be read (no right to read it, while it
// may be written) is not written over with the few values changed since, which
// would lose every other one it holds: told once in Serbian, naming the file
// and why, the values kept for the run, and the file left as it was.
TEST(IniManager, AFileThatCannotBeReadIsNotWrittenOver)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("Svinje.INI"));
    const QByteArray before = "[BrowseGrla]\r\nSortOrder=3\r\n[Main]\r\nXPos=10\r\nYPos=20\r\n";
    ASSERT_TRUE(core::writeWholeFile(path, before));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    ui::MessageRecorder messages;
    {
        const OrdinaryRights ordinary;
        QFile probe(path);
        ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
        ui::IniManager ini(path);
        ini.update(QStringLiteral("Main"), QStringLiteral("XPos"), 40);
        QWidget window;
        window.setGeometry(30, 40, 320, 200);
        ini.updateWindow(QStringLiteral("BrowseMesta"), &window);
        ini.update(QStringLiteral("Main"), QStringLiteral("YPos"), 50);
        EXPECT_EQ(ini.fetchInt(QStringLiteral("Main"), QStringLiteral("XPos")), 40);
        ASSERT_EQ(messages.messages().size(), 1);
        const ui::MessageRequest &told = messages.messages().first();
        EXPECT_EQ(told.caption, QStringLiteral("Podešavanja programa"));
        EXPECT_EQ(told.icon, ui::MessageIcon::Exclamation);
        // The cause is the one the file's rights give; the system's words end it.
        const QString said = QStringLiteral("Podešavanja programa (položaji prozora, izbori u listama) ne čuvaju se "
                                            "do sledećeg pokretanja: datoteka podešavanja nije pročitana, pa se "
                                            "preko nje ne upisuje. Program radi dalje; ova poruka se ne ponavlja.\n"
                                            "Datoteka %1 nije pročitana: ")
                                 .arg(QDir::toNativeSeparators(path));
        EXPECT_TRUE(told.text.startsWith(said)) << told.text.toStdString();
        EXPECT_TRUE(told.text.endsWith(QStringLiteral("\n(%1)").arg(probe.errorString()))) << told.text.toStdString();
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(CalendarDialog, SelectsADayNumber)
{
    core::FixedClock fixed(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    core::ClockOverride useFixed(fixed);
    ui::CalendarDialog today;
    EXPECT_EQ(today.windowTitle(), QStringLiteral("Select a Date"));
    EXPECT_EQ(today.selectedDay(), core::dayNumber(2026, 12, 17));
    EXPECT_EQ(today.calendar()->firstDayOfWeek(), Qt::Monday);

    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<ui::CalendarDialog *>(top); dialog && dialog->isVisible()) {
                dialog->calendar()->setSelectedDate(QDate(2024, 2, 29));
                dialog->accept();
            }
        }
    });
    EXPECT_EQ(ui::CalendarDialog::selectDate(core::dayNumber(2024, 2, 1)), core::dayNumber(2024, 2, 29));

    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<ui::CalendarDialog *>(top); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    EXPECT_FALSE(ui::CalendarDialog::selectDate(core::dayNumber(2024, 2, 1)).has_value());
}

TEST(Desktop, KeepsWindowsInsideTheVisibleArea)
{
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    auto *child = area.addSubWindow(new QWidget);
    child->show();
    child->setGeometry(550, -40, 300, 900);
    ui::moveInsideDesktop(child);
    EXPECT_TRUE(area.viewport()->rect().contains(child->geometry()));
    EXPECT_EQ(child->width(), 300);

    QWidget top;
    top.resize(300, 200);
    top.show();
    top.move(-5000, 6000);
    ui::moveInsideDesktop(&top);
    EXPECT_TRUE(top.screen()->availableGeometry().contains(top.frameGeometry()));
}

// A window sized to a screen's height before it is shown keeps room for the
// title bar the desktop adds when it shows it: its last row stays in sight.
TEST(Desktop, AWindowSizedBeforeItIsShownLeavesRoomForItsTitleBar)
{
    QWidget tall;
    tall.setMinimumSize(200, 100);
    const QRect area = ui::availableArea(&tall);
    ASSERT_FALSE(area.isEmpty());
    ui::fitToDesktop(&tall, QSize(area.width() * 2, area.height() * 2));
    EXPECT_LE(tall.width(), area.width() - 8);
    EXPECT_LE(tall.height(), area.height() - 38);
    EXPECT_GE(tall.height(), 100);
}

} // namespace
