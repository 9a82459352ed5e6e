#pragma once
// The shell's small dialogs (the period, the copies) driven in a flock
// program's tests: a date entry of the dialog by name, a button pressed.

#include "common/frame/dateentry.h"

#include "platform/ui/windowcontroller.h"

#include <QtCore/QLatin1String>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

namespace flockdialogtest {

inline common::DateEntry *date(ui::WindowController &w, const char *name)
{
    return w.widget()->findChild<common::DateEntry *>(QLatin1String(name));
}

inline void press(ui::WindowController &w, const char *button)
{
    w.widget()->findChild<QPushButton *>(QLatin1String(button))->click();
}

} // namespace flockdialogtest
