#include "buttonrow.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace ui {

QPushButton *namedButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QHBoxLayout *buttonRow(std::initializer_list<QAbstractButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QAbstractButton *b : buttons)
        row->addWidget(b);
    return row;
}

} // namespace ui
