#pragma once
// A list window of the owners' part with a line of text beside its list, above
// or under it: the owner's name under his notes "NAPOMENE"
// (cattle::ownerNotesList()), the owner and his place above his living animals.

#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>
// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;

namespace cattle {

class HeadedListWindow : public ui::ListWindow
{
public:
    enum class Place { Above, Below };
    HeadedListWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration, const QString &heading, Place place);
    QLabel *heading() const { return m_label; }

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    ui::ListDeclaration m_declaration;
    QString m_heading;
    Place m_place;
    QLabel *m_label = nullptr;
};

} // namespace cattle
