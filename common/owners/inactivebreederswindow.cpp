/*
 * Shows a list's row total in a label under it, made once the base startup succeeds and written by
 * one lambda for the first display and each reload.
 */
#include "inactivebreederswindow.h"

#include "platform/core/picture.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace common {

InactiveBreedersWindow::InactiveBreedersWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration)
    : ui::ListWindow(call, std::move(declaration))
{
}

int InactiveBreedersWindow::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *below = new QHBoxLayout;
    below->addStretch();
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("UKNEAKTIVNIH"));
    below->addWidget(m_count);
    bottomArea()->insertLayout(0, below);
    const auto show = [this] {
        // Blanks the picture may pad with are cut, so the number ends flush at the right edge
        // behind the stretch.
        m_count->setText(core::Picture::cached(QStringLiteral("@n-14")).format(list()->totalRows()).trimmed());
    };
    connect(list(), &ui::RecordListView::rowsReloaded, this, show);
    show();
    return 0;
}

} // namespace common
