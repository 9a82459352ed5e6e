#pragma once
// What the small dialogs of the extracts share: "&OK" and "&Cancel" at the right of their row.

#include <QtCore/QString>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace ovce::extracts {

struct OkCancel
{
    QPushButton *ok;
    QPushButton *cancel;
    QHBoxLayout *row;
};

inline OkCancel okCancelRow(QWidget *page)
{
    OkCancel b{new QPushButton(QStringLiteral("&OK"), page), new QPushButton(QStringLiteral("&Cancel"), page), new QHBoxLayout};
    b.ok->setObjectName(QStringLiteral("ok"));
    b.cancel->setObjectName(QStringLiteral("cancel"));
    for (QPushButton *button : {b.ok, b.cancel})
        button->setAutoDefault(false);
    b.row->addStretch(1);
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    return b;
}

} // namespace ovce::extracts
