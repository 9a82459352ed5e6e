#pragma once
// The page of the testing's small dialogs: their fields above, "&OK" and
// "&Cancel" at the right below (named "ok" and "cancel").

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

namespace svinje::Internal {

struct DialogButtons
{
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};

inline DialogButtons layOutDialog(QWidget *page, QLayout *fields)
{
    DialogButtons b{new QPushButton(QStringLiteral("&OK")), new QPushButton(QStringLiteral("&Cancel"))};
    b.ok->setObjectName(QStringLiteral("ok"));
    b.cancel->setObjectName(QStringLiteral("cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b.ok);
    buttons->addWidget(b.cancel);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    return b;
}

} // namespace svinje::Internal
