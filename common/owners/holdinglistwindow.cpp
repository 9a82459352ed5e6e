/*
 * Puts one count under a declared list, taken from the total the declaration names AKTIVNIH, while
 * the base class does the rest.
 */
#include "holdinglistwindow.h"

#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace common {

HoldingListWindow::HoldingListWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration)
    : ui::ListWindow(call, std::move(declaration))
{
}

int HoldingListWindow::startup()
{
    // A nonzero level ends the startup before any widget is made, so activeCount() is still null
    // then.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *below = new QHBoxLayout;
    below->addWidget(new QLabel(QStringLiteral("Ukupno aktivnih:")));
    m_active = new QLabel;
    m_active->setObjectName(QStringLiteral("AKTIVNIH"));
    below->addWidget(m_active);
    below->addStretch();
    bottomArea()->insertLayout(0, below);
    const auto show = [this] {
        const QVariant count = list()->total(QStringLiteral("AKTIVNIH"));
        // An invalid total leaves the label unchanged: blank at first, later the last number
        // shown.
        if (count.isValid())
            m_active->setText(QString::number(count.toLongLong()));
    };
    connect(list(), &ui::RecordListView::totalsChanged, this, show);
    show();
    return 0;
}

} // namespace common
