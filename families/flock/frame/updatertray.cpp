/*
 * Puts the updater's icon in the notification area, with a menu to start the updater or hide the
 * icon. Icon and menu are children of the frame and go with it.
 */
#include "updatertray.h"

#include "common/frame/services.h"

#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QSystemTrayIcon>

namespace flock {

void addUpdaterTrayIcon(ui::Frame &frame, const QString &tip)
{
    auto *tray = new QSystemTrayIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation), &frame);
    tray->setObjectName(QStringLiteral("trayIcon"));
    tray->setToolTip(tip);
    auto *menu = new QMenu(&frame);
    QObject::connect(menu->addAction(QStringLiteral("Preuzmi")), &QAction::triggered, &frame, [] {
        const std::function<bool()> &updater = common::services().startUpdater;
        // The first test keeps an unset function from being called, which would throw; both cases
        // give the same message.
        if (!updater || !updater())
            ui::MessageBox::show(QString::fromUtf8("Program za ažuriranje nije mogao da se pokrene. Program nastavlja rad."),
                                 QString(), ui::MessageIcon::Exclamation);
    });
    QObject::connect(menu->addAction(QStringLiteral("Close")), &QAction::triggered, tray, &QSystemTrayIcon::hide);
    tray->setContextMenu(menu);
    // Without a notification area the icon exists but stays hidden.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        tray->show();
}

} // namespace flock
