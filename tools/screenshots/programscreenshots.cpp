// The pictures of programscreenshots.h.

#include "tools/screenshots/programscreenshots.h"

#include "common/frame/main.h"
#include "common/frame/profile.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/application.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cstdio>
#include <initializer_list>
#include <memory>

namespace {

QString folder;
int failures = 0;

// Whether the pictures are taken on a real screen (an X display, where a
// window manager frames the windows) rather than offscreen.
bool onScreen()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The whole screen as the display shows it, once each of `shown` is on it
// and painted. The windows are painted and handed to the X server on this
// program's own connection before the screen is read on it, so the read comes
// after them; a window the window manager has not mapped yet is waited for
// (up to five seconds). The screen is read from the root window in one piece:
// `xwd -root` reads it window by window whenever a window's colour map is
// not the root's, as Qt gives its windows one of their own, and then leaves
// the pop-up menus (override-redirect windows) black.
QPixmap screenPicture(std::initializer_list<QWidget *> shown)
{
    for (QWidget *w : shown) {
        if (!w)
            continue;
        QDeadlineTimer deadline(5000);
        while (!(w->windowHandle() && w->windowHandle()->isExposed()) && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        w->repaint();
    }
    return QGuiApplication::primaryScreen()->grabWindow(0);
}

// The frame with the windows that lie over it, as the screen shows them.
void save(ui::Frame *frame, const QString &name, QWidget *over = nullptr)
{
    QPixmap picture = onScreen() ? screenPicture({frame, over}) : frame->grab();
    if (over && !onScreen()) {
        QPainter painter(&picture);
        painter.drawPixmap(over->mapToGlobal(QPoint(0, 0)) - frame->mapToGlobal(QPoint(0, 0)), over->grab());
    }
    const QString path = QDir(folder).filePath(name);
    if (!picture.save(path))
        ++failures;
    // What lay in front of the frame is told with the picture's name.
    if (over)
        std::printf("%s over %s\n", qPrintable(path), qPrintable(over->objectName()));
    else
        std::printf("%s\n", qPrintable(path));
}

// The window a user sees in front of the frame: the modal one, else the last
// named top-level window, else none.
QWidget *inFront(QWidget *frame)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *over = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != frame && w->isVisible() && !w->objectName().isEmpty())
            over = w;
    }
    return over;
}

// Answers what the start says over the frame (a program not registered
// with the main organisation asks for it) as a user would, each message with
// its default button, its text told on the standard error; `then` runs once
// no message is open, so that no picture shows one over another window.
void answerStartMessages(const std::function<void()> &then)
{
    screenshots::whenReady(
        [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return true;
            std::fprintf(stderr, "answered at the start: %s\n", qPrintable(box->text().trimmed()));
            if (QAbstractButton *answer = box->defaultButton() ? box->defaultButton() : box->escapeButton())
                answer->click();
            else
                box->reject();
            return false;
        },
        then);
}

} // namespace

namespace screenshots {

void whenReady(const std::function<bool()> &ready, const std::function<void()> &act)
{
    auto *poll = new QTimer;
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [poll, ready, act] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        // Laid out and painted first.
        QTimer::singleShot(300, act);
    });
    poll->start();
}

void whenOpen(const QString &objectName, const std::function<void(QWidget *)> &act)
{
    auto found = std::make_shared<QPointer<QWidget>>();
    whenReady(
        [objectName, found] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->objectName() == objectName) {
                    *found = w;
                    return true;
                }
            }
            return false;
        },
        [found, act] {
            if (*found)
                act(*found);
        });
}

QMdiSubWindow *activeWindow(QWidget *frame)
{
    auto *window = qobject_cast<ui::Frame *>(frame);
    return window && window->mdiArea() ? window->mdiArea()->activeSubWindow() : nullptr;
}

void connectWhenAsked(const QString &folder, const QString &prefix)
{
    whenOpen(QStringLiteral("LoginSQLWindow"), [folder, prefix](QWidget *w) {
        const QString path = QDir(folder).filePath(prefix + QStringLiteral("-connection.png"));
        if (!(onScreen() ? screenPicture({w}) : w->grab()).save(path))
            ++failures;
        std::printf("%s\n", qPrintable(path));
        if (auto *button = w->findChild<QPushButton *>(QStringLiteral("connect")))
            button->click();
    });
}

bool saveWithMenu(QWidget *frame, const QString &title, const QString &path)
{
    auto *window = qobject_cast<QMainWindow *>(frame);
    QMenuBar *bar = window ? window->menuBar() : nullptr;
    if (!bar)
        return false;
    for (QAction *action : bar->actions()) {
        QMenu *menu = action->menu();
        if (!menu || action->text().remove(QLatin1Char('&')) != title)
            continue;
        // Opened under its title as a click on the menu bar opens it.
        menu->popup(bar->mapToGlobal(bar->actionGeometry(action).bottomLeft()));
        QApplication::processEvents();
        QPixmap picture;
        if (onScreen()) {
            picture = screenPicture({frame, menu});
        } else {
            picture = frame->grab();
            QPainter painter(&picture);
            painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - frame->mapToGlobal(QPoint(0, 0)), menu->grab());
        }
        menu->hide();
        std::printf("%s\n", qPrintable(path));
        return picture.save(path);
    }
    return false;
}

int run(int argc, char **argv, const common::Profile &profile, const Program &pictured)
{
    // "--grab <file.png>": the screen of $DISPLAY as it shows now, read as the
    // pictures on a screen are (a program tried by hand on a virtual screen).
    if (argc >= 2 && qstrcmp(argv[1], "--grab") == 0) {
        if (argc != 3) {
            std::fprintf(stderr, "usage: %s --grab <file.png>\n", argv[0]);
            return 2;
        }
        QGuiApplication qt(argc, argv);
        return onScreen() && screenPicture({}).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" HERDBOOK_TEST_DATA "/screen1366x768.json");
    QApplication qt(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    folder = QApplication::arguments().value(1, QStringLiteral("."));
    QDir().mkpath(folder);

    QTemporaryDir scratch;
    qputenv("HERDBOOK_DATA_ROOT", scratch.path().toUtf8());
    ui::Application program({profile.programName, profile.version, ui::DataFolderBase::RoamingAppData, QString(),
                             profile.iniFileName, QString()},
                            core::DataRoot::userFolder(profile.folderBase, profile.folder));
    program.start();
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    pictured.registerEverything(registry);

    // The connection window offers the embedded database: Connect as a user would.
    connectWhenAsked(folder, pictured.prefix);
    common::Main main(profile, registry);
    main.setShowSplash(false);
    if (main.start() != common::Main::Outcome::Opened)
        return 1;
    ui::Frame *frame = main.frame();
    if (std::shared_ptr<data::Session> session = registry.newSession(QStringLiteral("Screenshots"));
        !session || !pictured.addSampleRows(*session))
        return 1;

    const QStringList procedures = QApplication::arguments().mid(2);
    if (!procedures.isEmpty()) {
        // Each window opened from the frame, pictured with whatever it opened
        // over the frame, then closed; the next one is started only then, so
        // a window that waits for an answer (a message) keeps its own picture.
        auto shoot = std::make_shared<std::function<void(qsizetype)>>();
        *shoot = [frame, procedures, shoot, prefix = pictured.prefix](qsizetype i) {
            if (i >= procedures.size()) {
                QApplication::exit(failures == 0 ? 0 : 1);
                return;
            }
            // "Name+2": the OK of the window in front is pressed twice (a
            // second apart) before the picture, as a user taking the offered
            // values would. "Name/insert": then the button "insert" of the
            // window in front (or of the frame's active window) is pressed, and
            // the picture, "<prefix>-Name-insert.png", shows what it opened.
            const QString step = procedures.at(i);
            const QString name = step.section(QLatin1Char('+'), 0, 0).section(QLatin1Char('/'), 0, 0);
            const QString button = step.section(QLatin1Char('+'), 0, 0).section(QLatin1Char('/'), 1);
            const int presses = step.section(QLatin1Char('+'), 1).toInt();
            const QString pictureName = button.isEmpty() ? name : name + QLatin1Char('-') + button;
            const auto picture = [frame, pictureName, shoot, i, prefix] {
                QWidget *over = inFront(frame);
                save(frame, QStringLiteral("%1-%2.png").arg(prefix, pictureName), over);
                if (over)
                    over->close();
                // What the window in front was opened from closes once it has
                // gone back to its own events.
                QTimer::singleShot(300, frame, [frame, shoot, i] {
                    if (QMdiSubWindow *sub = frame->mdiArea() ? frame->mdiArea()->activeSubWindow() : nullptr)
                        sub->close();
                    QTimer::singleShot(300, frame, [shoot, i] { (*shoot)(i + 1); });
                });
            };
            for (int press = 1; press <= presses; ++press)
                QTimer::singleShot(1000 * press, frame, [frame] {
                    QWidget *front = inFront(frame);
                    if (auto *ok = front ? front->findChild<QPushButton *>(QStringLiteral("ok")) : nullptr)
                        ok->click();
                });
            const int pressed = presses + (button.isEmpty() ? 0 : 1);
            QTimer::singleShot(1000 * (pressed + 1), frame, picture);
            if (!button.isEmpty())
                QTimer::singleShot(1000 * pressed, frame, [frame, button] {
                    QWidget *front = inFront(frame);
                    if (!front)
                        front = activeWindow(frame);
                    if (auto *b = front ? front->findChild<QPushButton *>(button) : nullptr)
                        b->click();
                    else
                        ++failures;
                });
            frame->startProcedure(name);
        };
        QTimer::singleShot(500, frame, [shoot] { answerStartMessages([shoot] { (*shoot)(0); }); });
        return QApplication::exec();
    }

    const auto pictures = [frame, pictured] {
        save(frame, pictured.prefix + QStringLiteral("-frame.png"));
        if (!pictured.menu.isEmpty()
            && !saveWithMenu(frame, pictured.menu, QDir(folder).filePath(pictured.prefix + QStringLiteral("-menu.png"))))
            ++failures;
        frame->startProcedure(pictured.mainList);
        // The list once it is open with its Insert button, then its form adding a row.
        whenReady(
            [frame] {
                QMdiSubWindow *list = activeWindow(frame);
                return list && list->findChild<QPushButton *>(QStringLiteral("insert"));
            },
            [frame, pictured] {
                save(frame, pictured.prefix + QStringLiteral("-animal-list.png"));
                whenOpen(pictured.mainForm + QStringLiteral("Window"), [frame, pictured](QWidget *form) {
                    save(frame, pictured.prefix + QStringLiteral("-animal-form.png"), form);
                    form->close();
                    QApplication::exit(failures == 0 ? 0 : 1);
                });
                QMdiSubWindow *list = activeWindow(frame);
                QPushButton *insert = list ? list->findChild<QPushButton *>(QStringLiteral("insert")) : nullptr;
                if (!insert) {
                    QApplication::exit(1);
                    return;
                }
                insert->click();
            });
    };
    QTimer::singleShot(500, frame, [pictures] { answerStartMessages(pictures); });
    return QApplication::exec();
}

} // namespace screenshots
