#include "dialogfocus.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace ui {

namespace {

// The window above `w` in the chain of windows that own one another.
QWidget *owningWindow(const QWidget *w)
{
    return w && w->parentWidget() ? w->parentWidget()->window() : nullptr;
}

bool ownedBy(const QWidget *w, const QWidget *owner)
{
    for (const QWidget *o = w; o; o = owningWindow(o)) {
        if (o == owner)
            return true;
    }
    return false;
}

// Whether `dialog`'s modality blocks `window`: every other window for an
// application-modal one; for a window-modal one, the windows it is owned by
// and the other windows those own (as Qt blocks them).
bool blocks(const QWidget *dialog, const QWidget *window)
{
    if (!window || window == dialog || ownedBy(window, dialog) || window->windowType() == Qt::Popup
        || window->windowType() == Qt::ToolTip)
        return false;
    if (dialog->windowModality() == Qt::ApplicationModal)
        return true;
    if (dialog->windowModality() != Qt::WindowModal)
        return false;
    for (const QWidget *above = owningWindow(dialog); above; above = owningWindow(above)) {
        if (ownedBy(window, above))
            return true;
    }
    return false;
}

QWidget *widgetOf(const QWindow *window)
{
    if (!window)
        return nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window)
            return top;
    }
    return nullptr;
}

class FocusKeeper : public QObject
{
public:
    explicit FocusKeeper(QWidget *dialog)
        : QObject(dialog), m_dialog(dialog)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { takeBackLater(); });
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // As the dialog opens, the focus may already stand in a window it blocks.
        if (watched == m_dialog && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { takeBackLater(); });
        return QObject::eventFilter(watched, event);
    }

private:
    bool lost() const
    {
        return m_dialog && m_dialog->isVisible() && QApplication::activeModalWidget() == m_dialog
               && blocks(m_dialog, widgetOf(QGuiApplication::focusWindow()));
    }

    // Once the events that moved the focus are through: the window manager
    // may still be handing it on.
    void takeBackLater()
    {
        if (!m_dialog || !m_dialog->isVisible())
            return;
        QTimer::singleShot(0, this, [this] {
            if (lost())
                m_dialog->activateWindow();
        });
    }

    QPointer<QWidget> m_dialog;
};

} // namespace

void keepFocusWhileModal(QWidget *dialog)
{
    if (dialog && qApp)
        new FocusKeeper(dialog);
}

} // namespace ui
