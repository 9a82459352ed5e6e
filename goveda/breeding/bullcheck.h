#pragma once
// The bull check (ProveraBikova): the bull numbers entered for sires,
// calvings and inseminations, gathered into the session's own work table at
// each opening, with the central herd-book number beside each one known
// centrally; only the numbers that differ are listed until "SVI BIKOVI". A
// wrong number is replaced everywhere ("PROMENI"), the unlinked ones are sent
// to the central database ("POŠALJI").

#include "platform/ui/list/listwindow.h"

class QCheckBox;
class QLabel;

namespace goveda {

class BullCheckWindow : public ui::ListWindow
{
public:
    explicit BullCheckWindow(const ui::ProcedureCall &call);

    bool showsAll() const { return m_showAll; }
    void setAllBulls(bool all);
    QCheckBox *allBulls() const { return m_all; }
    QString totalText() const;

    void send();
    void replace();

protected:
    void declare(ui::ListDeclaration &d) override;
    int startup() override;

private:
    bool m_showAll = false;
    QCheckBox *m_all = nullptr;
    QLabel *m_total = nullptr;
};

// Rebuilds the session's bull check under a progress window; each failed
// statement is told (code, step mark, text) and the rebuild goes on.
void buildSessionBullCheck(data::Session &session, QWidget *parent);

} // namespace goveda
