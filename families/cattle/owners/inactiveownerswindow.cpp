/*
 * Keeps a row count under the list, formatted once at startup and again after each reload.
 */
#include "families/cattle/owners/inactiveownerswindow.h"

#include "platform/core/picture.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <utility>

namespace cattle {

InactiveOwnersWindow::InactiveOwnersWindow(const ui::ProcedureCall &call, InactiveCountLook look)
    : ListWindow(call), m_look(std::move(look))
{
}

int InactiveOwnersWindow::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    m_count = new QLabel;
    if (!m_look.objectName.isEmpty())
        m_count->setObjectName(m_look.objectName);
    bottomArea()->insertWidget(0, m_count);
    const auto update = [this] {
        // The picture pads the number with blanks to its width; `Trimmed` cuts them, so 25 shows
        // as "25" alone.
        const QString count = core::Picture::cached(QStringLiteral("@n-14")).format(list()->totalRows());
        m_count->setText(m_look.text == InactiveCountLook::Text::Trimmed ? count.trimmed() : count);
    };
    // With `this` as context the connection ends with the window; the direct call after it fills
    // the label without waiting for a reload.
    connect(list(), &ui::RecordListView::rowsReloaded, this, update);
    update();
    return 0;
}

} // namespace cattle
