#pragma once
// What the request's lists share: a text under the list that follows its
// totals each time the rows are read again.

#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace ovce::herdbook {

inline QLabel *totalsText(QVBoxLayout *area, ui::RecordListView *list, std::function<QString()> text,
                          Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new QLabel;
    label->setAlignment(alignment);
    area->addWidget(label);
    const auto show = [label, text = std::move(text)] { label->setText(text()); };
    QObject::connect(list, &ui::RecordListView::totalsChanged, label, show);
    show();
    return label;
}

} // namespace ovce::herdbook
