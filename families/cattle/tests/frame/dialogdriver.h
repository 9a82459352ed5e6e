#pragma once
// The cattle programs' period and choice dialogs driven as a user does: a
// dialog called by name as a window calls it, worked in once it is open (its
// window object is the procedure's name and "Window"), and its date entries,
// lines and buttons found by their object names.

#include "common/frame/dateentry.h"

#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace cattletest {

inline common::DateEntry *dateIn(QWidget *window, const char *name)
{
    return window->findChild<common::DateEntry *>(QLatin1String(name));
}

inline QLineEdit *lineIn(QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QLatin1String(name));
}

inline void press(QWidget *window, const char *button)
{
    window->findChild<QAbstractButton *>(QLatin1String(button))->click();
}

// Runs the dialog `name` as a caller "Caller" calls it (through `call` when
// given, else from `registry`); `act` works in it once it is open (the test
// fails when it does not open). The dialog's response.
inline ui::ResponseCode runDialog(ui::ProcedureRegistry &registry, const QString &name,
                                  const std::function<void(QWidget *)> &act,
                                  const std::function<ui::ResponseCode(const ui::ProcedureCall &)> &call = {})
{
    QTimer::singleShot(0, [name, act] {
        QWidget *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == name + QStringLiteral("Window"))
                window = w;
        }
        ASSERT_TRUE(window) << name.toStdString();
        act(window);
    });
    // A window without a caller is owned by the active window: the last
    // dialog must be gone, or it would take the new one with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Caller");
    return call ? call(caller) : registry.call(name, ui::RequestCode::None, caller, nullptr);
}

} // namespace cattletest
