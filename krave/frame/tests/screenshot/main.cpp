// Starts Krave on a scratch data root (the embedded database, connected as
// offered), drops the File menu and saves a picture of the screen: the whole
// menu bar, the toolbar and the open menu.
//   krave_frame_screenshot <output.png>

#include "krave/frame/kraveprocedures.h"
#include "krave/frame/kraveprofile.h"

#include "common/frame/main.h"

#include "platform/core/dataroot.h"
#include "platform/ui/application.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString output = QApplication::arguments().value(1, QStringLiteral("krave-frame.png"));

    QTemporaryDir scratch;
    qputenv("HERDBOOK_DATA_ROOT", scratch.path().toUtf8());
    const common::Profile profile = krave::profile();
    ui::Application program({profile.programName, profile.version, ui::DataFolderBase::RoamingAppData, QString(),
                             profile.iniFileName, QString()},
                            core::DataRoot::userFolder(profile.folderBase, profile.folder));
    program.start();
    krave::registerProcedures(ui::ProcedureRegistry::program());

    // The connection window offers the embedded database: Connect as a user would.
    auto *connect = new QTimer;
    connect->setInterval(20);
    QObject::connect(connect, &QTimer::timeout, [connect] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == u"LoginSQLWindow") {
                connect->stop();
                connect->deleteLater();
                if (auto *button = w->findChild<QPushButton *>(QStringLiteral("connect")))
                    button->click();
                return;
            }
        }
    });
    connect->start();

    common::Main main(profile, ui::ProcedureRegistry::program());
    main.setShowSplash(false);
    if (main.start() != common::Main::Outcome::Opened)
        return 1;
    ui::Frame *frame = main.frame();
    frame->setGeometry(10, 10, 1260, 600);
    frame->activateWindow();

    QTimer::singleShot(800, frame, [frame] {
        QMenu *file = frame->menu(QStringLiteral("File"));
        QAction *fileAction = file->menuAction();
        frame->menuBar()->setActiveAction(fileAction);
    });
    QTimer::singleShot(2000, frame, [frame, output] {
        const QPixmap screen = frame->screen()->grabWindow(0);
        const bool saved = screen.copy(0, 0, 1280, 640).save(output);
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
