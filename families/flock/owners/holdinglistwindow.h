#pragma once
// A list of the central registry's holdings (centralholdings.h) with
// "Ukupno aktivnih:" below it, the count of the active holdings under the
// list's filter, brought up to date at every refill; or, for the holdings in
// registration (organisationlink.h), "Ukupno:" and the count of every row.

#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;

namespace flock {

class HoldingListWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    // The count shown below the list: its caption and the declaration's total.
    struct Count
    {
        QString caption;
        QString total;
    };
    static Count activeRows() { return {QStringLiteral("Ukupno aktivnih:"), QStringLiteral("AKTIVNIH")}; }
    static Count allRows() { return {QStringLiteral("Ukupno:"), QStringLiteral("UKUPNO")}; }

    HoldingListWindow(const ui::ProcedureCall &call, ui::ListDeclaration declaration, Count count = activeRows());

    QLabel *activeCount() const { return m_active; }

protected:
    int startup() override;

private:
    QLabel *m_active = nullptr;
    Count m_count;
};

} // namespace flock
