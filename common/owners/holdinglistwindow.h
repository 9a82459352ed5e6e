#pragma once
// A list of the central registry's holdings (centralholdings.h) with
// "Ukupno aktivnih:" below it, the count of the active holdings under the
// list's filter, brought up to date at every refill.

#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;

namespace common {

class HoldingListWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    HoldingListWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration);

    QLabel *activeCount() const { return m_active; }

protected:
    int startup() override;

private:
    QLabel *m_active = nullptr;
};

} // namespace common
