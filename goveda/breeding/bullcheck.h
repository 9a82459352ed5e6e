#pragma once
// The bull check (ProveraBikova): the bull numbers entered for sires,
// calvings and inseminations, gathered into the session's own work table at
// each opening, with the central herd-book number beside each one known
// centrally; only the numbers that differ are listed until "SVI BIKOVI". A
// wrong number is replaced everywhere ("PROMENI"), the unlinked ones are sent
// to the central database ("POŠALJI").

#include "families/cattle/bullregister/bullcheckwindow.h"

namespace goveda {

// Lists the numbers that differ until "SVI BIKOVI" shows them all.
class BullCheckWindow : public cattle::BullCheckWindow
{
public:
    explicit BullCheckWindow(const ui::ProcedureCall &call);

    bool showsAll() const { return m_showAll; }

protected:
    void declare(ui::ListDeclaration &d) override;
    cattle::CheckedNumber checkedRow() const override;
    void keepAllBulls(bool all) override { m_showAll = all; }

private:
    bool m_showAll = false;
};

// Rebuilds the session's bull check under a progress window; each failed
// statement is told (code, step mark, text) and the rebuild goes on.
void buildSessionBullCheck(data::Session &session, QWidget *parent);

} // namespace goveda
