#pragma once
// The owners' balances of a period (`BrowseFStanja`): the work table of the
// window's connection with its query, sums and debtors in red, the owner's
// ledger card, the print and the balance letters; the print `IspisFStanja`;
// and the opening-balance run `SetKreirajPS`.

// QWidget whole before the list window: its moc output is compiled alone.
#include <QtWidgets/QWidget>

#include "platform/ui/list/listwindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;

namespace goveda {

class BalancesList : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

    // "Kreiraj pismo": the highlighted row's letter, or (all) one per row under the list's query.
    void createLetters(bool all);

protected:
    void declare(ui::ListDeclaration &d) override;
    void afterOpen() override;

private:
    void openCard();

    QComboBox *m_letter = nullptr;
    QCheckBox *m_all = nullptr;
    QLabel *m_letterCaption = nullptr;
    QProgressBar *m_progress = nullptr;
    int m_queryPresses = 0;       // "UPIT" pressed in this window
    bool m_lettersMade = false;   // letters made in this window
};

ui::ResponseCode ispisFStanja(const ui::ProcedureCall &call);

// Asks the opening date (the period's start) and runs the opening balance.
ui::ResponseCode setKreirajPS(const ui::ProcedureCall &call);

} // namespace goveda
