/*
 * Points a frame's print set-up action at a page dialog for the application state's printer.
 */
#include "printsetup.h"

#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"

#include <QtGui/QAction>
#include <QtPrintSupport/QPageSetupDialog>

namespace common {

void connectPrintSetup(ui::Frame &frame)
{
    QAction *setup = frame.action(QStringLiteral("&Print Setup ..."));
    if (!setup)
        return;
    // Removes every connection to the frame, including one from an earlier call, so one click
    // cannot open two dialogs.
    QObject::disconnect(setup, &QAction::triggered, &frame, nullptr);
    QObject::connect(setup, &QAction::triggered, &frame, [&frame] {
        QPageSetupDialog dialog(&ui::AppState::instance().printer(), &frame);
        dialog.setObjectName(QStringLiteral("PrintSetup"));
        dialog.exec();
    });
}

} // namespace common
