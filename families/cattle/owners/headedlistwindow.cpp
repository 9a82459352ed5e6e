/*
 * Shows a list declared by the caller with one fixed line of text above or below it, added once
 * the base window has started.
 */
#include "families/cattle/owners/headedlistwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace cattle {

HeadedListWindow::HeadedListWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration, const QString &heading,
                                   Place place)
    : ListWindow(call), m_declaration(std::move(declaration)), m_heading(heading), m_place(place)
{
}

void HeadedListWindow::declare(ui::ListDeclaration &declaration)
{
    declaration = m_declaration;
}

int HeadedListWindow::startup()
{
    // A nonzero level ends the start here and is passed on, leaving `heading()` null.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    m_label = new QLabel(m_heading);
    // Index 0 puts the label ahead of whatever the chosen area already holds.
    m_label->setObjectName(QStringLiteral("heading"));
    (m_place == Place::Above ? topArea() : bottomArea())->insertWidget(0, m_label);
    return 0;
}

} // namespace cattle
