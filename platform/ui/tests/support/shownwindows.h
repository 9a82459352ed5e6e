#pragma once
// The titles of every window shown while a ShownWindows lives, in the order
// they were shown: the progress windows and the lists and forms after them;
// WhenShown runs its function on each widget of one object name as it shows.

#include <QtCore/QEvent>
#include <QtCore/QStringList>

#include <functional>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace uitest {

class ShownWindows : public QObject
{
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList titles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow())
                titles << w->windowTitle();
        return false;
    }
};

class WhenShown : public QObject
{
public:
    WhenShown(const QString &objectName, std::function<void(QWidget *)> shown)
        : m_name(objectName), m_shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && watched->objectName() == m_name)
            m_shown(static_cast<QWidget *>(watched));
        return false;
    }

private:
    QString m_name;
    std::function<void(QWidget *)> m_shown;
};

} // namespace uitest
