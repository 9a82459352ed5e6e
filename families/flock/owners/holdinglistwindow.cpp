#include "holdinglistwindow.h"

#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace flock {

HoldingListWindow::HoldingListWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration, Count count)
    : ui::ListWindow(call, std::move(declaration)), m_count(std::move(count))
{
}

int HoldingListWindow::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *below = new QHBoxLayout;
    below->addWidget(new QLabel(m_count.caption));
    m_active = new QLabel;
    m_active->setObjectName(m_count.total);
    below->addWidget(m_active);
    below->addStretch();
    bottomArea()->insertLayout(0, below);
    const auto show = [this] {
        const QVariant count = list()->total(m_count.total);
        if (count.isValid())
            m_active->setText(QString::number(count.toLongLong()));
    };
    connect(list(), &ui::RecordListView::totalsChanged, this, show);
    show();
    return 0;
}

} // namespace flock
