#pragma once
// The progress windows of a small-ruminant program's test: each window closed
// while a ClosedProgressWindows lives, as its title and the text it showed last.

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace flocktest {

// The progress windows closed while it lives, each as its title, ": " and the
// text it showed last (empty when its text line is not shown).
class ClosedProgressWindows : public QObject
{
public:
    ClosedProgressWindows() { qApp->installEventFilter(this); }
    ~ClosedProgressWindows() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && object->objectName() == QStringLiteral("processWindow")) {
            auto *window = static_cast<QWidget *>(object);
            const auto *text = window->findChild<QLabel *>(QStringLiteral("textLabel"));
            seen << window->windowTitle() + QStringLiteral(": ")
                        + (text && !text->isHidden() ? text->text().simplified() : QString());
        }
        return false;
    }
};

} // namespace flocktest
