#pragma once
// A window's Ctrl shortcut pressed in a flock program's show tests: each
// shortcut of the window on Ctrl+key fires, as the key would fire it.

#include "platform/ui/windowcontroller.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

namespace flockshowstest {

inline void press(ui::WindowController &w, Qt::Key key)
{
    for (QShortcut *s : w.widget()->findChildren<QShortcut *>())
        if (s->key() == QKeySequence(Qt::CTRL | key))
            emit s->activated();
}

} // namespace flockshowstest
