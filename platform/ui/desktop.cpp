#include "desktop.h"

#include <QtCore/QSysInfo>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

namespace ui {

namespace {

// The largest part of `rect` that fits `bounds`, moved inside it.
QRect fitted(QRect rect, const QRect &bounds)
{
    rect.setWidth(qMin(rect.width(), bounds.width()));
    rect.setHeight(qMin(rect.height(), bounds.height()));
    if (rect.right() > bounds.right())
        rect.moveRight(bounds.right());
    if (rect.bottom() > bounds.bottom())
        rect.moveBottom(bounds.bottom());
    if (rect.left() < bounds.left())
        rect.moveLeft(bounds.left());
    if (rect.top() < bounds.top())
        rect.moveTop(bounds.top());
    return rect;
}

// The room the desktop's frame takes around a top-level window: what it is
// once the window is shown, and before that (the window manager draws it
// only then) a title bar and borders as the usual desktops draw them, so that
// a window sized to the screen keeps its bottom row of buttons in sight.
QSize decorationOf(const QWidget *window)
{
    const QSize known = window->frameGeometry().size() - window->size();
    if (known.width() > 0 || known.height() > 0)
        return known.expandedTo(QSize(0, 0));
    return QSize(8, 38);
}

} // namespace

void moveInsideDesktop(QWidget *window)
{
    if (!window || window->isMaximized() || window->isMinimized() || window->isFullScreen())
        return;
    if (auto *child = qobject_cast<QMdiSubWindow *>(window)) {
        QMdiArea *area = child->mdiArea();
        if (!area)
            return;
        const QRect bounds = area->viewport()->rect();
        const QRect now = child->geometry();
        const QRect inside = fitted(now, bounds);
        if (inside != now)
            child->setGeometry(inside);
        return;
    }
    if (!window->isWindow())
        return;
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect bounds = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QRect inside = fitted(frame, bounds);
    if (inside == frame)
        return;
    // The frame's decorations stay as they are; only the client area shrinks.
    const QSize decoration = frame.size() - window->size();
    window->resize(inside.size() - decoration);
    window->move(inside.topLeft());
}

QRect availableArea(const QWidget *window)
{
    if (auto *child = qobject_cast<const QMdiSubWindow *>(window)) {
        if (QMdiArea *area = child->mdiArea())
            return area->viewport()->rect();
    }
    QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void fitToDesktop(QWidget *window, QSize wanted)
{
    if (!window || window->isMaximized() || window->isMinimized() || window->isFullScreen())
        return;
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    if (!wanted.isValid())
        wanted = window->sizeHint();
    // A top-level window's frame is drawn outside its size: keep room for it.
    const QSize decoration = window->isWindow() ? decorationOf(window) : QSize(0, 0);
    const QSize room = area.size() - decoration;
    QSize size = wanted.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize()).boundedTo(room);
    // A row of buttons that wraps needs more height the narrower the window is.
    if (window->hasHeightForWidth())
        size.setHeight(qMin(room.height(), qMax(size.height(), window->heightForWidth(size.width()))));
    if (size != window->size())
        window->resize(size);
}

QString desktopUserName()
{
    for (const char *name : {"USERNAME", "USER", "LOGNAME"}) {
        const QString value = qEnvironmentVariable(name).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QString workstationName()
{
    const QString computer = qEnvironmentVariable("COMPUTERNAME").trimmed();
    if (!computer.isEmpty())
        return computer;
    return QSysInfo::machineHostName();
}

} // namespace ui
