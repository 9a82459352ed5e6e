#include "windowdriver.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace uitest {

QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            out << top;
    }
    return out;
}

void settle()
{
    QApplication::processEvents();
}

} // namespace uitest
