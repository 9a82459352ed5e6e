#pragma once
// A program's shell of its own for each test: the process-wide managers on a
// scratch folder (also the data root), the program's profile, its procedures in
// a registry of the test's own, a fixed clock, and every message box answered
// and recorded. The frame opens without a database and without a version check
// unless a test installs them. A program's fixture names its profile and its
// procedures.

#include <optional>
#include "tools/testmain/dataroothere.h"
#include "common/frame/main.h"
#include "common/frame/profile.h"
#include "common/frame/services.h"

#include "platform/core/clock.h"
#include "platform/data/exec.h"
#include "platform/data/filechecks.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

// A fixed clock whose random source answers `answer` and keeps the ranges it
// was asked for (a test installs it over the fixture's clock).
class DrawingClock : public core::FixedClock
{
public:
    explicit DrawingClock(const QDateTime &moment, int answer) : core::FixedClock(moment), m_answer(answer) {}
    qint32 random(qint32 low, qint32 high) override
    {
        drawn << qMakePair(int(low), int(high));
        return m_answer;
    }
    QList<QPair<int, int>> drawn;

private:
    int m_answer;
};

// The windows a test waits for, answered as each is shown (see
// ProgramFixture::onWindow). Watches every show of the application's widgets
// from the first wait until stop().
class WindowWatch : public QObject
{
public:
    // Waits for the window of procedure `name`.
    void wait(const QString &name, std::function<void(QWidget *)> act, bool required)
    {
        const QString window = name + QStringLiteral("Window");
        wait(name, [window](const QWidget *w) { return w->objectName() == window; }, std::move(act), required);
    }

    // Waits for a window that `fits` (`what` names it when it never shows).
    void wait(const QString &what, std::function<bool(const QWidget *)> fits, std::function<void(QWidget *)> act,
              bool required)
    {
        if (!m_watching) {
            qApp->installEventFilter(this);
            m_watching = true;
        }
        m_waiting.append({what, std::move(fits), std::move(act), required});
        // A window open already (also one answered before) is answered as
        // one shown now.
        for (QWidget *w : QApplication::allWidgets()) {
            if (w->isVisible() && isWindowOf(w) && m_waiting.last().fits(w))
                answerSoon(w);
        }
    }

    // The windows waited for with onWindow that have not shown yet.
    int pending() const
    {
        return int(std::count_if(m_waiting.cbegin(), m_waiting.cend(), [](const Waiting &w) { return w.required; }));
    }

    // Ends the watch; answers the names of the windows that never showed.
    QStringList stop()
    {
        QStringList missed;
        for (const Waiting &w : std::as_const(m_waiting)) {
            if (w.required)
                missed << w.what;
        }
        m_waiting.clear();
        m_due.clear();
        m_answered.clear();
        if (m_watching)
            qApp->removeEventFilter(this);
        m_watching = false;
        ++m_round;
        return missed;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // A window answered opens anew only after it was hidden: the window
        // system's own show of it is the same opening.
        if (event->type() == QEvent::Show && isWindowOf(w) && !m_answered.contains(w))
            answerSoon(w);
        else if (event->type() == QEvent::Hide)
            m_answered.remove(w);
        return false;
    }

private:
    struct Waiting
    {
        QString what;
        std::function<bool(const QWidget *)> fits;
        std::function<void(QWidget *)> act;
        bool required = true;
    };

    // A window of its own or one of the frame's workspace.
    static bool isWindowOf(const QWidget *w) { return w->isWindow() || qobject_cast<const QMdiSubWindow *>(w); }

    // The window is answered once the show that opens it is over (a
    // procedure's window gets its focus and its controls' setup after its
    // show), from whatever event loop runs then.
    void answerSoon(QWidget *w)
    {
        if (m_due.contains(w) || !std::any_of(m_waiting.cbegin(), m_waiting.cend(), [w](const Waiting &waiting) {
                return waiting.fits(w);
            }))
            return;
        m_due.insert(w);
        const int round = m_round;
        QPointer<QWidget> shown(w);
        QMetaObject::invokeMethod(
            this,
            [this, shown, w, round] {
                if (round != m_round)
                    return;
                m_due.remove(w);
                if (shown && shown->isVisible())
                    answer(shown);
            },
            Qt::QueuedConnection);
    }

    void answer(QWidget *w)
    {
        for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
            if (it->fits(w)) {
                const std::function<void(QWidget *)> act = std::move(it->act);
                m_waiting.erase(it);
                if (!m_answered.contains(w)) {
                    m_answered.insert(w);
                    connect(w, &QObject::destroyed, this, [this, w] { m_answered.remove(w); });
                }
                act(w);
                return;
            }
        }
    }

    QList<Waiting> m_waiting;
    QSet<const QWidget *> m_due;
    QSet<const QWidget *> m_answered;
    bool m_watching = false;
    int m_round = 0;
};

class ProgramFixture : public ::testing::Test
{
protected:
    virtual common::Profile programProfile() const = 0;
    virtual void registerProgram(ui::ProcedureRegistry &registry) const = 0;

    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        dataRoot.emplace(scratch.path());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        const common::Profile profile = programProfile();
        ini = std::make_unique<ui::IniManager>(scratch.filePath(profile.iniFileName));
        common::setProfile(profile);
        registerProgram(registry);
        common::services().useDatabase = false;
        common::services().versionDatabase = {};
        common::services().versionCheckFile = {};
        closeWindows();
    }

    void TearDown() override
    {
        // A window the test waited for and never saw fails the test; nothing
        // waits on past its end (an action would reach this test's locals,
        // gone by then, from the next test's events).
        for (const QString &name : windowWatch().stop())
            ADD_FAILURE() << "the window " << qPrintable(name) << " that the test acts on was never shown";
        closeWindows();
        common::resetServices();
        ini.reset();
        state.reset();
        errors.reset();
        dataRoot.reset();
    }

    // Closes what a test left open, so that the next starts clean.
    static void closeWindows()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                w->close();
        }
        QApplication::processEvents();
        // Closed windows go now: a window opened without a caller is owned by
        // the active window, and a closed one pending deletion would take it along.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void activate(QWidget *window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 120000));
    }

    // Runs `act` on the window of procedure `name` (the procedure's name with
    // "Window" after it) once it is shown: a dialog of its own or a window of
    // the frame's workspace, also one opened in a nested loop or open already.
    // It runs from the event loop right after the show, when the window has
    // opened. Each call answers one window: two calls for one name the first
    // two such windows, in order. The test fails at its end when the window
    // never showed; onWindowIfShown waits for a window that the test's path
    // may or may not open.
    static void onWindow(const QString &name, std::function<void(QWidget *)> act)
    {
        windowWatch().wait(name, std::move(act), true);
    }
    static void onWindowIfShown(const QString &name, std::function<void(QWidget *)> act)
    {
        windowWatch().wait(name, std::move(act), false);
    }

    // Runs the event loop until each window waited for with onWindow has been
    // answered: a window of the frame's workspace opens and its call returns
    // at once, and the test answers it here. False when one never came.
    static bool answerWindows()
    {
        return QTest::qWaitFor([] { return windowWatch().pending() == 0; }, 120000);
    }

    static WindowWatch &windowWatch()
    {
        static WindowWatch watch;
        return watch;
    }

    // `start` again opens no frame and its last message names `file` as
    // damaged and says what to do: that message.
    QString refusedAsDamaged(const std::function<common::Main::Outcome()> &start,
                             const std::function<bool()> &frameOpened, const QString &file)
    {
        const qsizetype shown = messages.messages().size();
        EXPECT_NE(start(), common::Main::Outcome::Opened);
        EXPECT_FALSE(frameOpened());
        const QStringList told = messageTexts().mid(shown);
        if (told.isEmpty()) {
            ADD_FAILURE() << "nothing was told";
            return QString();
        }
        EXPECT_TRUE(told.last().startsWith(
            QStringLiteral("Datoteka baze podataka \"%1\" je oštećena. Program u nju ništa ne upisuje. Zatvorite "
                           "program, vratite poslednju rezervnu kopiju te datoteke na njeno mesto, pa pokrenite "
                           "program ponovo.\n")
                .arg(QDir::toNativeSeparators(file))))
            << told.join(u'|').toStdString();
        return told.last();
    }

    // A start over the organisation's database with a page of a table the
    // start never reads damaged (it no longer reads) after a start that made
    // it: `start` runs the program's start as its main does. The frame opens without
    // waiting for the file's whole check (`frameOpened` asks after the
    // start). A run of many rows begun then waits for the check, in a small
    // window, and is refused naming the file, its commit too; the frame says
    // the file is damaged and to put back its last copy, the engine's words
    // after; a form's save after is refused in the same words; and nothing
    // of either reaches the file.
    void expectDamagedOrganisationDatabaseToldAndKeptFromWrites(const std::function<common::Main::Outcome()> &start,
                                                                const std::function<bool()> &frameOpened)
    {
        ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
        {
            // Tables of the test's own: HB_PROBA's writes meet no damaged
            // page (what refuses them is the file's check), and one of
            // HB_VELIKA's pages, a page each row, is the damaged one.
            const std::shared_ptr<data::Session> session = registry.newSession(QStringLiteral("Proba"));
            ASSERT_TRUE(session);
            ASSERT_TRUE(data::exec(*session, QStringLiteral("CREATE TABLE HB_PROBA (V INTEGER)")));
            ASSERT_TRUE(data::exec(*session, QStringLiteral("CREATE TABLE HB_VELIKA (V BLOB)")));
            ASSERT_TRUE(data::exec(*session, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                            "WHERE i < 40) INSERT INTO HB_VELIKA SELECT randomblob(3900) FROM n")));
        }
        closeWindows();
        const QString file = QDir(common::dataFolder()).filePath(QStringLiteral("DRVC_001.db"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << file.toStdString();
            const qint64 pages = f.size() / 4096;
            ASSERT_GT(pages, 40);
            ASSERT_TRUE(f.seek((pages - 20) * 4096));
            ASSERT_EQ(f.write(QByteArray(4096, '\xff')), 4096);
        }
        data::FileChecks &checks = data::FileChecks::instance();
        checks.holdChecks(true);
        // Let go of whatever ends the test: a hold left would keep every later check back.
        const std::unique_ptr<data::FileChecks, void (*)(data::FileChecks *)> release(
            &checks, [](data::FileChecks *c) { c->holdChecks(false); });
        QString waitShown;
        onWindow(QStringLiteral("FileCheckWait"), [&](QWidget *w) {
            waitShown = w->windowTitle();
            checks.holdChecks(false);
        });
        const qsizetype shown = messages.messages().size();
        const common::Main::Outcome opened = start();
        const QByteArray before = bytesOf(file);
        EXPECT_EQ(opened, common::Main::Outcome::Opened) << messageTexts().mid(shown).join(u'|').toStdString();
        EXPECT_TRUE(frameOpened());
        const QString damaged = QStringLiteral("Datoteka baze podataka \"%1\" je oštećena. Program u nju ništa ne "
                                               "upisuje. Zatvorite program, vratite poslednju rezervnu kopiju te "
                                               "datoteke na njeno mesto, pa pokrenite program ponovo.\n")
                                    .arg(QDir::toNativeSeparators(file));

        const std::shared_ptr<data::Session> session = registry.newSession(QStringLiteral("Proba"));
        ASSERT_TRUE(session);
        ASSERT_TRUE(session->begin());
        data::Result refused;
        int written = 0;
        for (int i = 0; i < 3 * int(data::FileChecks::kRowsBeforeCheck) && refused.ok(); ++i) {
            refused = data::exec(*session, QStringLiteral("INSERT INTO HB_PROBA (V) VALUES (%1)").arg(i));
            if (refused)
                ++written;
        }
        checks.holdChecks(false);
        EXPECT_EQ(waitShown, QStringLiteral("Provera baze podataka")) << "the wait was shown";
        EXPECT_LT(written, 2 * int(data::FileChecks::kRowsBeforeCheck)) << "it waited after its first rows";
        EXPECT_EQ(refused.code(), data::DatabaseDamaged) << refused.text().toStdString();
        EXPECT_TRUE(refused.error().message().text.startsWith(damaged)) << refused.error().message().text.toStdString();
        EXPECT_EQ(session->commit().code(), data::DatabaseDamaged) << "the commit keeps nothing";

        QCoreApplication::sendPostedEvents();
        // Told once, after what the start itself says.
        const QStringList told = messageTexts().mid(shown);
        ASSERT_EQ(told.filter(QStringLiteral("je oštećena")).size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told.last().startsWith(damaged)) << told.last().toStdString();
        EXPECT_TRUE(told.last().endsWith(QStringLiteral(" # 11"))) << "the engine's words after: " << told.last().toStdString();

        const data::Result saved = data::exec(*session, QStringLiteral("INSERT INTO HB_PROBA (V) VALUES (1)"));
        EXPECT_EQ(saved.code(), data::DatabaseDamaged) << "a form's save is refused too";
        EXPECT_TRUE(saved.error().message().text.startsWith(damaged)) << saved.error().message().text.toStdString();
        EXPECT_EQ(bytesOf(file), before) << "nothing is written to the damaged file";
    }

    // The same for the organisation's database emptied (no bytes left) after
    // a start that made it: refused as damaged, never opened as a new one.
    void expectEmptiedOrganisationDatabaseRefused(const std::function<common::Main::Outcome()> &start,
                                                  const std::function<bool()> &frameOpened)
    {
        ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
        closeWindows();
        const QString file = QDir(common::dataFolder()).filePath(QStringLiteral("DRVC_001.db"));
        ASSERT_TRUE(QFile::resize(file, 0)) << file.toStdString();
        refusedAsDamaged(start, frameOpened, file);
        EXPECT_EQ(QFileInfo(file).size(), 0) << "nothing is written to the emptied file";
    }

    // What `file` holds now, to tell whether anything was written to it.
    static QByteArray bytesOf(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The texts of the messages shown so far.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ui::MessageRequest &m : messages.messages())
            texts << m.text;
        return texts;
    }

    QTemporaryDir scratch;
    std::optional<herdbooktest::DataRootHere> dataRoot;
    core::FixedClock clock{QDateTime(QDate(2026, 12, 17), QTime(9, 5, 31))};
    core::ClockOverride clockOverride{clock};
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    ui::ProcedureRegistry registry;
    ui::MessageRecorder messages;
};
