#pragma once
// A window's Ctrl shortcut pressed in a flock program's show tests: each
// shortcut of the window on Ctrl+key (and any other modifier given) fires,
// as the key would fire it.

#include "platform/ui/windowcontroller.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

namespace flockshowstest {

inline void press(ui::WindowController &w, Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier)
{
    const QKeySequence pressed(QKeyCombination(Qt::ControlModifier | more, key));
    for (QShortcut *s : w.widget()->findChildren<QShortcut *>())
        if (s->key() == pressed)
            emit s->activated();
}

} // namespace flockshowstest
