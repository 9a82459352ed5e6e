/*
 * Gives a list window a count line without a class of its own; the window's list and bottom area
 * must already exist, since both are used at once.
 */
#include "linkedownerregister.h"

#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace common {

QLabel *showLinkedCount(ui::ListWindow &window)
{
    using namespace Qt::StringLiterals;
    auto *below = new QHBoxLayout;
    below->addWidget(new QLabel(u"Aktivnih u GOO"_s));
    auto *linked = new QLabel;
    linked->setObjectName(u"UKVLAGOO"_s);
    below->addWidget(linked);
    below->addStretch();
    window.bottomArea()->insertLayout(0, below);
    ui::RecordListView *list = window.list();
    const auto show = [list, linked] {
        const QVariant count = list->total(u"UKVLAGOO"_s);
        if (count.isValid())
            linked->setText(QString::number(count.toLongLong()));
    };
    // The window is the connection's context object, so Qt ends the connection with it and no
    // later signal reaches the captured pointers.
    QObject::connect(list, &ui::RecordListView::totalsChanged, &window, show);
    show();
    return linked;
}

} // namespace common
