#pragma once
// The owners' balances of a period in a work table of the window's
// connection: the list with its query, sums, debtors in red, the owner's
// card, the print and the balance letters; and the opening-balance run.

#include "platform/ui/list/listwindow.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QComboBox;

namespace data {
class FilterExpression;
class Session;
}
namespace report {
class PageSink;
}

namespace krave {

// The work table's name on the balances list's connection.
inline constexpr char kBalancesTable[] = "#zzz_fstanja";

// Names the balances work table, creates it and fills it for the period; the
// failed step's message when a step failed (empty when all went well).
QString fillBalanceTable(data::Session &session, qint32 from, qint32 to);

// `BrowseFStanja`.
class BalancesList : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

    // "Kreiraj pismo": the highlighted row's letter, or (all) one per row passing the query.
    void createLetters(bool all);

protected:
    void declare(ui::ListDeclaration &d) override;
    void afterOpen() override;

private:
    void openCard();
    int letterOf(const QString &owner, const QString &templateName);

    QComboBox *m_letter = nullptr;
    QCheckBox *m_all = nullptr;
    QLabel *m_letterCaption = nullptr;
    QProgressBar *m_progress = nullptr;
    int m_queryPresses = 0;       // "UPIT" pressed in this window
    bool m_lettersMade = false;   // letters made in this window
};

bool printBalances(data::Session &session, qint32 from, qint32 to, const QString &query, report::PageSink &output);
ui::ResponseCode ispisFStanja(const ui::ProcedureCall &call);

// `SetKreirajPS`: asks the opening date (the period's start) and runs the opening balance.
ui::ResponseCode setKreirajPS(const ui::ProcedureCall &call);

} // namespace krave
