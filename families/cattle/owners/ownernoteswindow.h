#pragma once
// "NAPOMENE", the dated notes of the owner in the caller's owner buffer
// (cattle::ownerNotesList() declares the list) with the owner's name beside
// the list, above or under it as the program shows it.

#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>
// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;

namespace cattle {

class OwnerNotesWindow : public ui::ListWindow
{
public:
    enum class NamePlace { Above, Below };
    // `ownerName` as the owner buffer holds it; shown in "@s25", trimmed.
    OwnerNotesWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration, const QString &ownerName,
                     NamePlace place);
    QLabel *ownerName() const { return m_name; }

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    ui::ListDeclaration m_declaration;
    QString m_ownerName;
    NamePlace m_place;
    QLabel *m_name = nullptr;
};

} // namespace cattle
