// The demo frame as a program: opens the frame, starts the demo form and puts
// the focus on its first field. With --screenshot <file.png> it saves a
// picture of the frame and ends.

#include "demoframe.h"

#include "platform/ui/application.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList arguments = QApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    const QString screenshot = at >= 0 ? arguments.value(at + 1) : QString();

    QTemporaryDir scratch;
    ui::Application program({QStringLiteral("Demo"), QStringLiteral("1.0"),
                             ui::DataFolderBase::RoamingAppData, QStringLiteral("Tolvenk/Demo"),
                             QString(), QString()},
                            screenshot.isEmpty() ? QString() : scratch.path());
    program.start();
    demo::registerProcedures(ui::ProcedureRegistry::program());

    ui::Frame frame(demo::declaration());
    frame.setWindowTitle(QStringLiteral("DEMO-007 1.0 - Odgajivačka organizacija"));
    frame.resize(900, 600);
    frame.open();
    frame.activateWindow();
    frame.startProcedure(QStringLiteral("UpdateDemo"));
    if (QMdiSubWindow *child = frame.mdiArea()->activeSubWindow())
        child->move(20, 20);
    if (auto *name = frame.findChild<QLineEdit *>(QString::fromLatin1(demo::kName)))
        name->setFocus(Qt::TabFocusReason);

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(1500, &frame, [&frame, screenshot] {
            // Open the first menu so that the picture shows it.
            const bool saved = frame.grab().save(screenshot);
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
