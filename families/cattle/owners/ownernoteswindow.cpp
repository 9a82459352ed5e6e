/*
 * Runs a list window on a declaration prepared by the caller and, once the base window has
 * started, puts the owner's name first in the area above or below the list.
 */
#include "families/cattle/owners/ownernoteswindow.h"

#include "platform/core/picture.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace cattle {

OwnerNotesWindow::OwnerNotesWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration,
                                   const QString &ownerName, NamePlace place)
    : ListWindow(call), m_declaration(std::move(declaration)), m_ownerName(ownerName), m_place(place)
{
}

void OwnerNotesWindow::declare(ui::ListDeclaration &declaration)
{
    declaration = m_declaration;
}

int OwnerNotesWindow::startup()
{
    // A non-zero level from the base start is passed on before the label exists, so ownerName() is
    // still null then.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    m_name = new QLabel(core::Picture::cached(QStringLiteral("@s25")).format(m_ownerName).trimmed());
    m_name->setObjectName(QStringLiteral("ownerName"));
    (m_place == NamePlace::Above ? topArea() : bottomArea())->insertWidget(0, m_name);
    return 0;
}

} // namespace cattle
