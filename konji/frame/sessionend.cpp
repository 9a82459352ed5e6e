/*
 * Ties the desktop session's commitDataRequest signal to closing the MDI windows first and the
 * frame after them.
 */
#include "sessionend.h"

#include "platform/ui/frame.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QSessionManager>
#include <QtWidgets/QMdiArea>

namespace rudiv {

void closeWindowsForSessionEnd(ui::Frame &frame)
{
    frame.mdiArea()->closeAllSubWindows();
    frame.close();
}

void closeWindowsAtSessionEnd(ui::Frame &frame)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // Without a QGuiApplication there is no such signal, so nothing is connected.
    if (!app)
        return;
    // The request is never cancelled: the session may always end.
    QObject::connect(app, &QGuiApplication::commitDataRequest, &frame,
                     [window = QPointer<ui::Frame>(&frame)](QSessionManager &) {
                         // The QPointer turns null once the frame is destroyed.
                         if (window)
                             closeWindowsForSessionEnd(*window);
                     });
}

} // namespace rudiv
