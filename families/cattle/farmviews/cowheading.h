#pragma once
// What the cattle programs show above a list of one cow's rows: the cow, and
// the work order of the highlighted event.

#include "platform/core/picture.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace cattle {

// How a program words the cow's name and parity; an empty parity: not shown.
struct CowHeadingLook
{
    QString name = {};     // before the name ("IME: ")
    QString parity = {};   // before the parity ("RBR: ")
    bool withName = true;
};

// "IDG: " with the cow's identifier `id` (the label "cowId"), then, when the
// cow's row is at hand, "TETOVIR: " with her tattoo, her name and parity as
// the look shows them.
template<class GRLA>
void addCowHeading(QBoxLayout *row, const QString &id, const GRLA *cow, const CowHeadingLook &look)
{
    auto *idLabel = new QLabel(QStringLiteral("IDG: ") + id.trimmed());
    idLabel->setObjectName(QStringLiteral("cowId"));
    row->addWidget(idLabel);
    if (!cow)
        return;
    row->addWidget(new QLabel(QStringLiteral("TETOVIR: ") + cow->TETOVIR_GR.trimmed()));
    if (look.withName)
        row->addWidget(new QLabel(look.name + cow->IME_GRLA.trimmed()));
    if (!look.parity.isEmpty())
        row->addWidget(new QLabel(look.parity + QString::number(cow->RBR)));
}

// The label "NALOG": `caption` and the work order (@s10) of the list's
// highlighted row of Promene, kept up to date as the row or the rows change.
template<class Promene>
QLabel *addRowOrderLabel(ui::ListWindow &list, QBoxLayout *row, const QString &caption = QString())
{
    auto *order = new QLabel;
    order->setObjectName(QStringLiteral("NALOG"));
    row->addWidget(order);
    const auto show = [&list, order, caption] {
        const ui::ListRow *current = list.list()->current();
        order->setText(caption + core::Picture::cached(QStringLiteral("@s10"))
                                     .format(current ? list.list()->view().value(current->values(), 0, Promene::F::NALOG)
                                                     : QVariant()));
    };
    QObject::connect(list.list(), &ui::RecordListView::currentChanged, order, show);
    QObject::connect(list.list(), &ui::RecordListView::rowsReloaded, order, show);
    show();
    return order;
}

} // namespace cattle
