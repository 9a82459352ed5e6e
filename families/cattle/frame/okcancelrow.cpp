/*
 * Appends a right-aligned button row to the caller's layout and returns both buttons.
 */
#include "families/cattle/frame/okcancelrow.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace cattle {

OkCancel addOkCancelRow(QBoxLayout &layout)
{
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(u"&OK"_s);
    ok->setObjectName(u"ok"_s);
    auto *cancel = new QPushButton(u"&Cancel"_s);
    cancel->setObjectName(u"cancel"_s);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // The row becomes a child of the layout; the buttons take its widget as parent once it has
    // one.
    layout.addLayout(buttons);
    return {.ok = ok, .cancel = cancel};
}

} // namespace cattle
