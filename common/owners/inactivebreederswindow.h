#pragma once
// The window of the inactive breeders' list (inactivebreeders.h's
// declaration): the list with the number of its rows at the bottom right,
// read again each time the rows are (a count the database makes).

#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;

namespace common {

class InactiveBreedersWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    InactiveBreedersWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration);

    QLabel *count() const { return m_count; }

protected:
    int startup() override;

private:
    QLabel *m_count = nullptr;
};

} // namespace common
